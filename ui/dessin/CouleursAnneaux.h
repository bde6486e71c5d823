// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QColor>
#include <algorithm>
#include <array>
#include <cstdint>

// The colours the band lists are painted in, one per entry, and the drawing's bands with them, as 32-bit values
// laid out 0x00BBGGRR: red in the lowest byte, then green, then blue. A top byte of 0x02 marks a palette-relative
// colour, which on any display of more than 256 colours shows as the same red, green and blue. They are the colours a
// part shows: a brown that no one takes for a dark red beside the red, and a metallic gold rather than a pale beige.
using CouleurBgr = std::uint32_t;

// clang-format off
// Digit lists, entries "0" to "9".
inline constexpr std::array<CouleurBgr, 10> FondChiffres{
    0x00000000, 0x00004B96, 0x000000FF, 0x020080FF, 0x0000FFFF, // black, brown, red, orange, yellow
    0x00008000, 0x00FF0000, 0x00800080, 0x00808080, 0x00FFFFFF, // green, blue, violet, grey, white
};
inline constexpr std::array<CouleurBgr, 10> TexteChiffres{
    0x00FFFFFF, 0x00FFFFFF, 0x00000000, 0x00000000, 0x00000000,
    0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00000000,
};

// Multiplier list, "x 0,01" to "x 10 M".
inline constexpr std::array<CouleurBgr, 10> FondMultipl{
    0x02DDDDDD, 0x0237AFD4, 0x00000000, 0x00004B96, 0x000000FF, // silver, gold, black, brown, red
    0x020080FF, 0x0000FFFF, 0x00008000, 0x00FF0000, 0x00800080, // orange, yellow, green, blue, violet
};
inline constexpr std::array<CouleurBgr, 10> TexteMultipl{
    0x00000000, 0x00000000, 0x00FFFFFF, 0x00FFFFFF, 0x00000000,
    0x00000000, 0x00000000, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
};
// A multiplier list left without selection stands for 10^-3, a pink band; no entry of the list has it, but its
// closed field shows it.
inline constexpr CouleurBgr FondMultiplSansSelection = 0x00CBC0FF;
inline constexpr CouleurBgr TexteMultiplSansSelection = 0x00000000;

// Tolerance list, "10 %" to "0,05 %".
inline constexpr std::array<CouleurBgr, 8> FondTolerance{
    0x02DDDDDD, 0x0237AFD4, 0x00004B96, 0x000000FF, // silver, gold, brown, red
    0x00008000, 0x00FF0000, 0x00800080, 0x00808080, // green, blue, violet, grey
};
inline constexpr std::array<CouleurBgr, 8> TexteTolerance{
    0x00000000, 0x00000000, 0x00FFFFFF, 0x00000000,
    0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
};
// clang-format on

// The conversion below reads every value as plain RGB; that holds only for the two layouts above.
template <std::size_t N>
constexpr bool rgbSimpleOuRelatif(const std::array<CouleurBgr, N>& table)
{
    return std::all_of(table.begin(), table.end(), [](CouleurBgr c) { return (c >> 24) == 0x00 || (c >> 24) == 0x02; });
}
static_assert(rgbSimpleOuRelatif(FondChiffres) && rgbSimpleOuRelatif(TexteChiffres) && rgbSimpleOuRelatif(FondMultipl)
    && rgbSimpleOuRelatif(TexteMultipl) && rgbSimpleOuRelatif(FondTolerance) && rgbSimpleOuRelatif(TexteTolerance));

inline QColor couleurQt(CouleurBgr couleur)
{
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
        static_cast<int>((couleur >> 16) & 0xFF));
}
