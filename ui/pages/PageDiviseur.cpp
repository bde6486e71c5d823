// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PageDiviseur.h"

#include "Controles.h"
#include "DessinDiviseur.h"
#include "FiltreFrappe.h"
#include "FormatValeur.h"
#include "LabelCliquable.h"
#include "LabelParties.h"
#include "LectureGrandeur.h"
#include "NomAccessible.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

using namespace ohmaton;

namespace {

// The kinds of request, in the list's order.
constexpr GenreDiviseur GenresListe[] = { GenreDiviseur::Rapport, GenreDiviseur::Rapport, GenreDiviseur::Regulateur };
// These are the rows of the kind list, used to choose fields and to index GenresListe, so this
// enum, GenresListe and the items added in creeFormulaire must keep the same order. Voltages and
// ratio both map to GenreDiviseur::Rapport, so past litDemande only the request's contents tell
// them apart.
enum IndiceGenre { Tensions, Rapport, Regulateur };

// The tolerances the worst case may take, after the series' usual one, in percent.
constexpr double TolerancesListe[] = { 0.05, 0.1, 0.25, 0.5, 1, 2, 5, 10, 20 };

// Takes a fraction, not a percentage: 0.05 is shown as 5 %. Callers holding a figure from
// TolerancesListe divide it by 100 first.
QString pourcent(double fraction, char separateur)
{
    return texte(FormatGrandeur(fraction * 100, "", 3, separateur)) + QStringLiteral(" %");
}

// A field and its caption, the caption naming it for screen readers too.
QLineEdit* ajouteChamp(QWidget* page, QHBoxLayout* ligne, const char* legende, const char* nom, int largeur)
{
    QLabel* label = creeLegendeLibre(page, legende);
    auto* champ = creeChamp(page, nom);
    champ->setFixedWidth(largeur);
    // The buddy link goes from caption to field only; the property set below gives the way back,
    // which legendeDe follows.
    label->setBuddy(champ);
    // Stored as a QObject* because legendeDe reads the property back with that exact type before
    // casting it to QLabel.
    champ->setProperty("legende", QVariant::fromValue<QObject*>(label));
    ligne->addWidget(label);
    ligne->addWidget(champ);
    return champ;
}

// Same layout as ajouteChamp, but the list gets no "legende" property, so legendeDe must not be
// called for it.
QComboBox* ajouteListe(QWidget* page, QHBoxLayout* ligne, const char* legende, const char* nom)
{
    QLabel* label = creeLegendeLibre(page, legende);
    auto* liste = new QComboBox(page);
    liste->setObjectName(QLatin1String(nom));
    label->setBuddy(liste);
    ligne->addWidget(label);
    ligne->addWidget(liste);
    return liste;
}

// addLayout hands the row to the page's layout, which then owns it. The widgets put in it have the
// page as parent, not the row.
QHBoxLayout* nouvelleLigne(QVBoxLayout* page)
{
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(4);
    page->addLayout(ligne);
    return ligne;
}

} // namespace

// The search gets three callbacks: one computes an answer, one brings it to the page, and one says
// that a calculation is under way. The computing one captures nothing of the page and works only
// from the request it is given.
PageDiviseur::PageDiviseur(QWidget* parent, const MessagesLangue& messages, std::function<char()> separateur,
    VersCalculatrice versCalculatrice)
    : QWidget(parent)
    , m_messages(messages)
    , m_separateur(std::move(separateur))
    , m_versCalculatrice(std::move(versCalculatrice))
    , m_recherche(
          [](const DemandeDiviseur& d) {
              // The answer travels with its request, so the page can show it by the series,
              // voltages and kind that were searched, even if the fields have changed since.
              return Reponse { d, CherchePonts(d) };
          },
          [this](Reponse reponse) { recoit(std::move(reponse)); }, [this] { etat(texte(m_messages.assocCalcul)); })
{
    setObjectName(QStringLiteral("PageDiviseur"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 6, 10, 4);
    page->setSpacing(3);
    // The order matters: the form and the answers must both exist before efface runs, since it
    // reads the kind list and the captions and empties the answer widgets.
    creeFormulaire(page);
    page->addSpacing(3);
    creeReponses(page);
    page->addStretch(1);
    // Called by hand because the kind list got its first row before its signal was connected, so
    // nothing has hidden the other kinds' fields yet.
    suitGenre();
    efface({});
}

void PageDiviseur::creeFormulaire(QVBoxLayout* page)
{
    QHBoxLayout* ligne = nouvelleLigne(page);
    ComboBoxGenreDiviseur = ajouteListe(this, ligne, "LabelGenreDiviseur", "ComboBoxGenreDiviseur");
    for (const std::string* genre :
        { &m_messages.divGenreTensions, &m_messages.divGenreRapport, &m_messages.divGenreRegulateur })
        ComboBoxGenreDiviseur->addItem(texte(*genre));
    ligne->addSpacing(6);
    ComboBoxSerieDiviseur = ajouteListe(this, ligne, "LabelSerieDiviseur", "ComboBoxSerieDiviseur");
    // The rows follow ToutesSeriesIec, and litDemande uses the row as an index into that same
    // table.
    for (const SerieIec serie : ToutesSeriesIec)
        ComboBoxSerieDiviseur->addItem(texte(std::string(NomSerie(serie))));
    // The enum's value serves as the row here, which holds as long as SerieIec's values follow the
    // order of ToutesSeriesIec.
    ComboBoxSerieDiviseur->setCurrentIndex(static_cast<int>(SerieIec::E24));
    ligne->addSpacing(6);
    ComboBoxBrancheDiviseur = ajouteListe(this, ligne, "LabelBrancheDiviseur", "ComboBoxBrancheDiviseur");
    // litDemande takes the row plus one as the number of parts per leg, so the items must stay
    // consecutive from 1.
    ComboBoxBrancheDiviseur->addItems({ QStringLiteral("1"), QStringLiteral("2") });
    ligne->addStretch(1);

    // The voltages (or the ratio): only the fields of the kind chosen show.
    ligne = nouvelleLigne(page);
    EditVeDiviseur = ajouteChamp(this, ligne, "LabelVeDiviseur", "EditVeDiviseur", 62);
    EditRapportDiviseur = ajouteChamp(this, ligne, "LabelRapportDiviseur", "EditRapportDiviseur", 62);
    EditVrefDiviseur = ajouteChamp(this, ligne, "LabelVrefDiviseur", "EditVrefDiviseur", 62);
    ligne->addSpacing(6);
    EditVsDiviseur = ajouteChamp(this, ligne, "LabelVsDiviseur", "EditVsDiviseur", 62);
    ligne->addSpacing(6);
    EditIadjDiviseur = ajouteChamp(this, ligne, "LabelIadjDiviseur", "EditIadjDiviseur", 62);
    ligne->addStretch(1);

    // The parts' bounds, typed as values are on the calculator page; empty, the search's own.
    const auto filtre = [this](QLineEdit* champ) {
        champ->installEventFilter(new FiltreFrappe(
            champ, m_separateur, [this](const std::string& nom) { return texte(m_messages.ligneIncompris(nom)); }));
    };
    ligne = nouvelleLigne(page);
    EditRminDiviseur = ajouteChamp(this, ligne, "LabelRminDiviseur", "EditRminDiviseur", 56);
    EditRmaxDiviseur = ajouteChamp(this, ligne, "LabelRmaxDiviseur", "EditRmaxDiviseur", 56);
    // A default request supplies the hints, so what an empty field displays is the very bound
    // litDemande leaves in place when nothing is typed.
    const DemandeDiviseur parDefaut;
    EditRminDiviseur->setPlaceholderText(texte(FormatValeur(parDefaut.partieMin, m_separateur())));
    EditRmaxDiviseur->setPlaceholderText(texte(FormatValeur(parDefaut.partieMax, m_separateur())));
    ligne->addSpacing(6);
    EditR2MaxDiviseur = ajouteChamp(this, ligne, "LabelR2MaxDiviseur", "EditR2MaxDiviseur", 56);
    ligne->addStretch(1);
    for (QLineEdit* champ : { EditRminDiviseur, EditRmaxDiviseur, EditR2MaxDiviseur })
        filtre(champ);

    ligne = nouvelleLigne(page);
    EditExclusDiviseur = ajouteChamp(this, ligne, "LabelExclusDiviseur", "EditExclusDiviseur", 120);
    // ajouteChamp fixed both the minimum and the maximum width. This call lifts the maximum but
    // raises the minimum with it, so the minimum has to be set again afterwards; the other way
    // round, the 90 would be overwritten.
    EditExclusDiviseur->setFixedWidth(QWIDGETSIZE_MAX);
    EditExclusDiviseur->setMinimumWidth(90);
    ligne->setStretchFactor(EditExclusDiviseur, 1);
    ligne->addSpacing(6);
    ComboBoxToleranceDiviseur = ajouteListe(this, ligne, "LabelToleranceDiviseur", "ComboBoxToleranceDiviseur");
    // Row 0 stands for the series' usual tolerance, which shifts the others by one: row 1 is
    // TolerancesListe[0], that is 0.05 %.
    ComboBoxToleranceDiviseur->addItem(texte(m_messages.divToleranceUsuelle));
    for (const double t : TolerancesListe)
        ComboBoxToleranceDiviseur->addItem(pourcent(t / 100, m_separateur()));

    // The signals are connected last, once the lists are filled and the default series is chosen.
    // Otherwise those steps would start requests while the answer widgets are still null.
    connect(ComboBoxGenreDiviseur, &QComboBox::currentIndexChanged, this, [this] {
        suitGenre();
        demande();
    });
    for (QComboBox* liste : { ComboBoxSerieDiviseur, ComboBoxBrancheDiviseur, ComboBoxToleranceDiviseur })
        connect(liste, &QComboBox::currentIndexChanged, this, &PageDiviseur::demande);
    // textChanged also fires when code sets the text, unlike textEdited, so a field filled by the
    // program starts a request too.
    for (QLineEdit* champ : { EditVeDiviseur, EditRapportDiviseur, EditVrefDiviseur, EditVsDiviseur, EditIadjDiviseur,
             EditRminDiviseur, EditRmaxDiviseur, EditR2MaxDiviseur, EditExclusDiviseur })
        connect(champ, &QLineEdit::textChanged, this, &PageDiviseur::demande);
}

// Builds all MaxPonts lines once; recoit then fills, shows or hides them and creates no line. Grid
// column 0 holds the button, 1 and 2 the legs, 3 the output and 4 its deviation, under headers in
// row 0.
void PageDiviseur::creeReponses(QVBoxLayout* page)
{
    auto* grille = new QGridLayout;
    grille->setVerticalSpacing(2);
    grille->setHorizontalSpacing(8);
    page->addLayout(grille);
    QFont grasse = font();
    grasse.setBold(true);
    const char* const entetes[]
        = { "LabelEnteteR1Diviseur", "LabelEnteteR2Diviseur", "LabelEnteteSortieDiviseur", "LabelEnteteEcartDiviseur" };
    for (int colonne = 0; colonne < 4; ++colonne) {
        QLabel* entete = creeLegendeLibre(this, entetes[colonne]);
        entete->setFont(grasse);
        grille->addWidget(entete, 0, 1 + colonne, colonne <= 1 ? Qt::AlignLeft : Qt::AlignRight);
    }
    // One line per divider, chosen by its button for the drawing and the details below.
    m_choix = new QButtonGroup(this);
    for (int i = 0; i < MaxPonts; ++i) {
        const size_t n = static_cast<size_t>(i);
        const int ligne = 1 + i;
        RadiosPont[n] = new QRadioButton(this);
        RadiosPont[n]->setObjectName(QStringLiteral("RadioPontDiviseur%1").arg(i + 1));
        // The button's id is its line's index from 0, which montrePont uses directly as an index
        // into the answer's dividers.
        m_choix->addButton(RadiosPont[n], i);
        grille->addWidget(RadiosPont[n], ligne, 0);
        for (int branche = 0; branche < 2; ++branche) {
            auto* parties
                = new LabelParties(this, QStringLiteral("LabelR%1Diviseur%2").arg(branche + 1).arg(i + 1), m_messages);
            // A leg's part goes to the calculator in the series the divider was searched in.
            connect(parties, &LabelParties::partieChoisie, this, [this](double ohms) {
                // The series comes from the answer on show, not from the list, which may already
                // have moved on to another one while a new search runs.
                if (m_affichee)
                    m_versCalculatrice(ohms, m_affichee->demande.serie);
            });
            LabelsBranche[n][static_cast<size_t>(branche)] = parties;
            grille->addWidget(parties, ligne, 1 + branche);
        }
        LabelsSortie[n] = creeLabelLibre(this, QStringLiteral("LabelSortieDiviseur%1").arg(i + 1));
        grille->addWidget(LabelsSortie[n], ligne, 3, Qt::AlignRight);
        LabelsEcart[n] = creeLabelLibre(this, QStringLiteral("LabelEcartDiviseur%1").arg(i + 1));
        grille->addWidget(LabelsEcart[n], ligne, 4, Qt::AlignRight);
    }
    grille->setColumnStretch(2, 1);
    // Moving the choice emits this signal twice, once for the line left and once for the line
    // taken; only the second one draws.
    connect(m_choix, &QButtonGroup::idToggled, this, [this](int ligne, bool coche) {
        if (coche)
            montrePont(ligne);
    });

    DessinDiviseur_ = new DessinDiviseur(this);
    page->addWidget(DessinDiviseur_);
    LabelCourantDiviseur = creeLabelLibre(this, QStringLiteral("LabelCourantDiviseur"));
    LabelPireCasDiviseur = creeLabelLibre(this, QStringLiteral("LabelPireCasDiviseur"));
    LabelEtatDiviseur = creeLabelLibre(this, QStringLiteral("LabelEtatDiviseur"));
    LabelEtatDiviseur->setWordWrap(true);
    for (QLabel* label : { LabelCourantDiviseur, LabelPireCasDiviseur, LabelEtatDiviseur })
        page->addWidget(label);
}

// Whoever comes to the page comes to type what the divider is for.
void PageDiviseur::showEvent(QShowEvent* evenement)
{
    // suitGenre leaves exactly one of these three fields visible, so the choice below gives the
    // first field of the current kind.
    QWidget::showEvent(evenement);
    (EditVeDiviseur->isVisible()               ? EditVeDiviseur
            : EditRapportDiviseur->isVisible() ? EditRapportDiviseur
                                               : EditVrefDiviseur)
        ->setFocus(Qt::OtherFocusReason);
}

// Shows the fields of the kind of request chosen: Vin and Vout, the ratio, or the regulator's Vref, Vout and the
// adjust pin's current.
void PageDiviseur::suitGenre()
{
    const int genre = ComboBoxGenreDiviseur->currentIndex();
    // A field and its caption are shown or hidden together. Hidden fields keep their text, so
    // going back to a kind finds its values again, and Vout is shared by the voltages and the
    // regulator.
    const auto montre = [this](QLineEdit* champ, bool visible) {
        champ->setVisible(visible);
        legendeDe(champ)->setVisible(visible);
    };
    montre(EditVeDiviseur, genre == Tensions);
    montre(EditRapportDiviseur, genre == Rapport);
    montre(EditVrefDiviseur, genre == Regulateur);
    montre(EditVsDiviseur, genre != Rapport);
    montre(EditIadjDiviseur, genre == Regulateur);
}

// Works only for fields made by ajouteChamp. Any other gives a null pointer, which the callers use
// without a test.
QLabel* PageDiviseur::legendeDe(const QLineEdit* champ) const
{
    return qobject_cast<QLabel*>(champ->property("legende").value<QObject*>());
}

// A voltage's name on the drawing: its field's caption as the page shows it, without the colon.
QString PageDiviseur::nomTension(const QLineEdit* champ) const
{
    return sansDeuxPoints(legendeDe(champ)->text());
}

// Has three outcomes: a request, a message naming the first field refused, or an empty text when a
// required field is blank. Fields are read in a fixed order, and that order decides which refusal
// is reported when several texts are unreadable.
PageDiviseur::DemandeLue PageDiviseur::litDemande() const
{
    const char separateur = m_separateur();
    const int genre = ComboBoxGenreDiviseur->currentIndex();
    // Starts from the default request; each optional field left empty keeps the default it finds
    // there.
    DemandeDiviseur demande;
    demande.genre = GenresListe[genre];
    demande.serie = ToutesSeriesIec[static_cast<size_t>(ComboBoxSerieDiviseur->currentIndex())];
    demande.partiesParBranche = ComboBoxBrancheDiviseur->currentIndex() + 1;
    // Row 0 leaves the request's default tolerance. Row 5 takes TolerancesListe[4], which is 1,
    // and stores 0.01.
    if (ComboBoxToleranceDiviseur->currentIndex() > 0)
        demande.tolerance = TolerancesListe[ComboBoxToleranceDiviseur->currentIndex() - 1] / 100;

    // A refused field is named by its caption, as the page shows it.
    const auto legende = [this](const QLineEdit* champ) { return legendeDe(champ)->text() + QLatin1Char(' '); };
    std::optional<QString> refus;
    bool incomplete = false;
    // Reads a voltage, ratio or current. An empty text leaves the target untouched and only marks
    // the request incomplete if the field is required. Once a field has been refused, later ones
    // are skipped so that the first message stands.
    const auto grandeur = [&](QLineEdit* champ, char unite, double& cible, bool requise) {
        const QString saisie = champ->text().trimmed();
        if (refus || saisie.isEmpty()) {
            incomplete = incomplete || requise;
            return;
        }
        if (const std::optional<double> lue = LitGrandeur(saisie.toStdString(), unite))
            cible = *lue;
        else
            refus = legende(champ) + texte(m_messages.ligneIncompris(saisie.toStdString()));
    };
    // Reads a bound in ohms, with the current decimal separator. These fields are optional, so an
    // empty one never makes the request incomplete.
    const auto resistance = [&](QLineEdit* champ, double& cible) {
        const QString saisie = champ->text().trimmed();
        if (refus || saisie.isEmpty())
            return;
        const CibleLue lue = LitCible(saisie.toStdString(), separateur);
        if (lue.message != Message::Aucun)
            refus = legende(champ) + texte(m_messages.texte(lue.message, lue.lue));
        else
            cible = lue.ohms;
    };
    // Only the fields of the chosen kind are read; text left in the hidden ones has no effect.
    switch (genre) {
    case Tensions:
        grandeur(EditVeDiviseur, 'V', demande.vin, true);
        grandeur(EditVsDiviseur, 'V', demande.vout, true);
        // Vin 12 and Vout 3 give a ratio of 0.25. The test avoids dividing by zero when Vin is
        // missing or null.
        if (demande.vin > 0)
            demande.rapport = demande.vout / demande.vin;
        break;
    case Rapport:
        grandeur(EditRapportDiviseur, '\0', demande.rapport, true);
        break;
    default:
        grandeur(EditVrefDiviseur, 'V', demande.vref, true);
        grandeur(EditVsDiviseur, 'V', demande.vout, true);
        // The adjust pin's current is the only optional field of the regulator: left empty, the
        // request is still complete.
        grandeur(EditIadjDiviseur, 'A', demande.iadj, false);
        break;
    }
    resistance(EditRminDiviseur, demande.partieMin);
    resistance(EditRmaxDiviseur, demande.partieMax);
    resistance(EditR2MaxDiviseur, demande.r2Max);
    // Kept in a named variable because the loop reads its elements as string views, and the text
    // must outlive them.
    const std::string exclues = EditExclusDiviseur->text().toStdString();
    for (const std::string_view element : ElementsListe(exclues)) {
        // Stops at the first refusal, whether it comes from this list or from a field read
        // earlier.
        if (refus)
            break;
        const CibleLue lue = LitCible(element, separateur);
        if (lue.message != Message::Aucun)
            refus = legende(EditExclusDiviseur) + texte(m_messages.texte(lue.message, lue.lue));
        else
            demande.exclues.push_back(lue.ohms);
    }
    // Tested before the missing fields: an unreadable Vin with an empty Vout reports Vin instead
    // of staying silent.
    if (refus)
        return *refus;
    if (incomplete)
        return QString();
    return demande;
}

// Every change of a field or a list: a new request, which makes every earlier one stale.
void PageDiviseur::demande()
{
    DemandeLue lue = litDemande();
    if (const QString* refus = std::get_if<QString>(&lue)) {
        // Typing goes through texts that are not values yet: said on the page, never in a message box.
        efface(*refus);
        // An empty text means a field still to fill, which is not worth interrupting a screen
        // reader for.
        if (!refus->isEmpty())
            annonce(LabelEtatDiviseur);
        return;
    }
    // The earlier answer is not cleared here: it stays on show until recoit replaces it, which
    // avoids emptying the page at each keystroke.
    m_recherche.demande(std::get<DemandeDiviseur>(std::move(lue)));
}

// Receives a finished search. A refusal empties the page and says why; otherwise the answer is
// stored, the lines are filled, the tab order is redone, and one divider is drawn.
void PageDiviseur::recoit(Reponse reponse)
{
    if (reponse.reponse.refus != RefusDiviseur::Aucun) {
        efface(texte(m_messages.texte(reponse.reponse.refus)));
        annonce(LabelEtatDiviseur);
        return;
    }
    // Stored first, because the reference to the dividers taken below, montrePont and the clicks
    // on parts all read the stored answer.
    m_affichee = std::move(reponse);
    const char separateur = m_separateur();
    const std::vector<PontDiviseur>& ponts = m_affichee->reponse.ponts;
    for (size_t i = 0; i < MaxPonts; ++i) {
        const bool montre = i < ponts.size();
        RadiosPont[i]->setVisible(montre);
        if (!montre) {
            for (LabelParties* branche : LabelsBranche[i])
                branche->efface();
            LabelsSortie[i]->clear();
            LabelsEcart[i]->clear();
            continue;
        }
        const PontDiviseur& pont = ponts[i];
        LabelsBranche[i][0]->montre(pont.r1, separateur);
        LabelsBranche[i][1]->montre(pont.r2, separateur);
        LabelsSortie[i]->setText(texte(TexteSortie(m_affichee->demande, pont.sortie, separateur)));
        // Only an error of exactly zero is called exact; a very small one is still written as a
        // figure.
        LabelsEcart[i]->setText(
            pont.erreur == 0 ? texte(m_messages.assocExacte) : texte(TexteErreur(pont.erreur, separateur)));
        // The button names its divider: a screen reader reads the line from it.
        RadiosPont[i]->setAccessibleName(
            QStringLiteral("R1 %1, R2 %2, %3, %4")
                .arg(LabelsBranche[i][0]->accessibleName(), LabelsBranche[i][1]->accessibleName(),
                    LabelsSortie[i]->text(), LabelsEcart[i]->text()));
    }
    // Takes away the text shown while the search was running.
    etat({});
    // After the fields, line by line: the line's button, then the links of its parts.
    QWidget* precedent = ComboBoxToleranceDiviseur;
    for (size_t i = 0; i < ponts.size() && i < MaxPonts; ++i) {
        // exchange passes the previous widget and makes this one the next previous, which chains
        // them: tolerance list, first button, its R1 links, its R2 links, second button. It is
        // redone for each answer, since the links belong to the parts then shown.
        setTabOrder(std::exchange(precedent, RadiosPont[i]), RadiosPont[i]);
        for (const LabelParties* branche : LabelsBranche[i])
            for (QWidget* lien : branche->liens())
                setTabOrder(std::exchange(precedent, lien), lien);
    }
    // The line chosen stays chosen while it is there. Checking another draws it (idToggled); the same one is
    // drawn again with its new divider.
    const int choisi = m_choix->checkedId();
    // checkedId is -1 when nothing was chosen yet, which falls back to the first line. So does a
    // line that is gone: with id 4 chosen and 3 dividers received, the choice returns to id 0.
    QRadioButton* bouton
        = RadiosPont[static_cast<size_t>(choisi >= 0 && choisi < static_cast<int>(ponts.size()) ? choisi : 0)];
    // Checking a button already checked emits no signal, so its line has to be drawn by a direct
    // call.
    if (bouton->isChecked())
        montrePont(m_choix->id(bouton));
    else
        bouton->setChecked(true);
}

// The drawing and the details follow the divider chosen.
void PageDiviseur::montrePont(int ligne)
{
    // An index without a divider, or a call when no answer is stored, leaves the drawing as it is.
    if (!m_affichee || ligne < 0 || ligne >= static_cast<int>(m_affichee->reponse.ponts.size()))
        return;
    const char separateur = m_separateur();
    const DemandeDiviseur& demande = m_affichee->demande;
    const PontDiviseur& pont = m_affichee->reponse.ponts[static_cast<size_t>(ligne)];
    const auto tension = [separateur](double volts) { return texte(FormatGrandeur(volts, "V", 5, separateur)); };
    // Starts from the bare terminal names, to which the values are appended below.
    DessinDiviseur::Textes textes = textesDessin();
    textes.r1 = texte(TexteAssociation(pont.r1, separateur));
    textes.r2 = texte(TexteAssociation(pont.r2, separateur));
    const QString sortie = QLatin1Char(' ') + texte(TexteSortie(demande, pont.sortie, separateur));
    // A regulator's output feeds the top of the divider and Vref sits at its middle point;
    // otherwise the top is the input and the output is taken in the middle.
    if (demande.genre == GenreDiviseur::Regulateur) {
        textes.haut += sortie;
        textes.milieu += QLatin1Char(' ') + tension(demande.vref);
    } else {
        textes.milieu += sortie;
        // Vin is filled in only by a request made from voltages; without a positive one the top
        // terminal keeps just its name.
        if (demande.vin > 0)
            textes.haut += QLatin1Char(' ') + tension(demande.vin);
    }
    DessinDiviseur_->setTextes(textes);
    // When the current is not known the line is blanked, so the figures of the divider drawn
    // before do not remain.
    LabelCourantDiviseur->setText(
        pont.courantConnu ? texte(Remplit(m_messages.divCourant,
            { FormatGrandeur(pont.courant, "A", 3, separateur), FormatGrandeur(pont.puissanceR1, "W", 3, separateur),
                FormatGrandeur(pont.puissanceR2, "W", 3, separateur) }))
                          : QString());
    // The tolerance is a fraction, turned into a percentage here; the lowest and highest outputs
    // are written in the same form as the output in the grid.
    LabelPireCasDiviseur->setText(texte(Remplit(m_messages.divPireCas,
        { pourcent(pont.tolerance, separateur).toStdString(), TexteSortie(demande, pont.sortieBasse, separateur),
            TexteSortie(demande, pont.sortieHaute, separateur) })));
}

// Returns the page to its state without an answer, with the message as the only explanation. The
// constructor, demande and recoit all come through here.
void PageDiviseur::efface(const QString& message)
{
    // Drops the search first, so that an answer to an earlier request does not come and fill the
    // page just emptied.
    m_recherche.oublie();
    m_affichee.reset();
    for (size_t i = 0; i < MaxPonts; ++i) {
        // Hidden but not unchecked: the chosen line survives a passing unreadable text, and recoit
        // takes it up again with the next answer.
        RadiosPont[i]->hide();
        for (LabelParties* branche : LabelsBranche[i])
            branche->efface();
        LabelsSortie[i]->clear();
        LabelsEcart[i]->clear();
    }
    // The terminals keep their names, for the kind now chosen, while the values disappear.
    DessinDiviseur_->setTextes(textesDessin());
    LabelCourantDiviseur->clear();
    LabelPireCasDiviseur->clear();
    etat(message);
}

// The drawing's terminals by name: the input and the output, or a regulator's output and its adjust pin, whose
// voltage is Vref.
DessinDiviseur::Textes PageDiviseur::textesDessin() const
{
    // Only the top and middle names are given; the two empty texts are the resistors' values,
    // which montrePont fills in.
    if (ComboBoxGenreDiviseur->currentIndex() == Regulateur)
        return { nomTension(EditVsDiviseur), {}, nomTension(EditVrefDiviseur), {} };
    return { nomTension(EditVeDiviseur), {}, nomTension(EditVsDiviseur), {} };
}

// What the page says instead of answers (why there are none, or that they are coming); nothing once they are here,
// and then the line gives its room to them.
void PageDiviseur::etat(const QString& message)
{
    LabelEtatDiviseur->setText(message);
    LabelEtatDiviseur->setVisible(!message.isEmpty());
}
