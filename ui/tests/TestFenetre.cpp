// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>

class TestFenetre : public QObject
{
    Q_OBJECT

private slots:
    void demarreSansTraduction()
    {
        FixtureFenetre f;
        auto* pages = f.controle<QTabWidget>("PageControl1");
        QStringList onglets;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                onglets << pages->tabText(i);
        QCOMPARE(onglets, QStringList({ "Résistance", "CMS", "Associations", "Diviseur", "Aide", "A propos" }));
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheetRes"));
        QCOMPARE(f.fenetre->windowTitle(), QString("Ohmaton 1.1"));
        QCOMPARE(f.legende("LabelValeur"), QString("0"));
        QCOMPARE(f.legende("LabelTolerance"), QString("5 %"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("noir, noir, marron, or"));
        for (const char* nom : { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" })
            QCOMPARE(f.legende(nom), QString("0"));
        QVERIFY(f.controle<QRadioButton>("RadioGroupNbAnneaux4")->isChecked());
        QVERIFY(f.montre());
        QVERIFY(!f.controle("ComboBoxChiffre3")->isVisible());
        QCOMPARE(f.indice("ComboBoxMultipl"), 3);
        QVERIFY(f.ouvrePage("TabSheetAPropos"));
        QCOMPARE(f.legende("LabelVersion"), QString("Version 1.1   (11/2002)"));
        QVERIFY(f.messages.isEmpty());
    }

    void placeLesListesSelonLeNombreDAnneaux()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        const char* listes[] = { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxMultipl", "ComboBoxTolerance" };
        const auto gauches = [&] {
            QList<int> x;
            for (const char* nom : listes)
                x << f.controle(nom)->x();
            return x;
        };
        QCOMPARE(gauches(), QList<int>({ 24, 98, 174, 256 }));
        QCOMPARE(f.controle("LabelAChiffres")->width(), 129);

        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        QCOMPARE(gauches(), QList<int>({ 8, 72, 200, 272 }));
        QVERIFY(f.controle("ComboBoxChiffre3")->isVisible());
        QCOMPARE(f.controle("LabelAChiffres")->width(), 185);
        QCOMPARE(f.indice("ComboBoxMultipl"), 2); // "x 10" became "x 1": the value stays 0
        QCOMPARE(f.legende("LabelCouleurs"), QString("noir, noir, noir, noir, or"));
    }

    void unChangementDeListeRecalcule()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        // Picked with the keyboard, as a user would: each change recalculates at once.
        auto choisit = [&](const char* nom, int indice) {
            auto* liste = f.controle<QComboBox>(nom);
            liste->setFocus();
            const int pas = indice - liste->currentIndex();
            for (int i = 0; i < std::abs(pas); ++i)
                QTest::keyClick(liste, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
        };
        choisit("ComboBoxChiffre1", 4);
        choisit("ComboBoxChiffre2", 7);
        choisit("ComboBoxMultipl", 4);
        QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, rouge, or"));
        choisit("ComboBoxTolerance", 2);
        QCOMPARE(f.legende("LabelTolerance"), QString("1 %"));

        QTest::mouseClick(f.controle<QRadioButton>("RadioGroupNbAnneaux5"), Qt::LeftButton);
        QCOMPARE(f.legende("LabelValeur"), QString("4,7 K"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("jaune, violet, noir, marron, marron"));
    }

    void f1MontreLAideEtYPorteLeFocus()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* edit = f.controle("Edit1");
        QTRY_VERIFY(edit->hasFocus()); // the first activation puts the caret into the search field
        QTest::keyClick(edit, Qt::Key_F1);
        QCOMPARE(f.controle<QTabWidget>("PageControl1")->currentWidget()->objectName(), QString("TabSheetAide"));
        QVERIFY(f.controle("MemoAide")->hasFocus());

        // From a button outside the pages, F1 changes the page but leaves the focus where it is.
        f.controle<QTabWidget>("PageControl1")->setCurrentIndex(3);
        auto* reduire = f.controle("BoutonReduire");
        reduire->setFocus();
        QTest::keyClick(reduire, Qt::Key_F1);
        QCOMPARE(f.controle<QTabWidget>("PageControl1")->currentWidget()->objectName(), QString("TabSheetAide"));
        QVERIFY(reduire->hasFocus());
    }

    void tabulerVersLesPagesMetLeCurseurDansLaRecherche()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        f.controle("BoutonQuitter")->setFocus();
        QTest::keyClick(f.controle("BoutonQuitter"), Qt::Key_Tab);
        QTRY_VERIFY(f.controle("Edit1")->hasFocus());
    }

    void laFenetreNeSeRedimensionnePas()
    {
        FixtureFenetre f;
        QCOMPARE(f.fenetre->size(), QSize(403, 374)); // 338, and the drawing of the resistor
        QCOMPARE(f.fenetre->minimumSize(), f.fenetre->maximumSize());
        QVERIFY(!(f.fenetre->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void leBoutonQuitterFermeLaFenetre()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        QTest::mouseClick(f.controle<QPushButton>("BoutonQuitter"), Qt::LeftButton);
        QVERIFY(!f.fenetre->isVisible());
    }

    // The quit button's glyph is the desktop's: the close icon of the desktop's icon theme where it has one, the
    // style's own glyph where the desktop names no theme (Qt then names hicolor) or its theme lacks the icon.
    void leBoutonQuitterPorteLeGlypheDeFermetureDuBureau_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("glypheDuTheme");
        QTest::addRow("thème du bureau avec le glyphe") << "rouge" << true;
        QTest::addRow("thème du bureau sans le glyphe") << "vide" << false;
        QTest::addRow("aucun thème de bureau (hicolor)") << "hicolor" << false;
    }
    void leBoutonQuitterPorteLeGlypheDeFermetureDuBureau()
    {
        QFETCH(QString, theme);
        QFETCH(bool, glypheDuTheme);
        // Three themes of our own: "rouge" has a red close glyph, "vide" and "hicolor" have no icon at all.
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        for (const QString& nom : { QStringLiteral("rouge"), QStringLiteral("vide"), QStringLiteral("hicolor") }) {
            QVERIFY(QDir(dossier.path()).mkpath(nom + "/16x16/actions"));
            QFile index(dossier.filePath(nom + "/index.theme"));
            QVERIFY(index.open(QIODevice::WriteOnly));
            index.write("[Icon Theme]\nName=" + nom.toUtf8()
                + "\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        }
        QImage rouge(16, 16, QImage::Format_ARGB32);
        rouge.fill(Qt::red);
        QVERIFY(rouge.save(dossier.filePath("rouge/16x16/actions/window-close.png")));

        const QStringList anciensChemins = QIcon::themeSearchPaths();
        const QString ancienTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({ dossier.path() });
        QIcon::setThemeName("vide");
        const QImage glypheDuStyle
            = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16).toImage();
        QIcon::setThemeName(theme);
        QImage glyphe;
        {
            FixtureFenetre f;
            // A theme's icon is read when drawn, so it is drawn before the theme goes back.
            glyphe = f.controle<QPushButton>("BoutonQuitter")->icon().pixmap(16).toImage();
        }
        QIcon::setThemeName(ancienTheme);
        QIcon::setThemeSearchPaths(anciensChemins);

        QVERIFY(!glypheDuStyle.isNull());
        if (glypheDuTheme)
            QCOMPARE(glyphe.pixelColor(8, 8), QColor(Qt::red));
        else
            QCOMPARE(glyphe, glypheDuStyle);
    }

    // Each font takes the first family of its list that is installed: Verdana or MS Sans Serif where they are,
    // DejaVu Sans (which the program's packages install) where they are not.
    void lesPolicesPrennentLaPremiereFamilleInstallee()
    {
        FixtureFenetre f;
        const QStringList installees = QFontDatabase::families();
        const auto attendue = [&](const QString& premiere) {
            return installees.contains(premiere, Qt::CaseInsensitive) ? premiere : QStringLiteral("DejaVu Sans");
        };
        const QFontInfo fenetre(f.fenetre->font());
        QCOMPARE(fenetre.family(), attendue("Verdana"));
        QCOMPARE(fenetre.pixelSize(), 11);
        const QFontInfo titre(f.controle("LabelValeur")->font());
        QCOMPARE(titre.family(), attendue("MS Sans Serif"));
        QCOMPARE(titre.pixelSize(), 16);
        QVERIFY(titre.bold());
    }

    // Every page's field is in the window's font, and making them leaves the application's font as the desktop gave
    // it: message boxes and tooltips keep theirs.
    void lesChampsLaissentLaPoliceDeLApplication()
    {
        FixtureFenetre f;
        for (const char* page : { "TabSheetCms", "TabSheetAssociations", "TabSheetDiviseur" })
            QVERIFY(f.ouvrePage(page));
        QCOMPARE(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        const QList<QLineEdit*> champs = f.fenetre->findChildren<QLineEdit*>();
        QVERIFY(champs.size() >= 4);
        for (const QLineEdit* champ : champs)
            QCOMPARE(champ->font(), f.fenetre->font());
    }

    // The values of the results and of the series are measured as their first text is written, not as they are
    // made: each one shown fits that text, in its own font.
    void lesValeursTiennentLeurTexteDesLAffichage_data()
    {
        QTest::addColumn<QString>("nom");
        for (const char* nom : { "LabelValeur", "LabelTolerance", "LabelValE6", "LabelValE12", "LabelValE24",
                 "LabelValE48", "LabelValE96" })
            QTest::newRow(nom) << QString::fromLatin1(nom);
    }
    void lesValeursTiennentLeurTexteDesLAffichage()
    {
        QFETCH(QString, nom);
        FixtureFenetre f;
        QVERIFY(f.montre());
        const auto* label = f.controle<QLabel>(qPrintable(nom));
        QVERIFY(!label->text().isEmpty());
        QVERIFY(label->text() != QLatin1String("???"));
        QCOMPARE(label->size(), label->sizeHint());
    }

    void uneExceptionEchappeeDevientUnMessageAvecPoint()
    {
        QCOMPARE(Application::texteErreur("Division par zéro"), QString("Division par zéro."));
        QCOMPARE(Application::texteErreur("Fini."), QString("Fini."));
        QCOMPARE(Application::texteErreur("Vraiment ?!"), QString("Vraiment ?!"));
        QCOMPARE(Application::texteErreur("(a)"), QString("(a)")); // ')' sorts before '.'
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestFenetre>(argc, argv);
}

#include "TestFenetre.moc"
