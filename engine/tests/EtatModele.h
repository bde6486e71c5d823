// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"

#include <array>
#include <tuple>

// Everything of the model that a refused action must leave as it was, as one comparable value: the band
// indices, the radio group and band count, the value, the remembered standard values and every label text.
inline auto etatModele(const ohmaton::CodeCouleurs& code)
{
    const ohmaton::IndicesAnneaux& a = code.anneaux;
    const ohmaton::Legendes& l = code.legendes();
    std::array<double, ohmaton::NombreSeries> valE {};
    for (int s = 0; s < ohmaton::NombreSeries; ++s)
        valE[static_cast<size_t>(s)] = code.ValE(static_cast<ohmaton::Serie>(s));
    return std::make_tuple(a.ComboBoxChiffre1, a.ComboBoxChiffre2, a.ComboBoxChiffre3, a.ComboBoxMultipl,
        a.ComboBoxTolerance, code.radioGroupNbAnneaux(), code.NbAnneaux(), code.Valeur(), valE, l.LabelValeur,
        l.LabelTolerance, l.LabelCouleurs, l.LabelValE);
}
