// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Associations.h"
#include "LabelCliquable.h"
#include "LabelParties.h"
#include "RechercheEnFond.h"
#include "UnitLangue.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// The combinations page: a target, a series and a most number of parts, and for each number of parts the nearest
// arrangement of standard parts. It follows the target as it is typed, searching in the background.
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
        double cible;
        ohmaton::SerieIec serie;
        int nbMax;
    };
    struct Reponse {
        std::vector<ohmaton::Association> associations; // none when the target is out of reach
        ohmaton::SerieIec serie;
        int nbMax;
        ohmaton::PorteeAssociations portee;
    };

    void demande();
    void recoit(Reponse reponse);
    void montreLigne(size_t ligne, bool visible);
    void efface(const QString& etat);
    QString plage() const;
    ohmaton::SerieIec serieChoisie() const;

    const ohmaton::MessagesLangue& m_messages;
    std::function<char()> m_separateur;
    VersCalculatrice m_versCalculatrice;

    QLineEdit* EditCibleAssociations = nullptr;
    QComboBox* ComboBoxSerieAssociations = nullptr;
    QComboBox* ComboBoxPartiesAssociations = nullptr;
    std::array<QLabel*, ohmaton::MaxParties> LabelsNombre {};
    std::array<LabelParties*, ohmaton::MaxParties> LabelsMontage {};
    std::array<QLabel*, ohmaton::MaxParties> LabelsValeur {};
    std::array<QLabel*, ohmaton::MaxParties> LabelsEcart {};
    QLabel* LabelEtatAssociations = nullptr;
    ohmaton::SerieIec m_serieAffichee = ohmaton::SerieIec::E24;
    RechercheEnFond<Demande, Reponse> m_recherche; // last: the first to go, so that no answer reaches the page
                                                   // as it is destroyed
};
