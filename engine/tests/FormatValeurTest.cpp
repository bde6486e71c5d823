// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FormatValeur.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

using ohmaton::dixHuitChiffres;
using ohmaton::Etendu;
using ohmaton::FormatGeneral;
using ohmaton::FormatGrandeur;
using ohmaton::FormatValeur;
using ohmaton::FormatValeurCourte;

TEST(FormatValeur, PicksTheSuffixAndWritesTheShortestText)
{
    const struct {
        Etendu ohms;
        const char* attendu;
    } cas[] = {
        { 0, "0" },
        { -0.0L, "0" },
        { 0.01L, "0,01" },
        { 0.47L, "0,47" },
        { 999, "999" },
        { 1000, "1 K" },
        { 4700, "4,7 K" },
        { 12300, "12,3 K" },
        { 999000, "999 K" },
        { 1000000, "1 M" },
        { 2200000, "2,2 M" },
        { 99000000, "99 M" },
        { 990000000, "990 M" },
        { 9990000000.0L, "9990 M" },
        { 1e10L, "10000 M" },
        // the rounding noise of the factors 0,01 and 0,1 must not show
        { 47 * static_cast<Etendu>(0.01), "0,47" },
        { 33 * static_cast<Etendu>(0.1), "3,3" },
        { static_cast<Etendu>(0.001), "0,001" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(FormatValeur(c.ohms, ','), c.attendu);
    }
    EXPECT_EQ(FormatValeur(4700, '.'), "4.7 K");
}

TEST(FormatGeneral, RoundsHalfUpOnTheSixteenthDigitAndSwitchesToScientificOutsideItsRange)
{
    const struct {
        Etendu x;
        const char* attendu;
    } cas[] = {
        { 0.0001L, "0,0001" },
        { 0.00001L, "1E-5" },
        { 1e15L, "1E15" },
        { 123456789012345.0L, "123456789012345" },
        { 1234567890123456.0L, "1,23456789012346E15" },
        { 0.12345678901234551L, "0,123456789012346" }, // a sixteenth digit of 5 rounds up (in double too)
        { 0.1234567890123454L, "0,123456789012345" },
        { 9.9999999999999996L, "10" }, // the carry runs through every digit
        { -2.5L, "-2,5" },
        { std::numeric_limits<Etendu>::infinity(), "INF" }, // no digits to read: a word, never past the buffer
        { -std::numeric_limits<Etendu>::infinity(), "-INF" },
        { std::numeric_limits<Etendu>::quiet_NaN(), "NAN" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(FormatGeneral(c.x, ','), c.attendu);
    }
}

TEST(FormatGeneral, IgnoresTheCLibraryLocale)
{
    // QCoreApplication calls setlocale(LC_ALL, ""); a French C locale must not change our texts.
    const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sauvegarde = ancienne ? ancienne : "C";
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%.1f", 4.7);
    ASSERT_STREQ(tampon, "4,7") << "the C library should now write a comma";
    EXPECT_EQ(FormatGeneral(4.7L, '.'), "4.7");
    EXPECT_EQ(FormatValeur(4700, ','), "4,7 K");
    std::setlocale(LC_NUMERIC, sauvegarde.c_str());
}

// The digits come from integer arithmetic where they fit, from the C library elsewhere; both must give what
// printf's "%.17Le" gives, digit for digit, on every value the program writes and on values around them.
TEST(DixHuitChiffres, AreThoseOfTheCLibrary)
{
    // Written in long double; where the extended type is only double, the largest and smallest of them are not
    // numbers of it and are left out below.
    const long double choisies[] = {
        1,
        0.47L,
        4.7L,
        9.9999999999999996L,
        0.01L,
        1e-5L,
        1e15L,
        1e19L,
        1e-30L,
        1e300L,
        1e4000L,
        1.5e-4950L,
        // exactly midway at the eighteenth digit: ties go to the even digit
        100000000000000000.5L,
        100000000000000001.5L,
        999999999999999999.5L,
        // just below powers of ten, where the number of digits before the point changes
        std::nextafter(1.0L, 0.0L),
        std::nextafter(0.01L, 0.0L),
        std::nextafter(1e19L, 0.0L),
    };
    std::vector<Etendu> valeurs(std::begin(choisies), std::end(choisies));
    // What a recalculation writes: each multiplier's factor, as a double, times every mantissa, and the value
    // shown in K and in M, and each standard value as a double.
    for (int multiplicateur = 0; multiplicateur < 10; ++multiplicateur) {
        const Etendu facteur = static_cast<double>(std::pow(10.0L, multiplicateur - 2));
        for (int n = 1; n <= 999; ++n) {
            const Etendu valeur = facteur * n;
            valeurs.insert(valeurs.end(),
                { valeur, valeur / 1000, valeur / 1000000, static_cast<double>(valeur / 10),
                    static_cast<double>(valeur / 100) });
        }
    }
    std::mt19937_64 hasard(20021111);
    std::uniform_int_distribution<int> exposants(-140, 140);
    for (int i = 0; i < 20000; ++i) {
        const auto significande = static_cast<Etendu>(hasard() | (1ULL << 63));
        valeurs.push_back(std::ldexp(significande, exposants(hasard) - 63));
    }

    std::erase_if(valeurs, [](Etendu x) { return !std::isfinite(x) || x == 0; });

    for (const Etendu x : valeurs) {
        char attendu[64];
        std::snprintf(attendu, sizeof attendu, "%.17Le", static_cast<long double>(x));
        // d.ddddddddddddddddde[+-]x, whatever the locale's decimal point
        const std::string chiffresAttendus = std::string(1, attendu[0]) + std::string(attendu + 2, 17);
        const int exposantAttendu = std::atoi(attendu + 20);

        // the sign is FormatGeneral's business: -x has the same digits
        for (const Etendu signe : { x, -x }) {
            const auto obtenu = dixHuitChiffres(signe);
            const std::string chiffres = std::to_string(obtenu.chiffres);
            if (chiffres != chiffresAttendus || obtenu.exposant != exposantAttendu) {
                ADD_FAILURE() << (signe < 0 ? "-" : "") << attendu << " written as " << chiffres << "e"
                              << obtenu.exposant;
                return;
            }
        }
    }
}

// A network's value: six significant digits at most, half away from zero on the seventh, the multiple chosen after
// the rounding; a value with fewer digits is written as FormatValeur writes it.
TEST(FormatValeurCourte, RoundsToSixDigitsThenPicksTheSuffix)
{
    const struct {
        Etendu ohms;
        char separateur;
        const char* attendu;
    } cas[] = {
        { 1233.2015810276679L, '.', "1.2332 K" }, // 1,3 K // 24 K
        { 675.496688741722L, ',', "675,497" }, // 750 // 6,8 K
        { 4104.95L, ',', "4,10495 K" }, // six digits kept whole
        { 123456.5L, ',', "123,457 K" }, // a tie on the seventh digit, exact in binary: away from zero,
        { 123455.5L, ',', "123,456 K" }, // not to even
        { 0.123456789L, ',', "0,123457" },
        { 999999.7L, ',', "1 M" }, // rounds up into the next multiple
        { 999.9996L, ',', "1 K" },
        { 47, ',', "47" },
        { 2200000, ',', "2,2 M" },
        { 0, ',', "0" },
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormatValeurCourte(c.ohms, c.separateur), c.attendu) << static_cast<double>(c.ohms);
}

TEST(FormatGrandeur, PicksThePrefixAndRoundsToTheDigitsAsked)
{
    struct Cas {
        double x;
        const char* unite;
        int chiffres;
        char separateur;
        const char* attendu;
    };
    static constexpr Cas Cas[] {
        { 3.3, "V", 5, ',', "3,3 V" }, { 3.30037, "V", 5, '.', "3.3004 V" }, { 254.3e-6, "A", 3, ',', "254 \u00B5A" },
        { 0.0030525, "W", 4, ',', "3,053 mW" }, // half away from zero on the fifth digit
        { 999.96e-6, "A", 4, ',', "1 mA" }, // the rounding carries into the next prefix
        { 12, "V", 4, ',', "12 V" },
        { 120, "V", 2, ',', "120 V" }, // fewer digits than the integer part: zeros, not an exponent
        { 4.7e3, "\u03A9", 3, ',', "4,7 k\u03A9" }, { -0.25, "V", 3, ',', "-250 mV" }, { 0, "W", 3, ',', "0 W" },
        { 2.5e-12, "A", 3, ',', "2,5 pA" },
        { 2.5e-13, "A", 3, ',', "2,5E-13 A" }, // below the smallest prefix: the general format
        { 0.2750312, "", 5, ',', "0,27503" }, // no unit, no prefix
        { 1.0 / 3, "", 6, '.', "0.333333" }, { 2.5e-5, "", 3, ',', "0,000025" }, // no unit: in place, never an exponent
    };
    for (const auto& c : Cas)
        EXPECT_EQ(FormatGrandeur(c.x, c.unite, c.chiffres, c.separateur), c.attendu) << c.x;
}
