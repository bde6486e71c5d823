// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The SMD markings page as a user meets it: a marking typed and read, its readings, one taken to the calculator
// page, the markings of the calculator's value, and the tab row that must still show every tab.
#include "DessinPuce.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "ListeDessinee.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QString Anglais = QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt");

QTabWidget* pages(const FixtureFenetre& f)
{
    return f.controle<QTabWidget>("PageControl1");
}

void ouvrePageCms(const FixtureFenetre& f)
{
    pages(f)->setCurrentWidget(f.controle("TabSheetCms"));
}

// A desktop's proxy style, as qt6ct gives one, over Fusion: it notes every text drawn with the rectangle given to it.
class StyleQuiNoteLesTextes : public QProxyStyle
{
public:
    StyleQuiNoteLesTextes()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawItemText(QPainter* peintre, const QRect& rect, int alignement, const QPalette& palette, bool actif,
        const QString& texte, QPalette::ColorRole role) const override
    {
        textes.append({ texte, rect });
        QProxyStyle::drawItemText(peintre, rect, alignement, palette, actif, texte, role);
    }

    mutable QList<std::pair<QString, QRect>> textes;
};

// Types a marking into the page's field and presses Enter.
void litMarquage(const FixtureFenetre& f, const QString& marquage)
{
    auto* champ = f.controle<QLineEdit>("EditMarquage");
    champ->clear();
    QTest::keyClicks(champ, marquage);
    QTest::keyClick(champ, Qt::Key_Return);
}

// The readings shown, one "value | scheme | tolerance" a line.
QStringList lectures(const FixtureFenetre& f)
{
    QStringList lignes;
    for (const char* numero : { "1", "2" }) {
        auto* valeur = f.controle<QLabel>(qPrintable(QStringLiteral("LabelLectureValeur") + numero));
        if (!valeur->isVisible())
            continue;
        lignes << valeur->text() + " | " + f.legende(qPrintable(QStringLiteral("LabelLectureCodage") + numero)) + " | "
                + f.legende(qPrintable(QStringLiteral("LabelLectureTolerance") + numero));
    }
    return lignes;
}

// The calculator's bands: count, the digits shown, multiplier and tolerance items.
QString anneaux(const FixtureFenetre& f)
{
    const bool cinq = f.controle<QRadioButton>("RadioGroupNbAnneaux5")->isChecked();
    QString texte = QStringLiteral("%1 bands: %2 %3")
                        .arg(cinq ? 5 : 4)
                        .arg(f.indice("ComboBoxChiffre1"))
                        .arg(f.indice("ComboBoxChiffre2"));
    if (cinq)
        texte += QStringLiteral(" %1").arg(f.indice("ComboBoxChiffre3"));
    return texte + QStringLiteral(" x%1 t%2").arg(f.indice("ComboBoxMultipl")).arg(f.indice("ComboBoxTolerance"));
}

// Picks a tolerance in the calculator's list from the keyboard, as a user does.
void choisitTolerance(const FixtureFenetre& f, int indice)
{
    pages(f)->setCurrentWidget(f.controle("TabSheetRes"));
    auto* liste = f.controle<QComboBox>("ComboBoxTolerance");
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
}

// Gives the calculator a value as a user types it.
void tapeValeur(const FixtureFenetre& f, const QString& valeur)
{
    pages(f)->setCurrentWidget(f.controle("TabSheetRes"));
    auto* edit = f.controle<QLineEdit>("Edit1");
    edit->clear();
    QTest::keyClicks(edit, valeur);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

class TestPageCms : public QObject
{
    Q_OBJECT

private slots:
    // Start-up makes the tab alone; the page's controls come when it is first shown, with their captions.
    void laPageEstConstruiteALaPremiereVisite()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QCOMPARE(pages(f)->tabText(1), QString("CMS"));
        QVERIFY(!f.controle("EditMarquage"));
        ouvrePageCms(f);
        QVERIFY(f.controle("EditMarquage"));
        QCOMPARE(f.controle<QGroupBox>("GroupBoxMarquage")->title(), QString(" Marquage lu sur la résistance "));
        QCOMPARE(f.controle<QPushButton>("BoutonAnneaux1")->text(), QString("Voir les anneaux"));
        QVERIFY(lectures(f).isEmpty());
        QVERIFY(f.messages.isEmpty());
    }

    void unMarquageLuVaALaCalculatrice_data()
    {
        QTest::addColumn<QString>("marquage");
        QTest::addColumn<QStringList>("lues");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("bandes");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("e96");

        QTest::newRow("3 digits: 4 bands") << "472" << QStringList { "4,7 K | 3 chiffres | 5 %" } << "BoutonAnneaux1"
                                           << "4,7K"
                                           << "4 bands: 4 7 x4 t1"
                                           << "4,7 K"
                                           << "4,75 K";
        QTest::newRow("EIA-96: 5 bands at 1 %") << "01C" << QStringList { "10 K | EIA-96 | 1 %" } << "BoutonAnneaux1"
                                                << "10K"
                                                << "5 bands: 1 0 0 x4 t2"
                                                << "10 K"
                                                << "10 K";
        QTest::newRow("lower case and blanks, 4 characters with R")
            << " 49r9 " << QStringList { "49,9 | R, 4 caractères | 1 %" } << "BoutonAnneaux1"
            << "49,9"
            << "5 bands: 4 9 9 x1 t2"
            << "49,9"
            << "49,9";
        QTest::newRow("two readings, the second taken")
            << "10R" << QStringList { "10 | R, 3 caractères | 5 %", "1,24 | EIA-96 | 1 %" } << "BoutonAnneaux2"
            << "1,24"
            << "5 bands: 1 2 4 x0 t2"
            << "1,24"
            << "1,24";
        QTest::newRow("two readings, the first taken")
            << "10R" << QStringList { "10 | R, 3 caractères | 5 %", "1,24 | EIA-96 | 1 %" } << "BoutonAnneaux1"
            << "10"
            << "4 bands: 1 0 x2 t1"
            << "10"
            << "10";
    }

    // Read, then taken to the calculator page through its search field: bands, value and standard values follow,
    // and the tolerance the reading's scheme usually means replaces the one the user had chosen (0,1 %).
    void unMarquageLuVaALaCalculatrice()
    {
        QFETCH(QString, marquage);
        QFETCH(QStringList, lues);
        QFETCH(QString, bouton);
        QFETCH(QString, saisie);
        QFETCH(QString, bandes);
        QFETCH(QString, valeur);
        QFETCH(QString, e96);

        FixtureFenetre f;
        QVERIFY(f.montre());
        choisitTolerance(f, 6);
        QCOMPARE(f.legende("LabelTolerance"), QString("0,1 %"));
        ouvrePageCms(f);
        litMarquage(f, marquage);
        QCOMPARE(lectures(f), lues);
        QCOMPARE(f.controle<DessinPuce>("DessinPuce1")->marquage(), marquage.trimmed().toUpper());
        QCOMPARE(f.controle("DessinPuce1")->accessibleName(), marquage.trimmed().toUpper());

        QTest::mouseClick(f.controle(qPrintable(bouton)), Qt::LeftButton);
        QCOMPARE(pages(f)->currentWidget()->objectName(), QString("TabSheetRes"));
        QCOMPARE(f.controle<QLineEdit>("Edit1")->text(), saisie);
        QCOMPARE(anneaux(f), bandes);
        QCOMPARE(f.legende("LabelValeur"), valeur);
        QCOMPARE(f.legende("LabelTolerance"), lues[bouton == "BoutonAnneaux1" ? 0 : 1].section(" | ", 2));
        QCOMPARE(f.legende("LabelValE96"), e96);
        QVERIFY(f.messages.isEmpty());
    }

    // 0 ohm, its zeros written in any scheme, is shown as the jumper alone, without a tolerance, and a value the
    // calculator cannot show is shown too; neither has a button to the calculator, whose one effect would be its
    // refusal. Nothing there changes, and a screen reader finds no button either.
    void uneLectureRefuseeNAPasDeBouton_data()
    {
        QTest::addColumn<QString>("marquage");
        QTest::addColumn<QStringList>("lues");
        const QStringList strap { "0 | Strap 0 Ohm | -" };
        QTest::newRow("000") << "000" << strap;
        QTest::newRow("0001") << "0001" << strap;
        QTest::newRow("009") << "009" << strap;
        QTest::newRow("00R") << "00R" << strap;
        QTest::newRow("R00") << "r00" << strap;
        QTest::newRow("0") << "0" << strap;
        QTest::newRow("below the minimum") << "R01" << QStringList { "0,01 | R, 3 caractères | 5 %" };
        QTest::newRow("above the maximum") << "1006" << QStringList { "100 M | 4 chiffres | 1 %" };
    }

    void uneLectureRefuseeNAPasDeBouton()
    {
        QFETCH(QString, marquage);
        QFETCH(QStringList, lues);
        FixtureFenetre f;
        QVERIFY(f.montre());
        tapeValeur(f, "4K7");
        ouvrePageCms(f);
        litMarquage(f, "10R"); // two buttons first: the refused reading's must go
        litMarquage(f, marquage);
        QCOMPARE(lectures(f), lues);
        for (const char* nom : { "BoutonAnneaux1", "BoutonAnneaux2" }) {
            QVERIFY2(!f.controle(nom)->isVisible(), nom);
            QVERIFY2(QAccessible::queryAccessibleInterface(f.controle(nom))->state().invisible, nom);
        }
        QCOMPARE(pages(f)->currentWidget()->objectName(), QString("TabSheetCms"));
        QCOMPARE(anneaux(f), QString("4 bands: 4 7 x4 t1"));
        QCOMPARE(f.controle<QLineEdit>("Edit1")->text(), QString("4K7"));
        QVERIFY(f.messages.isEmpty());
    }

    void lesBoutonsSontNommesParLeurLecture_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("marquage");
        QTest::addColumn<QStringList>("noms");
        const QString francais = QStringLiteral("/nonexistent/lang.omt");
        QTest::newRow("fr 10R") << francais << "10R"
                                << QStringList { "Voir les anneaux : 10 (R, 3 caractères)",
                                       "Voir les anneaux : 1,24 (EIA-96)" };
        QTest::newRow("fr 472") << francais << "472" << QStringList { "Voir les anneaux : 4,7 K (3 chiffres)" };
        QTest::newRow("en 10R") << Anglais << "10R"
                                << QStringList { "Show bands: 10 (R, 3 characters)", "Show bands: 1,24 (EIA-96)" };
    }

    // A marking read two ways has two buttons of one caption: a screen reader tells them apart by their readings.
    void lesBoutonsSontNommesParLeurLecture()
    {
        QFETCH(QString, langue);
        QFETCH(QString, marquage);
        QFETCH(QStringList, noms);
        FixtureFenetre f(langue);
        QVERIFY(f.montre());
        ouvrePageCms(f);
        litMarquage(f, marquage);
        QStringList lus;
        for (const char* nom : { "BoutonAnneaux1", "BoutonAnneaux2" }) {
            QAccessibleInterface* bouton = QAccessible::queryAccessibleInterface(f.controle(nom));
            QVERIFY(bouton);
            if (bouton->state().invisible)
                continue;
            QCOMPARE(bouton->role(), QAccessible::Button);
            lus << bouton->text(QAccessible::Name);
        }
        QCOMPARE(lus, noms);
    }

    void lesColonnesRestentEnPlace_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addRow("fr") << QStringLiteral("/nonexistent/lang.omt");
        QTest::addRow("en") << Anglais;
    }

    // From one marking to the next, whatever its value, tolerance or button, the columns keep their places.
    void lesColonnesRestentEnPlace()
    {
        QFETCH(QString, langue);
        FixtureFenetre f(langue);
        QVERIFY(f.montre());
        ouvrePageCms(f);
        const auto places = [&f] {
            QList<int> x;
            for (const char* nom : { "LabelEnteteValeur", "LabelEnteteCodage", "LabelEnteteTolerance",
                     "LabelLectureCodage1", "LabelLectureTolerance1", "BoutonAnneaux1" })
                x << f.controle(nom)->x();
            return x;
        };
        litMarquage(f, "472");
        const QList<int> premieres = places();
        for (const char* marquage : { "10R", "0", "49R9", "9999", "R01", "01C" }) {
            litMarquage(f, marquage);
            QCOMPARE(places(), premieres);
        }
        QVERIFY(f.messages.isEmpty());
    }

    void unMarquageRefuseNeChangeRien_data()
    {
        QTest::addColumn<QString>("marquage");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  "
                               << "Tapez le marquage lu sur la résistance, par exemple 472, 4701, 4R7 ou 01C.";
        QTest::newRow("length") << "47"
                                << "Un marquage a 3 ou 4 caractères (472, 4701, 4R7, 49R9, 01C), ou c'est 0.";
        QTest::newRow("K is not a marking's")
            << "4K7"
            << "Marquage inconnu : attendu 3 ou 4 chiffres, des chiffres avec R pour virgule, ou 2 chiffres et une "
               "lettre EIA-96 (Z, Y, R, X, S, A, B, H, C, D, E ou F).";
        QTest::newRow("EIA-96 index") << "00C"
                                      << "Un code EIA-96 commence par un numéro de 01 à 96.";
    }

    void unMarquageRefuseNeChangeRien()
    {
        QFETCH(QString, marquage);
        QFETCH(QString, message);
        FixtureFenetre f;
        QVERIFY(f.montre());
        ouvrePageCms(f);
        litMarquage(f, "472");
        litMarquage(f, marquage);
        QCOMPARE(f.messages, QStringList { message });
        QCOMPARE(lectures(f), QStringList { "4,7 K | 3 chiffres | 5 %" });
        QCOMPARE(f.controle<DessinPuce>("DessinPuce1")->marquage(), QString("472"));
        QCOMPARE(f.controle<QLineEdit>("EditMarquage")->text(), marquage); // left to be corrected
    }

    void lesMarquagesDeLaValeurCalculee_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("cinqAnneaux");
        QTest::addColumn<QStringList>("marquages"); // value, 3, 4, EIA-96
        QTest::newRow("start: 0 ohm") << "" << false << QStringList { "0", "000", "0000", "aucun marquage exact" };
        QTest::newRow("4,7 K") << "4K7" << false << QStringList { "4,7 K", "472", "4701", "aucun marquage exact" };
        QTest::newRow("49,9, the other EIA-96 letter too")
            << "49,9" << true << QStringList { "49,9", "aucun marquage exact", "49R9", "68X   (aussi : 68S)" };
        QTest::newRow("0,47") << "0,47" << false << QStringList { "0,47", "R47", "R470", "aucun marquage exact" };
    }

    // The page follows the calculator's value each time it is shown.
    void lesMarquagesDeLaValeurCalculee()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, cinqAnneaux);
        QFETCH(QStringList, marquages);
        FixtureFenetre f;
        QVERIFY(f.montre());
        ouvrePageCms(f); // built before the value changes: the page must still follow it
        if (cinqAnneaux)
            f.controle<QRadioButton>("RadioGroupNbAnneaux5")->click();
        if (!saisie.isEmpty())
            tapeValeur(f, saisie);
        ouvrePageCms(f);
        QCOMPARE(QStringList({ f.legende("LabelValeurCalculee"), f.legende("LabelCode3"), f.legende("LabelCode4"),
                     f.legende("LabelCodeEia96") }),
            marquages);
        QCOMPARE(f.controle<QLabel>("LabelCode4")->font().bold(), true);
        QCOMPARE(f.controle<QLabel>("LabelCodeEia96")->font().italic(), marquages[3] == "aucun marquage exact");
    }

    // The English file re-labels the page although it did not exist when the file was applied.
    void laTraductionAnglaiseAtteintLaPage()
    {
        FixtureFenetre f(Anglais);
        QVERIFY(f.montre());
        QCOMPARE(pages(f)->tabText(1), QString("SMD"));
        ouvrePageCms(f);
        QCOMPARE(f.controle<QGroupBox>("GroupBoxMarquage")->title(), QString(" Marking read on the resistor "));
        QCOMPARE(f.controle<QGroupBox>("GroupBoxLectures")->title(), QString(" Reading "));
        QCOMPARE(f.controle<QPushButton>("BoutonLireMarquage")->text(), QString("Read"));
        QCOMPARE(f.legende("LabelEnteteTolerance"), QString("Usual tolerance"));
        QCOMPARE(f.legende("LabelMarquageEia96"), QString("EIA-96:"));
        litMarquage(f, "10R");
        QCOMPARE(lectures(f), QStringList({ "10 | R, 3 characters | 5 %", "1,24 | EIA-96 | 1 %" }));
        QCOMPARE(f.controle<QPushButton>("BoutonAnneaux2")->text(), QString("Show bands"));
        QCOMPARE(f.legende("LabelCodeEia96"), QString("no exact marking"));
        litMarquage(f, "99F");
        QCOMPARE(f.messages, QStringList { "An EIA-96 code starts with a number from 01 to 96." });
    }

    void lesOngletsMontrentLeurTexteEntier_data()
    {
        QTest::addColumn<QByteArray>("fichier"); // the lang.omt beside the program; none for an empty name
        QTest::addColumn<QStringList>("onglets");
        QTest::addColumn<bool>("fleches"); // whether the row needs its scroll arrows
        QTest::newRow("French, no credits")
            << QByteArray() << QStringList { "Résistance", "CMS", "Associations", "Diviseur", "Aide", "A propos" }
            << false;
        QTest::newRow("French, credits") << QByteArray("[Sheet1]\n")
                                         << QStringList { "Résistance", "CMS", "Associations", "Diviseur", "Aide",
                                                "A propos", "Traduction" }
                                         << true;
        QFile anglais(Anglais);
        QVERIFY(anglais.open(QIODevice::ReadOnly));
        QTest::newRow("English, credits")
            << anglais.readAll()
            << QStringList { "Resistor", "SMD", "Combinations", "Divider", "Help", "About", "Translation" } << true;
    }

    // The built-in window shows every tab at once. A translation adds its credits' tab, a seventh, which the window's
    // width cannot hold: the row then scrolls, as Qt's tab rows do, and every tab keeps its whole caption.
    void lesOngletsMontrentLeurTexteEntier()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QStringList, onglets);
        QFETCH(bool, fleches);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lang.omt"));
        QVERIFY(fichier.isEmpty() || ecrit(chemin, fichier));
        FixtureFenetre f(chemin);
        QVERIFY(f.montre());
        QTabBar* barre = pages(f)->tabBar();
        QStringList visibles;
        for (int i = 0; i < barre->count(); ++i) {
            if (!barre->isTabVisible(i))
                continue;
            visibles << barre->tabText(i);
            QVERIFY2(barre->fontMetrics().horizontalAdvance(barre->tabText(i)) < barre->tabRect(i).width(),
                qPrintable(barre->tabText(i)));
        }
        QCOMPARE(visibles, onglets);
        QCOMPARE(barre->sizeHint().width() > pages(f)->width(), fleches);
        bool flechesVisibles = false;
        for (const QToolButton* fleche : barre->findChildren<QToolButton*>())
            flechesVisibles = flechesVisibles || fleche->isVisible();
        QCOMPARE(flechesVisibles, fleches);
        // The last tab can be reached, and is then shown whole.
        pages(f)->setCurrentIndex(pages(f)->count() - 1);
        QTRY_VERIFY(barre->rect().contains(barre->tabRect(barre->currentIndex())));
        QVERIFY(f.messages.isEmpty());
    }

    // A desktop may give a proxy style of its own (qt6ct does), which the application's style then wraps, and the
    // style that draws leaves its own full blank around a caption: the captions still get the width their tabs were
    // sized for, and none is clipped.
    void lesLegendesRestentEntieresSousLeStyleDuBureau()
    {
        auto* dessinateur = new StyleQuiNoteLesTextes;
        ListeDessinee::installeStyle(dessinateur);
        const auto remetLeStyle = qScopeGuard([] { ListeDessinee::installeStyle(); });
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTabBar* barre = pages(f)->tabBar();
        dessinateur->textes.clear();
        barre->grab();
        QStringList dessinees;
        for (const auto& [texte, rect] : std::as_const(dessinateur->textes)) {
            dessinees << texte;
            QVERIFY2(barre->fontMetrics().horizontalAdvance(texte) <= rect.width(), qPrintable(texte));
        }
        QStringList onglets;
        for (int i = 0; i < barre->count(); ++i)
            onglets << barre->tabText(i);
        dessinees.sort();
        onglets.sort();
        QCOMPARE(dessinees, onglets);
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestPageCms>(argc, argv);
}

#include "TestPageCms.moc"
