// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ValeurCli.h"

#include "Etendu.h"
#include "FormatValeur.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace ohmaton {

namespace {

// A value above 0 as mantisse x 10^exposant, 100 <= mantisse < 1000: the form of the tables' entries.
struct Decomposition {
    Etendu mantisse;
    int exposant;
};

// Named apart from the engine's decompose (FormatValeur.h): where the extended type is double, the two would take
// the same argument and a call would be ambiguous.
Decomposition mantisseEtExposant(double ohms)
{
    // Values run from 0,1 ohm to 990 M: a few steps of ten, each as exact as extended precision gets, cost less
    // than a logarithm and a power.
    Decomposition d { ohms, 0 };
    for (; d.mantisse >= 1000; ++d.exposant)
        d.mantisse /= 10;
    for (; d.mantisse < 100; --d.exposant)
        d.mantisse *= 10;
    // A value read from a text such as "0,105" is the double nearest to it, a hair off the decimal number: rounded
    // to nine decimals, the mantissa is the number written, and a tie between two entries is a tie.
    d.mantisse = std::round(d.mantisse * Etendu { 1e9 }) / Etendu { 1e9 };
    return d;
}

// The entry of a table nearest to a mantissa; exactly midway, the upper one, as the window's nearest values.
int plusProche(std::span<const int> serie, Etendu mantisse)
{
    const auto superieur = std::lower_bound(
        serie.begin(), serie.end(), mantisse, [](int entree, Etendu m) { return static_cast<Etendu>(entree) < m; });
    if (superieur == serie.end())
        return serie.back();
    if (superieur != serie.begin() && mantisse - *(superieur - 1) < *superieur - mantisse)
        return *(superieur - 1);
    return *superieur;
}

// For each whole mantissa from 100 to 1000, the series it is an entry of, one bit each: built once from the
// engine's tables, so that a value's series cost one look-up.
const std::array<unsigned char, 1001>& entreesDes()
{
    static const auto entrees = [] {
        std::array<unsigned char, 1001> table {};
        for (const SerieIec serie : ToutesSeriesIec)
            for (const int entree : TableSerie(serie))
                table[static_cast<size_t>(entree)] |= static_cast<unsigned char>(1u << static_cast<int>(serie));
        return table;
    }();
    return entrees;
}

} // namespace

ValeurAppliquee appliqueValeur(CodeCouleurs& code, std::string_view texte, bool anneauxParValeur)
{
    ValeurAppliquee valeur { Message::Aucun, LitSaisie(texte, code.separateur()) };
    code.setNbAnneaux(nbAnneauxPour(code, valeur.lue, anneauxParValeur));
    valeur.message = code.AppliqueLecture(valeur.lue);
    return valeur;
}

int nbAnneauxPour(const CodeCouleurs& code, const SaisieLue& lue, bool anneauxParValeur)
{
    // The band count changes only for a value that will be shown: a refusal changes nothing.
    if (anneauxParValeur && lue.ohms && CodeCouleurs::horsPlage(*lue.ohms) == Message::Aucun)
        return code.NbAnneauxPour(lue);
    return code.NbAnneaux();
}

unsigned seriesDe(double ohms)
{
    if (!(ohms > 0))
        return 0;
    // The mantissa is rounded to nine decimals: a member's is a whole entry.
    const Etendu mantisse = mantisseEtExposant(ohms).mantisse;
    if (mantisse != std::floor(mantisse))
        return 0;
    return entreesDes()[static_cast<size_t>(mantisse)];
}

std::optional<std::string> horsSerie(double ohms, SerieIec serie, char separateur, LangueCli langue)
{
    if (!(ohms > 0) || (seriesDe(ohms) & (1u << static_cast<int>(serie))))
        return std::nullopt;
    const Decomposition d = mantisseEtExposant(ohms);
    const int membre = plusProche(TableSerie(serie), d.mantisse);
    const Etendu proche = membre * std::pow(Etendu { 10 }, d.exposant);
    return texteCli(TexteCli::HorsSerie, langue,
        { FormatValeur(ohms, separateur), NomSerie(serie), FormatValeur(proche, separateur) });
}

} // namespace ohmaton
