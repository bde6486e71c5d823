#include "CodeCouleurs.h"
#include "FormatValeur.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <cmath>

namespace ohmaton {

int PlusProcheNormalisee(std::span<const int> serie, int n)
{
    const auto superieur = std::lower_bound(serie.begin(), serie.end(), n);
    if (superieur != serie.begin() && n - *(superieur - 1) < *superieur - n)
        return *(superieur - 1);
    return *superieur;
}

void CodeCouleurs::CalculNormalisees()
{
    if (m_valeur == 0) {
        // The remembered values stay: a click on a label still applies the last non-zero calculation's value.
        m_legendes.LabelValE.fill("0");
        return;
    }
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
    // k is 0 to 3: a table of the exact powers spares five calls to powl per recalculation.
    static constexpr long double PuissancesDix[] = { 1, 10, 100, 1000 };
    const long double facteur = Multiplicateur();
    for (size_t s = 0; s < Series.size(); ++s) {
        const long double entree = PlusProcheNormalisee(Series[s], n);
        m_valE[s] = static_cast<double>(facteur * entree / PuissancesDix[k]);
        m_legendes.LabelValE[s] = FormatValeur(m_valE[s], m_separateur);
    }
}

Message CodeCouleurs::AppliqueNormalisee(Serie serie)
{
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
    // Read after the band switch, which recalculated the remembered values from the switched bands.
    return PositionneAnneaux(ValE(serie));
}

} // namespace ohmaton
