// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "MarquageCms.h"

#include "CodeCouleurs.h"
#include "FormatValeur.h"
#include "SeriesNormalisees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace ohmaton;

namespace {

// A reading as the window shows it: scheme, value text, significant digits, tolerance item.
struct Lu {
    CodageMarquage codage;
    std::string valeur;
    int chiffres;
    int tolerance;

    bool operator==(const Lu&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Lu& l)
{
    return os << "{" << static_cast<int>(l.codage) << ", " << l.valeur << ", " << l.chiffres << ", " << l.tolerance
              << "}";
}

std::vector<Lu> lectures(const DecodageMarquage& d)
{
    std::vector<Lu> lus;
    for (const LectureMarquage& l : d.lectures)
        lus.push_back({ l.codage, FormatValeur(l.ohms, ','), l.chiffresSignificatifs, l.tolerance });
    return lus;
}

constexpr int CinqPourCent = 1;
constexpr int UnPourCent = 2;

// The extended number nearest to m x 10^p, read by the C library's reader of that type from its decimal text.
Etendu exact(int mantisse, int puissance)
{
    const std::string texte = std::to_string(mantisse) + "e" + std::to_string(puissance);
    if constexpr (std::is_same_v<Etendu, double>)
        return std::stod(texte);
    else
        return std::stold(texte);
}

} // namespace

TEST(DecodeMarquage, EverySchemeAndTheCodesThatReadTwoWays)
{
    const CodageMarquage T = CodageMarquage::TroisChiffres, Q = CodageMarquage::QuatreChiffres,
                         R3 = CodageMarquage::RTroisCaracteres, R4 = CodageMarquage::RQuatreCaracteres,
                         E = CodageMarquage::Eia96;
    const Lu Strap { CodageMarquage::Strap, "0", 0, SansSelection };
    const struct {
        const char* texte;
        const char* code;
        std::vector<Lu> attendu;
    } cas[] = {
        { "472", "472", { { T, "4,7 K", 2, CinqPourCent } } },
        { "100", "100", { { T, "10", 2, CinqPourCent } } },
        { "105", "105", { { T, "1 M", 2, CinqPourCent } } },
        { "220", "220", { { T, "22", 2, CinqPourCent } } },
        { "999", "999", { { T, "99000 M", 2, CinqPourCent } } },
        { "4701", "4701", { { Q, "4,7 K", 3, UnPourCent } } },
        { "1000", "1000", { { Q, "100", 3, UnPourCent } } },
        { "2403", "2403", { { Q, "240 K", 3, UnPourCent } } },
        { "1002", "1002", { { Q, "10 K", 3, UnPourCent } } },
        { "4R7", "4R7", { { R3, "4,7", 2, CinqPourCent } } },
        { "R47", "R47", { { R3, "0,47", 2, CinqPourCent } } },
        { "0R5", "0R5", { { R3, "0,5", 2, CinqPourCent } } },
        { "R05", "R05", { { R3, "0,05", 2, CinqPourCent } } },
        { "49R9", "49R9", { { R4, "49,9", 3, UnPourCent } } },
        { "R100", "R100", { { R4, "0,1", 3, UnPourCent } } },
        { "470R", "470R", { { R4, "470", 3, UnPourCent } } },
        { "4R70", "4R70", { { R4, "4,7", 3, UnPourCent } } },
        { "01C", "01C", { { E, "10 K", 3, UnPourCent } } },
        { "68X", "68X", { { E, "49,9", 3, UnPourCent } } },
        { "68S", "68S", { { E, "49,9", 3, UnPourCent } } },
        { "01Z", "01Z", { { E, "0,1", 3, UnPourCent } } },
        { "02A", "02A", { { E, "102", 3, UnPourCent } } },
        { "01B", "01B", { { E, "1 K", 3, UnPourCent } } },
        { "01H", "01H", { { E, "1 K", 3, UnPourCent } } },
        { "96F", "96F", { { E, "97,6 M", 3, UnPourCent } } },
        { "30Y", "30Y", { { E, "2", 3, UnPourCent } } },
        // R is the point and also EIA-96's x 0,01.
        { "10R", "10R", { { R3, "10", 2, CinqPourCent }, { E, "1,24", 3, UnPourCent } } },
        { "96R", "96R", { { R3, "96", 2, CinqPourCent }, { E, "9,76", 3, UnPourCent } } },
        { "01R", "01R", { { R3, "1", 2, CinqPourCent }, { E, "1", 3, UnPourCent } } },
        // Beyond EIA-96's indices only the point remains.
        { "97R", "97R", { { R3, "97", 2, CinqPourCent } } },
        // Jumpers: every marking whose value is 0 in some scheme, its zeros written in any of them, reads as the
        // jumper only, without a tolerance (00R is not EIA-96's index 00 either).
        { "0", "0", { Strap } },
        { "000", "000", { Strap } },
        { "0000", "0000", { Strap } },
        { "0001", "0001", { Strap } },
        { "0009", "0009", { Strap } },
        { "009", "009", { Strap } },
        { "001", "001", { Strap } },
        { "00R", "00R", { Strap } },
        { "R00", "R00", { Strap } },
        { "0R0", "0R0", { Strap } },
        { "000R", "000R", { Strap } },
        { "00R0", "00R0", { Strap } },
        { "R000", "R000", { Strap } },
        { " r00 ", "R00", { Strap } },
        // Blanks around and lower case.
        { "  4r7\t", "4R7", { { R3, "4,7", 2, CinqPourCent } } },
        { "01c", "01C", { { E, "10 K", 3, UnPourCent } } },
        { "68s", "68S", { { E, "49,9", 3, UnPourCent } } },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        const DecodageMarquage d = DecodeMarquage(c.texte);
        EXPECT_EQ(d.refus, RefusMarquage::Aucun);
        EXPECT_EQ(d.code, c.code);
        EXPECT_EQ(lectures(d), c.attendu);
    }
}

TEST(DecodeMarquage, RefusesAnythingElseWithTheReason)
{
    using namespace std::string_literals;
    const struct {
        std::string texte;
        RefusMarquage refus;
    } cas[] = {
        { "", RefusMarquage::Vide },
        { " \t ", RefusMarquage::Vide },
        { "47", RefusMarquage::Longueur },
        { "00", RefusMarquage::Longueur },
        { "1R", RefusMarquage::Longueur },
        { "47000", RefusMarquage::Longueur },
        { "R4700", RefusMarquage::Longueur },
        { std::string(100000, '4'), RefusMarquage::Longueur },
        { "4K7", RefusMarquage::Forme },
        { "4M7", RefusMarquage::Forme },
        { "R4R", RefusMarquage::Forme },
        { "RRR", RefusMarquage::Forme },
        { "ABC", RefusMarquage::Forme },
        { "01G", RefusMarquage::Forme },
        { "1C2", RefusMarquage::Forme },
        { "01CC", RefusMarquage::Forme },
        { "4,7", RefusMarquage::Forme },
        { "4 7", RefusMarquage::Forme },
        { "-47", RefusMarquage::Forme },
        { "4R7\n", RefusMarquage::Forme },
        { "47\0"s, RefusMarquage::Forme },
        { "4\xC3\xA9", RefusMarquage::Forme },
        { "\xFF\xFE\xFD", RefusMarquage::Forme },
        { "00C", RefusMarquage::IndiceEia96 },
        { "97A", RefusMarquage::IndiceEia96 },
        { "99F", RefusMarquage::IndiceEia96 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.substr(0, 20));
        const DecodageMarquage d = DecodeMarquage(c.texte);
        EXPECT_EQ(d.refus, c.refus);
        EXPECT_TRUE(d.lectures.empty());
    }
}

TEST(MarquagesDe, EachFamilyWhereItsDigitsHoldTheValueExactly)
{
    const struct {
        long double ohms;
        const char* trois;
        const char* quatre;
        const char* eia96;
        const char* eia96Aussi;
    } cas[] = {
        { 4700, "472", "4701", "", "" },
        { 10, "100", "10R0", "01X", "01S" },
        { 100, "101", "1000", "01A", "" },
        { 1000, "102", "1001", "01B", "01H" },
        { 10000, "103", "1002", "01C", "" },
        { 240000, "244", "2403", "", "" },
        { 1000000, "105", "1004", "01E", "" },
        { 4.7L, "4R7", "4R70", "", "" },
        { 1, "1R0", "1R00", "01Y", "01R" },
        { 0.47L, "R47", "R470", "", "" },
        { 0.1L, "R10", "R100", "01Z", "" },
        { 0.05L, "R05", "R050", "", "" },
        { 0.005L, "", "R005", "", "" },
        { 0.0005L, "", "", "", "" },
        { 49.9L, "", "49R9", "68X", "68S" },
        { 1.24L, "", "1R24", "10Y", "10R" },
        { 97600000, "", "9765", "96F", "" },
        { 99000000, "996", "9905", "", "" },
        { 99e9L, "999", "9908", "", "" },
        { 1e11L, "", "1009", "", "" },
        { 1e12L, "", "", "", "" },
        { 1.005L, "", "", "", "" },
        { 102e6L, "", "1026", "", "" }, // E96's 102 at x 10^6, one step past F
        { 0, "000", "0000", "", "" },
        // The calculator's values carry the rounding of its factors 0,01 and 0,1.
        { 47 * static_cast<long double>(0.01), "R47", "R470", "", "" },
        { 499 * static_cast<long double>(0.1), "", "49R9", "68X", "68S" },
        { -4700, "", "", "", "" },
        { std::numeric_limits<long double>::infinity(), "", "", "", "" },
        { std::numeric_limits<long double>::quiet_NaN(), "", "", "", "" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(FormatGeneral(c.ohms, ','));
        const MarquagesValeur m = MarquagesDe(c.ohms);
        EXPECT_EQ(m.troisCaracteres, c.trois);
        EXPECT_EQ(m.quatreCaracteres, c.quatre);
        EXPECT_EQ(m.eia96, c.eia96);
        EXPECT_EQ(m.eia96Aussi, c.eia96Aussi);
    }
}

// Every E96 entry with every multiplier letter: the code decodes to the entry times the letter's power, and the
// value gives back the code (with the pair's first letter) and the other letter of the pair.
TEST(MarquagesDe, EveryEia96CodeMakesARoundTrip)
{
    const struct {
        char lettre;
        char autre;
        int puissance;
    } lettres[] = { { 'Z', 0, -3 }, { 'Y', 'R', -2 }, { 'X', 'S', -1 }, { 'A', 0, 0 }, { 'B', 'H', 1 }, { 'C', 0, 2 },
        { 'D', 0, 3 }, { 'E', 0, 4 }, { 'F', 0, 5 } };
    for (int indice = 1; indice <= 96; ++indice) {
        for (const auto& l : lettres) {
            const std::string chiffres { static_cast<char>('0' + indice / 10), static_cast<char>('0' + indice % 10) };
            const std::string code = chiffres + l.lettre;
            SCOPED_TRACE(code);
            const DecodageMarquage d = DecodeMarquage(code);
            ASSERT_EQ(d.lectures.size(), 1u);
            EXPECT_EQ(d.lectures[0].codage, CodageMarquage::Eia96);
            EXPECT_EQ(d.lectures[0].ohms, exact(SerieE96[static_cast<size_t>(indice - 1)], l.puissance));
            const MarquagesValeur m = MarquagesDe(d.lectures[0].ohms);
            EXPECT_EQ(m.eia96, code);
            EXPECT_EQ(m.eia96Aussi, l.autre ? chiffres + l.autre : "");
            if (l.autre) {
                const DecodageMarquage aussi = DecodeMarquage(m.eia96Aussi);
                ASSERT_FALSE(aussi.lectures.empty());
                EXPECT_EQ(aussi.lectures.back().codage, CodageMarquage::Eia96);
                EXPECT_EQ(aussi.lectures.back().ohms, d.lectures[0].ohms);
            }
        }
    }
}

// Every value the calculator shows with 4 bands (two digits) and 5 bands (three) within its range: its marking of
// that many digits exists, decodes to the value the calculator writes, and a typed decoded value sets the same
// bands again. Where the three digits are an E96 entry, the EIA-96 code does the same.
TEST(MarquagesDe, EveryValueOfTheCalculatorMakesARoundTrip)
{
    int valeurs = 0;
    for (int nbAnneaux : { 4, 5 }) {
        CodeCouleurs calcul;
        calcul.Demarre();
        calcul.setRadioGroupNbAnneaux(nbAnneaux - 4);
        for (int n = 1; n < (nbAnneaux == 4 ? 100 : 1000); ++n) {
            for (int multiplicateur = 0; multiplicateur < static_cast<int>(ElementsMultipl.size()); ++multiplicateur) {
                calcul.anneaux.ComboBoxChiffre1 = nbAnneaux == 4 ? n / 10 : n / 100;
                calcul.anneaux.ComboBoxChiffre2 = nbAnneaux == 4 ? n % 10 : n / 10 % 10;
                calcul.anneaux.ComboBoxChiffre3 = nbAnneaux == 4 ? 0 : n % 10;
                calcul.anneaux.ComboBoxMultipl = multiplicateur;
                calcul.CalculValeur();
                if (calcul.Valeur() < ValeurMinimum || calcul.Valeur() > ValeurMaximum)
                    continue;
                ++valeurs;
                const std::string texte = calcul.legendes().LabelValeur;
                SCOPED_TRACE(texte + (nbAnneaux == 4 ? ", 4 bands" : ", 5 bands"));
                const MarquagesValeur m = MarquagesDe(calcul.Valeur());
                std::vector<std::string> codes { m.quatreCaracteres };
                if (nbAnneaux == 4)
                    codes.push_back(m.troisCaracteres);
                if (!m.eia96.empty())
                    codes.push_back(m.eia96);
                for (const std::string& code : codes) {
                    SCOPED_TRACE(code);
                    const DecodageMarquage d = DecodeMarquage(code);
                    ASSERT_FALSE(d.lectures.empty());
                    // "10R" style codes are never produced: below 10 ohms R is the point, EIA-96 uses Y.
                    ASSERT_EQ(d.lectures.size(), 1u);
                    const LectureMarquage& lecture = d.lectures[0];
                    EXPECT_EQ(FormatValeur(lecture.ohms, ','), texte);
                    ASSERT_EQ(RefusCalculatrice(lecture), Message::Aucun);
                    CodeCouleurs retour;
                    retour.Demarre();
                    retour.setNbAnneaux(CodeCouleurs::NbAnneauxPour(lecture));
                    ASSERT_EQ(retour.PositionneAnneaux(static_cast<double>(lecture.ohms)), Message::Aucun);
                    EXPECT_EQ(retour.legendes().LabelValeur, texte);
                }
            }
        }
    }
    EXPECT_GT(valeurs, 2000); // the loops really ran over the range
}

TEST(RefusCalculatrice, TheCalculatorsRangeWithoutZero)
{
    const struct {
        const char* code;
        Message attendu;
    } cas[] = {
        { "R10", Message::Aucun },
        { "01Z", Message::Aucun },
        { "996", Message::Aucun },
        { "96F", Message::Aucun },
        { "R09", Message::Minimum },
        { "0", Message::Minimum },
        { "0R0", Message::Minimum },
        { "997", Message::Maximum },
        { "9905", Message::Aucun },
        { "9906", Message::Maximum },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const DecodageMarquage d = DecodeMarquage(c.code);
        ASSERT_EQ(d.lectures.size(), 1u);
        EXPECT_EQ(RefusCalculatrice(d.lectures[0]), c.attendu);
    }
}

// What the page and the tool show of a reading, and the bands the calculator takes for it: a scheme of three
// characters prints two significant digits of a 5 % part, four bands; four characters and EIA-96 print three of a
// 1 % part, five bands.
TEST(MarquageCms, AReadingsUsualToleranceAndItsBands)
{
    const struct {
        const char* code;
        const char* tolerance;
        int nbAnneaux;
    } cas[] = {
        { "472", "5 %", 4 },
        { "R47", "5 %", 4 },
        { "4701", "1 %", 5 },
        { "49R9", "1 %", 5 },
        { "01C", "1 %", 5 },
        { "01Z", "1 %", 5 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const DecodageMarquage d = DecodeMarquage(c.code);
        ASSERT_EQ(d.lectures.size(), 1u);
        EXPECT_EQ(ToleranceUsuelle(d.lectures[0]), std::optional<std::string_view>(c.tolerance));
        EXPECT_EQ(TexteToleranceUsuelle(d.lectures[0]), c.tolerance);
        EXPECT_EQ(CodeCouleurs::NbAnneauxPour(d.lectures[0]), c.nbAnneaux);
    }
    // "10R" reads two ways, each with its own tolerance and bands.
    const DecodageMarquage deux = DecodeMarquage("10R");
    ASSERT_EQ(deux.lectures.size(), 2u);
    EXPECT_EQ(TexteToleranceUsuelle(deux.lectures[0]), "5 %");
    EXPECT_EQ(CodeCouleurs::NbAnneauxPour(deux.lectures[0]), 4);
    EXPECT_EQ(TexteToleranceUsuelle(deux.lectures[1]), "1 %");
    EXPECT_EQ(CodeCouleurs::NbAnneauxPour(deux.lectures[1]), 5);
    // A jumper has no tolerance: JSON writes null, a page or a line a dash.
    for (const char* strap : { "0", "000", "R00" }) {
        const DecodageMarquage d = DecodeMarquage(strap);
        ASSERT_EQ(d.lectures.size(), 1u) << strap;
        EXPECT_EQ(ToleranceUsuelle(d.lectures[0]), std::nullopt) << strap;
        EXPECT_EQ(TexteToleranceUsuelle(d.lectures[0]), "-") << strap;
    }
}
