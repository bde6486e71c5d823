// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"
#include "MarquageCms.h"
#include "SeriesNormalisees.h"
#include "TextesAccessibles.h"
#include "UnitLangue.h"
#include "ZoneNotification.h"

#include <QWidget>

#include <memory>

class PageCalculatrice;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The main window: the frame around the pages (the tab row, the buttons below it, F1, the notification-area mode,
// the translation) and the hand-overs from one page to the calculator page (PageCalculatrice), which owns the
// engine's model. The class spans the files named Unit1-*.cpp.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // cheminTraduction: the translation file to apply at start-up when it exists.
    explicit TForm1(const QString& cheminTraduction, QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void creeControles();
    // The help, about and credits pages: their tabs now, their contents when first shown.
    QWidget* creePageAide();
    void creePagesAProposEtTraduction();
    void FormCreate(const QString& cheminTraduction);

    // What screen readers announce for the help and the links, and the links' place in the focus chain, for those
    // of the pages built so far.
    void nommeAideEtLiens();
    void ordonneLiens();

    // The quit button's glyph, redrawn where the palette would hide it.
    void metGlypheQuitter();

    void PageControl1Enter(QWidget* ancien, QWidget* nouveau);
    void FormShortCut(QKeyEvent* touche);

    // A value from another page, given to the calculator as a user gives it.
    void tapeValeurDansCalculatrice(ohmaton::Etendu ohms);

    // The SMD markings page (Unit1-OngletCms.cpp).
    QWidget* creeOngletCms();
    void afficheLectureDansCalculatrice(const ohmaton::LectureMarquage& lecture);

    // The combinations and divider pages, whose parts go to the calculator (Unit1-OngletsParties.cpp).
    QWidget* creeOngletAssociations();
    QWidget* creeOngletDiviseur();
    void affichePartieDansCalculatrice(double ohms, ohmaton::SerieIec serie);

    // The notification-area mode (Unit1-Notification.cpp).
    void PrepareModeNotification();
    void BoutonReduireClick();
    void NotificationIcone(ZoneNotification::Activation activation);
    void Afficher();
    void Quitter1Click();
    void FormClose();

    ohmaton::MessagesLangue m_messages;
    ohmaton::TextesAccessibles m_accessibles;
    bool m_dejaActivee = false; // the window's first activation has put the focus into the search field
    QColor m_fondGlypheQuitter; // the button colour the quit glyph was last chosen for
    std::unique_ptr<ZoneNotification> IconeData; // null until start-up has prepared it

    QTabWidget* PageControl1 = nullptr;
    PageCalculatrice* TabSheetRes = nullptr;
    QWidget* TabSheetCms = nullptr;
    QWidget* TabSheetAssociations = nullptr;
    QWidget* TabSheetDiviseur = nullptr;
    QWidget* TabSheetAide = nullptr;
    QWidget* TabSheetAPropos = nullptr;
    QWidget* TabSheetTraduction = nullptr;
    QPushButton* BoutonReduire = nullptr;
    QPushButton* BoutonQuitter = nullptr;
    QLabel* ImageIcone = nullptr;
    QMenu* PopupMenuIcone = nullptr;

    QPlainTextEdit* MemoAide = nullptr; // null until the help page is first shown
    QLabel* LabelVersion = nullptr; // null until the about page is first shown
};
