// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "PageCalculatrice.h"

#include "BoiteMessage.h"
#include "LabelCliquable.h"

#include <QString>

using namespace ohmaton;

// The five standard-value labels are links: a click makes that series' nearest value the current value.
void PageCalculatrice::connecteValeursNormalisees()
{
    using Gestionnaire = void (PageCalculatrice::*)();
    const Gestionnaire gestionnaires[NombreSeries] = { &PageCalculatrice::LabelValE6Click,
        &PageCalculatrice::LabelValE12Click, &PageCalculatrice::LabelValE24Click, &PageCalculatrice::LabelValE48Click,
        &PageCalculatrice::LabelValE96Click };
    for (int s = 0; s < NombreSeries; ++s)
        connect(LabelValE[s], &LabelCliquable::clicked, this, gestionnaires[s]);
}

void PageCalculatrice::LabelValE6Click()
{
    appliqueNormalisee(Serie::E6);
}

void PageCalculatrice::LabelValE12Click()
{
    appliqueNormalisee(Serie::E12);
}

void PageCalculatrice::LabelValE24Click()
{
    appliqueNormalisee(Serie::E24);
}

void PageCalculatrice::LabelValE48Click()
{
    appliqueNormalisee(Serie::E48);
}

void PageCalculatrice::LabelValE96Click()
{
    appliqueNormalisee(Serie::E96);
}

void PageCalculatrice::appliqueNormalisee(Serie serie)
{
    const Message message = m_code.AppliqueNormalisee(serie);
    // A refused value still leaves the series' tolerance and band count behind, so the controls follow the
    // model before the message box opens over them.
    afficheModele();
    ecritValeurDansChamp(m_code.Valeur());
    if (message != Message::Aucun)
        ShowMessage(QString::fromStdString(m_messages.texte(message)));
}
