// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The window's notification-area mode: "&Réduire" hides the window behind an icon, the icon brings it back or
// opens its menu, and every close of the window takes the icon away.
#include "Unit1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

// Start-up's last step: the icon object, made once and kept for the whole run, and the handlers of the mode.
void TForm1::PrepareModeNotification()
{
    IconeData = creeZoneNotification();
    IconeData->setIcone(QIcon(ImageIcone->pixmap()));
    IconeData->setInfobulle(QStringLiteral("Ohmaton")); // the program's name: never translated
    IconeData->setMenu(PopupMenuIcone);
    connect(IconeData.get(), &ZoneNotification::activee, this, &TForm1::NotificationIcone);

    connect(BoutonReduire, &QPushButton::clicked, this, &TForm1::BoutonReduireClick);
    const auto element = [this](const char* nom) { return PopupMenuIcone->findChild<QAction*>(QLatin1String(nom)); };
    connect(element("Afficher1"), &QAction::triggered, this, &TForm1::Afficher);
    connect(element("Quitter1"), &QAction::triggered, this, &TForm1::Quitter1Click);
}

void TForm1::BoutonReduireClick()
{
    // Hidden with no notification area to hold the icon, the window could never be brought back: it goes to
    // the taskbar instead, as the title bar's minimise button would send it.
    if (!IconeData->estDisponible()) {
        showMinimized();
        return;
    }
    IconeData->montre();
    // A hidden window is unmapped, which on Linux desktops also takes away its taskbar entry.
    hide();
}

void TForm1::NotificationIcone(ZoneNotification::Activation activation)
{
    switch (activation) {
    case ZoneNotification::Activation::DoubleClic:
        Afficher();
        break;
    case ZoneNotification::Activation::ClicSimple:
        // A session-bus host never reports a double-click, so its primary action is the way back. Where the
        // icon is embedded, a left click only starts what may become a double-click, and does nothing.
        if (IconeData->genre() == ZoneNotification::Genre::StatusNotifier)
            Afficher();
        break;
    case ZoneNotification::Activation::Contexte:
        // The area has opened the menu itself, except a session-bus host that does not draw its items' menus:
        // it asks the item to open its own, at the pointer.
        if (IconeData->genre() == ZoneNotification::Genre::StatusNotifier)
            PopupMenuIcone->popup(QCursor::pos());
        break;
    case ZoneNotification::Activation::ClicMilieu:
        break;
    }
}

void TForm1::Afficher()
{
    // Shown again, the window comes back at its place, with its taskbar entry, in front of the others.
    show();
    raise();
    activateWindow();
    if (IconeData)
        IconeData->cache();
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* evenement)
{
    FormClose();
    QWidget::closeEvent(evenement);
    // Closing the main window ends the program. Qt ends it by itself only when the last visible window closes,
    // and the window hidden behind its icon is not visible when the icon's menu closes it.
    QCoreApplication::quit();
}

// Runs on every close of the window, by any means, whether the icon is shown or not.
void TForm1::FormClose()
{
    if (IconeData)
        IconeData->cache();
}
