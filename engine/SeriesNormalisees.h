// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <array>
#include <span>

namespace ohmaton {

// The IEC 60063 series for one decade, times 100, ascending, each closed by 1000, the first value of the
// next decade, so that the nearest-value search always ends inside the table.
inline constexpr std::array<int, 7> SerieE6 { 100, 150, 220, 330, 470, 680, 1000 };
inline constexpr std::array<int, 13> SerieE12 { 100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820, 1000 };
inline constexpr std::array<int, 25> SerieE24 { 100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330, 360,
    390, 430, 470, 510, 560, 620, 680, 750, 820, 910, 1000 };
inline constexpr std::array<int, 49> SerieE48 { 100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187,
    196, 205, 215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536, 562,
    590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953, 1000 };
inline constexpr std::array<int, 97> SerieE96 { 100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
    140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237,
    243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715,
    732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976, 1000 };

inline constexpr std::array<std::span<const int>, 5> Series { SerieE6, SerieE12, SerieE24, SerieE48, SerieE96 };

// The entry of a table nearest to n (100 <= n <= 999); exactly midway, the upper entry wins.
int PlusProcheNormalisee(std::span<const int> serie, int n);

} // namespace ohmaton
