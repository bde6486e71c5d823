// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "FiltreFrappe.h"

#include "LectureSaisie.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Whether a key press types text into a line edit, by the rule the line edit itself applies: shortcuts
// (Ctrl+V among them), editing keys and control characters are not typed text and must reach the field as
// they are.
bool tapeDuTexte(const QKeyEvent& touche)
{
    const QString texte = touche.text();
    if (texte.isEmpty())
        return false;
    const QChar c = texte.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modificateurs = touche.modifiers();
    if (modificateurs == Qt::ControlModifier || modificateurs == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

} // namespace

// Pasted text never comes this way, so the reading of a field must cope with anything.
bool filtreFrappe(QLineEdit& champ, const QKeyEvent& touche, char separateur)
{
    if (!tapeDuTexte(touche))
        return false;
    const QString tape = touche.text();
    QString filtre;
    for (const char32_t c : tape.toUcs4()) {
        const char32_t garde = ohmaton::FiltreTouche(c, separateur);
        if (garde != 0)
            filtre += QString::fromUcs4(&garde, 1);
    }
    if (filtre == tape)
        return false; // unchanged: the field inserts it as usual
    if (!filtre.isEmpty())
        champ.insert(filtre);
    return true;
}
