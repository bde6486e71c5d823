// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

class QWidget;

// Gives screen readers their view of the window's own kinds of control: a LabelCliquable is a link with a press
// action rather than static text, and a ListeDessinee is announced by its accessible name (its band and its
// entry) where Qt, on Linux, names a drop-down list by its current text alone. Both are named by their text
// where the window gave no name. Called by their constructors; installs once.
void installeInterfacesAccessibles();

// Gives a window of the program's own class its screen reader's view: Qt presents a plain QWidget window as a client
// area, which the desktop announces as a filler, where it is the window, named by its title. Every object of that
// class is seen so; called by the window's constructor.
void installeInterfaceFenetre(const QWidget& fenetre);
