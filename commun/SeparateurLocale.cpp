// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "SeparateurLocale.h"

// Narrows the locale's decimal point to one char: a comma passes, while the Arabic separator
// U+066B (1643) becomes a point.
char separateurDecimal(const QLocale& locale)
{
    const QString separateur = locale.decimalPoint();
    const bool simple = separateur.size() == 1 && separateur.front().unicode() < 128;
    return simple ? static_cast<char>(separateur.front().unicode()) : '.';
}
