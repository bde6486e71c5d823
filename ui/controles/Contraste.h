// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <QColor>

// The least contrast between text and its background that reads for most people (WCAG level AA, normal text).
inline constexpr double ContrasteMinimal = 4.5;

// The contrast ratio of two colours by WCAG's relative luminance, from 1 (the same) to 21 (black on white).
double rapportContraste(const QColor& a, const QColor& b);

// Whether white reads better than black on the colour: a dark theme's background.
bool estSombre(const QColor& fond);

// The colour wanted, on a light background: the program's navy and red are its look there. On a dark one, the
// colour wanted where it reads with at least ContrasteMinimal, else the same hue mixed towards white just enough
// to read: navy becomes a light blue. Styles draw tab pages and frames somewhat lighter than the palette's
// window colour (Fusion by a fifth on a dark one), so a dark background is taken 40 % lighter than given.
QColor couleurLisible(const QColor& voulue, const QColor& fond);
