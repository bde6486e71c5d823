// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LabelCliquable.h"

#include "Contraste.h"
#include "InterfacesAccessibles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

// QLabel decides whether a label gets its rich-text document when it writes its text, when it polishes the label and
// when the label gets the focus: the first two are done while the label does not take the focus (the third is
// LabelCliquable::focusInEvent's).
template <typename Action>
void sansFocus(QLabel& label, Action action)
{
    const Qt::FocusPolicy politique = label.focusPolicy();
    label.setFocusPolicy(Qt::NoFocus);
    action();
    label.setFocusPolicy(politique);
}

} // namespace

LabelCliquable::LabelCliquable(QWidget* parent)
    : QLabel(parent)
{
    installeInterfacesAccessibles();
    setMouseTracking(true); // movements without a button pressed are what turns a link red
    // Tab only: a click acts at once, and taking the focus then would leave a frame behind.
    setFocusPolicy(Qt::TabFocus);
}

bool LabelCliquable::event(QEvent* evenement)
{
    if (evenement->type() != QEvent::Polish)
        return QLabel::event(evenement);
    bool traite = false;
    sansFocus(*this, [&] { traite = QLabel::event(evenement); });
    return traite;
}

void LabelCliquable::focusInEvent(QFocusEvent* evenement)
{
    QWidget::focusInEvent(evenement); // past QLabel, which would make the document; the frame is paintEvent's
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

void ecritTexte(QLabel* label, const QString& texte)
{
    sansFocus(*label, [&] { label->setText(texte); });
}
