// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

// Inside the reader of the command line: the options as declared, and each mode's own checks
// (LigneCommande-Modes.cpp), which analyseLigneCommande calls after the options every mode shares.

#include "LigneCommande.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace ohmaton {

// One of the tool's own texts as Qt holds it.
QString texteQt(TexteCli texte, LangueCli langue);

// Every option, declared once with its help text, and the language of that help and of the usage errors.
struct OptionsDeclarees {
    QCommandLineOption bands, tolerance, tcr, sep, json, digits, multiplier, require, csv, column, all, combine, series,
        parts, smd, divider, vin, vout, ratio, vref, iadj, perLeg, rmin, rmax, r2Max, totalMin, totalMax, currentMin,
        currentMax, exclude, stock;
    LangueCli langue;

    QString texte(TexteCli t) const { return texteQt(t, langue); }
};

// A usage error: its text, then the short usage, in the help's language.
AnalyseLigneCommande erreurUsage(const OptionsDeclarees& o, const QString& texte);

// --exclude and --stock, which the combinations and the divider take alike.
void analyseParties(const QCommandLineParser& parser, const OptionsDeclarees& o, OptionsCli& options);

// An item index written as one digit, 0 to max.
std::optional<int> indice(const QString& texte, int max);

// Each mode's own options and arguments. `analyse` holds the options every mode shares, already checked.
AnalyseLigneCommande analyseDiviseur(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);
AnalyseLigneCommande analyseAssociations(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);
AnalyseLigneCommande analyseMarquages(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);
AnalyseLigneCommande analyseCsv(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);
AnalyseLigneCommande analyseChiffres(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);
AnalyseLigneCommande analyseValeurs(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse);

} // namespace ohmaton
