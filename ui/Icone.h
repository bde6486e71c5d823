// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QIcon>
#include <QPixmap>

class QStyle;

// The program's icon, a resistor drawn for Ohmaton (resources/ohmaton.svg), in its two renderings.

// The 16 x 16 image (small window icon, notification area) or the 32 x 32 one (about and credits pages).
QPixmap imageIcone(int cote);

// The window's icon, both sizes.
QIcon iconeProgramme();

// The platform's stock close glyph, as the style gives it for a dialog's close button.
QIcon glypheFermer(const QStyle* style);
