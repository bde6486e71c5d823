// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Contraste.h"
#include "Coordonnees.h"
#include "FixtureFenetre.h"
#include "Icone.h"
#include "LabelCliquable.h"
#include "LanceTest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString Anglais = QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt");
const QString SansTraduction = QStringLiteral("/nonexistent/lang.omt");

// Stands in for the mail program and the browser, counting what the window hands to the system.
class Ouvreur : public QObject
{
    Q_OBJECT

public:
    Ouvreur()
    {
        for (const char* schema : { "mailto", "http", "https" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "ouvre");
    }
    ~Ouvreur() override
    {
        for (const char* schema : { "mailto", "http", "https" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }
    QList<QUrl> adresses;

public slots:
    void ouvre(const QUrl& adresse) { adresses << adresse; }
};

// The window in a language: French, or the English translation file read in an English locale (the locale
// changing after start-up, as when the user changes it).
std::unique_ptr<FixtureFenetre> fenetreEn(const QString& langue)
{
    auto f = std::make_unique<FixtureFenetre>(langue);
    if (langue == Anglais) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QEvent changement(QEvent::LocaleChange);
        QApplication::sendEvent(f->fenetre.get(), &changement);
    }
    return f;
}

// Types a value into the search field and applies it with Enter.
void cherche(FixtureFenetre& f, const QString& valeur)
{
    auto* edit = f.controle<QLineEdit>("Edit1");
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, valeur);
    QTest::keyClick(edit, Qt::Key_Return);
}

QAccessibleInterface* accessible(const FixtureFenetre& f, const char* nom)
{
    return QAccessible::queryAccessibleInterface(f.controle(nom));
}

QPalette paletteSombre()
{
    QPalette p;
    const QColor gris(53, 53, 53), clair(230, 230, 230);
    for (const auto& [role, couleur] : { std::pair { QPalette::Window, gris }, { QPalette::WindowText, clair },
             { QPalette::Base, QColor(35, 35, 35) }, { QPalette::Text, clair }, { QPalette::Button, gris },
             { QPalette::ButtonText, clair }, { QPalette::ToolTipBase, gris }, { QPalette::ToolTipText, clair } })
        p.setColor(role, couleur);
    return p;
}

// The colour behind a label, as drawn: the window's pixel in the gap just before it, beside its letters (its own
// corners may carry the focus frame).
QColor fondSous(const FixtureFenetre& f, const QWidget* label)
{
    return f.fenetre->grab().toImage().pixelColor(label->mapTo(f.fenetre.get(), QPoint(-2, label->height() / 2)));
}

bool lisible(const QWidget* label, const QColor& fond)
{
    const QColor texte = label->palette().color(QPalette::WindowText);
    const bool oui = rapportContraste(texte, fond) >= ContrasteMinimal;
    if (!oui)
        qWarning("%s: %s on %s", qPrintable(label->objectName()), qPrintable(texte.name()), qPrintable(fond.name()));
    return oui;
}

// A double-click as the mouse gives it: through the window system, which makes the second press a double-click.
void doubleClic(const FixtureFenetre& f, const QWidget* controle)
{
    QTest::mouseDClick(
        f.fenetre->windowHandle(), Qt::LeftButton, {}, controle->mapTo(f.fenetre.get(), controle->rect().center()));
}

// The application's palette for one test, given back whatever the test's outcome.
class PaletteTemporaire
{
public:
    PaletteTemporaire()
        : m_ancienne(QApplication::palette())
    {
    }
    ~PaletteTemporaire() { QApplication::setPalette(m_ancienne); }
    void applique(const QPalette& palette) const { QApplication::setPalette(palette); }
    const QPalette& ancienne() const { return m_ancienne; }

private:
    QPalette m_ancienne;
};

} // namespace

class TestAccessibilite : public QObject
{
    Q_OBJECT

private slots:
    // What a screen reader finds for each control at 4,7 K, 4 bands, 5 %, built from the captions of the
    // window's language: name, description, and whether it offers a press action (a list's opens it).
    void nomsDescriptionsEtActions_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("appuyer");

        const QString mail = QString::fromUtf8(AdresseMailAuteur);
        const QString web = QString::fromUtf8(AdresseWebProjet);
        const QString f = SansTraduction;
        // clang-format off
        QTest::addRow("fr Edit1")          << f << "Edit1" << "Valeur recherchée" << "Ohms" << false;
        QTest::addRow("fr 5 anneaux")      << f << "RadioGroupNbAnneaux5" << "Nombre d'anneaux : 5" << "" << false;
        QTest::addRow("fr chiffre 1")      << f << "ComboBoxChiffre1" << "Premier chiffre : 4, jaune" << "" << true;
        QTest::addRow("fr chiffre 2")      << f << "ComboBoxChiffre2" << "Deuxième chiffre : 7, violet" << "" << true;
        QTest::addRow("fr chiffre 3")      << f << "ComboBoxChiffre3" << "Troisième chiffre : 0, noir" << "" << true;
        QTest::addRow("fr multiplicateur") << f << "ComboBoxMultipl" << "Multiplicateur : x 100, rouge" << "" << true;
        QTest::addRow("fr tolérance")      << f << "ComboBoxTolerance" << "Tolérance : 5 %, or" << "" << true;
        QTest::addRow("fr valeur")         << f << "LabelValeur" << "Valeur (Ohms) : 4,7 K, 5 %"
                                           << "Plage de tolérance : 4,465 K à 4,935 K" << false;
        QTest::addRow("fr tolérance lue")  << f << "LabelTolerance" << "Tolérance : 5 %" << "" << false;
        QTest::addRow("fr E6")             << f << "LabelValE6" << "Série E6 : 4,7 K"
                                           << "Écart : 0,00 %\nVoisines dans la série : 3,3 K et 6,8 K" << true;
        QTest::addRow("fr E48")            << f << "LabelValE48" << "Série E48 : 4,64 K"
                                           << "Écart : -1,28 %\nVoisines dans la série : 4,64 K et 4,87 K" << true;
        QTest::addRow("fr E96")            << f << "LabelValE96" << "Série E96 : 4,75 K"
                                           << "Écart : +1,06 %\nVoisines dans la série : 4,64 K et 4,75 K" << true;
        QTest::addRow("fr e-mail")         << f << "LabelMail" << "e-mail : " + mail << "" << true;
        QTest::addRow("fr web")            << f << "LabelWeb" << "web : " + web << "" << true;
        QTest::addRow("fr aide")           << f << "MemoAide" << "Aide" << "" << false;
        QTest::addRow("fr quitter")        << f << "BoutonQuitter" << "Quitter" << "" << true;

        const QString en = Anglais;
        QTest::addRow("en Edit1")          << en << "Edit1" << "Value wanted" << "Ohms" << false;
        QTest::addRow("en 4 bands")        << en << "RadioGroupNbAnneaux4" << "Number of bands: 4" << "" << false;
        QTest::addRow("en digit 1")        << en << "ComboBoxChiffre1" << "First digit: 4, yellow" << "" << true;
        QTest::addRow("en digit 3")        << en << "ComboBoxChiffre3" << "Third digit: 0, black" << "" << true;
        QTest::addRow("en multiplier")     << en << "ComboBoxMultipl" << "Multiplier: x 100, red" << "" << true;
        QTest::addRow("en tolerance")      << en << "ComboBoxTolerance" << "Tolerance: 5 %, gold" << "" << true;
        QTest::addRow("en value")          << en << "LabelValeur" << "Value (ohms): 4.7 K, 5 %"
                                           << "Tolerance range: 4.465 K to 4.935 K" << false;
        QTest::addRow("en E48")            << en << "LabelValE48" << "E48 series: 4.64 K"
                                           << "Deviation: -1.28 %\nNeighbours in the series: 4.64 K and 4.87 K" << true;
        QTest::addRow("en credits e-mail") << en << "LabelTrademail" << "e-mail: ohmaton@example.org" << "" << true;
        QTest::addRow("en help")           << en << "MemoAide" << "Help" << "" << false;
        // clang-format on
    }

    // The coefficient list is made when six bands are first shown: it is named like the other lists then.
    void listeCoefficientNommeeQuandElleParait_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("nom");
        QTest::addRow("fr") << QString(SansTraduction) << "Coef. temp. : 100 ppm/K, marron";
        QTest::addRow("en") << QString(Anglais) << "Temp. coef.: 100 ppm/K, brown";
    }

    void listeCoefficientNommeeQuandElleParait()
    {
        QFETCH(QString, langue);
        QFETCH(QString, nom);
        const auto f = fenetreEn(langue);
        QVERIFY(f->montre());
        f->controle<QRadioButton>("RadioGroupNbAnneaux6")->click();
        QAccessibleInterface* interface = accessible(*f, "ComboBoxCoefTemp");
        QVERIFY(interface);
        QCOMPARE(interface->text(QAccessible::Name), nom);
    }

    void nomsDescriptionsEtActions()
    {
        QFETCH(QString, langue);
        QFETCH(QString, controle);
        QFETCH(QString, nom);
        QFETCH(QString, description);
        QFETCH(bool, appuyer);

        const auto f = fenetreEn(langue);
        QVERIFY(f->montre());
        cherche(*f, QStringLiteral("4K7"));
        // The controls of a page made when it is first shown: that page is opened first, as a user would.
        const std::pair<QString, const char*> pagesDifferees[]
            = { { "LabelMail", "TabSheetAPropos" }, { "LabelWeb", "TabSheetAPropos" }, { "MemoAide", "TabSheetAide" },
                  { "LabelTrademail", "TabSheetTraduction" } };
        for (const auto& [nomControle, page] : pagesDifferees)
            if (controle == nomControle)
                QVERIFY(f->ouvrePage(page));
        QAccessibleInterface* interface = accessible(*f, qPrintable(controle));
        QVERIFY(interface);
        QCOMPARE(interface->text(QAccessible::Name), nom);
        QCOMPARE(interface->text(QAccessible::Description), description);
        QAccessibleActionInterface* actions = interface->actionInterface();
        QCOMPARE(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()), appuyer);
        // What the screen reader hears is what a sighted user reads in the tooltip.
        if (!description.isEmpty() && controle != QLatin1String("Edit1"))
            QVERIFY(f->controle(qPrintable(controle))->toolTip().contains(description.toHtmlEscaped()));
    }

    // The entries of the band lists carry their colour names, and all write the separator in force.
    void lesEntreesPortentLeurCouleurEtLeSeparateur_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::addRow("fr x 0,01") << SansTraduction << "ComboBoxMultipl" << 0 << "x 0,01"
                                   << "x 0,01, argent";
        QTest::addRow("fr 0,25 %") << SansTraduction << "ComboBoxTolerance" << 5 << "0,25 %"
                                   << "0,25 %, bleu";
        QTest::addRow("fr 6") << SansTraduction << "ComboBoxChiffre2" << 6 << "6"
                              << "6, bleu";
        QTest::addRow("en x 0.01") << Anglais << "ComboBoxMultipl" << 0 << "x 0.01"
                                   << "x 0.01, silver";
        QTest::addRow("en 0.1 %") << Anglais << "ComboBoxTolerance" << 6 << "0.1 %"
                                  << "0.1 %, violet";
        QTest::addRow("en x 1 k") << Anglais << "ComboBoxMultipl" << 5 << "x 1 k"
                                  << "x 1 k, orange";
    }

    void lesEntreesPortentLeurCouleurEtLeSeparateur()
    {
        QFETCH(QString, langue);
        QFETCH(QString, liste);
        QFETCH(int, indice);
        QFETCH(QString, texte);
        QFETCH(QString, nom);

        const auto f = fenetreEn(langue);
        auto* l = f->controle<QComboBox>(qPrintable(liste));
        QCOMPARE(l->itemText(indice), texte);
        QCOMPARE(l->itemData(indice, Qt::AccessibleTextRole).toString(), nom);
        // What the open list offers a screen reader: its entries, each named with its colour.
        QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(l->view());
        QVERIFY(vue && vue->tableInterface());
        QAccessibleInterface* cellule = vue->tableInterface()->cellAt(indice, 0);
        QVERIFY(cellule);
        QCOMPARE(cellule->text(QAccessible::Name), nom);
        // The tolerance the result shows follows the separator too.
        l->setCurrentIndex(indice);
        if (liste == QLatin1String("ComboBoxTolerance"))
            QCOMPARE(f->legende("LabelTolerance"), texte);
    }

    void laFenetreEstAnnonceeCommeFenetre_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addRow("fr") << SansTraduction;
        QTest::addRow("en") << Anglais;
    }

    // The window is a window to a screen reader, named by its title, not a filler; its controls are still in it.
    void laFenetreEstAnnonceeCommeFenetre()
    {
        QFETCH(QString, langue);
        FixtureFenetre f(langue);
        QVERIFY(f.montre());
        QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(f.fenetre.get());
        QVERIFY(fenetre);
        QCOMPARE(fenetre->role(), QAccessible::Window);
        QVERIFY(!f.fenetre->windowTitle().isEmpty());
        QCOMPARE(fenetre->text(QAccessible::Name), f.fenetre->windowTitle());
        QAccessibleInterface* onglets = accessible(f, "PageControl1");
        QVERIFY(onglets);
        QVERIFY(fenetre->indexOfChild(onglets) >= 0);
        QCOMPARE(onglets->parent()->object(), f.fenetre.get());
    }

    void aucunTexteVideNAnnonceSonGroupe_data()
    {
        QTest::addColumn<int>("anneaux");
        QTest::addRow("3 bands") << 3;
        QTest::addRow("4 bands") << 4;
        QTest::addRow("5 bands") << 5;
        QTest::addRow("6 bands") << 6;
    }

    // A label a screen reader finds in a group says something of its own: an empty one would be announced by the
    // group's title, a second time. The coefficient, empty below six bands, is found only with six.
    void aucunTexteVideNAnnonceSonGroupe()
    {
        QFETCH(int, anneaux);
        FixtureFenetre f;
        QVERIFY(f.montre());
        f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(anneaux)))->click();
        cherche(f, QStringLiteral("4K7"));
        for (const char* nom : { "GroupBoxValRech", "GroupBoxCouleurs", "GroupBoxResultat", "GroupBoxNormalisees" }) {
            QAccessibleInterface* groupe = accessible(f, nom);
            QVERIFY(groupe);
            const QString titre = groupe->text(QAccessible::Name).trimmed();
            QVERIFY(!titre.isEmpty());
            for (int i = 0; i < groupe->childCount(); ++i) {
                QAccessibleInterface* enfant = groupe->child(i);
                if (enfant->role() != QAccessible::StaticText || enfant->state().invisible)
                    continue;
                const QString quoi = QStringLiteral("%1 in %2").arg(enfant->object()->objectName(), nom);
                QVERIFY2(enfant->text(QAccessible::Name).trimmed() != titre, qPrintable(quoi));
                QVERIFY2(!enfant->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(quoi));
            }
        }
        QAccessibleInterface* coefficient = accessible(f, "LabelCoefTemp");
        QCOMPARE(!coefficient->state().invisible, anneaux == 6);
        if (anneaux == 6)
            QCOMPARE(coefficient->text(QAccessible::Name), QString("100 ppm/K"));
    }

    // The credits tab, hidden without a translation file, is no tab a screen reader finds.
    void lOngletCacheEstAbsentDeLArbre_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QStringList>("onglets");
        QTest::addRow("sans traduction") << SansTraduction
                                         << QStringList { "Résistance", "CMS", "Associations", "Diviseur", "Aide", "A propos" };
        QTest::addRow("anglais") << Anglais
                                 << QStringList { "Resistor", "SMD", "Combinations", "Divider", "Help", "About", "Translation" };
    }

    void lOngletCacheEstAbsentDeLArbre()
    {
        QFETCH(QString, langue);
        QFETCH(QStringList, onglets);
        FixtureFenetre f(langue);
        QVERIFY(f.montre());
        QAccessibleInterface* barre
            = QAccessible::queryAccessibleInterface(f.controle<QTabWidget>("PageControl1")->tabBar());
        QStringList trouves;
        for (int i = 0; i < barre->childCount(); ++i) {
            QAccessibleInterface* onglet = barre->child(i);
            if (onglet->role() != QAccessible::PageTab || onglet->state().invisible)
                continue;
            trouves << onglet->text(QAccessible::Name);
            QVERIFY2(!onglet->rect().isEmpty(), qPrintable(onglet->text(QAccessible::Name)));
        }
        QCOMPARE(trouves, onglets);
    }

    // Tab goes from the band lists on to the standard values in reading order; Enter and Space apply them, and a
    // press from a screen reader does the same.
    void lesValeursSeTabulentEtSAppliquentAuClavier()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        cherche(f, QStringLiteral("4K7"));
        f.controle("ComboBoxTolerance")->setFocus();
        for (const char* nom : { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" }) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.controle(nom));
        }

        const struct {
            const char* label;
            Qt::Key touche; // Qt::Key_unknown: the screen reader's press action
            const char* valeur;
        } cas[] = {
            { "LabelValE48", Qt::Key_Return, "4,64 K" },
            { "LabelValE96", Qt::Key_Space, "4,75 K" },
            { "LabelValE12", Qt::Key_Enter, "4,7 K" },
            { "LabelValE48", Qt::Key_unknown, "4,64 K" },
        };
        for (const auto& c : cas) {
            cherche(f, QStringLiteral("4K7"));
            QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));
            QWidget* label = f.controle(c.label);
            if (c.touche == Qt::Key_unknown) {
                QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
            } else {
                label->setFocus(Qt::TabFocusReason);
                QTest::keyClick(label, c.touche);
            }
            QCOMPARE(f.legende("LabelValeur"), QString(c.valeur));
        }
    }

    // A focused value is framed; without the focus it looks as before.
    void leFocusSeVoit()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QWidget* label = f.controle("LabelValE24");
        const QImage avant = label->grab().toImage();
        label->setFocus(Qt::TabFocusReason);
        QVERIFY(label->hasFocus());
        const QImage focalise = label->grab().toImage();
        QVERIFY(focalise != avant);
        f.controle("Edit1")->setFocus();
        QCOMPARE(label->grab().toImage(), avant);
    }

    // The links are drawn as the other labels, never through the rich-text document QLabel gives a label that takes
    // the focus: not once shown, nor focused, nor written again while focused.
    void lesLiensSeDessinentCommeDuTexteSimple()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QVERIFY(f.ouvrePage("TabSheetAPropos"));
        f.controle<QTabWidget>("PageControl1")->setCurrentWidget(f.controle("TabSheetRes"));
        cherche(f, QStringLiteral("4K7"));
        QWidget* lien = f.controle("LabelValE48");
        lien->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lien, Qt::Key_Return);
        QVERIFY(lien->hasFocus());
        QCOMPARE(f.legende("LabelValeur"), QString("4,64 K"));
        const QList<LabelCliquable*> liens = f.fenetre->findChildren<LabelCliquable*>();
        QVERIFY(liens.size() >= 8);
        for (const LabelCliquable* l : liens)
            QVERIFY2(!l->findChild<QTextDocument*>(), qPrintable(l->objectName()));
    }

    // The about page's links: reached with Tab from the tab bar, opened with Enter or Space, once each.
    void lesLiensSeTabulentEtSOuvrentAuClavier()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        Ouvreur ouvreur;
        auto* pages = f.controle<QTabWidget>("PageControl1");
        pages->setCurrentWidget(f.controle("TabSheetAPropos"));
        pages->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pages->tabBar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.controle("LabelMail"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.controle("LabelWeb"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ouvreur.adresses,
            QList<QUrl>({ QUrl(QStringLiteral("mailto:") + AdresseMailAuteur), QUrl(AdresseWebProjet) }));
    }

    // A double-click is one action: one mail message, one browser tab, one standard value applied.
    void unDoubleClicEstUneSeuleAction()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        Ouvreur ouvreur;
        f.controle<QTabWidget>("PageControl1")->setCurrentWidget(f.controle("TabSheetAPropos"));
        doubleClic(f, f.controle("LabelMail"));
        doubleClic(f, f.controle("LabelWeb"));
        QCOMPARE(ouvreur.adresses.size(), 2);

        f.controle<QTabWidget>("PageControl1")->setCurrentWidget(f.controle("TabSheetRes"));
        auto* valeur = f.controle<LabelCliquable>("LabelValE48");
        QSignalSpy clics(valeur, &LabelCliquable::clicked);
        doubleClic(f, valeur);
        QCOMPARE(clics.size(), 1);
        QTest::mouseClick(f.fenetre->windowHandle(), Qt::LeftButton, {},
            valeur->mapTo(f.fenetre.get(), valeur->rect().center())); // and a click after it is a click again
        QCOMPARE(clics.size(), 2);
    }

    // The focus goes to the search field on the first activation and on entering the page from the tab bar,
    // and nowhere when the window gets back the focus it had.
    void leFocusResteOuLUtilisateurLaLaisse()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTRY_VERIFY(f.controle("Edit1")->hasFocus());
        QWidget* liste = f.controle("ComboBoxMultipl");
        liste->setFocus(Qt::TabFocusReason);

        QWidget autre; // a message box or another program's window, closed again
        autre.show();
        autre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&autre));
        autre.hide();
        f.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.fenetre.get()));
        QTRY_COMPARE(QApplication::focusWidget(), liste);

        auto* pages = f.controle<QTabWidget>("PageControl1");
        pages->setCurrentWidget(f.controle("TabSheetAide"));
        f.controle("MemoAide")->setFocus();
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
        QCOMPARE(pages->currentWidget(), f.controle("TabSheetRes"));
        QVERIFY(f.controle("Edit1")->hasFocus());
    }

    // With a dark palette, from the start or changed later, the values and links read at 4,5:1 at least on
    // what is drawn behind them, hovered or not, and so does the quit button's glyph; a light palette keeps navy.
    void uneThemeSombreResteLisible_data()
    {
        QTest::addColumn<bool>("desLeDepart");
        QTest::addRow("sombre au démarrage") << true;
        QTest::addRow("sombre ensuite") << false;
    }

    void uneThemeSombreResteLisible()
    {
        QFETCH(bool, desLeDepart);
        const PaletteTemporaire palette;
        if (desLeDepart)
            palette.applique(paletteSombre());
        FixtureFenetre f;
        QVERIFY(f.montre());
        if (!desLeDepart) {
            QCOMPARE(f.controle("LabelValE6")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            palette.applique(paletteSombre());
            // The widgets hear of the application's palette through posted events.
            QTRY_COMPARE(f.controle("GroupBoxNormalisees")->palette().color(QPalette::Window),
                paletteSombre().color(QPalette::Window));
        }

        auto* pages = f.controle<QTabWidget>("PageControl1");
        const struct {
            const char* page;
            std::vector<const char*> labels;
        } pagesEtLabels[] = {
            { "TabSheetRes", { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" } },
            { "TabSheetAPropos", { "LabelMail", "LabelWeb" } },
        };
        for (const auto& [page, labels] : pagesEtLabels) {
            pages->setCurrentWidget(f.controle(page));
            for (const char* nom : labels) {
                auto* label = f.controle<LabelCliquable>(nom);
                const QColor fond = fondSous(f, label);
                QVERIFY(lisible(label, fond));
                QTest::mouseMove(label);
                emit label->mouseMoved(); // the offscreen platform does not always deliver the move
                QVERIFY(lisible(label, fond));
                emit label->mouseLeft();
            }
        }
        auto* quitter = f.controle<QPushButton>("BoutonQuitter");
        const QColor trait
            = couleurDuTrait(quitter->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
        QVERIFY(rapportContraste(trait, quitter->palette().color(QPalette::Button)) >= ContrasteMinimal);
        palette.applique(palette.ancienne());
        QTRY_COMPARE(f.controle("LabelValE6")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    // Patterns from a translation file are text, never markup, and one that lacks a placeholder still names.
    void unModeleMalFormeNeCasseRien()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lang.omt"));
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("[Accessibilite]\nNom=%1\nEcart=<b>%1</b> %3 %%\nVoisines=\n");
        fichier.close();
        FixtureFenetre f(chemin);
        QVERIFY(f.montre());
        cherche(f, QStringLiteral("4K7"));
        QCOMPARE(accessible(f, "LabelValE48")->text(QAccessible::Name), QString("Série E48"));
        QVERIFY(f.controle("LabelValE48")->toolTip().contains("&lt;b&gt;-1,28 %&lt;/b&gt;"));
        QVERIFY(f.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestAccessibilite>(argc, argv);
}

#include "TestAccessibilite.moc"
