// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Coherence.h"

#include <string>
#include <vector>

// The dense grid of typed values that the exhaustive test checks and the portability table records.
namespace grille {

struct Valeur {
    long long m; // the value is m x 10^e
    int e;
};

// Every value with four significant digits from 0,01 to 99,99 M, and every value with five just below each power
// of ten (where rounding carries into one more digit).
inline std::vector<Valeur> valeurs()
{
    std::vector<Valeur> grille;
    for (int decade = -5; decade <= 4; ++decade) {
        for (long long m = 1000; m <= 9999; ++m)
            grille.push_back({ m, decade });
        for (long long m = 99900; m <= 99999; ++m)
            grille.push_back({ m, decade - 1 });
    }
    return grille;
}

// The ways a user can type m x 10^e, plain first: "12300", "123E2", "12,3K", "12K3", "0,0123M", "0M0123".
inline std::vector<std::string> saisies(long long m, int e)
{
    const auto avecLettre = [&](int decalage, char lettre) {
        const std::string nombre = coherence::decimalExact(m, e - decalage, ',');
        const size_t virgule = nombre.find(',');
        std::string lettreAuSeparateur = nombre;
        if (virgule == std::string::npos)
            lettreAuSeparateur += lettre;
        else
            lettreAuSeparateur[virgule] = lettre;
        return std::vector<std::string> { nombre + lettre, lettreAuSeparateur };
    };
    std::vector<std::string> textes { coherence::decimalExact(m, e, ','), std::to_string(m) + "E" + std::to_string(e) };
    for (auto&& t : avecLettre(3, 'K'))
        textes.push_back(t);
    for (auto&& t : avecLettre(6, 'M'))
        textes.push_back(t);
    return textes;
}

} // namespace grille
