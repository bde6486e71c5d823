// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "GrandEntier.h"

#include <bit>
#include <cmath>

namespace ohmaton {

// Words are stored least significant first, so the low half of x goes in word 0 and the high half
// in word 1.
GrandEntier::GrandEntier(std::uint64_t x)
{
    m_mots[0] = static_cast<std::uint32_t>(x);
    m_mots[1] = static_cast<std::uint32_t>(x >> 32);
}

// Words in use, found by skipping zero words from the top; zero gives 0.
int GrandEntier::nombreMots() const
{
    int n = NombreMots;
    while (n > 0 && m_mots[static_cast<size_t>(n - 1)] == 0)
        --n;
    return n;
}

// Position of the highest set bit plus one, 0 for zero: 2^32 has two words, so 32 + 1 = 33.
int GrandEntier::longueurBits() const
{
    const int n = nombreMots();
    return n == 0 ? 0 : 32 * (n - 1) + std::bit_width(m_mots[static_cast<size_t>(n - 1)]);
}

// A carry out of the top word is dropped, so the sum must fit in NombreMots words.
GrandEntier operator+(const GrandEntier& x, const GrandEntier& y)
{
    GrandEntier somme;
    std::uint64_t retenue = 0;
    for (size_t i = 0; i < GrandEntier::NombreMots; ++i) {
        retenue += std::uint64_t { x.m_mots[i] } + y.m_mots[i];
        somme.m_mots[i] = static_cast<std::uint32_t>(retenue);
        retenue >>= 32;
    }
    return somme;
}

// Requires x >= y; otherwise the last borrow is lost and the result wraps round.
GrandEntier operator-(const GrandEntier& x, const GrandEntier& y)
{
    GrandEntier difference;
    std::uint32_t emprunt = 0;
    for (size_t i = 0; i < GrandEntier::NombreMots; ++i) {
        // In 64 bits because a word of 2^32 - 1 plus a borrow makes 2^32.
        const std::uint64_t soustrait = std::uint64_t { y.m_mots[i] } + emprunt;
        difference.m_mots[i] = static_cast<std::uint32_t>(x.m_mots[i] - soustrait);
        emprunt = x.m_mots[i] < soustrait;
    }
    return difference;
}

GrandEntier operator*(const GrandEntier& x, const GrandEntier& y)
{
    GrandEntier produit;
    const auto nx = static_cast<size_t>(x.nombreMots()), ny = static_cast<size_t>(y.nombreMots());
    for (size_t i = 0; i < nx; ++i) {
        std::uint64_t retenue = 0;
        size_t j = 0;
        for (; j < ny && i + j < GrandEntier::NombreMots; ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus two terms of at most 2^32 - 1 is at most 2^64 -
            // 1.
            retenue += std::uint64_t { x.m_mots[i] } * y.m_mots[j] + produit.m_mots[i + j];
            produit.m_mots[i + j] = static_cast<std::uint32_t>(retenue);
            retenue >>= 32;
        }
        // Earlier rows stopped one word lower, so this word is still zero and the carry can be
        // assigned.
        if (i + j < GrandEntier::NombreMots)
            produit.m_mots[i + j] = static_cast<std::uint32_t>(retenue);
    }
    return produit;
}

std::strong_ordering operator<=>(const GrandEntier& x, const GrandEntier& y)
{
    for (size_t i = GrandEntier::NombreMots; i-- > 0;)
        if (x.m_mots[i] != y.m_mots[i])
            return x.m_mots[i] <=> y.m_mots[i];
    return std::strong_ordering::equal;
}

// Shift left by bits, which must not be negative; what passes the top word is lost.
GrandEntier GrandEntier::decale(int bits) const
{
    GrandEntier resultat;
    const auto mots = static_cast<size_t>(bits / 32);
    const int reste = bits % 32;
    for (size_t i = NombreMots; i-- > mots;) {
        std::uint64_t deux = std::uint64_t { m_mots[i - mots] } << reste;
        // Without the test on reste, a whole-word shift would shift a 32-bit word by 32, which is
        // undefined.
        if (reste > 0 && i > mots)
            deux |= m_mots[i - mots - 1] >> (32 - reste);
        resultat.m_mots[i] = static_cast<std::uint32_t>(deux);
    }
    return resultat;
}

// Binary long division, rounded to nearest with ties to even. b must not be zero, and its length
// plus 63 bits must fit, or the shifted divisors would lose their top.
double QuotientArrondi(const GrandEntier& a, const GrandEntier& b)
{
    const int la = a.longueurBits(), lb = b.longueurBits();
    if (la == 0)
        return 0;
    // a x 2^d / b lies in [2^62, 2^64): 64 bits of quotient, of which 53 are kept, and the remainder for the rest.
    const int d = 63 + lb - la;
    GrandEntier reste = d > 0 ? a.decale(d) : a;
    const GrandEntier diviseur = d < 0 ? b.decale(-d) : b;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const GrandEntier multiple = diviseur.decale(bit);
        if (multiple <= reste) {
            reste = reste - multiple;
            quotient |= std::uint64_t { 1 } << bit;
        }
    }
    // The quotient has 63 or 64 bits, so enTrop is 10 or 11. For 1/3, d is 64, enTrop is 10, and
    // the result is scaled by 2^-54.
    const int enTrop = std::bit_width(quotient) - 53;
    std::uint64_t mantisse = quotient >> enTrop;
    const std::uint64_t perdu = quotient & ((std::uint64_t { 1 } << enTrop) - 1),
                        moitie = std::uint64_t { 1 } << (enTrop - 1);
    // On an apparent tie, a nonzero remainder means the true quotient lies above half.
    if (perdu > moitie || (perdu == moitie && (reste != GrandEntier() || (mantisse & 1))))
        ++mantisse; // 2^53 is still exact
    // mantisse has 53 or 54 bits: a double holds it exactly, and the scaling by a power of two is exact too.
    return std::ldexp(static_cast<double>(mantisse), enTrop - d);
}

} // namespace ohmaton
