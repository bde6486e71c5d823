// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The least of a StatusNotifierItem host that lets a program see one on the session bus: the watcher service,
// reporting a registered host, which prints the bus name of each item that registers, one a line. The test
// script then plays the host's side by calling the item's methods with dbus-send.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QObject>
#include <QStringList>

#include <cstdio>

class Observateur : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hoteEnregistre)
    Q_PROPERTY(int ProtocolVersion READ versionProtocole)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ elements)

public:
    bool hoteEnregistre() const { return true; }
    int versionProtocole() const { return 0; }
    QStringList elements() const { return m_elements; }

public slots:
    void RegisterStatusNotifierItem(const QString& service)
    {
        m_elements << service;
        std::printf("%s\n", qPrintable(service));
        std::fflush(stdout);
    }
    void RegisterStatusNotifierHost(const QString&) { }

private:
    QStringList m_elements;
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Observateur observateur;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &observateur,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        || !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fprintf(stderr, "FauxHoteStatusNotifier: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}

#include "FauxHoteStatusNotifier.moc"
