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
        return new PageCms(&page, TabSheetRes->code(), m_messages,
            [this](const LectureMarquage& lecture) { afficheLectureDansCalculatrice(lecture); });
    });
    PageControl1->addTab(page, legendeIntegree("TabSheetCms"));
    return page;
}

// A reading goes as a user would take it: the band count its digits need (the engine's rule), then its value typed
// in the search field.
void TForm1::afficheLectureDansCalculatrice(const LectureMarquage& lecture)
{
    if (const Message refus = RefusCalculatrice(lecture); refus != Message::Aucun) {
        ShowMessage(QString::fromStdString(m_messages.texte(refus)));
        return;
    }
    TabSheetRes->choisitNbAnneaux(CodeCouleurs::NbAnneauxPour(lecture));
    tapeValeurDansCalculatrice(lecture.ohms);
}
