// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Contraste.h"
#include "CouleursAnneaux.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "ListesCouleurs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <map>

namespace {

const QColor Noir(0, 0, 0), Blanc(255, 255, 255), Marron(150, 75, 0), Rouge(255, 0, 0), Orange(255, 128, 0),
    Jaune(255, 255, 0), Vert(0, 128, 0), Bleu(0, 0, 255), Violet(128, 0, 128), GrisClair(221, 221, 221),
    Or(212, 175, 55), Rose(255, 192, 203);

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor inverse(QColor c)
{
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

// What a part of a rendered list shows: its dominant colour, and the ink of a text of a given colour on it
// (pixels nearer that colour than the background, antialiased edges included).
struct Zone {
    QImage image;
    QRect rect;

    QColor fond() const
    {
        std::map<QRgb, int> compte;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++compte[image.pixel(x, y)];
        return QColor(std::max_element(compte.begin(), compte.end(), [](auto& a, auto& b) {
            return a.second < b.second;
        })->first);
    }
    QList<QPoint> encre(QColor texte) const
    {
        const QColor arrierePlan = fond();
        QList<QPoint> points;
        for (int y = rect.top() + 1; y < rect.bottom(); ++y)
            for (int x = rect.left() + 1; x < rect.right(); ++x)
                if (distance(image.pixelColor(x, y), texte) < distance(image.pixelColor(x, y), arrierePlan))
                    points << QPoint(x, y);
        return points;
    }
    QRect boiteEncre(QColor texte) const
    {
        QRect boite;
        for (QPoint p : encre(texte))
            boite |= QRect(p, QSize(1, 1));
        return boite;
    }
    // Pixels of the entry's outline showing the inverted background: the dotted focus frame.
    int pointsDuCadre() const
    {
        const QColor inverse = ::inverse(fond());
        int points = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            points += (image.pixelColor(x, rect.top()) == inverse) + (image.pixelColor(x, rect.bottom()) == inverse);
        return points;
    }
    bool contient(QColor couleur) const
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y) == couleur)
                    return true;
        return false;
    }
};

QImage rendu(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The closed field of a list as it is painted now.
Zone champ(ListeDessinee* liste)
{
    return { rendu(liste), liste->rectChamp() };
}

// Entry `indice` of a list's open drop-down, on the drop-down's own surface.
Zone entree(ListeDessinee* liste, int indice)
{
    return { rendu(liste->view()->viewport()), liste->view()->visualRect(liste->model()->index(indice, 0)) };
}

// Opens a list from the keyboard, as a user does with F4.
bool ouvre(ListeDessinee* liste)
{
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_F4);
    return QTest::qWaitFor([&] { return liste->view()->isVisible(); });
}

// Picks an entry from the keyboard on the closed list.
void choisit(ListeDessinee* liste, int indice)
{
    liste->setFocus(Qt::TabFocusReason);
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < indice; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
}

int appelsEspion = 0;
void gestionnaireEspion(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat)
{
    ++appelsEspion;
    ComboBoxMultiplDrawItem(liste, indice, rect, etat);
}

} // namespace

class TestListesCouleurs : public QObject
{
    Q_OBJECT

private slots:
    void convertitLesCouleurs_data()
    {
        QTest::addColumn<CouleurBgr>("valeur");
        QTest::addColumn<QColor>("attendue");
        QTest::newRow("orange, relative à la palette") << FondChiffres[3] << Orange;
        QTest::newRow("bleu peint bleu") << FondChiffres[6] << Bleu;
        QTest::newRow("argent gris clair, relative") << FondMultipl[0] << GrisClair;
        QTest::newRow("or, relative") << FondTolerance[1] << Or;
        QTest::newRow("marron") << FondChiffres[1] << Marron;
        QTest::newRow("rouge") << FondMultipl[4] << Rouge;
        QTest::newRow("texte blanc") << TexteChiffres[0] << Blanc;
        QTest::newRow("trois octets distincts") << CouleurBgr(0x02123456) << QColor(0x56, 0x34, 0x12);
    }
    void convertitLesCouleurs()
    {
        QFETCH(CouleurBgr, valeur);
        QFETCH(QColor, attendue);
        QCOMPARE(couleurQt(valeur), attendue);
    }

    // Blue bands are painted a blue anyone names so, under a text that reads on it, in all three tables.
    void leBleuEstUnBleuLisible()
    {
        const std::pair<CouleurBgr, CouleurBgr> bleus[] = { { FondChiffres[6], TexteChiffres[6] },
            { FondMultipl[8], TexteMultipl[8] }, { FondTolerance[5], TexteTolerance[5] } };
        for (const auto& [fond, texte] : bleus) {
            const QColor bleu = couleurQt(fond);
            QVERIFY2(bleu.hue() >= 210 && bleu.hue() <= 250 && bleu.saturation() > 200, qPrintable(bleu.name()));
            QVERIFY(rapportContraste(bleu, couleurQt(texte)) >= ContrasteMinimal);
        }
    }

    // Brown and gold as on a part, in every table that has them: a brown, dark and of an orange hue, that no one
    // takes for the red beside it, a gold bright and yellower, each under a text that reads on it.
    void leMarronEtLOrSontCeuxDUnePiece_data()
    {
        QTest::addColumn<CouleurBgr>("fond");
        QTest::addColumn<CouleurBgr>("texte");
        QTest::addColumn<int>("teinteMin");
        QTest::addColumn<int>("teinteMax");
        QTest::addColumn<int>("clarteMin");
        QTest::addColumn<int>("clarteMax");
        QTest::newRow("marron, chiffres") << FondChiffres[1] << TexteChiffres[1] << 20 << 40 << 100 << 170;
        QTest::newRow("marron, multiplicateur") << FondMultipl[3] << TexteMultipl[3] << 20 << 40 << 100 << 170;
        QTest::newRow("marron, tolérance") << FondTolerance[2] << TexteTolerance[2] << 20 << 40 << 100 << 170;
        QTest::newRow("or, multiplicateur") << FondMultipl[1] << TexteMultipl[1] << 40 << 55 << 190 << 240;
        QTest::newRow("or, tolérance") << FondTolerance[1] << TexteTolerance[1] << 40 << 55 << 190 << 240;
    }
    void leMarronEtLOrSontCeuxDUnePiece()
    {
        QFETCH(CouleurBgr, fond);
        QFETCH(CouleurBgr, texte);
        QFETCH(int, teinteMin);
        QFETCH(int, teinteMax);
        QFETCH(int, clarteMin);
        QFETCH(int, clarteMax);
        const QColor couleur = couleurQt(fond);
        QVERIFY2(couleur.hue() >= teinteMin && couleur.hue() <= teinteMax && couleur.saturation() > 150,
            qPrintable(couleur.name()));
        QVERIFY2(couleur.value() >= clarteMin && couleur.value() <= clarteMax, qPrintable(couleur.name()));
        QVERIFY(std::abs(couleur.hue() - couleurQt(FondChiffres[2]).hue()) >= 20); // the red
        QVERIFY(rapportContraste(couleur, couleurQt(texte)) >= ContrasteMinimal);
    }

    // Each entry, in the open list and as the closed field, on its band colour with its text in the table's
    // colour at the table's fixed x, at the top of the entry.
    void peintChaqueEntreeSurSaCouleur_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<QColor>("texte");
        QTest::addColumn<int>("x");
        const struct {
            const char* ligne;
            const char* nom;
            int indice;
            QColor fond, texte;
        } cas[] = {
            { "chiffre 0 noir", "ComboBoxChiffre1", 0, Noir, Blanc },
            { "chiffre 1 marron", "ComboBoxChiffre1", 1, Marron, Blanc },
            { "chiffre 3 orange", "ComboBoxChiffre1", 3, Orange, Noir },
            { "chiffre 4 jaune", "ComboBoxChiffre2", 4, Jaune, Noir },
            { "chiffre 6 bleu", "ComboBoxChiffre2", 6, Bleu, Blanc },
            { "chiffre 7 violet", "ComboBoxChiffre2", 7, Violet, Blanc },
            { "chiffre 9 blanc", "ComboBoxChiffre1", 9, Blanc, Noir },
            { "x 0,01 argent", "ComboBoxMultipl", 0, GrisClair, Noir },
            { "x 0,1 or", "ComboBoxMultipl", 1, Or, Noir },
            { "x 1 noir", "ComboBoxMultipl", 2, Noir, Blanc },
            { "x 100 k vert", "ComboBoxMultipl", 7, Vert, Blanc },
            { "x 1 M bleu", "ComboBoxMultipl", 8, Bleu, Blanc },
            { "10 % argent", "ComboBoxTolerance", 0, GrisClair, Noir },
            { "5 % or", "ComboBoxTolerance", 1, Or, Noir },
            { "1 % marron", "ComboBoxTolerance", 2, Marron, Blanc },
            { "x 10 marron", "ComboBoxMultipl", 3, Marron, Blanc },
            { "2 % rouge", "ComboBoxTolerance", 3, Rouge, Noir },
            { "0,25 % bleu", "ComboBoxTolerance", 5, Bleu, Blanc },
            { "0,1 % violet", "ComboBoxTolerance", 6, Violet, Blanc },
        };
        for (const auto& c : cas)
            QTest::newRow(c.ligne) << QString(c.nom) << c.indice << c.fond << c.texte
                                   << (QString(c.nom).startsWith("ComboBoxChiffre") ? 14 : 3);
    }
    void peintChaqueEntreeSurSaCouleur()
    {
        QFETCH(QString, nom);
        QFETCH(int, indice);
        QFETCH(QColor, fond);
        QFETCH(QColor, texte);
        QFETCH(int, x);
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* liste = f.controle<ListeDessinee>(nom.toLatin1());

        QVERIFY(ouvre(liste));
        const Zone ouverte = entree(liste, indice);
        QCOMPARE(ouverte.fond(), fond);
        const QRect encre = ouverte.boiteEncre(texte);
        QVERIFY2(encre.isValid(), "no text");
        // The glyph's own side bearing puts its first ink a pixel or two right of the pen.
        QVERIFY2(encre.left() >= x && encre.left() <= x + 2, qPrintable(QString::number(encre.left())));
        // The line's top at the entry's top: the ink starts where the glyphs rise to under the ascent.
        const QString libelle = x == 14 ? QString::number(indice) : liste->itemText(indice);
        const QFontMetrics mesure(liste->font());
        const int hautEncre = mesure.ascent() + mesure.tightBoundingRect(libelle).top();
        QCOMPARE(encre.top() - ouverte.rect.top(), hautEncre);
        QVERIFY(ouverte.rect.contains(encre));
        QTest::keyClick(liste->view(), Qt::Key_Escape);
        QTRY_VERIFY(!liste->view()->isVisible());

        choisit(liste, indice);
        QCOMPARE(liste->currentIndex(), indice);
        f.controle("Edit1")->setFocus();
        const Zone fermee = champ(liste);
        QCOMPARE(fermee.fond(), fond);
        const QRect encreChamp = fermee.boiteEncre(texte);
        QVERIFY2(encreChamp.left() >= x && encreChamp.left() <= x + 2, qPrintable(QString::number(encreChamp.left())));
        // The same text at the same place as in the open list, shifted only by where the field starts.
        QCOMPARE(encreChamp.left(), encre.left());
        QCOMPARE(encreChamp.top() - fermee.rect.top(), encre.top() - ouverte.rect.top());
    }

    // The open list's current entry keeps its band colour, shown by bold text and the focus frame; the entry the
    // highlight leaves goes back to plain text.
    void laSelectionSeMarqueEnGrasSansSurbrillance()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* liste = f.controle<ListeDessinee>("ComboBoxChiffre1");
        choisit(liste, 3);
        QVERIFY(ouvre(liste));
        const QColor surbrillance = liste->view()->palette().color(QPalette::Highlight);

        const Zone troisChoisi = entree(liste, 3), quatreSimple = entree(liste, 4);
        QTest::keyClick(liste->view(), Qt::Key_Down);
        QTRY_COMPARE(liste->view()->currentIndex().row(), 4);
        QTest::qWait(20);
        const Zone troisSimple = entree(liste, 3), quatreChoisi = entree(liste, 4);

        QCOMPARE(troisChoisi.fond(), Orange);
        QCOMPARE(quatreChoisi.fond(), Jaune);
        QVERIFY2(troisChoisi.encre(Noir).size() > troisSimple.encre(Noir).size() * 5 / 4, "3 not bold, then plain");
        QVERIFY2(quatreChoisi.encre(Noir).size() > quatreSimple.encre(Noir).size() * 5 / 4, "4 not bold when chosen");
        for (const Zone& z : { troisChoisi, quatreSimple, troisSimple, quatreChoisi })
            QVERIFY(!(Zone { z.image, z.image.rect() }.contient(surbrillance)));
        QVERIFY(troisChoisi.pointsDuCadre() > troisChoisi.rect.width() / 2);
        QCOMPARE(troisSimple.pointsDuCadre(), 0);
        QVERIFY(quatreChoisi.pointsDuCadre() > quatreChoisi.rect.width() / 2);
        QCOMPARE(quatreSimple.pointsDuCadre(), 0);
    }

    // The closed field is bold and framed while the list has the focus, plain without it.
    void leChampFermeSuitLeFocus()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* liste = f.controle<ListeDessinee>("ComboBoxTolerance");
        choisit(liste, 3);
        QVERIFY(liste->hasFocus());
        const Zone avecFocus = champ(liste);
        f.controle("Edit1")->setFocus();
        const Zone sansFocus = champ(liste);

        for (const Zone& z : { avecFocus, sansFocus }) {
            QCOMPARE(z.fond(), Rouge);
            QVERIFY(!z.contient(liste->palette().color(QPalette::Highlight)));
        }
        QVERIFY(avecFocus.encre(Noir).size() > sansFocus.encre(Noir).size() * 5 / 4);
        QVERIFY(avecFocus.pointsDuCadre() > avecFocus.rect.width() / 2);
        QCOMPARE(sansFocus.pointsDuCadre(), 0);
    }

    // A list without selection and without a placeholder text shows an empty field in the window colour and calls
    // no handler: a list of the multiplier's entries and handler, outside the model, which knows no such state for
    // the lists of digits.
    void sansSelectionLeChampResteVide()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        const auto* multiplicateur = f.controle<ListeDessinee>("ComboBoxMultipl");
        auto* liste = new ListeDessinee(f.controle("GroupBoxCouleurs"));
        for (int i = 0; i < multiplicateur->count(); ++i)
            liste->addItem(multiplicateur->itemText(i));
        liste->setGeometry(multiplicateur->geometry());
        liste->setGestionnaireDessin(gestionnaireEspion);
        liste->show();
        QVERIFY(liste->placeholderText().isEmpty());
        liste->setCurrentIndex(-1);
        appelsEspion = 0;
        const Zone vide = champ(liste);
        QCOMPARE(appelsEspion, 0);
        const QColor fenetre = liste->palette().color(QPalette::Base);
        QCOMPARE(vide.encre(Noir).size() + vide.encre(Blanc).size(), 0);
        QCOMPARE(vide.fond(), fenetre);

        liste->setCurrentIndex(5);
        const Zone pleine = champ(liste);
        QVERIFY(appelsEspion > 0);
        QCOMPARE(pleine.fond(), Orange);
    }

    void leMultiplicateurSansSelectionEstRose_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::newRow("fr") << "/nonexistent/lang.omt"
                            << "0,47"
                            << "x 0,001"
                            << "Multiplicateur : x 0,001, rose";
        QTest::newRow("en") << OHMATON_TRADUCTIONS "/en/lang.omt"
                            << "0,47"
                            << "x 0,001"
                            << "Multiplier: x 0,001, pink";
    }

    // 0,47 with five bands is 470 x 10^-3: the multiplier list has no entry for it, and its closed field shows the
    // pink band with the multiplier, as an entry would, where the colour sentence names the pink.
    void leMultiplicateurSansSelectionEstRose()
    {
        QFETCH(QString, langue);
        QFETCH(QString, saisie);
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        FixtureFenetre f(langue);
        QLineEdit* edit = f.champRecherche();
        QVERIFY(edit);
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        edit->setFocus();
        QTest::keyClicks(edit, saisie);
        QTest::keyClick(edit, Qt::Key_Return);
        auto* liste = f.controle<ListeDessinee>("ComboBoxMultipl");
        QCOMPARE(liste->currentIndex(), -1);
        QVERIFY(f.legende("LabelCouleurs").contains(nom.section(", ", -1)));

        const Zone rose = champ(liste);
        QCOMPARE(rose.fond(), Rose);
        // The multiplier's text, in black at the entries' place: as wide as the same text drawn there.
        const QRect encre = rose.boiteEncre(Noir);
        QVERIFY2(encre.isValid(), "no text");
        QVERIFY2(encre.left() >= 3 && encre.left() <= 5, qPrintable(QString::number(encre.left())));
        const int largeurTexte = QFontMetrics(liste->font()).tightBoundingRect(texte).width();
        QVERIFY2(std::abs(encre.width() - largeurTexte) <= 2, qPrintable(QString::number(encre.width())));
        QCOMPARE(liste->placeholderText(), texte);
        QCOMPARE(QAccessible::queryAccessibleInterface(liste)->text(QAccessible::Name), nom);

        // A value with an entry of its own brings the list's colours back.
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, "4,7");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(liste->currentIndex() >= 0);
        QCOMPARE(champ(liste).fond(), couleurQt(FondMultipl[static_cast<size_t>(liste->currentIndex())]));
    }

    // One handler for the three digit lists, each painting on its own surface.
    void lesListesDeChiffresPartagentUnGestionnaire()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        const char* noms[] = { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3" };
        const int indices[] = { 3, 6, 1 };
        const QColor fonds[] = { Orange, Bleu, Marron };
        for (int i = 0; i < 3; ++i) {
            auto* liste = f.controle<ListeDessinee>(noms[i]);
            QVERIFY(liste->gestionnaireDessin() == &ComboBoxChiffreCouleurs);
            choisit(liste, indices[i]);
        }
        QVERIFY(f.controle<ListeDessinee>("ComboBoxMultipl")->gestionnaireDessin() == &ComboBoxMultiplDrawItem);
        QVERIFY(f.controle<ListeDessinee>("ComboBoxTolerance")->gestionnaireDessin() == &ComboBoxToleranceDrawItem);
        f.controle("Edit1")->setFocus();

        for (int i = 0; i < 3; ++i) {
            auto* liste = f.controle<ListeDessinee>(noms[i]);
            QCOMPARE(champ(liste).fond(), fonds[i]);
            QVERIFY(ouvre(liste));
            for (int chiffre = 0; chiffre < 10; ++chiffre)
                QCOMPARE(entree(liste, chiffre).fond(), couleurQt(FondChiffres[chiffre]));
            QTest::keyClick(liste->view(), Qt::Key_Escape);
            QTRY_VERIFY(!liste->view()->isVisible());
        }
    }

    // No list makes its drop-down before it is first opened. A click makes it before opening it, unlike F4,
    // and the list must still open below its field with its own drawn entries.
    void laListeDeroulanteNaitALaPremiereOuverture()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        const QList<ListeDessinee*> listes = f.fenetre->findChildren<ListeDessinee*>();
        QCOMPARE(listes.size(), 5);
        for (const ListeDessinee* liste : listes)
            QVERIFY2(!liste->findChild<QAbstractItemView*>(), qPrintable(liste->objectName()));

        auto* liste = f.controle<ListeDessinee>("ComboBoxTolerance");
        QTest::mousePress(liste, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return liste->view()->isVisible(); }));
        QAbstractItemView* vue = liste->view();
        QCOMPARE(vue->viewport()->height(), 8 * ListeDessinee::HauteurElement);
        QVERIFY(vue->window()->y() >= liste->mapToGlobal(QPoint(0, liste->height() - 1)).y());
        for (int indice = 0; indice < 8; ++indice)
            QCOMPARE(entree(liste, indice).fond(), couleurQt(FondTolerance[indice]));
        QTest::keyClick(vue, Qt::Key_Escape);
        QTRY_VERIFY(!vue->isVisible());
    }

    // Every list opens below its field to all its 16-pixel entries, with no scroll bar.
    void chaqueListeOuvreToutesSesEntrees_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("entrees");
        QTest::newRow("chiffre 1") << "ComboBoxChiffre1" << 10;
        QTest::newRow("chiffre 3") << "ComboBoxChiffre3" << 10;
        QTest::newRow("multiplicateur") << "ComboBoxMultipl" << 10;
        QTest::newRow("tolérance") << "ComboBoxTolerance" << 8; // grey, 0,05 %, last
    }
    void chaqueListeOuvreToutesSesEntrees()
    {
        QFETCH(QString, nom);
        QFETCH(int, entrees);
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        auto* liste = f.controle<ListeDessinee>(nom.toLatin1());
        choisit(liste, entrees - 1); // a menu-like pop-up would sit over this last entry
        QVERIFY(ouvre(liste));
        QAbstractItemView* vue = liste->view();
        QCOMPARE(liste->count(), entrees);
        QCOMPARE(vue->viewport()->height(), entrees * ListeDessinee::HauteurElement);
        for (int i = 0; i < entrees; ++i)
            QCOMPARE(vue->visualRect(liste->model()->index(i, 0)), QRect(0, 16 * i, vue->viewport()->width(), 16));
        QVERIFY(!vue->verticalScrollBar()->isVisible());
        const QWidget* deroulante = vue->window();
        const QPoint basGauche = liste->mapToGlobal(QPoint(0, liste->height() - 1));
        QCOMPARE(deroulante->x(), basGauche.x());
        QVERIFY(deroulante->y() >= basGauche.y());
        QCOMPARE(deroulante->width(), liste->width());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestListesCouleurs>(argc, argv);
}

#include "TestListesCouleurs.moc"
