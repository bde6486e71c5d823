// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "FixtureFenetre.h"
#include "LabelCliquable.h"
#include "LabelParties.h"
#include "LanceTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// The combinations page, driven as a user drives it: the tab, the typed target, the series and parts lists, a
// part taken to the calculator. (The tab row with every tab is held in TestPageCms.)
class TestAssociations : public QObject
{
    Q_OBJECT

    static QString traduction() { return QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"); }

    // What a line of answers shows: the arrangement as text (its parts are links), the value, the error.
    static QStringList ligne(FixtureFenetre& f, int n)
    {
        return { f.controle<LabelParties>(qPrintable(QStringLiteral("LabelMontage%1").arg(n)))->texte(),
            f.legende(qPrintable(QStringLiteral("LabelValeurAssociation%1").arg(n))),
            f.legende(qPrintable(QStringLiteral("LabelEcartAssociation%1").arg(n))) };
    }

private slots:
    void laPageSeConstruitQuandOnLaMontre()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(!f.controle("EditCibleAssociations"));
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        QVERIFY(f.controle("EditCibleAssociations"));
        QCOMPARE(QApplication::focusWidget(), f.controle("EditCibleAssociations"));
    }

    void suitLaCiblePendantLaFrappe()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        auto* cible = f.controle<QLineEdit>("EditCibleAssociations");
        // The key filter of the search field: k becomes K; either mark reads as the decimal one.
        QTest::keyClicks(cible, "4,321k");
        QCOMPARE(cible->text(), QStringLiteral("4,321K"));
        // Three parts make it exactly: the list says so and ends there.
        QTRY_COMPARE(ligne(f, 3), (QStringList { "4,3 K + 20 + 1", "4,321 K", "exacte" }));
        QCOMPARE(ligne(f, 1), (QStringList { "4,3 K", "4,3 K", "-0,486 %" }));
        QCOMPARE(ligne(f, 2), (QStringList { "4,3 K + 20", "4,32 K", "-0,0231 %" }));
        QVERIFY(!f.controle("LabelNombre4")->isVisible());
        QCOMPARE(ligne(f, 4), (QStringList { "", "", "" }));
        QCOMPARE(
            f.legende("LabelEtatAssociations"), QStringLiteral("Un clic sur une valeur l'envoie à la calculatrice."));

        // Every key gives a new target; the answers follow the last one.
        QTest::keyClick(cible, Qt::Key_Backspace);
        QTest::keyClick(cible, Qt::Key_Backspace);
        QTest::keyClicks(cible, "7k");
        QTRY_COMPARE(ligne(f, 2), (QStringList { "4,3 K + 27", "4,327 K", "exacte" }));
        QCOMPARE(ligne(f, 1), (QStringList { "4,3 K", "4,3 K", "-0,624 %" }));
        QVERIFY(!f.controle("LabelNombre3")->isVisible());

        // Four parts of E192, whose tables are built by this first search: computed off the window's thread, and
        // the target changed while it runs. Only the answer to the last target shows, down to four parts, as no
        // fewer make it exactly: with parts below an ohm.
        f.controle<QComboBox>("ComboBoxPartiesAssociations")->setCurrentIndex(3);
        f.controle<QComboBox>("ComboBoxSerieAssociations")->setCurrentIndex(6);
        cible->selectAll();
        QTest::keyClicks(cible, "4,321234");
        QTest::keyClicks(cible, "5K");
        QCOMPARE(cible->text(), QStringLiteral("4,3212345K"));
        QTRY_COMPARE_WITH_TIMEOUT(
            ligne(f, 4), (QStringList { "4,32 K + 1,18 + (0,109 // 0,109)", "4,32123 K", "exacte" }), 30000);
        QCOMPARE(ligne(f, 1), (QStringList { "4,32 K", "4,32 K", "-0,0286 %" }));
        QCOMPARE(ligne(f, 2).mid(0, 2), (QStringList { "4,32 K + 1,23", "4,32123 K" }));
        QVERIFY(f.controle("LabelNombre4")->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    void uneCibleRefuseeSeDitSurLaPage()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        auto* cible = f.controle<QLineEdit>("EditCibleAssociations");
        QTest::keyClicks(cible, "47");
        QTRY_COMPARE(ligne(f, 1).at(0), QStringLiteral("47"));
        QTest::keyClicks(cible, "0M");
        QCOMPARE(f.legende("LabelEtatAssociations"), QStringLiteral("99 M Ohms maximum"));
        QCOMPARE(ligne(f, 1), (QStringList { "", "", "" }));
        // A text the reader cannot take: what it did not understand, on a second line, as the calculator says it.
        cible->setText(QStringLiteral("4,7K5"));
        QCOMPARE(f.legende("LabelEtatAssociations"),
            QStringLiteral("Erreur dans la valeur saisie\nNon compris : \u00AB\u00A05\u00A0\u00BB"));
        // Beyond what the parts can make: said plainly, with the reach of as many parts as allowed. E3's last part
        // under 99 M is 47 M.
        f.controle<QComboBox>("ComboBoxSerieAssociations")->setCurrentIndex(0);
        f.controle<QComboBox>("ComboBoxPartiesAssociations")->setCurrentIndex(0);
        cible->setText(QStringLiteral("95M"));
        QTRY_COMPARE(f.legende("LabelEtatAssociations"),
            QStringLiteral("Hors de portée : une seule partie donne de 0,1 à 47 M Ohms."));
        f.controle<QComboBox>("ComboBoxPartiesAssociations")->setCurrentIndex(1);
        QTRY_COMPARE(f.legende("LabelEtatAssociations"),
            QStringLiteral("Hors de portée : 2 parties au plus donnent de 0,05 à 94 M Ohms."));
        QCOMPARE(ligne(f, 1), (QStringList { "", "", "" }));
        f.controle<QComboBox>("ComboBoxPartiesAssociations")->setCurrentIndex(2);
        QTRY_COMPARE(ligne(f, 3), (QStringList { "47 M + 47 M + 1 M", "95 M", "exacte" }));
        // Without a target, the page says what the series' parts run over, below a line for each number of parts.
        cible->clear();
        QCOMPARE(f.legende("LabelEtatAssociations"), QStringLiteral("Parties de 0,1 à 47 M Ohms."));
        QVERIFY(f.controle("LabelNombre3")->isVisible());
        QVERIFY(!f.controle("LabelNombre4")->isVisible());
        f.controle<QComboBox>("ComboBoxSerieAssociations")->setCurrentIndex(3);
        QCOMPARE(f.legende("LabelEtatAssociations"), QStringLiteral("Parties de 0,1 à 91 M Ohms."));
        QVERIFY(f.messages.isEmpty()); // typing is no place for message boxes
    }

    // A part of the arrangement goes to the calculator as if typed there: three significant digits (E96) take
    // five bands, two keep the count the calculator has.
    void unClicSurUneValeurLEnvoieALaCalculatrice_data()
    {
        QTest::addColumn<int>("serie"); // in the list
        QTest::addColumn<QString>("partie");
        QTest::addColumn<int>("anneaux");
        QTest::newRow("E24: 20, four bands") << 3 << "20" << 4;
        QTest::newRow("E96: 4,32 K, five bands") << 5 << "4,32 K" << 5;
    }

    void unClicSurUneValeurLEnvoieALaCalculatrice()
    {
        QFETCH(int, serie);
        QFETCH(QString, partie);
        QFETCH(int, anneaux);
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        f.controle<QComboBox>("ComboBoxSerieAssociations")->setCurrentIndex(serie);
        QTest::keyClicks(f.controle<QLineEdit>("EditCibleAssociations"), "4321");
        QTRY_VERIFY(ligne(f, 2).at(0).contains(partie));
        // The link of the part, whichever place it has among the arrangement's parts.
        LabelCliquable* lien = nullptr;
        for (LabelCliquable* l : f.controle<LabelParties>("LabelMontage2")->liens())
            if (l->text() == partie)
                lien = l;
        QVERIFY(lien);
        QTest::mouseClick(lien, Qt::LeftButton);
        QCOMPARE(f.controle<QTabWidget>("PageControl1")->currentWidget(), f.controle("TabSheetRes"));
        QCOMPARE(f.legende("LabelValeur"), partie);
        QVERIFY(
            f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(anneaux)))->isChecked());
        QVERIFY(f.messages.isEmpty());
    }

    // Each part is a Tab stop of its own, named by its value and its place, and Enter or Space takes it to the
    // calculator; a screen reader hears the operators as words, never as slashes.
    void lesPartiesSeLisentEtSePrennentAuClavier()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        f.controle<QComboBox>("ComboBoxSerieAssociations")->setCurrentIndex(2); // E12
        QTest::keyClicks(f.controle<QLineEdit>("EditCibleAssociations"), "915");
        QTRY_COMPARE(ligne(f, 3), (QStringList { "680 + (470 // 470)", "915", "exacte" }));
        const auto noms = [&](const char* ligne) {
            QStringList liste;
            for (const LabelCliquable* lien : f.controle<LabelParties>(ligne)->liens())
                liste << lien->accessibleName();
            return liste;
        };
        QCOMPARE(f.controle("LabelMontage2")->accessibleName(), QStringLiteral("1,2 K en parallèle avec 3,9 K"));
        QCOMPARE(noms("LabelMontage2"),
            (QStringList { "1,2 K, en parallèle avec 3,9 K", "3,9 K, en parallèle avec 1,2 K" }));
        QCOMPARE(noms("LabelMontage3"),
            (QStringList { "680, en série avec (470 en parallèle avec 470)", "470, en parallèle avec 470",
                "470, en parallèle avec 470" }));

        // From the parts list, Tab goes through the parts one by one, line by line.
        f.controle("ComboBoxPartiesAssociations")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(f.fenetre->focusWidget(), f.controle("ComboBoxPartiesAssociations"));
        QStringList parcourus;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(f.fenetre->focusWidget(), Qt::Key_Tab);
            auto* lien = qobject_cast<LabelCliquable*>(f.fenetre->focusWidget());
            QVERIFY2(lien, qPrintable(f.fenetre->focusWidget()->objectName()));
            parcourus << lien->text();
        }
        QCOMPARE(parcourus, (QStringList { "1 K", "1,2 K", "3,9 K" }));
        QTest::keyClick(f.fenetre->focusWidget(), Qt::Key_Return);
        QCOMPARE(f.controle<QTabWidget>("PageControl1")->currentWidget(), f.controle("TabSheetRes"));
        QCOMPARE(f.legende("LabelValeur"), QStringLiteral("3,9 K"));
        QVERIFY(f.messages.isEmpty());
    }

    void traduiteParLangOmt()
    {
        FixtureFenetre f(traduction());
        QVERIFY(f.montre());
        auto* onglets = f.controle<QTabWidget>("PageControl1");
        QCOMPARE(
            onglets->tabText(onglets->indexOf(f.controle("TabSheetAssociations"))), QStringLiteral("Combinations"));
        QVERIFY(f.cliqueOnglet("TabSheetAssociations"));
        QCOMPARE(f.legende("LabelCibleAssociations"), QStringLiteral("Target value:"));
        QCOMPARE(f.legende("LabelEnteteEcart"), QStringLiteral("Error"));
        QTest::keyClicks(f.controle<QLineEdit>("EditCibleAssociations"), "47");
        QTRY_COMPARE(ligne(f, 1).at(0), QStringLiteral("47"));
        QCOMPARE(f.legende("LabelEtatAssociations"), QStringLiteral("Click a value to take it to the calculator."));
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestAssociations>(argc, argv);
}

#include "TestAssociations.moc"
