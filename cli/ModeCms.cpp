// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "ModeCms.h"

#include "EntreeLignes.h"
#include "FormatValeur.h"
#include "MarquageCms.h"
#include "SortieCli.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

namespace ohmaton {

namespace {

// The schemes' names in JSON, which scripts compare: fixed, never translated. In the order of CodageMarquage.
constexpr std::array<const char*, NombreCodages> ClesCodages { "3-digit", "4-digit", "3-character R", "4-character R",
    "EIA-96", "jumper" };

std::optional<std::string_view> message(const DecodageMarquage& decodage, const TextesCli& textes)
{
    if (decodage.refus == RefusMarquage::Aucun)
        return std::nullopt;
    return textes.messages.texte(decodage.refus);
}

// A reading's fields: value, scheme, tolerance.
constexpr int ChampsLecture = 3;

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
        sortie += TexteToleranceUsuelle(lecture);
    }
    if (uneLigne || !decodage.lectures.empty())
        sortie += '\n';
}

// `requete`: the line of "-" the marking was read from, first, as --divider - gives its request.
void ajouteLecturesJson(std::string& sortie, const DecodageMarquage& decodage, std::optional<std::string_view> message,
    char separateur, std::optional<std::string_view> requete)
{
    sortie += '{';
    if (requete)
        ajouteChampJson(sortie, "request", *requete);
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
        ajouteChaineOuNullJson(sortie, ToleranceUsuelle(lecture));
        sortie += '}';
    }
    sortie += "], ";
    ajouteFinJson(sortie, message);
}

// A line of "-": one row, which starts with the line as written, so that a script can tell which marking each row
// reads, refused ones too.
void ajouteLigne(std::string& sortie, const DecodageMarquage& decodage, std::optional<std::string_view> message,
    std::string_view ligne, const OptionsCli& options, const TextesCli& textes, char separateur)
{
    if (options.json) {
        ajouteLecturesJson(sortie, decodage, message, separateur, ligne);
    } else if (message) {
        ajouteRefusRequete(sortie, ligne, ChampsLecture, *message);
    } else {
        ajouteTexteLisible(sortie, ligne);
        sortie += '\t';
        ajouteLecturesTexte(sortie, decodage, textes, separateur, true);
    }
}

} // namespace

int traiteMarquages(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    std::string sortie;
    if (!options.entreeStandard) {
        const DecodageMarquage decodage = DecodeMarquage(options.valeurs.front());
        const auto texte = message(decodage, textes);
        if (options.json)
            ajouteLecturesJson(sortie, decodage, texte, separateur, std::nullopt);
        else
            ajouteLecturesTexte(sortie, decodage, textes, separateur, false);
        if (texte)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(texte->size()), texte->data());
        ecrit(stdout, sortie);
        return decodage.refus == RefusMarquage::Aucun ? 0 : 1;
    }

    // Someone typing markings wants each answer at once; a file or a pipe is answered through stdio's buffer.
    const bool interactif = entreeInteractive();
    bool refus = false;
    const bool lue = litEntreeStandard([&](const LigneEntree& ligne) {
        DecodageMarquage decodage = DecodeMarquage(ligne.texte);
        // A cut line is no marking, whatever its start reads as; it keeps its code for the JSON object.
        if (ligne.coupee)
            decodage.lectures.clear();
        const auto texte
            = ligne.coupee ? std::optional(textes.propre(TexteCli::LigneCoupee)) : message(decodage, textes);
        if (texte) {
            refus = true;
            // The lines before go out first, so that the message sits at its place when both streams meet.
            std::fflush(stdout);
            signaleLigne(ligne.numero, *texte, textes.langue);
        }
        sortie.clear();
        ajouteLigne(sortie, decodage, texte, ligne.texte, options, textes, separateur);
        ecrit(stdout, sortie);
        if (interactif)
            std::fflush(stdout);
    });
    if (!lue)
        return signaleEntreeIllisible(textes.langue);
    return refus ? 1 : 0;
}

} // namespace ohmaton
