// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LangueCli.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// The one loop over the lines of standard input that every mode reading one item a line shares ("-", --smd -,
// --combine -), so that they take a line alike: without its LF or CR LF, a UTF-8 byte-order mark at the start
// dropped, a line too long to hold refused whole, a read error said once. (--csv reads records, which may span
// lines, through LectureCsv on the same LectureLignes.)

// One line as a mode takes it.
struct LigneEntree {
    long numero; // from 1
    std::string_view texte; // without its LF or CR LF; for a cut line, its first LectureLignes::LongueurMax bytes
    // Longer than LectureLignes::LongueurMax: the mode refuses it with TexteCli::LigneCoupee, whatever its start
    // reads as, since the rest of it is not read.
    bool coupee;
};

// Whether someone types on standard input: each answer then goes out at once.
bool entreeInteractive();

// Hands each line of standard input to `traite`, in order. False when reading stopped on an error rather than at
// the end: the caller writes out what it holds, then calls signaleEntreeIllisible.
bool litEntreeStandard(const std::function<void(const LigneEntree&)>& traite);

// How a mode that answers one request at a time runs (--combine, --divider): the command line's request, its answer
// on standard output and its refusal on standard error; or, with "-", one request a line of standard input, each
// answer out at once (a search takes a moment, and someone may be typing) and each refusal on standard error after
// its line number. `traite` appends a request's answer to `sortie` and returns its refusal, if any; it is given the
// line, or nothing for the command line's request. Returns the exit status.
using TraiteRequete = std::function<std::optional<std::string>(std::string& sortie, const LigneEntree* ligne)>;
int traiteRequetes(bool entreeStandard, LangueCli langue, const TraiteRequete& traite);

// "line N: message" on standard error.
void signaleLigne(long numero, std::string_view message, LangueCli langue);

// Says on standard error, after all that went to standard output, that standard input could not be read; returns
// the exit status that goes with it.
int signaleEntreeIllisible(LangueCli langue);

} // namespace ohmaton
