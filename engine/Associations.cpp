// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Associations.h"
#include "FormatValeur.h"
#include "GrandEntier.h"
#include "LectureSaisie.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace ohmaton {

namespace {

using Indice = std::uint16_t;
using Indices = std::array<Indice, MaxParties>;

constexpr double Infini = std::numeric_limits<double>::infinity();

// The walk computes in double, the same type on every platform. A value it computes (a table's rounded pair joined
// to at most two more parts) is within 40 units in the last place of the exact one: a parallel connection adds 3
// units to thrice its operands' error, a series one 1 to the larger; a 32-bit x87 unit, which rounds twice, at most
// doubles that. Tolerance, relative to the target plus the best distance, is a dozen times more: whatever lies within
// it of the best is kept for the exact decision, and nothing set aside can be the best. Marge widens the ranges of
// parts the walk goes through, for the same reason.
constexpr double Tolerance = 0x1p-44;
constexpr double Marge = 1e-9;

double joint(char operation, double x, double y)
{
    return operation == '+' ? x + y : x * y / (x + y);
}

// The x for which joint(operation, x, y) is r; what joint cannot reach becomes 0 (every x gives more) or
// infinity (every x gives less). joint is increasing in x, so x <= inverse(r) exactly when the result <= r.
double inverse(char operation, double r, double y)
{
    if (operation == '+')
        return std::max(r - y, 0.0);
    if (r <= 0)
        return 0;
    return r >= y ? Infini : r * y / (y - r);
}

// A value as a fraction of whole numbers of thousandths, unreduced: with parts below 2^37, any shape of four parts
// has a numerator below 2^148 (abcd) and a denominator below 2^113 (abc + abd + acd + bcd).
struct Fraction {
    GrandEntier numerateur, denominateur;
};

Fraction joint(char operation, const Fraction& x, const Fraction& y)
{
    const GrandEntier croise = x.numerateur * y.denominateur + y.numerateur * x.denominateur;
    return operation == '+' ? Fraction { croise, x.denominateur * y.denominateur }
                            : Fraction { x.numerateur * y.numerateur, croise };
}

// The value of a shape's program over its parts, partie(i) giving the i-th as a T.
template <class T, class Partie>
T evalue(std::string_view programme, Partie partie)
{
    std::array<T, MaxParties> pile;
    size_t hauteur = 0;
    for (const char c : programme) {
        if (c >= 'a' && c <= 'd') {
            pile[hauteur++] = partie(static_cast<size_t>(c - 'a'));
            continue;
        }
        --hauteur;
        pile[hauteur - 1] = joint(c, pile[hauteur - 1], pile[hauteur]);
    }
    return pile[0];
}

const Montage& montageDe(int montage)
{
    return Montages[static_cast<size_t>(montage)];
}

// A shape without a parallel connection gives whole numbers of thousandths below 2^53: its double is exact.
bool valeurExacte(int montage)
{
    return montageDe(montage).programme.find('/') == std::string_view::npos;
}

int valeursDistinctes(int montage, const Indices& indices)
{
    const int n = montageDe(montage).nbParties;
    int distinctes = 0;
    for (int i = 0; i < n; ++i)
        distinctes
            += std::find(indices.begin(), indices.begin() + i, indices[static_cast<size_t>(i)]) == indices.begin() + i;
    return distinctes;
}

const TablesAssociations::Paires& tablePaires(const TablesAssociations& tables, char operation)
{
    return operation == '+' ? tables.series : tables.paralleles;
}

// The target in thousandths of an ohm, exactly numerateur / denominateur, from the 15 significant digits its text
// shows: "4,321K" is 4 321 ohms wherever the reader's arithmetic gave a neighbour of it. From CibleMinAssociations to
// CibleMaxAssociations, the numerator stays at most 10^15 (2^50) and the denominator at most 10^14 (2^47).
// approchee is its nearest double, for the walk.
struct Cible {
    std::uint64_t numerateur = 1, denominateur = 1;
    double approchee = 0;
};

Cible cibleExacte(double ohms)
{
    const QuinzeChiffres arrondi = quinzeChiffres(ohms);
    std::uint64_t chiffres = arrondi.chiffres;
    int puissance = arrondi.exposant - 14 + 3; // in thousandths
    while (chiffres % 10 == 0) {
        chiffres /= 10;
        ++puissance;
    }
    Cible cible;
    cible.numerateur = chiffres;
    for (; puissance > 0; --puissance)
        cible.numerateur *= 10;
    for (; puissance < 0; ++puissance)
        cible.denominateur *= 10;
    cible.approchee = static_cast<double>(cible.numerateur) / static_cast<double>(cible.denominateur);
    return cible;
}

struct Candidat {
    int montage;
    Indices indices;
    int distinctes;
    double valeur; // thousandths, as the walk computes it
    double ecart; // |valeur - target|
    std::optional<Fraction> exacte = {}; // the exact value, once worked out: kept with the arrangement, and with
                                         // the one that replaces it, which has the same
    bool atteint = false; // whether it reaches the target exactly, once known
};

// Between two arrangements equally near: the fewer distinct values, then the first shape and parts, so that the
// answer never depends on the order the walk met them in.
bool passeAvant(const Candidat& x, const Candidat& y)
{
    return std::tie(x.distinctes, x.montage, x.indices) < std::tie(y.distinctes, y.montage, y.indices);
}

Fraction fraction(const TablesAssociations& tables, const Candidat& candidat)
{
    return evalue<Fraction>(montageDe(candidat.montage).programme, [&](size_t i) {
        return Fraction { static_cast<std::uint64_t>(tables.parties[candidat.indices[i]]), 1 };
    });
}

// |R - target| = numerateur / (denominateur x the target's denominator), the sign apart. The numerator is below
// 2^195, the denominator below 2^113: their cross products stay below 2^308, within GrandEntier's 2^320.
struct EcartExact {
    GrandEntier numerateur, denominateur;
    bool negatif = false;
};

EcartExact ecartExact(const Fraction& valeur, const Cible& cible)
{
    const GrandEntier r = valeur.numerateur * cible.denominateur, t = valeur.denominateur * cible.numerateur;
    return r >= t ? EcartExact { r - t, valeur.denominateur, false } : EcartExact { t - r, valeur.denominateur, true };
}

std::strong_ordering compare(const EcartExact& x, const EcartExact& y)
{
    return x.numerateur * y.denominateur <=> y.numerateur * x.denominateur;
}

// The search for one number of parts: the best distance the walk has met, and every arrangement that may be the
// best, one per value.
class Recherche
{
public:
    Recherche(const TablesAssociations& tables, const Cible& cible)
        : m_tables(tables)
        , m_cible(cible)
    {
    }

    // The results the walk may still let through: [basse, haute] around the target.
    double basse() const { return m_basse; }
    double haute() const { return m_haute; }
    bool retenu(double r) const { return r >= m_basse && r <= m_haute; }

    void propose(int montage, const Indices& indices)
    {
        Candidat candidat { montage, indices, valeursDistinctes(montage, indices), 0, 0 };
        // Once an arrangement is known to reach the target exactly, only one that passes before it can win, whatever
        // its value: a round target has exact hits by the hundred thousand, set aside here at once.
        if (m_exacte && !passeAvant(candidat, *m_exacte))
            return;
        candidat.valeur
            = evalue<double>(montageDe(montage).programme, [&](size_t i) { return m_tables.parties[indices[i]]; });
        candidat.ecart = std::fabs(candidat.valeur - m_cible.approchee);
        const double valeur = candidat.valeur, ecart = candidat.ecart;
        if (!prometteur(ecart))
            return;
        // Of the arrangements with exactly the same value, only the one that passes first may win: one is kept per
        // value. One with the value of an arrangement kept is settled against it alone, before any exact arithmetic
        // of its own: it is as near and reaches the target as that one does. A target a hair off a round value has
        // hundreds of thousands of arrangements on the round value, all but the first settled here, most of them
        // by their doubles, since shapes without a parallel connection compute exactly. Equal values computed two
        // ways round to the same double but for the rarest exceptions, which are merely kept apart.
        std::vector<std::uint32_t>& memeArrondi = m_parArrondi[valeur];
        for (const std::uint32_t place : memeArrondi) {
            Candidat& garde = m_candidats[place];
            if (egales(garde, candidat)) {
                if (passeAvant(candidat, garde)) {
                    candidat.exacte = std::move(garde.exacte);
                    candidat.atteint = garde.atteint;
                    if (candidat.atteint)
                        m_exacte = candidat;
                    garde = std::move(candidat);
                }
                return;
            }
        }
        if (ecart <= tolerance() && ecartExact(exacte(candidat), m_cible).numerateur == GrandEntier()) {
            candidat.atteint = true;
            m_exacte = candidat;
            resserre(0);
        } else if (ecart < m_borne) {
            resserre(ecart);
        }
        memeArrondi.push_back(static_cast<std::uint32_t>(m_candidats.size()));
        m_candidats.push_back(std::move(candidat));
        // Arrangements left behind by a better one are dropped from time to time, not at each proposal.
        if (m_candidats.size() >= m_seuil) {
            elague();
            m_seuil = std::max<size_t>(256, 2 * m_candidats.size());
        }
    }

    // A value r the walk met, as a bound only: the arrangement that gives it is proposed on a later walk. Returns
    // its distance to the target.
    double borne(double r)
    {
        const double ecart = std::fabs(r - m_cible.approchee);
        if (ecart < m_borne)
            resserre(ecart);
        return ecart;
    }

    // Whether a distance the walk met may still be the best's.
    bool prometteur(double ecart) const { return ecart <= m_borne + tolerance(); }

    // The table entries x around the one that gives the target, nearest first on each side, while the result r(x)
    // can still match the best: the result increases with x, so the first one too far ends a side.
    template <class Resultat, class Propose>
    void parcourt(const std::vector<double>& valeurs, size_t depart, Resultat r, Propose propose)
    {
        for (size_t k = depart; k-- > 0;) {
            if (!retenu(r(valeurs[k])))
                break;
            propose(k);
        }
        for (size_t k = depart; k < valeurs.size(); ++k) {
            if (!retenu(r(valeurs[k])))
                break;
            propose(k);
        }
    }

    // The exact decision among the arrangements kept: the smallest |R - target| as fractions, then passeAvant.
    Association decide()
    {
        elague();
        const Candidat* meilleur = nullptr;
        EcartExact meilleurEcart;
        Fraction meilleureValeur;
        for (Candidat& candidat : m_candidats) {
            const Fraction valeur = exacte(candidat);
            const EcartExact ecart = ecartExact(valeur, m_cible);
            const auto ordre = meilleur ? compare(ecart, meilleurEcart) : std::strong_ordering::less;
            if (ordre < 0 || (ordre == 0 && passeAvant(candidat, *meilleur))) {
                meilleur = &candidat;
                meilleurEcart = ecart;
                meilleureValeur = valeur;
            }
        }
        Association association;
        association.montage = meilleur->montage;
        for (int i = 0; i < association.nbParties(); ++i)
            association.parties[static_cast<size_t>(i)] = QuotientArrondi(
                static_cast<std::uint64_t>(m_tables.parties[meilleur->indices[static_cast<size_t>(i)]]),
                static_cast<std::uint64_t>(MilliemesParOhm));
        association.ohms = QuotientArrondi(
            meilleureValeur.numerateur, meilleureValeur.denominateur * static_cast<std::uint64_t>(MilliemesParOhm));
        // (R - target) / target = (numerator x its denominator - ...) / (the target's numerator x R's denominator)
        const double erreur
            = QuotientArrondi(meilleurEcart.numerateur, meilleureValeur.denominateur * m_cible.numerateur);
        association.erreur = meilleurEcart.negatif ? -erreur : erreur;
        return association;
    }

private:
    // A tolerance relative to the target, and to the distance while the best is still far off.
    double tolerance() const { return Tolerance * (m_cible.approchee + m_borne); }

    void resserre(double borne)
    {
        m_borne = borne;
        m_basse = m_cible.approchee - m_borne - tolerance();
        m_haute = m_cible.approchee + m_borne + tolerance();
    }

    // The exact value of an arrangement, worked out once.
    const Fraction& exacte(Candidat& candidat) const
    {
        if (!candidat.exacte)
            candidat.exacte = fraction(m_tables, candidat);
        return *candidat.exacte;
    }

    bool egales(Candidat& x, Candidat& y) const
    {
        if (valeurExacte(x.montage) && valeurExacte(y.montage))
            return x.valeur == y.valeur;
        const Fraction &fx = exacte(x), &fy = exacte(y);
        return fx.numerateur * fy.denominateur == fy.numerateur * fx.denominateur;
    }

    void elague()
    {
        std::erase_if(m_candidats, [this](const Candidat& c) { return c.ecart > m_borne + tolerance(); });
        m_parArrondi.clear();
        for (size_t i = 0; i < m_candidats.size(); ++i)
            m_parArrondi[m_candidats[i].valeur].push_back(static_cast<std::uint32_t>(i));
    }

    const TablesAssociations& m_tables;
    const Cible m_cible;
    double m_borne = Infini, m_basse = -Infini, m_haute = Infini;
    std::optional<Candidat> m_exacte; // the exact hit that passes first, once there is one
    std::vector<Candidat> m_candidats;
    std::unordered_map<double, std::vector<std::uint32_t>> m_parArrondi; // places in m_candidats, by value
    size_t m_seuil = 256;
};

size_t plusProche(const std::vector<double>& valeurs, double x)
{
    const auto k = std::lower_bound(valeurs.begin(), valeurs.end(), x);
    if (k == valeurs.end())
        return valeurs.size() - 1;
    if (k != valeurs.begin() && x - *(k - 1) < *k - x)
        return static_cast<size_t>(k - 1 - valeurs.begin());
    return static_cast<size_t>(k - valeurs.begin());
}

// The index range [debut, fin) of the parts within [bas, haut].
std::pair<size_t, size_t> partiesEntre(const std::vector<double>& parties, double bas, double haut)
{
    const auto debut = std::lower_bound(parties.begin(), parties.end(), bas * (1 - Marge));
    const auto fin = std::upper_bound(parties.begin(), parties.end(), haut * (1 + Marge));
    return { static_cast<size_t>(debut - parties.begin()),
        static_cast<size_t>(std::max(debut, fin) - parties.begin()) };
}

// Arrangements of n parts all in series or all in parallel with every part the value nearest to an even share:
// a first bound, so that the search narrows from its first step.
void amorce(Recherche& recherche, const TablesAssociations& tables, double cible, int n)
{
    const auto& parties = tables.parties;
    const int serie[] = { 0, 1, 3, 7 }, parallele[] = { 0, 2, 4, 8 };
    for (const bool enSerie : { true, false }) {
        const size_t k = plusProche(parties, enSerie ? cible / n : cible * n);
        for (const size_t i : { k, k > 0 ? k - 1 : k, k + 1 < parties.size() ? k + 1 : k }) {
            const Indice p = static_cast<Indice>(i);
            recherche.propose((enSerie ? serie : parallele)[n - 1], { p, p, p, p });
        }
    }
}

void cherche1(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    recherche.parcourt(
        tables.parties, PremierNonInferieurPres(tables.parties, cible, 0), [](double x) { return x; },
        [&](size_t k) {
            recherche.propose(0, { static_cast<Indice>(k), 0, 0, 0 });
        });
}

// Two parts: the pair tables themselves.
void cherche2(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 1, 2 }) {
        const auto& table = tablePaires(tables, montageDe(montage).programme[2]);
        recherche.parcourt(
            table.valeurs, PremierNonInferieurPres(table.valeurs, cible, 0), [](double x) { return x; },
            [&](size_t k) {
                recherche.propose(montage, { table.indices[k][0], table.indices[k][1], 0, 0 });
            });
    }
}

// The parts c worth trying for an inner arrangement joint(pair, c) that must land within [bas, haut]. When c
// joins the pair in the same kind of connection, the three parts play the same role and c may be taken as the
// largest of three in series (the sum lies between c and 3c) or the smallest of three in parallel (the result
// lies between c/3 and c).
std::pair<size_t, size_t> partiesC(
    const TablesAssociations& tables, char paire, char operation, double bas, double haut)
{
    const auto& parties = tables.parties;
    const double pairesMin = tablePaires(tables, paire).valeurs.front();
    if (operation == '+')
        return partiesEntre(parties, paire == '+' ? bas / 3 : 0, haut - pairesMin);
    // In parallel the result is below c.
    return partiesEntre(parties, bas, paire == '/' ? 3 * haut : Infini);
}

// Three parts: joint(pair, c) for every c worth trying. As c grows, the pair that gives the target shrinks: each
// search starts from the last one's answer.
void cherche3(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 3, 4, 5, 6 }) {
        const std::string_view programme = montageDe(montage).programme;
        const char operation = programme[4];
        const auto& table = tablePaires(tables, programme[2]);
        const auto [debut, fin] = partiesC(tables, programme[2], operation, recherche.basse(), recherche.haute());
        size_t depart = table.valeurs.size();
        for (size_t c = debut; c < fin; ++c) {
            const double vc = tables.parties[c];
            depart = PremierNonInferieurPres(table.valeurs, inverse(operation, cible, vc), depart);
            recherche.parcourt(
                table.valeurs, depart, [&](double x) { return joint(operation, x, vc); },
                [&](size_t k) {
                    recherche.propose(montage, { table.indices[k][0], table.indices[k][1], static_cast<Indice>(c), 0 });
                });
        }
    }
}

// Four parts as two pairs, joint(x, y) with x from one pair table (a, b) and y from the other (c, d). The larger of
// two values in series lies between half the result and the result, the smaller of two in parallel between the
// result and its double: narrow ranges of the tables, where the other side, from zero up or from the double up,
// would span most of them. Each side is taken entry by entry over its range and the other searched: as the first
// increases, the second that gives the target decreases, so one pointer walks it once for the whole first one. Two
// sides from the same table are taken once. visite(x, autre, pointeur, indices) for each entry x
// of a side taken, with pointeur the first entry of the other side not below the one that gives the target, and
// indices(k) the four parts with the other side's entry k.
template <class Visite>
void parcourtPairesDePaires(
    const Recherche& recherche, const TablesAssociations& tables, double cible, int montage, Visite visite)
{
    const std::string_view programme = montageDe(montage).programme;
    const char operation = programme[6];
    const auto& tableAB = tablePaires(tables, programme[2]);
    const auto& tableCD = tablePaires(tables, programme[5]);
    for (const bool parAB : { true, false }) {
        if (!parAB && programme[2] == programme[5])
            break;
        const auto& prise = parAB ? tableAB : tableCD;
        const auto& autre = parAB ? tableCD : tableAB;
        const auto [debut, fin] = operation == '+'
            ? partiesEntre(prise.valeurs, recherche.basse() / 2, recherche.haute())
            : partiesEntre(prise.valeurs, recherche.basse(), 2 * recherche.haute());
        size_t pointeur = debut < fin
            ? PremierNonInferieurPres(autre.valeurs, inverse(operation, cible, prise.valeurs[debut]), 0)
            : 0;
        for (size_t i = debut; i < fin; ++i) {
            const double yCible = inverse(operation, cible, prise.valeurs[i]);
            while (pointeur > 0 && autre.valeurs[pointeur - 1] >= yCible)
                --pointeur;
            visite(prise.valeurs[i], autre, pointeur, [&](size_t k) {
                const auto& ab = parAB ? prise.indices[i] : autre.indices[k];
                const auto& cd = parAB ? autre.indices[k] : prise.indices[i];
                return Indices { ab[0], ab[1], cd[0], cd[1] };
            });
        }
    }
}

// The pairs of pairs in two passes. The first only narrows the bound, with the nearest entry on each side of each
// x: walked with the bound as it stood when each x came, sums of pairs that land on the same whole number by the
// million would all be kept and compared, then dropped. The second keeps every arrangement as near as the best, in
// the shapes that reach it.
void cherche22(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    constexpr std::array<int, 6> PairesDePaires { 7, 8, 9, 10, 13, 14 };
    std::array<double, PairesDePaires.size()> meilleurs;
    meilleurs.fill(Infini);
    for (size_t m = 0; m < PairesDePaires.size(); ++m) {
        const char operation = montageDe(PairesDePaires[m]).programme[6];
        parcourtPairesDePaires(recherche, tables, cible, PairesDePaires[m],
            [&](double x, const TablesAssociations::Paires& autre, size_t pointeur, auto) {
                for (size_t k = pointeur > 0 ? pointeur - 1 : 0; k < std::min(pointeur + 1, autre.valeurs.size()); ++k)
                    meilleurs[m] = std::min(meilleurs[m], recherche.borne(joint(operation, x, autre.valeurs[k])));
            });
    }
    for (size_t m = 0; m < PairesDePaires.size(); ++m) {
        if (!recherche.prometteur(meilleurs[m]))
            continue;
        const char operation = montageDe(PairesDePaires[m]).programme[6];
        parcourtPairesDePaires(recherche, tables, cible, PairesDePaires[m],
            [&](double x, const TablesAssociations::Paires& autre, size_t pointeur, auto indices) {
                recherche.parcourt(
                    autre.valeurs, pointeur, [&](double y) { return joint(operation, x, y); },
                    [&](size_t k) { recherche.propose(PairesDePaires[m], indices(k)); });
            });
    }
}

// Four parts as a pair, a third part c and a fourth d: outer(inner(pair, c), d).
void cherche31(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 11, 12, 15, 16 }) {
        const std::string_view programme = montageDe(montage).programme;
        const char interieur = programme[4], exterieur = programme[6];
        const auto& table = tablePaires(tables, programme[2]);
        // d alone already passes the result in series and stays above it in parallel.
        const auto [debutD, finD] = exterieur == '+' ? partiesEntre(tables.parties, 0, recherche.haute())
                                                     : partiesEntre(tables.parties, recherche.basse(), Infini);
        size_t depart = table.valeurs.size();
        for (size_t d = debutD; d < finD; ++d) {
            const double vd = tables.parties[d];
            const double zCible = inverse(exterieur, cible, vd);
            const double zBas = inverse(exterieur, recherche.basse(), vd);
            const double zHaut = inverse(exterieur, recherche.haute(), vd);
            const auto [debutC, finC] = partiesC(tables, programme[2], interieur, zBas, zHaut);
            for (size_t c = debutC; c < finC; ++c) {
                const double vc = tables.parties[c];
                // Most c leave no pair within reach: told by the table's presence bits, without a search.
                if (!table.peutContenir(
                        inverse(interieur, zBas, vc) * (1 - Marge), inverse(interieur, zHaut, vc) * (1 + Marge)))
                    continue;
                depart = PremierNonInferieurPres(table.valeurs, inverse(interieur, zCible, vc), depart);
                recherche.parcourt(
                    table.valeurs, depart, [&](double x) { return joint(exterieur, joint(interieur, x, vc), vd); },
                    [&](size_t k) {
                        recherche.propose(montage,
                            { table.indices[k][0], table.indices[k][1], static_cast<Indice>(c),
                                static_cast<Indice>(d) });
                    });
            }
        }
    }
}

} // namespace

namespace {

// Each decade's members from 0,1 ohm (its table's 100 is 100 thousandths) up to 99 M, the calculator's range.
std::vector<double> partiesDeSerie(SerieIec serie)
{
    std::vector<double> parties;
    const std::span<const int> table = TableSerie(serie);
    const double plafond = static_cast<double>(ValeurMaximum) * MilliemesParOhm;
    for (double decade = 1; table.front() * decade <= plafond; decade *= 10)
        for (size_t i = 0; i + 1 < table.size() && table[i] * decade <= plafond; ++i)
            parties.push_back(table[i] * decade);
    return parties;
}

} // namespace

bool PartiePossible(double ohms)
{
    // A value read from its text is the double nearest to it, and its product by 1000 is rounded once more: 64,9
    // gives 64 900,000000000007. Whole is within a millionth of a millionth, far below any digit a text can add.
    const double milliemes = ohms * MilliemesParOhm;
    return CodeCouleurs::horsPlagePiece(ohms) == Message::Aucun
        && std::fabs(milliemes - std::round(milliemes)) <= milliemes * 1e-12;
}

std::vector<double> PartiesPourTables(
    SerieIec serie, const std::vector<double>& stock, const std::vector<double>& exclues)
{
    std::vector<double> parties;
    if (stock.empty()) {
        parties = partiesDeSerie(serie);
    } else {
        for (const double ohms : stock)
            if (PartiePossible(ohms))
                parties.push_back(std::round(ohms * MilliemesParOhm));
        std::sort(parties.begin(), parties.end());
        parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
    }
    // Values compared in thousandths: 4,7 K written "4700" or "4.7K" is the same part.
    std::erase_if(parties, [&exclues](double milliemes) {
        return std::any_of(exclues.begin(), exclues.end(),
            [milliemes](double ohms) { return std::round(ohms * MilliemesParOhm) == milliemes; });
    });
    return parties;
}

TablesAssociations::TablesAssociations(SerieIec serie)
    : TablesAssociations(partiesDeSerie(serie))
{
    m_serie = serie;
}

TablesAssociations::TablesAssociations(std::vector<double> partiesMilliemes)
    : parties(std::move(partiesMilliemes))
{
    const size_t n = parties.size();
    for (const char operation : { '+', '/' }) {
        struct Paire {
            double valeur;
            std::array<Indice, 2> indices;
        };
        std::vector<Paire> paires;
        paires.reserve(n * (n + 1) / 2);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i; j < n; ++j)
                paires.push_back(
                    { joint(operation, parties[i], parties[j]), { static_cast<Indice>(i), static_cast<Indice>(j) } });
        std::sort(paires.begin(), paires.end(), [](const Paire& p, const Paire& q) { return p.valeur < q.valeur; });
        Paires& cible = operation == '+' ? series : paralleles;
        cible.valeurs.reserve(paires.size());
        cible.indices.reserve(paires.size());
        for (const Paire& p : paires) {
            cible.valeurs.push_back(p.valeur);
            cible.indices.push_back(p.indices);
        }
        cible.marquePresences();
    }
}

// Positive doubles sort as their bit patterns do: the leading bits (the exponent and the first bits of the
// mantissa) cut the values' range into slices of a fixed relative width, eight for each value on average.
std::uint64_t TablesAssociations::Paires::cle(double x) const
{
    return (std::bit_cast<std::uint64_t>(x) >> m_decalage) - m_premiereCle;
}

void TablesAssociations::Paires::marquePresences()
{
    const std::uint64_t etendue
        = std::bit_cast<std::uint64_t>(valeurs.back()) - std::bit_cast<std::uint64_t>(valeurs.front());
    m_decalage = std::max(0, static_cast<int>(std::bit_width(etendue / (8 * valeurs.size()))) - 1);
    m_premiereCle = std::bit_cast<std::uint64_t>(valeurs.front()) >> m_decalage;
    m_presences.assign(cle(valeurs.back()) / 64 + 1, 0);
    for (const double v : valeurs)
        m_presences[cle(v) / 64] |= std::uint64_t { 1 } << (cle(v) % 64);
}

bool TablesAssociations::Paires::peutContenir(double bas, double haut) const
{
    if (!(haut >= valeurs.front() && bas <= valeurs.back()))
        return false;
    const std::uint64_t debut = cle(std::max(bas, valeurs.front())), fin = cle(std::min(haut, valeurs.back()));
    if (fin - debut >= 256)
        return true; // wide enough to hold something, most likely: not worth the bits
    for (std::uint64_t mot = debut / 64; mot <= fin / 64; ++mot) {
        std::uint64_t bits = m_presences[mot];
        if (mot == fin / 64 && fin % 64 < 63)
            bits &= (std::uint64_t { 2 } << (fin % 64)) - 1;
        if (mot == debut / 64)
            bits &= ~std::uint64_t { 0 } << (debut % 64);
        if (bits != 0)
            return true;
    }
    return false;
}

size_t TablesAssociations::octets() const
{
    size_t total = parties.capacity() * sizeof(double);
    for (const Paires* p : { &series, &paralleles })
        total += p->valeurs.capacity() * sizeof(double) + p->indices.capacity() * sizeof(p->indices[0])
            + p->octetsPresences();
    return total;
}

const TablesAssociations& TablesDe(SerieIec serie)
{
    static std::array<std::once_flag, NombreSeriesIec> faites;
    static std::array<std::unique_ptr<TablesAssociations>, NombreSeriesIec> tables;
    const auto s = static_cast<size_t>(serie);
    std::call_once(faites[s], [&] { tables[s] = std::make_unique<TablesAssociations>(serie); });
    return *tables[s];
}

size_t PremierNonInferieurPres(const std::vector<double>& valeurs, double x, size_t depuis)
{
    // The answer lies in [bas, haut]: found by steps of 1, 2, 4 ... away from depuis, then by halves.
    depuis = std::min(depuis, valeurs.size());
    size_t bas = 0, haut = valeurs.size();
    if (depuis < valeurs.size() && valeurs[depuis] < x) {
        bas = depuis + 1;
        for (size_t pas = 1; depuis + pas < valeurs.size(); pas *= 2) {
            if (!(valeurs[depuis + pas] < x)) {
                haut = depuis + pas;
                break;
            }
            bas = depuis + pas + 1;
        }
    } else {
        haut = depuis;
        for (size_t pas = 1; pas <= depuis; pas *= 2) {
            if (valeurs[depuis - pas] < x) {
                bas = depuis - pas + 1;
                break;
            }
            haut = depuis - pas;
        }
    }
    return static_cast<size_t>(std::lower_bound(valeurs.begin() + static_cast<std::ptrdiff_t>(bas),
                                   valeurs.begin() + static_cast<std::ptrdiff_t>(haut), x)
        - valeurs.begin());
}

std::vector<Association> MeilleuresAssociations(const TablesAssociations& tables, double cible, int nbMax)
{
    if (!(cible >= CibleMinAssociations && cible <= CibleMaxAssociations))
        return {};
    const Cible exacte = cibleExacte(cible);
    std::vector<Association> resultats;
    for (int n = 1; n <= std::clamp(nbMax, 1, MaxParties); ++n) {
        Recherche recherche(tables, exacte);
        amorce(recherche, tables, exacte.approchee, n);
        switch (n) {
        case 1:
            cherche1(recherche, tables, exacte.approchee);
            break;
        case 2:
            cherche2(recherche, tables, exacte.approchee);
            break;
        case 3:
            cherche3(recherche, tables, exacte.approchee);
            break;
        default:
            // The pairs of pairs first: they find a close bound cheaply, which narrows the rest.
            cherche22(recherche, tables, exacte.approchee);
            cherche31(recherche, tables, exacte.approchee);
            break;
        }
        resultats.push_back(recherche.decide());
    }
    return resultats;
}

namespace {

// An arrangement as a tree whose nodes join their children all in series or all in parallel.
struct Noeud {
    char operation = 0; // 0 for a part
    int partie = -1;
    double valeur = 0;
    std::vector<Noeud> enfants;
};

Noeud arbre(const Association& association)
{
    std::vector<Noeud> pile;
    for (const char c : Montages[static_cast<size_t>(association.montage)].programme) {
        if (c >= 'a' && c <= 'd') {
            const int i = c - 'a';
            pile.push_back({ 0, i, association.parties[static_cast<size_t>(i)], {} });
            continue;
        }
        Noeud y = std::move(pile.back());
        pile.pop_back();
        Noeud x = std::move(pile.back());
        pile.pop_back();
        Noeud noeud { c, -1, joint(c, x.valeur, y.valeur), {} };
        for (Noeud* enfant : { &x, &y }) {
            if (enfant->operation == c)
                std::move(enfant->enfants.begin(), enfant->enfants.end(), std::back_inserter(noeud.enfants));
            else
                noeud.enfants.push_back(std::move(*enfant));
        }
        pile.push_back(std::move(noeud));
    }
    return std::move(pile.back());
}

void ecrit(Noeud& noeud, std::vector<Jeton>& jetons);

// A child of a node as it stands among its siblings: a group within parentheses.
void ecritEnfant(Noeud& enfant, std::vector<Jeton>& jetons)
{
    if (enfant.operation != 0)
        jetons.push_back({ "(", -1 });
    ecrit(enfant, jetons);
    if (enfant.operation != 0)
        jetons.push_back({ ")", -1 });
}

const char* texteOperation(char operation)
{
    return operation == '+' ? " + " : " // ";
}

// Writes the tree, its children in the order the texts show them: in series the largest first, in parallel the
// smallest.
void ecrit(Noeud& noeud, std::vector<Jeton>& jetons)
{
    if (noeud.operation == 0) {
        jetons.push_back({ {}, noeud.partie });
        return;
    }
    const bool enSerie = noeud.operation == '+';
    std::stable_sort(noeud.enfants.begin(), noeud.enfants.end(),
        [enSerie](const Noeud& x, const Noeud& y) { return enSerie ? x.valeur > y.valeur : x.valeur < y.valeur; });
    for (size_t i = 0; i < noeud.enfants.size(); ++i) {
        if (i > 0)
            jetons.push_back({ texteOperation(noeud.operation), -1 });
        ecritEnfant(noeud.enfants[i], jetons);
    }
}

// The place of each part among the children of a tree that ecrit has put in order.
void places(Noeud& noeud, std::vector<PlacePartie>& resultat)
{
    for (size_t i = 0; i < noeud.enfants.size(); ++i) {
        Noeud& enfant = noeud.enfants[i];
        if (enfant.operation != 0) {
            places(enfant, resultat);
            continue;
        }
        PlacePartie& place = resultat[static_cast<size_t>(enfant.partie)];
        place.enParallele = noeud.operation == '/';
        for (size_t j = 0; j < noeud.enfants.size(); ++j) {
            if (j == i)
                continue;
            if (!place.avec.empty())
                place.avec.push_back({ texteOperation(noeud.operation), -1 });
            ecritEnfant(noeud.enfants[j], place.avec);
        }
    }
}

} // namespace

std::vector<Jeton> JetonsAssociation(const Association& association)
{
    Noeud racine = arbre(association);
    std::vector<Jeton> jetons;
    ecrit(racine, jetons);
    return jetons;
}

std::vector<Jeton> JetonsAssociation(const Association& association, char separateur)
{
    std::vector<Jeton> jetons = JetonsAssociation(association);
    for (Jeton& jeton : jetons)
        if (jeton.partie >= 0)
            jeton.texte = FormatValeur(association.parties[static_cast<size_t>(jeton.partie)], separateur);
    return jetons;
}

std::vector<PlacePartie> PlacesParties(const Association& association, char separateur)
{
    Noeud racine = arbre(association);
    std::vector<Jeton> enOrdre;
    ecrit(racine, enOrdre);
    std::vector<PlacePartie> resultat(static_cast<size_t>(association.nbParties()));
    places(racine, resultat);
    for (PlacePartie& place : resultat)
        for (Jeton& jeton : place.avec)
            if (jeton.partie >= 0)
                jeton.texte = FormatValeur(association.parties[static_cast<size_t>(jeton.partie)], separateur);
    return resultat;
}

std::string TexteAssociation(const Association& association, char separateur)
{
    std::string texte;
    for (const Jeton& jeton : JetonsAssociation(association, separateur))
        texte += jeton.texte;
    return texte;
}

std::vector<std::string> TextesParties(const Association& association, char separateur)
{
    std::vector<std::string> textes;
    for (Jeton& jeton : JetonsAssociation(association, separateur))
        if (jeton.partie >= 0)
            textes.push_back(std::move(jeton.texte));
    return textes;
}

namespace {

PorteeAssociations porteeParties(const std::vector<double>& parties, int nbParties)
{
    PorteeAssociations portee;
    if (parties.empty() || nbParties < 1)
        return portee;
    portee.partieMin = parties.front() / MilliemesParOhm;
    portee.partieMax = parties.back() / MilliemesParOhm;
    portee.min = portee.partieMin / nbParties;
    portee.max = portee.partieMax * nbParties;
    return portee;
}

} // namespace

PorteeAssociations Portee(const TablesAssociations& tables, int nbParties)
{
    return porteeParties(tables.parties, nbParties);
}

PorteeAssociations Portee(SerieIec serie, int nbParties)
{
    return porteeParties(partiesDeSerie(serie), nbParties);
}

std::string TexteErreur(double erreur, char separateur)
{
    if (erreur == 0)
        return "0 %";
    // Three digits rounded from the error's own decimal digits, half away from zero: no floating-point rounding
    // that a platform could do otherwise. In per cent the point moves two places.
    const ChiffresArrondis trois = arrondiSignificatif(erreur, 3);
    if (trois.exposant + 2 < ExposantErreurMin)
        return "< " + FormatEnPlace({ "1", ExposantErreurMin }, separateur) + " %";
    return (erreur > 0 ? "+" : "-") + FormatEnPlace(trois, separateur, 2) + " %";
}

CibleLue LitCible(std::string_view texte, char separateur)
{
    SaisieLue lue = LitSaisie(texte, separateur);
    if (!lue.ohms)
        return { Message::ErreurVal, 0, std::move(lue) };
    const Message plage = CodeCouleurs::horsPlagePiece(*lue.ohms);
    const double ohms = plage == Message::Aucun ? static_cast<double>(*lue.ohms) : 0;
    return { plage, ohms, std::move(lue) };
}

} // namespace ohmaton
