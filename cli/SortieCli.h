// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LectureSaisie.h"
#include "TextesCli.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// What a list adds to a state's result.
struct ComplementsResultat {
    bool csv = false; // --csv: the row starts with the references and the value as written
    std::optional<std::string_view> references; // the references cell as written, none without a reference column
    std::string_view texte; // the value as written
    unsigned series = 0; // the series the value read belongs to, one bit each in the order of ToutesSeriesIec
    std::string_view bandeZeroOhm; // a 0 Ohm part: the name of its one black band, which replaces the bands
    const SaisieLue* lue = nullptr; // what the reader read, for the value with all its digits, package and power
    std::string_view note; // what the bands do not show of the value read, or empty
    long numero = 0; // a row of a list: its line number (for VALUEs, its place), the row's first field
};

// The three forms of the tool's output. Each appends to `sortie`, so that a long list of values is built in one
// buffer and written in large blocks.

// The window's result texts, one a line, each after its caption ("Valeur (Ohms) : 4,7 K"); the colour sentence
// has no caption, as in the window; the note last, as the window shows it under the result.
void ajouteTexte(std::string& sortie, const Legendes& legendes, const TextesCli& textes,
    const ComplementsResultat& complements = {});

// The same texts on one line, separated by tabs and without captions, the note last, empty when there is none: the
// result of one value of a list, after its line number (and with --csv the references and the value as written).
void ajouteLigneTabulee(std::string& sortie, const Legendes& legendes, const ComplementsResultat& complements = {});

// The state as one JSON object on one line, ended by a line feed. `message` is the text of the message the
// window would have shown, or nothing (null).
void ajouteJson(std::string& sortie, const CodeCouleurs& code, std::optional<std::string_view> message,
    const ComplementsResultat& complements = {});

// A refused value of a list, in a form no result takes. Tab-separated: as many fields as a result, its line number
// in its own column as a result has it (with --csv the references and the value as written after it), every field of
// the result empty and the message in the last, the note's. JSON: `line`, `text` and `message` only (`references`
// first with --csv). `coefTemp`: the results have the coefficient's column (6 bands).
void ajouteRefus(
    std::string& sortie, bool json, const ComplementsResultat& complements, std::string_view message, bool coefTemp);

// A refused line of a mode that answers one request a line (--smd -, --combine -, --divider -), tab-separated: the
// line as written, as its answers start, then `champs` empty fields where an answer has its own, and the message.
void ajouteRefusRequete(std::string& sortie, std::string_view ligne, int champs, std::string_view message);

// Text from the input as a tab-separated row or a message on the terminal shows it: a tab or a line end becomes a
// blank (it would split the row or the message), and a control or invisible character or a byte that starts no UTF-8
// character is named as the value reader's messages name it ("U+001B", "\xFF"), so that no escape sequence reaches
// the terminal. Printable text, é, Ω or µ, is left as it is.
void ajouteTexteLisible(std::string& sortie, std::string_view texte);

// Pieces of a JSON object laid out by hand: a string with its escaping, a string or null, a key with its separator
// from the value (`"clé": `), and a number (15 significant digits, with a point).
void ajouteChaineJson(std::string& sortie, std::string_view texte);
void ajouteChaineOuNullJson(std::string& sortie, std::optional<std::string_view> texte);
void ajouteCle(std::string& sortie, std::string_view cle);
void ajouteNombreJson(std::string& sortie, Etendu x);
// A whole field that another follows: its key, its value (a string or null, or a number), then `, `.
void ajouteChampJson(std::string& sortie, std::string_view cle, std::optional<std::string_view> texte);
void ajouteChampNombreJson(std::string& sortie, std::string_view cle, Etendu x);
// A field holding two numbers, `"cle": {"premiere": x, "seconde": y}`, nothing after: a range, a worst case, the
// powers of a divider's two resistors.
void ajoutePaireJson(
    std::string& sortie, std::string_view cle, std::string_view premiere, Etendu x, std::string_view seconde, Etendu y);
// The last key of every JSON result, its message or null, then the end of the object and of its line.
void ajouteFinJson(std::string& sortie, std::optional<std::string_view> message);

// Writes a text to a stream as it is, NUL bytes and all.
void ecrit(std::FILE* flux, std::string_view texte);

} // namespace ohmaton
