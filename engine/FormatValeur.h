#pragma once

#include <string>

namespace ohmaton {

// The short text of a value in ohms: "4,7 K", "2,2 M", "0,47".
// The number is written in the general format (15 significant digits) with the given decimal separator.
std::string FormatValeur(long double ohms, char separateur);

// General-format text of a number: rounded to 15 significant digits, half away from zero on the sixteenth,
// trailing zeros dropped, positional from 0,0001 up to 10^15, scientific ("1E-5", "1E15") outside.
// It never depends on the C library's locale.
std::string FormatGeneral(long double x, char separateur);

} // namespace ohmaton
