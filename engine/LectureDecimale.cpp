// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LectureDecimale.h"

#include <string>

#ifdef OHMATON_FROM_CHARS_ETENDU
#include <charconv>
#else
#include <cerrno>
#include <cmath>
#include <cstdlib>
#endif

namespace ohmaton {

std::errc LitDecimal(std::string_view chiffres, long long exposant, Etendu& valeur)
{
    // Written without a point ("1005e-3"): the point is the one character of a number whose meaning the C
    // library takes from the locale (strtod reads "1,005" under a French one); digits, 'e' and the sign mean
    // the same in every locale, so neither reader below can be misled by a setlocale of the program or Qt.
    std::string texte(chiffres);
    texte += 'e';
    texte += std::to_string(exposant);
#ifdef OHMATON_FROM_CHARS_ETENDU
    return std::from_chars(texte.data(), texte.data() + texte.size(), valeur).ec;
#else
    // libc++ has no from_chars for floating types (up to its current releases), and MinGW's libstdc++ reads a
    // long double through a double: the C library's reader is exact, which a reader of our own would have to prove.
    errno = 0;
    Etendu x;
    if constexpr (sizeof(Etendu) == sizeof(double))
        x = std::strtod(texte.c_str(), nullptr);
    else
        x = std::strtold(texte.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(x) || x == 0))
        return std::errc::result_out_of_range;
    valeur = x;
    return {};
#endif
}

} // namespace ohmaton
