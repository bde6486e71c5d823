// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "SeriesNormalisees.h"

#include "FormatValeur.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstdlib>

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

namespace {

// A member of a series: the entry at `indice` of its table (never the closing 1000) times 10^puissance.
struct Membre {
    size_t indice;
    int puissance;
};

// The entries are 100..999, the 15 digits of a value 10^14..10^15: an entry times 10^12 is a value's digits.
constexpr std::uint64_t DixPuissance12 = 1'000'000'000'000;

// A member against a value by its 15 digits, exactly: first the power of ten of the first digit, then the digits.
std::strong_ordering compare(std::span<const int> table, Membre m, const QuinzeChiffres& v)
{
    if (const auto ordre = m.puissance + 2 <=> v.exposant; ordre != 0)
        return ordre;
    return static_cast<std::uint64_t>(table[m.indice]) * DixPuissance12 <=> v.chiffres;
}

Membre precedent(std::span<const int> table, Membre m)
{
    // Below a decade's first entry lies the previous decade's last, just before the closing 1000.
    return m.indice > 0 ? Membre { m.indice - 1, m.puissance } : Membre { table.size() - 2, m.puissance - 1 };
}

Membre suivant(std::span<const int> table, Membre m)
{
    return m.indice + 2 < table.size() ? Membre { m.indice + 1, m.puissance } : Membre { 0, m.puissance + 1 };
}

// The double nearest to a member: one multiplication or division of exact operands (10^k is exact in a double up to
// 10^22) rounds once, as the reader of a value text does.
double valeurMembre(std::span<const int> table, Membre m)
{
    double puissance = 1;
    for (int k = std::abs(m.puissance); k > 0; --k)
        puissance *= 10;
    const auto entree = static_cast<double>(table[m.indice]);
    return m.puissance < 0 ? entree / puissance : entree * puissance;
}

} // namespace

VoisinesSerie VoisinesStrictes(SerieIec serie, Etendu ohms)
{
    if (!(ohms > 0))
        return {};
    const std::span<const int> table = TableSerie(serie);
    static const QuinzeChiffres minimum = quinzeChiffres(ValeurMinimum);
    static const QuinzeChiffres maximum = quinzeChiffres(ValeurMaximum);
    // A value beyond the range is searched from the range's end: the members it has on its side are those of the end.
    const QuinzeChiffres v = quinzeChiffres(std::clamp(ohms, ValeurMinimum, ValeurMaximum));

    // The member at or below the value, in its decade: the table's first entry is 100 x 10^12 <= v.chiffres.
    const auto apres
        = std::upper_bound(table.begin(), table.end() - 1, v.chiffres, [](std::uint64_t chiffres, int entree) {
              return chiffres < static_cast<std::uint64_t>(entree) * DixPuissance12;
          });
    const Membre auPlus { static_cast<size_t>(apres - table.begin()) - 1, v.exposant - 2 };
    const bool estMembre = compare(table, auPlus, v) == 0;

    std::optional<Membre> dessous;
    std::optional<Membre> dessus;
    if (ohms > ValeurMaximum) {
        dessous = auPlus;
    } else if (ohms < ValeurMinimum) {
        dessus = estMembre ? auPlus : suivant(table, auPlus);
    } else {
        dessous = estMembre ? precedent(table, auPlus) : auPlus;
        dessus = suivant(table, auPlus);
    }
    const auto dansLaPlage = [&](const std::optional<Membre>& m) -> std::optional<double> {
        if (!m || compare(table, *m, minimum) < 0 || compare(table, *m, maximum) > 0)
            return std::nullopt;
        return valeurMembre(table, *m);
    };
    return { dansLaPlage(dessous), dansLaPlage(dessus) };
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
