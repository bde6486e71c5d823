// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Associations.h"
#include "FormatValeur.h"
#include "LectureSaisie.h"

#include <gmpxx.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>

namespace ohmaton {

namespace {

using Indice = std::uint16_t;
using Indices = std::array<Indice, MaxParties>;

constexpr double Infini = std::numeric_limits<double>::infinity();

// The search walks the tables in double precision and measures what it keeps in extended precision; whatever
// it cannot tell apart within Tolerance (relative to the target) is left to the exact comparison at the end.
// Four parts in extended precision are off by a few 1e-19, a result from a table's double by a few 1e-16: the
// walk lets through what lies within ToleranceParcours of the best, and the arrangements kept are those within
// Tolerance of the best in extended precision, both well above these errors and well below the gap between two
// values that differ. Marge widens the ranges of parts the walk goes through, for the same reason.
constexpr long double Tolerance = 1e-17L;
constexpr double ToleranceParcours = 1e-14;
constexpr double Marge = 1e-9;

double combine(char operation, double x, double y)
{
    return operation == '+' ? x + y : x * y / (x + y);
}

// The x for which combine(operation, x, y) is r; what combine cannot reach becomes 0 (every x gives more) or
// infinity (every x gives less). combine is increasing in x, so x <= inverse(r) exactly when the result <= r.
double inverse(char operation, double r, double y)
{
    if (operation == '+')
        return std::max(r - y, 0.0);
    if (r <= 0)
        return 0;
    return r >= y ? Infini : r * y / (y - r);
}

// The value of a shape's program over its parts, with T long double or an exact rational.
template <class T>
T evalue(std::string_view programme, const std::array<T, MaxParties>& parties)
{
    std::array<T, MaxParties> pile;
    size_t hauteur = 0;
    for (const char c : programme) {
        if (c >= 'a' && c <= 'd') {
            pile[hauteur++] = parties[static_cast<size_t>(c - 'a')];
            continue;
        }
        const T& y = pile[hauteur - 1];
        const T& x = pile[hauteur - 2];
        T resultat;
        if (c == '+')
            resultat = x + y;
        else
            resultat = x * y / (x + y);
        pile[hauteur - 2] = resultat;
        --hauteur;
    }
    return pile[0];
}

int valeursDistinctes(int montage, const Indices& indices)
{
    const int n = Montages[static_cast<size_t>(montage)].nbParties;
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

// A value as an unreduced fraction of whole numbers: with parts below 2^30 hundredths, four of them in any shape
// keep the numerator below 2^122 and the denominator below 2^94.
__extension__ typedef unsigned __int128 Entier;
struct Fraction {
    Entier numerateur = 0, denominateur = 1;
};

Fraction fraction(std::string_view programme, const std::array<double, MaxParties>& parties)
{
    std::array<Fraction, MaxParties> pile;
    size_t hauteur = 0;
    for (const char c : programme) {
        if (c >= 'a' && c <= 'd') {
            pile[hauteur++] = { static_cast<Entier>(parties[static_cast<size_t>(c - 'a')]), 1 };
            continue;
        }
        const Fraction y = pile[--hauteur];
        Fraction& x = pile[hauteur - 1];
        const Entier croise = x.numerateur * y.denominateur + y.numerateur * x.denominateur;
        x = c == '+' ? Fraction { croise, x.denominateur * y.denominateur }
                     : Fraction { x.numerateur * y.numerateur, croise };
    }
    return pile[0];
}

// a x b == c x d for factors below 2^128, through their 256-bit products.
bool produitsEgaux(Entier a, Entier b, Entier c, Entier d)
{
    const auto produit = [](Entier x, Entier y) {
        const Entier masque = ~std::uint64_t { 0 };
        const Entier x0 = x & masque, x1 = x >> 64, y0 = y & masque, y1 = y >> 64;
        const Entier bas = x0 * y0, milieu1 = x1 * y0, milieu2 = x0 * y1;
        const Entier milieu = (bas >> 64) + (milieu1 & masque) + (milieu2 & masque);
        const Entier haut = x1 * y1 + (milieu1 >> 64) + (milieu2 >> 64) + (milieu >> 64);
        return std::pair { haut, (milieu << 64) | (bas & masque) };
    };
    return produit(a, b) == produit(c, d);
}

bool egales(const Fraction& x, const Fraction& y)
{
    return produitsEgaux(x.numerateur, y.denominateur, y.numerateur, x.denominateur);
}

struct Candidat {
    int montage;
    Indices indices;
    long double ecart; // |R - target|, extended precision
    Fraction valeur;
};

// The search for one number of parts: the best distance found so far and every arrangement that may equal it.
class Recherche
{
public:
    Recherche(const TablesAssociations& tables, long double cible)
        : m_tables(tables)
        , m_cible(cible)
    {
    }

    // The results the walk may still let through: [basse, haute] around the target.
    double basse() const { return static_cast<double>(m_cible - m_borne) - tolerance(ToleranceParcours); }
    double haute() const { return static_cast<double>(m_cible + m_borne) + tolerance(ToleranceParcours); }
    bool retenu(double r) const { return r >= basse() && r <= haute(); }

    void propose(int montage, const Indices& indices)
    {
        std::array<double, MaxParties> parties {};
        std::array<long double, MaxParties> valeurs {};
        const int n = Montages[static_cast<size_t>(montage)].nbParties;
        for (size_t i = 0; i < static_cast<size_t>(n); ++i)
            valeurs[i] = parties[i] = m_tables.parties[indices[i]];
        const std::string_view programme = Montages[static_cast<size_t>(montage)].programme;
        const long double valeur = evalue(programme, valeurs);
        const long double ecart = std::fabs(valeur - m_cible);
        if (ecart > m_borne + tolerance(Tolerance))
            return;
        m_borne = std::min(m_borne, ecart);
        // Of the arrangements with exactly the same value, only the one with the fewest distinct parts may win:
        // one is kept per value. A round target has exact hits by the hundred thousand. Equal values computed
        // two ways round to the same double but for the rarest exceptions, which are merely kept apart.
        const Candidat candidat { montage, indices, ecart, fraction(programme, parties) };
        std::vector<std::uint32_t>& memeArrondi = m_parArrondi[static_cast<double>(valeur)];
        for (const std::uint32_t place : memeArrondi) {
            Candidat& garde = m_candidats[place];
            if (egales(garde.valeur, candidat.valeur)) {
                if (valeursDistinctes(montage, indices) < valeursDistinctes(garde.montage, garde.indices))
                    garde = candidat;
                return;
            }
        }
        memeArrondi.push_back(static_cast<std::uint32_t>(m_candidats.size()));
        m_candidats.push_back(candidat);
        // Arrangements left behind by a better one are dropped from time to time, not at each proposal.
        if (m_candidats.size() >= m_seuil) {
            elague();
            m_seuil = std::max<size_t>(256, 2 * m_candidats.size());
        }
    }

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

    // The arrangements within the tolerance of the best, to be decided exactly.
    std::vector<Candidat> candidats()
    {
        elague();
        return m_candidats;
    }

private:
    void elague()
    {
        std::erase_if(m_candidats, [this](const Candidat& c) { return c.ecart > m_borne + tolerance(Tolerance); });
        m_parArrondi.clear();
        for (size_t i = 0; i < m_candidats.size(); ++i)
            m_parArrondi[static_cast<double>(evalueCandidat(m_candidats[i]))].push_back(static_cast<std::uint32_t>(i));
    }

    long double evalueCandidat(const Candidat& candidat) const
    {
        std::array<long double, MaxParties> valeurs {};
        for (int i = 0; i < Montages[static_cast<size_t>(candidat.montage)].nbParties; ++i)
            valeurs[static_cast<size_t>(i)] = m_tables.parties[candidat.indices[static_cast<size_t>(i)]];
        return evalue(Montages[static_cast<size_t>(candidat.montage)].programme, valeurs);
    }

    // A tolerance relative to the target, or to the distance when the best is still far off.
    long double tolerance(long double relative) const { return relative * (m_cible + std::min(m_borne, m_cible)); }

    const TablesAssociations& m_tables;
    long double m_cible;
    long double m_borne = Infini;
    std::vector<Candidat> m_candidats;
    std::unordered_map<double, std::vector<std::uint32_t>> m_parArrondi; // places in m_candidats, by value
    size_t m_seuil = 256;
};

size_t premierNonInferieur(const std::vector<double>& valeurs, double x)
{
    return static_cast<size_t>(std::lower_bound(valeurs.begin(), valeurs.end(), x) - valeurs.begin());
}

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
        tables.parties, premierNonInferieur(tables.parties, cible), [](double x) { return x; },
        [&](size_t k) {
            recherche.propose(0, { static_cast<Indice>(k), 0, 0, 0 });
        });
}

// Two parts: the pair tables themselves.
void cherche2(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 1, 2 }) {
        const auto& table = tablePaires(tables, Montages[static_cast<size_t>(montage)].programme[2]);
        recherche.parcourt(
            table.valeurs, table.premierNonInferieur(static_cast<double>(cible)), [](double x) { return x; },
            [&](size_t k) {
                recherche.propose(montage, { table.indices[k][0], table.indices[k][1], 0, 0 });
            });
    }
}

// The parts c worth trying for an inner arrangement combine(pair, c) that must land within [bas, haut]. When c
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

// Three parts: combine(pair, c) for every c worth trying.
void cherche3(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 3, 4, 5, 6 }) {
        const std::string_view programme = Montages[static_cast<size_t>(montage)].programme;
        const char operation = programme[4];
        const auto& table = tablePaires(tables, programme[2]);
        const auto [debut, fin] = partiesC(tables, programme[2], operation, recherche.basse(), recherche.haute());
        for (size_t c = debut; c < fin; ++c) {
            const double vc = tables.parties[c];
            recherche.parcourt(
                table.valeurs, table.premierNonInferieur(static_cast<double>(inverse(operation, cible, vc))),
                [&](double x) { return combine(operation, x, vc); },
                [&](size_t k) {
                    recherche.propose(montage, { table.indices[k][0], table.indices[k][1], static_cast<Indice>(c), 0 });
                });
        }
    }
}

// Four parts as two pairs: combine(x, y) with x from one pair table and y from the other. As x increases, the y
// that gives the target decreases, so one pointer walks the second table once for the whole first one.
void cherche22(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 7, 8, 9, 10, 13, 14 }) {
        const std::string_view programme = Montages[static_cast<size_t>(montage)].programme;
        const char operation = programme[6];
        const auto& tableX = tablePaires(tables, programme[2]);
        const auto& tableY = tablePaires(tables, programme[5]);
        const bool symetrique = programme[2] == programme[5];
        // x alone already passes the result in series and stays above it in parallel. Two halves from the same
        // table may be taken with x <= y: then x lies below half the sum, or between the result and its double.
        double xMin = 0, xMax = recherche.haute();
        if (operation == '/') {
            xMin = recherche.basse();
            xMax = symetrique ? 2 * recherche.haute() : Infini;
        } else if (symetrique) {
            xMax = recherche.haute() / 2;
        }
        const auto& vx = tableX.valeurs;
        const auto [debut, fin] = partiesEntre(vx, xMin, xMax);
        size_t pointeur = tableY.valeurs.size();
        for (size_t i = debut; i < fin; ++i) {
            const double x = vx[i];
            const double yCible = inverse(operation, cible, x);
            while (pointeur > 0 && tableY.valeurs[pointeur - 1] >= yCible)
                --pointeur;
            recherche.parcourt(
                tableY.valeurs, pointeur, [&](double y) { return combine(operation, x, y); },
                [&](size_t k) {
                    recherche.propose(montage,
                        { tableX.indices[i][0], tableX.indices[i][1], tableY.indices[k][0], tableY.indices[k][1] });
                });
        }
    }
}

// Four parts as a pair, a third part c and a fourth d: outer(inner(pair, c), d).
void cherche31(Recherche& recherche, const TablesAssociations& tables, double cible)
{
    for (const int montage : { 11, 12, 15, 16 }) {
        const std::string_view programme = Montages[static_cast<size_t>(montage)].programme;
        const char interieur = programme[4], exterieur = programme[6];
        const auto& table = tablePaires(tables, programme[2]);
        // d alone already passes the result in series and stays above it in parallel.
        const auto [debutD, finD] = exterieur == '+' ? partiesEntre(tables.parties, 0, recherche.haute())
                                                     : partiesEntre(tables.parties, recherche.basse(), Infini);
        for (size_t d = debutD; d < finD; ++d) {
            const double vd = tables.parties[d];
            const double zCible = inverse(exterieur, cible, vd);
            const double zBas = inverse(exterieur, recherche.basse(), vd);
            const double zHaut = inverse(exterieur, recherche.haute(), vd);
            const auto [debutC, finC] = partiesC(tables, programme[2], interieur, zBas, zHaut);
            for (size_t c = debutC; c < finC; ++c) {
                const double vc = tables.parties[c];
                recherche.parcourt(
                    table.valeurs, table.premierNonInferieur(static_cast<double>(inverse(interieur, zCible, vc))),
                    [&](double x) { return combine(exterieur, combine(interieur, x, vc), vd); },
                    [&](size_t k) {
                        recherche.propose(montage,
                            { table.indices[k][0], table.indices[k][1], static_cast<Indice>(c),
                                static_cast<Indice>(d) });
                    });
            }
        }
    }
}

// The exact decision among the arrangements the search kept: the smallest |R - target| as rationals, then the
// fewer distinct values, then the first found.
Association decide(const TablesAssociations& tables, const std::vector<Candidat>& candidats, double cible)
{
    const mpq_class cibleExacte = mpq_class(cible) * 100;
    const Candidat* meilleur = nullptr;
    mpq_class meilleurEcart, meilleureValeur;
    int meilleurDistinctes = 0;
    for (const Candidat& candidat : candidats) {
        std::array<mpq_class, MaxParties> parties;
        const int n = Montages[static_cast<size_t>(candidat.montage)].nbParties;
        for (int i = 0; i < n; ++i)
            parties[static_cast<size_t>(i)] = tables.parties[candidat.indices[static_cast<size_t>(i)]];
        const mpq_class valeur = evalue(Montages[static_cast<size_t>(candidat.montage)].programme, parties);
        const mpq_class ecart = abs(valeur - cibleExacte);
        const int distinctes = valeursDistinctes(candidat.montage, candidat.indices);
        if (!meilleur || ecart < meilleurEcart || (ecart == meilleurEcart && distinctes < meilleurDistinctes)) {
            meilleur = &candidat;
            meilleurEcart = ecart;
            meilleureValeur = valeur;
            meilleurDistinctes = distinctes;
        }
    }
    Association association;
    association.montage = meilleur->montage;
    for (int i = 0; i < association.nbParties(); ++i)
        association.parties[static_cast<size_t>(i)]
            = mpq_class(mpq_class(tables.parties[meilleur->indices[static_cast<size_t>(i)]]) / 100).get_d();
    association.ohms = mpq_class(meilleureValeur / 100).get_d();
    association.erreur = mpq_class((meilleureValeur - cibleExacte) / cibleExacte).get_d();
    return association;
}

} // namespace

TablesAssociations::TablesAssociations(SerieIec serie)
    : m_serie(serie)
{
    // Each decade's entries from 1 ohm (100 hundredths) to the 1 M decade, then 10 M.
    const std::span<const int> table = TableSerie(serie);
    double decade = 1;
    for (int d = 0; d < 7; ++d, decade *= 10)
        for (size_t i = 0; i + 1 < table.size(); ++i)
            parties.push_back(table[i] * decade);
    parties.push_back(table.back() * (decade / 10)); // the closing 1000 of the 1 M decade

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
                paires.push_back({ static_cast<double>(combine(operation, parties[i], parties[j])),
                    { static_cast<Indice>(i), static_cast<Indice>(j) } });
        std::sort(paires.begin(), paires.end(), [](const Paire& p, const Paire& q) { return p.valeur < q.valeur; });
        Paires& cible = operation == '+' ? series : paralleles;
        cible.valeurs.reserve(paires.size());
        cible.indices.reserve(paires.size());
        for (const Paire& p : paires) {
            cible.valeurs.push_back(p.valeur);
            cible.indices.push_back(p.indices);
        }
        cible.indexe();
    }
}

namespace {

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

} // namespace

// Positive doubles sort as their bit patterns do, so the leading bits (the exponent and the first bits of the
// mantissa) cut the values into buckets of a fixed relative width, a few values each.
void TablesAssociations::Paires::indexe()
{
    const double binades = std::log2(valeurs.back() / valeurs.front()) + 1;
    const int bitsMantisse = std::clamp(static_cast<int>(std::log2(valeurs.size() / (8 * binades))), 0, 20);
    m_decalage = 52 - bitsMantisse;
    m_premiereCle = bits(valeurs.front()) >> m_decalage;
    const size_t nbCles = (bits(valeurs.back()) >> m_decalage) - m_premiereCle + 1;
    m_debuts.assign(nbCles + 1, static_cast<std::uint32_t>(valeurs.size()));
    for (size_t i = valeurs.size(); i-- > 0;)
        m_debuts[(bits(valeurs[i]) >> m_decalage) - m_premiereCle] = static_cast<std::uint32_t>(i);
    // An empty bucket starts where the next one does.
    for (size_t k = nbCles; k-- > 0;)
        m_debuts[k] = std::min(m_debuts[k], m_debuts[k + 1]);
}

size_t TablesAssociations::Paires::premierNonInferieur(double x) const
{
    if (!(x > valeurs.front()))
        return 0;
    if (x > valeurs.back())
        return valeurs.size();
    const size_t cle = (bits(x) >> m_decalage) - m_premiereCle;
    const auto debut = valeurs.begin() + m_debuts[cle], fin = valeurs.begin() + m_debuts[cle + 1];
    return static_cast<size_t>(std::lower_bound(debut, fin, x) - valeurs.begin());
}

size_t TablesAssociations::octets() const
{
    size_t total = parties.capacity() * sizeof(double);
    for (const Paires* p : { &series, &paralleles })
        total += p->valeurs.capacity() * sizeof(double) + p->indices.capacity() * sizeof(p->indices[0])
            + p->octetsIndex();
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

std::vector<Association> MeilleuresAssociations(const TablesAssociations& tables, double cible, int nbMax)
{
    const long double centiemes = 100.0L * cible;
    std::vector<Association> resultats;
    for (int n = 1; n <= std::clamp(nbMax, 1, MaxParties); ++n) {
        Recherche recherche(tables, centiemes);
        amorce(recherche, tables, centiemes, n);
        switch (n) {
        case 1:
            cherche1(recherche, tables, centiemes);
            break;
        case 2:
            cherche2(recherche, tables, centiemes);
            break;
        case 3:
            cherche3(recherche, tables, centiemes);
            break;
        default:
            // The pairs of pairs first: they find a close bound cheaply, which narrows the rest.
            cherche22(recherche, tables, centiemes);
            cherche31(recherche, tables, centiemes);
            break;
        }
        resultats.push_back(decide(tables, recherche.candidats(), cible));
    }
    return resultats;
}

namespace {

// An arrangement as a tree whose nodes join their children all in series or all in parallel.
struct Noeud {
    char operation = 0; // 0 for a part
    int partie = -1;
    long double valeur = 0;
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
        Noeud joint { c, -1, combine(c, x.valeur, y.valeur), {} };
        for (Noeud* enfant : { &x, &y }) {
            if (enfant->operation == c)
                std::move(enfant->enfants.begin(), enfant->enfants.end(), std::back_inserter(joint.enfants));
            else
                joint.enfants.push_back(std::move(*enfant));
        }
        pile.push_back(std::move(joint));
    }
    return std::move(pile.back());
}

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
            jetons.push_back({ enSerie ? " + " : " // ", -1 });
        Noeud& enfant = noeud.enfants[i];
        if (enfant.operation != 0)
            jetons.push_back({ "(", -1 });
        ecrit(enfant, jetons);
        if (enfant.operation != 0)
            jetons.push_back({ ")", -1 });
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

std::string TexteAssociation(const Association& association, char separateur)
{
    std::string texte;
    for (const Jeton& jeton : JetonsAssociation(association))
        texte += jeton.partie < 0 ? jeton.texte
                                  : FormatValeur(association.parties[static_cast<size_t>(jeton.partie)], separateur);
    return texte;
}

std::string TexteErreur(double erreur, char separateur)
{
    const long double pourcent = 100.0L * erreur;
    if (pourcent == 0)
        return "0 %";
    const long double echelle = std::pow(10.0L, 2 - std::floor(std::log10(std::fabs(pourcent))));
    const long double arrondi = std::round(pourcent * echelle) / echelle;
    return (arrondi > 0 ? "+" : "") + FormatGeneral(arrondi, separateur) + " %";
}

CibleLue LitCible(std::string_view texte, char separateur)
{
    const SaisieLue lue = LitSaisie(texte, separateur);
    if (!lue.ohms)
        return { Message::ErreurVal, 0 };
    if (*lue.ohms == 0)
        return { Message::Minimum, 0 };
    // The range the bands can show, by the rule that refuses a typed value, on a model of the window's own.
    CodeCouleurs essai;
    const Message plage = essai.PositionneAnneaux(*lue.ohms);
    return { plage, plage == Message::Aucun ? *lue.ohms : 0 };
}

} // namespace ohmaton
