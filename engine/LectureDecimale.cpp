// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LectureDecimale.h"

#ifndef OHMATON_FROM_CHARS_ETENDU
#include <cerrno>
#include <cmath>
#include <string>
#ifdef _WIN32
#include <locale.h>
#include <stdlib.h>
#elif __has_include(<xlocale.h>)
#include <xlocale.h> // macOS and the BSDs declare strtold_l there
#else
#include <locale.h>
#include <stdlib.h>
#endif
#endif

namespace ohmaton {

#ifdef OHMATON_FROM_CHARS_ETENDU

std::from_chars_result LitDecimal(const char* debut, const char* fin, Etendu& valeur)
{
    return std::from_chars(debut, fin, valeur);
}

#else

namespace {

// The C library's reader, but bound to a "C" locale object of its own: its separator is always '.', whatever
// setlocale the program or Qt has called. It is exact, which a reader of our own would have to prove.
#ifdef _WIN32
using Locale = _locale_t;
Locale localeC()
{
    return _create_locale(LC_NUMERIC, "C");
}
Etendu convertit(const char* texte, char** fin, Locale locale)
{
    return _strtold_l(texte, fin, locale);
}
#else
using Locale = locale_t;
Locale localeC()
{
    return newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
}
Etendu convertit(const char* texte, char** fin, Locale locale)
{
    if constexpr (sizeof(Etendu) == sizeof(double))
        return strtod_l(texte, fin, locale);
    else
        return strtold_l(texte, fin, locale);
}
#endif

bool estDuFormat(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

} // namespace

std::from_chars_result LitDecimal(const char* debut, const char* fin, Etendu& valeur)
{
    // Only what from_chars's general format can hold goes to the C library, which would also take "0x1p3", "inf"
    // or leading blanks; it needs a NUL at the end, which the caller's text does not have.
    const char* finFormat = debut;
    while (finFormat != fin && estDuFormat(*finFormat))
        ++finFormat;
    const std::string texte(debut, finFormat);
    static const Locale locale = localeC();
    char* lu = nullptr;
    errno = 0;
    const Etendu x = convertit(texte.c_str(), &lu, locale);
    const auto longueur = lu - texte.c_str();
    if (longueur == 0)
        return { debut, std::errc::invalid_argument };
    // As from_chars: beyond the type's range either way is an error; a subnormal result is a value.
    if (errno == ERANGE && (std::isinf(x) || x == 0))
        return { debut + longueur, std::errc::result_out_of_range };
    valeur = x;
    return { debut + longueur, std::errc {} };
}

#endif

} // namespace ohmaton
