// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ohmaton {

// Reads the translation file: an INI-style profile file read the way the Windows profile functions read it, so
// that translation files written for them read the same here. A general INI library does not fit: QSettings and
// inih have escapes, inline comments, continuation lines, case-sensitive keys or value lists, and each of those
// changes what an existing file says. The rules:
// - "[name]" opens a section (the name runs to the last "]" of the line); key lines before the first section
//   belong to none and are never read;
// - key "=" value, split at the first "="; blanks (spaces and tabs) around the key and the value are dropped;
// - section and key names match whatever their letter case (ASCII letters);
// - a value whose first and last characters are the same quote (" or ') loses those two; no escapes;
// - a value is cut to 2047 bytes (2047 characters for an 8-bit file), never in the middle of a character;
// - a key present with nothing after "=" gives the empty text;
// - other lines have no effect: a ";" line names a key that begins with ";", which nobody asks for;
// - when a section or a key occurs twice, the first occurrence counts, as with the Windows functions;
// - line ends CR LF, LF or CR; encodings as decodeTexte says.
// The file is read once, when the reader is made; every read then looks in memory.
class FichierIni
{
public:
    // Longest value a read returns, in bytes (in characters for an 8-bit file): the profile functions read into a
    // buffer of 2048 bytes, and translation files were written to fit it.
    static constexpr size_t LongueurMaximale = 2047;

    // A translation file is a few kilobytes; past this size a file is not one, and reading it would only hold up
    // start-up and memory. Such a file reads as an unreadable one: every read returns its default.
    static constexpr std::uintmax_t TailleMaximale = 64u << 20;

    // Reads the file. A missing, unreadable or oversized file (or a folder) makes every read return its default.
    explicit FichierIni(const std::filesystem::path& chemin);

    // The same from a file's bytes already in memory.
    static FichierIni depuisOctets(std::string octets);

    // The value of the key in the section, or the default without its trailing spaces when the section or the key
    // is absent. All texts are UTF-8.
    std::string ReadString(std::string_view section, std::string_view cle, std::string_view defaut) const;

    // The key's text converted by convertitEntier, or the default when that text is not a number.
    std::int32_t ReadInteger(std::string_view section, std::string_view cle, std::int32_t defaut) const;

    // Decimal ("-12", "+7", "  3") or hexadecimal with a prefix "$", "x", "X", "0x" or "0X" and no sign ("$1A",
    // "0xFFFFFFFF" is -1); leading spaces allowed, nothing after the digits. Decimal numbers must lie in the signed
    // 32-bit range, hexadecimal ones must fit in 32 bits (taken as two's complement). Anything else: no number.
    static std::optional<std::int32_t> convertitEntier(std::string texte);

private:
    FichierIni() = default;
    void analyse(std::string octets);

    using Cles = std::unordered_map<std::string, std::string>;
    std::unordered_map<std::string, Cles> m_sections; // names in small letters
};

} // namespace ohmaton
