// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PageDifferee.h"

#include "LegendeControle.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

PageDifferee::PageDifferee(const char* nom, ohmaton::PageControle contenu, Construction construction)
    : m_contenu(contenu)
    , m_construction(std::move(construction))
{
    setObjectName(QLatin1String(nom));
}

bool PageDifferee::attend(const std::string& nom) const
{
    const auto controles = ohmaton::controlesIntegres();
    return !construite() && std::any_of(controles.begin(), controles.end(), [&](const ohmaton::ControleIntegre& c) {
        return c.page == m_contenu && c.nom == nom;
    });
}

std::string PageDifferee::legende(const std::string& nom) const
{
    const auto traduite = m_legendes.find(nom);
    return traduite != m_legendes.end() ? traduite->second : std::string(ohmaton::legendeIntegree(nom));
}

void PageDifferee::setLegende(const std::string& nom, const std::string& texte)
{
    m_legendes[nom] = texte;
}

void PageDifferee::showEvent(QShowEvent* evenement)
{
    if (!construite()) {
        // The page is already visible here, and a child made now stays hidden until it is shown.
        QWidget* contenu = std::exchange(m_construction, nullptr)(*this);
        auto* disposition = new QVBoxLayout(this);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(contenu);
        for (const auto& [nom, texte] : m_legendes)
            if (QObject* controle = contenu->findChild<QObject*>(QString::fromStdString(nom)))
                ecritLegendeControle(*controle, QString::fromStdString(texte));
        m_legendes.clear();
        contenu->show();
    }
    QWidget::showEvent(evenement);
}
