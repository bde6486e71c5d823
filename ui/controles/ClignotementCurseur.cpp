// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ClignotementCurseur.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

ClignotementCurseur::ClignotementCurseur(QObject* parent)
    : QObject(parent)
    , m_periode(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_arret.setSingleShot(true);
    m_arret.setInterval(DelaiArret);
    connect(&m_arret, &QTimer::timeout, this, &ClignotementCurseur::arrete);
    qApp->installEventFilter(this);
    arrete();
}

bool ClignotementCurseur::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        relance();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objet, evenement);
}

void ClignotementCurseur::relance()
{
    // Line edits follow the change at once: the caret of the one with the focus starts or stops blinking.
    if (QGuiApplication::styleHints()->cursorFlashTime() != m_periode)
        QGuiApplication::styleHints()->setCursorFlashTime(m_periode);
    m_arret.start();
}

void ClignotementCurseur::arrete()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}
