// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LectureLignes.h"
#include "LigneCommande.h"
#include "VerificationListe.h"

#include <string_view>

namespace ohmaton {

// Checks a bill of materials exported as CSV, as it comes in: the header row names the columns, each following row
// holds one value, whatever number of references it names ("R1,R4,R7" or "R1-R3" is one result). Problems of the
// input as a whole (unreadable, no header row, no value column) go to standard error after `nom`. False when
// there was such a problem.
bool verifieNomenclature(LectureLignes& lignes, const OptionsCli& options, const TextesCli& textes,
    VerificationListe& verification, std::string_view nom);

// Whether a header row's field names the value column when --column names none: Value or Valeur, in any case.
bool nommeValeur(std::string_view champ);

} // namespace ohmaton
