// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ohmaton {

// The IEC 60063 series for one decade, times 100, ascending, each closed by 1000, the first value of the
// next decade, so that the nearest-value search always ends inside the table.
inline constexpr std::array<int, 4> SerieE3 { 100, 220, 470, 1000 };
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

// IEC 60063's own table: the rounded formula would give 919 where the standard has 920.
inline constexpr std::array<int, 193> SerieE192 { 100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117,
    118, 120, 121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154,
    156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267,
    271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352,
    357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464,
    470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612,
    619, 626, 634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806,
    816, 825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988, 1000 };

// The five series of the calculator's standard-value labels, in the labels' order (see Serie).
inline constexpr std::array<std::span<const int>, 5> Series { SerieE6, SerieE12, SerieE24, SerieE48, SerieE96 };

// Every series the engine knows, from the coarsest to the finest. The calculator shows five of them (Serie);
// the combinations and whoever names a series by its text use all seven.
enum class SerieIec { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr int NombreSeriesIec = 7;
inline constexpr std::array<SerieIec, NombreSeriesIec> ToutesSeriesIec { SerieIec::E3, SerieIec::E6, SerieIec::E12,
    SerieIec::E24, SerieIec::E48, SerieIec::E96, SerieIec::E192 };

// "E3" ... "E192".
std::string_view NomSerie(SerieIec serie);
// The table of a series, closed by 1000 as the ones above.
std::span<const int> TableSerie(SerieIec serie);
// The series a text names: "E24" or "e24", nothing else.
std::optional<SerieIec> SerieParNom(std::string_view nom);

// The parts' usual tolerance for a series, as a fraction: E6 20 % (E3's parts are sold as 20 % too), E12 10 %, E24
// 5 %, E48 2 %, E96 1 %, E192 0,5 %.
double ToleranceSerie(SerieIec serie);

// The entry of a table nearest to n (100 <= n <= 999); exactly midway, the upper entry wins.
int PlusProcheNormalisee(std::span<const int> serie, int n);

// The range of the values the program reads, in ohms: the calculator's, and so the members of a series it names
// (0,1 as the extended type: where that is double, 0,1 is that same double).
inline constexpr Etendu ValeurMinimum = static_cast<Etendu>(0.1L);
inline constexpr Etendu ValeurMaximum = 99000000;

// The members of a series next to a value, in ohms: the nearest strictly below it and the nearest strictly above it,
// across decades. A value between two members has those two, a member its two neighbours. A side is empty where no
// member of the range above lies (nothing below 0,1 ohm, nothing above a series' last member under 99 M), and both
// are for 0 and below. The value is compared by the 15 significant digits its text shows, so that a member computed
// or read with a rounding (4,7 K from the bands, "0,47" typed) is that member, while one that differs in a digit its
// text shows is not. Each member is the double nearest to it, the one its text reads as.
struct VoisinesSerie {
    std::optional<double> dessous;
    std::optional<double> dessus;
};
VoisinesSerie VoisinesStrictes(SerieIec serie, Etendu ohms);

} // namespace ohmaton
