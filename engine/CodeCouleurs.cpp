// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"

#include "FormatValeur.h"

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

double CodeCouleurs::Multiplicateur() const
{
    return static_cast<double>(puissanceDix(anneaux.ComboBoxMultipl - 2));
}

void CodeCouleurs::Demarre()
{
    m_nbAnneaux = 5;
    setRadioGroupNbAnneaux(0);
    anneaux = IndicesAnneaux {};
    // The model still has the five-band count of the design, so this is a real switch to four bands.
    RadioGroupNbAnneauxChange();
    CalculValeur();
}

void CodeCouleurs::CalculValeur()
{
    Etendu n = Etendu { 10 } * anneaux.ComboBoxChiffre1 + anneaux.ComboBoxChiffre2;
    if (m_nbAnneaux > 4)
        n = anneaux.ComboBoxChiffre3 + Etendu { 10 } * n;
    m_valeur = static_cast<Etendu>(Multiplicateur()) * n;
    m_legendes.LabelValeur = FormatValeur(m_valeur, m_separateur);
    m_legendes.LabelTolerance = ElementsTolerance[static_cast<size_t>(anneaux.ComboBoxTolerance)];
    CalculNormalisees();
    m_legendes.LabelCouleurs = phraseCouleurs();
}

std::string CodeCouleurs::phraseCouleurs() const
{
    const auto chiffre = [this](int indice) { return noms.NomsChiffres[static_cast<size_t>(indice)]; };
    std::string phrase = chiffre(anneaux.ComboBoxChiffre1) + ", " + chiffre(anneaux.ComboBoxChiffre2);
    if (m_nbAnneaux > 4)
        phrase += ", " + chiffre(anneaux.ComboBoxChiffre3);
    phrase += ", ";
    phrase += anneaux.ComboBoxMultipl == SansSelection ? NomMultiplSansSelection
                                                       : noms.NomsMultipl[static_cast<size_t>(anneaux.ComboBoxMultipl)];
    phrase += ", " + noms.NomsTolerance[static_cast<size_t>(anneaux.ComboBoxTolerance)];
    return phrase;
}

void CodeCouleurs::setRadioGroupNbAnneaux(int index)
{
    if (index == m_radioGroupNbAnneaux)
        return;
    m_radioGroupNbAnneaux = index;
    RadioGroupNbAnneauxChange();
}

void CodeCouleurs::RadioGroupNbAnneauxChange()
{
    const int g = m_radioGroupNbAnneaux;
    // One multiplier step keeps the value when the digit that appears or disappears is 0. At the ends of the
    // list there is no step to take, and the value then changes by a factor of ten.
    if (m_nbAnneaux == 4 && g != 0 && anneaux.ComboBoxMultipl > 0)
        --anneaux.ComboBoxMultipl;
    if (m_nbAnneaux != 4 && g == 0 && anneaux.ComboBoxMultipl < 9)
        ++anneaux.ComboBoxMultipl;
    m_nbAnneaux = g + 4;
    CalculValeur();
}

} // namespace ohmaton
