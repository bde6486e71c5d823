#pragma once

#include "Etendu.h"

#include <optional>
#include <string_view>

namespace ohmaton {

// The key filter of the search field: the character to insert for a typed character, or 0 to drop it.
// Control characters and digits pass, "," and "." become the decimal separator, k/K and m/M become K and M.
char32_t FiltreTouche(char32_t touche, char separateur);

// The decimal reader of the search field: blanks (spaces only), an optional sign, digits with an optional
// separator (digits may be missing on either side), an optional exponent E/e with optional sign and digits,
// blanks, and nothing else. The text ends at its first NUL. Returns nothing when the text is not such a
// number or lies beyond the range of a double; a number too small for any floating type is not zero but the
// smallest one of its sign.
std::optional<Etendu> LitNombre(std::string_view texte, char separateur);

// Reads a search-field text in ohms: "4,7K", "4K7", "12300", "2M2"; an empty text is 0. Returns nothing when it
// is invalid. A value that vanishes in a double comes back as the smallest double of its sign, not as 0.
std::optional<double> LitValeurSaisie(std::string_view texte, char separateur);

} // namespace ohmaton
