// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QString>

#include <functional>

// Every message box of the program goes through this one seam, so that tests can see what would have been
// shown without a modal box blocking them.
enum class GenreMessage {
    Information, // a user's mistake: plain box, no icon, one OK button
    Erreur, // an unexpected failure: stop icon
};

using AfficheurMessage = std::function<void(GenreMessage genre, const QString& texte)>;

// Shows a user's-mistake message: title = application name, one OK button, no icon.
void ShowMessage(const QString& texte);

// Shows an unexpected failure's text with the stop icon.
void ShowErreur(const QString& texte);

// Replaces the displayer (tests); returns the previous one. An empty function restores the message boxes.
AfficheurMessage remplaceAfficheurMessage(AfficheurMessage afficheur);
