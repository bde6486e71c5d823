// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LigneCommande.h"
#include "TextesCli.h"

namespace ohmaton {

// --smd: the readings of a marking. Plain, one line per reading (value, scheme, tolerance, separated by tabs);
// from standard input, one line per code with its readings one after the other, empty for a refused code.
// With --json, one object per code. `separateur` is the decimal separator of the value texts.
// Runs --smd CODE or --smd -; returns the exit status (1 when a code was refused).
int traiteMarquages(const OptionsCli& options, const TextesCli& textes, char separateur);

} // namespace ohmaton
