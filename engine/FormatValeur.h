// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ohmaton {

// The short text of a value in ohms: "4,7 K", "2,2 M", "0,47".
// The number is written in the general format (15 significant digits) with the given decimal separator.
std::string FormatValeur(Etendu ohms, char separateur);

// The same to six significant digits at most, rounded as FormatGrandeur rounds: the value of a network of parts
// ("1,2332 K" for 1 233,2015810... ohms), whose fifteen digits say nothing that the parts' tolerance leaves
// standing. The combinations page and ohmaton-cli --combine both write a network's value so.
std::string FormatValeurCourte(Etendu ohms, char separateur);

// A measured quantity with an SI prefix, to `chiffres` significant digits (1 to 15) rounded half away from zero from
// its decimal digits, trailing zeros dropped: "3,3 V", "254 µA", "3,052 mW", "0 W". Prefixes from p to G; beyond,
// the general format. Without a unit, no prefix either: the digits in place ("0,27503").
std::string FormatGrandeur(double x, std::string_view unite, int chiffres, char separateur);

// |x| (finite, not zero) rounded to `n` significant digits (1 to 17), half away from zero from the eighteen digits
// dixHuitChiffres gives, so that every platform rounds alike.
struct ChiffresArrondis {
    std::string chiffres; // the digits, the first not 0, without trailing zeros
    int exposant = 0; // the power of ten of the first
};
ChiffresArrondis arrondiSignificatif(Etendu x, int n);

// Those digits written in place, their point moved `decalage` places to the right (2 for per cent, -3 for K), never
// with an exponent: 1,68 x 10^-5 to three digits is "0,00168" in per cent.
std::string FormatEnPlace(const ChiffresArrondis& arrondi, char separateur, int decalage = 0);

// General-format text of a number: rounded to 15 significant digits, half away from zero on the sixteenth,
// trailing zeros dropped, positional from 0,0001 up to 10^15, scientific ("1E-5", "1E15") outside.
// It never depends on the C library's locale.
std::string FormatGeneral(Etendu x, char separateur);

// The decimal digits of |x| (finite, not zero) rounded to 15 significant digits, as FormatGeneral writes them, and
// the power of ten of the first one.
struct Decimal {
    static constexpr int ChiffresSignificatifs = 15;
    char chiffres[ChiffresSignificatifs]; // the first n are the digits, without trailing zeros
    int n = 0; // at least 1
    int exposant = 0; // x = 0.d1d2d3... x 10^(exposant + 1)
};
Decimal decompose(Etendu x);

// The first 18 significant digits of |x| (finite, not zero), correctly rounded to nearest with ties to even, and
// the power of ten of the first one: what printf's "%.17Le" writes, which FormatGeneral rounds from.
struct DixHuitChiffres {
    std::uint64_t chiffres; // the 18 digits as an integer, 10^17 <= chiffres < 10^18
    int exposant; // |x| = chiffres x 10^(exposant - 17)
};
DixHuitChiffres dixHuitChiffres(Etendu x);

// |x| (finite, not zero) rounded to 15 significant digits as FormatGeneral rounds it: chiffres x 10^(exposant - 14).
struct QuinzeChiffres {
    std::uint64_t chiffres; // 10^14 <= chiffres < 10^15, trailing zeros kept
    int exposant; // the power of ten of the first digit
};
QuinzeChiffres quinzeChiffres(Etendu x);

} // namespace ohmaton
