// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "ListeDessinee.h"

#include <QColor>

// The draw handlers of the six band lists. Each paints an entry on the colour of the band it stands for, its
// text in black or white to read on it, bold when the entry is selected: an open list reads as a colour chart
// and a closed one shows its band as a coloured field.

// Shared by the three digit lists; draws the entry's index at x = 14 on the list it is called for, or at x = 6 on
// a list narrower than LargeurChiffreAvecMarge.
inline constexpr int LargeurChiffreAvecMarge = 44;
void ComboBoxChiffreCouleurs(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat);

// The multiplier and the tolerance list; draw the entry's own text at x = 3. The multiplier list left without
// selection shows the pink band of 10^-3 with its placeholder text.
void ComboBoxMultiplDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat);
void ComboBoxToleranceDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat);

// The temperature-coefficient list: its entries in the colours of the digits 0 to 8, their own text at x = 3.
void ComboBoxCoefTempDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat);

// The colour of the band that a band list's current entry stands for, from the table its entries are painted
// with; a multiplier list left without selection stands for the pink band of 10^-3.
QColor couleurAnneau(const ListeDessinee& liste);
