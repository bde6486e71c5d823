// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The SMD markings page in the window: its tab, whose page is built the first time it is shown, and the way a
// reading goes to the calculator page.
#include "Unit1.h"

#include "BoiteMessage.h"
#include "Controles.h"
#include "PageCalculatrice.h"
#include "PageCms.h"
#include "PageDifferee.h"

#include <QTabWidget>

using namespace ohmaton;

QWidget* TForm1::creeOngletCms()
{
    auto* page = new PageDifferee("TabSheetCms", PageControle::Cms, [this](QWidget& page) {
        return new PageCms(&page, TabSheetRes->code(), m_messages, m_accessibles,
            [this](const LectureMarquage& lecture) { afficheLectureDansCalculatrice(lecture); });
    });
    PageControl1->addTab(page, legendeIntegree("TabSheetCms"));
    return page;
}

// A reading goes as a user would take it: the band count its digits need (the engine's rule), the tolerance its
// scheme usually means (an EIA-96 part is a 1 % part, as a click on an E96 value gives 1 %), then its value typed
// in the search field, which keeps the tolerance chosen.
void TForm1::afficheLectureDansCalculatrice(const LectureMarquage& lecture)
{
    if (const Message refus = RefusCalculatrice(lecture); refus != Message::Aucun) {
        ShowMessage(QString::fromStdString(m_messages.texte(refus)));
        return;
    }
    TabSheetRes->choisitNbAnneaux(CodeCouleurs::NbAnneauxPour(lecture));
    if (lecture.tolerance != SansSelection)
        TabSheetRes->choisitTolerance(lecture.tolerance);
    tapeValeurDansCalculatrice(lecture.ohms);
}
