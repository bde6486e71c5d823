// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Encodage.h"

#include <algorithm>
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

std::string depuisWindows1252(std::string_view octets)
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

constexpr char32_t Remplacement = 0xFFFD;

// UTF-16 from the start of the bytes, as far as whole code units go. A high surrogate whose following unit is not
// there yet stays pending unless the text ends; the bytes not decoded are returned in retenue.
std::string depuisUtf16(std::string_view octets, bool grandBoutiste, bool fin, std::string& retenue)
{
    const auto unite = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(octets[i]);
        const auto b = static_cast<unsigned char>(octets[i + 1]);
        return grandBoutiste ? (a << 8 | b) : (b << 8 | a);
    };
    std::string sortie;
    sortie.reserve(octets.size());
    size_t i = 0;
    for (; i + 1 < octets.size(); i += 2) {
        const char32_t u = unite(i);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 3 >= octets.size() && !fin)
                break; // its pair may be in the next piece
            if (i + 3 < octets.size()) {
                const char32_t suivante = unite(i + 2);
                if (suivante >= 0xDC00 && suivante <= 0xDFFF) {
                    ajouteUtf8(sortie, 0x10000 + ((u - 0xD800) << 10) + (suivante - 0xDC00));
                    i += 2;
                    continue;
                }
            }
        }
        ajouteUtf8(sortie, u >= 0xD800 && u <= 0xDFFF ? Remplacement : u);
    }
    // A lone trailing byte at the end of the text is not a code unit and is dropped.
    retenue = fin ? std::string() : std::string(octets.substr(i));
    return sortie;
}

bool commencePar(std::string_view octets, std::initializer_list<unsigned char> marque)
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

bool estUtf8Valide(std::string_view octets)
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

// The bytes of the mark each encoding starts with, which decoding drops.
size_t longueurMarque(Codage codage, std::string_view debut)
{
    switch (codage) {
    case Codage::Utf16PetitBoutiste:
    case Codage::Utf16GrandBoutiste:
        return 2;
    case Codage::Utf8:
    case Codage::Windows1252:
        break;
    }
    return commencePar(debut, { 0xEF, 0xBB, 0xBF }) ? 3 : 0;
}

void DetecteurCodage::ajoute(std::string_view morceau)
{
    if (m_debut.size() < 3)
        m_debut.append(morceau.substr(0, 3 - m_debut.size()));
    if (!m_utf8Valide)
        return;
    std::string octets = m_retenue;
    octets.append(morceau);
    // A sequence whose lead byte is among the last three and whose length runs past the end waits for the next
    // piece; everything before it must be valid now.
    size_t coupe = octets.size();
    for (size_t k = 1; k <= 3 && k <= octets.size(); ++k) {
        const auto o = static_cast<unsigned char>(octets[octets.size() - k]);
        if (o < 0x80)
            break;
        if (o >= 0xC0) {
            const size_t longueur = o >= 0xF0 ? 4 : o >= 0xE0 ? 3 : 2;
            if (longueur > k)
                coupe = octets.size() - k;
            break;
        }
    }
    m_utf8Valide = estUtf8Valide(std::string_view(octets).substr(0, coupe));
    m_retenue = octets.substr(coupe);
}

Codage DetecteurCodage::codage() const
{
    if (commencePar(m_debut, { 0xFF, 0xFE }))
        return Codage::Utf16PetitBoutiste;
    if (commencePar(m_debut, { 0xFE, 0xFF }))
        return Codage::Utf16GrandBoutiste;
    // The UTF-8 mark is valid UTF-8 itself, so the bytes after it are valid exactly when all of them are.
    return m_utf8Valide && m_retenue.empty() ? Codage::Utf8 : Codage::Windows1252;
}

std::string DecodeurMorceaux::decode(std::string_view morceau)
{
    m_retenue.append(morceau);
    return convertit(false);
}

std::string DecodeurMorceaux::termine()
{
    return convertit(true);
}

std::string DecodeurMorceaux::convertit(bool fin)
{
    std::string octets = std::move(m_retenue);
    m_retenue.clear();
    std::string_view texte = octets;
    if (m_debut) {
        if (texte.size() < 3 && !fin) {
            m_retenue = std::move(octets); // the mark cannot be told yet
            return {};
        }
        texte.remove_prefix(std::min(longueurMarque(m_codage, texte), texte.size()));
        m_debut = false;
    }
    switch (m_codage) {
    case Codage::Utf16PetitBoutiste:
    case Codage::Utf16GrandBoutiste:
        return depuisUtf16(texte, m_codage == Codage::Utf16GrandBoutiste, fin, m_retenue);
    case Codage::Windows1252:
        return depuisWindows1252(texte);
    case Codage::Utf8:
        break;
    }
    return std::string(texte);
}

TexteDecode decodeTexte(std::string octets)
{
    DetecteurCodage detecteur;
    detecteur.ajoute(octets);
    const Codage codage = detecteur.codage();
    DecodeurMorceaux decodeur(codage);
    std::string utf8 = decodeur.decode(octets);
    utf8 += decodeur.termine();
    return { std::move(utf8), codage == Codage::Windows1252 };
}

} // namespace ohmaton
