// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "EtatModele.h"
#include "TableNotations.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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
        { '.', ',', '.' }, // either mark as typed: "4,700" is not "4.700"
        { ',', '.', ',' },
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
        { 'g', ',', 'g' }, // a tolerance letter, and meg's
        { 'F', ',', 'F' },
        { 'j', ',', 'j' },
        { 'w', ',', 'w' },
        { 'W', ',', 'W' }, // watts
        { '/', ',', '/' }, // "1/4W", "+/-"
        { 'a', ',', 0 },
        { 'z', ',', 0 },
        { 'X', ',', 0 },
        { ';', ',', 0 },
        { '\t', ',', '\t' },
        { 0x7F, ',', 0 },
        { U'é', ',', 0 },
        { U'٫', ',', 0 },
        { U'😀', ',', 0 },
        { U'０', ',', 0 }, // a full-width digit is no digit
        { U'µ', ',', U'µ' },
        { U'ω', ',', 0 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<unsigned long>(c.touche));
        EXPECT_EQ(FiltreTouche(c.touche, c.separateur), c.attendu);
    }
    // An "m" in a word ("ohm", "smd") is the word's and keeps its case; after a number or a blank it is mega.
    EXPECT_EQ(FiltreTouche('m', ',', "10 oh"), U'm');
    EXPECT_EQ(FiltreTouche('M', ',', "10 OH"), U'M');
    EXPECT_EQ(FiltreTouche('m', ',', "s"), U'm');
    EXPECT_EQ(FiltreTouche('m', ',', "10"), U'M');
    EXPECT_EQ(FiltreTouche('m', ',', "10 "), U'M');
    EXPECT_EQ(FiltreTouche('m', ',', ""), U'M');
}

// Every notation of the shared table: its value with every digit, tolerance, package and power, or the reason it
// is refused.
TEST(LitSaisie, ReadsEveryNotationOfAPartsListOrSaysWhyNot)
{
    for (const notations::Notation& n : notations::Notations) {
        SCOPED_TRACE(lisible(n.texte) + " with '" + n.separateur + "'");
        const SaisieLue lue = LitSaisie(n.texte, n.separateur);
        if (n.refus == "msgMinimum" || n.refus == "msgMaximum") {
            ASSERT_TRUE(lue.ohms);
            EXPECT_EQ(
                CodeCouleurs::horsPlage(*lue.ohms), n.refus == "msgMinimum" ? Message::Minimum : Message::Maximum);
            continue;
        }
        if (n.ohms.empty()) {
            EXPECT_FALSE(lue.ohms);
            EXPECT_EQ(lue.incompris, n.refus);
            continue;
        }
        ASSERT_TRUE(lue.ohms) << lue.incompris;
        EXPECT_EQ(OhmsExacts(lue), n.ohms);
        EXPECT_EQ(*lue.ohms, std::stod(std::string(n.ohms)));
        const std::string tolerance = lue.vingtPourcents ? "20 %"
            : lue.tolerance                              ? ElementsTolerance[static_cast<size_t>(*lue.tolerance)]
                                                         : "";
        EXPECT_EQ(tolerance, n.tolerance);
        EXPECT_EQ(lue.boitier, n.boitier);
        EXPECT_EQ(lue.watts.value_or(0), n.watts);
    }
}

TEST(LitSaisie, NamesWhyItRefusesAText)
{
    const struct {
        std::string texte;
        RefusSaisie refus;
        std::string incompris;
        std::array<std::string, 2> lectures = {};
    } cas[] = {
        // A character no notation uses is named alone, wherever it stands.
        { "4X7 5 %", RefusSaisie::Incompris, "X" }, { "4,7 kx", RefusSaisie::Incompris, "x" },
        { "4\u00E97", RefusSaisie::Incompris, "\u00E9" }, { "4\t7", RefusSaisie::Incompris, "U+0009" },
        { "4K7\r", RefusSaisie::Incompris, "U+000D" }, { "4\u200B7", RefusSaisie::Incompris, "U+200B" },
        { "4\xFF", RefusSaisie::Incompris, "\\xFF" }, { "\xE2\x84", RefusSaisie::Incompris, "\\xE2" },
        // A misplaced piece is named with the rest of its word.
        { "1K5R", RefusSaisie::Incompris, "R" }, { "4 K7", RefusSaisie::Incompris, "K7" },
        { "1,2K3", RefusSaisie::Incompris, "3" }, { "1.5.2", RefusSaisie::Incompris, "1.5.2" },
        { "4K72%", RefusSaisie::Incompris, "%" }, { "4K7 5 % %", RefusSaisie::Incompris, "%" },
        { "4K7 1% 5%", RefusSaisie::Incompris, "5%" }, { "4K7F 5%", RefusSaisie::Incompris, "5%" },
        { "10 ohm ohm", RefusSaisie::Incompris, "ohm" }, { "--5", RefusSaisie::Incompris, "--5" },
        { "1/4W 1/8W 10K", RefusSaisie::Incompris, "1/8W" }, { "4K7 \u00B1", RefusSaisie::Incompris, "\u00B1" },
        { std::string(40, '1') + "X", RefusSaisie::Incompris, "X" },
        { std::string(40, '1') + ".5.5", RefusSaisie::Incompris, std::string(30, '1') + "\u2026" },
        { std::string(29, 'K') + "\u00B1\u00B1", RefusSaisie::SansValeur,
            std::string(29, 'K') + "\u2026" }, // cut between characters
        // A number that reads two ways names both.
        { "4,700", RefusSaisie::Ambigu, "4,700", { "4.7", "4.7 K" } },
        { "1,000k", RefusSaisie::Ambigu, "1,000k", { "1 K", "1 M" } },
        // No value: no digit, or nothing but a tolerance; blanks are named by their code.
        { "1 %", RefusSaisie::SansValeur, "1 %" }, { "RES 0805", RefusSaisie::Aucun, "" },
        { "\u202F", RefusSaisie::SansValeur, "U+202F" }, { " ", RefusSaisie::SansValeur, "U+0020" },
        { "", RefusSaisie::SansValeur, "" }, { "5\0X"s, RefusSaisie::Aucun, "" }, // the text ends at its first NUL
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        const SaisieLue lue = LitSaisie(c.texte, c.refus == RefusSaisie::Ambigu ? '.' : ',');
        EXPECT_EQ(lue.refus, c.refus);
        EXPECT_EQ(lue.ohms.has_value(), c.refus == RefusSaisie::Aucun);
        EXPECT_EQ(lue.incompris, c.incompris);
        EXPECT_EQ(lue.lectures, c.lectures);
    }
}

// The significant digits a value is written with decide its bands in a list; zeros that only place the point do not
// count.
TEST(LitSaisie, CountsTheSignificantDigitsOfTheValue)
{
    const struct {
        const char* texte;
        int chiffres;
    } cas[] = { { "4K7", 2 }, { "4700", 2 }, { "4,70K", 2 }, { "4,99K", 3 }, { "1,06K", 3 }, { "0,047", 2 },
        { "10", 1 }, { "4K701", 4 }, { "0", 0 }, { "1E3", 1 } };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LitSaisie(c.texte, ',').chiffres, c.chiffres);
    }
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

// K and M move the point before the one rounding: a product after the reading rounds twice, which a double (the
// extended type of MSVC and Apple arm64) shows in the last digit, and the minimum check then sees 0,099999...
TEST(LitSaisie, RoundsATextWithItsLetterOnceAsTheNumberItWrites)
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
        { "1E-400M", PlusPetit },
        { "1,7976931348623158E305K", std::numeric_limits<double>::max() },
        { "1,7976931348623159E302M", std::numeric_limits<double>::infinity() }, // beyond a double: above the maximum
        { "1,5E-99999K", PlusPetit },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(LitSaisie(c.texte, ',').ohms, c.attendu);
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
    EXPECT_EQ(LitSaisie("4,7K", ',').ohms, 4700);
    EXPECT_EQ(LitSaisie("0.1005", '.').ohms, 0.1005);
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
        { "", 4, Message::ErreurVal }, // no digit, no value: only the window's empty field reads 0, by itself
        { "K", 4, Message::ErreurVal },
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
        { "1E400", 4, Message::Maximum },
        { "K,5", 4, Message::ErreurVal },
        { "1M2K", 4, Message::Aucun, 1, 2, 0, 7, "1,2 M" }, // the second letter is the tolerance, 10 %
        { "1K2K", 4, Message::Aucun, 1, 2, 0, 4, "1,2 K" },
        { "12k", 4, Message::Aucun, 1, 2, 0, 5, "12 K" }, // pasted or typed, lower case is kilo
        { "1.5", 4, Message::Aucun, 1, 5, 0, 1, "1,5" }, // and either separator reads
        { "4R7", 4, Message::Aucun, 4, 7, 0, 1, "4,7" },
        { "4,7 k\u03A9", 5, Message::Aucun, 4, 7, 0, 3, "4,7 K" },
        { "-5", 4, Message::Minimum },
        { "4X7", 4, Message::ErreurVal },
        { "4R7K", 4, Message::Aucun, 4, 7, 0, 1, "4,7" },
        { ".", 4, Message::ErreurVal },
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
        { "4K7F", 4, Message::Aucun, 2, 5, "4,7 K" }, // a letter of IEC 60062 is a tolerance too
        { "1K 0,05 %", 4, Message::Aucun, 7, 5, "1 K" }, // grey, of five and six bands
        { "1%", 4, Message::ErreurVal }, // a tolerance is no value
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
    // 20 % is a part without tolerance band: three bands.
    CodeCouleurs code = demarre(5);
    EXPECT_EQ(code.AppliqueSaisie("10K 20 %"), Message::Aucun);
    EXPECT_EQ(code.NbAnneaux(), 3);
    EXPECT_EQ(code.legendes().LabelTolerance, "20 %");
    EXPECT_EQ(code.legendes().LabelValeur, "10 K");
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
        // A refusal always names what it did not understand, but in an empty text.
        const std::string_view avantNul(texte.c_str());
        if (!lu)
            ASSERT_EQ(lue.incompris.empty(), avantNul.empty()) << lisible(texte);
        ASSERT_EQ(etatModele(code), avant) << lisible(texte);
    }
    // The texts reached every outcome, so each branch above was really exercised.
    EXPECT_GT(acceptes, 100);
    EXPECT_GT(refuses[static_cast<int>(Message::ErreurVal)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Minimum)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Maximum)], 50);
}

// A typed list of values (the parts to leave out): ';' and blanks separate, a comma never does, since it may be the
// decimal mark; empty items between separators are no values.
TEST(ElementsListe, SplitsOnSemicolonsAndBlanksNeverOnCommas)
{
    const struct {
        std::string_view liste;
        std::vector<std::string_view> elements;
    } cas[] = {
        { "", {} },
        { " ;\t; ", {} },
        { "4K7", { "4K7" } },
        { "4,7K 10K;22K", { "4,7K", "10K", "22K" } },
        { ";; 1,5 ;\t2.2K\r\n", { "1,5", "2.2K" } },
        { "1,000,000", { "1,000,000" } },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.liste));
        EXPECT_EQ(ElementsListe(c.liste), c.elements);
    }
}
