// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"
#include "EtatModele.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>

using namespace ohmaton;

namespace {

CodeCouleurs demarre(int nbAnneaux)
{
    CodeCouleurs code;
    code.Demarre();
    code.setRadioGroupNbAnneaux(nbAnneaux - 4);
    return code;
}

std::string texte(double x)
{
    std::ostringstream flux;
    flux.precision(17);
    flux << x;
    return flux.str();
}

} // namespace

TEST(PositionneAnneaux, SetsTheDigitsAndMultiplierAndKeepsToleranceAndBandCount)
{
    const struct {
        const char* nom;
        double x;
        int bandes, d1, d2, d3, multipl;
        const char* texte;
    } cas[] = {
        { "zero", 0, 4, 0, 0, 0, 2, "0" },
        { "zero, 5 bands", 0, 5, 0, 0, 0, 2, "0" },
        { "the minimum itself", 0.1, 4, 1, 0, 0, 0, "0,1" },
        { "the minimum with 5 bands: no multiplier", 0.1, 5, 1, 0, 0, SansSelection, "0,1" },
        { "0,47 with 5 bands: no multiplier", 0.47, 5, 4, 7, 0, SansSelection, "0,47" },
        { "0,47 with 4 bands", 0.47, 4, 4, 7, 0, 0, "0,47" },
        // 1000 x is formed exactly and rounded once: the double just above 0,1005 gives 101
        { "0,1005", 0.1005, 5, 1, 0, 1, SansSelection, "0,101" },
        { "4 700", 4700, 4, 4, 7, 0, 4, "4,7 K" },
        { "4 700, 5 bands", 4700, 5, 4, 7, 0, 3, "4,7 K" },
        { "12 345: digits cut, third kept while hidden", 12345, 4, 1, 2, 3, 5, "12 K" },
        { "12 345, 5 bands", 12345, 5, 1, 2, 3, 4, "12,3 K" },
        { "1 000,5: a tie goes to the even 1 000", 1000.5, 5, 1, 0, 0, 3, "1 K" },
        { "0,3125 (exactly 312,5 milliohms) goes to the even 312", 0.3125, 5, 3, 1, 2, SansSelection, "0,312" },
        { "exactly 1 000 (milliohm rounding)", 1000, 4, 1, 0, 0, 4, "1 K" },
        { "exactly 10 (a power of ten)", 10, 5, 1, 0, 0, 1, "10" },
        { "the maximum itself", 99000000, 4, 9, 9, 0, 8, "99 M" },
        { "the maximum, 5 bands", 99000000, 5, 9, 9, 0, 7, "99 M" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre(c.bandes);
        code.anneaux.ComboBoxTolerance = 4;
        ASSERT_EQ(code.PositionneAnneaux(c.x), Message::Aucun);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre1, c.d1);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre2, c.d2);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre3, c.d3);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, c.multipl);
        EXPECT_EQ(code.legendes().LabelValeur, c.texte);
        EXPECT_EQ(code.anneaux.ComboBoxTolerance, 4);
        EXPECT_EQ(code.legendes().LabelTolerance, "0,5 %");
        EXPECT_EQ(code.NbAnneaux(), c.bandes);
        EXPECT_EQ(code.radioGroupNbAnneaux(), c.bandes - 4);
    }
}

TEST(PositionneAnneaux, TheMultiplierWithoutSelectionIsNamedPinkInTheSentence)
{
    CodeCouleurs code = demarre(5);
    ASSERT_EQ(code.PositionneAnneaux(0.47), Message::Aucun);
    EXPECT_EQ(code.legendes().LabelCouleurs, "jaune, violet, noir, rose, or");
    // A translated table does not reach that position: it has no entry there.
    code.noms.NomsMultipl.fill("x");
    code.CalculValeur();
    EXPECT_EQ(code.legendes().LabelCouleurs, "jaune, violet, noir, rose, or");
}

TEST(PositionneAnneaux, TheHiddenThirdDigitComesBackWithFiveBands)
{
    CodeCouleurs code = demarre(4);
    ASSERT_EQ(code.PositionneAnneaux(12345), Message::Aucun);
    ASSERT_EQ(code.legendes().LabelValeur, "12 K");
    code.setRadioGroupNbAnneaux(1);
    EXPECT_EQ(code.legendes().LabelValeur, "12,3 K");
    EXPECT_EQ(code.legendes().LabelCouleurs, "marron, rouge, orange, rouge, or");
}

TEST(PositionneAnneaux, RefusesValuesOutOfRangeAndChangesNothing)
{
    const struct {
        const char* nom;
        double x;
        Message attendu;
    } cas[] = {
        { "0,05", 0.05, Message::Minimum },
        { "the double just below 0,1", std::nextafter(0.1, 0.0), Message::Minimum },
        { "the smallest double", std::numeric_limits<double>::denorm_min(), Message::Minimum },
        // negative values, pasted: both ways they used to fail, before any change and half-way through
        { "-5", -5, Message::Minimum },
        { "-0,0001 (rounds to 0 milliohm)", -0.0001, Message::Minimum },
        { "minus infinity", -std::numeric_limits<double>::infinity(), Message::Minimum },
        { "not a number", std::numeric_limits<double>::quiet_NaN(), Message::Minimum },
        { "the double just above 99 M", std::nextafter(99000000.0, 1e9), Message::Maximum },
        { "99 500 000", 99500000, Message::Maximum },
        { "infinity", std::numeric_limits<double>::infinity(), Message::Maximum },
    };
    for (const int bandes : { 4, 5 }) {
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + ", " + std::to_string(bandes) + " bands");
            CodeCouleurs code = demarre(bandes);
            ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun);
            const auto avant = etatModele(code);
            EXPECT_EQ(code.PositionneAnneaux(c.x), c.attendu);
            EXPECT_EQ(etatModele(code), avant);
        }
    }
}

// Where rounding carries the value into one more digit, the bands show the rounded value, 10^k, not a tenth
// of it. Every such interval [10^k - half a unit; 10^k), milliohm and ohm rounding, with 4 and 5 bands.
TEST(PositionneAnneaux, RoundingCarryTakesThePowerOfTenFromTheRoundedValue)
{
    const struct {
        double puissance; // 10^k, the value the carry reaches
        double demiUnite; // half the unit n counts in
        int multipl4, multipl5;
        const char* texte;
    } intervalles[] = {
        { 1, 0.0005, 1, 0, "1" },
        { 10, 0.0005, 2, 1, "10" },
        { 100, 0.0005, 3, 2, "100" },
        { 1000, 0.0005, 4, 3, "1 K" },
        { 10000, 0.5, 5, 4, "10 K" },
        { 100000, 0.5, 6, 5, "100 K" },
        { 1000000, 0.5, 7, 6, "1 M" },
        { 10000000, 0.5, 8, 7, "10 M" },
    };
    for (const auto& i : intervalles) {
        const double dedans[] = { i.puissance - 0.8 * i.demiUnite, std::nextafter(i.puissance, 0.0) };
        for (const int bandes : { 4, 5 }) {
            for (const double x : dedans) {
                SCOPED_TRACE(texte(x) + ", " + std::to_string(bandes) + " bands");
                CodeCouleurs code = demarre(bandes);
                ASSERT_EQ(code.PositionneAnneaux(x), Message::Aucun);
                EXPECT_EQ(code.anneaux.ComboBoxChiffre1, 1);
                EXPECT_EQ(code.anneaux.ComboBoxChiffre2, 0);
                EXPECT_EQ(code.anneaux.ComboBoxChiffre3, 0);
                EXPECT_EQ(code.anneaux.ComboBoxMultipl, bandes == 4 ? i.multipl4 : i.multipl5);
                EXPECT_EQ(code.legendes().LabelValeur, i.texte);
            }
            // Just below the interval nothing carries: the digits are nines and the value stays below 10^k.
            const double dessous = i.puissance - 1.2 * i.demiUnite;
            SCOPED_TRACE(texte(dessous) + ", " + std::to_string(bandes) + " bands");
            CodeCouleurs code = demarre(bandes);
            ASSERT_EQ(code.PositionneAnneaux(dessous), Message::Aucun);
            EXPECT_EQ(code.anneaux.ComboBoxChiffre1, 9);
            EXPECT_EQ(code.anneaux.ComboBoxChiffre2, 9);
            EXPECT_EQ(code.anneaux.ComboBoxChiffre3, 9);
            EXPECT_EQ(code.anneaux.ComboBoxMultipl, (bandes == 4 ? i.multipl4 : i.multipl5) - 1);
            EXPECT_LT(code.Valeur(), i.puissance);
        }
    }

    // An exact half ohm is a tie, which goes to the even neighbour 10^k and so carries.
    CodeCouleurs code = demarre(4);
    ASSERT_EQ(code.PositionneAnneaux(9999.5), Message::Aucun);
    EXPECT_EQ(code.legendes().LabelValeur, "10 K");
    ASSERT_EQ(code.PositionneAnneaux(9999.6), Message::Aucun);
    EXPECT_EQ(code.anneaux.ComboBoxMultipl, 5);
    EXPECT_EQ(code.legendes().LabelValeur, "10 K");
    code.setRadioGroupNbAnneaux(1); // the carried value switches bands like any other
    EXPECT_EQ(code.legendes().LabelValeur, "10 K");
}

// Whatever the value in range, the bands show it cut to two or three significant digits after rounding to
// the ohm (above 1 000) or the milliohm: never more than the value plus half a unit, never a digit's worth
// less. Values are drawn evenly on a logarithmic scale, and also just below every power of ten.
TEST(PositionneAnneaux, BandsShowTheValueCutToTheirDigits)
{
    std::mt19937_64 generateur(1102); // a fixed start: every run draws the same values
    std::uniform_real_distribution<double> exposant(-1, std::log10(99000000.0));
    std::uniform_real_distribution<double> ecart(0, 2e-3);
    std::uniform_int_distribution<int> puissance(0, 7);
    for (int essai = 0; essai < 20000; ++essai) {
        const double x = essai % 2 ? std::pow(10.0, exposant(generateur))
                                   : std::pow(10.0, puissance(generateur)) * (1 - ecart(generateur));
        if (x < 0.1 || x > 99000000)
            continue;
        for (const int bandes : { 4, 5 }) {
            CodeCouleurs code = demarre(bandes);
            ASSERT_EQ(code.PositionneAnneaux(x), Message::Aucun) << texte(x);
            const double demiUnite = x > 1000 ? 0.5 : 0.0005;
            const double perteDeCoupe = bandes == 4 ? 0.1 : 0.01;
            const long double v = code.Valeur();
            ASSERT_LE(v, (x + demiUnite) * (1 + 1e-12)) << texte(x) << ", " << bandes << " bands";
            ASSERT_GT(v, (x - demiUnite) * (1 - perteDeCoupe) * (1 - 1e-12)) << texte(x) << ", " << bandes << " bands";
            ASSERT_GE(code.anneaux.ComboBoxChiffre1, 1);
            ASSERT_GE(code.anneaux.ComboBoxMultipl, bandes == 5 ? SansSelection : 0);
            ASSERT_LE(code.anneaux.ComboBoxMultipl, 9);
        }
    }
}

// The range of the bands, and of a part one could fit: the same but for 0, which the bands show as one black band
// and which is no resistor.
TEST(CodeCouleurs, TheRangeOfTheBandsAndOfAPart)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double ohms;
        Message bandes;
        Message piece;
    } cas[] = {
        { 0, Message::Aucun, Message::Minimum },
        { 0.1, Message::Aucun, Message::Aucun }, // the double just above one tenth
        { 0.09999, Message::Minimum, Message::Minimum },
        { -0.0, Message::Aucun, Message::Minimum },
        { -1, Message::Minimum, Message::Minimum },
        { nan, Message::Minimum, Message::Minimum },
        { 4700, Message::Aucun, Message::Aucun },
        { 99e6, Message::Aucun, Message::Aucun },
        { 99000000.5, Message::Maximum, Message::Maximum },
        { std::numeric_limits<double>::infinity(), Message::Maximum, Message::Maximum },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(texte(c.ohms));
        EXPECT_EQ(CodeCouleurs::horsPlage(c.ohms), c.bandes);
        EXPECT_EQ(CodeCouleurs::horsPlagePiece(c.ohms), c.piece);
        // A value the bands take is one PositionneAnneaux takes, and the reverse.
        CodeCouleurs code = demarre(4);
        EXPECT_EQ(code.PositionneAnneaux(c.ohms), c.bandes);
    }
}

// A part of a combination handed to the calculator: three significant digits (E48 and finer) need five bands or
// six; two digits show with any count, which stays.
TEST(CodeCouleurs, APartOfACombinationTakesTheBandsItsDigitsNeed)
{
    const struct {
        SerieIec serie;
        int avant;
        int apres;
    } cas[] = {
        { SerieIec::E3, 3, 3 },
        { SerieIec::E6, 4, 4 },
        { SerieIec::E12, 5, 5 },
        { SerieIec::E24, 6, 6 },
        { SerieIec::E24, 3, 3 },
        { SerieIec::E48, 3, 5 },
        { SerieIec::E48, 4, 5 },
        { SerieIec::E48, 5, 5 },
        { SerieIec::E96, 6, 6 },
        { SerieIec::E96, 4, 5 },
        { SerieIec::E192, 3, 5 },
        { SerieIec::E192, 6, 6 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(NomSerie(c.serie)) + " from " + std::to_string(c.avant) + " bands");
        CodeCouleurs code = demarre(4);
        code.setNbAnneaux(c.avant);
        ASSERT_EQ(code.NbAnneaux(), c.avant);
        EXPECT_EQ(code.NbAnneauxPourPartie(c.serie), c.apres);
    }
}
