// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "AssociationsCli.h"
#include "CodeCouleurs.h"
#include "Descripteurs.h"
#include "EmplacementTraduction.h"
#include "LectureLignes.h"
#include "LigneCommande.h"
#include "ModeCms.h"
#include "Nomenclature.h"
#include "SeparateurLocale.h"
#include "SortieCli.h"
#include "TextesCli.h"
#include "ValeurCli.h"
#include "VerificationListe.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace ohmaton;

namespace {

void ecrit(std::FILE* flux, std::string_view texte)
{
    std::fwrite(texte.data(), 1, texte.size(), flux);
}

// The window's start-up state, then the options in their order: the band count (a real change runs the band
// switch, as a click would), then the tolerance and the coefficient, and a recalculation.
CodeCouleurs etatDepart(const OptionsCli& options, const TextesCli& textes)
{
    CodeCouleurs code;
    code.noms = textes.noms;
    code.setSeparateur(options.separateur.value_or(separateurDecimal(QLocale::system())));
    code.Demarre();
    code.setNbAnneaux(options.nbAnneaux);
    if (options.tolerance || options.coefTemp) {
        code.anneaux.ComboBoxTolerance = options.tolerance.value_or(code.anneaux.ComboBoxTolerance);
        code.anneaux.ComboBoxCoefTemp = options.coefTemp.value_or(code.anneaux.ComboBoxCoefTemp);
        code.CalculValeur();
    }
    return code;
}

// One VALUE or --digits: the texts of the resulting state, as the window shows them, with a note when the bands do
// not show every digit of the value. A refused value gives the refused row a list gives it, and its message.
int traiteArguments(const OptionsCli& options, const TextesCli& textes, CodeCouleurs code)
{
    ValeurAppliquee valeur;
    if (options.source == OptionsCli::Source::Chiffres) {
        code.anneaux.ComboBoxChiffre1 = options.chiffres[0];
        code.anneaux.ComboBoxChiffre2 = options.chiffres[1];
        code.anneaux.ComboBoxChiffre3 = options.chiffres[2];
        code.anneaux.ComboBoxMultipl = options.multiplicateur;
        code.CalculValeur();
    } else {
        valeur = appliqueValeur(code, options.valeurs.front(), options.anneauxParValeur);
    }
    std::string sortie;
    if (valeur.message != Message::Aucun) {
        const std::string message = textes.messages.texte(valeur.message, valeur.lue);
        ecrit(stderr, message + "\n");
        ComplementsResultat refus;
        refus.texte = options.valeurs.front();
        ajouteRefus(sortie, options.json, refus, 1, message, options.nbAnneaux == 6);
        ecrit(stdout, sortie);
        return 1;
    }
    // The series and --require judge the value as written (from --digits, as the bands show it); where the bands show
    // fewer digits, the note says so.
    const bool lue = options.source != OptionsCli::Source::Chiffres;
    const double ohms = lue ? valeur.ohms() : static_cast<double>(code.Valeur());
    std::optional<std::string> horsDeLaSerie;
    if (options.serieExigee)
        horsDeLaSerie = horsSerie(ohms, *options.serieExigee, code.separateur());
    if (horsDeLaSerie)
        ecrit(stderr, *horsDeLaSerie + "\n");
    const std::string note = lue ? textes.messages.noteChiffres(valeur.lue, code) : std::string();
    ComplementsResultat complements { false, {}, {}, seriesDe(ohms), {}, lue ? &valeur.lue : nullptr, note };
    if (lue && ohms == 0)
        complements.bandeZeroOhm = code.noms.NomsChiffres[0];
    if (options.json)
        ajouteJson(sortie, code, std::nullopt, complements);
    else
        ajouteTexte(sortie, code.legendes(), textes, complements);
    ecrit(stdout, sortie);
    return horsDeLaSerie ? 1 : 0;
}

// Several VALUEs: one row each, as the lines of "-".
int traiteValeurs(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    VerificationListe verification(options, textes, depart, "value", false, false);
    for (size_t i = 0; i < options.valeurs.size(); ++i)
        verification.verifie(static_cast<long>(i + 1), options.valeurs[i]);
    verification.vide();
    return verification.echec() ? 1 : 0;
}

// "-": each line of standard input, without its LF or CR LF, is a value.
int traiteEntreeStandard(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    VerificationListe verification(options, textes, depart, "line", false, estTerminal(EntreeStandard));
    LectureLignes lignes(EntreeStandard);
    std::string_view ligne;
    while (lignes.suivante(ligne)) {
        if (lignes.tronquee()) {
            verification.refuse(lignes.numero(), ligne, "the line is longer than 64 KiB");
            continue;
        }
        if (ligne.ends_with('\n')) {
            ligne.remove_suffix(1);
            if (ligne.ends_with('\r'))
                ligne.remove_suffix(1);
        }
        verification.verifie(lignes.numero(), ligne);
    }
    verification.vide();
    if (lignes.erreur()) {
        std::fflush(stdout);
        ecrit(stderr, "ohmaton-cli: cannot read standard input\n");
        return 1;
    }
    return verification.echec() ? 1 : 0;
}

// --csv FILE: a bill of materials.
int traiteCsv(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    const bool entreeStandard = options.fichierCsv == "-";
    const int descripteur = entreeStandard ? EntreeStandard : ouvreEnLecture(options.fichierCsv.c_str());
    if (descripteur < 0) {
        std::fprintf(stderr, "ohmaton-cli: %s: %s\n", options.fichierCsv.c_str(), std::strerror(errno));
        return 1;
    }
    VerificationListe verification(
        options, textes, depart, "line", true, entreeStandard && estTerminal(EntreeStandard));
    LectureLignes lignes(descripteur);
    const bool lu = verifieNomenclature(
        lignes, options, verification, entreeStandard ? std::string_view("standard input") : options.fichierCsv);
    if (!entreeStandard)
        fermeDescripteur(descripteur);
    return lu && !verification.echec() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ohmaton-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OHMATON_VERSION));

    const AnalyseLigneCommande analyse = analyseLigneCommande(QCoreApplication::arguments());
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
    const TextesCli textes = chargeTextes(trouveTraduction(QCoreApplication::applicationDirPath()));
    const CodeCouleurs depart = etatDepart(options, textes);
    int statut = 0;
    if (options.associations)
        statut = traiteAssociations(options, textes, depart.separateur());
    else if (options.marquage)
        statut = traiteMarquages(options, textes, depart.separateur());
    else
        switch (options.source) {
        case OptionsCli::Source::EntreeStandard:
            statut = traiteEntreeStandard(options, textes, depart);
            break;
        case OptionsCli::Source::Csv:
            statut = traiteCsv(options, textes, depart);
            break;
        case OptionsCli::Source::Valeur:
            statut = options.valeurs.size() > 1 ? traiteValeurs(options, textes, depart)
                                                : traiteArguments(options, textes, depart);
            break;
        case OptionsCli::Source::Chiffres:
            statut = traiteArguments(options, textes, depart);
            break;
        }

    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        ecrit(stderr, "ohmaton-cli: cannot write the output\n");
        return 1;
    }
    return statut;
}
