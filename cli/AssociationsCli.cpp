// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "AssociationsCli.h"

#include "Associations.h"
#include "FormatValeur.h"
#include "LectureLignes.h"
#include "SortieCli.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace ohmaton {

namespace {

void ajouteLignes(
    std::string& sortie, const std::vector<Association>& resultats, const std::string& prefixe, char separateur)
{
    for (const Association& a : resultats) {
        sortie += prefixe;
        sortie += std::to_string(a.nbParties());
        sortie += '\t';
        sortie += TexteAssociation(a, separateur);
        sortie += '\t';
        sortie += FormatValeur(a.ohms, separateur);
        sortie += '\t';
        sortie += TexteErreur(a.erreur, separateur);
        sortie += '\n';
    }
}

// {"target": "4,321 K", "series": "E24", "results": [{"parts": 1, "expression": "4,3 K", "values": ["4,3 K"],
// "ohms": 4300, "error": -0.00486}, ...], "message": null}, laid out key by key as the value's object is.
void ajouteObjet(std::string& sortie, std::string_view cible, SerieIec serie, const std::vector<Association>& resultats,
    std::optional<std::string_view> message, char separateur)
{
    sortie += '{';
    ajouteChampJson(sortie, "target", cible);
    ajouteChampJson(sortie, "series", NomSerie(serie));
    ajouteCle(sortie, "results");
    sortie += '[';
    for (size_t i = 0; i < resultats.size(); ++i) {
        const Association& a = resultats[i];
        sortie += i > 0 ? ", {" : "{";
        ajouteCle(sortie, "parts");
        sortie += std::to_string(a.nbParties());
        sortie += ", ";
        ajouteChampJson(sortie, "expression", TexteAssociation(a, separateur));
        ajouteCle(sortie, "values");
        sortie += '[';
        bool premiere = true;
        for (const Jeton& jeton : JetonsAssociation(a)) {
            if (jeton.partie < 0)
                continue;
            if (!premiere)
                sortie += ", ";
            premiere = false;
            ajouteChaineJson(sortie, FormatValeur(a.parties[static_cast<size_t>(jeton.partie)], separateur));
        }
        sortie += "], ";
        ajouteChampNombreJson(sortie, "ohms", a.ohms);
        ajouteCle(sortie, "error");
        ajouteNombreJson(sortie, a.erreur);
        sortie += '}';
    }
    sortie += "], ";
    ajouteFinJson(sortie, message);
}

// One target: its results appended to `sortie`, or its message when refused (returned, for standard error).
std::optional<std::string_view> traiteCible(std::string& sortie, std::string_view texte, bool prefixe,
    const OptionsCli& options, const TextesCli& textes, char separateur)
{
    const CibleLue cible = LitCible(texte, separateur);
    std::optional<std::string_view> message;
    std::vector<Association> resultats;
    if (cible.message != Message::Aucun)
        message = textes.messages.texte(cible.message);
    else
        resultats = MeilleuresAssociations(TablesDe(options.serieAssociations), cible.ohms, options.nbParties);
    // A refused target is named as it was typed; an accepted one as the value it reads as.
    const std::string nom = message ? std::string(texte) : FormatValeur(cible.ohms, separateur);
    if (options.json)
        ajouteObjet(sortie, nom, options.serieAssociations, resultats, message, separateur);
    else
        ajouteLignes(sortie, resultats, prefixe ? nom + '\t' : std::string(), separateur);
    return message;
}

void ecrit(std::FILE* flux, std::string_view texte)
{
    std::fwrite(texte.data(), 1, texte.size(), flux);
}

} // namespace

int traiteAssociations(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    std::string sortie;
    if (options.source != OptionsCli::Source::EntreeStandard) {
        const auto message = traiteCible(sortie, options.valeurs.front(), false, options, textes, separateur);
        ecrit(stdout, sortie);
        if (message) {
            ecrit(stderr, *message);
            ecrit(stderr, "\n");
        }
        return message ? 1 : 0;
    }
    // One target per line, without its LF or CR LF, read as every list of the tool is (a byte-order mark at the
    // start dropped, memory bounded); each answer goes out at once, since a search can take a moment and someone
    // may be typing the targets.
    LectureLignes lecture(STDIN_FILENO);
    std::string_view ligne;
    bool refus = false;
    while (lecture.suivante(ligne)) {
        if (!ligne.empty() && ligne.back() == '\n')
            ligne.remove_suffix(1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        sortie.clear();
        const auto message = traiteCible(sortie, ligne, true, options, textes, separateur);
        ecrit(stdout, sortie);
        std::fflush(stdout);
        if (message) {
            refus = true;
            std::fprintf(
                stderr, "line %ld: %.*s\n", lecture.numero(), static_cast<int>(message->size()), message->data());
        }
    }
    if (lecture.erreur()) {
        ecrit(stderr, "ohmaton-cli: cannot read standard input\n");
        return 1;
    }
    return refus ? 1 : 0;
}

} // namespace ohmaton
