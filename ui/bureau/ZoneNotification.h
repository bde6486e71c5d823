// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The program's icon in the desktop's notification area. The window talks to this interface only, so that its
// handlers run in tests against a stand-in, without a desktop.
class ZoneNotification : public QObject
{
    Q_OBJECT

public:
    // What the user did over the icon.
    enum class Activation {
        DoubleClic, // a double-click, with whichever button the area reports it for
        ClicSimple, // the primary action: a single left click, or a host's activation of the item
        Contexte, // the area asks for the icon's menu (the right button)
        ClicMilieu, // the middle button, or a host's secondary activation
    };
    Q_ENUM(Activation)

    // Linux has two kinds of notification area, which report the primary action differently.
    enum class Genre {
        // The area embeds our own small window: a left click gives ClicSimple and a double-click gives
        // ClicSimple then DoubleClic (also the behaviour of the other platforms' areas).
        Embarquee,
        // A host that lists the program's item over the session bus: its primary action arrives as ClicSimple
        // and a double-click never does.
        StatusNotifier,
    };
    Q_ENUM(Genre)

    using QObject::QObject;

    // Whether the desktop has a notification area at the moment.
    virtual bool estDisponible() const = 0;
    virtual Genre genre() const = 0;

    virtual void setIcone(const QIcon& icone) = 0;
    virtual void setInfobulle(const QString& texte) = 0;
    // The icon's menu, which the area opens itself: on the right button where it embeds the icon (and on Windows
    // and macOS), and through the session bus for a host that draws the menus of its items.
    virtual void setMenu(QMenu* menu) = 0;

    // Adds the icon to the area, or removes it; either is harmless when already done.
    virtual void montre() = 0;
    virtual void cache() = 0;
    virtual bool estMontree() const = 0;

signals:
    void activee(ZoneNotification::Activation activation);
};

using FabriqueZoneNotification = std::function<std::unique_ptr<ZoneNotification>()>;

// The desktop's notification area through QSystemTrayIcon, or what a test put in its place.
std::unique_ptr<ZoneNotification> creeZoneNotification();

// Replaces the maker of notification areas (tests); returns the previous one. An empty function restores the
// desktop's.
FabriqueZoneNotification remplaceFabriqueZoneNotification(FabriqueZoneNotification fabrique);
