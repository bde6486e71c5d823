// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Diviseur.h"

#include "FormatValeur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace ohmaton {

namespace {

// Errors closer than this are equal: the double arithmetic gives the same exact ratio (10 K / 10 K and 20 K / 20 K)
// errors a few units apart in the 16th digit, and a tie must fall to the rules that follow, not to rounding.
constexpr double EcartEgal = 1e-12;

// A leg while the search runs: its value in ohms and the indices of its parts in the list of parts.
struct BrancheIndexee {
    double ohms;
    std::uint32_t a, b; // b == a for one part
    bool paire, parallele;
};

bool memeValeur(double x, double y)
{
    return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y));
}

// Legs of one value made from other parts: equal, or a rounding apart (parallel legs are rounded quotients).
bool memeBranche(double x, double y)
{
    return std::fabs(x - y) <= 1e-13 * std::max(x, y);
}

// The parts, in ohms and ascending, and which of them the request allows. They come from the combinations' tables,
// whose sorted pairs are the legs of two parts: for a series, the tables built once for the program's life; for a
// stock, tables of its own.
struct Parties {
    std::unique_ptr<const TablesAssociations> propres; // a stock's
    const TablesAssociations* tables = nullptr;
    std::vector<double> ohms;
    std::vector<bool> permise;
    bool aucune() const { return std::find(permise.begin(), permise.end(), true) == permise.end(); }
};

Parties partiesDe(const DemandeDiviseur& demande)
{
    Parties parties;
    if (demande.stock.empty()) {
        parties.tables = &TablesDe(demande.serie);
    } else {
        parties.propres
            = std::make_unique<const TablesAssociations>(PartiesPourTables(demande.serie, demande.stock, {}));
        parties.tables = parties.propres.get();
    }
    for (const double milliemes : parties.tables->parties)
        parties.ohms.push_back(milliemes / MilliemesParOhm);
    for (const double valeur : parties.ohms)
        parties.permise.push_back(valeur >= demande.partieMin * (1 - 1e-12) && valeur <= demande.partieMax * (1 + 1e-12)
            && std::none_of(demande.exclues.begin(), demande.exclues.end(),
                [valeur](double exclue) { return memeValeur(exclue, valeur); }));
    return parties;
}

std::vector<BrancheIndexee> simples(const Parties& parties)
{
    std::vector<BrancheIndexee> resultat;
    for (std::uint32_t i = 0; i < parties.ohms.size(); ++i)
        if (parties.permise[i])
            resultat.push_back({ parties.ohms[i], i, i, false, false });
    return resultat;
}

// Every leg of two parts in series and in parallel, ascending: the tables' pairs whose two parts are allowed, still
// in order.
std::vector<BrancheIndexee> paires(const Parties& parties)
{
    std::vector<BrancheIndexee> enSerie, enParallele;
    for (const bool parallele : { false, true }) {
        const auto& table = parallele ? parties.tables->paralleles : parties.tables->series;
        auto& legs = parallele ? enParallele : enSerie;
        for (size_t k = 0; k < table.valeurs.size(); ++k) {
            const auto [a, b] = table.indices[k];
            if (parties.permise[a] && parties.permise[b])
                legs.push_back({ table.valeurs[k] / MilliemesParOhm, a, b, true, parallele });
        }
    }
    std::vector<BrancheIndexee> resultat(enSerie.size() + enParallele.size());
    std::merge(enSerie.begin(), enSerie.end(), enParallele.begin(), enParallele.end(), resultat.begin(),
        [](const BrancheIndexee& x, const BrancheIndexee& y) { return x.ohms < y.ohms; });
    return resultat;
}

// std::lower_bound's answer on the legs' values, searched outward from depuis, as PremierNonInferieurPres does.
size_t premierNonInferieur(const std::vector<BrancheIndexee>& branches, double x, size_t depuis)
{
    const auto plusPetitQue = [](const BrancheIndexee& b, double ohms) { return b.ohms < ohms; };
    size_t pas = 1, bas = std::min(depuis, branches.size()), haut = bas;
    if (bas < branches.size() && branches[bas].ohms < x) {
        while (haut < branches.size() && branches[haut].ohms < x) {
            bas = haut;
            haut = std::min(branches.size(), haut + pas);
            pas *= 2;
        }
    } else {
        while (bas > 0 && branches[bas - 1].ohms >= x) {
            haut = bas;
            bas = bas > pas ? bas - pas : 0;
            pas *= 2;
        }
    }
    return static_cast<size_t>(std::lower_bound(branches.begin() + static_cast<std::ptrdiff_t>(bas),
                                   branches.begin() + static_cast<std::ptrdiff_t>(haut), x, plusPetitQue)
        - branches.begin());
}

// The shapes of Montages a leg takes.
constexpr int UnePartie = 0, DeuxEnSerie = 1, DeuxEnParallele = 2;

Branche brancheDe(const Parties& parties, const BrancheIndexee& indexee)
{
    Branche branche;
    branche.ohms = indexee.ohms;
    branche.montage = !indexee.paire ? UnePartie : indexee.parallele ? DeuxEnParallele : DeuxEnSerie;
    branche.parties[0] = parties.ohms[indexee.a];
    if (indexee.paire)
        branche.parties[1] = parties.ohms[indexee.b];
    return branche;
}

// The output as a function of the two legs, and the R1 that gives the asked output with a given R2.
double sortieDe(const DemandeDiviseur& demande, double r1, double r2)
{
    if (demande.genre == GenreDiviseur::Rapport)
        return r2 / (r1 + r2) * (demande.vin > 0 ? demande.vin : 1);
    return demande.vref * (1 + r1 / r2) + demande.iadj * r1;
}

double cibleDe(const DemandeDiviseur& demande)
{
    if (demande.genre == GenreDiviseur::Rapport)
        return demande.vin > 0 ? demande.vin * demande.rapport : demande.rapport;
    return demande.vout;
}

// An error within EcartEgal of none is none: the exact divider's rounded figures would otherwise put it a hair
// above or below what was asked, at random, and "the nearest above" would be the exact one.
double erreurDe(const DemandeDiviseur& demande, double cible, double r1, double r2)
{
    const double erreur = (sortieDe(demande, r1, r2) - cible) / cible;
    return std::fabs(erreur) <= EcartEgal ? 0 : erreur;
}

double r1Ideal(const DemandeDiviseur& demande, double r2)
{
    if (demande.genre == GenreDiviseur::Rapport)
        return r2 * (1 - demande.rapport) / demande.rapport;
    return (demande.vout - demande.vref) / (demande.vref / r2 + demande.iadj);
}

// The bounds the request sets on R2 alone and on R1 + R2, the currents turned into resistances.
struct Bornes {
    double r2Min = 0, r2Max = SansBorne;
    double totalMin = 0, totalMax = SansBorne;
};

Bornes bornesDe(const DemandeDiviseur& demande)
{
    Bornes bornes;
    bornes.r2Max = demande.r2Max;
    bornes.totalMin = demande.totalMin;
    bornes.totalMax = demande.totalMax;
    if (demande.genre == GenreDiviseur::Rapport) {
        if (demande.vin > 0) {
            bornes.totalMin = std::max(bornes.totalMin, demande.vin / demande.courantMax);
            if (demande.courantMin > 0)
                bornes.totalMax = std::min(bornes.totalMax, demande.vin / demande.courantMin);
        }
    } else {
        // The current through R1 is Vref / R2 + Iadj: it falls as R2 grows.
        const double auDessus = demande.courantMax - demande.iadj;
        bornes.r2Min = auDessus > 0 ? demande.vref / auDessus : SansBorne;
        const double auDessous = demande.courantMin - demande.iadj;
        if (auDessous > 0)
            bornes.r2Max = std::min(bornes.r2Max, demande.vref / auDessous);
    }
    return bornes;
}

RefusDiviseur verifie(const DemandeDiviseur& demande)
{
    const auto positif = [](double x) { return std::isfinite(x) && x > 0; };
    if (demande.genre == GenreDiviseur::Rapport) {
        if (!(demande.rapport > 0 && demande.rapport < 1))
            return RefusDiviseur::RapportHorsPlage;
        if (demande.vin < 0 || !std::isfinite(demande.vin))
            return RefusDiviseur::TensionsHorsPlage;
        if (demande.vin == 0 && (demande.courantMin > 0 || demande.courantMax < SansBorne))
            return RefusDiviseur::CourantSansTension;
    } else if (!positif(demande.vref) || !positif(demande.vout) || demande.vout <= demande.vref
        || !(demande.iadj >= 0 && std::isfinite(demande.iadj))) {
        return RefusDiviseur::TensionsHorsPlage;
    }
    const auto borne = [](double bas, double haut) { return bas >= 0 && haut >= 0 && bas <= haut; };
    if (demande.partiesParBranche < 1 || demande.partiesParBranche > 2 || !positif(demande.partieMin)
        || !borne(demande.partieMin, demande.partieMax) || !borne(demande.totalMin, demande.totalMax)
        || !borne(demande.courantMin, demande.courantMax) || !(demande.r2Max > 0) || std::isnan(demande.tolerance)
        || demande.tolerance >= 1)
        return RefusDiviseur::BornesContraires;
    if (demande.stock.size() > MaxPartiesStock
        || !std::all_of(demande.stock.begin(), demande.stock.end(), PartiePossible))
        return RefusDiviseur::StockRefuse;
    return RefusDiviseur::Aucun;
}

// The best dividers met so far for one number of parts: one below the asked output (or on it), one above.
struct Meilleurs {
    std::optional<PontDiviseur> dessous, dessus;

    // Whether a divider of that error may be kept: the whole comparison, with its figures worked out, only for
    // those near enough to the best of their side.
    bool peutPasser(double erreur) const
    {
        const auto& place = erreur <= 0 ? dessous : dessus;
        return !place || std::fabs(erreur) <= std::fabs(place->erreur) + EcartEgal;
    }
    void propose(const PontDiviseur& pont)
    {
        auto& place = pont.erreur <= 0 ? dessous : dessus;
        if (!place || MeilleurPont(pont, *place))
            place = pont;
    }
};

// For each R2 of one table, the R1 of the other table on each side of the ideal one, within the bounds.
void cherche(const DemandeDiviseur& demande, const Bornes& bornes, const Parties& parties,
    const std::vector<BrancheIndexee>& hauts, const std::vector<BrancheIndexee>& bas, Meilleurs& meilleurs)
{
    size_t depuis = 0;
    const double cible = cibleDe(demande);
    for (const BrancheIndexee& r2 : bas) {
        if (r2.ohms < bornes.r2Min || r2.ohms > bornes.r2Max)
            continue;
        const double r1Min = std::max(0.0, bornes.totalMin - r2.ohms);
        const double r1Max = bornes.totalMax - r2.ohms;
        if (r1Max < r1Min)
            continue;
        const double ideal = std::clamp(r1Ideal(demande, r2.ohms), r1Min, r1Max);
        const auto debut = hauts.begin(), fin = hauts.end();
        // As R2 grows so does the ideal R1: each search starts from the last one's answer.
        const auto position = debut + static_cast<std::ptrdiff_t>(depuis = premierNonInferieur(hauts, ideal, depuis));
        const auto propose = [&](auto premier, auto dernier) {
            for (auto r1 = premier; r1 != dernier; ++r1)
                if (r1->ohms >= r1Min && r1->ohms <= r1Max
                    && meilleurs.peutPasser(erreurDe(demande, cible, r1->ohms, r2.ohms)))
                    meilleurs.propose(EvaluePont(demande, brancheDe(parties, *r1), brancheDe(parties, r2)));
        };
        // The two nearest values on each side, with every leg of those values: legs of one value from other parts
        // differ in their number of distinct values, and the ideal R1 is a rounding away from the exact one, so a
        // leg equal to the exact ideal may stand on either side of it.
        auto haut = position;
        for (int n = 0; n < 2 && haut != fin; ++n) {
            const auto premier = haut;
            while (haut != fin && memeBranche(haut->ohms, premier->ohms))
                ++haut;
            propose(premier, haut);
        }
        auto dessous = position;
        for (int n = 0; n < 2 && dessous != debut; ++n) {
            const auto dernier = dessous;
            while (dessous != debut && memeBranche((dessous - 1)->ohms, (dernier - 1)->ohms))
                --dessous;
            propose(dessous, dernier);
        }
    }
}

} // namespace

int PontDiviseur::valeursDistinctes() const
{
    std::array<double, 4> valeurs {};
    size_t nb = 0;
    int distinctes = 0;
    for (const Branche* branche : { &r1, &r2 })
        for (int i = 0; i < branche->nbParties(); ++i) {
            const double valeur = branche->parties[static_cast<size_t>(i)];
            if (std::find(valeurs.begin(), valeurs.begin() + static_cast<std::ptrdiff_t>(nb), valeur)
                == valeurs.begin() + static_cast<std::ptrdiff_t>(nb))
                ++distinctes;
            valeurs[nb++] = valeur;
        }
    return distinctes;
}

PontDiviseur EvaluePont(const DemandeDiviseur& demande, const Branche& r1, const Branche& r2)
{
    PontDiviseur pont;
    pont.r1 = r1;
    pont.r2 = r2;
    pont.rapport = r2.ohms / (r1.ohms + r2.ohms);
    pont.sortie = sortieDe(demande, r1.ohms, r2.ohms);
    pont.erreur = erreurDe(demande, cibleDe(demande), r1.ohms, r2.ohms);
    pont.tolerance = demande.tolerance >= 0 ? demande.tolerance : ToleranceSerie(demande.serie);
    // Every part of a leg off by the same factor moves the leg by that factor, in series as in parallel. The
    // output falls as R1 grows and R2 shrinks in a ratio, and the other way in a regulator.
    const double plus = 1 + pont.tolerance, moins = 1 - pont.tolerance;
    const double a = sortieDe(demande, r1.ohms * plus, r2.ohms * moins);
    const double b = sortieDe(demande, r1.ohms * moins, r2.ohms * plus);
    pont.sortieBasse = std::min(a, b);
    pont.sortieHaute = std::max(a, b);
    if (demande.genre == GenreDiviseur::Rapport) {
        pont.courantConnu = demande.vin > 0;
        if (pont.courantConnu) {
            pont.courant = demande.vin / (r1.ohms + r2.ohms);
            pont.puissanceR1 = pont.courant * pont.courant * r1.ohms;
            pont.puissanceR2 = pont.courant * pont.courant * r2.ohms;
        }
    } else {
        pont.courantConnu = true;
        const double courantR2 = demande.vref / r2.ohms;
        pont.courant = courantR2 + demande.iadj;
        pont.puissanceR1 = pont.courant * pont.courant * r1.ohms;
        pont.puissanceR2 = courantR2 * courantR2 * r2.ohms;
    }
    return pont;
}

bool MeilleurPont(const PontDiviseur& x, const PontDiviseur& y)
{
    const double ex = std::fabs(x.erreur), ey = std::fabs(y.erreur);
    if (std::fabs(ex - ey) > EcartEgal)
        return ex < ey;
    if (x.nbParties() != y.nbParties())
        return x.nbParties() < y.nbParties();
    if (x.valeursDistinctes() != y.valeursDistinctes())
        return x.valeursDistinctes() < y.valeursDistinctes();
    // Where no current is known, the one with the higher resistance draws less from whatever drives it.
    const double cx = x.courantConnu ? x.courant : 1 / (x.r1.ohms + x.r2.ohms);
    const double cy = y.courantConnu ? y.courant : 1 / (y.r1.ohms + y.r2.ohms);
    if (!memeValeur(cx, cy))
        return cx < cy;
    if (!memeValeur(x.r1.ohms, y.r1.ohms))
        return x.r1.ohms < y.r1.ohms;
    if (!memeValeur(x.r2.ohms, y.r2.ohms))
        return x.r2.ohms < y.r2.ohms;
    // The same legs made differently: in series before in parallel, then the smaller first part.
    for (const auto& [bx, by] : { std::pair { &x.r1, &y.r1 }, std::pair { &x.r2, &y.r2 } }) {
        if (bx->montage != by->montage)
            return bx->montage < by->montage;
        if (!memeValeur(bx->parties[0], by->parties[0]))
            return bx->parties[0] < by->parties[0];
    }
    return false;
}

ReponseDiviseur CherchePonts(const DemandeDiviseur& demande)
{
    ReponseDiviseur reponse;
    if ((reponse.refus = verifie(demande)) != RefusDiviseur::Aucun)
        return reponse;
    const Parties parties = partiesDe(demande);
    if (parties.aucune()) {
        reponse.refus = RefusDiviseur::AucunePartie;
        return reponse;
    }
    const Bornes bornes = bornesDe(demande);
    const std::vector<BrancheIndexee> uneSeule = simples(parties);
    const std::vector<BrancheIndexee> deux
        = demande.partiesParBranche == 2 ? paires(parties) : std::vector<BrancheIndexee> {};
    std::array<Meilleurs, 5> parNombre; // by the number of parts, 2 to 4
    cherche(demande, bornes, parties, uneSeule, uneSeule, parNombre[2]);
    if (demande.partiesParBranche == 2) {
        cherche(demande, bornes, parties, deux, uneSeule, parNombre[3]);
        cherche(demande, bornes, parties, uneSeule, deux, parNombre[3]);
        cherche(demande, bornes, parties, deux, deux, parNombre[4]);
    }
    // Best first; the order is made by insertion, as MeilleurPont's ties within EcartEgal are not an order the
    // standard sorts may be given.
    for (const Meilleurs& meilleurs : parNombre)
        for (const auto& pont : { meilleurs.dessous, meilleurs.dessus }) {
            if (!pont)
                continue;
            auto place = std::find_if(reponse.ponts.begin(), reponse.ponts.end(),
                [&](const PontDiviseur& autre) { return MeilleurPont(*pont, autre); });
            reponse.ponts.insert(place, *pont);
        }
    // An exact divider ends the list (it comes first, with the fewest parts of the exact ones): more parts could add
    // nothing to it.
    if (!reponse.ponts.empty() && reponse.ponts.front().erreur == 0) {
        const int nbParties = reponse.ponts.front().nbParties();
        std::erase_if(reponse.ponts, [nbParties](const PontDiviseur& pont) { return pont.nbParties() > nbParties; });
    }
    if (reponse.ponts.empty())
        reponse.refus = RefusDiviseur::AucunPont;
    return reponse;
}

bool SortieEnVolts(const DemandeDiviseur& demande)
{
    return demande.genre == GenreDiviseur::Regulateur || demande.vin > 0;
}

std::string TexteSortie(const DemandeDiviseur& demande, double sortie, char separateur)
{
    return FormatGrandeur(sortie, SortieEnVolts(demande) ? "V" : "", 5, separateur);
}

} // namespace ohmaton
