// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Unit1.h"

#include "Controles.h"
#include "DessinResistance.h"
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

#include <utility>

using namespace ohmaton;

namespace {

// Left edges and widths of the band controls with 3, 4, 5 and 6 bands. Three bands take the places of four, the
// tolerance hidden. Six lists fill the group box: the digit lists narrow to a swatch and a digit (see
// ComboBoxChiffreCouleurs), the others keep room for their longest entry.
struct PositionAnneau {
    const char* nom;
    std::array<int, 4> gauche, largeur;
};
constexpr PositionAnneau PositionsAnneaux[] = {
    { "ComboBoxChiffre1", { 24, 24, 8, 8 }, { 57, 57, 57, 36 } },
    { "ComboBoxChiffre2", { 98, 98, 72, 46 }, { 57, 57, 57, 36 } },
    { "ComboBoxChiffre3", { 136, 136, 136, 84 }, { 57, 57, 57, 36 } },
    { "ComboBoxMultipl", { 174, 174, 200, 122 }, { 65, 65, 65, 64 } },
    { "ComboBoxTolerance", { 256, 256, 272, 188 }, { 65, 65, 65, 63 } },
    { "ComboBoxCoefTemp", { 253, 253, 253, 253 }, { 84, 84, 84, 84 } },
    { "LabelAChiffres", { 24, 24, 8, 8 }, { 129, 129, 185, 112 } },
    { "LabelAMultipl", { 168, 168, 192, 114 }, { 81, 81, 81, 80 } },
    { "LabelAToler", { 256, 256, 272, 188 }, { 65, 65, 65, 63 } },
    { "LabelACoefTemp", { 253, 253, 253, 253 }, { 84, 84, 84, 84 } },
};

// Height the drawing of the resistor adds to the band group box, and so to the page and the window.
constexpr int HauteurDessin = 36;

// Pixel size of the small print the band headers use, and a long colour sentence.
constexpr int PoliceCouleursSerree = 9;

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

// The colour sentence in its label's two lines, in the window's italics. Five or six long names (Polish, Czech,
// Portuguese, Italian) need a third line, which the label has no room for: the sentence then takes the small print
// of the band headers, three lines of which fit the same height. The names stay whole: the drawing's accessible
// name is this sentence.
void ecritPhraseCouleurs(QLabel* label, const QString& phrase)
{
    QFont police = label->font();
    police.setPixelSize(policeFenetre().pixelSize());
    label->setFont(police);
    ecritLegende(label, phrase);
    if (label->heightForWidth(label->width()) > label->height()) {
        police.setPixelSize(PoliceCouleursSerree);
        label->setFont(police);
    }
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
    setFixedSize(403, 338 + HauteurDessin);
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
    PageControl1 = cree<QTabWidget>(this, "PageControl1", QRect(8, 8, 385, 289 + HauteurDessin));
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    const auto ajoutePage = [this](const char* nom) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(nom));
        PageControl1->addTab(page, legendeIntegree(nom));
        return page;
    };
    TabSheetRes = ajoutePage("TabSheetRes");
    TabSheetCms = creeOngletCms();
    TabSheetAssociations = creeOngletAssociations();
    TabSheetAide = ajoutePage("TabSheetAide");
    TabSheetAPropos = ajoutePage("TabSheetAPropos");
    TabSheetTraduction = ajoutePage("TabSheetTraduction");
    // A click on the calculator's tab enters the page: the caret waits in the search field. Arrow keys on the
    // tab bar leave the focus there, to go on through the tabs.
    connect(PageControl1, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (PageControl1->widget(indice) != TabSheetRes)
            return;
        PageControl1->setCurrentIndex(indice);
        Edit1->setFocus(Qt::MouseFocusReason);
    });

    BoutonReduire = cree<QPushButton>(this, "BoutonReduire", QRect(176, 304 + HauteurDessin, 105, 25));
    BoutonReduire->setText(legendeIntegree("BoutonReduire"));
    BoutonReduire->setCursor(Qt::PointingHandCursor);
    BoutonQuitter = cree<QPushButton>(this, "BoutonQuitter", QRect(288, 304 + HauteurDessin, 105, 25));
    BoutonQuitter->setText(legendeIntegree("BoutonQuitter"));
    metGlypheQuitter();
    BoutonQuitter->setCursor(Qt::PointingHandCursor);
    connect(BoutonQuitter, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(PageControl1, BoutonReduire);
    setTabOrder(BoutonReduire, BoutonQuitter);

    ImageIcone = cree<QLabel>(this, "ImageIcone", QRect(80, 304 + HauteurDessin, 32, 32));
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
    for (int nombre = NbAnneauxMin; nombre <= NbAnneauxMax; ++nombre) {
        // One column an item; each button's id is its band count.
        auto* bouton = new QRadioButton(QString::number(nombre), RadioGroupNbAnneaux);
        bouton->setObjectName(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre));
        bouton->setGeometry(8 + (nombre - NbAnneauxMin) * 31, 20, 31, 20);
        boutonsNbAnneaux->addButton(bouton, nombre);
    }
    connect(boutonsNbAnneaux, &QButtonGroup::idToggled, this, [this](int nombre, bool coche) {
        if (!coche)
            return;
        m_code.setNbAnneaux(nombre);
        afficheModele();
    });

    GroupBoxCouleurs = creeGroupe(page, "GroupBoxCouleurs", QRect(16, 64, 345, 73 + HauteurDessin));
    QFont petite = font();
    petite.setPixelSize(9);
    const struct {
        const char* nom;
        QRect geometrie;
    } entetes[] = {
        { "LabelAChiffres", { 8, 24, 185, 13 } },
        { "LabelAMultipl", { 192, 24, 81, 13 } },
        { "LabelAToler", { 272, 24, 65, 13 } },
        { "LabelACoefTemp", { 253, 24, 84, 13 } },
    };
    for (const auto& entete : entetes) {
        QLabel* label = creeLabel(GroupBoxCouleurs, entete.nom, entete.geometrie.topLeft(), entete.geometrie.size());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(petite);
    }
    LabelAMultipl = GroupBoxCouleurs->findChild<QLabel*>(QStringLiteral("LabelAMultipl"));
    LabelAToler = GroupBoxCouleurs->findChild<QLabel*>(QStringLiteral("LabelAToler"));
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
    PaintBoxResistance = cree<DessinResistance>(GroupBoxCouleurs, "PaintBoxResistance", QRect(4, 66, 337, 32));

    GroupBoxResultat = creeGroupe(page, "GroupBoxResultat", QRect(16, 144 + HauteurDessin, 185, 105));
    LabelValeur1 = creeLabel(GroupBoxResultat, "LabelValeur1", { 16, 24 });
    LabelValeur = creeLabel(GroupBoxResultat, "LabelValeur", { 115, 21 });
    LabelTolerance1 = creeLabel(GroupBoxResultat, "LabelTolerance1", { 16, 48 });
    LabelTolerance = creeLabel(GroupBoxResultat, "LabelTolerance", { 88, 45 });
    for (QLabel* label : { LabelValeur, LabelTolerance }) {
        label->setFont(policeTitre());
        label->adjustSize();
    }
    // The coefficient follows the tolerance on its line, in small print, on two lines where one is too short.
    LabelCoefTemp = creeLabel(GroupBoxResultat, "LabelCoefTemp", { 0, 43 }, QString(), { 0, 24 });
    LabelCoefTemp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont petiteResultat = font();
    petiteResultat.setPixelSize(9);
    LabelCoefTemp->setFont(petiteResultat);
    LabelCouleurs = creeLabel(GroupBoxResultat, "LabelCouleurs", { 16, 70 }, QStringLiteral("????"), { 153, 35 });
    LabelCouleurs->setWordWrap(true);
    LabelCouleurs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont italique = font();
    italique.setItalic(true);
    LabelCouleurs->setFont(italique);

    GroupBoxNormalisees = creeGroupe(page, "GroupBoxNormalisees", QRect(208, 144 + HauteurDessin, 153, 105));
    for (int s = 0; s < NombreSeries; ++s) {
        const int haut = 19 + 16 * s;
        LabelSerieE[s] = creeLabel(GroupBoxNormalisees, NomsLabelsSerie[s], { 0, haut }, QSize(80, 13));
        LabelSerieE[s]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        LabelValE[s] = creeLabelCliquable(GroupBoxNormalisees, NomsLabelsValE[s], { 87, haut }, QStringLiteral("???"));
        LabelValE[s]->setCouleurTexte(QColor(0, 0, 128)); // navy, as the links
    }
    connecteValeursNormalisees();

    // Under the two boxes, the line that says when the bands do not show every digit typed: the page's last 13
    // pixels.
    LabelNoteChiffres = creeLabelCliquable(page, "LabelNoteChiffres", { 16, 249 + HauteurDessin }, QString());
    LabelNoteChiffres->setFixedSize(345, 13);
    LabelNoteChiffres->setCouleurTexte(QColor(0, 0, 128)); // navy, as the links
    LabelNoteChiffres->hide();
    connect(LabelNoteChiffres, &LabelCliquable::clicked, this, &TForm1::LabelNoteChiffresClick);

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
    // The pages are made after the buttons below them: their links go back to the top of the focus chain,
    // straight after the tab bar, in reading order. Those of a hidden page are passed over.
    QWidget* precedent = PageControl1->tabBar();
    for (const char* nom : { "LabelMail", "LabelWeb", "LabelTrademail", "LabelTradweb" }) {
        QWidget* lien = PageControl1->findChild<QWidget*>(QLatin1String(nom));
        setTabOrder(precedent, lien);
        precedent = lien;
    }
}

void TForm1::FormCreate(const QString& cheminTraduction)
{
    setWindowTitle(QStringLiteral("Ohmaton 1.1"));
    ecritLegende(LabelVersion, QStringLiteral("Version 1.1   (11/2002)"));
    lisSeparateurLocale();
    if (QFileInfo(cheminTraduction).isFile()) {
        traduitFenetre(*this, cheminTraduction, m_messages, m_code.noms, &m_accessibles);
    } else {
        // Taken out of the tab row rather than hidden: Qt's tab bar walks onto a hidden tab with the arrow keys,
        // and still shows it to screen readers. The page itself stays, hidden, with its caption.
        const int onglet = PageControl1->indexOf(TabSheetTraduction);
        TabSheetTraduction->setWindowTitle(PageControl1->tabText(onglet));
        PageControl1->removeTab(onglet);
    }
    nommeControlesFixes();
    PageControl1->setCurrentWidget(TabSheetRes);
    m_code.Demarre();
    afficheModele();
    PrepareModeNotification();
}

// The coefficient's list is made when six bands are first shown: start-up pays nothing for it.
void TForm1::creeListeCoefTemp()
{
    ComboBoxCoefTemp = creeListe(
        GroupBoxCouleurs, "ComboBoxCoefTemp", 253, 84, elements(ElementsCoefTemp), ComboBoxCoefTempDrawItem);
    ComboBoxCoefTemp->setCurrentIndex(m_code.anneaux.ComboBoxCoefTemp);
    connect(ComboBoxCoefTemp, &QComboBox::currentIndexChanged, this, &TForm1::CalculValeur);
    setTabOrder(ComboBoxTolerance, ComboBoxCoefTemp);
    nommeControlesFixes();
}

void TForm1::CalculValeur()
{
    m_code.anneaux = { ComboBoxChiffre1->currentIndex(), ComboBoxChiffre2->currentIndex(),
        ComboBoxChiffre3->currentIndex(), ComboBoxMultipl->currentIndex(), ComboBoxTolerance->currentIndex(),
        ComboBoxCoefTemp ? ComboBoxCoefTemp->currentIndex() : m_code.anneaux.ComboBoxCoefTemp };
    m_code.CalculValeur();
    afficheModele();
}

// Writes the model into the controls. The lists' and radio group's signals are blocked meanwhile: what the
// engine set is not a user's change and must not run it again.
void TForm1::afficheModele()
{
    // The value shown is no longer the one typed, or will be re-read: the note goes until the OK button says again.
    m_valeurTapee.reset();
    LabelNoteChiffres->hide();
    const IndicesAnneaux& a = m_code.anneaux;
    const std::pair<QComboBox*, int> listes[]
        = { { ComboBoxChiffre1, a.ComboBoxChiffre1 }, { ComboBoxChiffre2, a.ComboBoxChiffre2 },
              { ComboBoxChiffre3, a.ComboBoxChiffre3 }, { ComboBoxMultipl, a.ComboBoxMultipl },
              { ComboBoxTolerance, a.ComboBoxTolerance }, { ComboBoxCoefTemp, a.ComboBoxCoefTemp } };
    for (const auto& [liste, indice] : listes) {
        if (!liste)
            continue; // not made yet
        const QSignalBlocker bloque(liste);
        liste->setCurrentIndex(indice);
    }
    {
        const QSignalBlocker bloque(boutonsNbAnneaux);
        boutonsNbAnneaux->button(m_code.NbAnneaux())->setChecked(true);
    }
    disposeAnneaux();

    const Legendes& legendes = m_code.legendes();
    ecritLegende(LabelValeur, texte(legendes.LabelValeur));
    ecritLegende(LabelTolerance, texte(legendes.LabelTolerance));
    ecritPhraseCouleurs(LabelCouleurs, texte(legendes.LabelCouleurs));
    placeCoefTemp(texte(legendes.LabelCoefTemp));
    PaintBoxResistance->setAccessibleName(LabelCouleurs->text());
    for (int s = 0; s < NombreSeries; ++s)
        ecritLegende(LabelValE[s], texte(legendes.LabelValE[static_cast<size_t>(s)]));
    nommeControles();
}

// The stock glyph is drawn for light buttons: on a dark palette's it would all but vanish.
void TForm1::metGlypheQuitter()
{
    const QColor fond = palette().color(QPalette::Button);
    if (!BoutonQuitter || fond == m_fondGlypheQuitter)
        return;
    m_fondGlypheQuitter = fond;
    BoutonQuitter->setIcon(glypheLisible(glypheFermer(style()), palette()));
}

// The coefficient goes after the tolerance, up to the group box's edge: on one line where it fits, else with the
// number above its unit.
void TForm1::placeCoefTemp(const QString& coefficient)
{
    const int gauche = LabelTolerance->geometry().right() + 4;
    const int largeur = GroupBoxResultat->width() - 2 - gauche;
    QString lignes = coefficient;
    if (LabelCoefTemp->fontMetrics().horizontalAdvance(coefficient) > largeur)
        lignes.replace(lignes.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    LabelCoefTemp->setGeometry(gauche, LabelCoefTemp->y(), largeur, LabelCoefTemp->height());
    ecritLegende(LabelCoefTemp, lignes);
}

// Shows the lists of the band count at their places for it, and the drawing with their bands.
void TForm1::disposeAnneaux()
{
    const int nombre = m_code.NbAnneaux();
    if (nombre == 6 && !ComboBoxCoefTemp)
        creeListeCoefTemp();
    const auto colonne = static_cast<size_t>(nombre - NbAnneauxMin);
    for (const PositionAnneau& position : PositionsAnneaux) {
        auto* controle = GroupBoxCouleurs->findChild<QWidget*>(QLatin1String(position.nom));
        if (!controle)
            continue;
        QRect geometrie = controle->geometry();
        geometrie.moveLeft(position.gauche[colonne]);
        geometrie.setWidth(position.largeur[colonne]);
        controle->setGeometry(geometrie);
    }
    const bool troisChiffres = m_code.ChiffresSignificatifs() == 3;
    ComboBoxChiffre3->setVisible(troisChiffres);
    for (QWidget* tolerance :
        { static_cast<QWidget*>(ComboBoxTolerance), GroupBoxCouleurs->findChild<QWidget*>("LabelAToler") })
        tolerance->setVisible(nombre > 3);
    GroupBoxCouleurs->findChild<QWidget*>("LabelACoefTemp")->setVisible(nombre == 6);
    if (ComboBoxCoefTemp)
        ComboBoxCoefTemp->setVisible(nombre == 6);

    std::vector<QComboBox*> listes { ComboBoxChiffre1, ComboBoxChiffre2 };
    if (troisChiffres)
        listes.push_back(ComboBoxChiffre3);
    listes.push_back(ComboBoxMultipl);
    const int tolerance = nombre > 3 ? static_cast<int>(listes.size()) : -1;
    if (nombre > 3)
        listes.push_back(ComboBoxTolerance);
    if (nombre == 6)
        listes.push_back(ComboBoxCoefTemp);
    std::vector<DessinResistance::Anneau> anneaux;
    for (QComboBox* liste : listes)
        anneaux.push_back({ liste, couleurAnneau(*static_cast<ListeDessinee*>(liste)) });
    PaintBoxResistance->setAnneaux(std::move(anneaux), tolerance);
}

// The decimal separator of typed and shown values: the application's locale, which follows the system's.
void TForm1::lisSeparateurLocale()
{
    m_code.setSeparateur(separateurDecimal(QLocale()));
}

// The list entries and the texts follow a new separator at once (once the window is whole).
void TForm1::changeEvent(QEvent* evenement)
{
    if (evenement->type() == QEvent::LocaleChange && LabelVersion) {
        lisSeparateurLocale();
        nommeControlesFixes();
        m_code.CalculValeur();
        afficheModele();
    } else if (evenement->type() == QEvent::PaletteChange) {
        metGlypheQuitter();
    }
    QWidget::changeEvent(evenement);
}

// The focus goes on to the search field, when the calculator page is shown, as the window gets it for the first
// time and as it moves into the page control from the window's own buttons below. A window getting back the
// focus it had (activated again, or a message box closing over it) keeps it where the user left it.
void TForm1::PageControl1Enter(QWidget* ancien, QWidget* nouveau)
{
    if (!estDans(nouveau, this))
        return;
    const bool premiereActivation = !std::exchange(m_dejaActivee, true);
    const bool depuisLaFenetre = ancien && ancien->window() == this && !estDans(ancien, PageControl1);
    if ((premiereActivation || depuisLaFenetre) && estDans(nouveau, PageControl1)
        && PageControl1->currentWidget() == TabSheetRes && nouveau != Edit1)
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
