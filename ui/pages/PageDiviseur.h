// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "DessinDiviseur.h"
#include "Diviseur.h"
#include "RechercheEnFond.h"
#include "UnitLangue.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class LabelParties;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

// The voltage divider page: what is asked (a voltage from another, a ratio, or a regulator's feedback), the series,
// one or two parts per leg and the parts' bounds, and the best dividers, best first. It follows the request as it
// is typed, searching in the background. One divider at a time is drawn and detailed (its current, the power in
// each resistor, the worst case its tolerances allow); a click on a part takes it to the calculator.
class PageDiviseur : public QWidget
{
    Q_OBJECT

public:
    // The most dividers shown: the search gives the best with 2, 3 and 4 parts and, for each, the best on the other
    // side of the asked output.
    static constexpr int MaxPonts = 6;

    // Takes a part's value (ohms) and its series to the calculator page.
    using VersCalculatrice = std::function<void(double ohms, ohmaton::SerieIec serie)>;

    // messages: the texts a translation may have changed; separateur gives the decimal separator of typed and
    // shown values at the time of each reading.
    PageDiviseur(QWidget* parent, const ohmaton::MessagesLangue& messages, std::function<char()> separateur,
        VersCalculatrice versCalculatrice);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    struct Reponse {
        ohmaton::DemandeDiviseur demande;
        ohmaton::ReponseDiviseur reponse;
    };
    // The request the page's fields make, or why they make none (empty: a field still to fill, nothing to say).
    using DemandeLue = std::variant<ohmaton::DemandeDiviseur, QString>;

    void creeFormulaire(QVBoxLayout* page);
    void creeReponses(QVBoxLayout* page);
    void suitGenre();
    QLabel* legendeDe(const QLineEdit* champ) const;
    QString nomTension(const QLineEdit* champ) const;
    DessinDiviseur::Textes textesDessin() const;
    DemandeLue litDemande() const;
    void demande();
    void recoit(Reponse reponse);
    void efface(const QString& message);
    void etat(const QString& message);
    void montrePont(int ligne);
    void cliqueLien(int ligne, int branche, const QString& lien);

    const ohmaton::MessagesLangue& m_messages;
    std::function<char()> m_separateur;
    VersCalculatrice m_versCalculatrice;

    QComboBox* ComboBoxGenreDiviseur = nullptr;
    QLineEdit* EditVeDiviseur = nullptr;
    QLineEdit* EditRapportDiviseur = nullptr;
    QLineEdit* EditVrefDiviseur = nullptr;
    QLineEdit* EditVsDiviseur = nullptr;
    QLineEdit* EditIadjDiviseur = nullptr;
    QComboBox* ComboBoxSerieDiviseur = nullptr;
    QComboBox* ComboBoxBrancheDiviseur = nullptr;
    QComboBox* ComboBoxToleranceDiviseur = nullptr;
    QLineEdit* EditRminDiviseur = nullptr;
    QLineEdit* EditRmaxDiviseur = nullptr;
    QLineEdit* EditR2MaxDiviseur = nullptr;
    QLineEdit* EditExclusDiviseur = nullptr;
    DessinDiviseur* DessinDiviseur_ = nullptr;
    QButtonGroup* m_choix = nullptr;
    std::array<QRadioButton*, MaxPonts> RadiosPont {};
    std::array<std::array<LabelParties*, 2>, MaxPonts> LabelsBranche {}; // R1 and R2, their parts as links
    std::array<QLabel*, MaxPonts> LabelsSortie {};
    std::array<QLabel*, MaxPonts> LabelsEcart {};
    QLabel* LabelCourantDiviseur = nullptr;
    QLabel* LabelPireCasDiviseur = nullptr;
    QLabel* LabelEtatDiviseur = nullptr;

    std::optional<Reponse> m_affichee;
    RechercheEnFond<ohmaton::DemandeDiviseur, Reponse> m_recherche; // last: the first to go, so that no answer
                                                                    // reaches the page as it is destroyed
};
