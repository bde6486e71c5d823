// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LigneCommande.h"
#include "TextesCli.h"

namespace ohmaton {

// --divider: the two resistors of a voltage divider or a regulator's feedback for the request of the command line,
// or for each line of standard input with "-". Plain: one line per answer, best first (parts, R1, R2, output,
// error, current, the power in R1 and R2, the worst case's low and high), after the request and a tab when the
// requests come from standard input; --json: one object per request. Returns the exit status.
int traiteDiviseur(const OptionsCli& options, const TextesCli& textes, char separateur);

} // namespace ohmaton
