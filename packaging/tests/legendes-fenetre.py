#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
"""Prints what a screen reader reads of a running program's windows: the name of every accessible object, one a
line, as the program publishes them on the accessibility bus (AT-SPI). Waits for the program to appear there.
    legendes-fenetre.py PID [SECONDS]        Exit status: 0 printed, 1 the program did not appear in time."""

import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPRIETES = "org.freedesktop.DBus.Properties"


def bus_accessibilite():
    adresse = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(adresse)


def noms(bus, service, chemin):
    objet = bus.get_object(service, chemin, introspect=False)
    yield str(objet.Get(ACCESSIBLE, "Name", dbus_interface=PROPRIETES)).strip()
    for enfant, chemin_enfant in objet.GetChildren(dbus_interface=ACCESSIBLE):
        yield from noms(bus, enfant, chemin_enfant)


def application(bus, pid):
    """The program's entry under the desktop's root, once its main window is there."""
    racine = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", introspect=False)
    pilote = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    for service, chemin in racine.GetChildren(dbus_interface=ACCESSIBLE):
        if pilote.GetConnectionUnixProcessID(service, dbus_interface="org.freedesktop.DBus") != pid:
            continue
        objet = bus.get_object(service, chemin, introspect=False)
        if objet.Get(ACCESSIBLE, "ChildCount", dbus_interface=PROPRIETES) > 0:
            return service, chemin
    return None


def main():
    pid = int(sys.argv[1])
    fin = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 15)
    bus = bus_accessibilite()
    while True:
        try:
            trouvee = application(bus, pid)
        except dbus.DBusException:
            trouvee = None  # the program is still joining the bus
        if trouvee:
            print("\n".join(nom for nom in noms(bus, *trouvee) if nom))
            return 0
        if time.monotonic() > fin:
            print(f"process {pid} did not appear on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
