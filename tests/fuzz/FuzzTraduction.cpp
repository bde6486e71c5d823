// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The whole translation, any file applied to the plain model of the window's texts, then the engine started with
// the colour names it left. Invariants: on a complete model nothing fails and no message shows; every text is
// valid UTF-8 and within the reader's limit; the framed captions keep their frame, the menu's quit item copies the
// button, the value labels follow their captions, the help has its shape, every colour code names one colour in all
// three tables; the colour sentence is made of the translated names. On a model that lacks one control, the
// translation stops with its one message and leaves each text either as built in or as the complete run set it.
//
// Input: the file's bytes, as they would sit in lang.omt.
#include "CibleMemoire.h"
#include "CodeCouleurs.h"
#include "Coherence.h"
#include "Encodage.h"
#include "FichierIni.h"
#include "Invariant.h"
#include "UnitLangue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace ohmaton;

namespace {

using Etat = std::map<std::string, std::string>;

size_t caracteres(const std::string& utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void verifieTextes(const Etat& etat, const Etat& integre)
{
    exige(etat.size() == integre.size(), "the translation added or removed a text");
    for (const auto& [nom, texte] : etat) {
        exige(integre.count(nom), "the translation made up a text");
        if (!estUtf8Valide(texte))
            echec(nom + " holds invalid UTF-8");
        // A framed caption is the value with a blank on each side.
        if (nom != "MemoAide" && caracteres(texte) > FichierIni::LongueurMaximale + 2)
            echec(nom + " is longer than a value can be");
    }
}

void verifieComplet(const CibleMemoire& cible, const FichierIni& fichier, const Etat& integre)
{
    const Etat etat = cible.etat();
    verifieTextes(etat, integre);

    for (const char* cadre :
        { "GroupBoxValRech", "RadioGroupNbAnneaux", "GroupBoxCouleurs", "GroupBoxResultat", "GroupBoxNormalisees" }) {
        const std::string& texte = etat.at(cadre);
        if (texte.size() < 2 || texte.front() != ' ' || texte.back() != ' ')
            echec(std::string(cadre) + " lost its frame of blanks");
    }
    exige(etat.at("Quitter1") == etat.at("BoutonQuitter"), "the menu's quit item does not copy the quit button");

    constexpr std::pair<const char*, const char*> Alignes[]
        = { { "LabelValeur", "LabelValeur1" }, { "LabelTolerance", "LabelTolerance1" },
              { "LabelTrademail", "LabelTrademail1" }, { "LabelTradweb", "LabelTradweb1" } };
    for (const auto& [valeur, legende] : Alignes)
        if (cible.gauche(valeur) != cible.gauche(legende) + cible.largeur(legende) + 4)
            echec(std::string(valeur) + " does not start 4 pixels after " + legende);

    const int nbPar = fichier.ReadInteger("Sheet2", "NbPar", 0);
    if (nbPar <= 0) {
        exige(etat.at("MemoAide") == integre.at("MemoAide"), "the built-in help changed without a paragraph count");
    } else {
        exige(cible.aide.size() == 2 * static_cast<size_t>(std::min(nbPar, NbParMaximum)),
            "the help does not hold two lines a paragraph");
        for (size_t i = 1; i < cible.aide.size(); i += 2)
            exige(cible.aide[i].empty(), "a help paragraph is not followed by an empty line");
    }

    // Each colour code names one colour wherever it appears: the built-in names agree, and one key sets them all.
    const NomsCouleurs& n = cible.nomsCouleurs;
    constexpr std::array<int, 8> CodesTolerance { -2, -1, 1, 2, 5, 6, 7, 8 };
    for (int code = -2; code <= 9; ++code) {
        std::vector<std::string> noms;
        if (code >= 0)
            noms.push_back(n.NomsChiffres[static_cast<size_t>(code)]);
        if (code <= 7)
            noms.push_back(n.NomsMultipl[static_cast<size_t>(code + 2)]);
        if (const auto t = std::find(CodesTolerance.begin(), CodesTolerance.end(), code); t != CodesTolerance.end())
            noms.push_back(n.NomsTolerance[static_cast<size_t>(t - CodesTolerance.begin())]);
        if (std::adjacent_find(noms.begin(), noms.end(), std::not_equal_to<>()) != noms.end())
            echec("the colour code " + std::to_string(code) + " has different names in the three tables");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const FichierIni fichier = FichierIni::depuisOctets(std::string(reinterpret_cast<const char*>(data), size));

    CibleMemoire complete;
    const Etat integre = complete.etat();
    ChargerTraduction(fichier, complete);
    if (!complete.messagesAffiches.empty())
        echec("the translation failed on a complete model: " + lisible(complete.messagesAffiches.front()));
    verifieComplet(complete, fichier, integre);
    const Etat traduit = complete.etat();

    // The engine with the translated names: the colour sentence is made of them, whatever they hold.
    CodeCouleurs code;
    code.noms = complete.nomsCouleurs;
    code.Demarre();
    for (const double x : { 4750.0, 0.47 }) {
        code.setRadioGroupNbAnneaux(1 - code.radioGroupNbAnneaux());
        exige(code.PositionneAnneaux(x) == Message::Aucun, "a plain value was refused");
        if (const std::string erreur = coherence::incoherence(code); !erreur.empty())
            echec("with the translated names: " + erreur);
    }
    for (const Message m : { Message::ErreurVal, Message::Minimum, Message::Maximum })
        exige(estUtf8Valide(complete.messagesLangue.texte(m)), "a message text is invalid UTF-8");

    // The same file on a model that lacks one control, chosen by the file's size.
    CibleMemoire partielle;
    const std::vector<std::string> controles = partielle.nomsControles();
    const std::string absent = controles[size % controles.size()];
    partielle.retire(absent);
    ChargerTraduction(fichier, partielle);
    if (partielle.messagesAffiches != std::vector<std::string> { msgErreurTraduction })
        echec("without " + absent + ", the translation did not stop with its one message");
    for (const auto& [nom, texte] : partielle.etat())
        if (texte != integre.at(nom) && texte != traduit.at(nom))
            echec("without " + absent + ", " + nom + " is neither built in nor as the complete translation set it");
    return 0;
}
