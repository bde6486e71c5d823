// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The colour code: a value turned into bands, within the range the bands show.
#include "CodeCouleurs.h"

#include <cmath>
#include <string>

namespace ohmaton {

namespace {

// 1000 x rounded once, to nearest with ties to even (the default rounding mode), as the exact product would be.
// In a 64-bit significand the product is exact, but where the extended type is only double it is rounded
// first: 0,1005 is a double just above it, and its product, rounded down to 100,5, would then go to even.
// fma gives the rounding's exact error, which decides the halves the rounding made; a product that is not a
// half rounds like the exact one (halves are doubles here, x <= 1000).
long milliemesArrondis(double x)
{
    const double produit = 1000.0 * x;
    const double erreur = std::fma(1000.0, x, -produit);
    const double entier = std::floor(produit);
    if (produit - entier == 0.5 && erreur != 0)
        return static_cast<long>(erreur > 0 ? entier + 1 : entier);
    return std::lrint(produit);
}

} // namespace

Message CodeCouleurs::horsPlage(Etendu x)
{
    // The limits are held in extended precision so that a typed "0,1", a double slightly above one tenth,
    // passes the strict test. A negative value is below the minimum too.
    if (!(x >= 0) || (x > 0 && x < ValeurMinimum))
        return Message::Minimum;
    if (x > ValeurMaximum)
        return Message::Maximum;
    return Message::Aucun;
}

Message CodeCouleurs::horsPlagePiece(Etendu x)
{
    return x == 0 ? Message::Minimum : horsPlage(x);
}

Message CodeCouleurs::PositionneAnneaux(double x)
{
    if (const Message message = horsPlage(x); message != Message::Aucun)
        return message;

    // Above 1000 ohms the digits come from whole ohms, below from milliohms.
    const bool enOhms = x > 1000;
    const long n = enOhms ? std::lrint(x) : milliemesArrondis(x);
    const std::string s = std::to_string(n) + "000"; // n's digits, then zeros for the bands a short n leaves
    anneaux.ComboBoxChiffre1 = s[0] - '0';
    anneaux.ComboBoxChiffre2 = s[1] - '0';
    anneaux.ComboBoxChiffre3 = s[2] - '0'; // kept while hidden, for a later switch to five or six bands

    if (x != 0) {
        int t = static_cast<int>(std::trunc(std::log10(100 * static_cast<Etendu>(x))));
        // Rounding can carry the digits into one more place (9 999,6 becomes 10 000): the power of ten then
        // follows the rounded digits, or the bands would show a value ten times too small.
        const int chiffresAttendus = enOhms ? t - 1 : t + 2;
        if (static_cast<int>(s.size()) - 3 > chiffresAttendus)
            ++t;
        anneaux.ComboBoxMultipl = t - ChiffresSignificatifs() + 1;
    } else {
        anneaux.ComboBoxMultipl = 2;
    }
    CalculValeur();
    return Message::Aucun;
}

} // namespace ohmaton
