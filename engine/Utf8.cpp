// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Utf8.h"

namespace ohmaton {

// Takes text apart one UTF-8 character at a time: longueurUtf8 checks the leading bytes and gives
// a length, pointCode decodes a slice of that length without checking it again, and estVisible
// judges the code. The text must not be empty, since its first byte is read at once.
size_t longueurUtf8(std::string_view texte)
{
    const auto octet = [&](size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(0);
    if (premier < 0x80)
        return 1;
    size_t longueur = 0;
    unsigned char min = 0x80, max = 0xBF; // the range of the second byte
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        // E0 80 to E0 9F would encode codes below 0x800, which fit in two bytes.
        min = premier == 0xE0 ? 0xA0 : min;
        // ED A0 would start at U+D800, the first surrogate.
        max = premier == 0xED ? 0x9F : max;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        min = premier == 0xF0 ? 0x90 : min;
        max = premier == 0xF4 ? 0x8F : max;
    }
    // The size is tested before octet(1), so a truncated character is not read past its end.
    if (longueur == 0 || texte.size() < longueur || octet(1) < min || octet(1) > max)
        return 0;
    for (size_t i = 2; i < longueur; ++i)
        if (octet(i) < 0x80 || octet(i) > 0xBF)
            return 0;
    return longueur;
}

char32_t pointCode(std::string_view caractere)
{
    if (caractere.size() == 1)
        return static_cast<unsigned char>(caractere[0]);
    // The mask drops the length bits: for E2 82 AC it is 0x0F, giving 2, then 0x82, then 0x20AC.
    char32_t code = static_cast<unsigned char>(caractere[0]) & (0x7Fu >> caractere.size());
    for (const char c : caractere.substr(1))
        code = (code << 6) | (static_cast<unsigned char>(c) & 0x3Fu);
    return code;
}

bool estVisible(char32_t c)
{
    // Besides controls, this excludes the soft hyphen, zero-width and bidirectional marks, line
    // separators, the byte order mark and tag characters.
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c != 0xAD && !(c >= 0x200B && c <= 0x200F)
        && !(c >= 0x2028 && c <= 0x202E) && !(c >= 0x2060 && c <= 0x206F) && c != 0xFEFF
        && !(c >= 0xFFF9 && c <= 0xFFFB) && !(c >= 0xE0000 && c <= 0xE007F);
}

} // namespace ohmaton
