// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Associations.h"
#include "FormatValeur.h"
#include "GrandEntier.h"
#include "SeriesNormalisees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace ohmaton;

namespace {

// Every series-parallel network of up to four parts, built as the engine does not: each network of n parts is
// one of n - 1 parts joined in series or in parallel with one more part, or (for four) two networks of two. Its
// parts are kept as a sorted multiset, for the count of distinct values.
struct Reseau {
    long double ohms;
    std::array<std::uint16_t, 4> parties;
    int n;
};

// Every member of the series from 0,1 ohm to 99 M: nine decades, the last one cut at 99 M.
std::vector<long double> partiesDe(SerieIec serie)
{
    std::vector<long double> parties;
    const auto table = TableSerie(serie);
    long double decade = 1;
    for (int d = 0; d < 9; ++d, decade *= 10)
        for (size_t i = 0; i + 1 < table.size(); ++i)
            if (table[i] * decade <= 99e9L)
                parties.push_back(table[i] * decade / 1000);
    return parties;
}

int distinctes(const Reseau& r)
{
    int d = 0;
    for (int i = 0; i < r.n; ++i)
        d += i == 0 || r.parties[static_cast<size_t>(i)] != r.parties[static_cast<size_t>(i - 1)];
    return d;
}

Reseau joint(const Reseau& x, const Reseau& y, bool enSerie)
{
    Reseau r { enSerie ? x.ohms + y.ohms : x.ohms * y.ohms / (x.ohms + y.ohms), {}, x.n + y.n };
    std::copy_n(x.parties.begin(), x.n, r.parties.begin());
    std::copy_n(y.parties.begin(), y.n, r.parties.begin() + x.n);
    std::sort(r.parties.begin(), r.parties.begin() + r.n);
    return r;
}

// The brute force computes in long double, whatever width the platform gives it (64 bits of mantissa on x86, 53
// where it is double): a network's value is within some 40 units in the last place of the exact one, and a
// target given as a long double literal within half a unit of its decimal. Networks nearer to each other than this
// margin count as equally near.
long double margeForceBrute(long double cible, long double ecart)
{
    return 256 * std::numeric_limits<long double>::epsilon() * (cible + ecart);
}

// For each target: the smallest |R - target| over every network of n parts, and the fewest distinct values
// among the networks that reach it, to the margin above.
struct Meilleur {
    long double ecart = std::numeric_limits<long double>::infinity();
    int distinctes = 5;
};

// The best of n parts for each target, kept as the networks come. They come by the tens of millions, most of them
// far from every target: the windows around the targets (the best distance so far and the margin, on each side)
// are merged into a few sorted intervals, and a network outside them all is set aside by a binary search. Only a
// network inside one is compared with each target, and its multiset of parts only then built.
class Meilleurs
{
public:
    explicit Meilleurs(const std::vector<long double>& cibles)
        : m_cibles(cibles)
        , m_meilleurs(cibles.size())
    {
        fusionneFenetres();
    }

    const std::vector<Meilleur>& parCible() const { return m_meilleurs; }

    void retient(const Reseau& x, const Reseau& y, bool enSerie)
    {
        const long double ohms = enSerie ? x.ohms + y.ohms : x.ohms * y.ohms / (x.ohms + y.ohms);
        const auto fenetre = std::upper_bound(m_fenetres.begin(), m_fenetres.end(), ohms,
            [](long double v, const std::pair<long double, long double>& f) { return v < f.first; });
        if (fenetre == m_fenetres.begin() || ohms > std::prev(fenetre)->second)
            return;
        int d = 0; // the distinct values, counted once needed
        bool plusPres = false;
        for (size_t t = 0; t < m_cibles.size(); ++t) {
            const long double ecart = std::fabs(ohms - m_cibles[t]);
            Meilleur& m = m_meilleurs[t];
            const long double marge = margeForceBrute(m_cibles[t], ecart);
            if (ecart > m.ecart + marge)
                continue;
            if (d == 0)
                d = distinctes(joint(x, y, enSerie));
            plusPres = plusPres || ecart < m.ecart;
            if (ecart < m.ecart - marge)
                m = { ecart, d };
            else
                m = { std::min(m.ecart, ecart), std::min(m.distinctes, d) };
        }
        if (plusPres)
            fusionneFenetres();
    }

private:
    void fusionneFenetres()
    {
        std::vector<std::pair<long double, long double>> fenetres;
        for (size_t t = 0; t < m_cibles.size(); ++t) {
            const long double ecart = m_meilleurs[t].ecart;
            const long double largeur = ecart + 2 * margeForceBrute(m_cibles[t], ecart);
            fenetres.emplace_back(m_cibles[t] - largeur, m_cibles[t] + largeur);
        }
        std::sort(fenetres.begin(), fenetres.end());
        m_fenetres.clear();
        for (const auto& f : fenetres) {
            if (!m_fenetres.empty() && f.first <= m_fenetres.back().second)
                m_fenetres.back().second = std::max(m_fenetres.back().second, f.second);
            else
                m_fenetres.push_back(f);
        }
    }

    const std::vector<long double>& m_cibles;
    std::vector<Meilleur> m_meilleurs;
    std::vector<std::pair<long double, long double>> m_fenetres; // disjoint, ascending
};

// meilleurs[n - 1][t]: the best of n parts for target t.
std::vector<std::vector<Meilleur>> forceBrute(SerieIec serie, int nbMax, const std::vector<long double>& cibles)
{
    const std::vector<long double> parties = partiesDe(serie);
    std::vector<Meilleurs> meilleurs(static_cast<size_t>(nbMax), Meilleurs(cibles));
    std::vector<Reseau> un, deux, trois;
    const Reseau rien { 0, {}, 0 }; // joined in series with it, a network stays itself
    for (size_t i = 0; i < parties.size(); ++i) {
        un.push_back({ parties[i], { static_cast<std::uint16_t>(i) }, 1 });
        meilleurs[0].retient(un.back(), rien, true);
    }
    for (size_t i = 0; i < un.size(); ++i)
        for (size_t j = i; j < un.size(); ++j)
            for (const bool enSerie : { true, false }) {
                deux.push_back(joint(un[i], un[j], enSerie));
                if (nbMax >= 2)
                    meilleurs[1].retient(un[i], un[j], enSerie);
            }
    if (nbMax >= 3)
        for (const Reseau& x : deux)
            for (const Reseau& y : un)
                for (const bool enSerie : { true, false }) {
                    if (nbMax >= 4) // kept only to be joined to a fourth part
                        trois.push_back(joint(x, y, enSerie));
                    meilleurs[2].retient(x, y, enSerie);
                }
    if (nbMax >= 4) {
        for (const Reseau& x : trois)
            for (const Reseau& y : un)
                for (const bool enSerie : { true, false })
                    meilleurs[3].retient(x, y, enSerie);
        for (size_t i = 0; i < deux.size(); ++i)
            for (size_t j = i; j < deux.size(); ++j)
                for (const bool enSerie : { true, false })
                    meilleurs[3].retient(deux[i], deux[j], enSerie);
    }
    std::vector<std::vector<Meilleur>> parNombre;
    for (const Meilleurs& m : meilleurs)
        parNombre.push_back(m.parCible());
    return parNombre;
}

// The value of an answer recomputed from its shape, independently of the engine's evaluation, with the brute
// force's own values of its parts.
long double recalcule(const Association& a, const std::array<long double, MaxParties>& parties)
{
    std::vector<long double> pile;
    for (const char c : Montages[static_cast<size_t>(a.montage)].programme) {
        if (c >= 'a' && c <= 'd') {
            pile.push_back(parties[static_cast<size_t>(c - 'a')]);
            continue;
        }
        const long double y = pile.back();
        pile.pop_back();
        const long double x = pile.back();
        pile.back() = c == '+' ? x + y : x * y / (x + y);
    }
    return pile.back();
}

int distinctes(const Association& a)
{
    std::vector<double> p(a.parties.begin(), a.parties.begin() + a.nbParties());
    std::sort(p.begin(), p.end());
    return static_cast<int>(std::unique(p.begin(), p.end()) - p.begin());
}

// Exact hits (4,7 K; 2 K is 1 K + 1 K and 2,2 K // 22 K, a tie the single value must win), decade ends, the parts'
// ends (0,1 ohm, 99 M) and targets beyond them (where the answer is the smallest or the largest arrangement), a
// target midway between two parts (1,6 between E3's 1 and 2,2), and values in between.
const std::vector<long double> Cibles { 4321, 4.321L, 4700, 1, 0.1L, 0.37L, 0.5, 1.6L, 9.99L, 10, 1e7, 1.2e7, 9.9e7,
    3.3e6, 2000, 150, 333, 68.5, 123456, 0.02L, 0.043L, 0.123L, 1.5e8, 4e8 };

void verifie(SerieIec serie, int nbMax)
{
    const auto brute = forceBrute(serie, nbMax, Cibles);
    const TablesAssociations& tables = TablesDe(serie);
    const std::vector<long double> parties = partiesDe(serie);
    for (size_t t = 0; t < Cibles.size(); ++t) {
        const std::vector<Association> reponses = MeilleuresAssociations(tables, static_cast<double>(Cibles[t]), nbMax);
        ASSERT_EQ(reponses.size(), static_cast<size_t>(nbMax));
        for (int n = 1; n <= nbMax; ++n) {
            SCOPED_TRACE(testing::Message() << NomSerie(serie) << ", target " << Cibles[t] << ", " << n << " parts");
            const Association& a = reponses[static_cast<size_t>(n - 1)];
            const Meilleur& m = brute[static_cast<size_t>(n - 1)][t];
            ASSERT_EQ(a.nbParties(), n);
            // The answer is a real arrangement of the series' parts with the value and error it claims...
            std::array<long double, MaxParties> memes {};
            for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                const long double p = a.parties[i];
                const auto q = std::find_if(
                    parties.begin(), parties.end(), [p](long double q) { return std::fabs(p - q) <= 1e-12L * q; });
                ASSERT_NE(q, parties.end()) << p;
                memes[i] = *q;
            }
            const long double valeur = recalcule(a, memes);
            EXPECT_NEAR(a.ohms, valeur, 1e-12 * valeur);
            EXPECT_NEAR(a.erreur, static_cast<double>((valeur - Cibles[t]) / Cibles[t]), 1e-12);
            // ...no arrangement is nearer, and none as near has fewer distinct values.
            const long double ecart = std::fabs(valeur - Cibles[t]);
            EXPECT_LE(ecart, m.ecart + margeForceBrute(Cibles[t], ecart));
            EXPECT_GE(ecart, m.ecart - margeForceBrute(Cibles[t], ecart));
            EXPECT_LE(distinctes(a), m.distinctes);
        }
    }
}

} // namespace

TEST(Associations, OptimalAgainstBruteForceE3E6UpToFourParts)
{
    verifie(SerieIec::E3, 4);
    verifie(SerieIec::E6, 4);
}

TEST(Associations, OptimalAgainstBruteForceE12UpToFourParts)
{
    verifie(SerieIec::E12, 4);
}

TEST(Associations, OptimalAgainstBruteForceE24UpToThreeParts)
{
    verifie(SerieIec::E24, 3);
}

TEST(Associations, PartsFromATenthOfAnOhmTo99Mega)
{
    const struct {
        SerieIec serie;
        size_t nombre;
        double derniere; // ohms
    } cas[] = { { SerieIec::E3, 27, 47e6 }, { SerieIec::E24, 216, 91e6 }, { SerieIec::E96, 864, 97.6e6 },
        { SerieIec::E192, 1728, 98.8e6 } };
    for (const auto& c : cas) {
        const TablesAssociations& tables = TablesDe(c.serie);
        EXPECT_EQ(tables.parties.size(), c.nombre) << NomSerie(c.serie);
        EXPECT_EQ(tables.parties.front(), 100); // thousandths of an ohm
        EXPECT_EQ(tables.parties.back(), c.derniere * 1000);
        EXPECT_TRUE(std::is_sorted(tables.parties.begin(), tables.parties.end()));
        const size_t paires = c.nombre * (c.nombre + 1) / 2;
        EXPECT_EQ(tables.series.valeurs.size(), paires);
        EXPECT_EQ(tables.paralleles.valeurs.size(), paires);
        EXPECT_EQ(&TablesDe(c.serie), &tables); // built once
        // The range a page states before building the tables is theirs.
        const PorteeAssociations annoncee = Portee(c.serie, 3), construite = Portee(tables, 3);
        EXPECT_EQ(annoncee.min, construite.min);
        EXPECT_EQ(annoncee.max, construite.max);
    }
}

// A stock's values are parts where the arithmetic is exact and the calculator reads them: whole thousandths of an
// ohm, from 0,1 ohm to 99 M.
TEST(Associations, StockValuesThePartsCanTake)
{
    const struct {
        double ohms;
        bool possible;
    } cas[] = { { 0.1, true }, { 0.102, true }, { 4.7e3, true }, { 98.8e6, true }, { 99e6, true }, { 0.0999, false },
        { 0.1025, false }, { 1.0005, false }, { 0, false }, { -10, false }, { 99.1e6, false }, { 1e9, false } };
    for (const auto& c : cas)
        EXPECT_EQ(PartiePossible(c.ohms), c.possible) << c.ohms;
    // Every member of a series as its text reads, "649e-1" as "64,9": the product by 1000 of some (1,15, 2,03,
    // 64,9) is not a whole double.
    for (int exposant = -3; exposant <= 5; ++exposant)
        for (const int entree : TableSerie(SerieIec::E192).first(192)) {
            const double ohms = std::stod(std::to_string(entree) + "e" + std::to_string(exposant));
            if (ohms <= 99e6)
                EXPECT_TRUE(PartiePossible(ohms)) << ohms;
        }
}

// A stock's values become its parts, to the thousandth, each once, less those left out.
TEST(Associations, StockValuesAreThePartsToTheThousandth)
{
    const std::vector<double> parties = PartiesPourTables(SerieIec::E24, { 64.9, 1.15, 4.7e3, 1.15 }, { 4700 });
    EXPECT_EQ(parties, (std::vector<double> { 1150, 64900 }));
}

// The reach of n parts: the smallest n times in parallel to the largest n times in series. At its ends the search
// gives exactly those arrangements; beyond them it can only give them again.
TEST(Associations, ReachOfNParts)
{
    const TablesAssociations& tables = TablesDe(SerieIec::E24);
    for (int n = 1; n <= MaxParties; ++n) {
        SCOPED_TRACE(n);
        const PorteeAssociations portee = Portee(tables, n);
        EXPECT_EQ(portee.partieMin, 0.1);
        EXPECT_EQ(portee.partieMax, 91e6);
        EXPECT_DOUBLE_EQ(portee.min, 0.1 / n);
        EXPECT_EQ(portee.max, 91e6 * n);
        for (const double bout : { portee.min, portee.max }) {
            EXPECT_TRUE(portee.atteint(bout));
            const std::vector<Association> reponses = MeilleuresAssociations(tables, bout, n);
            ASSERT_EQ(reponses.size(), static_cast<size_t>(n));
            EXPECT_NEAR(reponses.back().erreur, 0, 1e-14);
        }
        EXPECT_FALSE(portee.atteint(portee.min * 0.99));
        EXPECT_FALSE(portee.atteint(portee.max * 1.01));
    }
}

TEST(Associations, SearchFromAHintFindsTheLowerBound)
{
    // Every value of a table, values between them and beyond both ends, each searched from hints at both ends, at
    // the answer, beside it and far from it, against std::lower_bound.
    const auto& v = TablesDe(SerieIec::E12).paralleles.valeurs;
    std::vector<double> essais { 0, -1, 1e300, std::numeric_limits<double>::infinity(), v.front() / 2, v.back() * 2 };
    for (size_t i = 0; i < v.size(); i += 7) {
        essais.push_back(v[i]);
        essais.push_back(std::nextafter(v[i], 0.0));
        essais.push_back(std::nextafter(v[i], 1e300));
    }
    for (const double x : essais) {
        const auto attendu = static_cast<size_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin());
        for (const size_t depuis : { size_t { 0 }, v.size(), v.size() + 5, attendu, attendu + 1, attendu - 1,
                 attendu + 1000, attendu / 3, v.size() / 2 })
            EXPECT_EQ(PremierNonInferieurPres(v, x, depuis), attendu) << x << " from " << depuis;
    }
}

TEST(Associations, WrittenAsPeopleWriteThem)
{
    const auto montage = [](std::string_view programme) {
        return static_cast<int>(std::find_if(Montages.begin(), Montages.end(), [&](const Montage& m) {
            return m.programme == programme;
        }) - Montages.begin());
    };
    // The parts as they are written, which the page links and the tool's JSON lists.
    const struct {
        const char* programme;
        std::array<double, 4> parties;
        const char* texte;
        std::vector<std::string> ecrites;
        // By part: what it is joined with, after "+" (in series) or "//" (in parallel), as a screen reader says it.
        std::vector<std::string> places;
    } cas[] = {
        { "a", { 4300 }, "4,3 K", { "4,3 K" }, { "" } },
        { "ab+", { 22, 4300 }, "4,3 K + 22", { "4,3 K", "22" }, { "+ 4,3 K", "+ 22" } },
        { "ab/", { 15000, 10000 }, "10 K // 15 K", { "10 K", "15 K" }, { "// 10 K", "// 15 K" } },
        { "ab/c+", { 15000, 10000, 56 }, "(10 K // 15 K) + 56", { "10 K", "15 K", "56" },
            { "// 10 K", "// 15 K", "+ (10 K // 15 K)" } },
        { "ab+c+", { 1, 100, 10 }, "100 + 10 + 1", { "100", "10", "1" }, { "+ 100 + 10", "+ 10 + 1", "+ 100 + 1" } },
        { "ab+cd++", { 1, 2, 4, 3 }, "4 + 3 + 2 + 1", { "4", "3", "2", "1" },
            { "+ 4 + 3 + 2", "+ 4 + 3 + 1", "+ 3 + 2 + 1", "+ 4 + 2 + 1" } },
        { "ab/cd//", { 4, 3, 2, 1 }, "1 // 2 // 3 // 4", { "1", "2", "3", "4" },
            { "// 1 // 2 // 3", "// 1 // 2 // 4", "// 1 // 3 // 4", "// 2 // 3 // 4" } },
        { "ab+cd+/", { 1, 2, 30, 40 }, "(2 + 1) // (40 + 30)", { "2", "1", "40", "30" },
            { "+ 2", "+ 1", "+ 40", "+ 30" } },
        { "ab/cd/+", { 1, 2, 30, 40 }, "(30 // 40) + (1 // 2)", { "30", "40", "1", "2" },
            { "// 2", "// 1", "// 40", "// 30" } },
        { "ab/c+d/", { 1000, 1000, 0.47, 2.2e6 }, "((1 K // 1 K) + 0,47) // 2,2 M", { "1 K", "1 K", "0,47", "2,2 M" },
            { "// 1 K", "// 1 K", "+ (1 K // 1 K)", "// ((1 K // 1 K) + 0,47)" } },
        { "ab+c/d+", { 10, 20, 30, 1e6 }, "1 M + ((20 + 10) // 30)", { "1 M", "20", "10", "30" },
            { "+ 20", "+ 10", "// (20 + 10)", "+ ((20 + 10) // 30)" } },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        Association a;
        a.montage = montage(c.programme);
        ASSERT_LT(a.montage, static_cast<int>(Montages.size()));
        a.parties = c.parties;
        EXPECT_EQ(TexteAssociation(a, ','), c.texte);
        EXPECT_EQ(TextesParties(a, ','), c.ecrites);
        // Each part's piece names its place among the parts, so that a link hands over the right value.
        for (const Jeton& jeton : JetonsAssociation(a, ','))
            if (jeton.partie >= 0)
                EXPECT_EQ(jeton.texte, FormatValeur(c.parties[static_cast<size_t>(jeton.partie)], ','));
        std::vector<std::string> places;
        for (const PlacePartie& place : PlacesParties(a, ',')) {
            std::string texte;
            for (const Jeton& jeton : place.avec)
                texte += jeton.texte;
            places.push_back(texte.empty() ? texte : (place.enParallele ? "// " : "+ ") + texte);
        }
        EXPECT_EQ(places, c.places);
    }
    Association point;
    point.montage = montage("ab+");
    point.parties = { 4.7, 0.1 };
    EXPECT_EQ(TexteAssociation(point, '.'), "4.7 + 0.1");
    EXPECT_EQ(TextesParties(point, '.'), (std::vector<std::string> { "4.7", "0.1" }));
}

TEST(Associations, TargetsReadAsTheSearchFieldReads)
{
    const struct {
        const char* texte;
        Message message;
        double ohms;
    } cas[] = {
        { "4,321K", Message::Aucun, 4321 },
        { "4K321", Message::Aucun, 4321 },
        { "0,1", Message::Aucun, 0.1 },
        { "99M", Message::Aucun, 99e6 },
        { "", Message::ErreurVal, 0 }, // the page clears itself before it reads an empty field
        { "0", Message::Minimum, 0 },
        { "0,09", Message::Minimum, 0 },
        { "-5", Message::Minimum, 0 },
        { "100M", Message::Maximum, 0 },
        { "4X7", Message::ErreurVal, 0 },
        { "1K2M", Message::ErreurVal, 0 },
    };
    for (const auto& c : cas) {
        const CibleLue lue = LitCible(c.texte, ',');
        EXPECT_EQ(lue.message, c.message) << c.texte;
        EXPECT_DOUBLE_EQ(lue.ohms, c.ohms) << c.texte;
    }
}

TEST(Associations, ErrorsAsSignedPercentages)
{
    const struct {
        double erreur;
        const char* texte;
    } cas[] = {
        { 0, "0 %" },
        { -0.00485998611432539, "-0,486 %" },
        { 0.000231428, "+0,0231 %" },
        { 0.0099996, "+1 %" },
        { 1.5, "+150 %" },
        { 12.3456, "+1230 %" }, // zeros in place of an exponent
        // Down to 0,0001 %, in place; below, one text whatever the sign.
        { 1.23456e-6, "+0,000123 %" },
        { -1e-6, "-0,0001 %" },
        { 9.9996e-7, "+0,0001 %" }, // rounds up to the smallest step
        { 9.9949e-7, "< 0,0001 %" },
        { -1.68e-7, "< 0,0001 %" },
        { -8.7556e-17, "< 0,0001 %" },
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteErreur(c.erreur, ','), c.texte) << c.erreur;
}

TEST(Associations, TargetTakenToItsFifteenDigits)
{
    // A neighbour of 4 321 ohms, as the reader's arithmetic may give it where the extended type is double, is
    // 4 321 ohms: the same exact hits and an error of exactly 0.
    const auto& tables = TablesDe(SerieIec::E24);
    const auto exacte = MeilleuresAssociations(tables, 4321, 3);
    for (const double voisine : { std::nextafter(4321.0, 0.0), std::nextafter(4321.0, 1e9) }) {
        const auto reponses = MeilleuresAssociations(tables, voisine, 3);
        ASSERT_EQ(reponses.size(), exacte.size());
        for (size_t i = 0; i < reponses.size(); ++i) {
            EXPECT_EQ(TexteAssociation(reponses[i], ','), TexteAssociation(exacte[i], ','));
            EXPECT_EQ(reponses[i].erreur, exacte[i].erreur);
        }
    }
    EXPECT_EQ(exacte[2].erreur, 0);
    // Exactly midway between 1 and 2,2 once read as 1,6: a tie, which the first part wins, on every platform.
    EXPECT_EQ(TexteAssociation(MeilleuresAssociations(TablesDe(SerieIec::E3), 1.6, 1)[0], ','), "1");
    // Outside the range the exact comparison is sized for, or not a number: no answer, and no fault.
    for (const double horsPlage :
        { 0.0, -1.0, 9e-4, 1.1e12, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_TRUE(MeilleuresAssociations(tables, horsPlage, 4).empty()) << horsPlage;
}

TEST(Associations, RoundTargetsKeepTheFewestDistinctValues)
{
    // Hundreds of thousands of four-part arrangements of E192 reach these exactly; the answer has the fewest
    // distinct values: two, since no part times a factor of the ten shapes with one value (4, 1/4, 5/2, 2/5, 4/3,
    // 3/4, 1, 3/5, 5/3) gives them.
    for (const double cible : { 4321.0, 11531100.0 }) {
        const auto reponses = MeilleuresAssociations(TablesDe(SerieIec::E192), cible, 4);
        ASSERT_EQ(reponses.size(), 4u);
        EXPECT_EQ(reponses[3].erreur, 0) << cible;
        EXPECT_EQ(distinctes(reponses[3]), 2) << TexteAssociation(reponses[3], ',');
    }
}

TEST(Associations, AHairOffARoundTargetKeepsTheRoundAnswers)
{
    // Hundreds of thousands of four-part arrangements of E192 land on the round value and none on the target a unit
    // of its fifteenth digit away: they are the nearest, each settled against the one kept for that value, and the
    // answers are the round target's, fewest distinct values first, with the hair as their error.
    const auto& tables = TablesDe(SerieIec::E192);
    const struct {
        double ronde;
        double cible;
        double erreur; // (ronde - cible) / cible
    } cas[] = {
        { 2200, 2200.00000000001, -1e-11 / 2200.00000000001 },
        { 4321, 4320.99999999999, 1e-11 / 4320.99999999999 },
        { 47000, 47000.0000000001, -1e-10 / 47000.0000000001 },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.cible);
        const auto rondes = MeilleuresAssociations(tables, c.ronde, 4);
        const auto reponses = MeilleuresAssociations(tables, c.cible, 4);
        ASSERT_EQ(reponses.size(), rondes.size());
        for (size_t i = 0; i < reponses.size(); ++i) {
            EXPECT_EQ(TexteAssociation(reponses[i], ','), TexteAssociation(rondes[i], ','));
            EXPECT_EQ(reponses[i].ohms, rondes[i].ohms);
            if (rondes[i].erreur == 0)
                EXPECT_NEAR(reponses[i].erreur, c.erreur, 1e-18);
        }
        EXPECT_EQ(rondes[3].erreur, 0);
    }
}

TEST(Associations, ExactQuotientsRoundToNearestEven)
{
    const GrandEntier m = ~std::uint64_t { 0 };
    const struct {
        GrandEntier a, b;
        double attendu;
    } cas[] = {
        { 1, 3, 0x1.5555555555555p-2 },
        { 2, 3, 0x1.5555555555555p-1 },
        { (std::uint64_t { 1 } << 53) + 1, 1, 0x1p53 }, // midway: to the even one below
        { (std::uint64_t { 1 } << 53) + 3, 1, 0x1.0000000000002p53 }, // midway: to the even one above
        { (std::uint64_t { 1 } << 54) + 3, 2, 0x1.0000000000001p53 }, // a remainder past midway
        { GrandEntier(1'000'000'000'000'000'000u) * 1'000'000'000'000'000'000u + 1, 3'000'000'000'000'000'000u,
            0x1.280f39a348555p58 },
        { m * m * m * m, 7, 0x1.2492492492492p253 },
        { 1, GrandEntier(1'000'000'000'000'000u) * 1'000'000'000'000'000u, 0x1.4484bfeebc2ap-100 },
        { m * m + m, m * m, 1.0 },
        { GrandEntier(123456789) * 987654321 * 1000003, 99991, 0x1.0ec51f698ebf6p60 },
        { 0, 7, 0.0 },
    };
    for (const auto& c : cas)
        EXPECT_EQ(QuotientArrondi(c.a, c.b), c.attendu) << c.attendu;
    EXPECT_EQ(GrandEntier(5) - 3, GrandEntier(2));
    EXPECT_LT(m * m, m * m + 1);
    EXPECT_EQ((m * m).longueurBits(), 128);
    EXPECT_EQ(GrandEntier(3).decale(100).longueurBits(), 102);
}
