// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "NomsCouleurs.h"
#include "UnitLangue.h"

#include <QString>

#include <array>
#include <string>

namespace ohmaton {

// The captions the plain output prints before the window's texts, in the order it prints them.
enum class LegendeCli { Valeur, Tolerance, SerieE6, SerieE12, SerieE24, SerieE48, SerieE96 };
inline constexpr int NombreLegendesCli = 7;

// The window's label that carries each caption. A translation names its targets by these control names, so they
// are the keys by which lang.omt reaches the tool's captions too.
inline constexpr std::array<const char*, NombreLegendesCli> NomsLegendesCli { "LabelValeur1", "LabelTolerance1",
    "LabelSerieE6", "LabelSerieE12", "LabelSerieE24", "LabelSerieE48", "LabelSerieE96" };

// Every text of the tool that a translation can change: captions, colour names and messages.
struct TextesCli {
    std::array<std::string, NombreLegendesCli> legendes; // in the order of NomsLegendesCli
    NomsCouleurs noms;
    MessagesLangue messages;

    const std::string& legende(LegendeCli legende) const { return legendes[static_cast<size_t>(legende)]; }
};

// The texts the tool prints: the built-in ones, re-labelled by the translation file cheminTraduction when it
// exists, as the window is at start-up.
TextesCli chargeTextes(const QString& cheminTraduction);

} // namespace ohmaton
