// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LegendesIntegrees.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ohmaton {

namespace {

// clang-format off
const ControleIntegre ControlesIntegres[] = {
    { "TabSheetRes",         "Résistance" },
    { "GroupBoxValRech",     " Valeur recherchée " },
    { "LabelOhms",           "Ohms", 100 },
    { "BoutonOK",            "OK" },
    { "RadioGroupNbAnneaux", " Nombre d'anneaux " },
    { "GroupBoxCouleurs",    " Couleurs des anneaux, dans l'ordre " },
    { "LabelAChiffres",      "Chiffres significatifs", 8, 185 },
    { "LabelAMultipl",       "Multiplicateur", 192, 81 },
    { "LabelAToler",         "Tolérance", 272, 65 },
    { "LabelACoefTemp",      "Coef. temp.", 274, 63 },
    { "GroupBoxResultat",    " Résultat " },
    { "LabelValeur1",        "Valeur (Ohms) :", 16 },
    { "LabelValeur",         "???", 115 },
    { "LabelTolerance1",     "Tolérance : ", 16 },
    { "LabelTolerance",      "???", 88 },
    { "GroupBoxNormalisees", " Valeurs normalisées " },
    { "LabelSerieE6",        "Série E6 :", 0, 80 },
    { "LabelSerieE12",       "Série E12 :", 0, 80 },
    { "LabelSerieE24",       "Série E24 :", 0, 80 },
    { "LabelSerieE48",       "Série E48 :", 0, 80 },
    { "LabelSerieE96",       "Série E96 :", 0, 80 },
    { "TabSheetAide",        "Aide" },
    { "TabSheetAPropos",     "A propos" },
    { "LabelCopyright",      "© 2002-2026 L'équipe Ohmaton", 56 },
    { "LabelSign",           "N'hésitez pas à signaler d'éventuels bugs ou à suggérer des améliorations !", 56, 297 },
    { "TabSheetTraduction",  "Traduction" },
    { "LabelDist",           "Ohmaton est un logiciel libre (GNU GPL, version 3 ou ultérieure) : vous pouvez "
                             "l'utiliser, l'étudier, le modifier et le partager. Il est fourni sans aucune garantie.",
                             56, 297 },
    { "LabelTrad0",          "......", 56 },
    { "LabelTrad1",          "......", 56 },
    { "LabelTrad2",          "......", 56 },
    { "LabelTrademail1",     "e-mail :", 56 },
    { "LabelTrademail",      "...", 112 },
    { "LabelTradweb1",       "web :", 56 },
    { "LabelTradweb",        "...", 112 },
    { "LabelTradTxt",        "......", 56, 297 },
    { "BoutonReduire",       "&Réduire" },
    { "BoutonQuitter",       "&Quitter" },
    { "Annuler1",            "Annuler" },
    { "Afficher1",           "Afficher" },
    { "Quitter1",            "Quitter" },
    { "TabSheetCms",             "CMS" },
    { "GroupBoxMarquage",        " Marquage lu sur la résistance " },
    { "BoutonLireMarquage",      "Lire" },
    { "GroupBoxLectures",        " Lecture " },
    { "LabelEnteteValeur",       "Valeur (Ohms)" },
    { "LabelEnteteCodage",       "Codage" },
    { "LabelEnteteTolerance",    "Tolérance usuelle" },
    { "BoutonAnneaux1",          "Voir les anneaux" },
    { "BoutonAnneaux2",          "Voir les anneaux" },
    { "GroupBoxMarquagesValeur", " Marquages de la valeur calculée " },
    { "LabelMarquage3",          "3 caractères :" },
    { "LabelMarquage4",          "4 caractères :" },
    { "LabelMarquageEia96",      "EIA-96 :" },
};
// clang-format on

} // namespace

std::span<const ControleIntegre> controlesIntegres()
{
    return ControlesIntegres;
}

std::string_view legendeIntegree(std::string_view nom)
{
    const auto c = std::find_if(std::begin(ControlesIntegres), std::end(ControlesIntegres),
        [&](const ControleIntegre& c) { return c.nom == nom; });
    if (c == std::end(ControlesIntegres))
        throw std::out_of_range("no built-in caption for " + std::string(nom));
    return c->legende;
}

} // namespace ohmaton
