// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The drawing of the resistor as a user sees it: its bands read back from the rendered pixels, a click on a band,
// the wheel over a band.

#include "Contraste.h"
#include "CouleursAnneaux.h"
#include "DessinResistance.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "ListesCouleurs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QWheelEvent>

namespace {

DessinResistance* dessin(const FixtureFenetre& f)
{
    return f.controle<DessinResistance>("PaintBoxResistance");
}

// The bands as drawn: along a row through the body, each run of pixels that are not the body's colour is a band,
// and its middle pixel its colour. The body's colour is the commonest one of that row within the body.
QList<QColor> bandesLues(DessinResistance* d)
{
    const QImage image = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int y = image.height() / 2 + 4; // clear of the leads, which meet the body at mid-height
    QMap<QRgb, int> nombres;
    for (int x = 0; x < image.width(); ++x)
        ++nombres[image.pixel(x, y)];
    QRgb fond = image.pixel(0, y), corps = 0;
    int plus = 0;
    for (auto n = nombres.cbegin(); n != nombres.cend(); ++n)
        if (n.key() != fond && n.value() > plus) {
            plus = n.value();
            corps = n.key();
        }
    int debut = 0, fin = image.width() - 1;
    while (image.pixel(debut, y) != corps)
        ++debut;
    while (image.pixel(fin, y) != corps)
        --fin;
    QList<QColor> bandes;
    for (int x = debut; x <= fin; ++x) {
        if (image.pixel(x, y) == corps)
            continue;
        int bout = x;
        while (bout < fin && image.pixel(bout + 1, y) != corps)
            ++bout;
        if (bout - x >= 2) // wider than an antialiased edge
            bandes << QColor(image.pixel((x + bout) / 2, y));
        x = bout;
    }
    return bandes;
}

void choisit(FixtureFenetre& f, const char* liste, int indice)
{
    f.controle<QComboBox>(liste)->setCurrentIndex(indice);
}

} // namespace

class TestDessinResistance : public QObject
{
    Q_OBJECT

private slots:
    // Every count with a state whose colours are all different, so that each band is told from its neighbours.
    void lesBandesDessineesSontCellesDesListes_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QList<QColor>>("couleurs");
        const auto chiffre = [](int i) { return couleurQt(FondChiffres[static_cast<size_t>(i)]); };
        QTest::newRow("3: 4 7 x 100") << 3 << QList<QColor> { chiffre(4), chiffre(7), couleurQt(FondMultipl[4]) };
        QTest::newRow("4: 4 7 x 100 5 %")
            << 4 << QList<QColor> { chiffre(4), chiffre(7), couleurQt(FondMultipl[4]), couleurQt(FondTolerance[1]) };
        QTest::newRow("5: 4 7 5 x 10 5 %") << 5
                                           << QList<QColor> { chiffre(4), chiffre(7), chiffre(5),
                                                  couleurQt(FondMultipl[3]), couleurQt(FondTolerance[1]) };
        QTest::newRow("6: 4 7 5 x 10 5 % 50 ppm/K")
            << 6
            << QList<QColor> { chiffre(4), chiffre(7), chiffre(5), couleurQt(FondMultipl[3]),
                   couleurQt(FondTolerance[1]), chiffre(2) };
    }
    void lesBandesDessineesSontCellesDesListes()
    {
        QFETCH(int, nombre);
        QFETCH(QList<QColor>, couleurs);
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTest::mouseClick(
            f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre))), Qt::LeftButton);
        choisit(f, "ComboBoxChiffre1", 4);
        choisit(f, "ComboBoxChiffre2", 7);
        choisit(f, "ComboBoxChiffre3", 5);
        choisit(f, "ComboBoxMultipl", nombre > 4 ? 3 : 4);
        if (nombre == 6)
            choisit(f, "ComboBoxCoefTemp", 2);
        QCOMPARE(bandesLues(dessin(f)), couleurs);
        QCOMPARE(dessin(f)->accessibleName(), f.legende("LabelCouleurs"));

        // The tolerance band stands apart: its gap to the band before it is the widest.
        if (nombre > 3) {
            const int tolerance = nombre > 4 ? 4 : 3;
            int ecartMax = 0;
            for (int i = 1; i < tolerance; ++i)
                ecartMax = std::max(
                    ecartMax, dessin(f)->rectAnneau(i).center().x() - dessin(f)->rectAnneau(i - 1).center().x());
            QVERIFY(dessin(f)->rectAnneau(tolerance).center().x() - dessin(f)->rectAnneau(tolerance - 1).center().x()
                > ecartMax);
        }
    }

    void lesBandesPalesSontCernees_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("bande"); // with four bands
        QTest::addColumn<bool>("cernee");
        QTest::newRow("noir") << "ComboBoxChiffre1" << 0 << 0 << false;
        QTest::newRow("marron") << "ComboBoxChiffre1" << 1 << 0 << false;
        QTest::newRow("rouge") << "ComboBoxChiffre1" << 2 << 0 << false;
        QTest::newRow("orange") << "ComboBoxChiffre1" << 3 << 0 << true;
        QTest::newRow("jaune") << "ComboBoxChiffre1" << 4 << 0 << true;
        QTest::newRow("blanc") << "ComboBoxChiffre1" << 9 << 0 << true;
        QTest::newRow("argent") << "ComboBoxTolerance" << 0 << 3 << true;
        QTest::newRow("or") << "ComboBoxTolerance" << 1 << 3 << true;
        QTest::newRow("violet") << "ComboBoxTolerance" << 6 << 3 << false;
    }

    // A band close to the body's beige (contrast under 2:1) is outlined in a darker shade of its colour that stands
    // out from the body by WCAG's 3:1 for the parts of a graphic; the others are plain, as on a part.
    void lesBandesPalesSontCernees()
    {
        QFETCH(QString, liste);
        QFETCH(int, indice);
        QFETCH(int, bande);
        QFETCH(bool, cernee);
        FixtureFenetre f;
        QVERIFY(f.montre());
        choisit(f, qPrintable(liste), indice);
        DessinResistance* d = dessin(f);
        const QImage image = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = image.height() / 2 + 4;
        const QRect rect = d->rectAnneau(bande);
        const QColor milieu = image.pixelColor(rect.center().x(), y);
        const QColor bord = image.pixelColor(rect.left(), y);
        const QColor corps = image.pixelColor((d->rectAnneau(1).right() + d->rectAnneau(2).left()) / 2, y);
        QCOMPARE(milieu, couleurAnneau(*f.controle<ListeDessinee>(qPrintable(liste))));
        QCOMPARE(rapportContraste(milieu, corps) < DessinResistance::ContrasteSansContour, cernee);
        if (cernee) {
            QVERIFY2(bord.lightness() < milieu.lightness(), qPrintable(bord.name()));
            QVERIFY2(rapportContraste(bord, corps) >= 3, qPrintable(bord.name()));
            QCOMPARE(image.pixelColor(rect.right(), y), bord);
        } else {
            QCOMPARE(bord, milieu);
            QCOMPARE(image.pixelColor(rect.right(), y), milieu);
        }
    }

    // Each band lies under its own list.
    void chaqueBandeSousSaListe()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux6"), Qt::LeftButton);
        DessinResistance* d = dessin(f);
        const char* listes[] = { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3", "ComboBoxMultipl",
            "ComboBoxTolerance", "ComboBoxCoefTemp" };
        QCOMPARE(d->nombreAnneaux(), 6);
        for (int i = 0; i < 6; ++i) {
            const QWidget* liste = f.controle(listes[i]);
            const QRect bande = d->rectAnneau(i).translated(d->pos());
            QVERIFY2(bande.left() >= liste->x() && bande.right() <= liste->geometry().right(), listes[i]);
            QVERIFY(bande.top() > liste->geometry().bottom());
        }
    }

    void unClicSurUneBandeOuvreSaListe()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        DessinResistance* d = dessin(f);
        const char* listes[] = { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxMultipl", "ComboBoxTolerance" };
        for (int i = 0; i < 4; ++i) {
            auto* liste = f.controle<QComboBox>(listes[i]);
            QTest::mouseClick(d, Qt::LeftButton, {}, d->rectAnneau(i).center());
            QTRY_VERIFY2(liste->view()->isVisible(), listes[i]);
            liste->hidePopup();
            QTRY_VERIFY(!liste->view()->isVisible());
        }
        // Between the bands nothing opens.
        const QPoint entre((d->rectAnneau(0).right() + d->rectAnneau(1).left()) / 2, d->height() / 2);
        QTest::mouseClick(d, Qt::LeftButton, {}, entre);
        QTest::qWait(50);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Towards the user the next colour, away from them the previous one; the value follows, and the ends hold.
    void laMoletteFaitDefilerLaBande()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        DessinResistance* d = dessin(f);
        const auto tourne = [&](int bande, int angle) {
            const QPointF point = d->rectAnneau(bande).center();
            QWheelEvent molette(point, d->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(d, &molette);
        };
        tourne(0, -120);
        tourne(0, -120);
        QCOMPARE(f.indice("ComboBoxChiffre1"), 2);
        QCOMPARE(f.legende("LabelValeur"), QString("200"));
        QCOMPARE(bandesLues(d).first(), couleurQt(FondChiffres[2]));
        tourne(0, 60); // half a notch: nothing yet
        QCOMPARE(f.indice("ComboBoxChiffre1"), 2);
        tourne(0, 60);
        QCOMPARE(f.indice("ComboBoxChiffre1"), 1);
        for (int i = 0; i < 12; ++i)
            tourne(3, -120);
        QCOMPARE(f.indice("ComboBoxTolerance"), 7); // the last entry, and no further
        QCOMPARE(f.legende("LabelTolerance"), QString("0,05 %"));
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestDessinResistance>(argc, argv);
}

#include "TestDessinResistance.moc"
