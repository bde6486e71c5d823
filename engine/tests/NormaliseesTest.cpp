// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"
#include "FormatValeur.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

using namespace ohmaton;

namespace {

// IEC 60063 stated independently of the tables: E48 and E96 follow round(100 x 10^(i/n)) without exception,
// E192 except at one place; E24 follows round(10 x 10^(i/24)) x 10 except at eight places; E12, E6 and E3 take
// every second, fourth and eighth E24 value. Every table ends with 1000, the first value of the next decade.
std::vector<int> serieParFormule(int n)
{
    std::vector<int> serie;
    // Dividing by n as a double keeps the exponent fractional; integer division would give 0 for
    // every i and a table of 100s. For n = 48, i = 1 gives 100 x 10^(1/48) = 104.9, rounded to
    // 105.
    for (int i = 0; i < n; ++i)
        serie.push_back(static_cast<int>(std::lround(100 * std::pow(10.0, i / static_cast<double>(n)))));
    // With this entry the result has n + 1 values, which is why the sizes expected in
    // TablesHoldTheIecValues are 49 and 97 rather than 48 and 96.
    serie.push_back(1000);
    return serie;
}

std::vector<int> serieE192Iec()
{
    std::vector<int> serie = serieParFormule(192);
    // Checking the 919 before replacing it proves that the correction lands on the intended index.
    // It has to be an EXPECT: the ASSERT macros of GoogleTest return without a value, which does
    // not compile in a function returning a vector.
    EXPECT_EQ(serie[185], 919) << "the formula at E192 index 185";
    serie[185] = 920;
    return serie;
}

std::vector<int> serieE24Iec()
{
    // Index -> (what the formula gives, what the standard has).
    const std::map<int, std::pair<int, int>> exceptions {
        { 10, { 260, 270 } },
        { 11, { 290, 300 } },
        { 12, { 320, 330 } },
        { 13, { 350, 360 } },
        { 14, { 380, 390 } },
        { 15, { 420, 430 } },
        { 16, { 460, 470 } },
        { 22, { 830, 820 } },
    };
    std::vector<int> serie;
    for (int i = 0; i < 24; ++i) {
        // Rounding happens on two digits and the result is scaled afterwards, so every entry ends
        // in 0. Index 10 gives 10 x 10^(10/24) = 26.1, then 26, then 260, which the map below
        // turns into 270.
        int valeur = static_cast<int>(std::lround(10 * std::pow(10.0, i / 24.0))) * 10;
        if (const auto e = exceptions.find(i); e != exceptions.end()) {
            // The formula's own result is checked before it is overridden, so an exception
            // attached to the wrong index fails here and not just later as a table mismatch.
            EXPECT_EQ(valeur, e->second.first) << "the formula at E24 index " << i;
            valeur = e->second.second;
        }
        serie.push_back(valeur);
    }
    serie.push_back(1000);
    return serie;
}

// The step must not be 0, or the loop would never end, and it must divide 24 to keep the closing
// entry. From the 25 values of E24, step 8 takes indices 0, 8, 16 and 24: 100, 220, 470 and 1000.
std::vector<int> uneSurPas(const std::vector<int>& serie, size_t pas)
{
    std::vector<int> extrait;
    for (size_t i = 0; i < serie.size(); i += pas)
        extrait.push_back(serie[i]);
    return extrait; // the closing 1000 sits at an index that every step divides
}

// std::span has no equality operator, so a table is copied into a vector to be compared with
// EXPECT_EQ, which also prints the elements when they differ.
std::vector<int> enVecteur(std::span<const int> table)
{
    return { table.begin(), table.end() };
}

// Each call gives a separate engine that has been through Demarre. The tests take a new one per
// case where values remembered from an earlier case could otherwise show through.
CodeCouleurs demarre()
{
    CodeCouleurs code;
    code.Demarre();
    return code;
}

// All five numbers are list positions, not ohms or percent. Multiplier position m stands for 10^(m
// - 2): 0 is x 0,01, 2 is x 1 and 4 is x 100, while SansSelection counts as x 0,001. The digit
// positions equal the digits. What a tolerance position means can depend on the band count: 2 is 1
// % in four bands but 20 % in three.
struct Bandes {
    int d1, d2, d3, multipl, tolerance;
    bool operator==(const Bandes&) const = default;
};

// GoogleTest finds this operator through the namespace of Bandes and uses it to print a failed
// comparison. The multiplier and tolerance come out as positions, so 4,75 K at 1 % reads "4,7,5 x3
// t2".
std::ostream& operator<<(std::ostream& flux, const Bandes& b)
{
    return flux << b.d1 << "," << b.d2 << "," << b.d3 << " x" << b.multipl << " t" << b.tolerance;
}

// Puts the engine in a band count and band state as a user would: the radio group first, then the lists.
void regle(CodeCouleurs& code, int nbAnneaux, Bandes b)
{
    // The radio group counts from four bands: 4 gives 0, 5 gives 1, 6 gives 2, and 3 gives -1.
    code.setRadioGroupNbAnneaux(nbAnneaux - 4);
    // The whole structure is replaced, so ComboBoxCoefTemp does not keep a value set earlier. A
    // test that needs a coefficient sets it after this call and calculates again, as
    // InThreeAndSixBands does.
    code.anneaux = { b.d1, b.d2, b.d3, b.multipl, b.tolerance };
    // Writing to anneaux just changes the positions; the labels and the remembered series values
    // follow from this calculation.
    code.CalculValeur();
}

// The order matters: the tests pair ToutesSeries[s] with LabelValE[s], and elsewhere index
// LabelValE with the enum value itself.
constexpr std::array<Serie, NombreSeries> ToutesSeries { Serie::E6, Serie::E12, Serie::E24, Serie::E48, Serie::E96 };

// Every member of a series from 0,1 ohm to 99 M, ascending, each read from its text ("470e-3") by the C library,
// which rounds it once, apart from the engine's own arithmetic.
std::vector<double> membresDansLaPlage(SerieIec serie)
{
    std::vector<double> membres;
    const std::span<const int> table = TableSerie(serie);
    // The powers reach past both ends of the range (100e-5 is 0,001 and 100e7 is 10^9), and the
    // bounds test below does the cutting. The inner loop leaves out the closing 1000, which would
    // repeat the 100 of the next power.
    for (int puissance = -5; puissance <= 7; ++puissance)
        for (size_t i = 0; i + 1 < table.size(); ++i) {
            // The text has no decimal mark, so strtod reads it the same way whatever the locale.
            const std::string texte = std::to_string(table[i]) + 'e' + std::to_string(puissance);
            const double membre = std::strtod(texte.c_str(), nullptr);
            // Both ends belong to the range. "100e-3" and the literal 0.1 round to the same
            // double, so the first member is kept, and the 91 M of E24 is its last.
            if (membre >= 0.1 && membre <= 99e6)
                membres.push_back(membre);
        }
    return membres;
}

// The members strictly below and above a value nearest to it, found by looking at every one.
VoisinesSerie parForceBrute(const std::vector<double>& membres, double valeur)
{
    VoisinesSerie voisines;
    // Written as a negation so that NaN, for which every comparison is false, is turned away along
    // with zero and negative values.
    if (!(valeur > 0))
        return voisines;
    // This relies on the members being in ascending order: the lower neighbour is overwritten
    // until the last smaller member, while the upper one is kept from the first larger member. A
    // member equal to the value sets neither, so 4700 in E24 gives 4300 and 5100.
    for (const double membre : membres) {
        if (membre < valeur)
            voisines.dessous = membre;
        else if (membre > valeur && !voisines.dessus)
            voisines.dessus = membre;
    }
    return voisines;
}

// The comparison is exact, and an empty side matches only an empty side. Both checks are
// non-fatal, so a wrong lower neighbour does not hide a wrong upper one; the caller's SCOPED_TRACE
// tells which case it was.
void attendVoisines(const VoisinesSerie& obtenues, const VoisinesSerie& attendues)
{
    EXPECT_EQ(obtenues.dessous, attendues.dessous);
    EXPECT_EQ(obtenues.dessus, attendues.dessus);
}

} // namespace

TEST(SeriesNormalisees, TablesHoldTheIecValues)
{
    const std::vector<int> e24 = serieE24Iec();
    // The rows must stay in the order of ToutesSeriesIec, because the loops below pair the two by
    // index. The last column counts the closing 1000, hence 25 for E24.
    const struct {
        const char* nom;
        std::span<const int> table;
        std::vector<int> iec;
        size_t taille;
    } series[] = {
        { "E3", SerieE3, uneSurPas(e24, 8), 4 },
        { "E6", SerieE6, uneSurPas(e24, 4), 7 },
        { "E12", SerieE12, uneSurPas(e24, 2), 13 },
        { "E24", SerieE24, e24, 25 },
        { "E48", SerieE48, serieParFormule(48), 49 },
        { "E96", SerieE96, serieParFormule(96), 97 },
        { "E192", SerieE192, serieE192Iec(), 193 },
    };
    for (size_t i = 0; i < std::size(series); ++i) {
        const auto& s = series[i];
        SCOPED_TRACE(s.nom);
        // This checks the reference list itself, so a mistake in building it is not mistaken for
        // one in the engine's table.
        EXPECT_EQ(s.iec.size(), s.taille);
        EXPECT_EQ(enVecteur(s.table), s.iec);
        // Every series by its name and its place among all seven.
        const SerieIec serie = ToutesSeriesIec[i];
        EXPECT_EQ(NomSerie(serie), s.nom);
        // Comparing addresses and not contents requires TableSerie to hand out the very table
        // named in the row.
        EXPECT_EQ(TableSerie(serie).data(), s.table.data());
        EXPECT_EQ(SerieParNom(s.nom), serie);
    }
    // The order the engine searches them in is the order of the labels, E3 and E192 left out.
    for (size_t i = 0; i < Series.size(); ++i) {
        // The offset of one steps over E3: Series[0] is matched with the E6 row and Series[4] with
        // the E96 row, so the E192 row is never reached.
        EXPECT_EQ(Series[i].data(), series[i + 1].table.data()) << series[i + 1].nom;
        EXPECT_EQ(VersSerieIec(ToutesSeries[i]), ToutesSeriesIec[i + 1]);
    }
}

TEST(SeriesNormalisees, NamesReadAsWritten)
{
    // A lower-case letter is accepted, but the rest must match exactly: no spaces inside or after,
    // no leading zero in the number, no doubled letter, and no number outside the seven series.
    // The empty text gives no series.
    const struct {
        const char* texte;
        std::optional<SerieIec> serie;
    } cas[] = {
        { "e24", SerieIec::E24 },
        { "E192", SerieIec::E192 },
        { "e3", SerieIec::E3 },
        { "E", std::nullopt },
        { "", std::nullopt },
        { "24", std::nullopt },
        { "E 24", std::nullopt },
        { "E24 ", std::nullopt },
        { "E024", std::nullopt },
        { "EE24", std::nullopt },
        { "E384", std::nullopt },
        { "F24", std::nullopt },
    };
    for (const auto& c : cas)
        EXPECT_EQ(SerieParNom(c.texte), c.serie) << c.texte;
}

// The range 100 to 999 is that of a value scaled to three digits. The closing 1000 can be chosen,
// as for 999, and that is how a result moves into the next decade.
TEST(SeriesNormalisees, NearestEntryWithTheUpperOneOnATie)
{
    // Checked against every entry for every normalised number: nothing strictly nearer, and a tie goes up.
    for (const SerieIec s : ToutesSeriesIec) {
        const std::span<const int> serie = TableSerie(s);
        for (int n = 100; n <= 999; ++n) {
            const int choisi = PlusProcheNormalisee(serie, n);
            // Membership is checked first, since the distance test below would also accept a
            // number that is nearer than every entry but is not in the table, such as n itself.
            ASSERT_NE(std::find(serie.begin(), serie.end(), choisi), serie.end()) << n;
            for (const int entree : serie) {
                const int ecart = std::abs(entree - n), ecartChoisi = std::abs(choisi - n);
                // For n = 125 in E6, both 100 and 150 are 25 away. Choosing 100 fails when the
                // loop reaches 150, which is equally near but larger; choosing 150 passes for
                // every entry.
                ASSERT_TRUE(ecart > ecartChoisi || (ecart == ecartChoisi && entree <= choisi))
                    << "table of " << serie.size() << ", n = " << n << ": " << choisi << " chosen, " << entree
                    << " at least as near";
            }
        }
    }
}

TEST(CalculNormalisees, NearestValuesInTheDecadeOfTheBands)
{
    // The expected values come from scaling to three digits, choosing the nearest entry and
    // scaling back. Bands 0,0,5 x 1 give 5 ohms, so 500: E6 has 470, E24 510, E48 511 and E96 499,
    // shown as 4,7, 5,1, 5,11 and 4,99. Bands 0,4 x 0,01 give 400, midway between 330 and 470 in
    // E6, so 0,047.
    const struct {
        const char* nom;
        int nbAnneaux;
        Bandes bandes;
        std::array<const char*, NombreSeries> textes;
        std::array<double, NombreSeries> valeurs;
    } cas[] = {
        { "4 bands 4,7 x 100", 4, { 4, 7, 0, 4, 1 }, { "4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K" },
            { 4700, 4700, 4700, 4640, 4750 } },
        { "5 bands 4,7,5 x 10", 5, { 4, 7, 5, 3, 1 }, { "4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K" },
            { 4700, 4700, 4700, 4640, 4750 } },
        { "4 bands 1,2 x 1, hidden digit not read", 4, { 1, 2, 9, 2, 1 }, { "10", "12", "12", "12,1", "12,1" },
            { 10, 12, 12, 12.1, 12.1 } },
        { "5 bands 1,2,5 x 1, midway goes up", 5, { 1, 2, 5, 2, 1 }, { "150", "120", "130", "127", "124" },
            { 150, 120, 130, 127, 124 } },
        { "4 bands 9,9 x 100, the next decade wins", 4, { 9, 9, 0, 4, 1 }, { "10 K", "10 K", "10 K", "10 K", "10 K" },
            { 1e4, 1e4, 1e4, 1e4, 1e4 } },
        { "5 bands 0,0,5 x 1, scaled by 100", 5, { 0, 0, 5, 2, 1 }, { "4,7", "4,7", "5,1", "5,11", "4,99" },
            { 4.7, 4.7, 5.1, 5.11, 4.99 } },
        { "4 bands 4,7 x 0,01", 4, { 4, 7, 0, 0, 1 }, { "0,47", "0,47", "0,47", "0,464", "0,475" },
            { 0.47, 0.47, 0.47, 0.464, 0.475 } },
        { "4 bands 0,4 x 0,01, scaled by 10", 4, { 0, 4, 0, 0, 1 }, { "0,047", "0,039", "0,039", "0,0402", "0,0402" },
            { 0.047, 0.039, 0.039, 0.0402, 0.0402 } },
        { "4 bands 0,1 x 0,01, the smallest the lists show", 4, { 0, 1, 0, 0, 1 },
            { "0,01", "0,01", "0,01", "0,01", "0,01" }, { 0.01, 0.01, 0.01, 0.01, 0.01 } },
        { "5 bands 4,0,2, no multiplier selected", 5, { 4, 0, 2, SansSelection, 1 },
            { "0,47", "0,39", "0,39", "0,402", "0,402" }, { 0.47, 0.39, 0.39, 0.402, 0.402 } },
        { "5 bands 9,9,9 x 10 M", 5, { 9, 9, 9, 9, 1 }, { "10000 M", "10000 M", "10000 M", "10000 M", "10000 M" },
            { 1e10, 1e10, 1e10, 1e10, 1e10 } },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        regle(code, c.nbAnneaux, c.bandes);
        for (size_t s = 0; s < NombreSeries; ++s) {
            SCOPED_TRACE(testing::Message() << "series " << s);
            EXPECT_EQ(code.legendes().LabelValE[s], c.textes[s]);
            // EXPECT_DOUBLE_EQ allows a few units in the last place, because scaling back by a
            // power of ten may not land on the same double as the literal.
            EXPECT_DOUBLE_EQ(code.ValE(ToutesSeries[s]), c.valeurs[s]);
        }
    }
}

TEST(CalculNormalisees, AnySeriesByTheRuleOfTheLabels)
{
    // Here E3 and E192 are asked for directly, as they have no label. For 8,0 x 10 M the scaled
    // number is 800: E3 goes up to 1000, hence 10^9, while E192 has 796 and 806 and takes the
    // nearer 796, hence 7,96 x 10^8.
    const struct {
        const char* nom;
        int nbAnneaux;
        Bandes bandes;
        double e3, e192;
    } cas[] = {
        { "4 bands 4,7 x 100", 4, { 4, 7, 0, 4, 1 }, 4700, 4700 },
        { "5 bands 9,1,9 x 10, the 920 of E192", 5, { 9, 1, 9, 3, 1 }, 10000, 9200 },
        { "5 bands 3,4,5 x 1, E3 midway between 220 and 470 goes up", 5, { 3, 4, 5, 2, 1 }, 470, 344 },
        { "5 bands 3,4,4 x 1, E3 nearer 220", 5, { 3, 4, 4, 2, 1 }, 220, 344 },
        { "4 bands 0,4 x 0,01, scaled by 10", 4, { 0, 4, 0, 0, 1 }, 0.047, 0.0402 },
        { "4 bands 8,0 x 10 M", 4, { 8, 0, 0, 9, 1 }, 1e9, 7.96e8 },
        { "zero", 4, { 0, 0, 0, 4, 1 }, 0, 0 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        // In the zero row, ValeurNormalisee must return 0, whereas ValE keeps what it held before.
        // That is why the loop below expects 0 there instead of comparing the two.
        regle(code, c.nbAnneaux, c.bandes);
        EXPECT_DOUBLE_EQ(code.ValeurNormalisee(SerieIec::E3), c.e3);
        EXPECT_DOUBLE_EQ(code.ValeurNormalisee(SerieIec::E192), c.e192);
        // The five series of the labels give what the labels remember.
        for (const Serie serie : ToutesSeries)
            EXPECT_EQ(code.ValeurNormalisee(VersSerieIec(serie)), c.e3 == 0 ? 0 : code.ValE(serie));
    }
}

// Both settings go to the same engine on purpose: the first leaves values to remember, the second
// brings the value to zero. The labels then follow the zero, while ValE still returns the results
// for 4 700 ohms.
TEST(CalculNormalisees, ZeroShowsZeroAndKeepsTheRememberedValues)
{
    CodeCouleurs code = demarre();
    regle(code, 4, { 4, 7, 0, 4, 1 });
    regle(code, 4, { 0, 0, 0, 4, 1 });
    ASSERT_EQ(code.legendes().LabelValeur, "0");
    const double retenues[] = { 4700, 4700, 4700, 4640, 4750 };
    for (size_t s = 0; s < NombreSeries; ++s) {
        EXPECT_EQ(code.legendes().LabelValE[s], "0");
        EXPECT_EQ(code.ValE(ToutesSeries[s]), retenues[s]);
    }
}

TEST(AppliqueNormalisee, ToleranceBandCountAndValue)
{
    // The rows also fix the order of steps in a click. The tolerance position changes first, then
    // the band count, which recalculates, and last the value is applied or refused. So a refusal
    // leaves the new tolerance position in place; its label shows the new text if the band count
    // changed ("5 %") and the old one if it did not ("1 %").
    const struct {
        const char* nom;
        int nbAnneaux;
        Bandes avant;
        const char* saisie; // typed into the search field after the bands are set, when not null
        Serie serie;
        const char* legendeCliquee; // what the clicked label showed
        Message message;
        int nbAnneauxApres;
        Bandes apres;
        const char* valeur;
        const char* tolerance; // the tolerance label, which only a calculation rewrites
    } cas[] = {
        { "E12 turns 1 % into 5 %", 4, { 4, 7, 0, 4, 2 }, nullptr, Serie::E12, "4,7 K", Message::Aucun, 4,
            { 4, 7, 0, 4, 1 }, "4,7 K", "5 %" },
        { "E6 keeps 10 %", 4, { 4, 7, 0, 4, 0 }, nullptr, Serie::E6, "4,7 K", Message::Aucun, 4, { 4, 7, 0, 4, 0 },
            "4,7 K", "10 %" },
        { "E24 turns 0,1 % into 5 %", 4, { 4, 7, 0, 4, 6 }, nullptr, Serie::E24, "4,7 K", Message::Aucun, 4,
            { 4, 7, 0, 4, 1 }, "4,7 K", "5 %" },
        { "E96 from 4 bands after '4,7K'", 4, { 0, 0, 0, 3, 1 }, "4,7K", Serie::E96, "4,75 K", Message::Aucun, 5,
            { 4, 7, 5, 3, 2 }, "4,75 K", "1 %" },
        { "E48 with 5 bands applies what the label shows", 5, { 4, 7, 0, 3, 1 }, nullptr, Serie::E48, "4,64 K",
            Message::Aucun, 5, { 4, 6, 4, 3, 3 }, "4,64 K", "2 %" },
        // The band switch recalculates the remembered values from the switched bands; the click still applies the
        // value its label showed.
        { "E6 from 5 bands 1,2,5 applies the 150 it shows, not 100", 5, { 1, 2, 5, 2, 1 }, nullptr, Serie::E6, "150",
            Message::Aucun, 4, { 1, 5, 0, 3, 1 }, "150", "5 %" },
        { "E6 from 5 bands 1,8,5 applies the 220 it shows, not 150", 5, { 1, 8, 5, 2, 1 }, nullptr, Serie::E6, "220",
            Message::Aucun, 4, { 2, 2, 0, 3, 1 }, "220", "5 %" },
        { "'1K06' with 5 bands: E24 applies the 1,1 K it shows, not 1 K", 5, { 0, 0, 0, 2, 1 }, "1K06", Serie::E24,
            "1,1 K", Message::Aucun, 4, { 1, 1, 0, 4, 1 }, "1,1 K", "5 %" },
        { "'4789' then E48 applies the 4 640 it shows, not 4 870", 4, { 0, 0, 0, 3, 1 }, "4789", Serie::E48, "4,64 K",
            Message::Aucun, 5, { 4, 6, 4, 3, 3 }, "4,64 K", "2 %" },
        { "E48 from 4 bands x 0,01 applies 0,464, not ten times more", 4, { 4, 7, 0, 0, 1 }, nullptr, Serie::E48,
            "0,464", Message::Aucun, 5, { 4, 6, 4, SansSelection, 3 }, "0,464", "2 %" },
        { "E48 from 4 bands 0,4 x 0,01 shows 0,0402: minimum after the switch", 4, { 0, 4, 0, 0, 1 }, nullptr,
            Serie::E48, "0,0402", Message::Minimum, 5, { 0, 4, 0, 0, 3 }, "0,4", "2 %" },
        { "E6 100 M: maximum, the tolerance list already changed", 4, { 9, 9, 0, 8, 2 }, nullptr, Serie::E6, "100 M",
            Message::Maximum, 4, { 9, 9, 0, 8, 1 }, "99 M", "1 %" },
        { "E6 100 M after the switch to 4 bands: maximum", 5, { 9, 9, 5, 7, 2 }, nullptr, Serie::E6, "100 M",
            Message::Maximum, 4, { 9, 9, 5, 8, 1 }, "99 M", "5 %" },
        { "E6 from 5 bands x 10 M shows 1500 M: maximum", 5, { 1, 2, 5, 9, 1 }, nullptr, Serie::E6, "1500 M",
            Message::Maximum, 4, { 1, 2, 5, 9, 1 }, "120 M", "5 %" },
        { "E96 10000 M: maximum", 5, { 9, 9, 9, 9, 0 }, nullptr, Serie::E96, "10000 M", Message::Maximum, 5,
            { 9, 9, 9, 9, 2 }, "9990 M", "10 %" },
        { "E6 0,01: minimum", 4, { 0, 1, 0, 0, 2 }, nullptr, Serie::E6, "0,01", Message::Minimum, 4, { 0, 1, 0, 0, 1 },
            "0,01", "1 %" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        // The bands come first because the text, where there is one, is applied to the band count
        // already chosen. The digits it leaves in the bands replace those of the row.
        regle(code, c.nbAnneaux, c.avant);
        if (c.saisie)
            ASSERT_EQ(code.AppliqueSaisie(c.saisie), Message::Aucun);
        // If the label did not show the expected text, the result of the click would mean nothing,
        // so the case stops here. The enum value is used as the label's index.
        ASSERT_EQ(code.legendes().LabelValE[static_cast<size_t>(c.serie)], c.legendeCliquee);

        // The value applied is the one shown before the band count changed. Bands 1,2,5 x 1 show
        // 150 for E6; the switch to four bands makes them 1,2 x 10, that is 120, whose nearest E6
        // value is 100, yet the click must give 150.
        EXPECT_EQ(code.AppliqueNormalisee(c.serie), c.message);
        EXPECT_EQ(code.NbAnneaux(), c.nbAnneauxApres);
        EXPECT_EQ(code.radioGroupNbAnneaux(), c.nbAnneauxApres - 4);
        const IndicesAnneaux& a = code.anneaux;
        EXPECT_EQ(a.ComboBoxChiffre1, c.apres.d1);
        EXPECT_EQ(a.ComboBoxChiffre2, c.apres.d2);
        EXPECT_EQ(a.ComboBoxChiffre3, c.apres.d3);
        EXPECT_EQ(a.ComboBoxMultipl, c.apres.multipl);
        EXPECT_EQ(a.ComboBoxTolerance, c.apres.tolerance);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
        EXPECT_EQ(code.legendes().LabelTolerance, c.tolerance);
    }
}

TEST(AppliqueNormalisee, AfterZeroAClickAppliesTheRememberedValue)
{
    // All rows start from the 4 700 ohms set before the zero. E6, E12 and E24 remember 4 700 and
    // need two digits with x 100; E48 and E96 remember 4 640 and 4 750 and need three digits with
    // x 10, hence five bands and a multiplier position one lower.
    const struct {
        Serie serie;
        int nbAnneaux;
        Bandes apres;
        const char* valeur;
    } cas[] = {
        { Serie::E6, 4, { 4, 7, 0, 4, 1 }, "4,7 K" },
        { Serie::E12, 4, { 4, 7, 0, 4, 1 }, "4,7 K" },
        { Serie::E24, 4, { 4, 7, 0, 4, 1 }, "4,7 K" },
        { Serie::E48, 5, { 4, 6, 4, 3, 3 }, "4,64 K" },
        { Serie::E96, 5, { 4, 7, 5, 3, 2 }, "4,75 K" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.serie));
        CodeCouleurs code = demarre();
        regle(code, 4, { 4, 7, 0, 4, 1 });
        regle(code, 4, { 0, 0, 0, 4, 1 });
        // The label already shows 0 at this point, so the value the click applies can only come
        // from what the engine remembers, not from the text.
        ASSERT_EQ(code.legendes().LabelValE[static_cast<size_t>(c.serie)], "0");

        // The switch to five bands for E48 and E96 recalculates a zero value: the remembered one stays.
        EXPECT_EQ(code.AppliqueNormalisee(c.serie), Message::Aucun);
        EXPECT_EQ(code.NbAnneaux(), c.nbAnneaux);
        const IndicesAnneaux& a = code.anneaux;
        EXPECT_EQ(a.ComboBoxChiffre1, c.apres.d1);
        EXPECT_EQ(a.ComboBoxChiffre2, c.apres.d2);
        EXPECT_EQ(a.ComboBoxChiffre3, c.apres.d3);
        EXPECT_EQ(a.ComboBoxMultipl, c.apres.multipl);
        EXPECT_EQ(a.ComboBoxTolerance, c.apres.tolerance);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
    }
}

TEST(AppliqueNormalisee, BeforeAnyNonZeroValueAClickGivesZeroTimesOne)
{
    for (const Serie serie : ToutesSeries) {
        SCOPED_TRACE(static_cast<int>(serie));
        CodeCouleurs code = demarre();
        // The engine starts on x 10. Checking it first shows that the x 1 expected below is the
        // work of the click and not the starting state.
        ASSERT_EQ(code.anneaux.ComboBoxMultipl, 3);
        EXPECT_EQ(code.AppliqueNormalisee(serie), Message::Aucun);
        const IndicesAnneaux& a = code.anneaux;
        EXPECT_EQ(a.ComboBoxChiffre1, 0);
        EXPECT_EQ(a.ComboBoxChiffre2, 0);
        EXPECT_EQ(a.ComboBoxChiffre3, 0);
        EXPECT_EQ(a.ComboBoxMultipl, 2); // "x 1"
        EXPECT_EQ(code.legendes().LabelValeur, "0");
        for (const auto& texte : code.legendes().LabelValE)
            EXPECT_EQ(texte, "0");
    }
}

TEST(VoisinageNormalise, NearestEntryAndTheDeviation)
{
    // The deviation is relative and signed: (entry - number) / number, both scaled to three
    // digits. For 4 760 ohms in E24 the entry is 470 and the number 476, so -6 / 476, about -1.3
    // %; a choice in the next decade, such as 1000 for 970, gives a positive one.
    struct Cas {
        const char* nom;
        int nbAnneaux;
        Bandes bandes;
        SerieIec serie;
        double valeur, ecart;
    };
    // clang-format off
    const Cas cas[] = {
        { "on an entry",              4, { 4, 7, 0, 4, 1 }, SerieIec::E24, 4700, 0 },
        { "between two entries",      5, { 4, 7, 6, 3, 1 }, SerieIec::E24, 4700, (470 - 476) / 476.0 },
        { "first of the decade",      4, { 1, 0, 0, 4, 1 }, SerieIec::E24, 1000, 0 },
        { "into the next decade",     4, { 9, 7, 0, 4, 1 }, SerieIec::E12, 10000, (1000 - 970) / 970.0 },
        { "below one ohm",            4, { 0, 5, 0, 0, 1 }, SerieIec::E6, 0.047, (470 - 500) / 500.0 },
        { "five bands, E96",          5, { 1, 0, 1, 6, 2 }, SerieIec::E96, 1.02e6, (102 - 101) / 101.0 },
        { "E3, into the next decade", 4, { 7, 5, 0, 2, 1 }, SerieIec::E3, 100, (1000 - 750) / 750.0 },
        { "E192",                     5, { 9, 1, 9, 2, 2 }, SerieIec::E192, 920, (920 - 919) / 919.0 },
    };
    // clang-format on
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        regle(code, c.nbAnneaux, c.bandes);
        const std::optional<Voisinage> v = code.VoisinageNormalise(c.serie);
        // The result is empty for a zero value, so it is checked before being read; a failure ends
        // the test instead of reading an empty optional.
        ASSERT_TRUE(v);
        EXPECT_DOUBLE_EQ(v->valeur, c.valeur);
        // Compared exactly, unlike the value above: the expected quotient is built from the same
        // small whole numbers, so the deviation has to come from the scaled numbers and not from
        // ohms that have already been rounded.
        EXPECT_EQ(v->ecart, c.ecart);
    }
}

TEST(VoisinageNormalise, AgreesWithTheStandardValuesAndHasNothingForZero)
{
    CodeCouleurs code = demarre();
    // These are 4 760 ohms, 9,99 x 10^9, 0,01 and 9,73 M. The second and third lie outside the
    // range, so for them the comparison with VoisinesStrictes is skipped and the agreement with
    // ValeurNormalisee and ValE is still checked.
    for (const Bandes& b :
        { Bandes { 4, 7, 6, 3, 1 }, Bandes { 9, 9, 9, 9, 1 }, Bandes { 0, 0, 1, 0, 1 }, Bandes { 9, 7, 3, 6, 1 } }) {
        regle(code, 5, b);
        for (const SerieIec serie : ToutesSeriesIec) {
            const auto v = code.VoisinageNormalise(serie);
            ASSERT_TRUE(v);
            EXPECT_EQ(v->valeur, code.ValeurNormalisee(serie));
            // In the range, the nearest entry is the value, or one of the members on either side of it.
            if (v->ecart != 0 && code.Valeur() >= ValeurMinimum && code.Valeur() <= ValeurMaximum) {
                // A value that is itself a member has a deviation of 0 and was left out above,
                // because strict neighbours never include the member. Otherwise the nearest entry
                // must be one of these two.
                const VoisinesSerie voisines = VoisinesStrictes(serie, code.Valeur());
                EXPECT_TRUE(v->valeur == voisines.dessous || v->valeur == voisines.dessus) << NomSerie(serie);
            }
        }
        for (const Serie serie : ToutesSeries)
            EXPECT_EQ(code.VoisinageNormalise(VersSerieIec(serie))->valeur, code.ValE(serie));
    }
    regle(code, 4, { 0, 0, 0, 4, 1 });
    EXPECT_FALSE(code.VoisinageNormalise(SerieIec::E24));
}

TEST(VoisinesStrictes, NextMemberBelowAndAbove)
{
    constexpr auto aucune = std::nullopt;
    const Etendu infini = std::numeric_limits<Etendu>::infinity();
    // The rows bound how close counts as equal. A relative difference of 10^-12 must separate a
    // value from a member, while the far smaller rounding error of 0.01 x 47 must still count as
    // 0,47, with 0,43 and 0,51 around it. A side with no member inside the range stays empty, and
    // zero, negative and NaN leave both empty.
    struct Cas {
        const char* nom;
        SerieIec serie;
        Etendu valeur;
        std::optional<double> dessous, dessus;
    };
    // clang-format off
    const Cas cas[] = {
        { "a member: its two neighbours",      SerieIec::E24, 4700, 4300, 5100 },
        { "between two members",               SerieIec::E24, 4760, 4700, 5100 },
        { "a hair above a member",             SerieIec::E24, 4700 * (1 + 1e-12), 4700, 5100 },
        { "a hair below a member",             SerieIec::E24, 4700 * (1 - 1e-12), 4300, 4700 },
        { "across a decade: 9,5",              SerieIec::E24, 9.5, 9.1, 10 },
        { "10, the first of a decade",         SerieIec::E24, 10, 9.1, 11 },
        { "a hair below 10",                   SerieIec::E24, 10 * (1 - 1e-12), 9.1, 10 },
        { "a hair above 9,1",                  SerieIec::E24, 9.1 * (1 + 1e-12), 9.1, 10 },
        { "0,47 as the bands make it",         SerieIec::E24, static_cast<Etendu>(0.01) * 47, 0.43, 0.51 },
        { "0,105 as typed, an E96 member",     SerieIec::E96, 0.105, 0.102, 0.107 },
        { "0,1 ohm: nothing below",            SerieIec::E24, 0.1, aucune, 0.11 },
        { "0,1 in the extended type",          SerieIec::E6, ValeurMinimum, aucune, 0.15 },
        { "below the range",                   SerieIec::E24, 0.05, aucune, 0.1 },
        { "99 M: nothing above",               SerieIec::E24, 99e6, 91e6, aucune },
        { "above the range",                   SerieIec::E24, 1e9, 91e6, aucune },
        { "infinite",                          SerieIec::E24, infini, 91e6, aucune },
        { "0 has none",                        SerieIec::E24, 0, aucune, aucune },
        { "negative",                          SerieIec::E24, -4700, aucune, aucune },
        { "not a number",                      SerieIec::E24, std::numeric_limits<Etendu>::quiet_NaN(), aucune, aucune },
        { "E3 across two decades",             SerieIec::E3, 75, 47, 100 },
        { "E3's last member under 99 M",       SerieIec::E3, 47e6, 22e6, aucune },
        { "E48's last member under 99 M",      SerieIec::E48, 95e6, 90.9e6, 95.3e6 },
        { "E192's 920",                        SerieIec::E192, 920, 909, 931 },
        { "E192 between two 3-digit members",  SerieIec::E192, 1015, 1010, 1020 },
        { "E192 a hair above its last entry",  SerieIec::E192, 0.988 * (1 + 1e-12), 0.988, 1 },
        { "E192's last member under 99 M",     SerieIec::E192, 98.8e6, 97.6e6, aucune },
    };
    // clang-format on
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        attendVoisines(VoisinesStrictes(c.serie, c.valeur), { c.dessous, c.dessus });
    }
}

// Each member exactly, a hair (10^-12 of it) on either side, midway to the next one, and as typed, against every
// member of the series.
TEST(VoisinesStrictes, AroundEveryMemberAsEveryMemberSays)
{
    for (const SerieIec serie : ToutesSeriesIec) {
        const std::vector<double> membres = membresDansLaPlage(serie);
        // front() on an empty vector is undefined behaviour, so an empty list has to stop the test
        // first.
        ASSERT_FALSE(membres.empty());
        EXPECT_EQ(membres.front(), 0.1) << NomSerie(serie);
        for (size_t i = 0; i < membres.size(); ++i) {
            const double membre = membres[i];
            // The last member has no successor, so the top of the range takes its place: for the
            // 91 M of E24 the midway value is 95 M, which has 91 M below it and nothing above.
            const double suivant = i + 1 < membres.size() ? membres[i + 1] : 99e6;
            // For the first member, the value a hair lower falls just under 0,1 ohm, so this also
            // covers the lower edge, where the lower side is empty and the upper one is 0,1
            // itself.
            for (const double valeur : { membre, membre * (1 + 1e-12), membre * (1 - 1e-12), (membre + suivant) / 2 }) {
                SCOPED_TRACE(testing::Message() << NomSerie(serie) << " " << valeur);
                attendVoisines(VoisinesStrictes(serie, valeur), parForceBrute(membres, valeur));
            }
            // Typed as its text shows it, the member is itself.
            const std::string texte = FormatGeneral(membre, ',');
            const SaisieLue lue = LitSaisie(texte, ',');
            ASSERT_TRUE(lue.ohms) << texte;
            SCOPED_TRACE(texte);
            attendVoisines(VoisinesStrictes(serie, *lue.ohms), parForceBrute(membres, membre));
        }
    }
}

// The window asks for the value the bands show, a multiplier's double times the digits in the extended type: every
// 5-band state in the range, against every member for the value the bands stand for.
TEST(VoisinesStrictes, OfEveryValueTheBandsShow)
{
    // The lists are built once per series, as they are needed for thousands of states. They are
    // indexed by the enum value, which must therefore run from 0 to NombreSeriesIec - 1.
    std::array<std::vector<double>, NombreSeriesIec> membres;
    for (const SerieIec serie : ToutesSeriesIec)
        membres[static_cast<size_t>(serie)] = membresDansLaPlage(serie);
    CodeCouleurs code = demarre();
    // Position 1 is five bands, so all three digits are read. One engine serves all the states,
    // since each iteration sets every band before calculating.
    code.setRadioGroupNbAnneaux(1);
    int etats = 0;
    for (int multipl = SansSelection; multipl <= 9; ++multipl)
        for (int chiffres = 1; chiffres < 1000; ++chiffres) {
            // The number is split into its digits: 475 gives 475 / 100 = 4, 475 / 10 % 10 = 7 and
            // 475 % 10 = 5. Starting at 1 avoids the zero value, which has no neighbours.
            code.anneaux = { chiffres / 100, chiffres / 10 % 10, chiffres % 10, multipl, 1 };
            code.CalculValeur();
            if (code.Valeur() < ValeurMinimum || code.Valeur() > ValeurMaximum)
                continue;
            ++etats;
            // The same state written as text: 475 with multiplier position 3 is "475e1", and with
            // SansSelection "475e-3". The expected neighbours thus come from a value rounded once,
            // while the engine's value comes from a multiplication.
            const std::string texte = std::to_string(chiffres) + 'e' + std::to_string(multipl - 2);
            const double propre = std::strtod(texte.c_str(), nullptr);
            for (const SerieIec serie : ToutesSeriesIec) {
                SCOPED_TRACE(testing::Message() << NomSerie(serie) << " " << texte);
                attendVoisines(
                    VoisinesStrictes(serie, code.Valeur()), parForceBrute(membres[static_cast<size_t>(serie)], propre));
            }
        }
    // Without this count, the test would also pass if the range check skipped everything. Of the
    // 10 989 combinations, about 8 980 lie between 0,1 ohm and 99 M.
    EXPECT_GT(etats, 8000);
}

// The limits are the value minus and plus its tolerance: 4 700 at 5 % is 235 either way, so 4 465
// to 4 935. A zero value gives a range of 0 to 0.
TEST(Plage, TheSelectedToleranceAroundTheValue)
{
    struct Cas {
        int nbAnneaux;
        Bandes bandes;
        long double min, max;
    };
    const Cas cas[] = {
        { 4, { 4, 7, 0, 4, 1 }, 4465, 4935 }, // 4,7 K 5 %
        { 4, { 1, 0, 0, 2, 0 }, 9, 11 }, // 10 ohms 10 %
        { 5, { 1, 0, 0, 2, 6 }, 99.9L, 100.1L }, // 100 ohms 0,1 %
        { 4, { 0, 0, 0, 4, 1 }, 0, 0 },
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<double>(c.max));
        CodeCouleurs code = demarre();
        regle(code, c.nbAnneaux, c.bandes);
        // EXPECT_NEAR works on doubles, hence the casts. The margin absorbs the rounding of
        // fractions such as 0,1 %, which have no exact binary form.
        EXPECT_NEAR(static_cast<double>(code.Plage().min), static_cast<double>(c.min), 1e-9);
        EXPECT_NEAR(static_cast<double>(code.Plage().max), static_cast<double>(c.max), 1e-9);
    }
}

// A text without a decimal comma comes back unchanged, as "x 1 k" shows.
TEST(Separateur, ListEntriesAndToleranceTextFollowIt)
{
    EXPECT_EQ(avecSeparateur("x 0,01", '.'), "x 0.01");
    EXPECT_EQ(avecSeparateur("x 1 k", '.'), "x 1 k");
    CodeCouleurs code = demarre();
    // The separator is set before the bands, so the calculation made by regle writes both labels
    // with it.
    code.setSeparateur('.');
    regle(code, 5, { 4, 7, 5, 3, 4 });
    EXPECT_EQ(code.legendes().LabelTolerance, "0.5 %");
    EXPECT_EQ(code.legendes().LabelValeur, "4.75 K");
}
// A click gives a resistor that exists: E6 keeps three bands (20 % is its own tolerance), the other two-digit
// series take four, E48 and E96 take five, or keep six with their coefficient.
TEST(AppliqueNormalisee, InThreeAndSixBands)
{
    // Tolerance position 2 reads as 20 % in three bands, so the E6 row keeps it as it is. Bands
    // 5,6 x 100 scale to 560, which is 90 from 470 and 120 from 680, hence 4,7 K. The same bands
    // for E12 are already on an entry; there the click changes the band count and the tolerance.
    const struct {
        const char* nom;
        int nbAnneaux;
        Bandes avant;
        Serie serie;
        int nbAnneauxApres;
        Bandes apres;
        const char* valeur;
        const char* tolerance;
    } cas[] = {
        { "E6 keeps 3 bands", 3, { 5, 6, 0, 4, 2 }, Serie::E6, 3, { 4, 7, 0, 4, 2 }, "4,7 K", "20 %" },
        { "E12 from 3 bands takes 4 and 5 %", 3, { 5, 6, 0, 4, 2 }, Serie::E12, 4, { 5, 6, 0, 4, 1 }, "5,6 K", "5 %" },
        { "E48 from 3 bands takes 5 and 2 %", 3, { 4, 7, 0, 4, 1 }, Serie::E48, 5, { 4, 6, 4, 3, 3 }, "4,64 K", "2 %" },
        { "E96 keeps 6 bands", 6, { 4, 7, 0, 3, 1 }, Serie::E96, 6, { 4, 7, 5, 3, 2 }, "4,75 K", "1 %" },
        { "E48 keeps 6 bands", 6, { 4, 7, 0, 3, 1 }, Serie::E48, 6, { 4, 6, 4, 3, 3 }, "4,64 K", "2 %" },
        { "E24 from 6 bands takes 4", 6, { 4, 7, 5, 3, 2 }, Serie::E24, 4, { 4, 7, 0, 4, 1 }, "4,7 K", "5 %" },
        { "E6 from 6 bands takes 4", 6, { 4, 7, 5, 3, 2 }, Serie::E6, 4, { 4, 7, 0, 4, 1 }, "4,7 K", "5 %" },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeCouleurs code = demarre();
        regle(code, c.nbAnneaux, c.avant);
        // Set after regle, which replaces all the positions, and followed by another calculation
        // so that the label of the coefficient is up to date before the click.
        code.anneaux.ComboBoxCoefTemp = 6;
        code.CalculValeur();
        ASSERT_EQ(code.NbAnneaux(), c.nbAnneaux);

        EXPECT_EQ(code.AppliqueNormalisee(c.serie), Message::Aucun);
        EXPECT_EQ(code.NbAnneaux(), c.nbAnneauxApres);
        const IndicesAnneaux& a = code.anneaux;
        // Gathering the positions into one Bandes gives a single comparison, and a failure prints
        // both sets of bands in full.
        const Bandes apres { a.ComboBoxChiffre1, a.ComboBoxChiffre2, a.ComboBoxChiffre3, a.ComboBoxMultipl,
            a.ComboBoxTolerance };
        EXPECT_EQ(apres, c.apres);
        // The coefficient's position survives a switch to fewer bands; it is just its label that
        // becomes empty when there is no sixth band.
        EXPECT_EQ(a.ComboBoxCoefTemp, 6);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
        EXPECT_EQ(code.legendes().LabelTolerance, c.tolerance);
        EXPECT_EQ(code.legendes().LabelCoefTemp, c.nbAnneauxApres == 6 ? "10 ppm/K" : "");
    }
}
