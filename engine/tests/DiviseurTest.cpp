// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Diviseur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace ohmaton;

namespace {

// Checks the search for resistor dividers against a brute force that lists the allowed parts,
// builds the legs, tries each pair of legs and keeps the best ones. The brute force relies on the
// engine's own EvaluePont and MeilleurPont, so the comparison covers what the search finds, while
// a test with figures worked by hand covers the scoring. Two helpers build the two kinds of
// request, by ratio or for a regulator, and tests then add a stock, exclusions or bounds. The
// remaining tests cover the number of parts in the answers and the reason given for a refusal.
DemandeDiviseur rapport(double r, SerieIec serie, int parBranche, double min, double max)
{
    DemandeDiviseur demande;
    demande.rapport = r;
    demande.serie = serie;
    demande.partiesParBranche = parBranche;
    demande.partieMin = min;
    demande.partieMax = max;
    return demande;
}

DemandeDiviseur regulateur(
    double vref, double vout, double iadj, SerieIec serie, int parBranche, double min, double max)
{
    // The ratio stays at 0, which a request of the other kind could not have: with genre set to
    // Regulateur, vref, vout and iadj describe the output instead.
    DemandeDiviseur demande = rapport(0, serie, parBranche, min, max);
    demande.genre = GenreDiviseur::Regulateur;
    demande.vref = vref;
    demande.vout = vout;
    demande.iadj = iadj;
    return demande;
}

// The parts a request allows, listed from the series' table or the stock on their own.
std::vector<double> partiesDe(const DemandeDiviseur& demande)
{
    std::vector<double> valeurs = demande.stock;
    // A stock, when there is one, replaces the series. Otherwise the decades run from 0,01 to
    // 10^4: an entry of 470 gives 4,7 in the first one. Rounding to hundredths of an ohm removes
    // the binary noise of the product.
    if (valeurs.empty())
        for (double decade = 0.01; decade < 1e5; decade *= 10)
            for (const int centaines : TableSerie(demande.serie))
                valeurs.push_back(std::round(centaines * decade * 100) / 100);
    std::vector<double> parties;
    for (const double v : valeurs) {
        const bool exclue = std::any_of(
            demande.exclues.begin(), demande.exclues.end(), [v](double x) { return std::fabs(x - v) < 1e-9 * v; });
        // A value listed twice is kept once; otherwise the legs built from it would come twice.
        // The margin of 10^-9 of the value treats results that differ only by rounding as equal.
        const bool deja
            = std::any_of(parties.begin(), parties.end(), [v](double x) { return std::fabs(x - v) < 1e-9 * v; });
        if (v >= demande.partieMin && v <= demande.partieMax && v <= 1e7 && !exclue && !deja)
            parties.push_back(v);
    }
    return parties;
}

Branche branche(int montage, double a, double b, double ohms)
{
    Branche resultat;
    resultat.montage = montage;
    resultat.parties = { a, b, 0, 0 };
    resultat.ohms = ohms;
    return resultat;
}

std::vector<Branche> toutesLesBranches(const std::vector<double>& parties, int parBranche)
{
    std::vector<Branche> branches;
    for (const double a : parties)
        branches.push_back(branche(0, a, 0, a));
    // Montage 0 is a single part, 1 two in series, 2 two in parallel. j starts at i, so a value
    // can pair with itself and each pair comes once: seven parts give 7 + 2 x 28 = 63 legs.
    if (parBranche == 2)
        for (size_t i = 0; i < parties.size(); ++i)
            for (size_t j = i; j < parties.size(); ++j) {
                const double a = parties[i], b = parties[j];
                branches.push_back(branche(1, a, b, a + b));
                branches.push_back(branche(2, a, b, a * b / (a + b)));
            }
    return branches;
}

bool dansLesBornes(const DemandeDiviseur& demande, const PontDiviseur& pont)
{
    const double total = pont.r1.ohms + pont.r2.ohms;
    // The bounds include their ends. A ratio without Vin has no known current, so the current
    // bounds are left out for it.
    return pont.r2.ohms <= demande.r2Max && total >= demande.totalMin && total <= demande.totalMax
        && (!pont.courantConnu || (pont.courant >= demande.courantMin && pont.courant <= demande.courantMax));
}

// Every pair of legs, the best below and above the asked output for each number of parts, best first.
std::vector<PontDiviseur> forceBrute(const DemandeDiviseur& demande)
{
    const std::vector<Branche> branches = toutesLesBranches(partiesDe(demande), demande.partiesParBranche);
    // Indexed by the number of parts, 2 to 4, then by side; rows 0 and 1 stay empty since each leg
    // has at least one part.
    std::array<std::array<std::optional<PontDiviseur>, 2>, 5> meilleurs;
    for (const Branche& r1 : branches)
        for (const Branche& r2 : branches) {
            const PontDiviseur pont = EvaluePont(demande, r1, r2);
            if (!dansLesBornes(demande, pont))
                continue;
            // An exact output, with error 0, goes with those below. Each number of parts thus has
            // at most two places, which makes six answers at the most.
            auto& place = meilleurs[static_cast<size_t>(pont.nbParties())][pont.erreur <= 0 ? 0 : 1];
            if (!place || MeilleurPont(pont, *place))
                place = pont;
        }
    std::vector<PontDiviseur> ponts;
    for (const auto& parNombre : meilleurs)
        for (const auto& pont : parNombre)
            if (pont) {
                auto place = std::find_if(
                    ponts.begin(), ponts.end(), [&](const PontDiviseur& autre) { return MeilleurPont(*pont, autre); });
                ponts.insert(place, *pont);
            }
    // Once the best divider is exact, more parts gain nothing, so larger ones go. Those with the
    // same number of parts or fewer stay.
    if (!ponts.empty() && ponts.front().erreur == 0) {
        const int nbParties = ponts.front().nbParties();
        std::erase_if(ponts, [nbParties](const PontDiviseur& pont) { return pont.nbParties() > nbParties; });
    }
    return ponts;
}

std::string texte(const PontDiviseur& pont)
{
    // Answers are compared through this text. std::to_string writes six decimals, so tiny rounding
    // differences in the error do not fail the test, while the parts must match.
    return "R1 " + TexteAssociation(pont.r1, '.') + ", R2 " + TexteAssociation(pont.r2, '.') + ", error "
        + std::to_string(pont.erreur);
}

} // namespace

// The search against every pair of legs, on requests of each kind and bound.
TEST(Diviseur, LeMeilleurQueDonneLaForceBrute)
{
    struct Cas {
        const char* nom;
        DemandeDiviseur demande;
    };
    std::vector<Cas> cas {
        { "3,3 V of 12 V, E24, one part a leg, 1 K to 1 M", rapport(3.3 / 12, SerieIec::E24, 1, 1e3, 1e6) },
        { "a ratio of 0,5: exact ties everywhere", rapport(0.5, SerieIec::E12, 2, 1e3, 1e4) },
        { "a ratio of 1/3, two parts a leg", rapport(1.0 / 3, SerieIec::E24, 2, 100, 1000) },
        { "a ratio of 0,1234, E192 singles over four decades", rapport(0.1234, SerieIec::E192, 1, 100, 1e6) },
        { "5 V from 0,8 V, E96", regulateur(0.8, 5, 0, SerieIec::E96, 1, 1e3, 1e6) },
        { "12 V from 1,25 V with 50 uA out of the adjust pin",
            regulateur(1.25, 12, 50e-6, SerieIec::E24, 2, 100, 1000) },
        { "3,3 V from 0,6 V, E12, two parts a leg", regulateur(0.6, 3.3, 0, SerieIec::E12, 2, 1e4, 1e5) },
    };
    {
        DemandeDiviseur demande = regulateur(0.8, 5, 0, SerieIec::E96, 1, 1e3, 1e6);
        demande.r2Max = 1e5;
        // The current is Vref over R2 here, with no adjust-pin current: 200 uA at 0,8 V asks for
        // R2 of 4 K or more. With r2Max, R2 lies between 4 K and 100 K.
        demande.courantMax = 200e-6;
        cas.push_back({ "feedback with R2 under 100 K and at most 200 uA", demande });
    }
    {
        DemandeDiviseur demande = rapport(1.8 / 5, SerieIec::E24, 2, 1e3, 1e4);
        // Vin makes the current known. At 5 V, 0,3 mA to 1 mA means a total between 5 K and about
        // 16,7 K.
        demande.vin = 5;
        demande.courantMin = 300e-6;
        demande.courantMax = 1e-3;
        cas.push_back({ "1,8 V of 5 V drawing 0,3 to 1 mA", demande });
    }
    {
        DemandeDiviseur demande = rapport(0.42, SerieIec::E48, 1, 10, 1e6);
        demande.totalMin = 20e3;
        demande.totalMax = 21e3;
        cas.push_back({ "a total held between 20 K and 21 K", demande });
    }
    {
        DemandeDiviseur demande = rapport(0.3, SerieIec::E24, 2, 1, 1e7);
        demande.stock = { 1e3, 2.2e3, 4.7e3, 10e3, 22e3, 33e3, 47e3, 100e3 };
        demande.exclues = { 4.7e3 };
        cas.push_back({ "a stock of eight values, one of them excluded", demande });
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ReponseDiviseur reponse = CherchePonts(c.demande);
        const std::vector<PontDiviseur> attendus = forceBrute(c.demande);
        ASSERT_EQ(reponse.refus, RefusDiviseur::Aucun);
        // Without this, two empty lists would agree and the row would prove nothing. The equal
        // sizes asserted next keep the indexing in the loop within both lists.
        ASSERT_FALSE(attendus.empty());
        ASSERT_EQ(reponse.ponts.size(), attendus.size());
        for (size_t i = 0; i < attendus.size(); ++i)
            EXPECT_EQ(texte(reponse.ponts[i]), texte(attendus[i])) << "answer " << i;
    }
}

// Figures worked by hand: a ratio of one half between two equal parts, and an adjustable regulator's feedback
// from a stock of three values.
TEST(Diviseur, ChiffresDUnPont)
{
    DemandeDiviseur moitie = rapport(0.5, SerieIec::E24, 1, 1e3, 1e6);
    // The ratio alone fixes no voltage. With 10 V the output is 5 V and the current 10 V / 2 M = 5
    // uA, so each part takes 5 V x 5 uA = 25 uW.
    moitie.vin = 10;
    const ReponseDiviseur egal = CherchePonts(moitie);
    ASSERT_FALSE(egal.ponts.empty());
    const PontDiviseur& pont = egal.ponts.front();
    // Every pair of equal parts is exact: the lowest current wins, the highest values allowed.
    EXPECT_EQ(pont.r1.ohms, 1e6);
    EXPECT_EQ(pont.r2.ohms, 1e6);
    EXPECT_EQ(pont.sortie, 5);
    EXPECT_EQ(pont.erreur, 0);
    EXPECT_DOUBLE_EQ(pont.courant, 5e-6);
    EXPECT_DOUBLE_EQ(pont.puissanceR1, 25e-6);
    EXPECT_DOUBLE_EQ(pont.sortieBasse, 4.75); // 10 x 0,95 / (1,05 + 0,95) at E24's 5 %
    EXPECT_DOUBLE_EQ(pont.sortieHaute, 5.25);

    DemandeDiviseur lm = regulateur(1.25, 5, 50e-6, SerieIec::E24, 1, 1, 1e7);
    lm.stock = { 240, 680, 750 };
    lm.tolerance = 0.01;
    const ReponseDiviseur feedback = CherchePonts(lm);
    // One part a leg leaves a single number of parts, so the two answers are the best below and
    // the best above. The lower one comes first: it misses 5 V by about 3,49 %, the other by about
    // 3,88 %.
    ASSERT_EQ(feedback.ponts.size(), 2u);
    const PontDiviseur& dessous = feedback.ponts[0];
    const PontDiviseur& dessus = feedback.ponts[1];
    EXPECT_EQ(dessous.r1.ohms, 680);
    EXPECT_EQ(dessous.r2.ohms, 240);
    EXPECT_NEAR(dessous.sortie, 1.25 * (1 + 680.0 / 240) + 50e-6 * 680, 1e-12); // 4,8257 V
    EXPECT_NEAR(dessous.erreur, -0.034867, 1e-6);
    // R1 carries the current of R2 and that of the adjust pin: 5,208 mA + 50 uA, about 5,26 mA. R2
    // has Vref across it, so its power is Vref squared over R2, about 6,5 mW.
    EXPECT_NEAR(dessous.courant, 1.25 / 240 + 50e-6, 1e-15);
    EXPECT_NEAR(dessous.puissanceR2, 1.25 * 1.25 / 240, 1e-15);
    // The lowest output: R1 1 % low, R2 1 % high.
    EXPECT_NEAR(dessous.sortieBasse, 1.25 * (1 + 680 * 0.99 / (240 * 1.01)) + 50e-6 * 680 * 0.99, 1e-12);
    EXPECT_EQ(dessus.r1.ohms, 750);
    EXPECT_EQ(dessus.r2.ohms, 240);
    EXPECT_NEAR(dessus.erreur, 0.03875, 1e-9);
}

// With two parts a leg the answers hold the best of 2, 3 and 4 parts, and more parts only where they come nearer.
TEST(Diviseur, UneReponseParNombreDeParties)
{
    const ReponseDiviseur reponse = CherchePonts(rapport(0.3071, SerieIec::E12, 2, 1e3, 1e5));
    ASSERT_EQ(reponse.refus, RefusDiviseur::Aucun);
    std::array<bool, 5> vus {};
    for (const PontDiviseur& pont : reponse.ponts)
        vus[static_cast<size_t>(pont.nbParties())] = true;
    EXPECT_TRUE(vus[2] && vus[3] && vus[4]);
    const PontDiviseur& meilleur = reponse.ponts.front();
    for (const PontDiviseur& pont : reponse.ponts)
        EXPECT_LE(std::fabs(meilleur.erreur), std::fabs(pont.erreur)) << texte(pont);
}

// An exact divider ends the list: 3,3 V from 12 V is exact with three E24 parts (360 K + 220 K over 220 K), so no
// four-part divider follows, while the nearer-than-nothing two-part ones stay.
TEST(Diviseur, UnPontExactArreteLaListe)
{
    DemandeDiviseur demande = rapport(3.3 / 12, SerieIec::E24, 2, 1e3, 1e6);
    demande.vin = 12;
    const ReponseDiviseur reponse = CherchePonts(demande);
    ASSERT_EQ(reponse.refus, RefusDiviseur::Aucun);
    ASSERT_FALSE(reponse.ponts.empty());
    // The expected error is 0 itself, not a rounding residue: 220 / (580 + 220) and 3,3 / 12 are
    // both 0,275.
    EXPECT_EQ(reponse.ponts.front().erreur, 0);
    EXPECT_EQ(reponse.ponts.front().nbParties(), 3);
    std::array<bool, 5> vus {};
    for (const PontDiviseur& pont : reponse.ponts)
        vus[static_cast<size_t>(pont.nbParties())] = true;
    EXPECT_TRUE(vus[2] && vus[3] && !vus[4]);
}

// Requests that cannot be answered say why, and give nothing.
TEST(Diviseur, RefusAvecLeurRaison)
{
    struct Cas {
        const char* nom;
        DemandeDiviseur demande;
        RefusDiviseur attendu;
    };
    // A ratio must lie strictly between 0 and 1. In the last row no part is left to choose from:
    // E12 has 1 K and 1,2 K, both just outside the range.
    std::vector<Cas> cas {
        { "a ratio of 1", rapport(1, SerieIec::E24, 1, 1e3, 1e6), RefusDiviseur::RapportHorsPlage },
        { "a ratio of 0", rapport(0, SerieIec::E24, 1, 1e3, 1e6), RefusDiviseur::RapportHorsPlage },
        { "a negative ratio", rapport(-0.2, SerieIec::E24, 1, 1e3, 1e6), RefusDiviseur::RapportHorsPlage },
        { "Vout below Vref", regulateur(1.25, 1, 0, SerieIec::E24, 1, 1e3, 1e6), RefusDiviseur::TensionsHorsPlage },
        { "no Vref", regulateur(0, 5, 0, SerieIec::E24, 1, 1e3, 1e6), RefusDiviseur::TensionsHorsPlage },
        { "parts from 10 K down to 1 K", rapport(0.5, SerieIec::E24, 1, 1e4, 1e3), RefusDiviseur::BornesContraires },
        { "three parts a leg", rapport(0.5, SerieIec::E24, 3, 1e3, 1e6), RefusDiviseur::BornesContraires },
        { "no E12 value between 1,01 K and 1,19 K", rapport(0.5, SerieIec::E12, 1, 1010, 1190),
            RefusDiviseur::AucunePartie },
    };
    {
        DemandeDiviseur demande = rapport(0.5, SerieIec::E24, 1, 1e3, 1e6);
        demande.courantMax = 1e-3;
        cas.push_back({ "a current bound for a ratio without Vin", demande, RefusDiviseur::CourantSansTension });
    }
    {
        DemandeDiviseur demande = rapport(0.5, SerieIec::E24, 1, 1e3, 1e6);
        demande.stock = { 4.7e3 };
        demande.exclues = { 4.7e3 };
        cas.push_back({ "the only value of the stock excluded", demande, RefusDiviseur::AucunePartie });
    }
    {
        DemandeDiviseur demande = rapport(0.5, SerieIec::E24, 1, 1e3, 1e6);
        // Parts are available here, but the smallest total is 1 K + 1 K = 2 K, above 1,5 K: the
        // refusal concerns the pairs, not the parts.
        demande.totalMax = 1.5e3;
        cas.push_back({ "a total below what two 1 K parts make", demande, RefusDiviseur::AucunPont });
    }
    {
        DemandeDiviseur demande = regulateur(0.8, 5, 0, SerieIec::E96, 1, 1e3, 1e6);
        demande.courantMin = 1e-3;
        demande.r2Max = 1e4;
        cas.push_back({ "1 mA through a 0,8 V feedback needs R2 below 800 ohms, under the parts' 1 K", demande,
            RefusDiviseur::AucunPont });
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ReponseDiviseur reponse = CherchePonts(c.demande);
        EXPECT_EQ(reponse.refus, c.attendu);
        EXPECT_TRUE(reponse.ponts.empty());
    }
}
