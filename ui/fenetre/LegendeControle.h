// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QString>

#include <optional>

class QObject;

// The caption of a page's tab, group box, label, button or menu item, and its writing (a label's through
// ecritLegende, so that its width follows); nothing for an object without one. The translation writes captions
// through these, and so does a page built late, with the captions the translation left waiting in it.
std::optional<QString> legendeControle(QObject& controle);
bool ecritLegendeControle(QObject& controle, const QString& texte);
