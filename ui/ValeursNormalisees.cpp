// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "BoiteMessage.h"
#include "LabelCliquable.h"
#include "Unit1.h"

#include <QString>

using namespace ohmaton;

// The five standard-value labels are links: a click makes that series' nearest value the current value.
void TForm1::connecteValeursNormalisees()
{
    using Gestionnaire = void (TForm1::*)();
    const Gestionnaire gestionnaires[NombreSeries] = { &TForm1::LabelValE6Click, &TForm1::LabelValE12Click,
        &TForm1::LabelValE24Click, &TForm1::LabelValE48Click, &TForm1::LabelValE96Click };
    for (int s = 0; s < NombreSeries; ++s)
        connect(LabelValE[s], &LabelCliquable::clicked, this, gestionnaires[s]);
}

void TForm1::LabelValE6Click()
{
    appliqueNormalisee(Serie::E6);
}

void TForm1::LabelValE12Click()
{
    appliqueNormalisee(Serie::E12);
}

void TForm1::LabelValE24Click()
{
    appliqueNormalisee(Serie::E24);
}

void TForm1::LabelValE48Click()
{
    appliqueNormalisee(Serie::E48);
}

void TForm1::LabelValE96Click()
{
    appliqueNormalisee(Serie::E96);
}

void TForm1::appliqueNormalisee(Serie serie)
{
    const Message message = m_code.AppliqueNormalisee(serie);
    // A refused value still leaves the series' tolerance and band count behind, so the controls follow the
    // model before the message box opens over them.
    afficheModele();
    if (message != Message::Aucun)
        ShowMessage(QString::fromStdString(m_messages.texte(message)));
}
