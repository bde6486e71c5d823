// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
// - line ends CR LF, LF or CR; encodings as decodeTexte says;
// - a line longer than LongueurLigne bytes (of UTF-8) counts as its first LongueurLigne bytes (to the end of the
//   character there) followed by its last character that is not a blank: a value keeps far less than that, and
//   a closing quote is still seen.
// The file is read once, when the reader is made, in pieces; every read then looks in memory. Given the keys the
// program asks for, the reader keeps only those, so that its memory follows them and not the file's size.

// The keys a reader keeps. Asking a reader that has a selection for a key outside it is a fault of the program's,
// not of the file's: the read throws std::logic_error instead of quietly returning the default.
class SelectionCles
{
public:
    void ajoute(std::string_view section, std::string_view cle);
    // The keys prefixe1 to prefixe<dernier> of the section, numbers written without leading zeros ("P1" to "P1000"):
    // one rule instead of a thousand names to make and hash at each start.
    void ajouteNumerotees(std::string_view section, std::string_view prefixe, int dernier);
    bool contientSection(const std::string& sectionMinuscules) const;
    bool contient(const std::string& sectionMinuscules, const std::string& cleMinuscules) const;

private:
    struct Numerotees {
        std::string prefixe; // in small letters
        int dernier;
    };
    std::unordered_map<std::string, std::unordered_set<std::string>> m_cles; // names in small letters
    std::unordered_map<std::string, std::vector<Numerotees>> m_numerotees; // by section, in small letters
};

class FichierIni
{
public:
    // Longest value a read returns, in bytes (in characters for an 8-bit file): the profile functions read into a
    // buffer of 2048 bytes, and translation files were written to fit it.
    static constexpr size_t LongueurMaximale = 2047;

    // A translation file is a few kilobytes; past this size a file is not one, and reading it would only hold up
    // start-up and memory. Such a file reads as an unreadable one: every read returns its default.
    static constexpr std::uintmax_t TailleMaximale = 64u << 20;

    // The part of a line that is read, in bytes of UTF-8: a key, its blanks and the longest value with room over.
    static constexpr size_t LongueurLigne = 64u << 10;

    // Reads the file, keeping only the selected keys when a selection is given (it must outlive the reader). A
    // missing, unreadable or oversized file (or a folder) makes every read return its default.
    explicit FichierIni(const std::filesystem::path& chemin, const SelectionCles* selection = nullptr);

    // The same from a file's bytes already in memory.
    static FichierIni depuisOctets(std::string_view octets, const SelectionCles* selection = nullptr);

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
    explicit FichierIni(const SelectionCles* selection)
        : m_selection(selection)
    {
    }
    // Reads the bytes that parcours gives, piece by piece, twice: once for their encoding, once for their lines.
    // parcours returns false when the bytes could not all be read; the reader then stays empty.
    using Parcours = std::function<bool(const std::function<void(std::string_view)>&)>;
    void lit(const Parcours& parcours);
    class Analyse;

    using Cles = std::unordered_map<std::string, std::string>;
    std::unordered_map<std::string, Cles> m_sections; // names in small letters
    const SelectionCles* m_selection = nullptr;
};

} // namespace ohmaton
