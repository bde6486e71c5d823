// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Associations.h"
#include "SeriesNormalisees.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace ohmaton {

// A voltage divider from standard parts: the top resistor R1 (between the input and the output) and the bottom one
// R2 (between the output and ground), each one part or two in series or in parallel, chosen so that the output
// comes as near as the parts allow to what is asked, within the user's bounds.

inline constexpr double SansBorne = std::numeric_limits<double>::infinity();

enum class GenreDiviseur {
    Rapport, // Vout = Vin x R2 / (R1 + R2)
    Regulateur, // a regulator's feedback: Vout = Vref x (1 + R1 / R2) + Iadj x R1
};

struct DemandeDiviseur {
    GenreDiviseur genre = GenreDiviseur::Rapport;
    double rapport = 0; // Rapport: Vout / Vin, strictly between 0 and 1
    double vin = 0; // Rapport: volts, or 0 when only the ratio is known (then no current and no power)
    double vref = 0; // Regulateur: volts
    double vout = 0; // Regulateur: volts, above vref
    double iadj = 0; // Regulateur: the current out of the adjust pin into R2's node, amperes
    SerieIec serie = SerieIec::E24;
    int partiesParBranche = 1; // 1 or 2
    // Every part's range, in ohms, within the combinations' parts (0,1 ohm to 99 M for a series). The default keeps the
    // divider's current between microamperes and milliamperes at a few volts, where most dividers sit; without it,
    // exact ties would send every answer to the highest values.
    double partieMin = 1e3;
    double partieMax = 1e6;
    double r2Max = SansBorne;
    double totalMin = 0; // R1 + R2
    double totalMax = SansBorne;
    // Amperes: at Vin through both resistors (Rapport, which then needs vin), or through R1 (Regulateur).
    double courantMin = 0;
    double courantMax = SansBorne;
    std::vector<double> exclues; // values not to use, ohms
    // When not empty, the only values to use, in place of the series: at most MaxPartiesStock, each one
    // PartiePossible takes.
    std::vector<double> stock;
    double tolerance = -1; // the parts' tolerance as a fraction for the worst case; below 0, the series' usual one
};

// One leg of the divider: one part, or two in series or in parallel, the first three shapes of the combinations
// (Montages), so that a leg is written, shown and taken to the calculator as a combination is.
using Branche = Association;

struct PontDiviseur {
    Branche r1, r2;
    double rapport = 0; // R2 / (R1 + R2)
    double sortie = 0; // what the divider gives: volts, or the ratio when no voltage is known
    double erreur = 0; // (sortie - asked) / asked
    bool courantConnu = false; // Rapport without vin: no current, no power
    double courant = 0; // amperes through R1
    double puissanceR1 = 0, puissanceR2 = 0; // watts
    double sortieBasse = 0, sortieHaute = 0; // the output's range when every part is off by the tolerance
    double tolerance = 0; // the one the worst case used, as a fraction
    int nbParties() const { return r1.nbParties() + r2.nbParties(); }
    int valeursDistinctes() const;
};

enum class RefusDiviseur {
    Aucun,
    RapportHorsPlage, // the ratio is not strictly between 0 and 1, or Vout is not below Vin
    TensionsHorsPlage, // a voltage is not positive, or the regulator's Vout is not above Vref
    BornesContraires, // a minimum above its maximum, a bound below zero, or one part per leg out of 1 to 2
    CourantSansTension, // a current bound for a ratio without Vin
    AucunePartie, // no value of the series (or the stock) within the parts' range, once the exclusions are out
    StockRefuse, // more than MaxPartiesStock values, or one that PartiePossible refuses
    AucunPont, // parts exist, but no pair of legs meets the bounds
};

struct ReponseDiviseur {
    RefusDiviseur refus = RefusDiviseur::Aucun;
    // Best first: for each number of parts (2 to 4), the best divider, and the best on the other side of the asked
    // output when it is a different one ("the nearest above and below"); none with more parts than an exact one.
    std::vector<PontDiviseur> ponts;
};

// The search. It is exhaustive in effect: for each R2 the output is monotonic in R1, so the R1 nearest to the ideal
// one on each side (within the bounds) are the only candidates, and the answer is the one a brute force over every
// pair of legs gives (the tests hold it to one).
ReponseDiviseur CherchePonts(const DemandeDiviseur& demande);

// A divider's figures from its two legs, bounds aside; the search and its tests share it.
PontDiviseur EvaluePont(const DemandeDiviseur& demande, const Branche& r1, const Branche& r2);

// Whether x is a better answer than y: the smaller error (errors within a millionth of a millionth of each other,
// which the arithmetic cannot tell apart and no resistor can, are equal), then fewer parts, then fewer distinct
// values, then the lower current (the higher resistance where none is known), then the smaller R1 and R2.
bool MeilleurPont(const PontDiviseur& x, const PontDiviseur& y);

// Whether the divider's output is a voltage (one was given) or a plain ratio.
bool SortieEnVolts(const DemandeDiviseur& demande);

// The output, or an end of its worst case, as the answers show it: volts to five significant digits ("3,2432 V"),
// or the ratio's digits.
std::string TexteSortie(const DemandeDiviseur& demande, double sortie, char separateur);

} // namespace ohmaton
