// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The message boxes themselves, as they open over the window: the one seam every message goes through shows them,
// no wider than the window. Run on a screen as wide as a desktop's (main), where Qt alone would let a long
// message spread over half of it.
#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

const QString Traductions = QStringLiteral(OHMATON_TRADUCTIONS);

// The box a user action opens, as it stands once shown: its width and text. It is closed with its OK button.
struct BoiteVue {
    bool ouverte = false;
    int largeur = 0;
    QString texte;
};

BoiteVue regardeBoite(const std::function<void()>& action)
{
    BoiteVue vue;
    QTimer::singleShot(0, [&vue] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue = { true, boite->width(), boite->text() };
        boite->button(QMessageBox::Ok)->click();
    });
    action();
    return vue;
}

// Types a marking into the SMD page's field and presses Enter.
void litMarquage(const FixtureFenetre& f, const QString& marquage)
{
    f.controle<QTabWidget>("PageControl1")->setCurrentWidget(f.controle("TabSheetCms"));
    auto* champ = f.controle<QLineEdit>("EditMarquage");
    champ->clear();
    QTest::keyClicks(champ, marquage);
    QTest::keyClick(champ, Qt::Key_Return);
}

} // namespace

class TestBoiteMessage : public QObject
{
    Q_OBJECT

private slots:
    void unLongMessageTientDansLaFenetre_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("marquage");
        QTest::newRow("fr, unknown marking") << QStringLiteral("/nonexistent/lang.omt") << "4K7";
        QTest::newRow("en, unknown marking") << Traductions + "/en/lang.omt"
                                             << "4K7";
        QTest::newRow("de, unknown marking") << Traductions + "/de/lang.omt"
                                             << "4K7";
        QTest::newRow("pl, unknown marking") << Traductions + "/pl/lang.omt"
                                             << "4K7";
        QTest::newRow("fr, length") << QStringLiteral("/nonexistent/lang.omt") << "47";
    }

    // The box breaks a long message into lines to stay within the window's width, and says it word for word.
    void unLongMessageTientDansLaFenetre()
    {
        QFETCH(QString, langue);
        QFETCH(QString, marquage);
        FixtureFenetre f(langue);
        QVERIFY(f.montre());
        QVERIFY2(f.fenetre->screen()->availableGeometry().width() / 2 > f.fenetre->width(),
            "a screen on which Qt would let a box grow wider than the window");
        litMarquage(f, marquage);
        QCOMPARE(f.messages.size(), 1);
        const QString message = f.messages.first();

        remplaceAfficheurMessage({}); // the real box from here on; the fixture puts its own back
        const BoiteVue vue = regardeBoite([&f, &marquage] { litMarquage(f, marquage); });
        QVERIFY(vue.ouverte);
        QVERIFY2(vue.largeur <= f.fenetre->width(), qPrintable(QString::number(vue.largeur)));
        QCOMPARE(QString(vue.texte).replace(QLatin1Char('\n'), QLatin1Char(' ')), message);
        QCOMPARE(f.messages.size(), 1);
    }

    // A message that fits keeps its one line.
    void unCourtMessageGardeSaLigne()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        litMarquage(f, "00C");
        QCOMPARE(f.messages.size(), 1);
        remplaceAfficheurMessage({});
        const BoiteVue vue = regardeBoite([&f] { litMarquage(f, "00C"); });
        QVERIFY(vue.ouverte);
        QCOMPARE(vue.texte, f.messages.first());
    }
};

int main(int argc, char** argv)
{
    // The offscreen platform's screen is 800 pixels wide, on which Qt's half-screen limit is the window's width: it
    // is given a desktop's, whether offscreen was asked for or is the default.
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OHMATON_ECRAN_LARGE);
    return lanceTest<TestBoiteMessage>(argc, argv);
}

#include "TestBoiteMessage.moc"
