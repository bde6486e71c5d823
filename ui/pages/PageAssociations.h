// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Associations.h"
#include "RetourTravail.h"
#include "UnitLangue.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The combinations page: a target, a series and a most number of parts, and for each number of parts the nearest
// arrangement of standard parts. It follows the target as it is typed. A search of four E192 parts, or the first
// one of a series, whose tables are built then, takes longer than a frame: every search runs on a worker thread,
// one at a time; while one runs, only the latest request waits, and a result the user has typed past is dropped.
class PageAssociations : public QWidget
{
    Q_OBJECT

public:
    // Takes a part's value (ohms) and its series to the calculator page.
    using VersCalculatrice = std::function<void(double ohms, ohmaton::SerieIec serie)>;

    // messages: the texts a translation may have changed; separateur gives the decimal separator of typed and
    // shown values at the time of each reading.
    PageAssociations(QWidget* parent, const ohmaton::MessagesLangue& messages, std::function<char()> separateur,
        VersCalculatrice versCalculatrice);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    struct Demande {
        int numero;
        double cible;
        ohmaton::SerieIec serie;
        int nbMax;
    };

    void demande();
    void lance(const Demande& demande);
    void recoit(const Demande& demande, std::vector<ohmaton::Association> resultats);
    void efface(const QString& etat);
    void cliqueLien(int ligne, const QString& lien);

    const ohmaton::MessagesLangue& m_messages;
    std::function<char()> m_separateur;
    VersCalculatrice m_versCalculatrice;

    QLineEdit* EditCibleAssociations = nullptr;
    QComboBox* ComboBoxSerieAssociations = nullptr;
    QComboBox* ComboBoxPartiesAssociations = nullptr;
    std::array<QLabel*, ohmaton::MaxParties> LabelsMontage {};
    std::array<QLabel*, ohmaton::MaxParties> LabelsValeur {};
    std::array<QLabel*, ohmaton::MaxParties> LabelsEcart {};
    QLabel* LabelEtatAssociations = nullptr;
    QTimer m_attente; // shows that a search is running once it lasts long enough to be noticed

    int m_numero = 0; // of the latest request; a result of an earlier one is dropped
    bool m_enCours = false;
    std::optional<Demande> m_enAttente;
    std::vector<ohmaton::Association> m_affichees;
    ohmaton::SerieIec m_serieAffichee = ohmaton::SerieIec::E24;
    RetourTravail m_retour; // last: the first to go, so that no answer reaches the page as it is destroyed
};
