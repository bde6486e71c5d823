// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"

#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// The one mapping every value text goes through, whether typed, pasted, dropped, given to ohmaton-cli or read from
// a line of its standard input. For one character: what it becomes, or 0 when the reader has no use for it.
// Control characters and digits pass; "," and "." become the decimal separator; k, m and r become K, M and R;
// E, e, +, -, %, the blank, "±", "Ω" and the letters of "ohms" pass; a no-break or thin space becomes a blank and
// the ohm sign the capital omega. `avant` is the text already before it: an "m" that ends "oh" is the unit's, and
// keeps its case.
char32_t FiltreTouche(char32_t touche, char separateur, std::string_view avant = {});

// The mapping of a whole UTF-8 text, character by character. Characters it has no use for stay as they are, so that
// the reading can name them.
std::string MappeSaisie(std::string_view texte, char separateur);

// What a value text says, once read.
struct SaisieLue {
    std::optional<double> ohms; // nothing when the text is refused
    std::optional<int> tolerance; // the tolerance list's item that a "5 %" after the value named
    std::string incompris; // when refused: what was not understood, in UTF-8, printable
};

// The reader of every value text: maps it (MappeSaisie), then reads, after optional blanks:
//   a value as LitValeurSaisie reads it, or with R as the point ("4R7", "R47", "100R"; never with K or M);
//   blanks, then a unit: "Ω", "ohm" or "ohms" in any case;
//   blanks, an optional "±", blanks, then one of the tolerance list's percentages ("1 %", "0,5%").
// Blanks may stand between the number and a multiplier that ends it ("10 K"). The text ends at its first NUL. A
// refused text names what was not understood: the first character the reader has no use for, a second multiplier
// letter, a percentage the list does not hold, or else the value as a whole.
SaisieLue LitSaisie(std::string_view texte, char separateur);

// A character as a message names it: itself when printable, else "U+0009"; a byte that starts no UTF-8
// character as "\xFF".
std::string NommeCaractere(std::string_view caractere);
// Appends the character that starts the text as NommeCaractere names it, and returns how many bytes of the text it
// took (1 for a byte that starts no character, 0 for an empty text): called again on the rest, it names a whole
// text. A printable character costs no string of its own.
size_t AjouteNomCaractere(std::string& sortie, std::string_view texte);

// The decimal reader of the search field: blanks (spaces only), an optional sign, digits with an optional
// separator (digits may be missing on either side), an optional exponent E/e with optional sign and digits,
// blanks, and nothing else. The text ends at its first NUL. Returns nothing when the text is not such a
// number or lies beyond the range of a double; a number too small for any floating type is not zero but the
// smallest one of its sign. With `puissanceDix` (0 or more), the number is read times that power of ten, rounded once.
std::optional<Etendu> LitNombre(std::string_view texte, char separateur, int puissanceDix = 0);

// The K and M rules over a text already mapped: "4,7K", "4K7", "12300", "2M2"; an empty text is 0. Returns nothing
// when it is invalid. A value that vanishes in a double comes back as the smallest double of its sign, not as 0.
std::optional<double> LitValeurSaisie(std::string_view texte, char separateur);

} // namespace ohmaton
