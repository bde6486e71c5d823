// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ModeValeurs.h"

#include "CodeCouleurs.h"
#include "Descripteurs.h"
#include "EntreeLignes.h"
#include "LectureLignes.h"
#include "Nomenclature.h"
#include "SortieCli.h"
#include "ValeurCli.h"
#include "VerificationListe.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

namespace {

// The window's start-up state, then the options in their order: the band count (a real change runs the band
// switch, as a click would), then the tolerance and the coefficient, and a recalculation.
CodeCouleurs etatDepart(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    CodeCouleurs code;
    code.noms = textes.noms;
    code.setSeparateur(separateur);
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
    if (options.mode == Mode::Chiffres) {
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
        refus.numero = 1;
        ajouteRefus(sortie, options.json, refus, message, options.nbAnneaux == 6);
        ecrit(stdout, sortie);
        return 1;
    }
    // The series and --require judge the value as written (from --digits, as the bands show it); where the bands show
    // fewer digits, the note says so.
    const bool lue = options.mode != Mode::Chiffres;
    const double ohms = lue ? valeur.ohms() : static_cast<double>(code.Valeur());
    std::optional<std::string> horsDeLaSerie;
    if (options.serieExigee)
        horsDeLaSerie = horsSerie(ohms, *options.serieExigee, code.separateur(), textes.langue);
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
int traiteListe(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    VerificationListe verification(options, textes, depart, TexteCli::Valeur, false, false);
    for (size_t i = 0; i < options.valeurs.size(); ++i)
        verification.verifie(static_cast<long>(i + 1), options.valeurs[i]);
    verification.vide();
    return verification.echec() ? 1 : 0;
}

// "-": each line of standard input is a value.
int traiteEntreeStandard(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart)
{
    VerificationListe verification(options, textes, depart, TexteCli::Ligne, false, entreeInteractive());
    const bool lue = litEntreeStandard([&](const LigneEntree& ligne) {
        if (ligne.coupee)
            verification.refuse(ligne.numero, ligne.texte, textes.propre(TexteCli::LigneCoupee));
        else
            verification.verifie(ligne.numero, ligne.texte);
    });
    verification.vide();
    if (!lue)
        return signaleEntreeIllisible(textes.langue);
    return verification.echec() ? 1 : 0;
}

} // namespace

int traiteValeurs(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    const CodeCouleurs depart = etatDepart(options, textes, separateur);
    if (options.entreeStandard)
        return traiteEntreeStandard(options, textes, depart);
    if (options.mode == Mode::Valeurs && options.valeurs.size() > 1)
        return traiteListe(options, textes, depart);
    return traiteArguments(options, textes, depart);
}

int traiteCsv(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    const int descripteur = options.entreeStandard ? EntreeStandard : ouvreEnLecture(options.fichierCsv.c_str());
    if (descripteur < 0) {
        ecrit(stderr,
            "ohmaton-cli: " + textes.propre(TexteCli::Etiquette, { options.fichierCsv, derniereErreurSysteme() })
                + '\n');
        return 1;
    }
    const CodeCouleurs depart = etatDepart(options, textes, separateur);
    VerificationListe verification(
        options, textes, depart, TexteCli::Ligne, true, options.entreeStandard && entreeInteractive());
    LectureLignes lignes(descripteur);
    const bool lu = verifieNomenclature(lignes, options, textes, verification,
        options.entreeStandard ? textes.propre(TexteCli::EntreeStandard) : std::string_view(options.fichierCsv));
    if (!options.entreeStandard)
        fermeDescripteur(descripteur);
    return lu && !verification.echec() ? 0 : 1;
}

} // namespace ohmaton
