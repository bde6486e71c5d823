// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QObject>
#include <QTimer>

// The text caret blinks while the user works and stands still once they stop: it starts blinking at a key press,
// a click or a wheel turn anywhere in the program, and stops DelaiArret after the last one. A blinking caret is a
// timer waking the program twice a second, and a window left open on the desktop would never be at rest; desktops
// stop it the same way (Windows after 5 s, GTK after 10 s). Until the user's first action the caret stands still.
class ClignotementCurseur : public QObject
{
public:
    static constexpr int DelaiArret = 5000; // ms

    // Watches the whole application's input, for the application's lifetime.
    explicit ClignotementCurseur(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void relance();
    void arrete();

    const int m_periode; // the platform's blink period, kept while the caret stands still
    QTimer m_arret;
};
