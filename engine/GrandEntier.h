// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace ohmaton {

// A whole number below 2^320: the exact arithmetic that decides between arrangements whose values the floating
// point cannot tell apart. The caller keeps every sum and product below 2^320 (its bounds say why). It is built of
// 32-bit words multiplied in 64 bits, which every compiler has: i386 and MSVC have no 128-bit integer, and the
// cross-built and 32-bit configurations have no multiple-precision library either. Only a few dozen numbers are
// worked per search, so the plain schoolbook methods are all the speed it needs.
class GrandEntier
{
public:
    GrandEntier() = default;
    GrandEntier(std::uint64_t x); // implicit, as for any integer

    friend GrandEntier operator+(const GrandEntier& x, const GrandEntier& y);
    friend GrandEntier operator-(const GrandEntier& x, const GrandEntier& y); // x >= y
    friend GrandEntier operator*(const GrandEntier& x, const GrandEntier& y);
    friend std::strong_ordering operator<=>(const GrandEntier& x, const GrandEntier& y);
    friend bool operator==(const GrandEntier& x, const GrandEntier& y) = default;

    GrandEntier decale(int bits) const; // x * 2^bits, bits >= 0
    int longueurBits() const; // the position of the highest 1, plus one; 0 for zero

private:
    static constexpr int NombreMots = 10;
    int nombreMots() const; // up to the highest non-zero word
    std::array<std::uint32_t, NombreMots> m_mots {}; // least significant first
};

// a / b (b > 0) rounded to the nearest double, ties to even: the same double on every platform, whatever its
// floating-point unit does with intermediate results.
double QuotientArrondi(const GrandEntier& a, const GrandEntier& b);

} // namespace ohmaton
