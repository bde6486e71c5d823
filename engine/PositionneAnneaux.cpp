// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CodeCouleurs.h"

#include <cmath>
#include <string>

namespace ohmaton {

Message CodeCouleurs::horsPlage(double x)
{
    // The limits are held in extended precision so that a typed "0,1", a double slightly above one tenth,
    // passes the strict test. A negative value is below the minimum too.
    if (!(x >= 0) || (x > 0 && x < ValeurMinimum))
        return Message::Minimum;
    if (x > ValeurMaximum)
        return Message::Maximum;
    return Message::Aucun;
}

Message CodeCouleurs::PositionneAnneaux(double x)
{
    if (const Message message = horsPlage(x); message != Message::Aucun)
        return message;

    // Above 1000 ohms the digits come from whole ohms, below from milliohms. 1000 * x is exact in extended
    // precision, so the value is rounded once, to nearest with ties to even (the default rounding mode).
    const bool enOhms = x > 1000;
    const long n = std::lrint(enOhms ? static_cast<long double>(x) : 1000.0L * x);
    const std::string s = std::to_string(n) + "000"; // n's digits, then zeros for the bands a short n leaves
    anneaux.ComboBoxChiffre1 = s[0] - '0';
    anneaux.ComboBoxChiffre2 = s[1] - '0';
    anneaux.ComboBoxChiffre3 = s[2] - '0'; // kept while hidden, for a later switch to five bands

    if (x != 0) {
        int t = static_cast<int>(std::trunc(std::log10(100.0L * x)));
        // Rounding can carry the digits into one more place (9 999,6 becomes 10 000): the power of ten then
        // follows the rounded digits, or the bands would show a value ten times too small.
        const int chiffresAttendus = enOhms ? t - 1 : t + 2;
        if (static_cast<int>(s.size()) - 3 > chiffresAttendus)
            ++t;
        anneaux.ComboBoxMultipl = t - m_nbAnneaux + 3;
    } else {
        anneaux.ComboBoxMultipl = 2;
    }
    CalculValeur();
    return Message::Aucun;
}

} // namespace ohmaton
