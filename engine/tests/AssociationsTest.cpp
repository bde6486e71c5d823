// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Associations.h"
#include "SeriesNormalisees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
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

std::vector<long double> partiesDe(SerieIec serie)
{
    std::vector<long double> parties;
    const auto table = TableSerie(serie);
    long double decade = 0.01L;
    for (int d = 0; d < 7; ++d, decade *= 10)
        for (size_t i = 0; i + 1 < table.size(); ++i)
            parties.push_back(table[i] * decade);
    parties.push_back(1e7L);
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

// For each target: the smallest |R - target| over every network of n parts, and the fewest distinct values
// among the networks that reach it (to a relative 1e-15: extended precision is good to a few 1e-19).
struct Meilleur {
    long double ecart = std::numeric_limits<long double>::infinity();
    int distinctes = 5;
};

// The networks are counted in the hundreds of millions: the multiset of parts is only built for a network that
// comes near enough to one of the targets.
void retient(
    std::vector<Meilleur>& meilleurs, const std::vector<double>& cibles, const Reseau& x, const Reseau& y, bool enSerie)
{
    const long double ohms = enSerie ? x.ohms + y.ohms : x.ohms * y.ohms / (x.ohms + y.ohms);
    int d = 0; // the distinct values, counted once needed
    for (size_t t = 0; t < cibles.size(); ++t) {
        const long double ecart = std::fabs(ohms - cibles[t]);
        Meilleur& m = meilleurs[t];
        const long double marge = 1e-15L * cibles[t];
        if (ecart > m.ecart + marge)
            continue;
        if (d == 0)
            d = distinctes(joint(x, y, enSerie));
        if (ecart < m.ecart - marge)
            m = { ecart, d };
        else
            m = { std::min(m.ecart, ecart), std::min(m.distinctes, d) };
    }
}

// meilleurs[n - 1][t]: the best of n parts for target t.
std::vector<std::vector<Meilleur>> forceBrute(SerieIec serie, int nbMax, const std::vector<double>& cibles)
{
    const std::vector<long double> parties = partiesDe(serie);
    std::vector<std::vector<Meilleur>> meilleurs(static_cast<size_t>(nbMax), std::vector<Meilleur>(cibles.size()));
    std::vector<Reseau> un, deux, trois;
    const Reseau rien { 0, {}, 0 }; // joined in series with it, a network stays itself
    for (size_t i = 0; i < parties.size(); ++i) {
        un.push_back({ parties[i], { static_cast<std::uint16_t>(i) }, 1 });
        retient(meilleurs[0], cibles, un.back(), rien, true);
    }
    for (size_t i = 0; i < un.size(); ++i)
        for (size_t j = i; j < un.size(); ++j)
            for (const bool enSerie : { true, false }) {
                deux.push_back(joint(un[i], un[j], enSerie));
                if (nbMax >= 2)
                    retient(meilleurs[1], cibles, un[i], un[j], enSerie);
            }
    if (nbMax < 3)
        return meilleurs;
    for (const Reseau& x : deux)
        for (const Reseau& y : un)
            for (const bool enSerie : { true, false }) {
                trois.push_back(joint(x, y, enSerie));
                retient(meilleurs[2], cibles, x, y, enSerie);
            }
    if (nbMax < 4)
        return meilleurs;
    for (const Reseau& x : trois)
        for (const Reseau& y : un)
            for (const bool enSerie : { true, false })
                retient(meilleurs[3], cibles, x, y, enSerie);
    for (size_t i = 0; i < deux.size(); ++i)
        for (size_t j = i; j < deux.size(); ++j)
            for (const bool enSerie : { true, false })
                retient(meilleurs[3], cibles, deux[i], deux[j], enSerie);
    return meilleurs;
}

// The value of an answer recomputed from its shape and parts, independently of the engine's evaluation.
long double recalcule(const Association& a)
{
    std::vector<long double> pile;
    for (const char c : Montages[static_cast<size_t>(a.montage)].programme) {
        if (c >= 'a' && c <= 'd') {
            pile.push_back(a.parties[static_cast<size_t>(c - 'a')]);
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

// Exact hits (4,7 K; 2 K is 1 K + 1 K and 2,2 K // 22 K, a tie the single value must win), decade ends, targets
// below 1 ohm and above 10 M (where the answer is the smallest or the largest arrangement), a target midway
// between two parts (1,6 between E3's 1 and 2,2), and values in between.
const std::vector<double> Cibles { 4321, 4.321, 4700, 1, 0.1, 0.37, 0.5, 1.6, 9.99, 10, 1e7, 1.2e7, 9.9e7, 3.3e6, 2000,
    150, 333, 68.5, 123456 };

void verifie(SerieIec serie, int nbMax)
{
    const auto brute = forceBrute(serie, nbMax, Cibles);
    const TablesAssociations& tables = TablesDe(serie);
    const std::vector<long double> parties = partiesDe(serie);
    for (size_t t = 0; t < Cibles.size(); ++t) {
        const std::vector<Association> reponses = MeilleuresAssociations(tables, Cibles[t], nbMax);
        ASSERT_EQ(reponses.size(), static_cast<size_t>(nbMax));
        for (int n = 1; n <= nbMax; ++n) {
            SCOPED_TRACE(testing::Message() << NomSerie(serie) << ", target " << Cibles[t] << ", " << n << " parts");
            const Association& a = reponses[static_cast<size_t>(n - 1)];
            const Meilleur& m = brute[static_cast<size_t>(n - 1)][t];
            ASSERT_EQ(a.nbParties(), n);
            // The answer is a real arrangement of the series' parts with the value and error it claims...
            for (int i = 0; i < n; ++i) {
                const long double p = a.parties[static_cast<size_t>(i)];
                EXPECT_TRUE(std::any_of(parties.begin(), parties.end(), [p](long double q) {
                    return std::fabs(p - q) <= 1e-12L * q;
                })) << p;
            }
            const long double valeur = recalcule(a);
            EXPECT_NEAR(a.ohms, valeur, 1e-12 * valeur);
            EXPECT_NEAR(a.erreur, (valeur - Cibles[t]) / Cibles[t], 1e-12);
            // ...no arrangement is nearer, and none as near has fewer distinct values.
            const long double ecart = std::fabs(valeur - Cibles[t]);
            EXPECT_LE(ecart, m.ecart + 1e-15L * Cibles[t]);
            EXPECT_GE(ecart, m.ecart - 1e-15L * Cibles[t]);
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

TEST(Associations, PartsFromOneOhmToTenMega)
{
    const struct {
        SerieIec serie;
        size_t nombre;
    } cas[] = { { SerieIec::E3, 22 }, { SerieIec::E24, 169 }, { SerieIec::E96, 673 }, { SerieIec::E192, 1345 } };
    for (const auto& c : cas) {
        const TablesAssociations& tables = TablesDe(c.serie);
        EXPECT_EQ(tables.parties.size(), c.nombre) << NomSerie(c.serie);
        EXPECT_EQ(tables.parties.front(), 100); // hundredths of an ohm
        EXPECT_EQ(tables.parties.back(), 1e9);
        EXPECT_TRUE(std::is_sorted(tables.parties.begin(), tables.parties.end()));
        const size_t paires = c.nombre * (c.nombre + 1) / 2;
        EXPECT_EQ(tables.series.valeurs.size(), paires);
        EXPECT_EQ(tables.paralleles.valeurs.size(), paires);
        EXPECT_EQ(&TablesDe(c.serie), &tables); // built once
    }
}

TEST(Associations, PairTableIndexFindsTheLowerBound)
{
    // Every value of the table, values between them and beyond both ends, against std::lower_bound.
    const auto& table = TablesDe(SerieIec::E12).paralleles;
    const auto& v = table.valeurs;
    std::vector<double> essais { 0, -1, 1e300, std::numeric_limits<double>::infinity(), v.front() / 2, v.back() * 2 };
    for (size_t i = 0; i < v.size(); i += 7) {
        essais.push_back(v[i]);
        essais.push_back(std::nextafter(v[i], 0.0));
        essais.push_back(std::nextafter(v[i], 1e300));
    }
    for (const double x : essais)
        EXPECT_EQ(
            table.premierNonInferieur(x), static_cast<size_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin()))
            << x;
}

TEST(Associations, WrittenAsPeopleWriteThem)
{
    const auto montage = [](std::string_view programme) {
        return static_cast<int>(std::find_if(Montages.begin(), Montages.end(), [&](const Montage& m) {
            return m.programme == programme;
        }) - Montages.begin());
    };
    const struct {
        const char* programme;
        std::array<double, 4> parties;
        const char* texte;
    } cas[] = {
        { "a", { 4300 }, "4,3 K" },
        { "ab+", { 22, 4300 }, "4,3 K + 22" },
        { "ab/", { 15000, 10000 }, "10 K // 15 K" },
        { "ab/c+", { 15000, 10000, 56 }, "(10 K // 15 K) + 56" },
        { "ab+c+", { 1, 100, 10 }, "100 + 10 + 1" },
        { "ab+cd++", { 1, 2, 4, 3 }, "4 + 3 + 2 + 1" },
        { "ab/cd//", { 4, 3, 2, 1 }, "1 // 2 // 3 // 4" },
        { "ab+cd+/", { 1, 2, 30, 40 }, "(2 + 1) // (40 + 30)" },
        { "ab/cd/+", { 1, 2, 30, 40 }, "(30 // 40) + (1 // 2)" },
        { "ab/c+d/", { 1000, 1000, 0.47, 2.2e6 }, "((1 K // 1 K) + 0,47) // 2,2 M" },
        { "ab+c/d+", { 10, 20, 30, 1e6 }, "1 M + ((20 + 10) // 30)" },
    };
    for (const auto& c : cas) {
        Association a;
        a.montage = montage(c.programme);
        ASSERT_LT(a.montage, static_cast<int>(Montages.size())) << c.programme;
        a.parties = c.parties;
        EXPECT_EQ(TexteAssociation(a, ','), c.texte) << c.programme;
    }
    Association point;
    point.montage = montage("ab+");
    point.parties = { 4.7, 0.1 };
    EXPECT_EQ(TexteAssociation(point, '.'), "4.7 + 0.1");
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
        { "", Message::Minimum, 0 },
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
        { -8.7556e-17, "-8,76E-15 %" },
        { 1.5, "+150 %" },
    };
    for (const auto& c : cas)
        EXPECT_EQ(TexteErreur(c.erreur, ','), c.texte) << c.erreur;
}
