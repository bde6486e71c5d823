// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The band-count radio group with its four items: which lists each count shows and where, what the result shows,
// and how a click on a standard value changes the count.

#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The button is found by an object name ending in the count itself, not in a position: 3 gives
// RadioGroupNbAnneaux3. The count must therefore be 3 to 6, and callers show the window first so
// that the click lands on a laid-out button.
void choisitNombre(FixtureFenetre& f, int nombre)
{
    QTest::mouseClick(
        f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre))), Qt::LeftButton);
}

} // namespace

// Each test builds its own FixtureFenetre, so no choice of bands or value carries over from one
// test, or one data row, to the next.
class TestNombreAnneaux : public QObject
{
    Q_OBJECT

private slots:
    void lesQuatreNombresDansLOrdre()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        // findChildren gives the buttons in child order. Requiring each one to start to the right
        // of the last makes the captions collected here the order on screen too.
        const auto boutons = f.controle("RadioGroupNbAnneaux")->findChildren<QRadioButton*>();
        QStringList textes;
        // Starts at -1 so that a first button at x = 0 still passes the strict comparison.
        int gauche = -1;
        for (const QRadioButton* bouton : boutons) {
            textes << bouton->text();
            QVERIFY(bouton->x() > gauche); // left to right in that order
            // right() is the last column inside the button, so being less than the group's width
            // means no part is cut off.
            QVERIFY(bouton->geometry().right() < f.controle("RadioGroupNbAnneaux")->width());
            gauche = bouton->x();
        }
        QCOMPARE(textes, QStringList({ "3", "4", "5", "6" }));
    }

    // Each count shows its lists, each under its caption and inside the group box, none overlapping another.
    void listesVisiblesEtPlaces_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QStringList>("visibles");
        // Left edges, paired by position with the names in visibles: in row "3" the multiplier
        // list is third and must be at 174.
        QTest::addColumn<QList<int>>("gauches");
        QTest::newRow("3") << 3 << QStringList { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxMultipl" }
                           << QList<int> { 24, 98, 174 };
        QTest::newRow("4") << 4
                           << QStringList { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxMultipl",
                                  "ComboBoxTolerance" }
                           << QList<int> { 24, 98, 174, 256 };
        QTest::newRow("5") << 5
                           << QStringList { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                                  "ComboBoxMultipl", "ComboBoxTolerance" }
                           << QList<int> { 8, 72, 136, 200, 272 };
        QTest::newRow("6") << 6
                           << QStringList { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                                  "ComboBoxMultipl", "ComboBoxTolerance", "ComboBoxCoefTemp" }
                           << QList<int> { 8, 46, 84, 122, 188, 253 };
    }
    void listesVisiblesEtPlaces()
    {
        QFETCH(int, nombre);
        QFETCH(QStringList, visibles);
        QFETCH(QList<int>, gauches);
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitNombre(f, nombre);
        const QWidget* groupe = f.controle("GroupBoxCouleurs");
        // The order matters: it must be the left-to-right order on screen, because the overlap
        // check compares each list with the previous visible one, and montrees and x are filled in
        // this order. The three digit lists share one caption.
        const std::pair<const char*, const char*> listes[]
            = { { "ComboBoxChiffre1", "LabelAChiffres" }, { "ComboBoxChiffre2", "LabelAChiffres" },
                  { "ComboBoxChiffre3", "LabelAChiffres" }, { "ComboBoxMultipl", "LabelAMultipl" },
                  { "ComboBoxTolerance", "LabelAToler" }, { "ComboBoxCoefTemp", "LabelACoefTemp" } };
        QStringList montrees;
        QList<int> x;
        int droitePrecedente = 0;
        for (const auto& [nom, legende] : listes) {
            const QWidget* liste = f.controle(nom);
            if (!liste) { // the coefficient's list is made when six bands are first shown
                // A null for another list would also pass here with fewer than six bands, but its
                // name would then be absent from montrees and the comparison with visibles would
                // fail.
                QVERIFY(nombre < 6);
                continue;
            }
            if (!liste->isVisible())
                continue;
            montrees << nom;
            x << liste->x();
            const QWidget* titre = f.controle(legende);
            QVERIFY2(titre->isVisible(), legende);
            QVERIFY(titre->geometry().bottom() < liste->y());
            const int milieu = liste->geometry().center().x();
            // The middle of the list must fall within the caption's width, so the shared digits
            // caption has to reach over every digit list shown, not just the first.
            QVERIFY(titre->x() <= milieu && milieu <= titre->geometry().right());
            QVERIFY(liste->x() > droitePrecedente);
            // Leaves at least four free pixel columns between the list and the group's right edge.
            QVERIFY(liste->geometry().right() < groupe->width() - 4);
            droitePrecedente = liste->geometry().right();
        }
        QCOMPARE(montrees, visibles);
        QCOMPARE(x, gauches);
    }

    // From 6 bands to 3 and back the value stays (one multiplier step each way), the hidden tolerance and
    // coefficient keep their items, and the result shows what each count means.
    void resultatEtSwitchsDansLaFenetre()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitNombre(f, 6);
        QCOMPARE(f.legende("LabelCoefTemp"), QString("100 ppm/K"));
        f.controle<QLineEdit>("Edit1")->setText("4K75");
        QTest::mouseClick(f.controle("BoutonOK"), Qt::LeftButton);
        f.controle<QComboBox>("ComboBoxTolerance")->setCurrentIndex(2);
        f.controle<QComboBox>("ComboBoxCoefTemp")->setCurrentIndex(6);
        QCOMPARE(f.legende("LabelValeur"), QString("4,75 K"));
        QCOMPARE(f.legende("LabelTolerance"), QString("1 %"));
        QCOMPARE(f.legende("LabelCoefTemp"), QString("10 ppm/K"));
        // 4,75 K is 475 x 10: yellow, violet, green, then brown for the multiplier. The last brown
        // is the 1 % of item 2 and the blue is the 10 ppm/K of item 6.
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, vert, marron, marron, bleu"));
        QVERIFY(f.controle("LabelCoefTemp")->x() > f.controle("LabelTolerance")->geometry().right());

        choisitNombre(f, 3);
        // With two digits left, 4,75 K becomes 47 x 100: the 5 is dropped and the multiplier moves
        // from brown to red. The 20 % comes from having three bands, not from the hidden tolerance
        // list.
        QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));
        QCOMPARE(f.legende("LabelTolerance"), QString("20 %"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, rouge"));
        // Either a hidden label or an empty one is accepted.
        QVERIFY(!f.controle("LabelCoefTemp")->isVisible() || f.legende("LabelCoefTemp").isEmpty());

        choisitNombre(f, 6);
        QCOMPARE(f.indice("ComboBoxTolerance"), 2);
        QCOMPARE(f.indice("ComboBoxCoefTemp"), 6);
        // Green is back although three bands showed only 4,7 K, so the hidden third digit kept its
        // item as well.
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, vert, marron, marron, bleu"));
        QVERIFY(f.messages.isEmpty());
    }

    // A click on E6 keeps three bands; on E48 with six bands it keeps six and the coefficient.
    void unClicSurUneValeurNormaliseeGardeTroisOuSixAnneaux()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitNombre(f, 3);
        f.controle<QLineEdit>("Edit1")->setText("5K6");
        QTest::mouseClick(f.controle("BoutonOK"), Qt::LeftButton);
        QTest::mouseClick(f.controle("LabelValE6"), Qt::LeftButton);
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux3")->isChecked());
        // 5,6 K lies between the E6 values 4,7 K and 6,8 K, and 4,7 K is the nearer.
        QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));

        // Goes on from the 4,7 K left by the E6 click; the E48 result below depends on that
        // starting value.
        choisitNombre(f, 6);
        // Chosen before the click, so that the last index check can tell whether the click
        // disturbed it.
        f.controle<QComboBox>("ComboBoxCoefTemp")->setCurrentIndex(3);
        QTest::mouseClick(f.controle("LabelValE48"), Qt::LeftButton);
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux6")->isChecked());
        // The E48 neighbours of 4,7 K are 4,64 K and 4,87 K. The nearer one needs three digits,
        // which six bands can show.
        QCOMPARE(f.legende("LabelValeur"), QString("4,64 K"));
        QCOMPARE(f.legende("LabelTolerance"), QString("2 %"));
        QCOMPARE(f.indice("ComboBoxCoefTemp"), 3);
        QVERIFY(f.messages.isEmpty());
    }

    // The coefficient's caption is translated with its own key; a file without it keeps the French.
    void laLegendeDuCoefficientSeTraduit()
    {
        {
            // The inner braces destroy this window before the second one is built with another
            // file.
            FixtureFenetre f(QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"));
            QCOMPARE(f.legende("LabelACoefTemp"), QString("Temp. coef."));
        }
        // Declared before the second window, so the folder is removed only after that window is
        // destroyed.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("lang.omt");
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("[Sheet1]\nTolerance=Tolerance\n");
        // Closing flushes the buffered text to disk before the window reads the file.
        fichier.close();
        FixtureFenetre f(chemin);
        // Shows that the file was applied, so the French caption checked next comes from the
        // absent key and not from an unread file.
        QCOMPARE(f.legende("LabelAToler"), QString("Tolerance"));
        QCOMPARE(f.legende("LabelACoefTemp"), QString("Coef. temp."));
        QVERIFY(f.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestNombreAnneaux>(argc, argv);
}

#include "TestNombreAnneaux.moc"
