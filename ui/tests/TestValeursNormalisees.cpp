// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <cstdlib>

// Clicks on the standard-value labels, with the bands set up through the lists and the radio group.
class TestValeursNormalisees : public QObject
{
    Q_OBJECT

    // Picks a list's item with the keyboard, as a user would: each step recalculates.
    static void choisit(FixtureFenetre& f, const char* nom, int indice)
    {
        auto* liste = f.controle<QComboBox>(nom);
        liste->setFocus();
        // The distance is taken once, before the loop, because each key press moves currentIndex.
        // A positive distance means Down and a negative one Up, so going from 8 to 2 sends six Up
        // keys; a list already on the wanted item gets no key at all.
        const int pas = indice - liste->currentIndex();
        for (int i = 0; i < std::abs(pas); ++i)
            QTest::keyClick(liste, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
        // A failed QCOMPARE returns from this helper only: the failure is recorded, but the
        // calling test carries on with its next statement.
        QCOMPARE(liste->currentIndex(), indice);
    }

    // Sets the radio group first, then the digits, the multiplier and the tolerance. All arguments
    // are list indices, not values: a digit's index equals the digit, while multiplier 4 means x
    // 100, so { 1, 1 } with 4 gives 1,1 K. Every list is stepped from wherever it stands, so
    // intermediate values are calculated on the way.
    static void choisitBandes(FixtureFenetre& f, int nbAnneaux, QList<int> chiffres, int multipl, int tolerance)
    {
        QTest::mouseClick(
            f.controle<QRadioButton>(nbAnneaux == 5 ? "RadioGroupNbAnneaux5" : "RadioGroupNbAnneaux4"), Qt::LeftButton);
        const char* listes[] = { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3" };
        // The number of digits given decides how many lists are touched, whatever nbAnneaux says.
        // Four-band callers pass two and leave the third list alone; more than three would run
        // past the end of the array.
        for (int i = 0; i < chiffres.size(); ++i)
            choisit(f, listes[i], chiffres[i]);
        choisit(f, "ComboBoxMultipl", multipl);
        choisit(f, "ComboBoxTolerance", tolerance);
    }

    static QString texteListe(FixtureFenetre& f, const char* nom) { return f.controle<QComboBox>(nom)->currentText(); }

    // A tooltip as the user reads it: its rich text rendered to plain text.
    static QString bulle(FixtureFenetre& f, const char* label)
    {
        // Rendering through a document turns the HTML line breaks into the \n the expected texts
        // contain, and an empty tooltip into an empty string.
        QTextDocument document;
        document.setHtml(f.controle<QLabel>(label)->toolTip());
        return document.toPlainText();
    }

    static void clique(FixtureFenetre& f, const char* label)
    {
        QTest::mouseClick(f.controle<QLabel>(label), Qt::LeftButton);
    }

private slots:
    void lesValeursSontDesLiensBleuMarine()
    {
        FixtureFenetre f;
        for (const char* nom : { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" }) {
            auto* label = f.controle<QLabel>(nom);
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        }
    }

    void chaqueLabelAppliqueSaSerie_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<bool>("cinqAnneaux");

        // From 4 bands 1,1 x 100 (1,1 K): 110 is midway between the E12 entries 100 and 120.
        // clang-format off
        QTest::addRow("E6")  << "LabelValE6"  << "1 K"   << "5 %" << false;
        // A tie goes to the upper entry, hence 1,2 K here and not 1 K.
        QTest::addRow("E12") << "LabelValE12" << "1,2 K" << "5 %" << false;
        QTest::addRow("E24") << "LabelValE24" << "1,1 K" << "5 %" << false;
        // 1,1 K belongs to E24, E48 and E96 alike, so in these rows the value stays put and only
        // the tolerance and the number of bands tell the series apart.
        QTest::addRow("E48") << "LabelValE48" << "1,1 K" << "2 %" << true;
        QTest::addRow("E96") << "LabelValE96" << "1,1 K" << "1 %" << true;
        // clang-format on
    }

    void chaqueLabelAppliqueSaSerie()
    {
        QFETCH(QString, label);
        QFETCH(QString, valeur);
        QFETCH(QString, tolerance);
        QFETCH(bool, cinqAnneaux);

        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitBandes(f, 4, { 1, 1 }, 4, 1);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for the whole call. Storing constData() in a variable first would leave it
        // dangling.
        clique(f, label.toLatin1().constData());
        QCOMPARE(f.legende("LabelValeur"), valeur);
        QCOMPARE(f.legende("LabelTolerance"), tolerance);
        QCOMPARE(f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked(), cinqAnneaux);
        QVERIFY(f.messages.isEmpty());
    }

    // A standard value's tooltip: its deviation, then the members of its series next to the current value, strictly
    // below and above it (a value between two members has those two, a member its neighbours); at an end of the
    // range, the one side there is.
    void laBulleDonneLesVoisinesDeLaValeur_data()
    {
        QTest::addColumn<int>("nbAnneaux");
        QTest::addColumn<QList<int>>("chiffres");
        QTest::addColumn<int>("multipl");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("texte");

        // clang-format off
        QTest::addRow("a member, E24 4,7 K")
            << 4 << QList<int> { 4, 7 } << 4 << "LabelValE24"
            << "Écart : 0,00 %\nVoisines dans la série : 4,3 K et 5,1 K";
        // The deviation is relative to the current value, not to the standard one: (4,7 - 4,76) /
        // 4,76 = -1,26 %, whereas dividing by 4,7 would give -1,28 %. 476 needs three digits,
        // hence five bands and multiplier index 3, x 10.
        QTest::addRow("between two members, E24 4,76 K")
            << 5 << QList<int> { 4, 7, 6 } << 3 << "LabelValE24"
            << "Écart : -1,26 %\nVoisines dans la série : 4,7 K et 5,1 K";
        // 4,75 K is 0,05 away and 4,64 K is 0,06 away, so the deviation is measured to the upper
        // one: 0,05 / 4,7 = +1,06 %.
        QTest::addRow("between two members, E96 4,7 K nearer the upper")
            << 4 << QList<int> { 4, 7 } << 4 << "LabelValE96"
            << "Écart : +1,06 %\nVoisines dans la série : 4,64 K et 4,75 K";
        // E12 ends its decade at 8,2, so the upper neighbour is the first entry of the next one:
        // (10 - 9,7) / 9,7 = +3,09 %.
        QTest::addRow("across a decade, E12 9,7 K")
            << 4 << QList<int> { 9, 7 } << 4 << "LabelValE12"
            << "Écart : +3,09 %\nVoisines dans la série : 8,2 K et 10 K";
        // Multiplier index 0 is x 0,01, so digits 1 and 0 give 0,1. With a single neighbour the
        // wording changes to the singular and names the side.
        QTest::addRow("0,1 ohm, E6: nothing below")
            << 4 << QList<int> { 1, 0 } << 0 << "LabelValE6"
            << "Écart : 0,00 %\nVoisine supérieure dans la série : 0,15";
        // The deviation is still measured to 100 M, (100 - 99) / 99 = +1,01 %, although 100 M is
        // not named as a neighbour.
        QTest::addRow("99 M, E24: nothing above")
            << 4 << QList<int> { 9, 9 } << 8 << "LabelValE24"
            << "Écart : +1,01 %\nVoisine inférieure dans la série : 91 M";
        // A null QString compares equal to an empty one, so this row expects a tooltip without
        // text.
        QTest::addRow("0 has none")
            << 4 << QList<int> { 0, 0 } << 4 << "LabelValE24"
            << QString();
        // clang-format on
    }

    void laBulleDonneLesVoisinesDeLaValeur()
    {
        QFETCH(int, nbAnneaux);
        QFETCH(QList<int>, chiffres);
        QFETCH(int, multipl);
        QFETCH(QString, label);
        QFETCH(QString, texte);

        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitBandes(f, nbAnneaux, chiffres, multipl, 1);
        QCOMPARE(bulle(f, label.toLatin1().constData()), texte);
    }

    // The band switch of a click recalculates the remembered values; what is applied is what the label showed.
    void leClicAppliqueLaValeurQuIlMontre_data()
    {
        QTest::addColumn<bool>("cinqAnneaux");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("label");
        // Each entry is crossed with all five labels, giving twenty rows. The entries are
        // sensitive to lost digits: 185 is midway between the E6 entries 150 and 220, whereas 180
        // is clearly nearer 150, so searching again after a change of bands could give another
        // answer.
        for (const char* label : { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" }) {
            QTest::addRow("5 bands, 1K06, %s", label) << true << "1K06" << label;
            QTest::addRow("5 bands, 185, %s", label) << true << "185" << label;
            QTest::addRow("4 bands, 4789, %s", label) << false << "4789" << label;
            QTest::addRow("4 bands, 0,47, %s", label) << false << "0,47" << label;
        }
    }

    void leClicAppliqueLaValeurQuIlMontre()
    {
        QFETCH(bool, cinqAnneaux);
        QFETCH(QString, saisie);
        QFETCH(QString, label);
        FixtureFenetre f;
        QVERIFY(f.montre());
        if (cinqAnneaux)
            QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        auto* edit = f.controle<QLineEdit>("Edit1");
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, saisie);
        QTest::keyClick(edit, Qt::Key_Return);
        // Read before the click, because the click recalculates and may rewrite this label.
        const QString montre = f.legende(label.toLatin1().constData());

        clique(f, label.toLatin1().constData());
        QCOMPARE(f.legende("LabelValeur"), montre);
        QVERIFY(f.messages.isEmpty());
    }

    void e96DepuisQuatreAnneauxPasseACinq()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitBandes(f, 4, { 4, 7 }, 4, 1); // 4,7 K, the hidden third list at 0
        QCOMPARE(f.legende("LabelValE96"), QString("4,75 K"));

        // The third digit takes over one power of ten: 47 x 100 becomes 475 x 10, so the
        // multiplier drops from x 100 to x 10 while the third list goes from 0 to 5.
        clique(f, "LabelValE96");
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked());
        QVERIFY(f.controle("ComboBoxChiffre3")->isVisible());
        QCOMPARE(f.controle("ComboBoxMultipl")->x(), 200); // the five-band layout
        QCOMPARE(texteListe(f, "ComboBoxTolerance"), QString("1 %"));
        QCOMPARE(f.legende("LabelTolerance"), QString("1 %"));
        QCOMPARE(texteListe(f, "ComboBoxChiffre3"), QString("5"));
        QCOMPARE(texteListe(f, "ComboBoxMultipl"), QString("x 10"));
        QCOMPARE(f.legende("LabelValeur"), QString("4,75 K"));
        // Brown appears twice, once for the multiplier x 10 and once for the 1 % tolerance.
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, vert, marron, marron"));
        QVERIFY(f.messages.isEmpty());
    }

    void e12RamenePlusFinQueCinqPourCentACinq()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        // Tolerance index 2 is 1 %. 4,7 K is already an E12 member, so the click has only the
        // tolerance left to change.
        choisitBandes(f, 4, { 4, 7 }, 4, 2);
        QCOMPARE(f.legende("LabelTolerance"), QString("1 %"));

        clique(f, "LabelValE12");
        QCOMPARE(texteListe(f, "ComboBoxTolerance"), QString("5 %"));
        QCOMPARE(f.legende("LabelTolerance"), QString("5 %"));
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux4")->isChecked());
        QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, rouge, or"));
        QVERIFY(f.messages.isEmpty());
    }

    void apresZeroLeClicAppliqueLaValeurRetenue()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitBandes(f, 4, { 0, 8 }, 4, 1); // 800: E12 shows 820, E6 680
        QCOMPARE(f.legende("LabelValE12"), QString("820"));
        auto* chiffre2 = f.controle<QComboBox>("ComboBoxChiffre2");
        // Stepping up from 8 with choisit would pass through 700, 600 and so on to 100, each
        // replacing the remembered standard value, and the click would no longer give 820.
        QTest::keyClick(chiffre2, Qt::Key_Home); // straight to 0, with no value in between
        QCOMPARE(f.legende("LabelValeur"), QString("0"));
        QCOMPARE(f.legende("LabelValE12"), QString("0"));

        // The one case here where a click does not apply the text on the label: it shows 0, yet
        // the last non-zero result, 820, is applied. As 82 x 10, it also moves the multiplier down
        // from x 100.
        clique(f, "LabelValE12");
        QCOMPARE(f.legende("LabelValeur"), QString("820"));
        QCOMPARE(f.legende("LabelValE12"), QString("820"));
        QCOMPARE(texteListe(f, "ComboBoxMultipl"), QString("x 10"));
    }

    void valeurTropGrande_data()
    {
        QTest::addColumn<int>("nbAnneaux");
        QTest::addColumn<QList<int>>("chiffres");
        QTest::addColumn<int>("multipl");
        QTest::addColumn<QString>("toleranceAffichee"); // only a calculation rewrites the tolerance label
        QTest::addColumn<QString>("couleurs");

        // Already on four bands, so no switch triggers a calculation: the label and the colours
        // keep 1 % and brown, even though the tolerance list has moved to 5 %.
        QTest::addRow("4 bands, 99 M") << 4 << QList<int> { 9, 9 } << 8 << "1 %"
                                       << "blanc, blanc, bleu, marron";
        // The switch to four bands has recalculated before the value is refused.
        QTest::addRow("5 bands, 99,5 M") << 5 << QList<int> { 9, 9, 5 } << 7 << "5 %"
                                         << "blanc, blanc, bleu, or";
    }

    void valeurTropGrande()
    {
        QFETCH(int, nbAnneaux);
        QFETCH(QList<int>, chiffres);
        QFETCH(int, multipl);
        QFETCH(QString, toleranceAffichee);
        QFETCH(QString, couleurs);

        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitBandes(f, nbAnneaux, chiffres, multipl, 2);
        QCOMPARE(f.legende("LabelValE6"), QString("100 M"));

        // E6 rounds both 99 M and 99,5 M to 100 M, which is refused with a single message. The
        // band count and the tolerance list have changed by then and stay changed; only the value
        // is not applied.
        clique(f, "LabelValE6");
        QCOMPARE(f.messages, QStringList { "99 M Ohms maximum" });
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux4")->isChecked());
        QVERIFY(!f.controle("ComboBoxChiffre3")->isVisible());
        QCOMPARE(texteListe(f, "ComboBoxTolerance"), QString("5 %"));
        // In the five-band row 995 x 100 K loses its third digit, leaving 99 x 1 M, so both rows
        // end on the same lists and the same 99 M.
        QCOMPARE(texteListe(f, "ComboBoxMultipl"), QString("x 1 M"));
        QCOMPARE(f.legende("LabelValeur"), QString("99 M"));
        QCOMPARE(f.legende("LabelTolerance"), toleranceAffichee);
        QCOMPARE(f.legende("LabelCouleurs"), couleurs);
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestValeursNormalisees>(argc, argv);
}

#include "TestValeursNormalisees.moc"
