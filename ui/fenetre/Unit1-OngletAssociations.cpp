// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The combinations page in the window: its tab, whose page is built the first time it is shown, and the way one
// of its parts goes to the calculator page.
#include "Unit1.h"

#include "Controles.h"
#include "PageAssociations.h"
#include "PageCalculatrice.h"
#include "PageDifferee.h"

#include <QTabWidget>

using namespace ohmaton;

QWidget* TForm1::creeOngletAssociations()
{
    auto* page = new PageDifferee("TabSheetAssociations", PageControle::Associations, [this](QWidget& page) {
        return new PageAssociations(
            &page, m_messages, [this] { return TabSheetRes->code().separateur(); },
            [this](double ohms, SerieIec serie) { afficheAssociationDansCalculatrice(ohms, serie); });
    });
    PageControl1->addTab(page, legendeIntegree("TabSheetAssociations"));
    return page;
}

// The parts of E48 and finer series have three significant digits, which take five bands or six; a count that
// shows them already stays, as does any count for the two digits of the coarser series.
void TForm1::afficheAssociationDansCalculatrice(double ohms, SerieIec serie)
{
    if (serie >= SerieIec::E48 && TabSheetRes->nbAnneaux() < 5)
        TabSheetRes->choisitNbAnneaux(5);
    tapeValeurDansCalculatrice(ohms);
}
