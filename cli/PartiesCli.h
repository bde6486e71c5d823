// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LigneCommande.h"
#include "TextesCli.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

// The parts a search may use, as --exclude and --stock give them to --combine and --divider: every value read by
// the one reader of values and refused as a typed one is, with its reason.
struct PartiesCli {
    std::vector<double> exclues; // ohms
    std::vector<double> stock; // ohms; empty: the whole series
    std::optional<std::string> erreur; // why a value or the stock file could not be taken, for standard error
};

PartiesCli litParties(const OptionsCli& options, const TextesCli& textes, char separateur);

// A resistance written in an option or a file: its ohms, or the message that refuses it (the reader's reason, or
// the range's limit; 0 has no use in a search).
struct ResistanceLue {
    double ohms = 0;
    std::optional<std::string> refus;
};
ResistanceLue litResistance(std::string_view texte, const TextesCli& textes, char separateur);

} // namespace ohmaton
