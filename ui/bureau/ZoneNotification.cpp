// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ZoneNotification.h"

#include <QSystemTrayIcon>
#ifdef OHMATON_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#endif

#include <optional>

namespace {

// Whether a StatusNotifierItem host is registered on the session bus. This is the test Qt's own tray makes
// (once, when the first tray icon is created) to choose between the session-bus item and the embedded
// window, so asking the same question at the same moment gives the kind of area Qt is really using.
bool hoteStatusNotifierEnregistre()
{
#ifndef OHMATON_DBUS
    return false; // no session bus (Windows, macOS, or a Qt built without it): Qt embeds its icon
#else
    const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusInterface observateur(service, QStringLiteral("/StatusNotifierWatcher"), service, bus);
    return observateur.isValid() && observateur.property("IsStatusNotifierHostRegistered").toBool();
#endif
}

// Qt's reasons in our terms; none for a reason Qt could not tell.
std::optional<ZoneNotification::Activation> traduit(QSystemTrayIcon::ActivationReason raison)
{
    switch (raison) {
    case QSystemTrayIcon::DoubleClick:
        return ZoneNotification::Activation::DoubleClic;
    case QSystemTrayIcon::Trigger:
        return ZoneNotification::Activation::ClicSimple;
    case QSystemTrayIcon::Context:
        return ZoneNotification::Activation::Contexte;
    case QSystemTrayIcon::MiddleClick:
        return ZoneNotification::Activation::ClicMilieu;
    case QSystemTrayIcon::Unknown:
        break;
    }
    return std::nullopt;
}

// The record is made at start-up; the desktop's icon behind it only when first needed. Making a QSystemTrayIcon
// asks the session bus, synchronously, whether a StatusNotifierItem host is there, and the kind of area is asked
// the same: a few round trips to the bus daemon before the window could show, for an icon most runs never show.
class ZoneNotificationSysteme final : public ZoneNotification
{
public:
    bool estDisponible() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    Genre genre() const override { return icone().genre; }
    void setIcone(const QIcon& image) override
    {
        m_image = image;
        if (m_icone)
            m_icone->systeme.setIcon(image);
    }
    void setInfobulle(const QString& texte) override
    {
        m_infobulle = texte;
        if (m_icone)
            m_icone->systeme.setToolTip(texte);
    }
    void setMenu(QMenu* menu) override
    {
        m_menu = menu;
        if (m_icone)
            m_icone->systeme.setContextMenu(menu);
    }
    void montre() override { icone().systeme.show(); }
    void cache() override
    {
        if (m_icone)
            m_icone->systeme.hide();
    }
    bool estMontree() const override { return m_icone && m_icone->systeme.isVisible(); }

private:
    struct Icone {
        explicit Icone(ZoneNotificationSysteme* zone)
            : systeme(zone)
            , genre(hoteStatusNotifierEnregistre() ? Genre::StatusNotifier : Genre::Embarquee)
        {
        }
        QSystemTrayIcon systeme; // made first: Qt chooses its kind of area when the first one is made
        const Genre genre;
    };

    Icone& icone() const
    {
        if (!m_icone) {
            auto* zone = const_cast<ZoneNotificationSysteme*>(this);
            m_icone = std::make_unique<Icone>(zone);
            m_icone->systeme.setIcon(m_image);
            m_icone->systeme.setToolTip(m_infobulle);
            m_icone->systeme.setContextMenu(m_menu);
            connect(
                &m_icone->systeme, &QSystemTrayIcon::activated, zone, [zone](QSystemTrayIcon::ActivationReason raison) {
                    if (const auto activation = traduit(raison))
                        emit zone->activee(*activation);
                });
        }
        return *m_icone;
    }

    QIcon m_image;
    QString m_infobulle;
    QMenu* m_menu = nullptr;
    mutable std::unique_ptr<Icone> m_icone;
};

FabriqueZoneNotification& fabriqueCourante()
{
    static FabriqueZoneNotification fabrique;
    return fabrique;
}

} // namespace

std::unique_ptr<ZoneNotification> creeZoneNotification()
{
    if (fabriqueCourante())
        return fabriqueCourante()();
    return std::make_unique<ZoneNotificationSysteme>();
}

FabriqueZoneNotification remplaceFabriqueZoneNotification(FabriqueZoneNotification fabrique)
{
    return std::exchange(fabriqueCourante(), std::move(fabrique));
}
