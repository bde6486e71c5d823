// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

class LabelCliquable;
class QLabel;

// What a link label opens when clicked: a new mail message or a web page.
enum class GenreLien { Mail, Web };

// Gives a link label its own font and its resting look, and hooks it to the handlers of its kind.
void brancheLien(LabelCliquable* label, GenreLien genre);

// The handlers the four link labels share. Each acts on the label it is handed and on nothing else.

// Hovered look: red, underlined and no other style. Both colours are those of a light background: on a dark
// one the label takes the nearest colours that read (LabelCliquable::setCouleurTexte).
void LabelMailMouseMove(LabelCliquable* Sender);

// Resting look: navy, no style.
void LabelMailMouseLeave(LabelCliquable* Sender);

// Opens a new mail message addressed to the caption, through the address "mailto:" + caption.
void LabelMailClick(QLabel* Sender);

// Opens the caption in the browser when it starts with http:// or https://, in any letter case; anything else
// does nothing.
void LabelWebClick(QLabel* Sender);
