// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <array>
#include <string>

namespace ohmaton {

// The texts a screen reader announces and the tooltips show beyond the controls' own captions. The translation
// file may replace them at start-up ([Accessibilite]). In the patterns, %1 and %2 stand for what is filled in.
struct TextesAccessibles {
    // The digit lists have no caption of their own, only a shared one above them.
    std::string NomChiffre1 = "Premier chiffre";
    std::string NomChiffre2 = "Deuxième chiffre";
    std::string NomChiffre3 = "Troisième chiffre";
    // A control's name: its caption (%1, without a closing colon) and what it holds (%2).
    std::string ModeleNom = "%1 : %2";
    // A standard value's deviation from the current value, and the members of its series nearest to the current
    // value, strictly below and above it; at an end of the range, the one side that has a member.
    std::string ModeleEcart = "Écart : %1";
    std::string ModeleVoisines = "Voisines dans la série : %1 et %2";
    std::string ModeleVoisineDessous = "Voisine inférieure dans la série : %1";
    std::string ModeleVoisineDessus = "Voisine supérieure dans la série : %1";
    // The values the current value's tolerance allows.
    std::string ModelePlage = "Plage de tolérance : %1 à %2";
    // One reading of an SMD marking: its value (%1) and its scheme (%2). Its button is named by it, since a marking
    // read two ways has two buttons of the same caption.
    std::string ModeleLecture = "%1 (%2)";
};

// Each text under its key of the translation file's section.
struct CleAccessible {
    const char* cle;
    std::string TextesAccessibles::*texte;
};
inline constexpr const char* SectionAccessibles = "Accessibilite";
inline constexpr std::array<CleAccessible, 10> ClesAccessibles { {
    { "Chiffre1", &TextesAccessibles::NomChiffre1 },
    { "Chiffre2", &TextesAccessibles::NomChiffre2 },
    { "Chiffre3", &TextesAccessibles::NomChiffre3 },
    { "Nom", &TextesAccessibles::ModeleNom },
    { "Ecart", &TextesAccessibles::ModeleEcart },
    { "Voisines", &TextesAccessibles::ModeleVoisines },
    { "VoisineDessous", &TextesAccessibles::ModeleVoisineDessous },
    { "VoisineDessus", &TextesAccessibles::ModeleVoisineDessus },
    { "Plage", &TextesAccessibles::ModelePlage },
    { "Lecture", &TextesAccessibles::ModeleLecture },
} };

} // namespace ohmaton
