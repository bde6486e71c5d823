// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

// The search field's key filter. For one typed character: what it becomes, or 0 when no notation has a use for it.
// Control characters, digits, "," and "." pass; k becomes K and r R (either case
// means the same); m becomes M, mega, so that the field shows what it will read, except in a word ("ohm"); the
// other letters of the notations pass as typed; a no-break or thin space becomes a blank and the ohm sign the
// capital omega. `avant` is the text already before it.
char32_t FiltreTouche(char32_t touche, char separateur, std::string_view avant = {});

// The values of a typed list, in order: separated by ';' or blanks, never by a comma, which may be a decimal mark.
std::vector<std::string_view> ElementsListe(std::string_view liste);

// Why a text gave no value.
enum class RefusSaisie {
    Aucun,
    Incompris, // `incompris` names the character or the rest of the text that could not be read
    Ambigu, // `incompris` is a number that reads two ways, `lectures` the two values it may mean
    SansValeur, // the text holds no value; `incompris` names it
};

// What a value text says, once read.
struct SaisieLue {
    std::optional<double> ohms; // nothing when the text is refused; a value beyond a double is infinite
    std::optional<int> tolerance; // the tolerance list's item that "5 %" or a letter ("4K7J") named
    bool vingtPourcents = false; // "20 %": a part without tolerance band, which three bands show
    RefusSaisie refus = RefusSaisie::Aucun;
    std::string incompris; // when refused: what, in UTF-8, printable
    std::array<std::string, 2> lectures; // an ambiguous number's two readings, as value texts
    std::string chiffresLus; // its significant digits as written, times 10^exposantLu (OhmsExacts)
    long long exposantLu = 0;
    int chiffres = 0; // its significant digits: 2 for "4K7" and "4700", 3 for "4,99K", 0 for 0
    std::string boitier; // a package size the text names, by its imperial code ("0603"), or empty
    std::optional<double> watts; // a power rating the text names ("1/4W", "125mW")
};

// The reader of every value text, whether typed, pasted, dropped, given to ohmaton-cli or read from a list. Case is
// meaning, as in SI: M and meg are mega, m milli, k or K kilo, G giga, u or µ micro. The text holds one value, after
// blanks of any kind:
//   a number, its decimal mark a point or a comma ("4,7", "4.7"); the mark that is not `separateur`, followed by
//   exactly three digits ("4,700" when the point is in force), reads two ways and is refused; several such groups
//   are thousands ("1,000,000", "4,700.5");
//   an exponent ("1e3"), then a multiplier, after the number ("4.7k", "10 K") or in place of its mark ("4K7",
//   "2m2"), or R as the mark ("4R7", "R47", "100R"); "100mR" is 100 milliohms;
//   a letter of IEC 60062 for the tolerance where it cannot be a multiplier ("4K7F", "100RJ", "1M2K");
// and, anywhere around it: the unit (Ω, ohm, ohms in any case); one tolerance ("1 %", "± 5 %", "+/-1%"); a package
// size (0201 to 2512 and their metric names); a power ("1/4W", "0.125W", "125mW"); the words RES, RESISTOR, SMD,
// SMT; a comma or point that ends a word. Anything else refuses the text, and the refusal names it; no digit is
// ever dropped. The text ends at its first NUL.
SaisieLue LitSaisie(std::string_view texte, char separateur);

// The value read with every digit written, as JSON writes a number: "4990" for "4.99k", "0.1" for "100mΩ".
std::string OhmsExacts(const SaisieLue& lue);

// A character as a message names it: itself when printable, else "U+0009"; a byte that starts no UTF-8
// character as "\xFF".
std::string NommeCaractere(std::string_view caractere);
// Appends the character that starts the text as NommeCaractere names it, and returns how many bytes of the text it
// took (1 for a byte that starts no character, 0 for an empty text): called again on the rest, it names a whole
// text. A printable character costs no string of its own.
size_t AjouteNomCaractere(std::string& sortie, std::string_view texte);

// The decimal reader under the value texts: blanks (spaces only), an optional sign, digits with an optional
// separator (digits may be missing on either side), an optional exponent E/e with optional sign and digits,
// blanks, and nothing else. The text ends at its first NUL. Returns nothing when the text is not such a
// number or lies beyond the range of a double; a number too small for any floating type is not zero but the
// smallest one of its sign. With `puissanceDix`, the number is read times that power of ten, rounded once.
std::optional<Etendu> LitNombre(std::string_view texte, char separateur, int puissanceDix = 0);

} // namespace ohmaton
