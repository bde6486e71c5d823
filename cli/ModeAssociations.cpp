// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "ModeAssociations.h"

#include "Associations.h"
#include "EntreeLignes.h"
#include "FormatValeur.h"
#include "PartiesCli.h"
#include "SortieCli.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

namespace {

// Every part off by the same factor moves the arrangement by that factor, in series as in parallel.
double plusBas(const Association& a, double tolerance)
{
    return a.ohms * (1 - tolerance);
}

double plusHaut(const Association& a, double tolerance)
{
    return a.ohms * (1 + tolerance);
}

// An arrangement's fields: parts, arrangement, value, error, lowest and highest value.
constexpr int ChampsAssociation = 6;

// A network's value and its worst case to six digits, as the window's page writes them: fifteen digits of a parallel
// pair say nothing its parts' tolerance leaves standing. JSON keeps every digit for scripts.
void ajouteLignes(std::string& sortie, const std::vector<Association>& resultats, const std::string& prefixe,
    double tolerance, char separateur)
{
    for (const Association& a : resultats) {
        sortie += prefixe;
        sortie += std::to_string(a.nbParties());
        for (const std::string& champ : { TexteAssociation(a, separateur), FormatValeurCourte(a.ohms, separateur),
                 TexteErreur(a.erreur, separateur), FormatValeurCourte(plusBas(a, tolerance), separateur),
                 FormatValeurCourte(plusHaut(a, tolerance), separateur) }) {
            sortie += '\t';
            sortie += champ;
        }
        sortie += '\n';
    }
}

// {"target": "4,321 K", "series": "E24", "results": [{"parts": 1, "expression": "4,3 K", "values": ["4,3 K"],
// "ohms": 4300, "error": -0.00486}, ...], "message": null}, laid out key by key as the value's object is; with "-",
// "request" first, the line as written, as --divider - gives it.
void ajouteObjet(std::string& sortie, std::optional<std::string_view> requete, std::string_view cible,
    std::string_view serie, double tolerance, const std::vector<Association>& resultats,
    std::optional<std::string_view> message, char separateur)
{
    sortie += '{';
    if (requete)
        ajouteChampJson(sortie, "request", *requete);
    ajouteChampJson(sortie, "target", cible);
    ajouteChampJson(sortie, "series", serie);
    ajouteChampNombreJson(sortie, "tolerance", tolerance);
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
        for (const std::string& partie : TextesParties(a, separateur)) {
            if (!premiere)
                sortie += ", ";
            premiere = false;
            ajouteChaineJson(sortie, partie);
        }
        sortie += "], ";
        ajouteChampNombreJson(sortie, "ohms", a.ohms);
        ajouteChampNombreJson(sortie, "error", a.erreur);
        ajoutePaireJson(sortie, "worst", "low", plusBas(a, tolerance), "high", plusHaut(a, tolerance));
        sortie += '}';
    }
    sortie += "], ";
    ajouteFinJson(sortie, message);
}

// The parts the search takes: the series' tables, built once for the program's life, or tables of the parts left
// when --exclude or --stock restricts them.
struct PartiesAssociations {
    const TablesAssociations* tables = nullptr;
    std::unique_ptr<const TablesAssociations> propres;
    std::string serie; // "E24", or "stock"
    double tolerance = 0; // the series' usual one, for the worst case
};

// One target: its results appended to `sortie`, or its message when refused (returned, for standard error). A line
// too long to be read whole is refused with `refus`. `ligne`: the target is a line of "-", which starts each of its
// rows, and a refused one has a row of its own.
std::optional<std::string_view> traiteCible(std::string& sortie, std::string_view texte, bool ligne,
    const OptionsCli& options, const PartiesAssociations& parties, const TextesCli& textes, char separateur,
    std::optional<std::string_view> refus = std::nullopt)
{
    std::optional<std::string_view> message = refus;
    CibleLue cible;
    if (!message) {
        cible = LitCible(texte, separateur);
        if (cible.message != Message::Aucun)
            message = textes.messages.texte(cible.message);
    }
    std::vector<Association> resultats;
    if (!message)
        resultats = MeilleuresAssociations(*parties.tables, cible.ohms, options.nbParties);
    // A refused target is named as it was typed; an accepted one as the value it reads as.
    const std::string nom = message ? std::string(texte) : FormatValeur(cible.ohms, separateur);
    if (options.json) {
        ajouteObjet(sortie, ligne ? std::optional(texte) : std::nullopt, nom, parties.serie, parties.tolerance,
            resultats, message, separateur);
    } else if (ligne && message) {
        ajouteRefusRequete(sortie, texte, ChampsAssociation, *message);
    } else {
        std::string prefixe;
        if (ligne) {
            ajouteTexteLisible(prefixe, texte);
            prefixe += '\t';
        }
        ajouteLignes(sortie, resultats, prefixe, parties.tolerance, separateur);
    }
    return message;
}

} // namespace

int traiteAssociations(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    PartiesAssociations parties;
    parties.tolerance = ToleranceSerie(options.serieAssociations);
    parties.serie = NomSerie(options.serieAssociations);
    const PartiesCli restreintes = litParties(options, textes, separateur);
    if (restreintes.erreur) {
        ecrit(stderr, *restreintes.erreur + "\n");
        return 1;
    }
    if (restreintes.exclues.empty() && restreintes.stock.empty()) {
        parties.tables = &TablesDe(options.serieAssociations);
    } else {
        std::vector<double> liste
            = PartiesPourTables(options.serieAssociations, restreintes.stock, restreintes.exclues);
        if (liste.empty()) {
            ecrit(stderr, textes.messages.divAucunePartie + "\n");
            return 1;
        }
        parties.propres = std::make_unique<const TablesAssociations>(std::move(liste));
        parties.tables = parties.propres.get();
        if (!restreintes.stock.empty())
            parties.serie = "stock";
    }
    return traiteRequetes(options.entreeStandard, textes.langue, [&](std::string& sortie, const LigneEntree* ligne) {
        const auto message = ligne
            ? traiteCible(sortie, ligne->texte, true, options, parties, textes, separateur,
                ligne->coupee ? std::optional(textes.propre(TexteCli::LigneCoupee)) : std::nullopt)
            : traiteCible(sortie, options.valeurs.front(), false, options, parties, textes, separateur);
        return message ? std::optional<std::string>(*message) : std::nullopt;
    });
}

} // namespace ohmaton
