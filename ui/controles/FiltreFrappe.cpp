// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FiltreFrappe.h"

#include "LectureSaisie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <string>
#include <utility>

using namespace ohmaton;

namespace {

// Whether a key press types text into a line edit, by the rule the line edit itself applies: shortcuts
// (Ctrl+V among them), editing keys and control characters are not typed text and must reach the field as
// they are.
bool tapeDuTexte(const QKeyEvent* touche)
{
    const QString texte = touche->text();
    if (texte.isEmpty())
        return false;
    const QChar c = texte.front();
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modificateurs = touche->modifiers();
    if (modificateurs == Qt::ControlModifier || modificateurs == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

} // namespace

FiltreFrappe::FiltreFrappe(
    QLineEdit* champ, std::function<char()> separateur, std::function<QString(const std::string&)> nommeRefus)
    : QObject(champ)
    , m_champ(champ)
    , m_separateur(std::move(separateur))
    , m_nommeRefus(std::move(nommeRefus))
{
}

bool FiltreFrappe::eventFilter(QObject*, QEvent* evenement)
{
    return evenement->type() == QEvent::KeyPress && filtre(static_cast<QKeyEvent*>(evenement));
}

bool FiltreFrappe::filtre(QKeyEvent* touche)
{
    if (!tapeDuTexte(touche))
        return false;
    const QString tape = touche->text();
    // The text the typed one follows: an "m" in a word ("ohm") is the word's.
    std::string avant = m_champ->text()
                            .left(m_champ->hasSelectedText() ? m_champ->selectionStart() : m_champ->cursorPosition())
                            .toStdString();
    QString filtre;
    for (const char32_t c : tape.toUcs4()) {
        const char32_t garde = FiltreTouche(c, m_separateur(), avant);
        if (garde == 0) {
            // A refused key leaves the field as it is, with the platform's beep and a tooltip under the field.
            QApplication::beep();
            const std::string nom = NommeCaractere(QString::fromUcs4(&c, 1).toStdString());
            QToolTip::showText(m_champ->mapToGlobal(QPoint(0, m_champ->height())), m_nommeRefus(nom), m_champ);
            return true;
        }
        const QString caractere = QString::fromUcs4(&garde, 1);
        filtre += caractere;
        avant += caractere.toStdString();
    }
    // A refusal's tooltip would otherwise stay on while the typing goes on, naming a key that is long gone.
    QToolTip::hideText();
    if (filtre == tape)
        return false; // unchanged: the field inserts it as usual
    m_champ->insert(filtre);
    return true;
}
