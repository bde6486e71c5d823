// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LegendesIntegrees.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ohmaton {

namespace {

using enum PageControle;
using enum GenreLegende;

// The SMD markings, combinations and divider pages came later: a file without their sections keeps them French. The menu's
// quit item has no key: it says what the quit button says.
// clang-format off
const ControleIntegre ControlesIntegres[] = {
    { "TabSheetRes",              "Résistance", Fenetre, "Sheet1", "Titre" },
    { "GroupBoxValRech",          " Valeur recherchée ", Calculatrice, "Sheet1", "Val", Encadre },
    { "LabelOhms",                "Ohms", Calculatrice, "Sheet1", "Ohms" },
    { "BoutonOK",                 "OK", Calculatrice, "Sheet1", "OK" },
    { "RadioGroupNbAnneaux",      " Nombre d'anneaux ", Calculatrice, "Sheet1", "NbAnx", Encadre },
    { "GroupBoxCouleurs",         " Couleurs des anneaux, dans l'ordre ", Calculatrice, "Sheet1", "Couleurs", Encadre },
    { "LabelAChiffres",           "Chiffres significatifs", Calculatrice, "Sheet1", "Chiffres" },
    { "LabelAMultipl",            "Multiplicateur", Calculatrice, "Sheet1", "Multiple" },
    { "LabelAToler",              "Tolérance", Calculatrice, "Sheet1", "Tolerance" },
    { "LabelACoefTemp",           "Coef. temp.", Calculatrice, "Sheet1", "CoefTemp" },
    { "GroupBoxResultat",         " Résultat ", Calculatrice, "Sheet1", "Resultat", Encadre },
    { "LabelValeur1",             "Valeur (Ohms) :", Calculatrice, "Sheet1", "Valeur1", TelQuel, 16 },
    { "LabelValeur",              "???", Calculatrice, nullptr, nullptr, TelQuel, 115 },
    { "LabelTolerance1",          "Tolérance : ", Calculatrice, "Sheet1", "Tolerance1", TelQuel, 16 },
    { "LabelTolerance",           "???", Calculatrice, nullptr, nullptr, TelQuel, 88 },
    { "GroupBoxNormalisees",      " Valeurs normalisées ", Calculatrice, "Sheet1", "Normalisees", Encadre },
    { "LabelSerieE6",             "Série E6 :", Calculatrice, "Sheet1", "E6" },
    { "LabelSerieE12",            "Série E12 :", Calculatrice, "Sheet1", "E12" },
    { "LabelSerieE24",            "Série E24 :", Calculatrice, "Sheet1", "E24" },
    { "LabelSerieE48",            "Série E48 :", Calculatrice, "Sheet1", "E48" },
    { "LabelSerieE96",            "Série E96 :", Calculatrice, "Sheet1", "E96" },
    { "TabSheetAide",             "Aide", Fenetre, "Sheet2", "Titre" },
    { "TabSheetAPropos",          "A propos", Fenetre, "Sheet3", "Titre" },
    { "LabelCopyright",           "© 2002-2026 L'équipe Ohmaton", APropos, "Sheet3", "Copyright" },
    { "LabelSign",                "N'hésitez pas à signaler d'éventuels bugs ou à suggérer des améliorations !",
                                  APropos, "Sheet3", "Signaler" },
    { "LabelDist",                "Ohmaton est un logiciel libre (GNU GPL, version 3 ou ultérieure) : vous pouvez "
                                  "l'utiliser, l'étudier, le modifier et le partager. "
                                  "Il est fourni sans aucune garantie.",
                                  APropos, "Sheet3", "Dist" },
    { "TabSheetTraduction",       "Traduction", Fenetre, "Sheet4", "Titre" },
    { "LabelTrad0",               "......", Traduction, "Sheet4", "T0" },
    { "LabelTrad1",               "......", Traduction, "Sheet4", "T1" },
    { "LabelTrad2",               "......", Traduction, "Sheet4", "T2" },
    { "LabelTrademail1",          "e-mail :", Traduction, "Sheet4", "email1", TelQuel, 56 },
    { "LabelTrademail",           "...", Traduction, "Sheet4", "email", TelQuel, 112 },
    { "LabelTradweb1",            "web :", Traduction, "Sheet4", "web1", TelQuel, 56 },
    { "LabelTradweb",             "...", Traduction, "Sheet4", "web", TelQuel, 112 },
    { "LabelTradTxt",             "......", Traduction, "Sheet4", "txt" },
    { "BoutonReduire",            "&Réduire", Fenetre, "Menu", "Reduire" },
    { "BoutonQuitter",            "&Quitter", Fenetre, "Menu", "Quitter" },
    { "Annuler1",                 "Annuler", Fenetre, "Menu", "Annuler" },
    { "Afficher1",                "Afficher", Fenetre, "Menu", "Afficher" },
    { "Quitter1",                 "Quitter", Fenetre },
    { "TabSheetCms",              "CMS", Fenetre, "CMS", "Titre" },
    { "GroupBoxMarquage",         " Marquage lu sur la résistance ", Cms, "CMS", "Marquage", Cadre },
    { "BoutonLireMarquage",       "Lire", Cms, "CMS", "Lire" },
    { "GroupBoxLectures",         " Lecture ", Cms, "CMS", "Lectures", Cadre },
    { "LabelEnteteValeur",        "Valeur (Ohms)", Cms, "CMS", "Valeur" },
    { "LabelEnteteCodage",        "Codage", Cms, "CMS", "Codage" },
    { "LabelEnteteTolerance",     "Tolérance usuelle", Cms, "CMS", "Tolerance" },
    { "BoutonAnneaux1",           "Voir les anneaux", Cms, "CMS", "Anneaux" },
    { "BoutonAnneaux2",           "Voir les anneaux", Cms, "CMS", "Anneaux" },
    { "GroupBoxMarquagesValeur",  " Marquages de la valeur calculée ", Cms, "CMS", "MarquagesValeur", Cadre },
    { "LabelMarquage3",           "3 caractères :", Cms, "CMS", "M3" },
    { "LabelMarquage4",           "4 caractères :", Cms, "CMS", "M4" },
    { "LabelMarquageEia96",       "EIA-96 :", Cms, "CMS", "MEia96" },
    { "TabSheetAssociations",     "Associations", Fenetre, "Associations", "Titre" },
    { "LabelCibleAssociations",   "Valeur visée :", Associations, "Associations", "Cible" },
    { "LabelSerieAssociations",   "Série :", Associations, "Associations", "Serie" },
    { "LabelPartiesAssociations", "Parties au plus :", Associations, "Associations", "Parties" },
    { "LabelEnteteNombre",        "Parties", Associations, "Associations", "Nombre" },
    { "LabelEnteteMontage",       "Montage", Associations, "Associations", "Montage" },
    { "LabelEnteteResultat",      "Valeur", Associations, "Associations", "Valeur" },
    { "LabelEnteteEcart",         "Écart", Associations, "Associations", "Ecart" },
    { "TabSheetDiviseur",         "Diviseur", Fenetre, "Diviseur", "Titre" },
    { "LabelGenreDiviseur",       "Calcul :", Diviseur, "Diviseur", "Genre" },
    { "LabelSerieDiviseur",       "Série :", Diviseur, "Diviseur", "Serie" },
    { "LabelBrancheDiviseur",     "Par branche :", Diviseur, "Diviseur", "Branche" },
    { "LabelVeDiviseur",          "Ve :", Diviseur, "Diviseur", "Ve" },
    { "LabelRapportDiviseur",     "Vs/Ve :", Diviseur, "Diviseur", "Rapport" },
    { "LabelVrefDiviseur",        "Vréf :", Diviseur, "Diviseur", "Vref" },
    { "LabelVsDiviseur",          "Vs :", Diviseur, "Diviseur", "Vs" },
    { "LabelIadjDiviseur",        "Iadj :", Diviseur, "Diviseur", "Iadj" },
    { "LabelRminDiviseur",        "Parties de", Diviseur, "Diviseur", "Rmin" },
    { "LabelRmaxDiviseur",        "à", Diviseur, "Diviseur", "Rmax" },
    { "LabelR2MaxDiviseur",       "R2 au plus :", Diviseur, "Diviseur", "R2Max" },
    { "LabelExclusDiviseur",      "Sauf :", Diviseur, "Diviseur", "Exclus" },
    { "LabelToleranceDiviseur",   "Tolérance :", Diviseur, "Diviseur", "Tolerance" },
    { "LabelEnteteR1Diviseur",    "R1", Diviseur, "Diviseur", "R1" },
    { "LabelEnteteR2Diviseur",    "R2", Diviseur, "Diviseur", "R2" },
    { "LabelEnteteSortieDiviseur", "Sortie", Diviseur, "Diviseur", "Sortie" },
    { "LabelEnteteEcartDiviseur", "Écart", Diviseur, "Diviseur", "Ecart" },
};
// clang-format on

} // namespace

// The caller gets a view of the whole table without a copy. The array has static storage and is
// const, so the view can be kept as long as the program runs. Rows come in table order, which is
// not grouped by page: Fenetre rows lie between those of the other pages, so code that wants a
// single page must test each row. Code that looks up a translation for each row must also allow
// for rows without a key: "LabelValeur" and "LabelTolerance" have null for section and key, and
// "Quitter1" gives neither.
std::span<const ControleIntegre> controlesIntegres()
{
    // The span takes its length from the array's type, so a row added to the table is counted here
    // with no number to update.
    return ControlesIntegres;
}

// Finds a row by its exact name, walking the table from the top; if a name were entered twice, the
// first row would win. Letter case counts, unlike the section and key names of the translation
// file: "TabSheetCms" finds its row, "tabsheetcms" throws std::out_of_range. An empty name throws
// too, as no row has one. A wrong name is thus a fault of the calling code, and nothing a
// translation file contains can cause it.
const ControleIntegre& controleIntegre(std::string_view nom)
{
    // Inside the lambda, c is the row being tested and hides the outer c, which is the position
    // found. Capturing nom by reference is enough, as the lambda is used only during this call.
    const auto c = std::find_if(std::begin(ControlesIntegres), std::end(ControlesIntegres),
        [&](const ControleIntegre& c) { return c.nom == nom; });
    // This test must come before the dereference below, because std::end is one past the last row
    // and there is nothing to read there. The name is copied into a std::string to be joined to
    // the message, so the exception's text does not depend on the characters nom points to, which
    // may be gone when it is caught.
    if (c == std::end(ControlesIntegres))
        throw std::out_of_range("no built-in caption for " + std::string(nom));
    // The reference is to the row in the table itself, so it stays valid after the return and two
    // calls with the same name give the same object.
    return *c;
}

// Gives the French text exactly as the table writes it, with the spaces and ampersands included:
// "GroupBoxResultat" gives " Résultat " with a space at each end, and "BoutonQuitter" gives
// "&Quitter" where "Quitter1" gives "Quitter". No translation is looked up here. An unknown name
// throws as in controleIntegre, so an empty result never stands for a missing row.
std::string_view legendeIntegree(std::string_view nom)
{
    // The view may be returned because controleIntegre gives a reference into the static table;
    // were it to return a copy of the row, the view could be left pointing into a temporary.
    return controleIntegre(nom).legende;
}

} // namespace ohmaton
