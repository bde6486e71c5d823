#pragma once

#include "CodeCouleurs.h"
#include "TextesCli.h"

#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// The three forms of the tool's output. Each appends to `sortie`, so that a long list of values is built in one
// buffer and written in large blocks.

// The window's result texts, one a line, each after its caption ("Valeur (Ohms) : 4,7 K"); the colour sentence
// has no caption, as in the window.
void ajouteTexte(std::string& sortie, const Legendes& legendes, const TextesCli& textes);

// The same texts on one line, separated by tabs and without captions: the result of one value of a list.
void ajouteLigneTabulee(std::string& sortie, const Legendes& legendes);

// The state as one JSON object on one line, ended by a line feed. `message` is the text of the message the
// window would have shown, or nothing (null).
void ajouteJson(std::string& sortie, const CodeCouleurs& code, std::optional<std::string_view> message);

// The pieces of a JSON object laid out by hand: a string (escaped where it needs to be) and a key with its
// separator from the value, `"clé": `.
void ajouteChaineJson(std::string& sortie, std::string_view texte);
void ajouteCle(std::string& sortie, std::string_view cle);

} // namespace ohmaton
