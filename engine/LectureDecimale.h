// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Etendu.h"

#include <string_view>
#include <system_error>

namespace ohmaton {

// The number `chiffres` x 10^exposant in the extended type, rounded correctly to nearest, on every standard library:
// `chiffres` holds decimal digits only, at least one. Beyond the type's range either way the result is
// result_out_of_range and `valeur` is left alone; a subnormal result is a value.
std::errc LitDecimal(std::string_view chiffres, long long exposant, Etendu& valeur);

} // namespace ohmaton
