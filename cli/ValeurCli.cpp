// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ValeurCli.h"

#include "FormatValeur.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace ohmaton {

namespace {

// A value above 0 as mantisse x 10^exposant, 100 <= mantisse < 1000: the form of the tables' entries.
struct Decomposition {
    long double mantisse;
    int exposant;
};

Decomposition decompose(double ohms)
{
    int exposant = static_cast<int>(std::floor(std::log10(static_cast<long double>(ohms)))) - 2;
    long double mantisse = ohms / std::pow(10.0L, exposant);
    // A value read from a text such as "0,105" is the double nearest to it, a hair off the decimal number: rounded
    // to nine decimals, the mantissa is the number written, and a tie between two entries is a tie.
    mantisse = std::round(mantisse * 1e9L) / 1e9L;
    // log10 may land on the wrong side of a power of ten.
    if (mantisse >= 1000) {
        mantisse /= 10;
        ++exposant;
    } else if (mantisse < 100) {
        mantisse *= 10;
        --exposant;
    }
    return { mantisse, exposant };
}

// The entry of a table nearest to a mantissa; exactly midway, the upper one, as the window's nearest values.
int plusProche(std::span<const int> serie, long double mantisse)
{
    const auto superieur = std::lower_bound(serie.begin(), serie.end(), mantisse,
        [](int entree, long double m) { return static_cast<long double>(entree) < m; });
    if (superieur == serie.end())
        return serie.back();
    if (superieur != serie.begin() && mantisse - *(superieur - 1) < *superieur - mantisse)
        return *(superieur - 1);
    return *superieur;
}

// A value read from a text is a member when it equals an entry up to the rounding of its reading: far closer than
// any two entries of any series.
bool egaux(long double mantisse, int entree)
{
    return std::fabs(mantisse - entree) <= 1e-9L * entree;
}

bool vide(std::string_view texte)
{
    return texte.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

ValeurAppliquee appliqueValeur(CodeCouleurs& code, std::string_view texte)
{
    if (vide(texte))
        return { Message::ErreurVal, 0, {} };
    SaisieLue lue = LitSaisie(texte, code.separateur());
    const Message message = code.AppliqueLecture(lue);
    return { message, message == Message::Aucun ? *lue.ohms : 0, std::move(lue.incompris) };
}

unsigned seriesDe(double ohms)
{
    if (!(ohms > 0))
        return 0;
    const Decomposition d = decompose(ohms);
    unsigned series = 0;
    for (const SerieIec serie : ToutesSeriesIec)
        if (egaux(d.mantisse, plusProche(TableSerie(serie), d.mantisse)))
            series |= 1u << static_cast<int>(serie);
    return series;
}

std::optional<std::string> horsSerie(double ohms, SerieIec serie, char separateur)
{
    if (!(ohms > 0) || (seriesDe(ohms) & (1u << static_cast<int>(serie))))
        return std::nullopt;
    const Decomposition d = decompose(ohms);
    const int membre = plusProche(TableSerie(serie), d.mantisse);
    const long double proche = membre * std::pow(10.0L, d.exposant);
    return FormatValeur(ohms, separateur) + " is not an " + std::string(NomSerie(serie)) + " value; the nearest is "
        + FormatValeur(proche, separateur);
}

} // namespace ohmaton
