// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "SeriesNormalisees.h"

#include <algorithm>
#include <array>

namespace ohmaton {

int PlusProcheNormalisee(std::span<const int> serie, int n)
{
    const auto superieur = std::lower_bound(serie.begin(), serie.end(), n);
    if (superieur != serie.begin() && n - *(superieur - 1) < *superieur - n)
        return *(superieur - 1);
    return *superieur;
}

std::string_view NomSerie(SerieIec serie)
{
    static constexpr std::array<std::string_view, NombreSeriesIec> Noms { "E3", "E6", "E12", "E24", "E48", "E96",
        "E192" };
    return Noms[static_cast<size_t>(serie)];
}

std::span<const int> TableSerie(SerieIec serie)
{
    static constexpr std::array<std::span<const int>, NombreSeriesIec> Tables { SerieE3, SerieE6, SerieE12, SerieE24,
        SerieE48, SerieE96, SerieE192 };
    return Tables[static_cast<size_t>(serie)];
}

std::optional<SerieIec> SerieParNom(std::string_view nom)
{
    if (nom.empty() || (nom.front() != 'e' && nom.front() != 'E'))
        return std::nullopt;
    for (const SerieIec serie : ToutesSeriesIec)
        if (nom.substr(1) == NomSerie(serie).substr(1))
            return serie;
    return std::nullopt;
}

double ToleranceSerie(SerieIec serie)
{
    switch (serie) {
    case SerieIec::E3:
    case SerieIec::E6:
        return 0.20;
    case SerieIec::E12:
        return 0.10;
    case SerieIec::E24:
        return 0.05;
    case SerieIec::E48:
        return 0.02;
    case SerieIec::E96:
        return 0.01;
    case SerieIec::E192:
        return 0.005;
    }
    return 0.05;
}

} // namespace ohmaton
