// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

class QKeyEvent;
class QLineEdit;

// The key filter of the fields that take a value (the search field, the combinations' target): each typed
// character passes, is replaced (the separator, K, M) or is dropped, by the engine's FiltreTouche. Returns true
// when it dealt with the key itself; keys that do not type text (shortcuts, editing keys) are left to the field.
bool filtreFrappe(QLineEdit& champ, const QKeyEvent& touche, char separateur);
