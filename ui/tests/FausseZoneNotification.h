// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "ZoneNotification.h"

#include <QCursor>

// A notification area without a desktop: it records what the window asked of it and lets a test play the
// user's clicks on the icon.
class FausseZoneNotification : public ZoneNotification
{
public:
    FausseZoneNotification(Genre genreZone, bool disponible)
        : m_genre(genreZone)
        , m_disponible(disponible)
    {
    }

    bool estDisponible() const override { return m_disponible; }
    Genre genre() const override { return m_genre; }
    void setIcone(const QIcon& icone) override { m_icone = icone; }
    void setInfobulle(const QString& texte) override { m_infobulle = texte; }
    void setMenu(QMenu* menu) override { m_menu = menu; }
    void montre() override { m_montree = true; }
    void cache() override
    {
        m_montree = false;
        ++cachages;
    }
    bool estMontree() const override { return m_montree; }

    QString infobulle() const { return m_infobulle; }
    // The right button on an embedded icon opens the menu the window gave, at the pointer, as Qt's area does; a
    // session-bus host only passes the request on.
    void clique(Activation activation)
    {
        if (activation == Activation::Contexte && m_genre == Genre::Embarquee && m_menu)
            m_menu->popup(QCursor::pos());
        emit activee(activation);
    }

    int cachages = 0; // removals asked for, whether an icon was shown or not

private:
    const Genre m_genre;
    const bool m_disponible;
    QIcon m_icone;
    QString m_infobulle;
    QMenu* m_menu = nullptr;
    bool m_montree = false;
};

// While it lives, the windows made get a FausseZoneNotification; `zone` is the last one made.
class PoseFausseZone
{
public:
    explicit PoseFausseZone(ZoneNotification::Genre genre = ZoneNotification::Genre::Embarquee, bool disponible = true)
    {
        m_ancienne = remplaceFabriqueZoneNotification([this, genre, disponible] {
            auto nouvelle = std::make_unique<FausseZoneNotification>(genre, disponible);
            zone = nouvelle.get();
            ++fabrications;
            return nouvelle;
        });
    }
    ~PoseFausseZone() { remplaceFabriqueZoneNotification(std::move(m_ancienne)); }

    FausseZoneNotification* zone = nullptr;
    int fabrications = 0;

private:
    FabriqueZoneNotification m_ancienne;
};
