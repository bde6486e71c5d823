// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Contraste.h"

#include <cmath>

namespace {

double luminance(const QColor& couleur)
{
    // The weights below apply to linear light, so the sRGB encoding of each channel is undone
    // first.
    const auto lineaire = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = couleur.toRgb();
    return 0.2126 * lineaire(rgb.redF()) + 0.7152 * lineaire(rgb.greenF()) + 0.0722 * lineaire(rgb.blueF());
}

// A part of 0 gives a and 1 gives b; alpha is not carried over, so the result is opaque.
QColor melange(const QColor& a, const QColor& b, double part)
{
    const auto canal = [part](double x, double y) { return x + (y - x) * part; };
    return QColor::fromRgbF(static_cast<float>(canal(a.redF(), b.redF())),
        static_cast<float>(canal(a.greenF(), b.greenF())), static_cast<float>(canal(a.blueF(), b.blueF())));
}

} // namespace

double rapportContraste(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the lighter one on top makes the order of the arguments irrelevant, and 0.05 keeps
    // black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool estSombre(const QColor& fond)
{
    return rapportContraste(Qt::white, fond) > rapportContraste(Qt::black, fond);
}

QColor couleurLisible(const QColor& voulue, const QColor& fond)
{
    if (!estSombre(fond))
        return voulue;
    // lighter multiplies the HSV value by 1.4, so pure black stays black.
    const QColor dessous = fond.lighter(140);
    if (rapportContraste(voulue, dessous) >= ContrasteMinimal)
        return voulue;
    // Twenty steps: fine enough that the colour keeps as much of its hue as it can.
    for (int pas = 1; pas < 20; ++pas) {
        const QColor essai = melange(voulue, Qt::white, pas / 20.0);
        if (rapportContraste(essai, dessous) >= ContrasteMinimal)
            return essai.toRgb();
    }
    // The loop ends at 19 / 20, or 95 % white; pure white is the step after it, returned
    // unmeasured.
    return Qt::white;
}
