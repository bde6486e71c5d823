#include "FormatValeur.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

using ohmaton::FormatGeneral;
using ohmaton::FormatValeur;

TEST(FormatValeur, PicksTheSuffixAndWritesTheShortestText)
{
    const struct {
        long double ohms;
        const char* attendu;
    } cas[] = {
        { 0, "0" },          { -0.0L, "0" },         { 0.01L, "0,01" },      { 0.47L, "0,47" },
        { 999, "999" },      { 1000, "1 K" },         { 4700, "4,7 K" },      { 12300, "12,3 K" },
        { 999000, "999 K" }, { 1000000, "1 M" },      { 2200000, "2,2 M" },   { 99000000, "99 M" },
        { 990000000, "990 M" }, { 9990000000.0L, "9990 M" }, { 1e10L, "10000 M" },
        // the rounding noise of the factors 0,01 and 0,1 must not show
        { 47 * static_cast<long double>(0.01), "0,47" }, { 33 * static_cast<long double>(0.1), "3,3" },
        { static_cast<long double>(0.001), "0,001" },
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
        long double x;
        const char* attendu;
    } cas[] = {
        { 0.0001L, "0,0001" },
        { 0.00001L, "1E-5" },
        { 1e15L, "1E15" },
        { 123456789012345.0L, "123456789012345" },
        { 1234567890123456.0L, "1,23456789012346E15" },
        { 0.1234567890123455L, "0,123456789012346" }, // a sixteenth digit of 5 rounds up
        { 0.1234567890123454L, "0,123456789012345" },
        { 9.9999999999999996L, "10" },                 // the carry runs through every digit
        { -2.5L, "-2,5" },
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
