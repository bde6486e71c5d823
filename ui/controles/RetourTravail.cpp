// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "RetourTravail.h"

#include <utility>

RetourTravail::RetourTravail()
    : m_porte(std::make_shared<Porte>())
{
    m_porte->m_retour = this;
}

RetourTravail::~RetourTravail()
{
    // Waits for any renvoie in progress, which may still be using this object.
    const std::lock_guard verrou(m_porte->m_verrou);
    m_porte->m_retour = nullptr;
}

void RetourTravail::Porte::renvoie(std::function<void()> reponse)
{
    const std::lock_guard verrou(m_verrou);
    // The lock is held through the post so m_retour stays alive; reponse runs later, outside it,
    // and may call renvoie itself.
    if (m_retour)
        QMetaObject::invokeMethod(m_retour, std::move(reponse), Qt::QueuedConnection);
}
