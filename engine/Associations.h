// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "CodeCouleurs.h"
#include "SeriesNormalisees.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// The parts of a series from 1 ohm to 10 M, and the sorted tables of every two-part arrangement, which the search
// meets from the other side. Building them for E192 takes a noticeable time: see TablesDe.
class TablesAssociations
{
public:
    explicit TablesAssociations(SerieIec serie);

    SerieIec serie() const { return m_serie; }
    // The memory the tables hold, in bytes.
    size_t octets() const;

    // The parts, ascending, in hundredths of an ohm: every one is a whole number, so sums are exact.
    std::vector<double> parties;

    struct Paires {
        std::vector<double> valeurs; // ascending, hundredths of an ohm
        std::vector<std::array<std::uint16_t, 2>> indices; // the two parts of each, i <= j

        // The first index whose value is not below x, as std::lower_bound gives it, through an index of the
        // values by the leading bits of their binary form: one step into the index, a few into the values.
        size_t premierNonInferieur(double x) const;
        void indexe();
        size_t octetsIndex() const { return m_debuts.capacity() * sizeof(m_debuts[0]); }

    private:
        std::vector<std::uint32_t> m_debuts; // by leading bits, from m_premiereCle: the first value with those bits
        std::uint64_t m_premiereCle = 0;
        int m_decalage = 0;
    };
    Paires series; // a + b
    Paires paralleles; // a // b

private:
    SerieIec m_serie;
};

// The tables of a series, built at the first call and kept for the program's life; callable from any thread.
const TablesAssociations& TablesDe(SerieIec serie);

// For n = 1 to nbMax (1 to MaxParties), the arrangement of exactly n parts nearest to the target (ohms, > 0):
// ties go to the fewer distinct values. The comparisons that decide are exact.
std::vector<Association> MeilleuresAssociations(const TablesAssociations& tables, double cible, int nbMax);

// How people write an arrangement, piece by piece: the dominant part first (the largest in series, the smallest
// in parallel), parentheses only where the kind of connection changes: "4,3 K + 22", "(10 K // 15 K) + 56".
struct Jeton {
    std::string texte; // an operator or a parenthesis, with its blanks; empty for a part
    int partie = -1; // for a part, its index in Association::parties
};
std::vector<Jeton> JetonsAssociation(const Association& association);
std::string TexteAssociation(const Association& association, char separateur);

// A relative error as a signed percentage to three significant digits: "+0,0231 %", "-0,486 %", "0 %".
std::string TexteErreur(double erreur, char separateur);

// A target read by the one reader of value texts (LitSaisie): refused as a typed value is (ErreurVal, Minimum,
// Maximum), and 0, which no arrangement can be compared with, is below the minimum. A tolerance after it is read
// and has no use here.
struct CibleLue {
    Message message = Message::Aucun;
    double ohms = 0;
};
CibleLue LitCible(std::string_view texte, char separateur);

} // namespace ohmaton
