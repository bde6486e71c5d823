// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LabelParties.h"

#include "Controles.h"
#include "LabelCliquable.h"

#include <QHBoxLayout>

LabelParties::LabelParties(QWidget* parent, const QString& nom, const ohmaton::MessagesLangue& messages)
    : QWidget(parent)
    , m_messages(messages)
    , m_ligne(new QHBoxLayout(this))
{
    setObjectName(nom);
    m_ligne->setContentsMargins(0, 0, 0, 0);
    m_ligne->setSpacing(0);
    m_ligne->addStretch(1);
}

// The operators as words: a screen reader reads "//" as two slashes.
QString LabelParties::dit(const std::vector<ohmaton::Jeton>& jetons) const
{
    QString phrase;
    for (const ohmaton::Jeton& jeton : jetons) {
        if (jeton.texte == " + ")
            phrase += QLatin1Char(' ') + ::texte(m_messages.assocEnSerie) + QLatin1Char(' ');
        else if (jeton.texte == " // ")
            phrase += QLatin1Char(' ') + ::texte(m_messages.assocEnParallele) + QLatin1Char(' ');
        else
            phrase += ::texte(jeton.texte);
    }
    return phrase;
}

void LabelParties::montre(const ohmaton::Association& association, char separateur)
{
    efface();
    const std::vector<ohmaton::Jeton> jetons = ohmaton::JetonsAssociation(association, separateur);
    const std::vector<ohmaton::PlacePartie> places = ohmaton::PlacesParties(association, separateur);
    for (const ohmaton::Jeton& jeton : jetons) {
        m_texte += ::texte(jeton.texte);
        if (jeton.partie < 0) {
            auto* operateur = new QLabel(::texte(jeton.texte), this);
            operateur->setTextFormat(Qt::PlainText);
            m_morceaux.push_back(operateur);
            continue;
        }
        auto* lien = new LabelCliquable(this);
        lien->setTextFormat(Qt::PlainText);
        ecritTexte(lien, ::texte(jeton.texte));
        lien->setCouleurTexte(QColor(0, 0, 128)); // navy, as the other links; a lighter blue on a dark theme
        QFont souligne = lien->font();
        souligne.setUnderline(true);
        lien->setFont(souligne);
        lien->setCursor(Qt::PointingHandCursor);
        const ohmaton::PlacePartie& place = places[static_cast<size_t>(jeton.partie)];
        lien->setAccessibleName(place.avec.empty() ? lien->text()
                                                   : lien->text() + QStringLiteral(", ")
                    + ::texte(place.enParallele ? m_messages.assocEnParallele : m_messages.assocEnSerie)
                    + QLatin1Char(' ') + dit(place.avec));
        lien->setToolTip(::texte(m_messages.assocClic));
        const double ohms = association.parties[static_cast<size_t>(jeton.partie)];
        connect(lien, &LabelCliquable::clicked, this, [this, ohms] { emit partieChoisie(ohms); });
        m_morceaux.push_back(lien);
        m_liens.push_back(lien);
    }
    // On a row already shown, shown now: a layout shows the children it is given only when the event loop comes
    // round, and until then Tab would pass over them. On a hidden one they show with it.
    for (size_t i = 0; i < m_morceaux.size(); ++i) {
        m_ligne->insertWidget(static_cast<int>(i), m_morceaux[i]);
        if (isVisible())
            m_morceaux[i]->show();
    }
    setAccessibleName(dit(jetons));
}

void LabelParties::efface()
{
    // Later, not now: the part whose click brought the calculator forward may still be in its own handler.
    for (QWidget* morceau : m_morceaux) {
        morceau->hide();
        morceau->deleteLater();
    }
    m_morceaux.clear();
    m_liens.clear();
    m_texte.clear();
    setAccessibleName({});
}
