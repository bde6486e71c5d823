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

// The divider page, driven as a user drives it: the tab, the voltages typed, the lists, the divider chosen, a part
// taken to the calculator.
class TestDiviseur : public QObject
{
    Q_OBJECT

    static QString traduction() { return QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"); }

    // What a line of answers shows: R1 and R2 as text (their parts are links), the output, the error.
    static QStringList ligne(FixtureFenetre& f, int n)
    {
        return { f.controle<LabelParties>(qPrintable(QStringLiteral("LabelR1Diviseur%1").arg(n)))->texte(),
            f.controle<LabelParties>(qPrintable(QStringLiteral("LabelR2Diviseur%1").arg(n)))->texte(),
            f.legende(qPrintable(QStringLiteral("LabelSortieDiviseur%1").arg(n))),
            f.legende(qPrintable(QStringLiteral("LabelEcartDiviseur%1").arg(n))) };
    }

    static int lignesMontrees(FixtureFenetre& f)
    {
        int n = 0;
        while (n < 6 && f.controle(qPrintable(QStringLiteral("RadioPontDiviseur%1").arg(n + 1)))->isVisible())
            ++n;
        return n;
    }

private slots:
    void laPageSeConstruitQuandOnLaMontre()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(!f.controle("EditVeDiviseur"));
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        QVERIFY(f.controle("EditVeDiviseur"));
        QCOMPARE(QApplication::focusWidget(), f.controle("EditVeDiviseur"));
        QCOMPARE(lignesMontrees(f), 0);
    }

    // 3,3 V from 12 V in E24: 240 K over 91 K, the best one-part divider, and 470 K over 180 K above the target.
    void suitLesTensionsPendantLaFrappe()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        QTest::keyClicks(f.controle<QLineEdit>("EditVeDiviseur"), "12");
        QTest::keyClicks(f.controle<QLineEdit>("EditVsDiviseur"), "3V3");
        QTRY_COMPARE(ligne(f, 1), (QStringList { "240 K", "91 K", "3,2991 V", "-0,0275 %" }));
        QCOMPARE(ligne(f, 2), (QStringList { "470 K", "180 K", "3,3231 V", "+0,699 %" }));
        QCOMPARE(lignesMontrees(f), 2);
        QVERIFY(f.controle<QRadioButton>("RadioPontDiviseur1")->isChecked());
        QCOMPARE(f.controle("RadioPontDiviseur1")->accessibleName(),
            QStringLiteral("R1 240 K, R2 91 K, 3,2991 V, -0,0275 %"));
        // The divider chosen: drawn, and its current, powers and worst case at 5 %, E24's usual tolerance.
        QCOMPARE(
            f.controle("DessinDiviseur")->accessibleName(), QStringLiteral("Ve 12 V, R1 240 K, Vs 3,2991 V, R2 91 K"));
        QCOMPARE(f.legende("LabelCourantDiviseur"), QStringLiteral("Courant 36,3 µA ; puissance R1 315 µW, R2 120 µW"));
        QCOMPARE(f.legende("LabelPireCasDiviseur"), QStringLiteral("Pire cas (± 5 %) : de 3,0651 V à 3,5438 V"));

        // Another line chosen: the drawing and the details follow it.
        QTest::mouseClick(f.controle("RadioPontDiviseur2"), Qt::LeftButton);
        QCOMPARE(
            f.controle("DessinDiviseur")->accessibleName(), QStringLiteral("Ve 12 V, R1 470 K, Vs 3,3231 V, R2 180 K"));
        QCOMPARE(
            f.legende("LabelCourantDiviseur"), QStringLiteral("Courant 18,5 µA ; puissance R1 160 µW, R2 61,3 µW"));

        // Two parts per leg, and a tolerance picked: an exact divider first, down to four parts.
        f.controle<QComboBox>("ComboBoxBrancheDiviseur")->setCurrentIndex(1);
        f.controle<QComboBox>("ComboBoxToleranceDiviseur")->setCurrentIndex(5); // 1 %
        QTRY_COMPARE(ligne(f, 1).mid(2), (QStringList { "3,3 V", "exacte" }));
        QVERIFY(lignesMontrees(f) >= 3);
        QVERIFY(f.legende("LabelPireCasDiviseur").startsWith(QStringLiteral("Pire cas (± 1 %) : de 3,2")));
        QVERIFY(f.messages.isEmpty());
    }

    // A regulator's feedback: Vout = Vref (1 + R1/R2) + Iadj R1, R2 at most 1 K here, and only its fields shown.
    void leRegulateurMontreSesChamps()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        f.controle<QComboBox>("ComboBoxGenreDiviseur")->setCurrentIndex(2);
        QVERIFY(!f.controle("EditVeDiviseur")->isVisible());
        QVERIFY(!f.controle("LabelVeDiviseur")->isVisible());
        QVERIFY(f.controle("EditVrefDiviseur")->isVisible());
        QVERIFY(f.controle("EditIadjDiviseur")->isVisible());
        QTest::keyClicks(f.controle<QLineEdit>("EditVrefDiviseur"), "1,25");
        QTest::keyClicks(f.controle<QLineEdit>("EditVsDiviseur"), "5");
        QTest::keyClicks(f.controle<QLineEdit>("EditIadjDiviseur"), "50u");
        QTest::keyClicks(f.controle<QLineEdit>("EditR2MaxDiviseur"), "1k");
        QTRY_COMPARE(ligne(f, 1), (QStringList { "3 K", "1 K", "5,15 V", "+3 %" }));
        QCOMPARE(ligne(f, 2), (QStringList { "2,7 K", "1 K", "4,76 V", "-4,8 %" }));
        QCOMPARE(
            f.controle("DessinDiviseur")->accessibleName(), QStringLiteral("Vs 5,15 V, R1 3 K, Vréf 1,25 V, R2 1 K"));
    }

    // What cannot be a divider is said on the page, the field named, and the answers go; never a message box.
    void unRefusSeDitSurLaPage_data()
    {
        QTest::addColumn<QString>("ve");
        QTest::addColumn<QString>("vs");
        QTest::addColumn<QString>("r2Max");
        QTest::addColumn<QString>("sauf");
        QTest::addColumn<QString>("message");
        QTest::newRow("Vout above Vin") << "12"
                                        << "15"
                                        << ""
                                        << ""
                                        << "Le rapport Vout/Vin doit être entre 0 et 1 : Vout plus petite que Vin.";
        QTest::newRow("a voltage not understood") << "12"
                                                  << "3x"
                                                  << ""
                                                  << ""
                                                  << "Vs : Non compris : \u00AB\u00A03x\u00A0\u00BB";
        QTest::newRow("a bound out of range") << "12"
                                              << "3,3"
                                              << "200M"
                                              << ""
                                              << "R2 au plus : 99 M Ohms maximum";
        QTest::newRow("a value to leave out refused") << "12"
                                                      << "3,3"
                                                      << ""
                                                      << "10K 4,7K5"
                                                      << "Sauf : Erreur dans la valeur saisie";
        QTest::newRow("bounds no divider meets") << "12"
                                                 << "3,3"
                                                 << "500"
                                                 << ""
                                                 << "Aucun couple de résistances ne respecte ces bornes.";
    }

    void unRefusSeDitSurLaPage()
    {
        QFETCH(QString, ve);
        QFETCH(QString, vs);
        QFETCH(QString, r2Max);
        QFETCH(QString, sauf);
        QFETCH(QString, message);
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        QTest::keyClicks(f.controle<QLineEdit>("EditVeDiviseur"), "12");
        QTest::keyClicks(f.controle<QLineEdit>("EditVsDiviseur"), "3,3");
        QTRY_COMPARE(lignesMontrees(f), 2);
        f.controle<QLineEdit>("EditVeDiviseur")->setText(ve);
        f.controle<QLineEdit>("EditVsDiviseur")->setText(vs);
        f.controle<QLineEdit>("EditR2MaxDiviseur")->setText(r2Max);
        f.controle<QLineEdit>("EditExclusDiviseur")->setText(sauf);
        QTRY_VERIFY(f.legende("LabelEtatDiviseur").startsWith(message));
        QVERIFY(f.controle("LabelEtatDiviseur")->isVisible());
        QCOMPARE(lignesMontrees(f), 0);
        QCOMPARE(ligne(f, 1), (QStringList { "", "", "", "" }));
        QCOMPARE(f.legende("LabelCourantDiviseur"), QString());
        QVERIFY(f.messages.isEmpty());
    }

    // A part of R1 goes to the calculator as a part of a combination does: an E96 value with five bands.
    void unClicSurUnePartieLEnvoieALaCalculatrice()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        f.controle<QComboBox>("ComboBoxSerieDiviseur")->setCurrentIndex(5); // E96
        QTest::keyClicks(f.controle<QLineEdit>("EditVeDiviseur"), "12");
        QTest::keyClicks(f.controle<QLineEdit>("EditVsDiviseur"), "3,3");
        QTRY_VERIFY(lignesMontrees(f) > 0);
        // From the keyboard: Space on the part's link.
        LabelCliquable* lien = f.controle<LabelParties>("LabelR1Diviseur1")->liens().front();
        const QString valeur = lien->text();
        lien->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lien, Qt::Key_Space);
        QCOMPARE(f.controle<QTabWidget>("PageControl1")->currentWidget(), f.controle("TabSheetRes"));
        QCOMPARE(f.legende("LabelValeur"), valeur);
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked());
        QVERIFY(f.messages.isEmpty());
    }

    void traduiteParLangOmt()
    {
        FixtureFenetre f(traduction());
        QVERIFY(f.montre());
        auto* onglets = f.controle<QTabWidget>("PageControl1");
        QCOMPARE(onglets->tabText(onglets->indexOf(f.controle("TabSheetDiviseur"))), QStringLiteral("Divider"));
        QVERIFY(f.cliqueOnglet("TabSheetDiviseur"));
        QCOMPARE(f.legende("LabelVeDiviseur"), QStringLiteral("Vin:"));
        QCOMPARE(f.controle<QComboBox>("ComboBoxGenreDiviseur")->itemText(2), QStringLiteral("Regulator"));
        QTest::keyClicks(f.controle<QLineEdit>("EditVeDiviseur"), "12");
        QTest::keyClicks(f.controle<QLineEdit>("EditVsDiviseur"), "3.3");
        // The decimal separator is the locale's (French here), whatever the language.
        QTRY_COMPARE(ligne(f, 1), (QStringList { "240 K", "91 K", "3,2991 V", "-0,0275 %" }));
        QCOMPARE(f.controle("DessinDiviseur")->accessibleName(),
            QStringLiteral("Vin 12 V, R1 240 K, Vout 3,2991 V, R2 91 K"));
        QCOMPARE(f.legende("LabelPireCasDiviseur"), QStringLiteral("Worst case (± 5 %): 3,0651 V to 3,5438 V"));
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestDiviseur>(argc, argv);
}

#include "TestDiviseur.moc"
