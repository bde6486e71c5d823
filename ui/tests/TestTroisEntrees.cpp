// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// One table of value texts, each given three ways: typed key by key into the search field, pasted into it from the
// clipboard, and given to ohmaton-cli. Every way must give the same bands, value and message. A text holding a key
// the field refuses is typed up to that key, whose tooltip must name it as the message of the two other ways does.
#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QToolTip>

// What each way gives: the value label, the five band lists and the band count, and the message ("" for none).
struct Reponse {
    QString valeur;
    QList<int> anneaux; // digits 1 to 3, multiplier, tolerance, band count
    QString message;

    bool operator==(const Reponse&) const = default;
};

char* toString(const Reponse& r)
{
    QStringList anneaux;
    for (const int a : r.anneaux)
        anneaux << QString::number(a);
    return qstrdup(
        QStringLiteral("%1 [%2] \"%3\"").arg(r.valeur, anneaux.join(QLatin1Char(' ')), r.message).toUtf8().constData());
}

Q_DECLARE_METATYPE(Reponse)

namespace {

QString nonCompris(const QString& incompris)
{
    return QStringLiteral("Non compris : \u00AB\u00A0%1\u00A0\u00BB").arg(incompris);
}

QString erreurVal(const QString& incompris)
{
    return QStringLiteral("Erreur dans la valeur saisie\n") + nonCompris(incompris);
}

} // namespace

class TestTroisEntrees : public QObject
{
    Q_OBJECT

    static Reponse reponseFenetre(const FixtureFenetre& f)
    {
        QList<int> anneaux;
        for (const char* liste :
            { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3", "ComboBoxMultipl", "ComboBoxTolerance" })
            anneaux << f.indice(liste);
        anneaux << (f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked() ? 5 : 4);
        return { f.legende("LabelValeur"), anneaux, f.messages.join(QLatin1Char('|')) };
    }

    // Types a text key by key, each key carrying its character as a keyboard layout that has it sends it (QTest's
    // keyClicks sends Latin-1 only, and "Ω" is not).
    static void tape(QWidget* champ, const QString& texte)
    {
        for (const QChar c : texte)
            QTest::sendKeyEvent(
                QTest::Click, champ, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }

    static Reponse reponseCli(const QString& texte)
    {
        QProcess processus;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8")); // the fixture's French comma
        processus.setProcessEnvironment(env);
        processus.start(QStringLiteral(OHMATON_CLI), { "--json", "--", texte });
        if (!processus.waitForFinished(30000))
            return {};
        const QJsonObject json = QJsonDocument::fromJson(processus.readAllStandardOutput()).object();
        const QJsonObject bandes = json.value("bands").toObject();
        QList<int> anneaux;
        for (const QJsonValue chiffre : bandes.value("digits").toArray())
            anneaux << chiffre.toInt();
        anneaux << bandes.value("multiplier").toInt() << bandes.value("tolerance").toInt()
                << bandes.value("count").toInt();
        return { json.value("value").toString(), anneaux, json.value("message").toString() };
    }

private slots:
    void uneReponseParTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Reponse>("attendu");
        QTest::addColumn<QString>("toucheRefusee"); // the first key the field refuses, when there is one

        const QList<int> depart { 0, 0, 0, 3, 1, 4 }; // the start state: 0 ohm, 4 bands, 5 %
        const auto accepte = [](const char* valeur, QList<int> anneaux) { return Reponse { valeur, anneaux, {} }; };
        const auto refuse = [&](const QString& message) { return Reponse { "0", depart, message }; };
        const struct {
            const char* nom;
            QString texte;
            Reponse attendu;
            QString toucheRefusee = {};
        } cas[] = {
            // What typing, pasting and ohmaton-cli used to answer each in its own way.
            { "RKM point", "4R7", accepte("4,7", { 4, 7, 0, 1, 1, 4 }) },
            { "exponent", "1e3", accepte("1 K", { 1, 0, 0, 4, 1, 4 }) },
            { "negative", "-5", refuse("0,1 Ohm minimum") },
            { "lower-case k", "4k7", accepte("4,7 K", { 4, 7, 0, 4, 1, 4 }) },
            { "a point and k", "2.2k", accepte("2,2 K", { 2, 2, 0, 4, 1, 4 }) },
            { "a point in a French locale", "4.7K", accepte("4,7 K", { 4, 7, 0, 4, 1, 4 }) },
            { "a unit", "4,7 k\u03A9", accepte("4,7 K", { 4, 7, 0, 4, 1, 4 }) },
            // The new notations.
            { "R first", "R47", accepte("0,47", { 4, 7, 0, 0, 1, 4 }) },
            { "R last", "100R", accepte("100", { 1, 0, 0, 3, 1, 4 }) },
            { "R for the minimum", "0R1", accepte("0,1", { 1, 0, 0, 0, 1, 4 }) },
            { "unit in words", "10 K Ohms", accepte("10 K", { 1, 0, 0, 5, 1, 4 }) },
            { "2 % takes five bands", "4K7 2 %", accepte("4,7 K", { 4, 7, 0, 3, 3, 5 }) },
            { "a tolerance alone", "\u00B1 5 %", accepte("0", { 0, 0, 0, 2, 1, 4 }) },
            { "1 % alone", "1%", accepte("0", { 0, 0, 0, 2, 2, 5 }) },
            { "R with K", "4R7K", refuse(erreurVal("K")) },
            { "a tolerance not in the list", "4K7 7 %", refuse(erreurVal("7 %")) },
            { "an unknown letter", "4X7", refuse(erreurVal("X")), "X" },
            { "an unknown unit", "4,7 kg", refuse(erreurVal("g")), "g" },
            // Today's edge cases.
            { "K and M", "1M2K", refuse(erreurVal("K")) },
            { "K then a separator", "K,5", refuse(erreurVal("K,5")) },
            { "beyond a double", "1E400", refuse(erreurVal("1E400")) },
            { "above the maximum", "99500000", refuse("99 M Ohms maximum") },
            { "below the minimum", "0,05", refuse("0,1 Ohm minimum") },
            { "cut at the K", "12,3K", accepte("12 K", { 1, 2, 3, 5, 1, 4 }) },
            { "a rounding carry", "9999,6", accepte("10 K", { 1, 0, 0, 5, 1, 4 }) },
            { "blanks around", " 47 ", accepte("47", { 4, 7, 0, 2, 1, 4 }) },
        };
        for (const auto& c : cas)
            QTest::newRow(c.nom) << c.texte << c.attendu << c.toucheRefusee;
    }

    void uneReponseParTexte()
    {
        QFETCH(QString, texte);
        QFETCH(Reponse, attendu);
        QFETCH(QString, toucheRefusee);

        QCOMPARE(reponseCli(texte), attendu);

        {
            FixtureFenetre f;
            QLineEdit* edit = f.champRecherche();
            QVERIFY(edit);
            QGuiApplication::clipboard()->setText(texte);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(reponseFenetre(f), attendu);
        }

        FixtureFenetre f;
        QLineEdit* edit = f.champRecherche();
        QVERIFY(edit);
        if (toucheRefusee.isEmpty()) {
            tape(edit, texte);
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(reponseFenetre(f), attendu);
            return;
        }
        // Typed up to the refused key: the field keeps what it held, and the tooltip names the key as the
        // message's second line does.
        const qsizetype refusee = texte.indexOf(toucheRefusee);
        tape(edit, texte.left(refusee));
        const QString avant = edit->text();
        tape(edit, toucheRefusee);
        QCOMPARE(edit->text(), avant);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), attendu.message.section(QLatin1Char('\n'), 1));
        QVERIFY(f.messages.isEmpty());
        // The next key the field takes puts the tooltip away.
        tape(edit, QStringLiteral("1"));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestTroisEntrees>(argc, argv);
}

#include "TestTroisEntrees.moc"
