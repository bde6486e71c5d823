// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

// The way back from a worker thread to the object that gave it work, which owns this. The worker keeps only the
// door (porte), shared: through it, an answer is queued to the owner's thread while the owner is there. The owner's
// destruction closes the door first, under the same lock, so nothing is queued after; what was queued before goes
// with this object's own events. Nothing here depends on the application object, which may be going away at exit.
class RetourTravail : public QObject
{
public:
    class Porte
    {
    public:
        // Runs reponse in the owner's thread once its events come round, unless the owner is gone by then.
        // Any thread may call it.
        void renvoie(std::function<void()> reponse);

    private:
        friend class RetourTravail;
        std::mutex m_verrou;
        RetourTravail* m_retour = nullptr; // null once the owner is gone
    };

    RetourTravail();
    ~RetourTravail() override;
    RetourTravail(const RetourTravail&) = delete;
    RetourTravail& operator=(const RetourTravail&) = delete;

    // For a worker to take with it.
    std::shared_ptr<Porte> porte() const { return m_porte; }

private:
    std::shared_ptr<Porte> m_porte;
};
