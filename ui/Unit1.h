// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LectureSaisie.h"
#include "MarquageCms.h"
#include "TextesAccessibles.h"
#include "UnitLangue.h"
#include "ZoneNotification.h"

#include <QWidget>

#include <memory>
#include <optional>

class DessinResistance;
class FiltreFrappe;
class LabelCliquable;
class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The main window. It owns the engine's model, mirrors it into its controls and hands every user change of
// the bands to the engine; it holds no rule of the colour code itself.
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
    void creePageResistance();
    void creePageAide();
    void creePagesAProposEtTraduction();
    void FormCreate(const QString& cheminTraduction);

    void CalculValeur();
    void afficheModele();
    void disposeAnneaux();
    void creeListeCoefTemp();
    void placeCoefTemp(const QString& coefficient);
    void lisSeparateurLocale();

    // What screen readers announce and tooltips show (NomsAccessibles.cpp): the names that follow the captions
    // and the list entries, then those that follow the model.
    void nommeControlesFixes();
    void nommeControles();

    // The quit button's glyph, redrawn where the palette would hide it.
    void metGlypheQuitter();

    void PageControl1Enter(QWidget* ancien, QWidget* nouveau);
    void FormShortCut(QKeyEvent* touche);

    // The standard-value labels (ValeursNormalisees.cpp).
    void connecteValeursNormalisees();
    void LabelValE6Click();
    void LabelValE12Click();
    void LabelValE24Click();
    void LabelValE48Click();
    void LabelValE96Click();
    void appliqueNormalisee(ohmaton::Serie serie);

    // The search field (ChampRecherche.cpp).
    void brancheChampRecherche();
    void debrancheChampRecherche();
    bool Edit1KeyPress(QKeyEvent* touche);
    void Edit1Enter();
    void Edit1Exit();
    void BoutonOKClick();
    // The note under the result when the bands do not show every digit typed; a click on it shows them with five
    // bands.
    void afficheNoteChiffres();
    void LabelNoteChiffresClick();

    // A value from another page, given to the calculator as a user gives it (ChampRecherche.cpp).
    void tapeValeurDansCalculatrice(ohmaton::Etendu ohms);

    // The SMD markings page (OngletCms.cpp).
    QWidget* creeOngletCms();
    void afficheLectureDansCalculatrice(const ohmaton::LectureMarquage& lecture);

    // The combinations page (OngletAssociations.cpp).
    QWidget* creeOngletAssociations();
    void afficheAssociationDansCalculatrice(double ohms, ohmaton::SerieIec serie);

    // The notification-area mode (ModeNotification.cpp).
    void PrepareModeNotification();
    void BoutonReduireClick();
    void NotificationIcone(ZoneNotification::Activation activation);
    void Afficher();
    void Quitter1Click();
    void FormClose();

    ohmaton::CodeCouleurs m_code;
    ohmaton::MessagesLangue m_messages;
    FiltreFrappe* m_filtreEdit1 = nullptr; // owned by Edit1
    std::optional<ohmaton::SaisieLue> m_valeurTapee; // the value the OK button read, until the value changes otherwise
    ohmaton::TextesAccessibles m_accessibles;
    bool m_dejaActivee = false; // the window's first activation has put the focus into the search field
    QColor m_fondGlypheQuitter; // the button colour the quit glyph was last chosen for
    std::unique_ptr<ZoneNotification> IconeData; // null until start-up has prepared it

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetRes = nullptr;
    QWidget* TabSheetCms = nullptr;
    QWidget* TabSheetAssociations = nullptr;
    QWidget* TabSheetAide = nullptr;
    QWidget* TabSheetAPropos = nullptr;
    QWidget* TabSheetTraduction = nullptr;
    QPushButton* BoutonReduire = nullptr;
    QPushButton* BoutonQuitter = nullptr;
    QLabel* ImageIcone = nullptr;
    QMenu* PopupMenuIcone = nullptr;

    QGroupBox* GroupBoxValRech = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* LabelOhms = nullptr;
    QPushButton* BoutonOK = nullptr;
    QGroupBox* RadioGroupNbAnneaux = nullptr;
    QButtonGroup* boutonsNbAnneaux = nullptr;
    QGroupBox* GroupBoxCouleurs = nullptr;
    QLabel* LabelAMultipl = nullptr;
    QLabel* LabelAToler = nullptr;
    QComboBox* ComboBoxChiffre1 = nullptr;
    QComboBox* ComboBoxChiffre2 = nullptr;
    QComboBox* ComboBoxChiffre3 = nullptr;
    QComboBox* ComboBoxMultipl = nullptr;
    QComboBox* ComboBoxTolerance = nullptr;
    QComboBox* ComboBoxCoefTemp = nullptr; // made when six bands are first shown
    DessinResistance* PaintBoxResistance = nullptr;
    QGroupBox* GroupBoxResultat = nullptr;
    QLabel* LabelValeur1 = nullptr;
    QLabel* LabelValeur = nullptr;
    QLabel* LabelTolerance1 = nullptr;
    QLabel* LabelTolerance = nullptr;
    QLabel* LabelCoefTemp = nullptr;
    QLabel* LabelCouleurs = nullptr;
    QGroupBox* GroupBoxNormalisees = nullptr;
    QLabel* LabelSerieE[ohmaton::NombreSeries] = {};
    LabelCliquable* LabelValE[ohmaton::NombreSeries] = {};
    LabelCliquable* LabelNoteChiffres = nullptr;
    QPlainTextEdit* MemoAide = nullptr;
    QLabel* LabelVersion = nullptr;
};
