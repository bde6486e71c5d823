// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPalette;
class QStyle;

// The program's icon, a resistor drawn for Ohmaton (resources/ohmaton.svg), in its two renderings.

// The 16 x 16 image (small window icon, notification area) or the 32 x 32 one (about and credits pages).
QPixmap imageIcone(int cote);

// The window's icon, both sizes.
QIcon iconeProgramme();

// The platform's stock close glyph, as the style gives it for a dialog's close button.
QIcon glypheFermer(const QStyle* style);

// The mean colour of an image's opaque pixels, where a glyph's shape is; invalid for an empty image.
QColor couleurDuTrait(const QImage& image);

// A glyph for a button of that palette: as it is, unless the button is dark and the glyph would not read on it
// (a stock glyph drawn for light buttons); then its shape in the button's text colour.
QIcon glypheLisible(const QIcon& glyphe, const QPalette& palette);
