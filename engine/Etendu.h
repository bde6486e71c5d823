// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

namespace ohmaton {

// The engine's extended type: the values, their texts and the typed numbers are held in it. It is long double,
// 64-bit significand on x86 and 113 bits on aarch64 Linux, but only double under MSVC and on Apple arm64. The
// results must not depend on which: a build with OHMATON_ETENDU_DOUBLE proves the double-only platforms right
// on this machine.
#ifdef OHMATON_ETENDU_DOUBLE
using Etendu = double;
#else
using Etendu = long double;
#endif

} // namespace ohmaton
