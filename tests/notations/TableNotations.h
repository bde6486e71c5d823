// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

// The notations of real parts lists, each with what it means: one table that the engine's reader, the window's
// search field (typed and pasted), a single VALUE of ohmaton-cli, its lines of "-" and its --csv rows must all read
// the same way.

#include <string_view>

namespace notations {

struct Notation {
    std::string_view texte;
    char separateur; // the decimal separator in force
    // Accepted: the value with all its digits, as JSON writes it ("4990", "0.1"), its tolerance's text ("1 %", empty
    // for none), its package and power ("" and 0 for none). Refused: `ohms` empty, `refus` the reason's words.
    std::string_view ohms;
    std::string_view tolerance = "";
    std::string_view boitier = "";
    double watts = 0;
    // A refusal: what the message names (what was not understood, the ambiguous number, the text without a value),
    // or the range message's key ("msgMinimum", "msgMaximum") for a value read but out of range.
    std::string_view refus = "";
    bool tapeAutrement = false; // typed, "m" shows as "M": the keystroke reads another value
};

inline constexpr Notation Notations[] = {
    // Milliohms, a current-sense shunt's: case is meaning.
    { "1m\u03A9", '.', "", "", "", 0, "msgMinimum", true },
    { "1 mohm", '.', "", "", "", 0, "msgMinimum", true },
    { "10m", '.', "", "", "", 0, "msgMinimum", true },
    { "2m2", ',', "", "", "", 0, "msgMinimum", true },
    { "100m\u03A9", '.', "0.1", "", "", 0, "", true },
    { "470 m\u03A9", ',', "0.47", "", "", 0, "", true },
    { "100mR", '.', "0.1", "", "", 0, "", true },
    { "1 MOhm", ',', "1000000" },
    { "1Meg", '.', "1000000" },
    { "1MEG", ',', "1000000" },
    { "1 megohm", '.', "1000000" },
    { "1G", '.', "", "", "", 0, "msgMaximum" },
    { "1u", ',', "", "", "", 0, "msgMinimum" },
    { "1E400", ',', "", "", "", 0, "msgMaximum" },
    // Punctuation after a value, and no digit dropped.
    { "4k7, 1%", '.', "4700", "1 %" },
    { "2k2, 5%", '.', "2200", "5 %" },
    { "1M5,", '.', "1500000" },
    { "4k7.", '.', "4700" },
    { "12,3K", ',', "12300" },
    { "4.7k5", '.', "", "", "", 0, "5" },
    { "4.7k 22", '.', "", "", "", 0, "22" },
    { "1.5k 9999", '.', "", "", "", 0, "9999" },
    { "1K5,2", ',', "", "", "", 0, ",2" },
    // Decimal marks: either one, the other one before three digits is ambiguous, groups are thousands.
    { "4,700", '.', "", "", "", 0, "4,700" },
    { "4.700", ',', "", "", "", 0, "4.700" },
    { "4,7k", '.', "4700" },
    { "4.99k", ',', "4990" },
    { "1,000,000", '.', "1000000" },
    { "4,700.5", '.', "4700.5" },
    { "4.700,5", ',', "4700.5" },
    { "0,470", '.', "0.47" },
    { "4\u202F700", ',', "4700" },
    // R as the mark, IEC 60062's letter codes.
    { "R47", '.', "0.47" },
    { "4R7", ',', "4.7" },
    { "4K7F", '.', "4700", "1 %" },
    { "100RJ", ',', "100", "5 %" },
    { "R47J", '.', "0.47", "5 %" },
    { "10KF", ',', "10000", "1 %" },
    { "4R7K", ',', "4.7", "10 %" },
    // Tolerances written every way, 20 % and 0,05 % among them.
    { "4k7 +/-1%", '.', "4700", "1 %" },
    { "4k7 +-1%", '.', "4700", "1 %" },
    { "4K7 \u00B1 0,5 %", ',', "4700", "0,5 %" },
    { "10k 20%", '.', "10000", "20 %" },
    { "1k 0.05%", '.', "1000", "0,05 %" },
    { "4K7 3 %", ',', "", "", "", 0, "3 %" },
    // Descriptions.
    { "10k 0603", '.', "10000", "", "0603" },
    { "RES 10K 1% 0603", '.', "10000", "1 %", "0603" },
    { "10K OHM 1/4W 5%", '.', "10000", "5 %", "", 0.25 },
    { "RES SMD 4K7 OHM 1% 1/10W 0603", '.', "4700", "1 %", "0603", 0.1 },
    { "1k 0805 5% 125mW", '.', "1000", "5 %", "0805", 0.125, "", true },
    { "2R7 0402", ',', "2.7", "", "0402" },
    { "1\u03A9 0805", ',', "1", "", "0805" },
    { "4K7 1608", '.', "4700", "", "0603" },
    { "10k 0603 0805", '.', "", "", "", 0, "0805" },
    // Texts without a value, and what no notation uses.
    { "1%", '.', "", "", "", 0, "1%" },
    { "\u03A9", ',', "", "", "", 0, "\u03A9" },
    { "R", '.', "", "", "", 0, "R" },
    { "ohm", ',', "", "", "", 0, "ohm" },
    { "K", '.', "", "", "", 0, "K" },
    { "4X7", ',', "", "", "", 0, "X", true }, // the field refuses the key X
    { "0", ',', "0" },
};

} // namespace notations
