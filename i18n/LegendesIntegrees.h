// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <span>
#include <string_view>

namespace ohmaton {

// A control that the translation file can re-label, with its built-in caption and, for labels, its place in the
// window's layout.
struct ControleIntegre {
    const char* nom; // the control's name (its objectName in the window)
    const char* legende; // UTF-8
    int gauche = -1; // labels only: the left edge in the window's layout
    int largeurFixe = 0; // labels with a fixed size; 0 for those that size themselves to their text
};

// Every such control, in the window's order. The window takes its built-in captions from here, so that the
// window, the command-line tool and the plain model of the window cannot drift apart.
std::span<const ControleIntegre> controlesIntegres();

// The built-in caption of a control of that table; throws std::out_of_range for any other name.
std::string_view legendeIntegree(std::string_view nom);

} // namespace ohmaton
