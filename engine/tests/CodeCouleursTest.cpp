// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"

#include <gtest/gtest.h>

using namespace ohmaton;

namespace {

CodeCouleurs demarre()
{
    CodeCouleurs code;
    code.Demarre();
    return code;
}

// Sets the bands as a user picking them in the lists would, then recalculates as each list's change does.
void choisit(CodeCouleurs& code, int d1, int d2, int d3, int multipl, int tolerance)
{
    code.anneaux = { d1, d2, d3, multipl, tolerance };
    code.CalculValeur();
}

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
    const struct {
        const char* nom;
        int bandes, d1, d2, d3, multipl, tolerance;
        Etendu valeur;
        const char* texte;
        const char* couleurs;
    } cas[] = {
        { "4 bands 4,7 K", 4, 4, 7, 0, 4, 1, 4700, "4,7 K", "jaune, violet, rouge, or" },
        { "5 bands 4,7 K", 5, 4, 7, 0, 3, 2, 4700, "4,7 K", "jaune, violet, noir, marron, marron" },
        { "smallest factor", 4, 1, 0, 0, 0, 1, 10 * static_cast<Etendu>(0.01), "0,1", "marron, noir, argent, or" },
        { "largest band value", 4, 9, 9, 0, 9, 0, 990000000, "990 M", "blanc, blanc, violet, argent" },
        { "hidden third digit not read", 4, 1, 2, 7, 2, 6, 12, "12", "marron, rouge, noir, violet" },
        { "no multiplier selected", 5, 4, 7, 0, SansSelection, 1, 470 * static_cast<Etendu>(0.001), "0,47",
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

    code.setRadioGroupNbAnneaux(0);
    EXPECT_EQ(code.NbAnneaux(), 4);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 4);
    EXPECT_EQ(code.legendes().LabelValeur, "4,7 K");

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
    const double attendus[] = { 0.001, 0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7 };
    for (int indice = SansSelection; indice <= 9; ++indice) {
        code.anneaux.ComboBoxMultipl = indice;
        EXPECT_EQ(code.Multiplicateur(), attendus[indice + 1]) << "item " << indice;
    }
}
