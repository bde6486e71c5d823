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

} // namespace ohmaton
