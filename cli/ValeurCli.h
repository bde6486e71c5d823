// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LangueCli.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// What a value text gave: the message of a refusal, or the value read.
struct ValeurAppliquee {
    Message message = Message::Aucun;
    SaisieLue lue;
    double ohms() const { return message == Message::Aucun ? *lue.ohms : 0; }
};

// The one way the tool reads a value, be it a VALUE, a line of "-" or a cell of a CSV file: the window's reader
// (LitSaisie), then the value, and the tolerance that followed it, on `code`, which a refusal leaves unchanged. A blank
// text is refused: in a list it is a line or a cell left empty, never 0 ohms. `anneauxParValeur`: the value takes
// the band count that shows it (CodeCouleurs::NbAnneauxPour).
ValeurAppliquee appliqueValeur(CodeCouleurs& code, std::string_view texte, bool anneauxParValeur);

// The band count a value read takes from the state `code`: with `anneauxParValeur`, the one that shows it, for a value
// in range; else the state's own.
int nbAnneauxPour(const CodeCouleurs& code, const SaisieLue& lue, bool anneauxParValeur);

// The series `ohms` is exactly a member of, one bit each in the order of ToutesSeriesIec; none for 0.
unsigned seriesDe(double ohms);

// For --require: nothing when `ohms` is a member of the series or 0 ohms (a jumper is no resistor of a series), else
// the sentence saying so with the series' nearest member, values written with `separateur`.
std::optional<std::string> horsSerie(double ohms, SerieIec serie, char separateur, LangueCli langue);

} // namespace ohmaton
