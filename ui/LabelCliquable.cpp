// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LabelCliquable.h"

#include <QMouseEvent>

LabelCliquable::LabelCliquable(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true); // movements without a button pressed are what turns a link red
}

void LabelCliquable::mouseReleaseEvent(QMouseEvent* evenement)
{
    // A click is a left press and release over the label, as for a button.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(evenement);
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
