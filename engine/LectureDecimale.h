// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Etendu.h"

#include <charconv>

namespace ohmaton {

// std::from_chars for the extended type, in the general format ("12.5", "1e-3"; '.' is the only separator), on
// every standard library: libc++ has no floating-point overload. Rounds correctly to nearest and never consults
// the C library's locale.
std::from_chars_result LitDecimal(const char* debut, const char* fin, Etendu& valeur);

} // namespace ohmaton
