// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Unit1.h"

#include "Controles.h"
#include "Icone.h"
#include "LabelCliquable.h"
#include "ListesCouleurs.h"
#include "PagesAPropos.h"
#include "SeparateurLocale.h"
#include "TexteAide.h"
#include "TraductionFenetre.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace ohmaton;

namespace {

// Left edges (and widths, where they change) of the band controls for four and for five bands.
struct PositionAnneau {
    const char* nom;
    int gauche4, gauche5;
    int largeur4 = 0, largeur5 = 0; // 0: the width does not change
};
constexpr PositionAnneau PositionsAnneaux[] = {
    { "ComboBoxChiffre1", 24, 8 },
    { "ComboBoxChiffre2", 98, 72 },
    { "ComboBoxChiffre3", 136, 136 },
    { "ComboBoxMultipl", 174, 200 },
    { "ComboBoxTolerance", 256, 272 },
    { "LabelAChiffres", 24, 8, 129, 185 },
    { "LabelAMultipl", 168, 192 },
    { "LabelAToler", 256, 272 },
};

const char* const NomsLabelsSerie[NombreSeries]
    = { "LabelSerieE6", "LabelSerieE12", "LabelSerieE24", "LabelSerieE48", "LabelSerieE96" };
const char* const NomsLabelsValE[NombreSeries]
    = { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" };

QString texte(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

template <typename Widget>
Widget* cree(QWidget* parent, const char* nom, QRect geometrie)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(nom));
    widget->setGeometry(geometrie);
    return widget;
}

QGroupBox* creeGroupe(QWidget* parent, const char* nom, QRect geometrie)
{
    auto* groupe = cree<QGroupBox>(parent, nom, geometrie);
    groupe->setTitle(legendeIntegree(nom));
    return groupe;
}

QComboBox* creeListe(
    QWidget* parent, const char* nom, int gauche, int largeur, const QStringList& elements, GestionnaireDessin dessin)
{
    auto* liste = cree<ListeDessinee>(parent, nom, QRect(gauche, 40, largeur, 22));
    liste->addItems(elements);
    liste->setGestionnaireDessin(dessin);
    liste->setMaxVisibleItems(10);
    return liste;
}

template <size_t N>
QStringList elements(const std::array<const char*, N>& textes)
{
    QStringList liste;
    for (const char* t : textes)
        liste << QString::fromUtf8(t);
    return liste;
}

bool estDans(const QWidget* widget, const QWidget* conteneur)
{
    return widget && (widget == conteneur || conteneur->isAncestorOf(widget));
}

} // namespace

TForm1::TForm1(const QString& cheminTraduction, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(policeFenetre());
    // A fixed dialog-like window: minimise and close, neither maximise nor resize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(403, 338);
    setWindowIcon(iconeProgramme());

    creeControles();
    FormCreate(cheminTraduction);

    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::PageControl1Enter);
}

// QWidget's destructor still closes the window, which moves the focus and so sends events and signals: the handlers
// that reach back into TForm1 go first, while it is whole, or they would run on a half-destroyed window.
TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    debrancheChampRecherche();
}

void TForm1::creeControles()
{
    PageControl1 = cree<QTabWidget>(this, "PageControl1", QRect(8, 8, 385, 289));
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    const auto ajoutePage = [this](const char* nom) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(nom));
        PageControl1->addTab(page, legendeIntegree(nom));
        return page;
    };
    TabSheetRes = ajoutePage("TabSheetRes");
    TabSheetAide = ajoutePage("TabSheetAide");
    TabSheetAPropos = ajoutePage("TabSheetAPropos");
    TabSheetTraduction = ajoutePage("TabSheetTraduction");

    BoutonReduire = cree<QPushButton>(this, "BoutonReduire", QRect(176, 304, 105, 25));
    BoutonReduire->setText(legendeIntegree("BoutonReduire"));
    BoutonReduire->setCursor(Qt::PointingHandCursor);
    BoutonQuitter = cree<QPushButton>(this, "BoutonQuitter", QRect(288, 304, 105, 25));
    BoutonQuitter->setText(legendeIntegree("BoutonQuitter"));
    BoutonQuitter->setIcon(glypheFermer(style()));
    BoutonQuitter->setCursor(Qt::PointingHandCursor);
    connect(BoutonQuitter, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(PageControl1, BoutonReduire);
    setTabOrder(BoutonReduire, BoutonQuitter);

    ImageIcone = cree<QLabel>(this, "ImageIcone", QRect(80, 304, 32, 32));
    ImageIcone->setPixmap(imageIcone(16));
    ImageIcone->hide();
    PopupMenuIcone = new QMenu(this);
    PopupMenuIcone->setObjectName(QStringLiteral("PopupMenuIcone"));
    const auto ajouteElement = [this](const char* nom) {
        QAction* action = PopupMenuIcone->addAction(legendeIntegree(nom));
        action->setObjectName(QLatin1String(nom));
        return action;
    };
    ajouteElement("Annuler1");
    PopupMenuIcone->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* afficher = ajouteElement("Afficher1");
    QFont gras = afficher->font();
    gras.setBold(true); // the default item
    afficher->setFont(gras);
    PopupMenuIcone->setDefaultAction(afficher);
    ajouteElement("Quitter1");

    creePageResistance();
    creePageAide();
    creePagesAProposEtTraduction();
}

void TForm1::creePageResistance()
{
    QWidget* page = TabSheetRes;

    GroupBoxValRech = creeGroupe(page, "GroupBoxValRech", QRect(16, 8, 201, 49));
    Edit1 = cree<QLineEdit>(GroupBoxValRech, "Edit1", QRect(16, 18, 81, 21));
    LabelOhms = creeLabel(GroupBoxValRech, "LabelOhms", { 100, 21 });
    BoutonOK = cree<QPushButton>(GroupBoxValRech, "BoutonOK", QRect(144, 16, 43, 25));
    BoutonOK->setText(legendeIntegree("BoutonOK"));
    BoutonOK->setCursor(Qt::PointingHandCursor);
    brancheChampRecherche();

    RadioGroupNbAnneaux = creeGroupe(page, "RadioGroupNbAnneaux", QRect(224, 8, 137, 49));
    boutonsNbAnneaux = new QButtonGroup(RadioGroupNbAnneaux);
    for (int indice = 0; indice < 2; ++indice) {
        // The two items sit in the first two of three columns.
        auto* bouton = new QRadioButton(QString::number(4 + indice), RadioGroupNbAnneaux);
        bouton->setObjectName(QStringLiteral("RadioGroupNbAnneaux%1").arg(4 + indice));
        bouton->setGeometry(8 + indice * 43, 20, 43, 20);
        boutonsNbAnneaux->addButton(bouton, indice);
    }
    connect(boutonsNbAnneaux, &QButtonGroup::idToggled, this, [this](int indice, bool coche) {
        if (!coche)
            return;
        m_code.setRadioGroupNbAnneaux(indice);
        afficheModele();
    });

    GroupBoxCouleurs = creeGroupe(page, "GroupBoxCouleurs", QRect(16, 64, 345, 73));
    QFont petite = font();
    petite.setPixelSize(9);
    const struct {
        const char* nom;
        QRect geometrie;
    } entetes[] = {
        { "LabelAChiffres", { 8, 24, 185, 13 } },
        { "LabelAMultipl", { 192, 24, 81, 13 } },
        { "LabelAToler", { 272, 24, 65, 13 } },
    };
    for (const auto& entete : entetes) {
        QLabel* label = creeLabel(GroupBoxCouleurs, entete.nom, entete.geometrie.topLeft(), entete.geometrie.size());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(petite);
    }
    QStringList chiffres;
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        chiffres << QString::number(chiffre);
    ComboBoxChiffre1 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre1", 8, 57, chiffres, ComboBoxChiffreCouleurs);
    ComboBoxChiffre2 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre2", 72, 57, chiffres, ComboBoxChiffreCouleurs);
    ComboBoxChiffre3 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre3", 136, 57, chiffres, ComboBoxChiffreCouleurs);
    ComboBoxMultipl
        = creeListe(GroupBoxCouleurs, "ComboBoxMultipl", 200, 65, elements(ElementsMultipl), ComboBoxMultiplDrawItem);
    ComboBoxTolerance = creeListe(
        GroupBoxCouleurs, "ComboBoxTolerance", 272, 65, elements(ElementsTolerance), ComboBoxToleranceDrawItem);
    for (QComboBox* liste :
        { ComboBoxChiffre1, ComboBoxChiffre2, ComboBoxChiffre3, ComboBoxMultipl, ComboBoxTolerance })
        connect(liste, &QComboBox::currentIndexChanged, this, &TForm1::CalculValeur);

    GroupBoxResultat = creeGroupe(page, "GroupBoxResultat", QRect(16, 144, 185, 105));
    creeLabel(GroupBoxResultat, "LabelValeur1", { 16, 24 });
    LabelValeur = creeLabel(GroupBoxResultat, "LabelValeur", { 115, 21 });
    creeLabel(GroupBoxResultat, "LabelTolerance1", { 16, 48 });
    LabelTolerance = creeLabel(GroupBoxResultat, "LabelTolerance", { 88, 45 });
    for (QLabel* label : { LabelValeur, LabelTolerance }) {
        label->setFont(policeTitre());
        label->adjustSize();
    }
    LabelCouleurs = creeLabel(GroupBoxResultat, "LabelCouleurs", { 16, 70 }, QStringLiteral("????"), { 153, 35 });
    LabelCouleurs->setWordWrap(true);
    LabelCouleurs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont italique = font();
    italique.setItalic(true);
    LabelCouleurs->setFont(italique);

    GroupBoxNormalisees = creeGroupe(page, "GroupBoxNormalisees", QRect(208, 144, 153, 105));
    QPalette marine = palette();
    marine.setColor(QPalette::WindowText, QColor(0, 0, 128));
    for (int s = 0; s < NombreSeries; ++s) {
        const int haut = 19 + 16 * s;
        QLabel* serie = creeLabel(GroupBoxNormalisees, NomsLabelsSerie[s], { 0, haut }, QSize(80, 13));
        serie->setAlignment(Qt::AlignRight | Qt::AlignTop);
        LabelValE[s] = creeLabelCliquable(GroupBoxNormalisees, NomsLabelsValE[s], { 87, haut }, QStringLiteral("???"));
        LabelValE[s]->setPalette(marine);
    }
    connecteValeursNormalisees();

    setTabOrder(GroupBoxValRech, RadioGroupNbAnneaux);
    setTabOrder(Edit1, BoutonOK);
}

void TForm1::creePageAide()
{
    MemoAide = new QPlainTextEdit(TabSheetAide);
    MemoAide->setObjectName(QStringLiteral("MemoAide"));
    MemoAide->setReadOnly(true);
    MemoAide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette infobulle = MemoAide->palette();
    infobulle.setColor(QPalette::Base, infobulle.color(QPalette::ToolTipBase));
    infobulle.setColor(QPalette::Text, infobulle.color(QPalette::ToolTipText));
    MemoAide->setPalette(infobulle);
    QStringList lignes;
    for (const char* paragraphe : TexteAide)
        lignes << QString::fromUtf8(paragraphe) << QString();
    MemoAide->setPlainText(lignes.join(QLatin1Char('\n')));
    auto* disposition = new QVBoxLayout(TabSheetAide);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(MemoAide);
}

void TForm1::creePagesAProposEtTraduction()
{
    creePagesAPropos(TabSheetAPropos, TabSheetTraduction);
    LabelVersion = TabSheetAPropos->findChild<QLabel*>(QStringLiteral("LabelVersion"));
}

void TForm1::FormCreate(const QString& cheminTraduction)
{
    setWindowTitle(QStringLiteral("Ohmaton 1.1"));
    ecritLegende(LabelVersion, QStringLiteral("Version 1.1   (11/2002)"));
    lisSeparateurLocale();
    if (QFileInfo(cheminTraduction).isFile()) {
        traduitFenetre(*this, cheminTraduction, m_messages, m_code.noms);
    } else {
        // Disabled as well as hidden: Qt's tab bar still walks onto a hidden tab with the arrow keys.
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetTraduction), false);
        PageControl1->setTabEnabled(PageControl1->indexOf(TabSheetTraduction), false);
    }
    PageControl1->setCurrentWidget(TabSheetRes);
    m_code.Demarre();
    afficheModele();
    PrepareModeNotification();
}

void TForm1::CalculValeur()
{
    m_code.anneaux = { ComboBoxChiffre1->currentIndex(), ComboBoxChiffre2->currentIndex(),
        ComboBoxChiffre3->currentIndex(), ComboBoxMultipl->currentIndex(), ComboBoxTolerance->currentIndex() };
    m_code.CalculValeur();
    afficheModele();
}

// Writes the model into the controls. The lists' and radio group's signals are blocked meanwhile: what the
// engine set is not a user's change and must not run it again.
void TForm1::afficheModele()
{
    const IndicesAnneaux& a = m_code.anneaux;
    const std::pair<QComboBox*, int> listes[] = { { ComboBoxChiffre1, a.ComboBoxChiffre1 },
        { ComboBoxChiffre2, a.ComboBoxChiffre2 }, { ComboBoxChiffre3, a.ComboBoxChiffre3 },
        { ComboBoxMultipl, a.ComboBoxMultipl }, { ComboBoxTolerance, a.ComboBoxTolerance } };
    for (const auto& [liste, indice] : listes) {
        const QSignalBlocker bloque(liste);
        liste->setCurrentIndex(indice);
    }
    {
        const QSignalBlocker bloque(boutonsNbAnneaux);
        boutonsNbAnneaux->button(m_code.radioGroupNbAnneaux())->setChecked(true);
    }

    const bool cinqAnneaux = m_code.NbAnneaux() == 5;
    ComboBoxChiffre3->setVisible(cinqAnneaux);
    for (const PositionAnneau& position : PositionsAnneaux) {
        auto* controle = GroupBoxCouleurs->findChild<QWidget*>(QLatin1String(position.nom));
        QRect geometrie = controle->geometry();
        geometrie.moveLeft(cinqAnneaux ? position.gauche5 : position.gauche4);
        if (position.largeur4)
            geometrie.setWidth(cinqAnneaux ? position.largeur5 : position.largeur4);
        controle->setGeometry(geometrie);
    }

    const Legendes& legendes = m_code.legendes();
    ecritLegende(LabelValeur, texte(legendes.LabelValeur));
    ecritLegende(LabelTolerance, texte(legendes.LabelTolerance));
    ecritLegende(LabelCouleurs, texte(legendes.LabelCouleurs));
    for (int s = 0; s < NombreSeries; ++s)
        ecritLegende(LabelValE[s], texte(legendes.LabelValE[static_cast<size_t>(s)]));
}

// The decimal separator of typed and shown values: the application's locale, which follows the system's.
void TForm1::lisSeparateurLocale()
{
    m_code.setSeparateur(separateurDecimal(QLocale()));
}

void TForm1::changeEvent(QEvent* evenement)
{
    if (evenement->type() == QEvent::LocaleChange)
        lisSeparateurLocale();
    QWidget::changeEvent(evenement);
}

// Focus entering the page control from outside it (the buttons below, or the window being activated) goes
// on to the search field when the calculator page is shown.
void TForm1::PageControl1Enter(QWidget* ancien, QWidget* nouveau)
{
    if (estDans(nouveau, PageControl1) && !estDans(ancien, PageControl1) && PageControl1->currentWidget() == TabSheetRes
        && nouveau != Edit1)
        Edit1->setFocus(Qt::OtherFocusReason);
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement)
{
    // Keys are seen once, by the widget that has the focus, before it handles them; F1 then goes on to it.
    if (evenement->type() == QEvent::KeyPress && objet->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(objet);
        const QWidget* destinataire = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (widget == destinataire && widget->window() == this)
            FormShortCut(static_cast<QKeyEvent*>(evenement));
    }
    return QWidget::eventFilter(objet, evenement);
}

void TForm1::FormShortCut(QKeyEvent* touche)
{
    if (touche->key() != Qt::Key_F1)
        return;
    const bool focusSurLaPage = estDans(QApplication::focusWidget(), PageControl1->currentWidget());
    PageControl1->setCurrentWidget(TabSheetAide);
    if (focusSurLaPage)
        MemoAide->setFocus(Qt::ShortcutFocusReason);
}
