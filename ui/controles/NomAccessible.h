// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "TextesAccessibles.h"

#include <QString>

#include <string>

class QWidget;

// What screen readers announce is built from the window's own captions and the translation's patterns, so that a
// translation changes it too. Every page names its controls with these.

// A caption as the first part of a name: without its surrounding blanks and its closing colon, which the
// pattern puts back in the language's own way.
QString sansDeuxPoints(QString legende);

// A pattern with %1 and %2 filled in, in one pass: what is filled in is never read as a placeholder, and a
// translated pattern that lacks one, or holds another "%", is no fault.
QString remplitModele(const std::string& modele, const QString& premier, const QString& second = {});

// Tells screen readers that a label's new text is news to announce now: a refusal, or a note that appears while
// the user types elsewhere.
void annonce(QWidget* label);

// A control's name: its caption and what it holds, by the language's pattern.
QString nomAccessible(const ohmaton::TextesAccessibles& textes, const QString& legende, const QString& contenu);
