// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <optional>
#include <string_view>

namespace ohmaton {

// A voltage or a current as people write them: "3.3", "3,3", "3.3V", "3V3", "800mV", "50u", "50 µA", "1m5". The
// decimal mark is the point or the comma (a voltage has no thousands to group); an SI prefix (p, n, u or µ, m, k,
// K, M) stands after the number or in place of its decimal mark, as R does in a resistor's value; the unit letter,
// in either case, may close the text or stand for the mark. Nothing for any other text, a number with both marks,
// or one beyond a double.
std::optional<double> LitGrandeur(std::string_view texte, char unite);

} // namespace ohmaton
