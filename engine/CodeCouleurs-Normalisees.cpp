// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The colour code and the standard values: the nearest value of each series to the bands, and a click on one.
#include "CodeCouleurs.h"

#include "FormatValeur.h"
#include "SeriesNormalisees.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace ohmaton {

CodeCouleurs::Normalisation CodeCouleurs::normalisation() const
{
    // The search works on the significant digits, normalised to 100..999, and scales the entry back with the
    // current multiplier; k counts the powers of ten taken in the normalisation.
    int n = 100 * anneaux.ComboBoxChiffre1 + 10 * anneaux.ComboBoxChiffre2;
    if (ChiffresSignificatifs() == 3)
        n += anneaux.ComboBoxChiffre3;
    int k = 0;
    if (n < 10) {
        n *= 100;
        k = 2;
    }
    if (n < 100) {
        n *= 10;
        k = 1;
    }
    if (ChiffresSignificatifs() == 2)
        ++k;
    // k is 0 to 3: a table of the exact powers spares a call to powl per recalculation.
    static constexpr Etendu PuissancesDix[] = { 1, 10, 100, 1000 };
    return { n, Multiplicateur(), PuissancesDix[k] };
}

double CodeCouleurs::Normalisation::valeur(SerieIec serie) const
{
    return valeur(PlusProcheNormalisee(TableSerie(serie), n));
}

double CodeCouleurs::Normalisation::valeur(Etendu entree) const
{
    return static_cast<double>(multiplicateur * entree / diviseur);
}

double CodeCouleurs::ValeurNormalisee(SerieIec serie) const
{
    return m_valeur == 0 ? 0 : normalisation().valeur(serie);
}

void CodeCouleurs::CalculNormalisees()
{
    if (m_valeur == 0) {
        // The remembered values stay: a click on a label still applies the last non-zero calculation's value.
        m_legendes.LabelValE.fill("0");
        return;
    }
    const Normalisation normalisee = normalisation();
    for (size_t s = 0; s < NombreSeries; ++s) {
        m_valE[s] = normalisee.valeur(VersSerieIec(static_cast<Serie>(s)));
        m_legendes.LabelValE[s] = FormatValeur(m_valE[s], m_separateur);
    }
}

std::optional<Voisinage> CodeCouleurs::VoisinageNormalise(SerieIec serie) const
{
    if (m_valeur == 0)
        return std::nullopt;
    const Normalisation normalisee = normalisation();
    const int entree = PlusProcheNormalisee(TableSerie(serie), normalisee.n);
    // The entry and the digits carry the same multiplier and scaling, so the deviation is the entry's from the
    // digits, exact where they are equal.
    return Voisinage { normalisee.valeur(entree), static_cast<double>(entree - normalisee.n) / normalisee.n };
}

PlageTolerance CodeCouleurs::Plage() const
{
    // A 3-band part has no tolerance band: it is a 20 % part, whatever the hidden list holds.
    const Etendu pourcents = m_nbAnneaux == 3 ? 20 : PourcentsTolerance[static_cast<size_t>(anneaux.ComboBoxTolerance)];
    const Etendu part = pourcents / 100;
    return { m_valeur * (1 - part), m_valeur * (1 + part) };
}

Message CodeCouleurs::AppliqueNormalisee(Serie serie)
{
    // The value the label shows, taken before the band switch below recalculates the remembered values from the
    // switched bands: "1K06" in five bands shows 1,1 K in E24, and switched to four bands would give 1 K.
    const double montree = ValE(serie);
    // A series implies its precision: E6 to E24 are two-digit series shown with four bands and at most 5 %,
    // E48 takes five bands and 2 %, E96 five bands and 1 %. A 3-band part is a 20 % part, E6's own tolerance,
    // so an E6 value keeps three bands; a 6-band part is a 5-band part with its coefficient, which stays.
    switch (serie) {
    case Serie::E6:
    case Serie::E12:
    case Serie::E24:
        if (serie == Serie::E6 && m_nbAnneaux == 3)
            break;
        if (anneaux.ComboBoxTolerance > 1)
            anneaux.ComboBoxTolerance = 1;
        setNbAnneaux(4);
        break;
    case Serie::E48:
    case Serie::E96:
        anneaux.ComboBoxTolerance = serie == Serie::E48 ? 3 : 2;
        if (ChiffresSignificatifs() == 2)
            setNbAnneaux(5);
        break;
    }
    return PositionneAnneaux(montree);
}

} // namespace ohmaton
