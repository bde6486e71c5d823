#include "ZoneNotification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QSystemTrayIcon>

#include <optional>

namespace {

// Whether a StatusNotifierItem host is registered on the session bus. This is the test Qt's own tray makes
// (once, when the first tray icon is created) to choose between the session-bus item and the embedded
// window, so asking the same question at the same moment gives the kind of area Qt is really using.
bool hoteStatusNotifierEnregistre()
{
    const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusInterface observateur(service, QStringLiteral("/StatusNotifierWatcher"), service, bus);
    return observateur.isValid() && observateur.property("IsStatusNotifierHostRegistered").toBool();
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

class ZoneNotificationSysteme final : public ZoneNotification
{
public:
    ZoneNotificationSysteme()
        : m_icone(this)
        , m_genre(hoteStatusNotifierEnregistre() ? Genre::StatusNotifier : Genre::Embarquee)
    {
        connect(&m_icone, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason raison) {
            if (const auto activation = traduit(raison))
                emit activee(*activation);
        });
    }

    bool estDisponible() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    Genre genre() const override { return m_genre; }
    void setIcone(const QIcon& icone) override { m_icone.setIcon(icone); }
    void setInfobulle(const QString& texte) override { m_icone.setToolTip(texte); }
    void montre() override { m_icone.show(); }
    void cache() override { m_icone.hide(); }
    bool estMontree() const override { return m_icone.isVisible(); }

private:
    QSystemTrayIcon m_icone;
    const Genre m_genre;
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
