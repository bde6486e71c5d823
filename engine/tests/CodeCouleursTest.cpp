// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

using namespace ohmaton;

namespace {

// Drives the colour-code model as a window would: start it, choose the band count, set the list
// indices, recalculate, then read back the value, the labels and the colour sentence. Several
// tests run a table of cases with a newly started model for each row, so that no state leaks
// between rows. Where the count is chosen, it is set before the bands, because a switch between
// two and three digits moves the multiplier index by one.
CodeCouleurs demarre()
{
    CodeCouleurs code;
    code.Demarre();
    return code;
}

// Sets the bands as a user picking them in the lists would, then recalculates as each list's change does.
void choisit(CodeCouleurs& code, int d1, int d2, int d3, int multipl, int tolerance)
{
    // The whole index set is replaced, so the temperature coefficient, which is not among the five
    // arguments, loses any earlier choice. Tests that need one set it after this call and
    // recalculate.
    code.anneaux = { d1, d2, d3, multipl, tolerance };
    code.CalculValeur();
}

// The value is the digits times the multiplier, a double, in the extended type: 10 x the double nearest 0,01 and
// 470 x the double nearest 0,001, a hair above 0,1 and 0,47. A significand of 64 bits or more holds both products
// exactly; where the extended type is double they are rounded once, to the nearest double.
constexpr bool EtenduDouble = std::is_same_v<Etendu, double>;
// The value is compared with exact equality, so it is written out digit for digit. Where Etendu is
// wider than double, 0.1L would be the extended number nearest 0,1, which is not 10 x the double
// nearest 0,01.
constexpr Etendu DixCentiemes = EtenduDouble ? 0.1000000000000000055511151231257827021181583404541015625L
                                             : 0.1000000000000000020816681711721685132943093776702880859375L;
// Even where Etendu is double this is not the double nearest 0,47: the product rounds to the next
// one above, so writing 0.47 here would fail the comparison.
constexpr Etendu QuatreCentSoixanteDixMilliemes = EtenduDouble
    ? 0.470000000000000028865798640254070051014423370361328125L
    : 0.47000000000000000978384040450919201248325407505035400390625L;

} // namespace

TEST(CodeCouleurs, StartsInTheFourBandState)
{
    const CodeCouleurs code = demarre();
    EXPECT_EQ(code.NbAnneaux(), 4);
    EXPECT_EQ(code.radioGroupNbAnneaux(), 0);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 3); // the start-up switch moved "x 1" to "x 10"
    EXPECT_EQ(code.anneaux.ComboBoxTolerance, 1);
    EXPECT_EQ(code.Valeur(), 0);
    EXPECT_EQ(code.legendes().LabelValeur, "0");
    EXPECT_EQ(code.legendes().LabelTolerance, "5 %");
    EXPECT_EQ(code.legendes().LabelCouleurs, "noir, noir, marron, or");
    for (const auto& texte : code.legendes().LabelValE)
        EXPECT_EQ(texte, "0");
}

TEST(CodeCouleurs, ComputesTheValueAndItsTexts)
{
    // Multiplier item i stands for 10^(i - 2), so the same 4,7 K needs item 4 after two digits (47
    // x 100) and item 3 after three (470 x 10). With no item selected the factor is 0,001, and 470
    // x 0,001 gives 0,47.
    const struct {
        const char* nom;
        int bandes, d1, d2, d3, multipl, tolerance;
        Etendu valeur;
        const char* texte;
        const char* couleurs;
    } cas[] = {
        { "4 bands 4,7 K", 4, 4, 7, 0, 4, 1, 4700, "4,7 K", "jaune, violet, rouge, or" },
        { "5 bands 4,7 K", 5, 4, 7, 0, 3, 2, 4700, "4,7 K", "jaune, violet, noir, marron, marron" },
        { "smallest factor", 4, 1, 0, 0, 0, 1, DixCentiemes, "0,1", "marron, noir, argent, or" },
        { "largest band value", 4, 9, 9, 0, 9, 0, 990000000, "990 M", "blanc, blanc, violet, argent" },
        { "hidden third digit not read", 4, 1, 2, 7, 2, 6, 12, "12", "marron, rouge, noir, violet" },
        { "no multiplier selected", 5, 4, 7, 0, SansSelection, 1, QuatreCentSoixanteDixMilliemes, "0,47",
            "jaune, violet, noir, rose, or" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        code.setRadioGroupNbAnneaux(c.bandes - 4);
        choisit(code, c.d1, c.d2, c.d3, c.multipl, c.tolerance);
        EXPECT_EQ(code.Valeur(), c.valeur);
        EXPECT_EQ(code.legendes().LabelValeur, c.texte);
        EXPECT_EQ(code.legendes().LabelTolerance, ElementsTolerance[static_cast<size_t>(c.tolerance)]);
        EXPECT_EQ(code.legendes().LabelCouleurs, c.couleurs);
    }
}

TEST(CodeCouleurs, BandSwitchShiftsTheMultiplierAndRoundTrips)
{
    CodeCouleurs code = demarre();
    code.setRadioGroupNbAnneaux(1);
    choisit(code, 4, 7, 5, 3, 1); // 4 750 with five bands
    ASSERT_EQ(code.legendes().LabelValeur, "4,75 K");

    // Dropping the third digit turns 475 x 10 into 47 x 100: the multiplier index rises from 3 to
    // 4 so that the magnitude holds, and only the 5 is lost.
    code.setRadioGroupNbAnneaux(0);
    EXPECT_EQ(code.NbAnneaux(), 4);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 4);
    EXPECT_EQ(code.legendes().LabelValeur, "4,7 K");

    // The hidden third digit kept its index while four bands were shown, so the way back lowers
    // the multiplier to 3 and finds 475 x 10 again.
    code.setRadioGroupNbAnneaux(1);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 3);
    EXPECT_EQ(code.anneaux.ComboBoxChiffre3, 5);
    EXPECT_EQ(code.legendes().LabelValeur, "4,75 K");
}

TEST(CodeCouleurs, BandSwitchAtTheEndsOfTheMultiplierListChangesTheValueTenfold)
{
    CodeCouleurs code = demarre();
    choisit(code, 4, 7, 0, 0, 1); // 0,47 with four bands
    ASSERT_EQ(code.legendes().LabelValeur, "0,47");
    // The shift would need an item below the first, so the index stays at 0 and the added third
    // digit counts in full: 47 x 0,01 becomes 470 x 0,01.
    code.setRadioGroupNbAnneaux(1);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 0);
    EXPECT_EQ(code.legendes().LabelValeur, "4,7");

    choisit(code, 9, 9, 9, 9, 1); // 9 990 M with five bands
    code.setRadioGroupNbAnneaux(0);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 9);
    EXPECT_EQ(code.legendes().LabelValeur, "990 M");
}

TEST(CodeCouleurs, SettingTheRadioGroupToItsOwnIndexRunsNothing)
{
    CodeCouleurs code = demarre();
    code.anneaux.ComboBoxMultipl = 5; // changed behind the engine's back: no recalculation has run yet
    code.setRadioGroupNbAnneaux(0);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 5);
    EXPECT_EQ(code.legendes().LabelValeur, "0");
}

TEST(CodeCouleurs, TranslatedColourNamesReachTheSentence)
{
    // The names must be in place before Demarre, which builds the first sentence from them. The
    // replaced entries are those the start-up state uses: digit 0 twice, multiplier item 3 and
    // tolerance item 1.
    CodeCouleurs code;
    code.noms.NomsChiffres[0] = "black";
    code.noms.NomsMultipl[3] = "brown";
    code.noms.NomsTolerance[1] = "gold";
    code.Demarre();
    EXPECT_EQ(code.legendes().LabelCouleurs, "black, black, brown, gold");
}

TEST(CodeCouleurs, MultiplierIsAnIntegerPowerOfTen)
{
    CodeCouleurs code;
    // The table begins with the factor for no selection, so index -1 maps to entry 0. The powers
    // below 1 are compared with double literals: the factor is the double nearest 0,001, not a
    // closer extended number.
    const double attendus[] = { 0.001, 0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7 };
    for (int indice = SansSelection; indice <= 9; ++indice) {
        code.anneaux.ComboBoxMultipl = indice;
        EXPECT_EQ(code.Multiplicateur(), attendus[indice + 1]) << "item " << indice;
    }
}

// Every switch between two band counts, from a state in the middle of the multiplier list (the value is kept)
// and from the ends of the list (a switch across 4 and 5 bands then changes the value tenfold, once).
TEST(CodeCouleurs, EverySwitchBetweenTheFourBandCounts)
{
    // Only the first row describes one value in two layouts, 47 x 100 and 470 x 10. In the others
    // both layouts use the same item, so the value depends on the digits: item 0 gives 0,47 with
    // two and 4,7 with three.
    const struct {
        const char* nom;
        int multipl2, multipl3; // the multiplier item with two digits (4 7) and with three (4 7 0)
    } depuis[] = {
        { "4,7 K", 4, 3 },
        { "the first multiplier item", 0, 0 },
        { "the last multiplier item", 9, 9 },
    };
    for (const auto& d : depuis)
        for (int avant = NbAnneauxMin; avant <= NbAnneauxMax; ++avant)
            for (int apres = NbAnneauxMin; apres <= NbAnneauxMax; ++apres) {
                SCOPED_TRACE(std::to_string(avant) + " to " + std::to_string(apres) + " bands, from " + d.nom);
                CodeCouleurs code = demarre();
                code.setNbAnneaux(avant);
                const bool troisAvant = avant > 4, troisApres = apres > 4;
                choisit(code, 4, 7, 0, troisAvant ? d.multipl3 : d.multipl2, 2);
                code.anneaux.ComboBoxCoefTemp = 6;
                code.CalculValeur();
                const std::string valeurAvant = code.legendes().LabelValeur;
                code.setNbAnneaux(apres);
                EXPECT_EQ(code.NbAnneaux(), apres);
                EXPECT_EQ(code.ChiffresSignificatifs(), troisApres ? 3 : 2);
                if (troisAvant == troisApres) {
                    EXPECT_EQ(code.legendes().LabelValeur, valeurAvant);
                } else {
                    // One step down when a digit is added, one up when a digit goes, held within 0
                    // to 9. Item 4 becomes 3 and item 3 becomes 4, while item 0 cannot go lower
                    // nor item 9 higher.
                    const int attendu = troisApres ? std::max(0, d.multipl2 - 1) : std::min(9, d.multipl3 + 1);
                    EXPECT_EQ(code.anneaux.ComboBoxMultipl, attendu);
                }
                // The lists a count hides keep their items for the next switch.
                EXPECT_EQ(code.anneaux.ComboBoxTolerance, 2);
                EXPECT_EQ(code.anneaux.ComboBoxCoefTemp, 6);
            }
}

TEST(CodeCouleurs, SwitchesKeepTheValueOrChangeItTenfoldAtTheEnds)
{
    // The shift follows the number of digits, not of bands, so 3 to 6 still takes a single step.
    // Without a multiplier, 6 to 3 goes from index -1 to 0 and keeps the value: 470 x 0,001 and 47
    // x 0,01 are both 0,47.
    const struct {
        const char* nom;
        int avant, apres, d1, d2, d3, multipl;
        const char* valeurApres;
        int multiplApres;
    } cas[] = {
        { "3 to 4 keeps everything", 3, 4, 4, 7, 0, 4, "4,7 K", 4 },
        { "3 to 5 takes one step", 3, 5, 4, 7, 0, 4, "4,7 K", 3 },
        { "3 to 6 takes one step", 3, 6, 4, 7, 0, 4, "4,7 K", 3 },
        { "6 to 3 takes one step back", 6, 3, 4, 7, 5, 3, "4,7 K", 4 },
        { "5 to 6 keeps everything", 5, 6, 4, 7, 5, 3, "4,75 K", 3 },
        { "4 to 6 at x 0,01", 4, 6, 4, 7, 0, 0, "4,7", 0 },
        { "6 to 3 at x 10 M", 6, 3, 9, 9, 9, 9, "990 M", 9 },
        { "6 to 3 without multiplier", 6, 3, 4, 7, 0, SansSelection, "0,47", 0 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        code.setNbAnneaux(c.avant);
        choisit(code, c.d1, c.d2, c.d3, c.multipl, 1);
        code.setNbAnneaux(c.apres);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, c.multiplApres);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeurApres);
    }
}

TEST(CodeCouleurs, TextsAndSentenceInEachBandCount)
{
    // Each row sets tolerance item 2 and coefficient item 6. Three bands have no tolerance band
    // and show "20 %" instead of the item's "1 %"; the coefficient has a text only with six bands.
    const struct {
        int bandes;
        const char* tolerance;
        const char* coefficient;
        const char* couleurs;
    } cas[] = {
        { 3, "20 %", "", "jaune, violet, rouge" },
        { 4, "1 %", "", "jaune, violet, rouge, marron" },
        { 5, "1 %", "", "jaune, violet, noir, marron, marron" },
        { 6, "1 %", "10 ppm/K", "jaune, violet, noir, marron, marron, bleu" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bandes);
        CodeCouleurs code = demarre();
        code.setNbAnneaux(c.bandes);
        choisit(code, 4, 7, 0, c.bandes > 4 ? 3 : 4, 2);
        code.anneaux.ComboBoxCoefTemp = 6;
        code.CalculValeur();
        EXPECT_EQ(code.legendes().LabelValeur, "4,7 K");
        EXPECT_EQ(code.legendes().LabelTolerance, c.tolerance);
        EXPECT_EQ(code.legendes().LabelCoefTemp, c.coefficient);
        EXPECT_EQ(code.legendes().LabelCouleurs, c.couleurs);
    }
}

TEST(CodeCouleurs, EveryCoefficientHasTheColourOfItsDigit)
{
    CodeCouleurs code = demarre();
    // Going from two digits to three lowers the start-up multiplier from item 3 to item 2, which
    // is x 1 and black. That explains the fourth black in the sentences below.
    code.setNbAnneaux(6);
    EXPECT_EQ(code.anneaux.ComboBoxCoefTemp, 1); // brown at start
    EXPECT_EQ(code.legendes().LabelCoefTemp, "100 ppm/K");
    // IEC 60062's coefficients and their colours, as the standard gives them.
    const struct {
        const char* coefficient;
        const char* couleur;
    } attendus[] = {
        { "250 ppm/K", "noir" },
        { "100 ppm/K", "marron" },
        { "50 ppm/K", "rouge" },
        { "15 ppm/K", "orange" },
        { "25 ppm/K", "jaune" },
        { "20 ppm/K", "vert" },
        { "10 ppm/K", "bleu" },
        { "5 ppm/K", "violet" },
        { "1 ppm/K", "gris" },
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        code.anneaux.ComboBoxCoefTemp = i;
        code.CalculValeur();
        EXPECT_EQ(code.legendes().LabelCoefTemp, attendus[i].coefficient);
        // The start-up state's 0 ohm in six bands (three black digits, x 1 black, 5 % gold), then the coefficient.
        EXPECT_EQ(code.legendes().LabelCouleurs, std::string("noir, noir, noir, noir, or, ") + attendus[i].couleur);
    }
}

TEST(CodeCouleurs, OutOfRangeBandCountsAreIgnored)
{
    CodeCouleurs code = demarre();
    // One model serves for the whole loop, so a change left by one refused count would still show
    // at the next. 2 and 7 lie just outside the accepted 3 to 6.
    for (const int nombre : { 2, 7, -1, 0 }) {
        code.setNbAnneaux(nombre);
        EXPECT_EQ(code.NbAnneaux(), 4);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, 3);
    }
}

// Typed values: three bands read two digits as four do, six read three as five do and keep the coefficient.
TEST(CodeCouleurs, TypedValuesInThreeAndSixBands)
{
    // Two digits cannot hold 4K75, so three bands give 47 x 100. With three digits 0,47 becomes
    // 470 x 0,001, which needs the state without a multiplier, named "rose" in the sentence.
    const struct {
        int bandes;
        const char* saisie;
        int d1, d2, multipl;
        const char* valeur;
        const char* couleurs;
    } cas[] = {
        { 3, "4K7", 4, 7, 4, "4,7 K", "jaune, violet, rouge" },
        { 3, "4K75", 4, 7, 4, "4,7 K", "jaune, violet, rouge" },
        { 3, "0,1", 1, 0, 0, "0,1", "marron, noir, argent" },
        { 6, "4K75", 4, 7, 3, "4,75 K", "jaune, violet, vert, marron, or, bleu" },
        { 6, "0,47", 4, 7, SansSelection, "0,47", "jaune, violet, noir, rose, or, bleu" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.bandes) + " bands, " + c.saisie);
        CodeCouleurs code = demarre();
        code.setNbAnneaux(c.bandes);
        code.anneaux.ComboBoxCoefTemp = 6;
        ASSERT_EQ(code.AppliqueSaisie(c.saisie), Message::Aucun);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre1, c.d1);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre2, c.d2);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, c.multipl);
        EXPECT_EQ(code.anneaux.ComboBoxCoefTemp, 6);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
        EXPECT_EQ(code.legendes().LabelCouleurs, c.couleurs);
    }
}

// A typed tolerance needs a tolerance band: three bands take four, or five for 2 % and tighter; six stay six.
TEST(CodeCouleurs, TypedToleranceInThreeAndSixBands)
{
    // The band count after the entry also decides the digits: with 1 % three bands become five, so
    // 4K75 keeps its third digit here, while the same entry without a tolerance is cut to 4,7 K.
    const struct {
        int bandes;
        const char* saisie;
        int bandesApres;
        const char* valeur;
        const char* tolerance;
    } cas[] = {
        { 3, "4K7 10 %", 4, "4,7 K", "10 %" },
        { 3, "4K75 1 %", 5, "4,75 K", "1 %" },
        { 6, "4K75 1 %", 6, "4,75 K", "1 %" },
        { 6, "4K7 5 %", 6, "4,7 K", "5 %" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.bandes) + " bands, " + c.saisie);
        CodeCouleurs code = demarre();
        code.setNbAnneaux(c.bandes);
        ASSERT_EQ(code.AppliqueSaisie(c.saisie), Message::Aucun);
        EXPECT_EQ(code.NbAnneaux(), c.bandesApres);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
        EXPECT_EQ(code.legendes().LabelTolerance, c.tolerance);
    }
}
