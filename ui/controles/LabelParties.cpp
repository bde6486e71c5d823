// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "LabelParties.h"

#include "Contraste.h"

LabelParties::LabelParties(QWidget* parent, const QString& nom)
    : QLabel(parent)
{
    setObjectName(nom);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The style's link blue is dark navy on a dark theme too.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Link, couleurLisible(couleurs.color(QPalette::Link), couleurs.color(QPalette::Window)));
    setPalette(couleurs);
    connect(this, &QLabel::linkActivated, this, [this](const QString& lien) {
        bool nombre = false;
        const int partie = lien.toInt(&nombre);
        if (nombre && partie >= 0 && partie < static_cast<int>(m_parties.size()))
            emit partieChoisie(m_parties[static_cast<size_t>(partie)]);
    });
}

void LabelParties::montre(const ohmaton::Association& association, char separateur)
{
    QString html;
    for (const ohmaton::Jeton& jeton : ohmaton::JetonsAssociation(association, separateur)) {
        const QString morceau = QString::fromStdString(jeton.texte).toHtmlEscaped();
        html += jeton.partie < 0 ? morceau : QStringLiteral("<a href=\"%1\">%2</a>").arg(jeton.partie).arg(morceau);
    }
    m_parties.assign(association.parties.begin(), association.parties.begin() + association.nbParties());
    setText(html);
}

void LabelParties::efface()
{
    m_parties.clear();
    clear();
}
