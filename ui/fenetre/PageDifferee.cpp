// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PageDifferee.h"

#include "LegendeControle.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// A control of the content by name; the content may be the control itself (the help's field).
template <typename T>
T* controleDe(QWidget* contenu, const std::string& nom)
{
    const QString nomQt = QString::fromStdString(nom);
    if (contenu->objectName() == nomQt)
        return qobject_cast<T*>(contenu);
    return contenu->findChild<T*>(nomQt);
}

} // namespace

PageDifferee::PageDifferee(const char* nom, ohmaton::PageControle contenu, Construction construction, Textes textes)
    : m_contenu(contenu)
    , m_textes(std::move(textes))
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

void PageDifferee::placeApres(const std::string& nom, const std::string& legende, int ecart)
{
    m_placements.push_back({ nom, legende, ecart });
}

QString* PageDifferee::texteEnAttente(const std::string& nom)
{
    const auto texte = m_textes.find(nom);
    return construite() || texte == m_textes.end() ? nullptr : &texte->second;
}

void PageDifferee::construis()
{
    if (construite())
        return;
    QWidget* contenu = std::exchange(m_construction, nullptr)(*this);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(contenu);
    for (const auto& [nom, texte] : m_legendes)
        if (QObject* controle = controleDe<QObject>(contenu, nom))
            ecritLegendeControle(*controle, QString::fromStdString(texte));
    m_legendes.clear();
    for (const Placement& p : m_placements) {
        auto* label = controleDe<QLabel>(contenu, p.nom);
        const auto* legende = controleDe<QLabel>(contenu, p.legende);
        if (label && legende)
            label->move(legende->x() + legende->width() + p.ecart, label->y());
    }
    m_placements.clear();
    for (const auto& [nom, texte] : m_textes)
        if (auto* champ = controleDe<QPlainTextEdit>(contenu, nom))
            champ->setPlainText(texte);
    m_textes.clear();
    // A child made while the page is visible stays hidden until it is shown; made while it is hidden, it shows
    // with it.
    contenu->show();
    // Sized now rather than at the layout's next pass, which waits for the event loop: a click or a grab that
    // follows the showing finds the controls where they are drawn. (The layout passes over a hidden widget, so
    // this comes after show.)
    disposition->activate();
    emit contenuConstruit();
}

void PageDifferee::showEvent(QShowEvent* evenement)
{
    construis();
    QWidget::showEvent(evenement);
}
