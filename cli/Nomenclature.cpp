// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Nomenclature.h"

#include "LectureCsv.h"
#include "SortieCli.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace ohmaton {

namespace {

// The names a reference column goes by, in any case: KiCad writes "Reference", other tools "Ref" or "Designator",
// some the plural for grouped rows, and a French spreadsheet "Référence" or "Repère".
constexpr std::array<std::string_view, 10> NomsReferences { "reference", "references", "ref", "refs", "designator",
    "designators", "r\u00e9f\u00e9rence", "r\u00e9f\u00e9rences", "rep\u00e8re", "rep\u00e8res" };

// The names of the value column when --column names none: KiCad's, and a French spreadsheet's.
constexpr std::array<std::string_view, 2> NomsValeur { "value", "valeur" };

bool egauxSansCasse(std::string_view a, std::string_view b)
{
    const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return minuscule(x) == minuscule(y); });
}

bool estLettre(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether a row names parts other than resistors. Its first reference tells: R and a number (R1, "R1,R4",
// R1-R3, or R? before annotation) is a resistor; RV, RN or RT name other parts (trimmers, networks, thermistors).
// A row that names nothing is checked, as a line of "-" would be: a blank line is refused, not passed over.
bool autrePiece(std::string_view references)
{
    const size_t debut = references.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return false;
    const bool r = references[debut] == 'R' || references[debut] == 'r';
    return !r || (debut + 1 < references.size() && estLettre(references[debut + 1]));
}

struct Colonnes {
    size_t valeur = 0;
    std::optional<size_t> references;
};

// The names of the header row, for a message: they come from the input, and are written as a row writes them.
std::string listeEntete(std::span<const std::string> entete)
{
    std::string liste;
    for (size_t i = 0; i < entete.size(); ++i) {
        if (i > 0)
            liste += ", ";
        ajouteTexteLisible(liste, entete[i]);
    }
    return liste;
}

// The columns named by the header row and --column, or the reason there is no value column.
std::optional<Colonnes> choisitColonnes(
    std::span<const std::string> entete, const std::string& colonne, const TextesCli& textes, std::string& erreur)
{
    Colonnes colonnes;
    const auto nommee = [&entete](std::string_view nom) -> std::optional<size_t> {
        for (size_t i = 0; i < entete.size(); ++i)
            if (egauxSansCasse(entete[i], nom))
                return i;
        return std::nullopt;
    };
    size_t numero = 0;
    const auto [fin, code] = std::from_chars(colonne.data(), colonne.data() + colonne.size(), numero);
    if (!colonne.empty() && code == std::errc() && fin == colonne.data() + colonne.size()) {
        if (numero < 1 || numero > entete.size()) {
            erreur = textes.propre(TexteCli::Etiquette,
                { "--column " + colonne, textes.propre(TexteCli::EnteteColonnes, { std::to_string(entete.size()) }) });
            return std::nullopt;
        }
        colonnes.valeur = numero - 1;
    } else {
        std::optional<size_t> trouvee;
        if (!colonne.empty())
            trouvee = nommee(colonne);
        for (size_t i = 0; colonne.empty() && !trouvee && i < NomsValeur.size(); ++i)
            trouvee = nommee(NomsValeur[i]);
        if (!trouvee) {
            erreur = colonne.empty() ? textes.propre(TexteCli::SansColonneValeur, { listeEntete(entete) })
                                     : textes.propre(TexteCli::SansColonneNommee, { colonne, listeEntete(entete) });
            return std::nullopt;
        }
        colonnes.valeur = *trouvee;
    }
    for (std::string_view nom : NomsReferences)
        if (const auto trouvee = nommee(nom)) {
            colonnes.references = trouvee;
            break;
        }
    return colonnes;
}

} // namespace

bool verifieNomenclature(LectureLignes& lignes, const OptionsCli& options, const TextesCli& textes,
    VerificationListe& verification, std::string_view nom)
{
    std::optional<Colonnes> colonnes;
    std::string erreur;
    LectureCsv lecture(textes.langue);
    const bool lu = lecture.lit(lignes, [&](const EnregistrementCsv& enregistrement) {
        if (!erreur.empty())
            return;
        if (!colonnes) {
            // The header row is the first line that is not blank.
            if (!enregistrement.erreur.empty())
                erreur = textes.propre(TexteCli::Etiquette,
                    { textes.propre(TexteCli::Ligne, { std::to_string(enregistrement.ligne) }),
                        enregistrement.erreur });
            else if (!enregistrement.champs.empty())
                colonnes = choisitColonnes(enregistrement.champs, options.colonne, textes, erreur);
            return;
        }
        const auto champ = [&](size_t i) {
            return i < enregistrement.champs.size() ? std::string_view(enregistrement.champs[i]) : std::string_view();
        };
        std::optional<std::string_view> references;
        if (colonnes->references && enregistrement.erreur.empty())
            references = champ(*colonnes->references);
        if (!enregistrement.erreur.empty())
            verification.refuse(enregistrement.ligne, {}, enregistrement.erreur, references);
        else if (options.toutes || !references || !autrePiece(*references))
            verification.verifie(enregistrement.ligne, champ(colonnes->valeur), references);
    });
    verification.vide();
    if (!lu)
        erreur = textes.propre(TexteCli::Illisible);
    else if (!colonnes && erreur.empty())
        erreur = textes.propre(TexteCli::SansEntete);
    if (erreur.empty())
        return true;
    std::fflush(stdout);
    ecrit(stderr, "ohmaton-cli: " + textes.propre(TexteCli::Etiquette, { nom, erreur }) + '\n');
    return false;
}

bool nommeValeur(std::string_view champ)
{
    return std::any_of(
        NomsValeur.begin(), NomsValeur.end(), [champ](std::string_view nom) { return egauxSansCasse(champ, nom); });
}

} // namespace ohmaton
