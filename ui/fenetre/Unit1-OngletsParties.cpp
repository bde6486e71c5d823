// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The combinations and divider pages in the window: their tabs, whose pages are built the first time they are
// shown, and the way one of their parts goes to the calculator page.
#include "Unit1.h"

#include "Controles.h"
#include "PageAssociations.h"
#include "PageCalculatrice.h"
#include "PageDifferee.h"
#include "PageDiviseur.h"

#include <QTabWidget>

using namespace ohmaton;

QWidget* TForm1::creeOngletAssociations()
{
    auto* page = new PageDifferee("TabSheetAssociations", PageControle::Associations, [this](QWidget& page) {
        return new PageAssociations(
            &page, m_messages, [this] { return TabSheetRes->code().separateur(); },
            [this](double ohms, SerieIec serie) { affichePartieDansCalculatrice(ohms, serie); });
    });
    PageControl1->addTab(page, legendeIntegree("TabSheetAssociations"));
    return page;
}

QWidget* TForm1::creeOngletDiviseur()
{
    auto* page = new PageDifferee("TabSheetDiviseur", PageControle::Diviseur, [this](QWidget& page) {
        return new PageDiviseur(
            &page, m_messages, [this] { return TabSheetRes->code().separateur(); },
            [this](double ohms, SerieIec serie) { affichePartieDansCalculatrice(ohms, serie); });
    });
    PageControl1->addTab(page, legendeIntegree("TabSheetDiviseur"));
    return page;
}

// A part goes with the band count its series' digits take (the engine's rule), then its value typed in the search
// field.
void TForm1::affichePartieDansCalculatrice(double ohms, SerieIec serie)
{
    TabSheetRes->choisitNbAnneaux(TabSheetRes->code().NbAnneauxPourPartie(serie));
    tapeValeurDansCalculatrice(ohms);
}
