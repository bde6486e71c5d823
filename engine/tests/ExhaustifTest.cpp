// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"
#include "Coherence.h"
#include "EtatModele.h"
#include "GrilleSaisies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace ohmaton;

namespace {

// Stops a sweep after this many failures: one fault usually breaks thousands of states alike.
constexpr int EchecsMontres = 20;

CodeCouleurs demarre(int nbAnneaux, char separateur)
{
    CodeCouleurs code;
    code.setSeparateur(separateur);
    code.Demarre();
    code.setRadioGroupNbAnneaux(nbAnneaux - 4);
    return code;
}

long long puissanceDix(int exposant)
{
    long long p = 1;
    for (int i = 0; i < exposant; ++i)
        p *= 10;
    return p;
}

int nombreDeChiffres(long long n)
{
    return static_cast<int>(std::to_string(n).size());
}

} // namespace

// Every state the band lists can show, with either band count: the value, its text (with either separator),
// the tolerance text, the colour sentence and the five standard values all agree with the digits (see
// Coherence.h). Then the band-count switch from that state must land on a state just as coherent, with a
// multiplier that is a real item of the list.
TEST(Exhaustif, EveryBandStateIsCoherent)
{
    int etats = 0, echecs = 0;
    for (const int nbAnneaux : { 4, 5 }) {
        CodeCouleurs code = demarre(nbAnneaux, ',');
        // "No selection" on the multiplier is reachable with five bands only: a switch to four moves it up.
        for (int multipl = nbAnneaux == 5 ? SansSelection : 0; multipl <= 9; ++multipl)
            for (int tolerance = 0; tolerance < static_cast<int>(ElementsTolerance.size()); ++tolerance)
                for (int d1 = 0; d1 <= 9; ++d1)
                    for (int d2 = 0; d2 <= 9; ++d2)
                        for (int d3 = 0; d3 <= 9; ++d3) {
                            ++etats;
                            // The separator only changes the texts, which one tolerance is enough to show.
                            for (const char separateur : { ',', '.' }) {
                                if (separateur == '.' && tolerance > 0)
                                    continue;
                                code.setSeparateur(separateur);
                                code.anneaux = { d1, d2, d3, multipl, tolerance };
                                code.CalculValeur();
                                std::string erreur = coherence::incoherence(code);

                                CodeCouleurs bascule = code;
                                bascule.setRadioGroupNbAnneaux(1 - bascule.radioGroupNbAnneaux());
                                if (erreur.empty() && bascule.anneaux.ComboBoxMultipl == SansSelection)
                                    erreur = "a band switch left the multiplier without selection";
                                if (erreur.empty() && !(erreur = coherence::incoherence(bascule)).empty())
                                    erreur = "after the band switch: " + erreur;

                                if (!erreur.empty()) {
                                    ADD_FAILURE() << erreur << " (separator '" << separateur << "')";
                                    if (++echecs == EchecsMontres)
                                        return;
                                }
                            }
                        }
    }
    EXPECT_EQ(etats, (10 + 11) * static_cast<int>(ElementsTolerance.size()) * 1000);
}

// Every value with four significant digits from 0,01 to 99,99 M, and every value with five just below each power of
// ten (where rounding carries into one more digit), typed in the notations the field accepts, with 4 and 5 bands.
// Below 0,1 and above 99 M the range messages answer and nothing changes. In between the bands show the value
// rounded to the ohm (above 1 000) or the milliohm, then cut to their two or three digits: exactly that, so never
// more than half a unit above the value nor a tenth (4 bands) or a hundredth (5 bands) below it.
TEST(Exhaustif, EveryTypedValueRoundTripsThroughTheBands)
{
    const std::vector<grille::Valeur> grille = grille::valeurs();

    int echecs = 0;
    for (const int nbAnneaux : { 4, 5 }) {
        CodeCouleurs code = demarre(nbAnneaux, ',');
        const int significatifs = nbAnneaux - 2;
        for (const auto [m, e] : grille) {
            const long long plafond = 1000; // the bands count in ohms above 1 000 ohms, in milliohms below
            const bool enOhms = e >= 0 ? m * puissanceDix(e) > plafond : m > plafond * puissanceDix(-e);
            const int uniteExposant = enOhms ? 0 : -3;
            const double x = std::stod(std::to_string(m) + "e" + std::to_string(e));
            Message attendu = Message::Aucun;
            if (e < 0 ? m * 10 < puissanceDix(-e) : false) // below 0,1
                attendu = Message::Minimum;
            else if (e >= 0 && m * puissanceDix(e) > 99000000)
                attendu = Message::Maximum;

            // The rounded count of units. A count ending in exactly half a unit is a tie that the binary double of
            // the typed text decides, so either neighbour is right there.
            std::vector<long long> arrondis;
            if (const int perdus = uniteExposant - e; perdus <= 0) {
                arrondis.push_back(m * puissanceDix(-perdus));
            } else {
                const long long diviseur = puissanceDix(perdus), reste = m % diviseur, moitie = diviseur / 2;
                arrondis.push_back(m / diviseur + (reste > moitie ? 1 : 0));
                if (reste == moitie)
                    arrondis.push_back(m / diviseur + 1);
            }

            // Each value as written plainly and in one more notation, taken in turn, so that every notation still
            // sweeps every decade.
            const std::vector<std::string> notations = grille::saisies(m, e);
            for (const std::string& saisie : { notations[0], notations[1 + m % (notations.size() - 1)] }) {
                const auto avant = etatModele(code);
                const Message message = code.AppliqueSaisie(saisie);
                std::string erreur;
                if (message != attendu) {
                    erreur = "message " + std::to_string(static_cast<int>(message));
                } else if (message != Message::Aucun) {
                    if (etatModele(code) != avant)
                        erreur = "a refused value changed the model";
                } else {
                    bool exacte = false;
                    for (const long long r : arrondis) {
                        const int coupe = std::max(nombreDeChiffres(r) - significatifs, 0);
                        const long long montre = r / puissanceDix(coupe) * puissanceDix(coupe);
                        exacte |= code.legendes().LabelValeur == coherence::texteExact(montre, uniteExposant, ',');
                    }
                    const long double demiUnite = enOhms ? 0.5L : 0.0005L;
                    const long double perte = significatifs == 2 ? 0.1L : 0.01L;
                    const long double v = code.Valeur();
                    if (!exacte)
                        erreur = "bands show " + code.legendes().LabelValeur;
                    else if (v > (x + demiUnite) * (1 + 1e-15L) || v < (x - demiUnite) * (1 - perte))
                        erreur = "bands show " + code.legendes().LabelValeur + ", beyond their precision";
                    else
                        erreur = coherence::incoherence(code);
                }
                if (!erreur.empty()) {
                    ADD_FAILURE() << "'" << saisie << "' with " << nbAnneaux << " bands: " << erreur;
                    if (++echecs == EchecsMontres)
                        return;
                }
            }
        }
    }
    EXPECT_EQ(grille.size(), 10u * (9000 + 100));
}
