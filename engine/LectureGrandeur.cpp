// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LectureGrandeur.h"

#include "LectureSaisie.h"

#include <cctype>
#include <cmath>
#include <string>

namespace ohmaton {

namespace {

constexpr std::string_view Micro = "\u00B5";

// The power of ten of a prefix letter, or nothing.
std::optional<int> puissancePrefixe(std::string_view lettre)
{
    if (lettre == Micro)
        return -6;
    if (lettre.size() != 1)
        return std::nullopt;
    switch (lettre[0]) {
    case 'p':
        return -12;
    case 'n':
        return -9;
    case 'u':
        return -6;
    case 'm':
        return -3;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    default:
        return std::nullopt;
    }
}

std::string_view sansBlancs(std::string_view texte)
{
    while (!texte.empty() && texte.front() == ' ')
        texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ')
        texte.remove_suffix(1);
    return texte;
}

} // namespace

std::optional<double> LitGrandeur(std::string_view texte, char unite)
{
    std::string chiffres(sansBlancs(texte));
    const auto estUnite = [unite](char c) { return std::toupper(static_cast<unsigned char>(c)) == unite; };
    if (!chiffres.empty() && estUnite(chiffres.back()))
        chiffres = std::string(sansBlancs(std::string_view(chiffres).substr(0, chiffres.size() - 1)));
    int puissance = 0;
    // A prefix (or the unit) after the digits, or in place of the decimal mark: "50u", "3V3", "1m5".
    for (size_t i = 0; i < chiffres.size(); ++i) {
        const size_t longueur = chiffres.compare(i, Micro.size(), Micro) == 0 ? Micro.size() : 1;
        const std::string_view lettre = std::string_view(chiffres).substr(i, longueur);
        const std::optional<int> prefixe = puissancePrefixe(lettre);
        const bool uniteAuMilieu = longueur == 1 && estUnite(chiffres[i]);
        if (!prefixe && !uniteAuMilieu)
            continue;
        const bool derniere = i + longueur == chiffres.size();
        // A letter that is neither last nor between digits is not ours ("1e3" keeps its e, which is no prefix).
        if (!derniere && (i == 0 || !std::isdigit(static_cast<unsigned char>(chiffres[i - 1]))))
            return std::nullopt;
        if (!derniere && chiffres.find_first_of(".,") != std::string::npos)
            return std::nullopt; // "3.3V3": two decimal marks
        if (uniteAuMilieu && derniere)
            return std::nullopt;
        puissance = prefixe.value_or(0);
        chiffres.replace(i, longueur, derniere ? "" : ".");
        chiffres = std::string(sansBlancs(chiffres));
        break;
    }
    const bool point = chiffres.find('.') != std::string::npos;
    const bool virgule = chiffres.find(',') != std::string::npos;
    if (point && virgule)
        return std::nullopt;
    const std::optional<Etendu> nombre = LitNombre(chiffres, virgule ? ',' : '.', puissance);
    if (!nombre || !std::isfinite(static_cast<double>(*nombre)))
        return std::nullopt;
    return static_cast<double>(*nombre);
}

} // namespace ohmaton
