// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LangueCli.h"
#include "LectureLignes.h"

#include <deque>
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
// A record that runs over several lines and then turns out broken (a quote out of place, too long, or the input
// ending inside its quotes) is almost always one stray quote on its first line, not the rows the quote swallowed:
// that first line alone is refused ("quote opened on line 3 is not closed") and the lines after it are read again.
class LectureCsv
{
public:
    using Traitement = std::function<void(const EnregistrementCsv&)>;

    // `langue`: the language of the refusals' texts.
    explicit LectureCsv(LangueCli langue);
    ~LectureCsv();
    LectureCsv(const LectureCsv&) = delete;
    LectureCsv& operator=(const LectureCsv&) = delete;

    // Reads the records of `lignes` to the end and hands each to `traite`, in order. False on a read error.
    bool lit(LectureLignes& lignes, const Traitement& traite);

private:
    static void finChamp(void* texte, size_t longueur, void* lecture);
    static void finEnregistrement(int fin, void* lecture);

    // A line of the input, with its line feed when it has one; `tronquee` when it was cut at LongueurMax.
    void lisLigne(std::string_view ligne, bool tronquee);
    // Gives `texte` to the parser; false on a format error, which csv_error names.
    bool alimente(std::string_view texte);
    // After a format error: refuses the record, or the one line it opened on when it runs over several.
    void refuseEnregistrement();
    // Hands the record read so far to the caller, refused if `erreur` is not empty, and starts the next one.
    void livre(std::string_view erreur);
    // Forgets the record under way and the parser's state, to start afresh at the next line.
    void recommence(std::string_view erreur);
    // Refuses the line the record under way opened on, and reads the lines after it again. `ligneTronquee`: the
    // current line, too long to be kept, comes after them.
    void abandonne(bool ligneTronquee);
    // Drops the lines kept for a record that ran over several lines.
    void oublieSuite();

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

    // A record still open after its first line's line feed: the lines after that first one, as they came, so that
    // they can be read again; the size of all of them with the first, bounded by LongueurMax as a record is.
    struct LigneGardee {
        std::string texte;
        bool tronquee = false;
    };
    bool m_enregistrementOuvert = false;
    std::vector<LigneGardee> m_suite;
    size_t m_octetsSuite = 0;
    std::deque<LigneGardee> m_aRelire; // lines to read again before the input's next one
    long m_premiereARelire = 0; // the number of the first of them
    std::string m_message; // the text of the last refusal that names a line
    std::string_view m_guillemetDeplace, m_tropLong; // the refusals that name none
    LangueCli m_langue;
};

} // namespace ohmaton
