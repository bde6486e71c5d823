// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "ModeDiviseur.h"

#include "Diviseur.h"
#include "EntreeLignes.h"
#include "FormatValeur.h"
#include "LectureGrandeur.h"
#include "PartiesCli.h"
#include "SortieCli.h"

#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ohmaton {

namespace {

using DemandeLue = std::variant<DemandeDiviseur, std::string>; // the request, or why it is refused

// The request's texts read into the engine's request, every refusal named after its option.
DemandeLue litDemande(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    const OptionsDiviseur& d = options.diviseur;
    DemandeDiviseur demande;
    demande.serie = options.serieAssociations;
    demande.partiesParBranche = d.partiesParBranche;
    // Holds the first refusal only. Both readers below return at once when it is set, so the
    // option named is the first bad one in the order of the calls here, not in the order typed.
    std::optional<std::string> refus;
    // An empty text means the option was not given: `cible` then keeps the value it had before the
    // call. That is how the defaults of DemandeDiviseur stay in place.
    const auto grandeur = [&](const char* option, const std::string& texte, char unite, double& cible) {
        if (refus || texte.empty())
            return;
        if (const std::optional<double> lue = LitGrandeur(texte, unite))
            cible = *lue;
        else
            refus = textes.propre(
                TexteCli::Etiquette, { std::string("--") + option, textes.messages.ligneIncompris(texte) });
    };
    // Same contract as `grandeur`, but litResistance gives its own reason for a refusal, which is
    // put after the option's name in place of the general message.
    const auto resistance = [&](const char* option, const std::string& texte, double& cible) {
        if (refus || texte.empty())
            return;
        const ResistanceLue lue = litResistance(texte, textes, separateur);
        if (lue.refus)
            refus = textes.propre(TexteCli::Etiquette, { std::string("--") + option, *lue.refus });
        else
            cible = lue.ohms;
    };
    // The presence of --vref alone chooses the kind. It has to be settled before the ratio is
    // derived further down, since only a plain divider without --ratio gets one from its voltages:
    // 12 V in and 3 V out give 0.25.
    if (!d.vref.empty())
        demande.genre = GenreDiviseur::Regulateur;
    grandeur("vin", d.vin, 'V', demande.vin);
    grandeur("vout", d.vout, 'V', demande.vout);
    grandeur("vref", d.vref, 'V', demande.vref);
    grandeur("iadj", d.iadj, 'A', demande.iadj);
    grandeur("current-min", d.courantMin, 'A', demande.courantMin);
    grandeur("current-max", d.courantMax, 'A', demande.courantMax);
    grandeur("ratio", d.rapport, '\0', demande.rapport); // a plain number: no unit letter
    // -1 stands for "not given", so that an explicit 0 still counts as a tolerance. The option is
    // read in percent and the request holds a fraction: 5 becomes 0.05.
    double tolerance = -1;
    grandeur("tolerance", d.tolerance, '%', tolerance);
    if (tolerance >= 0)
        demande.tolerance = tolerance / 100;
    resistance("rmin", d.partieMin, demande.partieMin);
    resistance("rmax", d.partieMax, demande.partieMax);
    resistance("r2-max", d.r2Max, demande.r2Max);
    resistance("total-min", d.totalMin, demande.totalMin);
    resistance("total-max", d.totalMax, demande.totalMax);
    // Leave before anything is computed from the fields: after a refusal, some of them still hold
    // their defaults instead of what was asked.
    if (refus)
        return *refus;
    // Vin and Vout: the ratio they make, Vin kept for the current and the power.
    if (demande.genre == GenreDiviseur::Rapport && d.rapport.empty())
        demande.rapport = demande.vout / demande.vin;
    // The parts are read last, so a bad option above is reported before a problem with the parts.
    PartiesCli parties = litParties(options, textes, separateur);
    if (parties.erreur)
        return *parties.erreur;
    demande.exclues = std::move(parties.exclues);
    demande.stock = std::move(parties.stock);
    return demande;
}

// A divider's fields: parts, R1, R2, output, error, current, the power in R1 and in R2, lowest and highest output.
constexpr int ChampsPont = 10;

// Every row starts with `prefixe`, so several answers to one line of input can each be matched to
// it. An empty `ponts` adds nothing at all.
void ajouteLignes(std::string& sortie, const DemandeDiviseur& demande, const std::vector<PontDiviseur>& ponts,
    const std::string& prefixe, char separateur)
{
    for (const PontDiviseur& pont : ponts) {
        sortie += prefixe;
        sortie += std::to_string(pont.nbParties());
        // With the number of parts written just before, these nine texts make the ten fields of
        // ChampsPont; a column added here must be counted there too. When the current is unknown,
        // its field and the two powers are empty but keep their tabs, so the worst-case columns
        // stay in place.
        for (const std::string& champ : { TexteAssociation(pont.r1, separateur), TexteAssociation(pont.r2, separateur),
                 TexteSortie(demande, pont.sortie, separateur), TexteErreur(pont.erreur, separateur),
                 pont.courantConnu ? FormatGrandeur(pont.courant, "A", 3, separateur) : std::string(),
                 pont.courantConnu ? FormatGrandeur(pont.puissanceR1, "W", 3, separateur) : std::string(),
                 pont.courantConnu ? FormatGrandeur(pont.puissanceR2, "W", 3, separateur) : std::string(),
                 TexteSortie(demande, pont.sortieBasse, separateur),
                 TexteSortie(demande, pont.sortieHaute, separateur) }) {
            sortie += '\t';
            sortie += champ;
        }
        sortie += '\n';
    }
}

// Writes one resistor as a member of the answer's object. It ends with a comma and a space, so the
// caller must write another member after it.
void ajouteBranche(std::string& sortie, std::string_view cle, const Branche& branche, char separateur)
{
    ajouteCle(sortie, cle);
    sortie += '{';
    ajouteChampNombreJson(sortie, "ohms", branche.ohms);
    ajouteChampJson(sortie, "expression", TexteAssociation(branche, separateur));
    ajouteCle(sortie, "values");
    sortie += '[';
    bool premiere = true;
    for (const std::string& partie : TextesParties(branche, separateur)) {
        if (!premiere)
            sortie += ", ";
        premiere = false;
        ajouteChaineJson(sortie, partie);
    }
    sortie += "]}, ";
}

// {"request": ... (with -), "series": "E24", "tolerance": 0.05, "results": [...], "message": null}.
void ajouteObjet(std::string& sortie, std::optional<std::string_view> requete, const DemandeDiviseur* demande,
    const std::vector<PontDiviseur>& ponts, std::optional<std::string_view> message, char separateur)
{
    sortie += '{';
    if (requete)
        ajouteChampJson(sortie, "request", *requete);
    // Without a request that could be read there is no series or tolerance to report: both keys
    // are left out, while "results" and the message are still written.
    if (demande) {
        ajouteChampJson(sortie, "series", demande->stock.empty() ? NomSerie(demande->serie) : "stock");
        // The tolerance shown is the one asked for, or the series' own when the request holds a
        // negative one, meaning none was given.
        ajouteChampNombreJson(
            sortie, "tolerance", demande->tolerance >= 0 ? demande->tolerance : ToleranceSerie(demande->serie));
    }
    ajouteCle(sortie, "results");
    sortie += '[';
    for (size_t i = 0; i < ponts.size(); ++i) {
        const PontDiviseur& pont = ponts[i];
        sortie += i > 0 ? ", {" : "{";
        ajouteCle(sortie, "parts");
        sortie += std::to_string(pont.nbParties());
        sortie += ", ";
        ajouteBranche(sortie, "r1", pont.r1, separateur);
        ajouteBranche(sortie, "r2", pont.r2, separateur);
        ajouteChampNombreJson(sortie, "output", pont.sortie);
        ajouteChampNombreJson(sortie, "ratio", pont.rapport);
        ajouteChampNombreJson(sortie, "error", pont.erreur);
        // The key is written apart from its value because the value may be null. Both cases below
        // write "current" and "power" and end with a comma, so scripts find the same keys in each
        // answer.
        ajouteCle(sortie, "current");
        if (pont.courantConnu) {
            ajouteNombreJson(sortie, pont.courant);
            sortie += ", ";
            ajoutePaireJson(sortie, "power", "r1", pont.puissanceR1, "r2", pont.puissanceR2);
            sortie += ", ";
        } else {
            sortie += "null, \"power\": null, ";
        }
        // Last member of the answer: ajoutePaireJson adds no comma after the pair, which lets the
        // brace close right behind it.
        ajoutePaireJson(sortie, "worst", "low", pont.sortieBasse, "high", pont.sortieHaute);
        sortie += '}';
    }
    sortie += "], ";
    ajouteFinJson(sortie, message);
}

// One request: its answers appended to `sortie`, or its message when refused (returned, for standard error).
// `requete`: the line of "-" it was read from, which starts each of its rows; a refused one has a row of its own.
std::optional<std::string> traiteDemande(std::string& sortie, const OptionsCli& options, const TextesCli& textes,
    char separateur, std::optional<std::string_view> requete, std::optional<std::string> refus = std::nullopt)
{
    // A refusal found by the caller takes the place of the reading, so `options` then serves only
    // to choose the output format.
    DemandeLue lue = refus ? DemandeLue(*refus) : litDemande(options, textes, separateur);
    // Points into `lue`, which must stay alive and unchanged while it is used; null when `lue`
    // holds a refusal.
    const DemandeDiviseur* demande = std::get_if<DemandeDiviseur>(&lue);
    std::vector<PontDiviseur> ponts;
    std::optional<std::string> message;
    if (demande) {
        // The search can refuse a request that was read well. `demande` is then set along with
        // `message`, so the JSON object still gives the series and the tolerance.
        ReponseDiviseur reponse = CherchePonts(*demande);
        if (reponse.refus != RefusDiviseur::Aucun)
            message = textes.messages.texte(reponse.refus);
        ponts = std::move(reponse.ponts);
    } else {
        message = std::get<std::string>(lue);
    }
    // The order of the cases matters. JSON gets an object whatever the outcome; a refused line
    // gets its row before the test on `demande`, which may be set too. A command line that could
    // not be read adds nothing here: its message is only returned.
    if (options.json) {
        ajouteObjet(sortie, requete, demande, ponts, message, separateur);
    } else if (requete && message) {
        ajouteRefusRequete(sortie, *requete, ChampsPont, *message);
    } else if (demande) {
        std::string prefixe;
        if (requete) {
            ajouteTexteLisible(prefixe, *requete);
            prefixe += '\t';
        }
        ajouteLignes(sortie, *demande, ponts, prefixe, separateur);
    }
    return message;
}

// A line of standard input read as the options of one request, as they would stand after --divider.
AnalyseLigneCommande analyseLigne(std::string_view ligne, const OptionsCli& options, LangueCli langue, char separateur)
{
    // The program's name comes first, as in the arguments of a real command line, then the option
    // that each line leaves out.
    QStringList arguments { QStringLiteral("ohmaton-cli"), QStringLiteral("--divider") };
    // Only spaces separate arguments, and runs of them count as one: "--vin 12  --vout 3" gives
    // four. Quotes have no special meaning. The size is passed because a string_view need not end
    // with a null character.
    arguments += QString::fromUtf8(ligne.data(), static_cast<qsizetype>(ligne.size()))
                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The options start afresh for each line: parts excluded or a tolerance given beside "-" do
    // not carry over. Only the output format and the separator are copied from the command line.
    AnalyseLigneCommande analyse = analyseLigneCommande(arguments, langue, separateur);
    analyse.options.json = options.json;
    analyse.options.separateur = options.separateur;
    return analyse;
}

} // namespace

int traiteDiviseur(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    return traiteRequetes(options.entreeStandard, textes.langue, [&](std::string& sortie, const LigneEntree* ligne) {
        if (!ligne)
            return traiteDemande(sortie, options, textes, separateur, std::nullopt);
        // Tested before the line is analysed, because the start of a cut line can read as a valid
        // request: "--vout 12" cut by one character would ask for 1 V.
        if (ligne->coupee)
            return traiteDemande(
                sortie, options, textes, separateur, ligne->texte, std::string(textes.propre(TexteCli::LigneCoupee)));
        const AnalyseLigneCommande analyse = analyseLigne(ligne->texte, options, textes.langue, separateur);
        // A line that asks for standard input itself is refused as well, since its requests are
        // already being read from there. Only the first line of the analysis text is kept, without
        // the program's name, so that the reason fits in one row.
        if (analyse.issue != AnalyseLigneCommande::Issue::Executer || analyse.options.entreeStandard)
            return traiteDemande(sortie, options, textes, separateur, ligne->texte,
                textes.propre(TexteCli::Etiquette,
                    { textes.propre(TexteCli::PasUneDemande),
                        analyse.texte.section(QLatin1Char('\n'), 0, 0)
                            .remove(QStringLiteral("ohmaton-cli: "))
                            .toStdString() }));
        // From here the line's own options are used, not those of the command line.
        return traiteDemande(sortie, analyse.options, textes, separateur, ligne->texte);
    });
}

} // namespace ohmaton
