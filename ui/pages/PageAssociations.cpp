// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PageAssociations.h"

#include "Controles.h"
#include "FiltreFrappe.h"
#include "FormatValeur.h"
#include "NomAccessible.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

using namespace ohmaton;

PageAssociations::PageAssociations(QWidget* parent, const MessagesLangue& messages, std::function<char()> separateur,
    VersCalculatrice versCalculatrice)
    : QWidget(parent)
    , m_messages(messages)
    , m_separateur(std::move(separateur))
    , m_versCalculatrice(std::move(versCalculatrice))
    , m_recherche(
          [](const Demande& d) {
              const TablesAssociations& tables = TablesDe(d.serie);
              Reponse reponse { {}, d.serie, d.nbMax, Portee(tables, d.nbMax) };
              if (reponse.portee.atteint(d.cible))
                  reponse.associations = MeilleuresAssociations(tables, d.cible, d.nbMax);
              return reponse;
          },
          [this](Reponse reponse) { recoit(std::move(reponse)); },
          [this] { LabelEtatAssociations->setText(texte(m_messages.assocCalcul)); })
{
    setObjectName(QStringLiteral("PageAssociations"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 10, 12, 8);
    auto* formulaire = new QGridLayout;
    page->addLayout(formulaire);

    // Each caption names its field, for screen readers too.
    QLabel* legendeCible = creeLegendeLibre(this, "LabelCibleAssociations");
    formulaire->addWidget(legendeCible, 0, 0);
    EditCibleAssociations = creeChamp(this, "EditCibleAssociations");
    legendeCible->setBuddy(EditCibleAssociations);
    // Typed, the target goes through the search field's key filter; pasted, it is read as it is, as there.
    EditCibleAssociations->installEventFilter(new FiltreFrappe(EditCibleAssociations, m_separateur,
        [this](const std::string& nom) { return QString::fromStdString(m_messages.ligneIncompris(nom)); }));
    formulaire->addWidget(EditCibleAssociations, 0, 1);

    QLabel* legendeSerie = creeLegendeLibre(this, "LabelSerieAssociations");
    formulaire->addWidget(legendeSerie, 1, 0);
    ComboBoxSerieAssociations = new QComboBox(this);
    legendeSerie->setBuddy(ComboBoxSerieAssociations);
    ComboBoxSerieAssociations->setObjectName(QStringLiteral("ComboBoxSerieAssociations"));
    for (const SerieIec serie : ToutesSeriesIec)
        ComboBoxSerieAssociations->addItem(texte(std::string(NomSerie(serie))));
    ComboBoxSerieAssociations->setCurrentIndex(static_cast<int>(SerieIec::E24));
    formulaire->addWidget(ComboBoxSerieAssociations, 1, 1);

    QLabel* legendeParties = creeLegendeLibre(this, "LabelPartiesAssociations");
    formulaire->addWidget(legendeParties, 1, 2, Qt::AlignRight);
    ComboBoxPartiesAssociations = new QComboBox(this);
    legendeParties->setBuddy(ComboBoxPartiesAssociations);
    ComboBoxPartiesAssociations->setObjectName(QStringLiteral("ComboBoxPartiesAssociations"));
    for (int n = 1; n <= MaxParties; ++n)
        ComboBoxPartiesAssociations->addItem(QString::number(n));
    ComboBoxPartiesAssociations->setCurrentIndex(2);
    formulaire->addWidget(ComboBoxPartiesAssociations, 1, 3);
    formulaire->setColumnStretch(2, 1);

    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(5);
    grille->setHorizontalSpacing(8);
    page->addSpacing(6);
    page->addLayout(grille);

    // The answers: a header, then one line per number of parts.
    QFont grasse = font();
    grasse.setBold(true);
    const char* const entetes[]
        = { "LabelEnteteNombre", "LabelEnteteMontage", "LabelEnteteResultat", "LabelEnteteEcart" };
    for (int colonne = 0; colonne < 4; ++colonne) {
        QLabel* entete = creeLegendeLibre(this, entetes[colonne]);
        entete->setFont(grasse);
        grille->addWidget(entete, 0, colonne, colonne <= 1 ? Qt::AlignLeft : Qt::AlignRight);
    }
    for (int i = 0; i < MaxParties; ++i) {
        const int ligne = 1 + i;
        LabelsNombre[static_cast<size_t>(i)]
            = creeLabelLibre(this, QStringLiteral("LabelNombre%1").arg(i + 1), QString::number(i + 1));
        grille->addWidget(LabelsNombre[static_cast<size_t>(i)], ligne, 0, Qt::AlignHCenter);
        auto* montage = new LabelParties(this, QStringLiteral("LabelMontage%1").arg(i + 1), m_messages);
        connect(montage, &LabelParties::partieChoisie, this,
            [this](double ohms) { m_versCalculatrice(ohms, m_serieAffichee); });
        LabelsMontage[static_cast<size_t>(i)] = montage;
        grille->addWidget(montage, ligne, 1);
        LabelsValeur[static_cast<size_t>(i)]
            = creeLabelLibre(this, QStringLiteral("LabelValeurAssociation%1").arg(i + 1));
        grille->addWidget(LabelsValeur[static_cast<size_t>(i)], ligne, 2, Qt::AlignRight);
        LabelsEcart[static_cast<size_t>(i)]
            = creeLabelLibre(this, QStringLiteral("LabelEcartAssociation%1").arg(i + 1));
        grille->addWidget(LabelsEcart[static_cast<size_t>(i)], ligne, 3, Qt::AlignRight);
    }
    LabelEtatAssociations = creeLabelLibre(this, QStringLiteral("LabelEtatAssociations"));
    LabelEtatAssociations->setWordWrap(true);
    grille->setColumnStretch(1, 1);
    page->addSpacing(6);
    page->addWidget(LabelEtatAssociations);
    page->addStretch(1);

    connect(EditCibleAssociations, &QLineEdit::textChanged, this, &PageAssociations::demande);
    connect(ComboBoxSerieAssociations, &QComboBox::currentIndexChanged, this, &PageAssociations::demande);
    connect(ComboBoxPartiesAssociations, &QComboBox::currentIndexChanged, this, &PageAssociations::demande);
    setTabOrder(EditCibleAssociations, ComboBoxSerieAssociations);
    setTabOrder(ComboBoxSerieAssociations, ComboBoxPartiesAssociations);
    efface(plage());
}

// What the series' parts run over, said while there is no target.
QString PageAssociations::plage() const
{
    const char separateur = m_separateur();
    const PorteeAssociations portee = Portee(serieChoisie(), 1);
    return texte(Remplit(m_messages.assocPlage,
        { FormatValeur(portee.partieMin, separateur), FormatValeur(portee.partieMax, separateur) }));
}

SerieIec PageAssociations::serieChoisie() const
{
    return ToutesSeriesIec[static_cast<size_t>(ComboBoxSerieAssociations->currentIndex())];
}

// Whoever comes to the page comes to type a target.
void PageAssociations::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    EditCibleAssociations->setFocus(Qt::OtherFocusReason);
}

// Every change of the target, the series or the number of parts: a new request, which makes every earlier one stale.
void PageAssociations::demande()
{
    const QString saisie = EditCibleAssociations->text();
    if (saisie.trimmed().isEmpty()) {
        efface(plage());
        return;
    }
    const CibleLue cible = LitCible(saisie.toStdString(), m_separateur());
    if (cible.message != Message::Aucun) {
        // Typing goes through texts that are not values yet: said on the page, never in a message box, with what
        // was not understood, as the calculator says it.
        efface(texte(m_messages.texte(cible.message, cible.lue)));
        annonce(LabelEtatAssociations);
        return;
    }
    m_recherche.demande({ cible.ohms, serieChoisie(), ComboBoxPartiesAssociations->currentIndex() + 1 });
}

void PageAssociations::recoit(Reponse reponse)
{
    if (reponse.associations.empty()) {
        const char separateur = m_separateur();
        efface(texte(Remplit(reponse.nbMax == 1 ? m_messages.assocHorsPorteeUne : m_messages.assocHorsPortee,
            { std::to_string(reponse.nbMax), FormatValeurCourte(reponse.portee.min, separateur),
                FormatValeurCourte(reponse.portee.max, separateur) })));
        annonce(LabelEtatAssociations);
        return;
    }
    m_serieAffichee = reponse.serie;
    const char separateur = m_separateur();
    // An exact answer ends the list: more parts could add nothing to it.
    size_t montrees = 0;
    while (montrees < reponse.associations.size() && (montrees == 0 || reponse.associations[montrees - 1].erreur != 0))
        ++montrees;
    for (size_t i = 0; i < LabelsMontage.size(); ++i) {
        montreLigne(i, i < montrees);
        if (i >= montrees) {
            LabelsMontage[i]->efface();
            LabelsValeur[i]->clear();
            LabelsEcart[i]->clear();
            continue;
        }
        const Association& a = reponse.associations[i];
        LabelsMontage[i]->montre(a, separateur);
        LabelsValeur[i]->setText(texte(FormatValeurCourte(a.ohms, separateur)));
        LabelsEcart[i]->setText(
            a.erreur == 0 ? texte(m_messages.assocExacte) : texte(TexteErreur(a.erreur, separateur)));
    }
    LabelEtatAssociations->setText(texte(m_messages.assocClic));
    // The parts' links come after the lists in the focus chain, line by line, in the order they are written.
    QWidget* precedent = ComboBoxPartiesAssociations;
    for (const LabelParties* montage : LabelsMontage)
        for (QWidget* lien : montage->liens())
            setTabOrder(std::exchange(precedent, lien), lien);
}

// Without answers, the lines of as many parts as allowed stay numbered, empty.
void PageAssociations::efface(const QString& etat)
{
    m_recherche.oublie();
    const auto lignes = static_cast<size_t>(ComboBoxPartiesAssociations->currentIndex() + 1);
    for (size_t i = 0; i < LabelsMontage.size(); ++i) {
        montreLigne(i, i < lignes);
        LabelsMontage[i]->efface();
        LabelsValeur[i]->clear();
        LabelsEcart[i]->clear();
    }
    LabelEtatAssociations->setText(etat);
}

// A line beyond the answers is hidden, its number too: an empty numbered line reads as an answer missing.
void PageAssociations::montreLigne(size_t ligne, bool visible)
{
    for (QWidget* label : { static_cast<QWidget*>(LabelsNombre[ligne]), static_cast<QWidget*>(LabelsMontage[ligne]),
             static_cast<QWidget*>(LabelsValeur[ligne]), static_cast<QWidget*>(LabelsEcart[ligne]) })
        label->setVisible(visible);
}
