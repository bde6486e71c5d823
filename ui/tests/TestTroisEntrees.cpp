// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Value texts, each given every way: typed key by key into the search field, pasted into it from the clipboard, and
// given to ohmaton-cli as a VALUE, a line of "-" and a cell of --csv. Every way must give the same value and message.
// A text holding a key the field refuses is typed up to that key, whose tooltip must name it as the message of the
// other ways does.
#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "TableNotations.h"
#include "UnitLangue.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QToolTip>

#include <iterator>
#include <string>

// What each way gives: the value label, the five band lists and the band count, and the message ("" for none). A
// refused text gives its message only: it changes nothing, which TestChampRecherche checks.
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
        if (!f.messages.isEmpty())
            return { {}, { -1 }, f.messages.join(QLatin1Char('|')) };
        return { f.legende("LabelValeur"), anneaux, {} };
    }

    // Types a text key by key, each key carrying its character as a keyboard layout that has it sends it (QTest's
    // keyClicks sends Latin-1 only, and "Ω" is not).
    static void tape(QWidget* champ, const QString& texte)
    {
        for (const QChar c : texte)
            QTest::sendKeyEvent(
                QTest::Click, champ, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }

    // ohmaton-cli's JSON objects, one a line, for the arguments and the standard input given.
    static QList<QJsonObject> cli(const QStringList& arguments, const QByteArray& entree = {})
    {
        QProcess processus;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8")); // the fixture's French comma
        processus.setProcessEnvironment(env);
        processus.start(QStringLiteral(OHMATON_CLI), QStringList { "--json" } + arguments);
        processus.write(entree);
        processus.closeWriteChannel();
        QList<QJsonObject> objets;
        if (!processus.waitForFinished(30000))
            return objets;
        for (const QByteArray& ligne : processus.readAllStandardOutput().split('\n'))
            if (!ligne.isEmpty())
                objets << QJsonDocument::fromJson(ligne).object();
        return objets;
    }

    static Reponse reponseCli(const QString& texte)
    {
        const QList<QJsonObject> objets = cli({ "--", texte });
        if (objets.size() != 1)
            return {};
        const QJsonObject json = objets.front();
        if (json.contains("line"))
            return { {}, { -1 }, json.value("message").toString() };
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

        const auto accepte = [](const char* valeur, QList<int> anneaux) { return Reponse { valeur, anneaux, {} }; };
        const auto refuse = [&](const QString& message) { return Reponse { {}, { -1 }, message }; };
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
            { "a tolerance alone", "\u00B1 5 %", refuse(QStringLiteral("Erreur dans la valeur saisie\nPas de valeur "
                                                                       "dans \u00AB\u00A0\u00B1 5 %\u00A0\u00BB")) },
            { "R, then K for 10 %", "4R7K", accepte("4,7", { 4, 7, 0, 1, 0, 4 }) },
            { "a tolerance not in the list", "4K7 7 %", refuse(erreurVal("7 %")) },
            { "an unknown letter", "4X7", refuse(erreurVal("X")), "X" },
            { "an unknown unit", "4,7 kx", refuse(erreurVal("x")), "x" },
            // Today's edge cases.
            { "M, then K for 10 %", "1M2K", accepte("1,2 M", { 1, 2, 0, 7, 0, 4 }) },
            { "K then a separator", "K,5", refuse(erreurVal("K,5")) },
            { "beyond a double", "1E400", refuse("99 M Ohms maximum") },
            { "above the maximum", "99500000", refuse("99 M Ohms maximum") },
            { "below the minimum", "0,05", refuse("0,1 Ohm minimum") },
            { "two digits of three with 4 bands", "12,3K", accepte("12 K", { 1, 2, 3, 5, 1, 4 }) },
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

    // The notations of real parts lists: ohmaton-cli reads each the same as a VALUE, a line of "-" and a CSV cell,
    // its value with every digit, and the window, pasted and typed, shows what the VALUE gives.
    void laTableDesNotations_data()
    {
        QTest::addColumn<int>("rang");
        for (size_t i = 0; i < std::size(notations::Notations); ++i) {
            const notations::Notation& n = notations::Notations[i];
            QTest::newRow(QStringLiteral("%1 with '%2'").arg(QString::fromUtf8(n.texte.data(), n.texte.size())).arg(n.separateur).toUtf8()) << static_cast<int>(i);
        }
    }

    void laTableDesNotations()
    {
        QFETCH(int, rang);
        const notations::Notation& n = notations::Notations[rang];
        const QString texte = QString::fromUtf8(n.texte.data(), static_cast<qsizetype>(n.texte.size()));
        const QString sep(QLatin1Char(n.separateur));

        const QList<QJsonObject> valeur = cli({ "--sep", sep, "--", texte });
        const QList<QJsonObject> ligne = cli({ "--sep", sep, "-" }, texte.toUtf8() + "\n");
        QByteArray cellule = texte.toUtf8();
        cellule.replace("\"", "\"\"");
        const QList<QJsonObject> csv = cli({ "--sep", sep, "--csv", "-" }, "Value\n\"" + cellule + "\"\n");
        QCOMPARE(valeur.size(), 1);
        QCOMPARE(ligne.size(), 1);
        QCOMPARE(csv.size(), 1);
        for (const char* cle : { "ohms", "message", "package", "power" }) {
            QCOMPARE(ligne.front().value(cle), valeur.front().value(cle));
            QCOMPARE(csv.front().value(cle), valeur.front().value(cle));
        }
        const QJsonObject& json = valeur.front();
        if (!n.ohms.empty()) {
            QCOMPARE(json.value("ohms").toDouble(), std::stod(std::string(n.ohms)));
            QCOMPARE(json.value("package").toString(), QString::fromUtf8(n.boitier.data(), n.boitier.size()));
            QCOMPARE(json.value("power").toDouble(), n.watts);
            if (!n.tolerance.empty()) {
                QString tolerance = QString::fromUtf8(n.tolerance.data(), static_cast<qsizetype>(n.tolerance.size()));
                QCOMPARE(json.value("tolerance").toString(), tolerance.replace(QLatin1Char(','), sep));
            }
        } else if (n.refus != "msgMinimum" && n.refus != "msgMaximum") {
            QVERIFY2(json.value("message").toString().contains(QString::fromUtf8(n.refus.data(), n.refus.size())),
                qPrintable(json.value("message").toString()));
        }

        // The window, its separator that of the row.
        const auto fenetre = [&](bool tapee) {
            FixtureFenetre f;
            QLocale::setDefault(n.separateur == '.' ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                    : QLocale(QLocale::French, QLocale::France));
            QEvent changement(QEvent::LocaleChange);
            QCoreApplication::sendEvent(f.fenetre.get(), &changement);
            QLineEdit* edit = f.champRecherche();
            if (!edit)
                return Reponse { QStringLiteral("no field") };
            if (tapee) {
                tape(edit, texte);
            } else {
                QGuiApplication::clipboard()->setText(texte);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            Reponse r = reponseFenetre(f);
            r.anneaux = { -1 }; // never an empty list: comparing two trips UBSan in QList
            // ohmaton-cli writes the numbers of its messages with the separator in force ("0.1 Ohm minimum");
            // the window keeps the translation's.
            r.message = QString::fromStdString(ohmaton::SeparateurDansTexte(r.message.toStdString(), n.separateur));
            if (r.message.isEmpty())
                r.message = f.legende("LabelTolerance");
            return r;
        };
        const Reponse attendue = json.contains("line") ? Reponse { {}, { -1 }, json.value("message").toString() }
                                                       : Reponse { json.value("value").toString(), { -1 }, json.value("tolerance").toString() };
        QCOMPARE(fenetre(false), attendue);
        if (!n.tapeAutrement)
            QCOMPARE(fenetre(true), attendue);
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestTroisEntrees>(argc, argv);
}

#include "TestTroisEntrees.moc"
