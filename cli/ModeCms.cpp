// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "ModeCms.h"

#include "Flux.h"
#include "FormatValeur.h"
#include "MarquageCms.h"
#include "SortieCli.h"

#include <array>
#include <optional>
#include <string_view>

namespace ohmaton {

namespace {

// The schemes' names in JSON, which scripts compare: fixed, never translated. In the order of Codage.
constexpr std::array<const char*, NombreCodages> ClesCodages { "3-digit", "4-digit", "3-character R", "4-character R",
    "EIA-96", "jumper" };

// A jumper has no tolerance to speak of.
constexpr std::string_view SansTolerance = "-";

std::optional<std::string_view> tolerance(const LectureMarquage& lecture)
{
    if (lecture.tolerance == SansSelection)
        return std::nullopt;
    return ElementsTolerance[static_cast<size_t>(lecture.tolerance)];
}

std::optional<std::string_view> message(const DecodageMarquage& decodage, const TextesCli& textes)
{
    if (decodage.refus == RefusMarquage::Aucun)
        return std::nullopt;
    return textes.messages.texte(decodage.refus);
}

void ajouteLecturesTexte(
    std::string& sortie, const DecodageMarquage& decodage, const TextesCli& textes, char separateur, bool uneLigne)
{
    for (size_t i = 0; i < decodage.lectures.size(); ++i) {
        const LectureMarquage& lecture = decodage.lectures[i];
        if (i > 0)
            sortie += uneLigne ? '\t' : '\n';
        sortie += FormatValeur(lecture.ohms, separateur);
        sortie += '\t';
        sortie += textes.messages.texte(lecture.codage);
        sortie += '\t';
        sortie += tolerance(lecture).value_or(SansTolerance);
    }
    if (uneLigne || !decodage.lectures.empty())
        sortie += '\n';
}

void ajouteLecturesJson(std::string& sortie, const DecodageMarquage& decodage, const TextesCli& textes, char separateur)
{
    sortie += '{';
    ajouteCle(sortie, "code");
    ajouteChaineJson(sortie, decodage.code);
    sortie += ", ";
    ajouteCle(sortie, "readings");
    sortie += '[';
    for (size_t i = 0; i < decodage.lectures.size(); ++i) {
        const LectureMarquage& lecture = decodage.lectures[i];
        sortie += i > 0 ? ", {" : "{";
        ajouteCle(sortie, "scheme");
        ajouteChaineJson(sortie, ClesCodages[static_cast<size_t>(lecture.codage)]);
        sortie += ", ";
        ajouteCle(sortie, "value");
        ajouteChaineJson(sortie, FormatValeur(lecture.ohms, separateur));
        sortie += ", ";
        ajouteCle(sortie, "ohms");
        sortie += FormatGeneral(lecture.ohms, '.'); // a JSON number: "49.9", "1E-5"
        sortie += ", ";
        ajouteCle(sortie, "tolerance");
        if (const auto texte = tolerance(lecture))
            ajouteChaineJson(sortie, *texte);
        else
            sortie += "null";
        sortie += '}';
    }
    sortie += "], ";
    ajouteCle(sortie, "message");
    if (const auto texte = message(decodage, textes))
        ajouteChaineJson(sortie, *texte);
    else
        sortie += "null";
    sortie += "}\n";
}

void ajouteResultat(std::string& sortie, const DecodageMarquage& decodage, const OptionsCli& options,
    const TextesCli& textes, char separateur, bool uneLigne)
{
    if (options.json)
        ajouteLecturesJson(sortie, decodage, textes, separateur);
    else
        ajouteLecturesTexte(sortie, decodage, textes, separateur, uneLigne);
}

} // namespace

int traiteMarquages(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    if (options.source == OptionsCli::Source::EntreeStandard) {
        return traiteLignes([&](const std::string& ligne, std::string& sortie) {
            const DecodageMarquage decodage = DecodeMarquage(ligne);
            ajouteResultat(sortie, decodage, options, textes, separateur, true);
            return message(decodage, textes);
        });
    }
    const DecodageMarquage decodage = DecodeMarquage(options.valeur);
    std::string sortie;
    ajouteResultat(sortie, decodage, options, textes, separateur, false);
    return ecritResultat(sortie, message(decodage, textes));
}

} // namespace ohmaton
