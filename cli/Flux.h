// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// The tool's output streams.

void ecrit(std::FILE* flux, std::string_view texte);

// One result: the message of a refusal on standard error, then the result on standard output. Returns the exit
// status, 1 after a refusal.
int ecritResultat(std::string_view resultat, std::optional<std::string_view> message);

// Appends the result of one line of standard input to sortie; returns the message of a refused line.
using TraiteLigne = std::function<std::optional<std::string_view>(const std::string& ligne, std::string& sortie)>;

// "-": each line of standard input, without its LF or CR LF, handed to traite in turn; the results written in
// blocks, or at once when someone types at a terminal. A refused line's message goes to standard error with its
// line number, after the results of the lines before it. Returns the exit status: 1 if a line was refused or
// standard input could not be read, else 0.
int traiteLignes(const TraiteLigne& traite);

} // namespace ohmaton
