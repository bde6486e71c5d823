// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "LangueCli.h"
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

// Every text of the tool that a translation can change: captions, colour names and messages; and the language of
// the tool's own texts that goes with them.
struct TextesCli {
    std::array<std::string, NombreLegendesCli> legendes; // in the order of NomsLegendesCli
    NomsCouleurs noms;
    MessagesLangue messages;
    LangueCli langue = LangueCli::Francais;

    const std::string& legende(LegendeCli legende) const { return legendes[static_cast<size_t>(legende)]; }
    // One of the tool's own texts in that language, as it is or with its %1, %2 and %3 filled in.
    std::string_view propre(TexteCli texte) const { return texteCli(texte, langue); }
    std::string propre(TexteCli texte, std::initializer_list<std::string_view> champs) const
    {
        return texteCli(texte, langue, champs);
    }
};

// The texts the tool prints: the built-in ones, re-labelled by the translation file cheminTraduction when it
// exists, as the window is at start-up. The tool's own texts are English when the file re-labels the messages,
// French when it leaves them or there is none (LangueCli).
TextesCli chargeTextes(const QString& cheminTraduction);

} // namespace ohmaton
