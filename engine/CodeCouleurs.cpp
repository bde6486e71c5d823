// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The colour code: the recalculation from the bands and the band-count switch.
#include "CodeCouleurs.h"

#include "FormatValeur.h"

#include <algorithm>

namespace ohmaton {

namespace {

// Integer power of ten in extended precision; a negative exponent is the reciprocal of the positive power.
Etendu puissanceDix(int exposant)
{
    Etendu p = 1;
    for (int i = 0; i < (exposant < 0 ? -exposant : exposant); ++i)
        p *= 10;
    return exposant < 0 ? 1 / p : p;
}

} // namespace

std::string avecSeparateur(std::string_view element, char separateur)
{
    std::string texte(element);
    std::replace(texte.begin(), texte.end(), ',', separateur);
    return texte;
}

double CodeCouleurs::Multiplicateur() const
{
    return static_cast<double>(puissanceDix(anneaux.ComboBoxMultipl - 2));
}

void CodeCouleurs::Demarre()
{
    anneaux = IndicesAnneaux {};
    // The design layout shows five bands, so the switch to four is a real one and moves the multiplier.
    m_nbAnneaux = 5;
    setNbAnneaux(4);
}

void CodeCouleurs::CalculValeur()
{
    Etendu n = Etendu { 10 } * anneaux.ComboBoxChiffre1 + anneaux.ComboBoxChiffre2;
    if (ChiffresSignificatifs() == 3)
        n = anneaux.ComboBoxChiffre3 + Etendu { 10 } * n;
    m_valeur = static_cast<Etendu>(Multiplicateur()) * n;
    m_legendes.LabelValeur = FormatValeur(m_valeur, m_separateur);
    m_legendes.LabelTolerance = m_nbAnneaux == 3
        ? ToleranceTroisAnneaux
        : avecSeparateur(ElementsTolerance[static_cast<size_t>(anneaux.ComboBoxTolerance)], m_separateur);
    if (m_nbAnneaux == 6)
        m_legendes.LabelCoefTemp = ElementsCoefTemp[static_cast<size_t>(anneaux.ComboBoxCoefTemp)];
    else
        m_legendes.LabelCoefTemp.clear();
    CalculNormalisees();
    m_legendes.LabelCouleurs = phraseCouleurs();
}

// One name a band, in the order the bands are read; the coefficient's band has the colour of its digit.
std::string CodeCouleurs::phraseCouleurs() const
{
    const auto chiffre = [this](int indice) { return noms.NomsChiffres[static_cast<size_t>(indice)]; };
    std::string phrase = chiffre(anneaux.ComboBoxChiffre1) + ", " + chiffre(anneaux.ComboBoxChiffre2);
    if (ChiffresSignificatifs() == 3)
        phrase += ", " + chiffre(anneaux.ComboBoxChiffre3);
    phrase += ", ";
    phrase += anneaux.ComboBoxMultipl == SansSelection ? noms.NomMultiplSansSelection
                                                       : noms.NomsMultipl[static_cast<size_t>(anneaux.ComboBoxMultipl)];
    if (m_nbAnneaux > 3)
        phrase += ", " + noms.NomsTolerance[static_cast<size_t>(anneaux.ComboBoxTolerance)];
    if (m_nbAnneaux == 6)
        phrase += ", " + chiffre(anneaux.ComboBoxCoefTemp);
    return phrase;
}

void CodeCouleurs::setNbAnneaux(int nombre)
{
    if (nombre == m_nbAnneaux || nombre < NbAnneauxMin || nombre > NbAnneauxMax)
        return;
    const int chiffresAvant = ChiffresSignificatifs();
    m_nbAnneaux = nombre;
    const int chiffresApres = ChiffresSignificatifs();
    // One multiplier step keeps the value when the digit that appears or disappears is 0. At the ends of the
    // list there is no step to take, and the value then changes by a factor of ten. A switch that keeps the
    // number of digits (3 and 4 bands, 5 and 6) keeps the value as it is.
    if (chiffresApres > chiffresAvant && anneaux.ComboBoxMultipl > 0)
        --anneaux.ComboBoxMultipl;
    if (chiffresApres < chiffresAvant && anneaux.ComboBoxMultipl < 9)
        ++anneaux.ComboBoxMultipl;
    CalculValeur();
}

} // namespace ohmaton
