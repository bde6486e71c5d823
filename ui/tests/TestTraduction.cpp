// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CibleMemoire.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"
#include "TexteAide.h"
#include "TraductionFenetre.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolTip>

namespace {

// OHMATON_TRADUCTIONS has to be a string literal macro: the path is made by joining two literals
// at compile time.
const QString Anglais = QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt");
// Compared byte for byte in unEchecAfficheSonMessage, so the CR LF between the two languages is
// part of the expected text.
const char* const ErreurTraduction = "Erreur lors de la traduction.\r\nError during translation";

// A hidden tab still counts in count() and keeps its index, so each one is asked whether it is
// visible. The texts come out in tab order, which the callers compare too.
QStringList ongletsVisibles(const FixtureFenetre& f)
{
    auto* pages = f.controle<QTabWidget>("PageControl1");
    QStringList onglets;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            onglets << pages->tabText(i);
    return onglets;
}

QString titre(const FixtureFenetre& f, const char* nom)
{
    return f.controle<QGroupBox>(nom)->title();
}

// A menu entry is a QAction, not a widget, so it is looked up by object name among the window's
// children. The name must exist, since the result is used at once.
QString element(const FixtureFenetre& f, const char* nom)
{
    return f.fenetre->findChild<QAction*>(QLatin1String(nom))->text();
}

// Builds the text the help field should hold when no translation replaces it. An empty line
// follows every paragraph, the last included: paragraphs A and B give "A\n\nB\n".
QString aideIntegree()
{
    QStringList lignes;
    for (const char* paragraphe : TexteAide)
        lignes << QString::fromUtf8(paragraphe) << QString();
    return lignes.join(QLatin1Char('\n'));
}

// Each value label starts 4 pixels after the end of its caption label.
void verifieRealignement(const FixtureFenetre& f)
{
    // In each pair the value label comes first and its caption, whose name ends in 1, second.
    const std::pair<const char*, const char*> paires[]
        = { { "LabelValeur", "LabelValeur1" }, { "LabelTolerance", "LabelTolerance1" },
              { "LabelTrademail", "LabelTrademail1" }, { "LabelTradweb", "LabelTradweb1" } };
    // A failed QCOMPARE leaves this helper only: the test is marked as failed, but the calling
    // slot goes on with its next line.
    for (const auto& [valeur, legende] : paires) {
        const QWidget* l = f.controle(legende);
        QCOMPARE(l->width(), l->sizeHint().width()); // the caption label fits its (translated) text
        // A caption at x = 10 and 50 pixels wide puts its value at 10 + 50 + 4 = 64.
        QCOMPARE(f.controle(valeur)->x(), l->x() + l->width() + 4);
    }
}

// Gives false when the file can't be opened or is written short. Empty bytes still create the
// file, as 0 written equals a size of 0. The file is closed on return, so its content is on hand
// before a window reads it.
bool ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data fills
// the rows for the slot of the same name. Each slot builds its own window, so no caption or
// message carries over from one to the next.
class TestTraduction : public QObject
{
    Q_OBJECT

private slots:
    // The plain model the translation is tested on holds the captions and places the window really has.
    void leModeleDeTraductionSuitLaFenetre()
    {
        FixtureFenetre f;
        ohmaton::MessagesLangue messages;
        ohmaton::NomsCouleurs noms;
        QVERIFY(f.ouvrePage("TabSheetAPropos"));
        const CibleFenetre fenetre(*f.fenetre, messages, noms);
        const ohmaton::CibleMemoire modele;
        // Measured first: the credits page, out of the tab row without a translation, is made for it, and its
        // captions are then read from its labels.
        for (const char* nom : { "LabelValeur1", "LabelValeur", "LabelTolerance1", "LabelTolerance", "LabelTrademail1",
                 "LabelTrademail", "LabelTradweb1", "LabelTradweb" })
            QCOMPARE(fenetre.gauche(nom), modele.gauche(nom));
        QVERIFY(f.controle("LabelTrad0"));
        // The names come from the model, so this finds a caption that differs from the window's,
        // but not a control the model leaves out.
        for (const std::string& nom : modele.nomsControles()) {
            if (nom == "LabelValeur" || nom == "LabelTolerance")
                continue; // the first calculation has written them
            QCOMPARE(QString::fromStdString(fenetre.legende(nom)), QString::fromStdString(modele.legende(nom)));
        }
    }

    // An empty file still counts as a translation: the "Traduction" tab shows and the labels are
    // realigned, while each text checked here stays the built-in one.
    void unFichierVideGardeLesTextesIntegres()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lang.omt"));
        QVERIFY(ecrit(chemin, {}));
        FixtureFenetre f(chemin);

        QCOMPARE(
            ongletsVisibles(f), QStringList({ "Résistance", "CMS", "Associations", "Diviseur", "Aide", "A propos", "Traduction" }));
        // The blanks around the title are part of it: two before and one after here, against one
        // on each side in the English file.
        QCOMPARE(titre(f, "GroupBoxValRech"), QString("  Valeur recherchée "));
        QCOMPARE(titre(f, "RadioGroupNbAnneaux"), QString("  Nombre d'anneaux "));
        QCOMPARE(titre(f, "GroupBoxNormalisees"), QString("  Valeurs normalisées "));
        QCOMPARE(f.legende("LabelTolerance1"), QString("Tolérance :"));
        QCOMPARE(element(f, "Quitter1"), QString("&Quitter"));
        QVERIFY(f.ouvrePage("TabSheetTraduction"));
        QCOMPARE(f.legende("LabelTrad0"), QString("......"));
        QCOMPARE(f.legende("LabelTrademail1"), QString("e-mail :"));
        QCOMPARE(f.legende("LabelTradweb"), QString("..."));
        QVERIFY(f.ouvrePage("TabSheetAide"));
        QCOMPARE(f.controle<QPlainTextEdit>("MemoAide")->toPlainText(), aideIntegree());
        QCOMPARE(f.legende("LabelCouleurs"), QString("noir, noir, marron, or"));
        QVERIFY(f.controle("LabelTrademail")->x() != 112); // moved from its design place
        verifieRealignement(f);
        QVERIFY(f.messages.isEmpty());
    }

    void laTraductionAnglaiseRelabelliseLaFenetre()
    {
        FixtureFenetre f(Anglais);
        QVERIFY(f.montre());

        QCOMPARE(
            ongletsVisibles(f), QStringList({ "Resistor", "SMD", "Combinations", "Divider", "Help", "About", "Translation" }));
        QCOMPARE(titre(f, "GroupBoxValRech"), QString(" Value wanted "));
        QCOMPARE(titre(f, "RadioGroupNbAnneaux"), QString(" Number of bands "));
        QCOMPARE(f.legende("LabelValeur1"), QString("Value (ohms):"));
        QCOMPARE(f.legende("LabelSerieE96"), QString("E96 series:"));
        QCOMPARE(f.controle<QPushButton>("BoutonReduire")->text(), QString("&Minimise"));
        QCOMPARE(f.controle<QPushButton>("BoutonQuitter")->text(), QString("&Quit"));
        QCOMPARE(element(f, "Afficher1"), QString("Show"));
        QCOMPARE(element(f, "Quitter1"), QString("&Quit"));
        QVERIFY(f.ouvrePage("TabSheetTraduction"));
        QCOMPARE(f.legende("LabelTrad0"), QString("English"));
        QVERIFY(f.ouvrePage("TabSheetRes"));
        QCOMPARE(f.legende("LabelTradweb"), QString("https://example.org/ohmaton"));
        // The messages a user meets, through the search field.
        auto* edit = f.controle<QLineEdit>("Edit1");
        // setText bypasses the key filter, which would stop the X of "1M2X" as it is typed. Return
        // then has the whole text judged: the first is not understood, the second is above 99 M.
        for (const char* saisie : { "1M2X", "100M" }) {
            edit->setText(QString::fromLatin1(saisie));
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(
            f.messages, QStringList({ "The value entered is not valid\nNot understood: \"X\"", "99 M ohms maximum" }));
        // Emptied so that the check at the end of the test covers only what happens from here on.
        f.messages.clear();
        QTest::keyClick(edit, 'x'); // a key the field refuses names itself in the translation too
        QCOMPARE(QToolTip::text(), QString("Not understood: \"x\""));
        QVERIFY(f.ouvrePage("TabSheetAide"));
        auto* aide = f.controle<QPlainTextEdit>("MemoAide");
        // 13 paragraphs, each followed by an empty block, make 26.
        QCOMPARE(aide->document()->blockCount(), 26);
        QVERIFY(aide->toPlainText().startsWith("OHMATON helps you pick resistors."));
        verifieRealignement(f);
        QVERIFY(f.ouvrePage("TabSheetRes"));

        // The first sentence and every later one use the English colour names.
        QCOMPARE(f.legende("LabelCouleurs"), QString("black, black, brown, gold"));
        auto* chiffre1 = f.controle<QComboBox>("ComboBoxChiffre1");
        chiffre1->setFocus();
        // Four steps down from black pass brown, red and orange and stop at yellow, the digit 4.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(chiffre1, Qt::Key_Down);
        QCOMPARE(f.legende("LabelCouleurs"), QString("yellow, black, brown, gold"));
        // Not translated: the window's caption and the about page's texts.
        QCOMPARE(f.fenetre->windowTitle(), QString("Ohmaton 1.1"));
        QVERIFY(f.ouvrePage("TabSheetAPropos"));
        QCOMPARE(f.legende("LabelMail1"), QString("e-mail :"));
        QVERIFY(f.messages.isEmpty());
    }

    // Each row gives the bytes of lang.omt, or asks for a directory of that name, in which case
    // the bytes are not used.
    void unFichierAbimeLaisseDemarrer_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("dossier");
        QByteArray hasard(1 << 20, '\0');
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator aleatoire(20021111);
        for (char& octet : hasard)
            octet = static_cast<char>(aleatoire.generate());
        QTest::addRow("octets au hasard") << hasard << false;
        // 40 << 20 is 41,943,040 bytes without a single line break, so a reader that works line by
        // line meets them all as one line.
        QTest::addRow("40 Mo sur une ligne") << QByteArray(40 << 20, 'a') << false;
        QTest::addRow("octets nuls") << QByteArray(1 << 20, '\0') << false;
        QTest::addRow("dossier lang.omt") << QByteArray() << true;
    }

    void unFichierAbimeLaisseDemarrer()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, dossier);
        QTemporaryDir temporaire;
        const QString chemin = temporaire.filePath(QStringLiteral("lang.omt"));
        QVERIFY(dossier ? QDir().mkdir(chemin) : ecrit(chemin, octets));

        FixtureFenetre f(chemin);
        QVERIFY(f.montre());
        // A damaged file still brings the seventh tab, "Traduction"; a directory does not count as
        // a translation and leaves six.
        QCOMPARE(ongletsVisibles(f).size(), dossier ? 6 : 7);
        QCOMPARE(f.legende("LabelValeur"), QString("0"));
        QCOMPARE(f.legende("LabelTolerance"), QString("5 %"));
        QCOMPARE(f.legende("LabelCouleurs"), QString("noir, noir, marron, or"));
        QCOMPARE(f.controle<QPushButton>("BoutonQuitter")->text(), QString("&Quitter"));
        QVERIFY(f.messages.isEmpty());
    }

    // The count is bounded: two thousand million paragraphs read as a thousand, and start-up stays short.
    void unNombreDeParagraphesDemesureEstBorne()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("lang.omt"));
        // 2000000000 still fits a signed 32-bit integer, whose largest value is 2147483647, so it
        // is the bound that is tested and not an overflow.
        QByteArray contenu = "[Sheet2]\r\nNbPar=2000000000\r\n";
        // One paragraph more than the 1000 kept, so the bound and not the end of the file sets the
        // count. Each value is also longer than the 2047 bytes kept of it.
        for (int i = 1; i <= 1001; ++i)
            contenu += "P" + QByteArray::number(i) + "=" + QByteArray::number(i) + QByteArray(2100, 'p') + "\r\n";
        QVERIFY(ecrit(chemin, contenu));

        // Started before the window is built, so that reading the file is timed as well. The time
        // is only logged: no limit is checked.
        QElapsedTimer chrono;
        chrono.start();
        FixtureFenetre f(chemin);
        QVERIFY(f.montre());
        qInfo("start-up with 1000 paragraphs of 2047 bytes: %lld ms", chrono.elapsed());
        QVERIFY(f.ouvrePage("TabSheetAide"));

        const QTextDocument* aide = f.controle<QPlainTextEdit>("MemoAide")->document();
        QCOMPARE(aide->blockCount(), 2000);
        // Blocks count from 0 and paragraph n stands at block 2(n - 1), so paragraph 1000 is at
        // 1998 and its empty line at 1999. Its text is cut to 2047 bytes: the 4 of "1000" and 2043
        // letters.
        QCOMPARE(aide->findBlockByNumber(1998).text(), "1000" + QString(2043, 'p'));
        QCOMPARE(aide->findBlockByNumber(1999).text(), QString());
        QVERIFY(f.messages.isEmpty());
    }

    // On a window that lacks the controls, the translation stops with its own message, untranslated.
    void unEchecAfficheSonMessage()
    {
        QStringList messages;
        // The new handler collects the texts in the local list, which it holds by reference. The
        // former one is kept to be put back.
        AfficheurMessage ancien
            = remplaceAfficheurMessage([&](GenreMessage, const QString& texte) { messages << texte; });
        QWidget vide;
        ohmaton::MessagesLangue textes;
        ohmaton::NomsCouleurs noms;
        traduitFenetre(vide, Anglais, textes, noms);
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave in place a handler that refers to a list already destroyed.
        remplaceAfficheurMessage(std::move(ancien));
        QCOMPARE(messages, QStringList({ ErreurTraduction }));
        // The built-in text, with a capital O; the English file's has "ohms". The failed
        // translation has therefore not replaced this message.
        QCOMPARE(textes.msgMaximum, std::string("99 M Ohms maximum"));
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestTraduction>(argc, argv);
}

#include "TestTraduction.moc"
