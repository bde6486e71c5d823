// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LectureSaisie.h"
#include "TextesAccessibles.h"
#include "UnitLangue.h"

#include <QWidget>

#include <optional>

class DessinResistance;
class FiltreFrappe;
class LabelCliquable;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The calculator page (TabSheetRes): the search field, the band count, the band lists and their drawing, the result
// and the standard values. It owns the engine's model, mirrors it into its controls and hands every user change of
// the bands to the engine; it holds no rule of the colour code itself. The class spans the files named
// PageCalculatrice-*.cpp: the search field, the standard values, the names screen readers announce.
class PageCalculatrice : public QWidget
{
    Q_OBJECT

public:
    // Height the drawing of the resistor adds to the band group box, and so to the page and the window.
    static constexpr int HauteurDessin = 36;

    // messages and accessibles: the texts a translation may change, which the page reads at each use. The page
    // takes its font from parent, the window, as it makes its controls.
    PageCalculatrice(
        const ohmaton::MessagesLangue& messages, const ohmaton::TextesAccessibles& accessibles, QWidget* parent);
    ~PageCalculatrice() override;

    // The model: the translation gives it its colour names, the other pages read its separator.
    ohmaton::CodeCouleurs& code() { return m_code; }

    // Start-up's last step, once translated: the model's first state, shown.
    void demarre();
    // A new locale: its separator in the list entries and the texts, at once.
    void suitLocale();

    // What screen readers announce that follows only the captions, the colour names and the separator
    // (PageCalculatrice-Accessibles.cpp).
    void nommeControlesFixes();

    // The field the caret waits in whenever the page is entered.
    QLineEdit* champRecherche() const { return Edit1; }

    // The other pages' hand-overs: the band count as a click on its button, and a value typed in the search field
    // and read by the OK button, as a user gives it (PageCalculatrice-Recherche.cpp). The page must be shown.
    int nbAnneaux() const;
    // As a click on its radio button: the count already chosen changes nothing, since the group acts on a toggle.
    void choisitNbAnneaux(int nombre);
    // As a pick in the tolerance list (an item of ElementsTolerance), which three bands do not show: with them it
    // changes nothing.
    void choisitTolerance(int element);
    void tapeValeur(ohmaton::Etendu ohms);

private:
    void creeControles();
    void CalculValeur();
    void afficheModele();
    void disposeAnneaux();
    void creeListeCoefTemp();
    void placeCoefTemp(const QString& coefficient);
    void lisSeparateurLocale();

    // The names that follow the model (PageCalculatrice-Accessibles.cpp).
    void nommeControles();

    // The standard-value labels (PageCalculatrice-Normalisees.cpp).
    void connecteValeursNormalisees();
    void LabelValE6Click();
    void LabelValE12Click();
    void LabelValE24Click();
    void LabelValE48Click();
    void LabelValE96Click();
    void appliqueNormalisee(ohmaton::Serie serie);

    // The search field (PageCalculatrice-Recherche.cpp).
    void brancheChampRecherche();
    void debrancheChampRecherche();
    bool Edit1KeyPress(QKeyEvent* touche);
    void Edit1Enter();
    void Edit1Exit();
    void BoutonOKClick();
    // Writes a value into the field as a user would type it, so that the OK button reads it back as that value.
    void ecritValeurDansChamp(ohmaton::Etendu ohms);
    // The note under the result when the bands do not show every digit typed; a click on it shows them with five
    // bands.
    void afficheNoteChiffres();
    void LabelNoteChiffresClick();

    ohmaton::CodeCouleurs m_code;
    const ohmaton::MessagesLangue& m_messages;
    const ohmaton::TextesAccessibles& m_accessibles;
    FiltreFrappe* m_filtreEdit1 = nullptr; // owned by Edit1
    std::optional<ohmaton::SaisieLue> m_valeurTapee; // the value the OK button read, until the value changes otherwise

    QGroupBox* GroupBoxValRech = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* LabelOhms = nullptr;
    QPushButton* BoutonOK = nullptr;
    QGroupBox* RadioGroupNbAnneaux = nullptr;
    QButtonGroup* boutonsNbAnneaux = nullptr;
    QGroupBox* GroupBoxCouleurs = nullptr;
    QLabel* LabelAMultipl = nullptr;
    QLabel* LabelAToler = nullptr;
    QLabel* LabelACoefTemp = nullptr;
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
};
