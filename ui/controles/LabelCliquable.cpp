// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LabelCliquable.h"

#include "Contraste.h"
#include "InterfacesAccessibles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

LabelCliquable::LabelCliquable(QWidget* parent)
    : QLabel(parent)
{
    installeInterfacesAccessibles();
    setMouseTracking(true); // movements without a button pressed are what turns a link red
    // Tab only: a click acts at once, and taking the focus then would leave a frame behind.
    setFocusPolicy(Qt::TabFocus);
}

// QLabel gives a label that takes the focus its rich-text document when its text is written, when it is polished and
// when it gets the focus. The text is written while the label does not take the focus (ecritTexte); it is polished
// so; and the focus only asks for the frame, drawn by paintEvent, as QWidget does for any widget.
bool LabelCliquable::event(QEvent* evenement)
{
    if (evenement->type() != QEvent::Polish)
        return QLabel::event(evenement);
    setFocusPolicy(Qt::NoFocus);
    const bool traite = QLabel::event(evenement);
    setFocusPolicy(Qt::TabFocus);
    return traite;
}

void LabelCliquable::focusInEvent(QFocusEvent* evenement)
{
    QWidget::focusInEvent(evenement); // past QLabel, which would make the document
}

void LabelCliquable::active()
{
    emit clicked();
}

void LabelCliquable::setCouleurTexte(const QColor& couleur)
{
    m_couleur = couleur;
    appliqueCouleur();
}

void LabelCliquable::appliqueCouleur()
{
    if (!m_couleur.isValid())
        return;
    const QColor lisible = couleurLisible(m_couleur, palette().color(QPalette::Window));
    if (palette().color(QPalette::WindowText) == lisible)
        return; // also ends the palette change this very call sends
    QPalette p = palette();
    p.setColor(QPalette::WindowText, lisible);
    setPalette(p);
}

void LabelCliquable::changeEvent(QEvent* evenement)
{
    if (evenement->type() == QEvent::PaletteChange)
        appliqueCouleur();
    QLabel::changeEvent(evenement);
}

void LabelCliquable::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A click is a left press and release over the label, as for a button. A double-click's second release
    // follows a double-click event rather than a press: it is not a second click.
    const bool finDeDoubleClic = std::exchange(m_finDeDoubleClic, false);
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()) && !finDeDoubleClic)
        emit clicked();
    QLabel::mouseReleaseEvent(evenement);
}

void LabelCliquable::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    m_finDeDoubleClic = evenement->button() == Qt::LeftButton;
    QLabel::mouseDoubleClickEvent(evenement);
}

void LabelCliquable::mouseMoveEvent(QMouseEvent* evenement)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(evenement);
}

void LabelCliquable::leaveEvent(QEvent* evenement)
{
    emit mouseLeft();
    QLabel::leaveEvent(evenement);
}

void LabelCliquable::keyPressEvent(QKeyEvent* evenement)
{
    const int touche = evenement->key();
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space)
        && (evenement->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!evenement->isAutoRepeat())
            emit clicked();
        evenement->accept();
        return;
    }
    QLabel::keyPressEvent(evenement);
}

void LabelCliquable::paintEvent(QPaintEvent* evenement)
{
    QLabel::paintEvent(evenement);
    if (!hasFocus())
        return;
    // A frame in the text's own colour, which reads on the background by construction.
    QPainter peintre(this);
    peintre.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}
