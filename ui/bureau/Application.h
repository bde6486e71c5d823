// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QApplication>

// The application object. Exceptions must not cross Qt's event loop, so the one place that catches what
// escapes a handler is the event dispatch: it shows the failure's text and the program goes on.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The text shown for an unexpected failure: a full stop is added unless the text already ends in one
    // (or in another character that sorts at or before it).
    static QString texteErreur(const QString& message);
};
