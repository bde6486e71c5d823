// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LigneCommande.h"
#include "TextesCli.h"

namespace ohmaton {

// VALUE..., "-" and --digits: the bands of each value, or the value of bands, from the window's start-up state and
// the options, printed as the window shows them (one VALUE, --digits) or one row each (a list). `separateur` is the
// decimal separator of the values read and written. Returns the exit status.
int traiteValeurs(const OptionsCli& options, const TextesCli& textes, char separateur);

// --csv FILE: a bill of materials, one row per row of resistors. Returns the exit status.
int traiteCsv(const OptionsCli& options, const TextesCli& textes, char separateur);

} // namespace ohmaton
