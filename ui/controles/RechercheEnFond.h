// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "RetourTravail.h"

#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <optional>
#include <utility>

// A page's search that follows what is typed: a search of many parts, or the first one of a series, whose tables
// are built then, takes longer than a frame, so every search runs on a worker thread, one at a time. While one
// runs, only the latest request waits; the answer to a request the user has typed past is dropped, and only the
// answer to the latest one reaches the page.
template <typename Demande, typename Reponse>
class RechercheEnFond
{
public:
    // calcul runs on the worker thread and must touch nothing of the page; recoit and attente run in the page's
    // thread: the answer to the latest request, and the sign that a search lasts long enough to be noticed.
    RechercheEnFond(std::function<Reponse(const Demande&)> calcul, std::function<void(Reponse)> recoit,
        std::function<void()> attente)
        : m_calcul(std::move(calcul))
        , m_recoit(std::move(recoit))
    {
        m_attente.setSingleShot(true);
        m_attente.setInterval(100);
        QObject::connect(&m_attente, &QTimer::timeout, &m_attente, std::move(attente));
    }

    // A new request, which makes every earlier one stale.
    void demande(Demande demande)
    {
        const Numerotee nouvelle { ++m_numero, std::move(demande) };
        if (m_enCours)
            m_enAttente = nouvelle;
        else
            lance(nouvelle);
    }

    // The inputs no longer make a request (emptied, or refused): whatever is running or waiting is stale.
    void oublie()
    {
        ++m_numero;
        m_enAttente.reset();
        m_attente.stop();
    }

private:
    struct Numerotee {
        int numero;
        Demande demande;
    };

    void lance(Numerotee numerotee)
    {
        m_enCours = true;
        m_attente.start();
        // The page may be gone when the search ends (the window closed): the answer goes back through the page's
        // own way back, which runs it only while the page is there.
        QThreadPool::globalInstance()->start(
            [this, porte = m_retour.porte(), calcul = m_calcul, numerotee = std::move(numerotee)] {
                Reponse reponse = calcul(numerotee.demande);
                porte->renvoie([this, numero = numerotee.numero, reponse = std::move(reponse)]() mutable {
                    recoit(numero, std::move(reponse));
                });
            });
    }

    void recoit(int numero, Reponse reponse)
    {
        m_enCours = false;
        if (m_enAttente)
            lance(*std::exchange(m_enAttente, std::nullopt));
        if (numero != m_numero)
            return;
        m_attente.stop();
        m_recoit(std::move(reponse));
    }

    std::function<Reponse(const Demande&)> m_calcul;
    std::function<void(Reponse)> m_recoit;
    QTimer m_attente;
    int m_numero = 0; // of the latest request
    bool m_enCours = false;
    std::optional<Numerotee> m_enAttente;
    RetourTravail m_retour; // last: the first to go, so that no answer reaches the page as it is destroyed
};
