// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <string>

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

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool estUtf8Valide(const std::string& octets);

} // namespace ohmaton
