// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
// The combinations page in the window: built the first time it is shown, so that start-up does not pay for it,
// and the way back from one of its parts to the calculator.
#include "Unit1.h"

#include "BoiteMessage.h"
#include "PageAssociations.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ohmaton;

void TForm1::brancheAssociations()
{
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (m_pageAssociations || PageControl1->currentWidget() != TabSheetAssociations)
            return;
        m_pageAssociations = new PageAssociations(
            TabSheetAssociations, m_messages, [this] { return m_code.separateur(); },
            [this](double ohms, SerieIec serie) { envoieALaCalculatrice(ohms, serie); });
        auto* disposition = new QVBoxLayout(TabSheetAssociations);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(m_pageAssociations);
        if (auto* cible = m_pageAssociations->findChild<QLineEdit*>(QStringLiteral("EditCibleAssociations")))
            cible->setFocus(Qt::OtherFocusReason);
    });
}

// A part of three significant digits (E48 and finer) needs the third band; a two-digit one shows in the bands
// as they are.
void TForm1::envoieALaCalculatrice(double ohms, SerieIec serie)
{
    if (serie >= SerieIec::E48)
        m_code.setRadioGroupNbAnneaux(1);
    const Message message = m_code.PositionneAnneaux(ohms);
    afficheModele();
    PageControl1->setCurrentWidget(TabSheetRes);
    if (message != Message::Aucun)
        ShowMessage(QString::fromStdString(m_messages.texte(message)));
}
