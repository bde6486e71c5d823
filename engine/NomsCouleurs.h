// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <array>
#include <string>

namespace ohmaton {

// The colour names the colour sentence is made of, indexed like the item indices of the band lists.
// The translation file replaces entries at start-up, so they are data, not constants.
struct NomsCouleurs {
    std::array<std::string, 10> NomsChiffres { "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu", "violet",
        "gris", "blanc" };
    std::array<std::string, 10> NomsMultipl { "argent", "or", "noir", "marron", "rouge", "orange", "jaune", "vert",
        "bleu", "violet" };
    std::array<std::string, 8> NomsTolerance { "argent", "or", "marron", "rouge", "vert", "bleu", "violet",
        "gris" };
    // A multiplier list left without selection stands for 10^-3, whose band is pink in the colour code.
    std::string NomMultiplSansSelection = "rose";
};

} // namespace ohmaton
