// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "EmplacementTraduction.h"
#include "LigneCommande.h"
#include "ModeAssociations.h"
#include "ModeCms.h"
#include "ModeDiviseur.h"
#include "ModeValeurs.h"
#include "SeparateurLocale.h"
#include "SortieCli.h"
#include "TextesCli.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <string>

using namespace ohmaton;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ohmaton-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OHMATON_VERSION));

    // The texts before the command line: its help and its usage errors speak the language of the results.
    TextesCli textes = chargeTextes(trouveTraduction(QCoreApplication::applicationDirPath()));
    installeLangue(textes.langue);
    const char separateurLocale = separateurDecimal(QLocale::system());
    const AnalyseLigneCommande analyse
        = analyseLigneCommande(QCoreApplication::arguments(), textes.langue, separateurLocale);
    switch (analyse.issue) {
    case AnalyseLigneCommande::Issue::Aide:
    case AnalyseLigneCommande::Issue::Version:
        ecrit(stdout, analyse.texte.toStdString());
        return 0;
    case AnalyseLigneCommande::Issue::ErreurUsage:
        ecrit(stderr, analyse.texte.toStdString());
        return 2;
    case AnalyseLigneCommande::Issue::Executer:
        break;
    }

    const OptionsCli& options = analyse.options;
    const char separateur = options.separateur.value_or(separateurLocale);
    // A translation writes the numbers of its messages its own way ("0,1 Ohm minimum"); here they take the
    // separator every value is written with. The window leaves them as they are.
    textes.messages.metsSeparateur(separateur);
    int statut = 0;
    switch (options.mode) {
    case Mode::Valeurs:
    case Mode::Chiffres:
        statut = traiteValeurs(options, textes, separateur);
        break;
    case Mode::Csv:
        statut = traiteCsv(options, textes, separateur);
        break;
    case Mode::Marquages:
        statut = traiteMarquages(options, textes, separateur);
        break;
    case Mode::Associations:
        statut = traiteAssociations(options, textes, separateur);
        break;
    case Mode::Diviseur:
        statut = traiteDiviseur(options, textes, separateur);
        break;
    }

    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        ecrit(stderr, "ohmaton-cli: " + std::string(textes.propre(TexteCli::SortieImpossible)) + "\n");
        return 1;
    }
    return statut;
}
