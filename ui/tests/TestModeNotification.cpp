// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FausseZoneNotification.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <functional>

using Activation = ZoneNotification::Activation;
using Genre = ZoneNotification::Genre;
using Activations = QList<Activation>;

namespace {

// The main window with a stand-in notification area.
class FixtureNotification
{
public:
    explicit FixtureNotification(Genre genre = Genre::Embarquee, bool disponible = true,
        const QString& traduction = QStringLiteral("/nonexistent/lang.omt"))
        : pose(genre, disponible)
        , f(traduction)
    {
    }

    FausseZoneNotification& zone() const { return *pose.zone; }
    QMenu* menu() const { return f.controle<QMenu>("PopupMenuIcone"); }
    // Looks the action up by object name, which does not change with the language, so the same
    // name works under a translation. An unknown name gives null, and the callers use the result
    // without checking it.
    QAction* element(const char* nom) const { return menu()->findChild<QAction*>(QLatin1String(nom)); }
    // Clicks the window's real button, so the test goes through the window's own reaction instead
    // of hiding it directly.
    void reduit() const { QTest::mouseClick(f.controle<QPushButton>("BoutonReduire"), Qt::LeftButton); }

    // Right button on the icon: the menu opens at the cursor.
    QMenu* ouvreMenu(QPoint curseur = { 300, 200 }) const
    {
        // The cursor has to be placed before the click, because the menu takes its position from
        // it when it opens.
        QCursor::setPos(curseur);
        // If the menu is not exposed before Qt's wait runs out, the result is null, so callers
        // verify it before using the menu.
        zone().clique(Activation::Contexte);
        return QTest::qWaitForWindowExposed(menu()) ? menu() : nullptr;
    }

    PoseFausseZone pose;
    FixtureFenetre f;
};

// Plays a gesture inside the application's event loop, as the running program would see it: true when the loop
// ended by itself, that is when the program would have ended, within a short delay.
bool finitLeProgramme(const std::function<void()>& geste)
{
    // The timer is local, so it dies with the function and its lambda cannot fire later on a flag
    // that no longer exists.
    QTimer delai;
    delai.setSingleShot(true);
    bool delaiEcoule = false;
    QObject::connect(&delai, &QTimer::timeout, qApp, [&] {
        delaiEcoule = true;
        QCoreApplication::exit(1);
    });
    // A gesture that leaves the program running costs the whole 500 ms, after which the timeout
    // sets the flag and ends the loop itself.
    delai.start(500);
    // The gesture is queued, not called here: a request to quit made before exec() starts would
    // have no effect, and the loop would then run until the timeout.
    QTimer::singleShot(0, qApp, geste);
    QCoreApplication::exec();
    // The flag, not the exit code, tells the two endings apart.
    return !delaiEcoule;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data. Every run builds its own FixtureNotification, so no window, icon or counter state passes
// from one to the next.
class TestModeNotification : public QObject
{
    Q_OBJECT

private slots:
    void reduireCacheLaFenetreDerriereLIcone()
    {
        FixtureNotification n;
        QCOMPARE(n.zone().infobulle(), QString("Ohmaton"));
        QVERIFY(n.f.montre());
        QVERIFY(!n.zone().estMontree());

        n.reduit();
        QVERIFY(!n.f.fenetre->isVisible());
        QVERIFY(n.zone().estMontree());
        QVERIFY(!n.menu()->isVisible());

        // A second round uses the same icon object, made once at start-up.
        n.zone().clique(Activation::DoubleClic);
        n.reduit();
        QVERIFY(n.zone().estMontree());
        // Still one after two reductions: showing the icon again must not build another.
        QCOMPARE(n.pose.fabrications, 1);
        QVERIFY(n.f.messages.isEmpty());
    }

    void lIconeRameneLaFenetreTelleQuElleEtait_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<Activations>("clics");
        // Where the icon is embedded, Qt reports a left double-click as a click then a double-click.
        QTest::addRow("double-clic gauche")
            << Genre::Embarquee << Activations { Activation::ClicSimple, Activation::DoubleClic };
        // A right double-click starts with a right press, which opens the menu.
        QTest::addRow("double-clic droit")
            << Genre::Embarquee << Activations { Activation::Contexte, Activation::DoubleClic };
        // One plain click is enough here, whereas the same click on an embedded icon must do
        // nothing, as lesAutresClicsNeFontRien checks.
        QTest::addRow("activation d'un hôte StatusNotifier")
            << Genre::StatusNotifier << Activations { Activation::ClicSimple };
    }

    void lIconeRameneLaFenetreTelleQuElleEtait()
    {
        QFETCH(Genre, genre);
        QFETCH(Activations, clics);
        FixtureNotification n(genre);
        QVERIFY(n.f.montre());
        n.f.fenetre->move(120, 90);
        auto* pages = n.f.controle<QTabWidget>("PageControl1");
        auto* chiffre = n.f.controle<QComboBox>("ComboBoxChiffre1");
        chiffre->setFocus();
        // One Down moves the list from entry 0 to entry 1, and the value label then reads 100.
        // With the page change below, this gives the window a state that a freshly built one would
        // not have.
        QTest::keyClick(chiffre, Qt::Key_Down);
        const QString valeur = n.f.legende("LabelValeur");
        QCOMPARE(valeur, QString("100"));
        pages->setCurrentIndex(1);
        // Read back instead of assuming (120, 90), since the window manager may adjust the
        // requested position.
        const QPoint position = n.f.fenetre->pos();

        n.reduit();
        QVERIFY(!n.f.fenetre->isVisible());
        for (Activation clic : clics)
            n.zone().clique(clic);

        QVERIFY(n.f.fenetre->isVisible());
        QVERIFY(!n.zone().estMontree());
        // Matters for the right double-click, whose first activation opened the menu: bringing the
        // window back must also close it.
        QVERIFY(!n.menu()->isVisible());
        QCOMPARE(n.f.fenetre->pos(), position);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(n.f.legende("LabelValeur"), valeur);
        QCOMPARE(n.f.indice("ComboBoxChiffre1"), 1);
    }

    void lesAutresClicsNeFontRien_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<Activation>("clic");
        QTest::addRow("clic gauche, icône embarquée") << Genre::Embarquee << Activation::ClicSimple;
        QTest::addRow("clic milieu, icône embarquée") << Genre::Embarquee << Activation::ClicMilieu;
        QTest::addRow("clic milieu, hôte StatusNotifier") << Genre::StatusNotifier << Activation::ClicMilieu;
    }

    void lesAutresClicsNeFontRien()
    {
        QFETCH(Genre, genre);
        QFETCH(Activation, clic);
        FixtureNotification n(genre);
        QVERIFY(n.f.montre());
        n.reduit();
        n.zone().clique(clic);
        // Leaves time for a delayed reaction to show up; without it the checks below could pass
        // too early.
        QTest::qWait(50);
        QVERIFY(!n.f.fenetre->isVisible());
        QVERIFY(n.zone().estMontree());
        QVERIFY(!n.menu()->isVisible());
    }

    void leBoutonDroitOuvreLeMenuAuCurseur()
    {
        FixtureNotification n;
        QVERIFY(n.f.montre());
        n.reduit();
        QMenu* menu = n.ouvreMenu({ 300, 200 });
        QVERIFY(menu);
        QCOMPARE(menu->pos(), QPoint(300, 200));

        QStringList elements;
        // Separators become "-", so a single comparison covers both the texts and the place of the
        // separator.
        for (QAction* action : menu->actions())
            elements << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(elements, QStringList({ "Annuler", "-", "Afficher", "Quitter" }));
        QCOMPARE(menu->defaultAction(), n.element("Afficher1"));
        QVERIFY(n.element("Afficher1")->font().bold());
        QVERIFY(!n.element("Quitter1")->font().bold());
    }

    void unChoixDuMenu_data()
    {
        QTest::addColumn<QString>("element"); // empty: the menu is dismissed with Escape
        QTest::addColumn<bool>("fenetreVisible");
        QTest::addColumn<bool>("iconeMontree");
        QTest::addColumn<bool>("programmeFini");
        // Cancel and Escape must end alike: window hidden, icon kept, program running.
        QTest::addRow("Annuler") << "Annuler1" << false << true << false;
        QTest::addRow("menu refermé par Échap") << "" << false << true << false;
        QTest::addRow("Afficher") << "Afficher1" << true << false << false;
        QTest::addRow("Quitter") << "Quitter1" << false << false << true;
    }

    void unChoixDuMenu()
    {
        QFETCH(QString, element);
        QFETCH(bool, fenetreVisible);
        QFETCH(bool, iconeMontree);
        QFETCH(bool, programmeFini);
        FixtureNotification n;
        QVERIFY(n.f.montre());
        n.reduit();
        QMenu* menu = n.ouvreMenu();
        QVERIFY(menu);

        const bool fini = finitLeProgramme([&] {
            if (element.isEmpty()) {
                QTest::keyClick(menu, Qt::Key_Escape);
            } else {
                QAction* action = n.element(element.toLatin1().constData());
                // Clicks the middle of the entry's rectangle in the open menu, so the menu also
                // has to close by itself, which triggering the action directly would not show.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        });

        QVERIFY(!menu->isVisible());
        QCOMPARE(n.f.fenetre->isVisible(), fenetreVisible);
        QCOMPARE(n.zone().estMontree(), iconeMontree);
        QCOMPARE(fini, programmeFini);
    }

    void toutesLesFermeturesOtentLIcone_data()
    {
        QTest::addColumn<bool>("cachee");
        QTest::addColumn<QString>("moyen");
        QTest::addRow("montrée, bouton Quitter") << false << "bouton";
        QTest::addRow("montrée, case de fermeture") << false << "fenetre";
        QTest::addRow("cachée, fermeture par le système") << true << "fenetre";
    }

    void toutesLesFermeturesOtentLIcone()
    {
        QFETCH(bool, cachee);
        QFETCH(QString, moyen);
        FixtureNotification n;
        QVERIFY(n.f.montre());
        if (cachee)
            n.reduit();
        QCOMPARE(n.zone().estMontree(), cachee);
        // Read after the optional reduction, so that the difference below counts only what the
        // closing does.
        const int cachagesAvant = n.zone().cachages;

        const bool fini = finitLeProgramme([&] {
            if (moyen == "bouton")
                QTest::mouseClick(n.f.controle<QPushButton>("BoutonQuitter"), Qt::LeftButton);
            else
                n.f.fenetre->windowHandle()->close(); // as the title bar's close box or the session's end asks
        });

        QVERIFY(fini);
        QVERIFY(!n.f.fenetre->isVisible());
        // Exactly one more hide request in every row, including those where the icon was not
        // shown.
        QCOMPARE(n.zone().cachages, cachagesAvant + 1);
        QVERIFY(!n.zone().estMontree());
        QVERIFY(n.f.messages.isEmpty());
    }

    void laReductionParLaBarreDeTitreNeMontrePasLIcone()
    {
        FixtureNotification n;
        QVERIFY(n.f.montre());
        n.f.fenetre->setWindowState(Qt::WindowMinimized); // what the title bar's minimise button asks
        // Polled, because the window system may apply the minimised state later.
        QTRY_VERIFY(n.f.fenetre->isMinimized());
        QVERIFY(!n.zone().estMontree());
    }

    void sansZoneDeNotificationReduireMinimise()
    {
        FixtureNotification n(Genre::Embarquee, false);
        QVERIFY(n.f.montre());
        n.reduit();
        QTRY_VERIFY(n.f.fenetre->isMinimized());
        QVERIFY(n.f.fenetre->isVisible()); // still in the taskbar, where the user can reach it
        QVERIFY(!n.zone().estMontree());
        // Without an available area the icon is neither shown nor asked to hide.
        QCOMPARE(n.zone().cachages, 0);
    }

    void leMenuTraduitEtLInfobulleInchangee()
    {
        FixtureNotification n(Genre::Embarquee, true, QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"));
        QVERIFY(n.f.montre());
        n.reduit();
        QMenu* menu = n.ouvreMenu();
        QVERIFY(menu);
        QStringList elements;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                elements << action->text();
        // text() returns the raw label, so the mnemonic's ampersand is part of the expected
        // "&Quit".
        QCOMPARE(elements, QStringList({ "Cancel", "Show", "&Quit" }));
        QCOMPARE(n.zone().infobulle(), QString("Ohmaton"));

        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(n.element("Afficher1")).center());
        QVERIFY(n.f.fenetre->isVisible());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestModeNotification>(argc, argv);
}

#include "TestModeNotification.moc"
