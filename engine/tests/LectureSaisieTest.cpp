// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "EtatModele.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

using namespace ohmaton;
using namespace std::string_literals;

namespace {

constexpr double PlusPetit = std::numeric_limits<double>::denorm_min();

CodeCouleurs demarre(int nbAnneaux)
{
    CodeCouleurs code;
    code.Demarre();
    code.setRadioGroupNbAnneaux(nbAnneaux - 4);
    return code;
}

// A text with its control and non-ASCII bytes made visible, cut short: for failure messages.
std::string lisible(std::string_view texte)
{
    std::string resultat;
    for (const char c : texte.substr(0, 80)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            resultat += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            resultat += code;
        }
    }
    if (texte.size() > 80)
        resultat += "... (" + std::to_string(texte.size()) + " bytes)";
    return "'" + resultat + "'";
}

} // namespace

TEST(FiltreTouche, LetsTheReadersCharactersThroughMappedAndRefusesTheRest)
{
    const struct {
        char32_t touche;
        char separateur;
        char32_t attendu;
    } cas[] = {
        { '0', ',', '0' },
        { '9', ',', '9' },
        { '\b', ',', '\b' },
        { '\r', ',', '\r' },
        { 0x1B, ',', 0x1B },
        { 0x16, ',', 0x16 }, // Ctrl+V: pasting is left to the field
        { ',', ',', ',' },
        { '.', ',', ',' },
        { ',', '.', '.' },
        { '.', '.', '.' },
        { 'k', ',', 'K' },
        { 'K', ',', 'K' },
        { 'm', ',', 'M' },
        { 'M', ',', 'M' },
        { 'r', ',', 'R' },
        { 'R', ',', 'R' },
        { 'e', ',', 'e' },
        { 'E', ',', 'E' },
        { '-', ',', '-' },
        { '+', ',', '+' },
        { ' ', ',', ' ' },
        { '%', ',', '%' },
        { U'±', ',', U'±' },
        { U'Ω', ',', U'Ω' },
        { U'\u2126', ',', U'Ω' }, // the ohm sign
        { 'o', ',', 'o' },
        { 'H', ',', 'H' },
        { 's', ',', 's' }, // the letters of "ohms"
        { 0xA0, ',', ' ' },
        { 0x202F, ',', ' ' },
        { 0x2009, ',', ' ' }, // French typography's spaces
        { ';', ';', ';' }, // a separator of ohmaton-cli's --sep
        { 'x', ',', 0 },
        { 'g', ',', 0 },
        { 'X', ',', 0 },
        { ';', ',', 0 },
        { '\t', ',', '\t' },
        { 0x7F, ',', 0 },
        { U'é', ',', 0 },
        { U'٫', ',', 0 },
        { U'😀', ',', 0 },
        { U'０', ',', 0 }, // a full-width digit is no digit
        { U'µ', ',', 0 },
        { U'ω', ',', 0 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<unsigned long>(c.touche));
        EXPECT_EQ(FiltreTouche(c.touche, c.separateur), c.attendu);
    }
    // An "m" that ends "oh" is the unit's and keeps its case; anywhere else it is mega.
    EXPECT_EQ(FiltreTouche('m', ',', "10 oh"), U'm');
    EXPECT_EQ(FiltreTouche('M', ',', "10 OH"), U'M');
    EXPECT_EQ(FiltreTouche('m', ',', "10 Oh"), U'm');
    EXPECT_EQ(FiltreTouche('m', ',', "10 o"), U'M');
    EXPECT_EQ(FiltreTouche('m', ',', "h"), U'M');
}

TEST(MappeSaisie, MapsAWholeTextAsTheKeyFilterMapsEachKey)
{
    const struct {
        std::string texte;
        char separateur;
        std::string attendu;
    } cas[] = {
        { "4.7k", ',', "4,7K" },
        { "4,7k", '.', "4.7K" },
        { "2m2", ',', "2M2" },
        { "4r7", ',', "4R7" },
        { "1e3", ',', "1e3" },
        { "10 kohms", ',', "10 Kohms" },
        { "1 OHM", ',', "1 OHM" },
        { "1mohm", ',', "1Mohm" }, // mega, then the unit
        { "4,7\u00A0k\u2126", ',', "4,7 K\u03A9" },
        { "\u00B1 5\u202F%", '.', "\u00B1 5 %" },
        { "4X7", ',', "4X7" }, // kept for the reading to name
        { "\xFF\xC2 k", ',', "\xFF\xC2 K" }, // bytes that are no UTF-8 stay as they are
        { "\xE2\x84", ',', "\xE2\x84" }, // a character cut short
        { "4\t7\r", ',', "4\t7\r" },
        { "", ',', "" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        EXPECT_EQ(MappeSaisie(c.texte, c.separateur), c.attendu);
    }
}

TEST(LitSaisie, ReadsEveryNotationAndNamesWhatItDoesNotUnderstand)
{
    const struct {
        std::string texte;
        std::optional<double> ohms;
        std::optional<int> tolerance = std::nullopt; // item index of the tolerance list
        std::string incompris = "";
    } cas[] = {
        // Today's notations, and the separators and letters of either case now read wherever the text comes from.
        { "4K7", 4700 }, { "4,7K", 4700 }, { "4.7k", 4700 }, { "2.2k", 2200 }, { "12k", 12000 }, { "2m2", 2200000 },
        { "1e3", 1000 }, { "1E3", 1000 }, { "-5", -5 }, { "", 0 }, { "K", 0 }, { "1,2K3", 1200 }, { "1K5,2", 1000 },
        // R as the point.
        { "4R7", 4.7 }, { "4r7", 4.7 }, { "R47", 0.47 }, { "100R", 100 }, { "0R1", 0.1 }, { "4,7R", 4.7 }, { "R", 0 },
        { "4R7K", std::nullopt, std::nullopt, "K" }, { "1K5R", std::nullopt, std::nullopt, "R" },
        { "2M2R", std::nullopt, std::nullopt, "R" }, { "1R2R", std::nullopt, std::nullopt, "R" },
        { "1,2R3", std::nullopt, std::nullopt, "1,2R3" }, // after a separator, R may only end the number
        // A unit, with blanks between number, multiplier and unit.
        { "4,7 k\u03A9", 4700 }, { "4,7 k\u2126", 4700 }, { "4,7\u00A0k\u03A9", 4700 }, { "10 K Ohms", 10000 },
        { "10 ohm", 10 }, { "10ohms", 10 }, { "1 OHM", 1 }, { "100R \u03A9", 100 }, { "1mohm", 1e6 },
        { " 47 K ", 47000 }, { "\u03A9", 0 },
        { "4 K7", std::nullopt, std::nullopt, "4 K7" }, // a multiplier inside the number takes no blank
        { "10 ohm ohm", std::nullopt, std::nullopt, "o" }, { "\u03A9\u03A9", std::nullopt, std::nullopt, "\u03A9" },
        // A tolerance after the value.
        { "1%", 0, 2 }, { "\u00B1 5 %", 0, 1 }, { "4K7 2 %", 4700, 3 }, { "4K7 \u00B15%", 4700, 1 },
        { "4K7\u00B10,5%", 4700, 4 }, { "4,7 k\u03A9 \u00B1 0,25 %", 4700, 5 }, { "100R 10%", 100, 0 },
        { "1K 0.1%", 1000, 6 }, { "1K 05,0 %", 1000, 1 }, // the percentage is read as a number
        { "4K7 7 %", std::nullopt, std::nullopt, "7 %" }, { "4K7 3%", std::nullopt, std::nullopt, "3%" },
        { "4K72%", std::nullopt, std::nullopt, "72%" }, // glued to the value: no tolerance
        { "4K7 %", std::nullopt, std::nullopt, "7 %" }, { "%", std::nullopt, std::nullopt, "%" },
        { "4K7 5 % %", std::nullopt, std::nullopt, "%" }, { "4X7 5 %", std::nullopt, std::nullopt, "X" },
        // What was not understood: the first character with no place in a value, a second multiplier letter, or
        // else the value as a whole.
        { "4X7", std::nullopt, std::nullopt, "X" }, { "4,7 kg", std::nullopt, std::nullopt, "g" },
        { "4\u00E97", std::nullopt, std::nullopt, "\u00E9" }, { "4\t7", std::nullopt, std::nullopt, "U+0009" },
        { "4K7\r", std::nullopt, std::nullopt, "U+000D" }, { "4\u200B7", std::nullopt, std::nullopt, "U+200B" },
        { "4\xFF", std::nullopt, std::nullopt, "\\xFF" }, { "\xE2\x84", std::nullopt, std::nullopt, "\\xE2" },
        { "1M2K", std::nullopt, std::nullopt, "K" }, { "1K2K", std::nullopt, std::nullopt, "K" },
        { "K,5", std::nullopt, std::nullopt, "K,5" }, { "1,5,", std::nullopt, std::nullopt, "1,5," },
        { " 1E400 ", std::nullopt, std::nullopt, "1E400" }, { "--5", std::nullopt, std::nullopt, "--5" },
        { std::string(40, '1') + ",,", std::nullopt, std::nullopt, std::string(30, '1') + "\u2026" },
        { " ", std::nullopt }, // nothing to name but the blank
        { "5\0X"s, 5 }, // the text ends at its first NUL
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        const SaisieLue lue = LitSaisie(c.texte, ',');
        EXPECT_EQ(lue.ohms, c.ohms);
        EXPECT_EQ(lue.tolerance, c.tolerance);
        EXPECT_EQ(lue.incompris, c.incompris);
    }
    EXPECT_EQ(LitSaisie("4,7K", '.').ohms, 4700); // either separator, whichever the text is written with
    EXPECT_EQ(LitSaisie("4;7K", ';').ohms, 4700);
    EXPECT_EQ(LitSaisie("4.7K 0,5 %", ';').tolerance, 4);
}

// Every text today's reading accepts keeps its value: the new notations only take texts it refused.
TEST(LitSaisie, KeepsTheValueOfEveryTextTheKAndMRulesAccept)
{
    std::mt19937 generateur(20); // a fixed start: every run draws the same texts
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n)(generateur); };
    static const std::string alphabet = "0123456789KM,Ee+- 1K,";
    int acceptes = 0;
    for (int essai = 0; essai < 40000; ++essai) {
        std::string texte;
        for (int i = tire(8); i > 0; --i)
            texte += alphabet[static_cast<size_t>(tire(static_cast<int>(alphabet.size()) - 1))];
        const auto ancienne = LitValeurSaisie(texte, ',');
        if (!ancienne)
            continue;
        ++acceptes;
        ASSERT_EQ(LitSaisie(texte, ',').ohms, ancienne) << lisible(texte);
    }
    EXPECT_GT(acceptes, 1000);
}

TEST(NommeCaractere, NamesWhatAMessageCannotShow)
{
    EXPECT_EQ(NommeCaractere("X7"), "X");
    EXPECT_EQ(NommeCaractere("\u00E9t\u00E9"), "\u00E9");
    EXPECT_EQ(NommeCaractere("\U0001F600"), "\U0001F600");
    EXPECT_EQ(NommeCaractere("\x1B[31m"), "U+001B"); // an escape sequence reaches no terminal
    EXPECT_EQ(NommeCaractere("\u0085"), "U+0085");
    EXPECT_EQ(NommeCaractere("\u202E"), "U+202E");
    EXPECT_EQ(NommeCaractere("\xC0\x80"), "\\xC0"); // an overlong NUL
    EXPECT_EQ(NommeCaractere("\xED\xA0\x80"), "\\xED"); // a surrogate
    EXPECT_EQ(NommeCaractere(""), "");
}

TEST(LitValeurSaisie, ReadsTheNotationsOfTheSearchField)
{
    const struct {
        std::string texte;
        std::optional<double> attendu;
    } cas[] = {
        { "12300", 12300 }, { "4,7K", 4700 }, { "4K7", 4700 }, { "47K", 47000 }, // "47," is 47
        { "K5", 500 }, // ",5"
        { "K", 0 }, // ","
        { "M", 0 }, { "1M", 1000000 }, { "2M2", 2200000 }, { "12,3K", 12300 },
        { "1K5,2", 1000 }, // a separator anywhere: cut at the K
        { "1,2K3", 1200 }, // what follows the K is ignored
        { "K,5", std::nullopt }, // cut at the K, nothing is left
        { "1M2K", std::nullopt }, { "1K2K", std::nullopt }, // "1,2K"
        { "12k", std::nullopt }, // pasted: lower case is no kilo
        { "1m", std::nullopt }, { "", 0 }, { "0,1005", 0.1005 }, { "1E-5", 1e-5 },
        { "1E305M", std::nullopt }, // the product is beyond a double
        { "1,7976931348623158E308", std::numeric_limits<double>::max() }, // rounds to the largest double
        { "1,7976931348623159E308", std::nullopt },
        // too small for a double, but not zero: the minimum check must see it
        { "1E-400", PlusPetit }, { "-1E-400", -PlusPetit }, { "1E-99999", PlusPetit },
        { "1E-400K", std::nullopt }, // "1E-400," has a separator after the exponent
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        EXPECT_EQ(LitValeurSaisie(c.texte, ','), c.attendu);
    }
    EXPECT_EQ(LitValeurSaisie("4.7K", '.'), 4700);
    EXPECT_EQ(LitValeurSaisie("4K7", '.'), 4700);
    EXPECT_EQ(LitValeurSaisie("4,7K", '.'), std::nullopt); // the K becomes the separator: "4,7."
}

// K and M move the point before the one rounding: a product after the reading rounds twice, which a double (the
// extended type of MSVC and Apple arm64) shows in the last digit, and the minimum check then sees 0,099999...
TEST(LitValeurSaisie, RoundsATextWithItsLetterOnceAsTheNumberItWrites)
{
    const struct {
        std::string texte;
        std::optional<double> attendu;
    } cas[] = {
        { "0,0000001M", 0.1 },
        { "0M0000001", 0.1 },
        { "0K0001045", 0.1045 },
        { "0,0001135K", 0.1135 },
        { "1K005", 1005 },
        { "0,1005K", 100.5 },
        { ",5M", 500000 },
        { "000K0", 0 },
        { "4,7E-3K", 4.7 },
        { "1,5E-9M", 0.0015 },
        { "1E-400M", std::nullopt },
        { "1,7976931348623158E305K", std::numeric_limits<double>::max() },
        { "1,7976931348623159E302M", std::nullopt },
        { "1,5E-99999K", PlusPetit },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LitValeurSaisie(c.texte, ','), c.attendu);
    }
    EXPECT_EQ(LitNombre("1,005", ',', 3), Etendu { 1005 });
    EXPECT_EQ(LitNombre("-0,0123E2", ',', 6), Etendu { -1230000 });
}

TEST(LitNombre, AcceptsItsOwnGrammarAndNothingElse)
{
    const struct {
        std::string texte;
        std::optional<Etendu> attendu;
    } cas[] = {
        { "47", 47 },
        { " 47 ", 47 },
        { "   47", 47 },
        { "+5", 5 },
        { "-5", -5 },
        { ",", 0 },
        { ",5", 0.5L },
        { "12,", 12 },
        { "-,5", -0.5L },
        { "1E3", 1000 },
        { "1e3", 1000 },
        { "1E+3", 1000 },
        { "1E-3", 0.001L },
        { "1E", 1 }, // an exponent's digits may be missing
        { "1E+", 1 },
        { "1E- ", 1 },
        { ",E5", 0 },
        { "1,5E2", 150 },
        { "0001,2500", 1.25L },
        { "5\0garbage"s, 5 }, // the text ends at its first NUL
        { "", std::nullopt },
        { "+", std::nullopt },
        { "-", std::nullopt },
        { "   ", std::nullopt },
        { "\0"s
          "5",
            std::nullopt },
        { "1.5", std::nullopt }, // a point is no separator when the separator is a comma
        { ".", std::nullopt },
        { "1,5,", std::nullopt },
        { "1 5", std::nullopt },
        { "+ 5", std::nullopt },
        { "++5", std::nullopt },
        { "\t5", std::nullopt }, // blanks are spaces only
        { "5\n", std::nullopt },
        { "\xA0"
          "5",
            std::nullopt },
        { "inf", std::nullopt },
        { "INF", std::nullopt },
        { "nan", std::nullopt },
        { "0x10", std::nullopt },
        { "1E2,5", std::nullopt },
        { "1E2E3", std::nullopt },
        { "1EE", std::nullopt },
        { "1E 3", std::nullopt },
        { "E", 0 },
        { "1E400", std::nullopt }, // beyond a double
        { "1E5000", std::nullopt }, // beyond any floating type
        { "-1E400", std::nullopt },
        { std::string(400, '9'), std::nullopt },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        EXPECT_EQ(LitNombre(c.texte, ','), c.attendu);
    }
}

TEST(LitNombre, AgreesWithTheCLibraryOnOrdinaryNumbers)
{
    std::mt19937 generateur(1102); // a fixed start: every run draws the same numbers
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n)(generateur); };
    const auto chiffres = [&](int n) {
        std::string c;
        for (int i = 0; i < n; ++i)
            c += static_cast<char>('0' + tire(9));
        return c;
    };
    for (int essai = 0; essai < 20000; ++essai) {
        const std::string signe = tire(2) == 0 ? "-" : tire(1) ? "+" : "";
        const std::string entier = chiffres(1 + tire(14));
        const std::string decimales = tire(1) ? chiffres(tire(14)) : "";
        const std::string exposant = tire(1) ? "e" + std::string(tire(1) ? "-" : "") + std::to_string(tire(280)) : "";
        const std::string c = signe + entier + "." + decimales + exposant;
        const std::string saisie
            = std::string(tire(2), ' ') + signe + entier + "," + decimales + exposant + std::string(tire(2), ' ');
        const auto lu = LitNombre(saisie, ',');
        ASSERT_TRUE(lu.has_value()) << saisie;
        // The C library's reader of the same type: a long double read rounded to double would round twice.
        const Etendu attendu
            = std::is_same_v<Etendu, double> ? std::strtod(c.c_str(), nullptr) : std::strtold(c.c_str(), nullptr);
        ASSERT_EQ(*lu, attendu) << saisie;
    }
}

TEST(LitNombre, IgnoresTheCLibraryLocale)
{
    // QCoreApplication calls setlocale(LC_ALL, ""): under a French C locale the reader must still read its
    // own separator, and only that.
    const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sauvegarde = ancienne ? ancienne : "C";
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    char* fin = nullptr;
    std::strtod("0.5", &fin);
    ASSERT_EQ(*fin, '.') << "the C library should now stop at a point";

    EXPECT_EQ(LitNombre("4.7", '.'), static_cast<Etendu>(4.7L));
    EXPECT_EQ(LitNombre("4,7", '.'), std::nullopt);
    EXPECT_EQ(LitNombre("4,7", ','), static_cast<Etendu>(4.7L));
    EXPECT_EQ(LitNombre("4.7", ','), std::nullopt);
    EXPECT_EQ(LitNombre("1,5E-3", ','), static_cast<Etendu>(1.5e-3L));
    EXPECT_EQ(LitValeurSaisie("4,7K", ','), 4700);
    EXPECT_EQ(LitValeurSaisie("0.1005", '.'), 0.1005);
    std::setlocale(LC_NUMERIC, sauvegarde.c_str());
}

TEST(AppliqueSaisie, AppliesTheValueOrRefusesItWithItsMessage)
{
    const struct {
        std::string texte;
        int bandes;
        Message message;
        int d1, d2, d3, multipl;
        const char* valeur;
    } cas[] = {
        { "4,7K", 4, Message::Aucun, 4, 7, 0, 4, "4,7 K" },
        { "4,7K", 5, Message::Aucun, 4, 7, 0, 3, "4,7 K" },
        { "4K7", 4, Message::Aucun, 4, 7, 0, 4, "4,7 K" },
        { "2M2", 4, Message::Aucun, 2, 2, 0, 7, "2,2 M" },
        { "", 4, Message::Aucun, 0, 0, 0, 2, "0" },
        { "K", 4, Message::Aucun, 0, 0, 0, 2, "0" },
        { " 47 ", 4, Message::Aucun, 4, 7, 0, 2, "47" },
        { "+5", 5, Message::Aucun, 5, 0, 0, 0, "5" },
        { "1E3", 4, Message::Aucun, 1, 0, 0, 4, "1 K" },
        { "12345", 4, Message::Aucun, 1, 2, 3, 5, "12 K" },
        { "12345", 5, Message::Aucun, 1, 2, 3, 4, "12,3 K" },
        { "0,47", 5, Message::Aucun, 4, 7, 0, SansSelection, "0,47" },
        { "0,1005", 5, Message::Aucun, 1, 0, 1, SansSelection, "0,101" },
        { "1000,5", 5, Message::Aucun, 1, 0, 0, 3, "1 K" },
        { "9999,6", 4, Message::Aucun, 1, 0, 0, 5, "10 K" },
        { "99000000", 4, Message::Aucun, 9, 9, 0, 8, "99 M" },
        { "99M", 4, Message::Aucun, 9, 9, 0, 8, "99 M" },
        { "99500000", 4, Message::Maximum },
        { "1E300", 4, Message::Maximum },
        { "0,05", 4, Message::Minimum },
        { "1E-5", 4, Message::Minimum },
        { "1E-400", 4, Message::Minimum },
        { "-5", 4, Message::Minimum },
        { "-0,0001", 5, Message::Minimum },
        { "-1K", 4, Message::Minimum },
        { "1E400", 4, Message::ErreurVal },
        { "K,5", 4, Message::ErreurVal },
        { "1M2K", 4, Message::ErreurVal },
        { "1K2K", 4, Message::ErreurVal },
        { "12k", 4, Message::Aucun, 1, 2, 0, 5, "12 K" }, // pasted or typed, lower case is kilo
        { "1.5", 4, Message::Aucun, 1, 5, 0, 1, "1,5" }, // and either separator reads
        { "4R7", 4, Message::Aucun, 4, 7, 0, 1, "4,7" },
        { "4,7 k\u03A9", 5, Message::Aucun, 4, 7, 0, 3, "4,7 K" },
        { "-5", 4, Message::Minimum },
        { "4X7", 4, Message::ErreurVal },
        { "4R7K", 4, Message::ErreurVal },
        { ".", 4, Message::Aucun, 0, 0, 0, 2, "0" }, // "," as "K" is
        { " ", 4, Message::ErreurVal },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte) + ", " + std::to_string(c.bandes) + " bands");
        CodeCouleurs code = demarre(c.bandes);
        ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun); // a state that a reset to zero would change
        const auto avant = etatModele(code);
        EXPECT_EQ(code.AppliqueSaisie(c.texte), c.message);
        if (c.message != Message::Aucun) {
            EXPECT_EQ(etatModele(code), avant);
            continue;
        }
        EXPECT_EQ(code.anneaux.ComboBoxChiffre1, c.d1);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre2, c.d2);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre3, c.d3);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, c.multipl);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
    }
}

TEST(AppliqueSaisie, ReadsWithTheModelsSeparator)
{
    CodeCouleurs code = demarre(4);
    code.setSeparateur('.');
    EXPECT_EQ(code.AppliqueSaisie("4.7K"), Message::Aucun);
    EXPECT_EQ(code.legendes().LabelValeur, "4.7 K");
    EXPECT_EQ(code.AppliqueSaisie("3,3"), Message::Aucun); // the other separator reads too
    EXPECT_EQ(code.legendes().LabelValeur, "3.3");
    const auto avant = etatModele(code);
    EXPECT_EQ(code.AppliqueSaisie("3;3"), Message::ErreurVal);
    EXPECT_EQ(etatModele(code), avant);
}

TEST(AppliqueSaisie, ATolerancePicksItsItemAndFromTwoPercentFiveBands)
{
    const struct {
        std::string texte;
        int bandes;
        Message message;
        int tolerance, bandesApres;
        const char* valeur;
    } cas[] = {
        { "4K7 1 %", 4, Message::Aucun, 2, 5, "4,7 K" },
        { "4K7 2 %", 4, Message::Aucun, 3, 5, "4,7 K" },
        { "4K7 0,1 %", 5, Message::Aucun, 6, 5, "4,7 K" },
        { "4K7 10 %", 4, Message::Aucun, 0, 4, "4,7 K" },
        { "4K7 \u00B1 5 %", 5, Message::Aucun, 1, 5, "4,7 K" }, // 5 % keeps the band count
        { "1%", 4, Message::Aucun, 2, 5, "0" },
        // A refused value leaves the tolerance and the band count too.
        { "100M 1 %", 4, Message::Maximum },
        { "0,01 1 %", 4, Message::Minimum },
        { "4K7 3 %", 4, Message::ErreurVal },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte) + ", " + std::to_string(c.bandes) + " bands");
        CodeCouleurs code = demarre(c.bandes);
        ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun);
        const auto avant = etatModele(code);
        EXPECT_EQ(code.AppliqueSaisie(c.texte), c.message);
        if (c.message != Message::Aucun) {
            EXPECT_EQ(etatModele(code), avant);
            continue;
        }
        EXPECT_EQ(code.anneaux.ComboBoxTolerance, c.tolerance);
        EXPECT_EQ(code.NbAnneaux(), c.bandesApres);
        EXPECT_EQ(code.radioGroupNbAnneaux(), c.bandesApres - 4);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
        EXPECT_EQ(code.legendes().LabelTolerance, ElementsTolerance[static_cast<size_t>(c.tolerance)]);
    }
}

// Any text at all, of any length up to a few thousand bytes, gives either a value or one of the three
// messages; nothing throws, and a refusal leaves the whole model as it was.
TEST(AppliqueSaisie, AnyTextGivesAValueOrAMessageAndARefusalChangesNothing)
{
    std::mt19937 generateur(20021102); // a fixed start: every run draws the same texts
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n)(generateur); };
    static const std::string alphabet = "0123456789KM,.Ee+- \0km9,Rr%"s;
    const int longueursMax[] = { 4, 12, 40, 3000 };

    CodeCouleurs code = demarre(5);
    ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun);
    int acceptes = 0, refuses[4] = {};
    for (int essai = 0; essai < 40000; ++essai) {
        const int longueur = tire(longueursMax[tire(3)]);
        std::string texte;
        for (int i = 0; i < longueur; ++i)
            texte += essai % 4 == 0 ? static_cast<char>(tire(255))
                                    : alphabet[static_cast<size_t>(tire(static_cast<int>(alphabet.size()) - 1))];
        code.setSeparateur(essai % 3 == 0 ? '.' : ',');
        if (essai % 97 == 0)
            code.setRadioGroupNbAnneaux(1 - code.radioGroupNbAnneaux());

        const auto avant = etatModele(code);
        std::optional<double> lu;
        Message message = Message::Aucun;
        SaisieLue lue;
        ASSERT_NO_THROW(lue = LitSaisie(texte, code.separateur())) << lisible(texte);
        lu = lue.ohms;
        ASSERT_NO_THROW(message = code.AppliqueSaisie(texte)) << lisible(texte);
        if (message == Message::Aucun) {
            ++acceptes;
            ASSERT_TRUE(lu) << lisible(texte);
            ASSERT_TRUE(*lu == 0 || (*lu >= 0.1 && *lu <= 99000000)) << lisible(texte) << " read as " << *lu;
            continue;
        }
        ++refuses[static_cast<int>(message)];
        ASSERT_EQ(message == Message::ErreurVal, !lu) << lisible(texte);
        // A refusal names what it did not understand, unless there was nothing but blanks.
        const std::string_view avantNul(texte.c_str());
        if (!lu)
            ASSERT_EQ(lue.incompris.empty(), avantNul.find_first_not_of(' ') == std::string_view::npos)
                << lisible(texte);
        ASSERT_EQ(etatModele(code), avant) << lisible(texte);
    }
    // The texts reached every outcome, so each branch above was really exercised.
    EXPECT_GT(acceptes, 100);
    EXPECT_GT(refuses[static_cast<int>(Message::ErreurVal)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Minimum)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Maximum)], 100);
}
