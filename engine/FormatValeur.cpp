// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FormatValeur.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace ohmaton {

namespace {

constexpr std::uint64_t DixPuissance14 = 100'000'000'000'000u;
constexpr std::uint64_t DixPuissance15 = 1'000'000'000'000'000u;
constexpr std::uint64_t DixPuissance17 = 100'000'000'000'000'000u;
constexpr std::uint64_t DixPuissance18 = 1'000'000'000'000'000'000u;

} // namespace

Decimal decompose(long double x)
{
    // Eighteen correctly rounded digits first, then the sixteenth decides alone, half away from zero:
    // that is how the value texts have always been rounded, and it keeps 0,47 from printing as 0,470000000000001.
    const DixHuitChiffres exacts = dixHuitChiffres(x);
    std::uint64_t chiffres = exacts.chiffres / 1000;
    Decimal d;
    d.exposant = exacts.exposant;
    if (exacts.chiffres / 100 % 10 >= 5 && ++chiffres == DixPuissance15) {
        chiffres = DixPuissance14; // 999...9 became 1000...0
        ++d.exposant;
    }
    // Trailing zeros away, up to 14 of them (the first digit is never 0) in at most four divisions.
    d.n = Decimal::ChiffresSignificatifs;
    for (const auto& [puissance, zeros] :
        { std::pair<std::uint64_t, int> { 100'000'000, 8 }, { 10'000, 4 }, { 100, 2 }, { 10, 1 } }) {
        if (chiffres % puissance == 0) {
            chiffres /= puissance;
            d.n -= zeros;
        }
    }
    for (int i = d.n - 1; i >= 0; --i) {
        d.chiffres[i] = static_cast<char>('0' + chiffres % 10);
        chiffres /= 10;
    }
    return d;
}

namespace {

// The digits through the C library, for the values the integer path below cannot hold.
DixHuitChiffres dixHuitChiffresParPrintf(long double x)
{
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 17);
    (void)erreur; // 64 bytes always hold 18 digits and an exponent
    // d.ddddddddddddddddde[+-]x
    tampon[1] = tampon[0];
    DixHuitChiffres resultat {};
    std::from_chars(tampon + 1, tampon + 19, resultat.chiffres);
    std::from_chars(tampon + 20 + (tampon[20] == '+'), fin, resultat.exposant);
    return resultat;
}

} // namespace

DixHuitChiffres dixHuitChiffres(long double x)
{
    // The C library writes a long double through multi-precision arithmetic, a few hundred nanoseconds, and a
    // recalculation writes six values. Every value a resistor can have, from 0,01 ohm to thousands of megohms,
    // is done exactly in 128-bit integers instead: with x = m / 2^q (m the 64-bit significand), the 18 digits are
    // m x 10^p / 2^q for the p that gives 18 of them, which fits while p <= 19 (10^19 x 2^64 < 2^128).
    // The significand and exponent are read from the x87 80-bit format's bits: converting a long double to an
    // integer switches the FPU's rounding mode twice, which alone costs more than the rest.
    x = std::fabs(x);
    if constexpr (std::numeric_limits<long double>::digits != 64 || sizeof(long double) < 10)
        return dixHuitChiffresParPrintf(x);
    std::uint64_t m = 0; // explicit leading bit included
    std::uint16_t signeExposant = 0;
    std::memcpy(&m, &x, sizeof m);
    std::memcpy(&signeExposant, reinterpret_cast<const unsigned char*>(&x) + sizeof m, sizeof signeExposant);
    const int exposantBinaire = signeExposant & 0x7fff;
    if (exposantBinaire == 0 || exposantBinaire == 0x7fff || !(m >> 63)) // zero, subnormal, infinite, NaN
        return dixHuitChiffresParPrintf(x);
    // x = m x 2^(e2 - 64), and x lies in [2^(e2-1), 2^e2): its power of ten is this one or the next
    // (78913 / 2^18 is log10(2) to within 10^-6, exact enough for |e2| < 1000).
    const int e2 = exposantBinaire - 16383 + 1;
    const int q = 64 - e2;
    int exposant = ((e2 - 1) * 78913) >> 18;
    int p = 17 - exposant;
    if (q < 1 || q > 127 || p < 0 || p > 19)
        return dixHuitChiffresParPrintf(x);
    __extension__ typedef unsigned __int128 u128; // GCC and Clang have it on every 64-bit target
    static constexpr auto PuissancesDix = [] {
        std::array<std::uint64_t, 20> puissances {};
        puissances[0] = 1;
        for (size_t i = 1; i < puissances.size(); ++i)
            puissances[i] = puissances[i - 1] * 10;
        return puissances;
    }();

    u128 produit = static_cast<u128>(m) * PuissancesDix[static_cast<size_t>(p)];
    u128 entier = produit >> q;
    if (entier >= DixPuissance18) {
        // The larger power of ten: one digit fewer after the point.
        if (p == 0)
            return dixHuitChiffresParPrintf(x);
        ++exposant;
        --p;
        produit = static_cast<u128>(m) * PuissancesDix[static_cast<size_t>(p)];
        entier = produit >> q;
    }
    const u128 reste = produit & ((static_cast<u128>(1) << q) - 1);
    const u128 moitie = static_cast<u128>(1) << (q - 1);
    auto n = static_cast<std::uint64_t>(entier);
    if (reste > moitie || (reste == moitie && n % 2 == 1))
        ++n;
    if (n == DixPuissance18) { // 99...95 and above round to the next power of ten
        n = DixPuissance17;
        ++exposant;
    }
    return { n, exposant };
}

namespace {

// FormatGeneral's text appended to texte: the value texts are built in one string, suffix included.
void ecritGeneral(std::string& texte, long double x, char separateur)
{
    if (x == 0) {
        texte += '0'; // negative zero too
        return;
    }
    const Decimal d = decompose(x);
    const auto n = static_cast<size_t>(d.n);
    if (std::signbit(x))
        texte += '-';

    if (d.exposant < -4 || d.exposant >= Decimal::ChiffresSignificatifs) {
        texte += d.chiffres[0];
        if (n > 1) {
            texte += separateur;
            texte.append(d.chiffres + 1, n - 1);
        }
        texte += 'E';
        texte += std::to_string(d.exposant);
    } else if (d.exposant < 0) {
        texte += '0';
        texte += separateur;
        texte.append(static_cast<size_t>(-d.exposant - 1), '0');
        texte.append(d.chiffres, n);
    } else if (const auto entiers = static_cast<size_t>(d.exposant + 1); n <= entiers) {
        texte.append(d.chiffres, n);
        texte.append(entiers - n, '0');
    } else {
        texte.append(d.chiffres, entiers);
        texte += separateur;
        texte.append(d.chiffres + entiers, n - entiers);
    }
}

} // namespace

std::string FormatGeneral(long double x, char separateur)
{
    std::string texte; // most value texts are short enough to need no allocation at all
    ecritGeneral(texte, x, separateur);
    return texte;
}

std::string FormatValeur(long double ohms, char separateur)
{
    static const long double Mega = std::pow(10.0L, 6);
    static const long double Kilo = std::pow(10.0L, 3);
    std::string texte;
    if (ohms >= Mega) {
        ecritGeneral(texte, ohms / Mega, separateur);
        texte += " M";
    } else if (ohms >= Kilo) {
        ecritGeneral(texte, ohms / Kilo, separateur);
        texte += " K";
    } else {
        ecritGeneral(texte, ohms, separateur);
    }
    return texte;
}

} // namespace ohmaton
