// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <span>
#include <string_view>

namespace ohmaton {

// Where a control lives: the frame (its tab row, buttons and menu) or one of its pages' contents. The help page
// has no caption of its own, only its text.
enum class PageControle { Fenetre, Calculatrice, Cms, Associations, Diviseur, Aide, APropos, Traduction };

// How the translation writes a control's caption from its key.
enum class GenreLegende {
    TelQuel, // the caption takes the text as read
    Encadre, // one blank, the text, one blank: the group boxes' titles sit inside their frame line
    Cadre, // the same for a key that is there; without it the title stays as it is
};

// A control that the translation file can re-label: its built-in caption, the key that replaces it, the page that
// holds it and, for the labels the translation moves after their captions, their left edge in the window.
struct ControleIntegre {
    const char* nom; // the control's name (its objectName in the window)
    const char* legende; // UTF-8
    PageControle page;
    const char* section = nullptr; // with cle, the key of the translation file; none: the file does not name it
    const char* cle = nullptr;
    GenreLegende genre = GenreLegende::TelQuel;
    int gauche = -1; // the labels the translation places, and theirs only: the left edge in the window's layout
};

// Every such control, in the order the translation applies their keys. The window, its pages, the translation and
// the plain model of the window all read them here, so that they cannot drift apart.
std::span<const ControleIntegre> controlesIntegres();

// The row of a control of that table; throws std::out_of_range for any other name.
const ControleIntegre& controleIntegre(std::string_view nom);

// The built-in caption of a control of that table; throws std::out_of_range for any other name.
std::string_view legendeIntegree(std::string_view nom);

} // namespace ohmaton
