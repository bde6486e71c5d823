// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "ModeCms.h"

#include "FormatValeur.h"
#include "LectureLignes.h"
#include "MarquageCms.h"
#include "SortieCli.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace ohmaton {

namespace {

// The schemes' names in JSON, which scripts compare: fixed, never translated. In the order of CodageMarquage.
constexpr std::array<const char*, NombreCodages> ClesCodages { "3-digit", "4-digit", "3-character R", "4-character R",
    "EIA-96", "jumper" };

void ecrit(std::string_view texte)
{
    std::fwrite(texte.data(), 1, texte.size(), stdout);
}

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
    ajouteChampJson(sortie, "code", decodage.code);
    ajouteCle(sortie, "readings");
    sortie += '[';
    for (size_t i = 0; i < decodage.lectures.size(); ++i) {
        const LectureMarquage& lecture = decodage.lectures[i];
        sortie += i > 0 ? ", {" : "{";
        ajouteChampJson(sortie, "scheme", ClesCodages[static_cast<size_t>(lecture.codage)]);
        ajouteChampJson(sortie, "value", FormatValeur(lecture.ohms, separateur));
        ajouteChampNombreJson(sortie, "ohms", lecture.ohms);
        ajouteCle(sortie, "tolerance");
        ajouteChaineOuNullJson(sortie, tolerance(lecture));
        sortie += '}';
    }
    sortie += "], ";
    ajouteFinJson(sortie, message(decodage, textes));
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
    std::string sortie;
    if (options.source != OptionsCli::Source::EntreeStandard) {
        const DecodageMarquage decodage = DecodeMarquage(options.valeurs.front());
        ajouteResultat(sortie, decodage, options, textes, separateur, false);
        if (const auto texte = message(decodage, textes))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(texte->size()), texte->data());
        ecrit(sortie);
        return decodage.refus == RefusMarquage::Aucun ? 0 : 1;
    }

    // Someone typing markings wants each answer at once; a file or a pipe is answered through stdio's buffer.
    const bool interactif = isatty(STDIN_FILENO);
    LectureLignes lignes(STDIN_FILENO);
    std::string_view ligne;
    bool refus = false;
    while (lignes.suivante(ligne)) {
        if (ligne.ends_with('\n')) {
            ligne.remove_suffix(1);
            if (ligne.ends_with('\r'))
                ligne.remove_suffix(1);
        }
        // A line cut at LectureLignes::LongueurMax is far too long for a marking, and is refused as one.
        const DecodageMarquage decodage = DecodeMarquage(ligne);
        if (const auto texte = message(decodage, textes)) {
            refus = true;
            // The lines before go out first, so that the message sits at its place when both streams meet.
            std::fflush(stdout);
            std::fprintf(stderr, "line %ld: %.*s\n", lignes.numero(), static_cast<int>(texte->size()), texte->data());
        }
        sortie.clear();
        ajouteResultat(sortie, decodage, options, textes, separateur, true);
        ecrit(sortie);
        if (interactif)
            std::fflush(stdout);
    }
    if (lignes.erreur()) {
        std::fflush(stdout);
        std::fputs("ohmaton-cli: cannot read standard input\n", stderr);
        return 1;
    }
    return refus ? 1 : 0;
}

} // namespace ohmaton
