#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

namespace ohmaton {

// What the user asked for on the command line, checked but not yet applied.
struct OptionsCli {
    enum class Source { Valeur, EntreeStandard, Chiffres };

    int radioGroupNbAnneaux = 0; // --bands: 0 for 4 bands, 1 for 5, as the radio group's items
    std::optional<int> tolerance; // --tolerance: item index of the tolerance list
    std::optional<char> separateur; // --sep; otherwise the locale's
    bool json = false; // --json
    Source source = Source::Valeur; // VALUE, "-" (one value per line of standard input) or --digits
    std::string valeur; // VALUE, in UTF-8, as the search field would hold it
    std::array<int, 3> chiffres { 0, 0, 0 }; // --digits D1 D2 [D3]
    int multiplicateur = 0; // --multiplier: item index of the multiplier list
    bool marquage = false; // --smd: `valeur` is a marking to read, or "-" reads one a line (EntreeStandard)
};

// The outcome of reading the command line: run with the options, or print a text (help, version, usage error).
struct AnalyseLigneCommande {
    enum class Issue { Executer, Aide, Version, ErreurUsage };

    Issue issue = Issue::Executer;
    OptionsCli options;
    QString texte; // the help or version text, or the usage error's text (short usage included)
};

// Reads the arguments (program name first, as QCoreApplication::arguments() gives them).
AnalyseLigneCommande analyseLigneCommande(const QStringList& arguments);

} // namespace ohmaton
