// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Application.h"

#include "BoiteMessage.h"
#include "ClignotementCurseur.h"
#include "ListeDessinee.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ohmaton"));
    setApplicationVersion(QStringLiteral("1.1"));
    // Wayland compositors find the window's desktop entry, hence its name and icon in the task bar, by this id.
    setDesktopFileName(QStringLiteral(OHMATON_ID));
    ListeDessinee::installeStyle();
    new ClignotementCurseur(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& erreur) {
        ShowErreur(texteErreur(QString::fromLocal8Bit(erreur.what())));
    } catch (...) {
        ShowErreur(texteErreur(QStringLiteral("Erreur inconnue")));
    }
    return false;
}

QString Application::texteErreur(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
