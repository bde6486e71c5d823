// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LectureLignes.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace ohmaton {

// One record of a CSV text.
struct EnregistrementCsv {
    long ligne = 0; // the line it starts on, from 1
    std::span<const std::string> champs; // none for a blank line
    std::string_view erreur; // why the record could not be read, or empty; its fields are then left out
};

// Reads CSV text as RFC 4180 describes it and as spreadsheets and EDA tools export it: fields separated by commas
// (or semicolons or tabs, when the first line holds more of those), quoted fields with doubled quotes and line ends
// inside them, LF or CR LF line ends, blanks around an unquoted field dropped. libcsv does the reading, strictly: a
// quote out of place refuses its record, and reading goes on at the next line. A record longer than
// LectureLignes::LongueurMax is refused too, so that memory stays bounded.
class LectureCsv
{
public:
    using Traitement = std::function<void(const EnregistrementCsv&)>;

    LectureCsv();
    ~LectureCsv();
    LectureCsv(const LectureCsv&) = delete;
    LectureCsv& operator=(const LectureCsv&) = delete;

    // Reads the records of `lignes` to the end and hands each to `traite`, in order. False on a read error.
    bool lit(LectureLignes& lignes, const Traitement& traite);

private:
    static void finChamp(void* texte, size_t longueur, void* lecture);
    static void finEnregistrement(int fin, void* lecture);

    // Gives `texte` to the parser; on a format error, refuses the record and leaves the parser ready for the next.
    bool alimente(std::string_view texte);
    // Hands the record read so far to the caller, refused if `erreur` is not empty, and starts the next one.
    void livre(std::string_view erreur);
    // Forgets the record under way and the parser's state, to start afresh at the next line.
    void recommence(std::string_view erreur);

    std::unique_ptr<csv_parser, void (*)(csv_parser*)> m_analyseur;
    const Traitement* m_traite = nullptr;
    std::vector<std::string> m_champs; // kept from record to record, so that their memory is reused
    size_t m_nombreChamps = 0;
    size_t m_octets = 0; // size of the record under way
    long m_ligne = 0; // the line being read
    long m_debutEnregistrement = 1;
    bool m_finDeLigne = false; // whether the parser is being given a line's line feed
    bool m_apresCr = false; // whether the last record ended with a CR, whose LF then ends nothing
    bool m_separateurChoisi = false; // whether the first line that is not blank has set the field separator
};

} // namespace ohmaton
