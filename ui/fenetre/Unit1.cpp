// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Unit1.h"

#include "Controles.h"
#include "Icone.h"
#include "InterfacesAccessibles.h"
#include "NomAccessible.h"
#include "PageCalculatrice.h"
#include "PageDifferee.h"
#include "PagesAPropos.h"
#include "TexteAide.h"
#include "TraductionFenetre.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

using namespace ohmaton;

namespace {

// Height the drawing of the resistor adds to the page, and so to the window.
constexpr int HauteurDessin = PageCalculatrice::HauteurDessin;

const char* const Version = "Version 1.1   (11/2002)";

// The built-in help: its paragraphs, each followed by an empty line.
QString texteAideIntegre()
{
    QStringList lignes;
    for (const char* paragraphe : TexteAide)
        lignes << QString::fromUtf8(paragraphe) << QString();
    return lignes.join(QLatin1Char('\n'));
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
    installeInterfaceFenetre(*this);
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
}

void TForm1::creeControles()
{
    PageControl1 = cree<QTabWidget>(this, "PageControl1", QRect(8, 8, 385, 289 + HauteurDessin));
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    TabSheetCms = creeOngletCms();
    TabSheetAssociations = creeOngletAssociations();
    TabSheetDiviseur = creeOngletDiviseur();
    TabSheetAide = creePageAide();
    creePagesAProposEtTraduction();
    // A click on the calculator's tab enters the page: the caret waits in the search field. Arrow keys on the
    // tab bar leave the focus there, to go on through the tabs.
    connect(PageControl1, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (PageControl1->widget(indice) != TabSheetRes)
            return;
        PageControl1->setCurrentIndex(indice);
        TabSheetRes->champRecherche()->setFocus(Qt::MouseFocusReason);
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

    // The calculator's controls come after the buttons in the focus chain, as they always have; its tab is the first.
    TabSheetRes = new PageCalculatrice(m_messages, m_accessibles, this);
    PageControl1->insertTab(0, TabSheetRes, legendeIntegree("TabSheetRes"));
}

// The help text waits in the page, where the translation replaces it, until the page is first shown.
QWidget* TForm1::creePageAide()
{
    auto* onglet = new PageDifferee("TabSheetAide", PageControle::Aide,
        [this](QWidget& page) {
            MemoAide = new QPlainTextEdit(&page);
            MemoAide->setObjectName(QStringLiteral("MemoAide"));
            MemoAide->setReadOnly(true);
            MemoAide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            QPalette infobulle = MemoAide->palette();
            infobulle.setColor(QPalette::Base, infobulle.color(QPalette::ToolTipBase));
            infobulle.setColor(QPalette::Text, infobulle.color(QPalette::ToolTipText));
            MemoAide->setPalette(infobulle);
            return MemoAide;
        },
        { { "MemoAide", texteAideIntegre() } });
    PageControl1->addTab(onglet, legendeIntegree("TabSheetAide"));
    connect(onglet, &PageDifferee::contenuConstruit, this, &TForm1::nommeAideEtLiens);
    return onglet;
}

void TForm1::creePagesAProposEtTraduction()
{
    const auto ajoutePage = [this](const char* nom, PageControle contenu, PageDifferee::Construction construction) {
        auto* onglet = new PageDifferee(nom, contenu, std::move(construction));
        PageControl1->addTab(onglet, legendeIntegree(nom));
        connect(onglet, &PageDifferee::contenuConstruit, this, [this] {
            ordonneLiens();
            nommeAideEtLiens();
        });
        return onglet;
    };
    TabSheetAPropos = ajoutePage("TabSheetAPropos", PageControle::APropos, [this](QWidget& page) {
        QWidget* contenu = creePageAPropos(page);
        LabelVersion = contenu->findChild<QLabel*>(QStringLiteral("LabelVersion"));
        ecritLegende(LabelVersion, QString::fromLatin1(Version));
        return contenu;
    });
    TabSheetTraduction = ajoutePage("TabSheetTraduction", PageControle::Traduction, creePageTraduction);
}

// The links are made after the buttons below them: they go back to the top of the focus chain, straight after
// the tab bar, in reading order, whichever page was built first. Those of a hidden page are passed over.
void TForm1::ordonneLiens()
{
    QWidget* precedent = PageControl1->tabBar();
    for (const char* nom : { "LabelMail", "LabelWeb", "LabelTrademail", "LabelTradweb" }) {
        if (QWidget* lien = PageControl1->findChild<QWidget*>(QLatin1String(nom))) {
            setTabOrder(precedent, lien);
            precedent = lien;
        }
    }
}

void TForm1::FormCreate(const QString& cheminTraduction)
{
    setWindowTitle(QStringLiteral("Ohmaton 1.1"));
    if (QFileInfo(cheminTraduction).isFile()) {
        traduitFenetre(*this, cheminTraduction, m_messages, TabSheetRes->code().noms, &m_accessibles);
    } else {
        // Taken out of the tab row rather than hidden: Qt's tab bar walks onto a hidden tab with the arrow keys,
        // and still shows it to screen readers. The page itself stays, hidden, with its caption.
        const int onglet = PageControl1->indexOf(TabSheetTraduction);
        TabSheetTraduction->setWindowTitle(PageControl1->tabText(onglet));
        PageControl1->removeTab(onglet);
    }
    TabSheetRes->nommeControlesFixes();
    PageControl1->setCurrentWidget(TabSheetRes);
    TabSheetRes->demarre();
    PrepareModeNotification();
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

// What screen readers announce for the help and the links, from their captions: after the translation, as each
// page is built.
void TForm1::nommeAideEtLiens()
{
    if (MemoAide)
        MemoAide->setAccessibleName(PageControl1->tabText(PageControl1->indexOf(TabSheetAide)));

    // The links: what they are, then the address.
    const std::pair<const char*, const char*> liens[] = { { "LabelMail1", "LabelMail" }, { "LabelWeb1", "LabelWeb" },
        { "LabelTrademail1", "LabelTrademail" }, { "LabelTradweb1", "LabelTradweb" } };
    for (const auto& [legende, lien] : liens) {
        const auto* labelLegende = findChild<QLabel*>(QLatin1String(legende));
        auto* labelLien = findChild<QLabel*>(QLatin1String(lien));
        if (labelLegende && labelLien)
            labelLien->setAccessibleName(nomAccessible(m_accessibles, labelLegende->text(), labelLien->text()));
    }
}

// A value from another page goes as a user would give it: on the calculator page, typed in its search field and
// read by its OK button.
void TForm1::tapeValeurDansCalculatrice(Etendu ohms)
{
    PageControl1->setCurrentWidget(TabSheetRes);
    TabSheetRes->tapeValeur(ohms);
}

// The list entries and the texts follow a new separator at once (once the window is whole).
void TForm1::changeEvent(QEvent* evenement)
{
    if (evenement->type() == QEvent::LocaleChange && IconeData) {
        TabSheetRes->suitLocale();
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
        && PageControl1->currentWidget() == TabSheetRes && nouveau != TabSheetRes->champRecherche())
        TabSheetRes->champRecherche()->setFocus(Qt::OtherFocusReason);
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
    PageControl1->setCurrentWidget(TabSheetAide); // builds the page on its first showing
    if (focusSurLaPage && MemoAide)
        MemoAide->setFocus(Qt::ShortcutFocusReason);
}
