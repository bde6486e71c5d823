// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <string>
#include <string_view>

namespace ohmaton {

// A text file's bytes brought to UTF-8, the encoding of every text in the program.
struct TexteDecode {
    std::string utf8;
    // True when the file was 8-bit text (one byte per character): its values are then cut by characters, so that
    // a Windows-1252 file keeps as much of a long value as the 8-bit profile reading of Windows keeps.
    bool huitBits = false;
};

// Decodes a whole file:
// - a UTF-16 byte-order mark (little or big endian): UTF-16, unpaired surrogates becoming U+FFFD;
// - a UTF-8 byte-order mark is dropped, then:
// - bytes that form valid UTF-8 are kept as they are;
// - anything else is Windows-1252, the code page of the built-in French texts.
// Never fails: every byte sequence gives valid UTF-8.
TexteDecode decodeTexte(std::string octets);

// What decodeTexte decides for a whole file, known before any of it is decoded.
enum class Codage { Utf8, Utf16PetitBoutiste, Utf16GrandBoutiste, Windows1252 };

// Tells a file's encoding from its bytes given piece by piece, in order, as decodeTexte tells it from all of them:
// a file can then be decoded piece by piece without ever being held whole.
class DetecteurCodage
{
public:
    void ajoute(std::string_view morceau);
    Codage codage() const;

private:
    std::string m_debut; // the first bytes, until a byte-order mark can be told
    std::string m_retenue; // a UTF-8 sequence cut by the end of a piece
    bool m_utf8Valide = true;
};

// Decodes pieces of a file in order: the UTF-8 of all the pieces, then of termine(), is decodeTexte's for the
// whole file with that encoding.
class DecodeurMorceaux
{
public:
    explicit DecodeurMorceaux(Codage codage)
        : m_codage(codage)
    {
    }
    std::string decode(std::string_view morceau);
    std::string termine(); // what the last piece left pending: a lone high surrogate

private:
    std::string convertit(bool fin);

    Codage m_codage;
    bool m_debut = true; // the byte-order mark is still ahead
    std::string m_retenue; // bytes of a code unit or a surrogate pair cut by the end of a piece
};

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool estUtf8Valide(std::string_view octets);

} // namespace ohmaton
