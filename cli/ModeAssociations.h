// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LigneCommande.h"
#include "TextesCli.h"

namespace ohmaton {

// --combine: the nearest arrangements of standard parts for the target VALUE, or for each line of standard input
// with "-", from the series' parts or those --exclude and --stock leave. Plain: one line per number of parts
// (number, arrangement, value, error, and the lowest and highest value at the series' usual tolerance), after the
// target and a tab when the targets come from standard input; --json: one object per target. Returns the exit
// status.
int traiteAssociations(const OptionsCli& options, const TextesCli& textes, char separateur);

} // namespace ohmaton
