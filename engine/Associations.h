// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "CodeCouleurs.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

// Reaching a value with one to four standard parts in series and in parallel: for each number of parts, the
// arrangement nearest to a target in relative error, found exactly.

inline constexpr int MaxParties = 4;

// One series-parallel shape, as a postfix program over its parts a, b, c, d taken in order: '+' puts the two
// operands before it in series, '/' in parallel. "ab/c+" is (a // b) + c.
struct Montage {
    int nbParties;
    std::string_view programme;
};

// Every shape of one to four parts, bridges excepted.
inline constexpr std::array<Montage, 17> Montages { {
    { 1, "a" },
    { 2, "ab+" },
    { 2, "ab/" },
    { 3, "ab+c+" },
    { 3, "ab/c/" },
    { 3, "ab/c+" },
    { 3, "ab+c/" },
    { 4, "ab+cd++" },
    { 4, "ab/cd//" },
    { 4, "ab/cd++" },
    { 4, "ab+cd//" },
    { 4, "ab/c/d+" },
    { 4, "ab+c+d/" },
    { 4, "ab/cd/+" },
    { 4, "ab+cd+/" },
    { 4, "ab/c+d/" },
    { 4, "ab+c/d+" },
} };

// One arrangement and how near it comes.
struct Association {
    int montage = 0; // index in Montages
    std::array<double, MaxParties> parties {}; // ohms, in the order of the shape's letters
    double ohms = 0;
    double erreur = 0; // (ohms - target) / target
    int nbParties() const { return Montages[static_cast<size_t>(montage)].nbParties; }
};

// The parts are counted in thousandths of an ohm, the unit every member of a series from 0,1 ohm is a whole
// number of (E192's 0,101), so that sums are exact and fractions of whole numbers decide.
inline constexpr double MilliemesParOhm = 1000;

// The parts of a series, every member the calculator reads (0,1 ohm to 99 M), and the sorted tables of every
// two-part arrangement, which the search meets from the other side. Building them for E192 takes a noticeable time:
// see TablesDe.
class TablesAssociations
{
public:
    explicit TablesAssociations(SerieIec serie);
    // The tables of parts of one's own (a stock, or a series with values left out): whole numbers of thousandths of
    // an ohm, ascending, each below 2^37, at most 65 535 of them (PartiesPourTables makes such a list).
    explicit TablesAssociations(std::vector<double> partiesMilliemes);

    SerieIec serie() const { return m_serie; }
    // The memory the tables hold, in bytes.
    size_t octets() const;

    // The parts, ascending, in thousandths of an ohm: every one is a whole number below 2^37, so sums are exact.
    std::vector<double> parties;

    struct Paires {
        std::vector<double> valeurs; // ascending, thousandths of an ohm
        std::vector<std::array<std::uint16_t, 2>> indices; // the two parts of each, i <= j

        // Whether a value may lie within [bas, haut]: false only when none does. One bit per slice of the values'
        // range (a few millionths wide), most of them empty, so a narrow interval is told empty without reading
        // the values.
        bool peutContenir(double bas, double haut) const;
        void marquePresences();
        size_t octetsPresences() const { return m_presences.capacity() * sizeof(m_presences[0]); }

    private:
        std::uint64_t cle(double x) const;
        std::vector<std::uint64_t> m_presences;
        std::uint64_t m_premiereCle = 0;
        int m_decalage = 0;
    };
    Paires series; // a + b
    Paires paralleles; // a // b

private:
    SerieIec m_serie = SerieIec::E24; // the series the parts come from, when they do
};

// The most values a stock may hold: more than any series' parts (E192 has 1 728 from 0,1 ohm to 99 M), few enough
// that the tables of every pair stay within memory.
inline constexpr size_t MaxPartiesStock = 2000;

// Whether a value (ohms) can be a part of TablesAssociations: a whole number of thousandths of an ohm from 0,1 ohm
// to 99 M, the calculator's range, within which the exact comparison is sized.
bool PartiePossible(double ohms);

// The parts of a search restricted as the user asks: the series' parts (0,1 ohm to 99 M), or the stock's values
// when there is a stock (those PartiePossible refuses left out: callers check them first), less the excluded values,
// ascending and each once, in thousandths of an ohm for TablesAssociations.
std::vector<double> PartiesPourTables(
    SerieIec serie, const std::vector<double>& stock, const std::vector<double>& exclues);

// The tables of a series, built at the first call and kept for the program's life; callable from any thread.
const TablesAssociations& TablesDe(SerieIec serie);

// The targets the search takes, in ohms: wider than any value a text may give (LitCible), and what the exact
// comparison is sized for.
inline constexpr double CibleMinAssociations = 1e-3;
inline constexpr double CibleMaxAssociations = 1e12;

// For n = 1 to nbMax (1 to MaxParties), the arrangement of exactly n parts nearest to the target (ohms) in relative
// error: ties go to the fewer distinct values, then to the first shape of Montages and the first parts. The target
// is taken to the 15 significant digits its text shows, and every comparison that decides is exact, so the answer
// is the same on every platform. Nothing for a target outside [CibleMinAssociations, CibleMaxAssociations].
std::vector<Association> MeilleuresAssociations(const TablesAssociations& tables, double cible, int nbMax);

// The first index of the ascending values whose value is not below x, as std::lower_bound gives it, searched
// outward from depuis: a loop whose searches ask for neighbouring values passes each answer to the next, and the
// search stays in the memory the last one touched.
size_t PremierNonInferieurPres(const std::vector<double>& valeurs, double x, size_t depuis);

// How people write an arrangement, piece by piece: the dominant part first (the largest in series, the smallest
// in parallel), parentheses only where the kind of connection changes: "4,3 K + 22", "(10 K // 15 K) + 56".
struct Jeton {
    std::string texte; // an operator or a parenthesis, with its blanks; for a part, see below
    int partie = -1; // for a part, its index in Association::parties
};
// The pieces with the parts' texts empty, for a caller that writes the parts its own way.
std::vector<Jeton> JetonsAssociation(const Association& association);
// The pieces with each part's value text ("4,3 K"), as the page and the tool show them, with their links or fields.
std::vector<Jeton> JetonsAssociation(const Association& association, char separateur);
std::string TexteAssociation(const Association& association, char separateur);
// The parts' value texts in the order the arrangement is written: "10 K // 15 K" gives "10 K" and "15 K".
std::vector<std::string> TextesParties(const Association& association, char separateur);

// Where a part stands in its arrangement, for a screen reader, which cannot see the parentheses: joined in series
// or in parallel with the rest of its group, that rest written as the arrangement writes it. In "(10 K // 15 K) +
// 56", 10 K is in parallel with "15 K", and 56 in series with "(10 K // 15 K)".
struct PlacePartie {
    bool enParallele = false;
    std::vector<Jeton> avec; // empty for a lone part
};
// By part, in the order of Association::parties.
std::vector<PlacePartie> PlacesParties(const Association& association, char separateur);

// What the tables' parts can make with at most nbParties of them, in ohms: from the smallest part nbParties times
// in parallel to the largest nbParties times in series. A target outside is out of reach: the nearest answer is
// then only the end of the range, and the page says so rather than show it as an answer.
struct PorteeAssociations {
    double partieMin = 0, partieMax = 0; // the parts' own range
    double min = 0, max = 0;
    bool atteint(double cible) const { return cible >= min && cible <= max; }
};
PorteeAssociations Portee(const TablesAssociations& tables, int nbParties);
// The same for a series' own parts, without building its tables: what a page states before the first search.
PorteeAssociations Portee(SerieIec serie, int nbParties);

// A relative error as a signed percentage to three significant digits, never with an exponent: "+0,0231 %",
// "-0,486 %", "+0,000123 %", "0 %". An error that rounds below 0,0001 % (10^ExposantErreurMin per cent), such as a
// double's last bit, is "< 0,0001 %" whatever its sign, so that the text stays short and no script or reader meets
// "1,68E-5".
inline constexpr int ExposantErreurMin = -4;
std::string TexteErreur(double erreur, char separateur);

// A target read by the one reader of value texts (LitSaisie): refused as a typed value is (ErreurVal, Minimum,
// Maximum), and 0, which no arrangement can be compared with, is below the minimum. A tolerance after it is read
// and has no use here.
struct CibleLue {
    Message message = Message::Aucun;
    double ohms = 0;
    SaisieLue lue; // what the reader made of the text, for a refusal's second line (MessagesLangue::texte)
};
CibleLue LitCible(std::string_view texte, char separateur);

} // namespace ohmaton
