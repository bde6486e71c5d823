// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LangueCli.h"
#include "SeriesNormalisees.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ohmaton {

// What the tool does: each mode has its own file (ModeValeurs, ModeCms, ModeAssociations) and its own checks of the
// options (LigneCommande-Modes.cpp).
enum class Mode {
    Valeurs, // VALUE..., or "-": the bands of each value
    Chiffres, // --digits D1 D2 [D3] --multiplier M: the value of bands
    Csv, // --csv FILE: the values of a bill of materials
    Marquages, // --smd CODE|-: the readings of a marking
    Associations, // --combine VALUE|-: the arrangements of standard parts nearest to a target
    Diviseur, // --divider: the two resistors of a voltage divider or a regulator's feedback
};

// The divider's request as written on the command line (or on a line of standard input), each text read when the
// decimal separator is known: voltages and currents by LitGrandeur, resistances by the one reader of values.
struct OptionsDiviseur {
    std::string vin, vout, rapport, vref, iadj; // empty when not given
    int partiesParBranche = 1; // --per-leg
    std::string partieMin, partieMax, r2Max, totalMin, totalMax, courantMin, courantMax;
    std::string tolerance; // --tolerance, in per cent
};

// What the user asked for on the command line, checked but not yet applied.
struct OptionsCli {
    Mode mode = Mode::Valeurs;
    // "-" in place of the VALUE, CODE, target or FILE: one a line of standard input (--csv: the file itself).
    bool entreeStandard = false;
    int nbAnneaux = 4; // --bands N; 4 when the bands are chosen per value
    // Each value of a list takes the band count that shows it (CodeCouleurs::NbAnneauxPour): --bands auto, and any
    // list without --bands N. A single VALUE keeps 4 bands unless told, and says what they do not show.
    bool anneauxParValeur = false;
    std::optional<int> tolerance; // --tolerance: item index of the tolerance list
    std::optional<int> coefTemp; // --tcr: item index of the temperature-coefficient list
    std::optional<char> separateur; // --sep; otherwise the locale's
    bool json = false; // --json
    std::vector<std::string> valeurs; // the VALUEs (or CODE, or target), in UTF-8, as the search field holds them
    std::array<int, 3> chiffres { 0, 0, 0 }; // --digits D1 D2 [D3]
    int multiplicateur = 0; // --multiplier: item index of the multiplier list
    std::optional<SerieIec> serieExigee; // --require
    std::string fichierCsv; // --csv FILE, "-" for standard input
    std::string colonne; // --column NAME|N, empty for the column named "Value"
    bool toutes = false; // --all: every row of the CSV file, not only those of resistors
    SerieIec serieAssociations = SerieIec::E24; // --series
    int nbParties = 3; // --parts
    OptionsDiviseur diviseur;
    // --exclude, with --combine and --divider: each text one value, or several separated by ';' or blanks.
    std::vector<std::string> exclues;
    std::string fichierStock; // --stock FILE, with --combine and --divider
};

// The outcome of reading the command line: run with the options, or print a text (help, version, usage error).
struct AnalyseLigneCommande {
    enum class Issue { Executer, Aide, Version, ErreurUsage };

    Issue issue = Issue::Executer;
    OptionsCli options;
    QString texte; // the help or version text, or the usage error's text (short usage included)
};

// Reads the arguments (program name first, as QCoreApplication::arguments() gives them). The help and the usage
// errors are written in `langue`, the help's numbers with --sep or else `separateurLocale`.
AnalyseLigneCommande analyseLigneCommande(const QStringList& arguments, LangueCli langue, char separateurLocale);

// Qt's command-line parser writes the headings of the help, the help of --help and --version, and some usage errors
// itself, in English: in French, a translator of the application gives them in French. Call once, after the
// QCoreApplication is made.
void installeLangue(LangueCli langue);

} // namespace ohmaton
