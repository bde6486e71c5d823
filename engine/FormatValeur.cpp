// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FormatValeur.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

namespace ohmaton {

namespace {

constexpr std::uint64_t DixPuissance14 = 100'000'000'000'000u;
constexpr std::uint64_t DixPuissance15 = 1'000'000'000'000'000u;

} // namespace

Decimal decompose(Etendu x)
{
    const QuinzeChiffres arrondi = quinzeChiffres(x);
    std::uint64_t chiffres = arrondi.chiffres;
    Decimal d;
    d.exposant = arrondi.exposant;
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

// The digits through the C library, for the values the integer path below cannot hold or where it is not built.
DixHuitChiffres dixHuitChiffresParPrintf(Etendu x)
{
    char tampon[64]; // d.ddddddddddddddddde[+-]x: 64 bytes always hold 18 digits and an exponent
#if defined(_LIBCPP_VERSION) && !defined(OHMATON_ETENDU_DOUBLE)
    // libc++ writes a long double through a double, which loses digits where long double is wider: there the C
    // library writes it, whose decimal point follows the locale, which is why only the digits are read below.
    std::snprintf(tampon, sizeof tampon, "%.17Le", x);
#else
    *std::to_chars(tampon, tampon + sizeof tampon - 1, x, std::chars_format::scientific, 17).ptr = '\0';
#endif
    DixHuitChiffres resultat {};
    const char* c = tampon;
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            resultat.chiffres = resultat.chiffres * 10 + static_cast<std::uint64_t>(*c - '0');
    c += c[1] == '+' ? 2 : 1;
    std::from_chars(c, c + std::strlen(c), resultat.exposant);
    return resultat;
}

} // namespace

// The integer path reads the x87 80-bit format's bits (the 64-bit significand with its leading bit, then sign and
// exponent, little-endian: not m68k's big-endian layout) and multiplies in 128 bits. Both must really be there;
// elsewhere (i386, MSVC, aarch64, double) the general path writes the digits.
#if defined(__SIZEOF_INT128__) && !defined(OHMATON_ETENDU_DOUBLE) && LDBL_MANT_DIG == 64 && defined(__BYTE_ORDER__)    \
    && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__

DixHuitChiffres dixHuitChiffres(Etendu x)
{
    // The C library writes a long double through multi-precision arithmetic, a few hundred nanoseconds, and a
    // recalculation writes six values. Every value a resistor can have, from 0,01 ohm to thousands of megohms,
    // is done exactly in 128-bit integers instead: with x = m / 2^q (m the 64-bit significand), the 18 digits are
    // m x 10^p / 2^q for the p that gives 18 of them, which fits while p <= 19 (10^19 x 2^64 < 2^128).
    // The significand and exponent are read from the format's bits: converting a long double to an integer
    // switches the FPU's rounding mode twice, which alone costs more than the rest.
    constexpr std::uint64_t DixPuissance17 = 100'000'000'000'000'000u;
    constexpr std::uint64_t DixPuissance18 = 1'000'000'000'000'000'000u;
    x = std::fabs(x);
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
    __extension__ typedef unsigned __int128 u128;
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

#else

DixHuitChiffres dixHuitChiffres(Etendu x)
{
    return dixHuitChiffresParPrintf(std::fabs(x));
}

#endif

// Eighteen correctly rounded digits first, then the sixteenth decides alone, half away from zero: that is how the
// value texts have always been rounded, and it keeps 0,47 from printing as 0,470000000000001.
QuinzeChiffres quinzeChiffres(Etendu x)
{
    const DixHuitChiffres exacts = dixHuitChiffres(x);
    QuinzeChiffres arrondi { exacts.chiffres / 1000, exacts.exposant };
    if (exacts.chiffres / 100 % 10 >= 5 && ++arrondi.chiffres == DixPuissance15) {
        arrondi.chiffres = DixPuissance14; // 999...9 became 1000...0
        ++arrondi.exposant;
    }
    return arrondi;
}

namespace {

// Significant digits (the first not 0, no trailing zero) whose first stands for 10^exposant, appended to texte in
// place: "0,00168", "4700", "4,7".
void ecritEnPlace(std::string& texte, std::string_view chiffres, int exposant, char separateur)
{
    const size_t n = chiffres.size();
    if (exposant < 0) {
        texte += '0';
        texte += separateur;
        texte.append(static_cast<size_t>(-exposant - 1), '0');
        texte += chiffres;
    } else if (const auto entiers = static_cast<size_t>(exposant + 1); n <= entiers) {
        texte += chiffres;
        texte.append(entiers - n, '0');
    } else {
        texte += chiffres.substr(0, entiers);
        texte += separateur;
        texte += chiffres.substr(entiers);
    }
}

// FormatGeneral's text appended to texte: the value texts are built in one string, suffix included.
void ecritGeneral(std::string& texte, Etendu x, char separateur)
{
    if (x == 0) {
        texte += '0'; // negative zero too
        return;
    }
    // The digits below are for finite values only: a text for the others rather than reading past them.
    if (!std::isfinite(x)) {
        texte += std::isnan(x) ? "NAN" : std::signbit(x) ? "-INF" : "INF";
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
    } else {
        ecritEnPlace(texte, std::string_view(d.chiffres, n), d.exposant, separateur);
    }
}

} // namespace

std::string FormatGeneral(Etendu x, char separateur)
{
    std::string texte; // most value texts are short enough to need no allocation at all
    ecritGeneral(texte, x, separateur);
    return texte;
}

std::string FormatValeur(Etendu ohms, char separateur)
{
    static const Etendu Mega = std::pow(Etendu { 10 }, 6);
    static const Etendu Kilo = std::pow(Etendu { 10 }, 3);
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

std::string FormatValeurCourte(Etendu ohms, char separateur)
{
    if (!(ohms > 0) || !std::isfinite(ohms))
        return FormatValeur(ohms, separateur);
    const ChiffresArrondis arrondi = arrondiSignificatif(ohms, 6);
    // The multiple of the value rounded, as FormatValeur chooses it: 999 999,7 ohms is 1 M.
    const int decalage = arrondi.exposant >= 6 ? -6 : arrondi.exposant >= 3 ? -3 : 0;
    std::string texte = FormatEnPlace(arrondi, separateur, decalage);
    if (decalage < 0)
        texte += decalage == -6 ? " M" : " K";
    return texte;
}

ChiffresArrondis arrondiSignificatif(Etendu x, int n)
{
    const DixHuitChiffres dixHuit = dixHuitChiffres(x);
    std::uint64_t diviseur = 1;
    for (int i = 0; i < 18 - n; ++i)
        diviseur *= 10;
    std::uint64_t arrondi = (dixHuit.chiffres + diviseur / 2) / diviseur;
    ChiffresArrondis resultat { std::to_string(arrondi), dixHuit.exposant };
    // 99...95 and above carry into one more digit, a power of ten.
    if (resultat.chiffres.size() > static_cast<size_t>(n)) {
        resultat.chiffres.pop_back();
        ++resultat.exposant;
    }
    while (resultat.chiffres.size() > 1 && resultat.chiffres.back() == '0')
        resultat.chiffres.pop_back();
    return resultat;
}

std::string FormatEnPlace(const ChiffresArrondis& arrondi, char separateur, int decalage)
{
    std::string texte;
    ecritEnPlace(texte, arrondi.chiffres, arrondi.exposant + decalage, separateur);
    return texte;
}

std::string FormatGrandeur(double x, std::string_view unite, int chiffres, char separateur)
{
    if (x == 0 || !std::isfinite(x))
        return (x == 0 ? std::string("0") : FormatGeneral(x, separateur)) + ' ' + std::string(unite);
    // The digits rounded from the 18 that any platform gives alike, as TexteErreur rounds its three.
    const ChiffresArrondis arrondi = arrondiSignificatif(x, chiffres);
    const std::string signe = x < 0 ? "-" : "";
    // Without a unit, a plain number: the digits in place, as a ratio is written ("0,27503").
    if (unite.empty())
        return signe + FormatEnPlace(arrondi, separateur);
    // The prefix's power of three at or below the first digit's power.
    const int exposant = arrondi.exposant;
    const int groupe = (exposant >= 0 ? exposant / 3 : -((-exposant + 2) / 3)) * 3;
    static constexpr std::array<std::string_view, 8> Prefixes { "p", "n", "\u00B5", "m", "", "k", "M", "G" };
    const int rang = groupe / 3 + 4;
    if (rang < 0 || rang >= static_cast<int>(Prefixes.size()))
        return FormatGeneral(x, separateur) + ' ' + std::string(unite);
    std::string texte = signe + FormatEnPlace(arrondi, separateur, -groupe);
    texte += ' ';
    texte += Prefixes[static_cast<size_t>(rang)];
    texte += unite;
    return texte;
}

} // namespace ohmaton
