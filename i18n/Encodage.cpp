// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Encodage.h"

#include <array>
#include <cstdint>

namespace ohmaton {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F, so these 32 entries are the whole conversion. A table
// rather than iconv: it cannot fail (glibc's CP1252 refuses the five bytes the code page leaves undefined, and
// its converter modules may be missing from a packaged build) and it gives the same result on every platform.
// The five undefined bytes map to the C1 control of the same number, as the Windows conversion does.
constexpr std::array<char32_t, 32> Windows1252_80_9F {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

void ajouteUtf8(std::string& sortie, char32_t c)
{
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string depuisWindows1252(const std::string& octets)
{
    std::string sortie;
    sortie.reserve(octets.size() + octets.size() / 2);
    for (const char o : octets) {
        const auto octet = static_cast<unsigned char>(o);
        if (octet >= 0x80 && octet <= 0x9F)
            ajouteUtf8(sortie, Windows1252_80_9F[octet - 0x80]);
        else
            ajouteUtf8(sortie, octet);
    }
    return sortie;
}

std::string depuisUtf16(const std::string& octets, size_t debut, bool grandBoutiste)
{
    constexpr char32_t Remplacement = 0xFFFD;
    const auto unite = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(octets[i]);
        const auto b = static_cast<unsigned char>(octets[i + 1]);
        return grandBoutiste ? (a << 8 | b) : (b << 8 | a);
    };
    std::string sortie;
    sortie.reserve(octets.size());
    // A lone trailing byte is not a code unit and is dropped.
    for (size_t i = debut; i + 1 < octets.size(); i += 2) {
        const char32_t u = unite(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < octets.size()) {
            const char32_t suivante = unite(i + 2);
            if (suivante >= 0xDC00 && suivante <= 0xDFFF) {
                ajouteUtf8(sortie, 0x10000 + ((u - 0xD800) << 10) + (suivante - 0xDC00));
                i += 2;
                continue;
            }
        }
        ajouteUtf8(sortie, u >= 0xD800 && u <= 0xDFFF ? Remplacement : u);
    }
    return sortie;
}

bool commencePar(const std::string& octets, std::initializer_list<unsigned char> marque)
{
    if (octets.size() < marque.size())
        return false;
    size_t i = 0;
    for (const unsigned char o : marque)
        if (static_cast<unsigned char>(octets[i++]) != o)
            return false;
    return true;
}

} // namespace

bool estUtf8Valide(const std::string& octets)
{
    const size_t n = octets.size();
    size_t i = 0;
    while (i < n) {
        const auto o = static_cast<unsigned char>(octets[i]);
        if (o < 0x80) {
            ++i;
            continue;
        }
        size_t longueur;
        unsigned char min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
        if (o >= 0xC2 && o <= 0xDF) {
            longueur = 2;
        } else if (o >= 0xE0 && o <= 0xEF) {
            longueur = 3;
            if (o == 0xE0)
                min2 = 0xA0; // overlong
            else if (o == 0xED)
                max2 = 0x9F; // surrogates
        } else if (o >= 0xF0 && o <= 0xF4) {
            longueur = 4;
            if (o == 0xF0)
                min2 = 0x90; // overlong
            else if (o == 0xF4)
                max2 = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (n - i < longueur)
            return false;
        const auto deuxieme = static_cast<unsigned char>(octets[i + 1]);
        if (deuxieme < min2 || deuxieme > max2)
            return false;
        for (size_t k = 2; k < longueur; ++k)
            if ((static_cast<unsigned char>(octets[i + k]) & 0xC0) != 0x80)
                return false;
        i += longueur;
    }
    return true;
}

TexteDecode decodeTexte(std::string octets)
{
    if (commencePar(octets, { 0xFF, 0xFE }))
        return { depuisUtf16(octets, 2, false), false };
    if (commencePar(octets, { 0xFE, 0xFF }))
        return { depuisUtf16(octets, 2, true), false };
    if (commencePar(octets, { 0xEF, 0xBB, 0xBF }))
        octets.erase(0, 3);
    if (estUtf8Valide(octets))
        return { std::move(octets), false };
    return { depuisWindows1252(octets), true };
}

} // namespace ohmaton
