// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Coordonnees.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

const char* const LabelsLiens[] = { "LabelMail", "LabelWeb", "LabelTrademail", "LabelTradweb" };

// Stands in for the mail program and the browser: every address the window hands to the system for these
// schemes lands here, and nothing is launched.
class Ouvreur : public QObject
{
    Q_OBJECT

public:
    Ouvreur()
    {
        // "" catches an address without a scheme, which would otherwise go to the system's opener.
        for (const char* schema : { "mailto", "http", "https", "file", "javascript", "" })
            capture(QString::fromLatin1(schema));
    }
    ~Ouvreur() override
    {
        for (const QString& schema : std::as_const(m_schemas))
            QDesktopServices::unsetUrlHandler(schema);
    }

    // Also catches whatever scheme a text would be read as, should it ever be handed on.
    void captureAussi(const QString& texte)
    {
        const QString schema = QUrl(texte).scheme();
        if (!m_schemas.contains(schema))
            capture(schema);
    }

    QList<QUrl> adresses;

public slots:
    void ouvre(const QUrl& adresse) { adresses << adresse; }

private:
    void capture(const QString& schema)
    {
        QDesktopServices::setUrlHandler(schema, this, "ouvre");
        m_schemas << schema;
    }
    QStringList m_schemas;
};

// What a label's rendering shows of its colour: how many pixels are clearly red or navy, and whether some row
// is drawn across nearly the whole width (the underline).
struct Apercu {
    int rouges = 0;
    int marines = 0;
    bool souligne = false;
};

Apercu apercu(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Apercu a;
    for (int y = 0; y < image.height(); ++y) {
        int colores = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool rouge = c.red() > 170 && c.green() < 90 && c.blue() < 90;
            const bool marine = c.blue() > 90 && c.red() < 70 && c.green() < 70;
            a.rouges += rouge;
            a.marines += marine;
            colores += rouge || marine;
        }
        a.souligne = a.souligne || colores >= image.width() * 8 / 10;
    }
    return a;
}

bool estSurvole(const QLabel* label)
{
    const QFont police = label->font();
    return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0) && police.underline() && !police.bold()
        && !police.italic() && !police.strikeOut();
}

bool estAuRepos(const QLabel* label)
{
    const QFont police = label->font();
    return label->palette().color(QPalette::WindowText) == QColor(0, 0, 128) && !police.underline() && !police.bold()
        && !police.italic() && !police.strikeOut();
}

// A window started beside an empty translation file: its credits page is reachable and keeps its built-in
// texts, which a test then writes into the link labels as a translator's file would.
class FenetreTraduite
{
public:
    FenetreTraduite()
    {
        QFile fichier(m_dossier.filePath(QStringLiteral("lang.omt")));
        fichier.open(QIODevice::WriteOnly);
        fichier.close();
        f = std::make_unique<FixtureFenetre>(fichier.fileName());
    }

    // Opens the about and credits pages, which make their controls then, ends on the page that holds the
    // control and returns the control.
    QLabel* montreLabel(const char* nom)
    {
        const char* const pages[] = { "TabSheetAPropos", "TabSheetTraduction" };
        for (const char* page : pages)
            f->ouvrePage(page);
        auto* label = f->controle<QLabel>(nom);
        for (const char* page : pages)
            if (label && f->controle(page)->isAncestorOf(label))
                f->ouvrePage(page);
        return label;
    }

    QTemporaryDir m_dossier;
    std::unique_ptr<FixtureFenetre> f;
};

} // namespace

class TestPagesAPropos : public QObject
{
    Q_OBJECT

private slots:
    void sansTraductionPasDePageTraduction()
    {
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* pages = f.controle<QTabWidget>("PageControl1");
        QTabBar* onglets = pages->tabBar();
        QStringList visibles;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                visibles << pages->tabText(i);
        QCOMPARE(visibles, QStringList({ "Résistance", "CMS", "Associations", "Diviseur", "Aide", "A propos" }));

        // Going through the tabs with the keyboard, both ways, never reaches the credits page.
        onglets->setFocus();
        for (Qt::Key touche : { Qt::Key_Right, Qt::Key_Left }) {
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(onglets, touche);
                QVERIFY(pages->currentWidget()->objectName() != QLatin1String("TabSheetTraduction"));
            }
        }
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(pages->currentWidget()->objectName() != QLatin1String("TabSheetTraduction"));
        }
        // Neither the page nor its links, which are made, if ever, when it is first shown.
        QVERIFY(!f.controle("TabSheetTraduction")->isVisible());
        const QWidget* lien = f.controle("LabelTradweb");
        QVERIFY(!lien || !lien->isVisible());
    }

    // Start-up makes their tabs alone; each page's controls come when it is first shown, with the captions, the
    // places and the help the translation gave before they existed.
    void lesPagesSontConstruitesALaPremiereVisite()
    {
        FixtureFenetre f(QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"));
        QVERIFY(f.montre());
        const struct {
            const char* page;
            const char* controle;
            QString texte;
        } pages[] = {
            { "TabSheetAide", "MemoAide", {} },
            { "TabSheetAPropos", "LabelVersion", "Version 1.1   (11/2002)" },
            { "TabSheetTraduction", "LabelTrad0", "English" },
        };
        for (const auto& p : pages)
            QVERIFY2(!f.controle(p.controle), p.controle);
        for (const auto& p : pages) {
            QVERIFY(f.ouvrePage(p.page));
            QVERIFY2(f.controle(p.controle) && f.controle(p.controle)->isVisible(), p.controle);
            if (!p.texte.isNull())
                QCOMPARE(f.legende(p.controle), p.texte);
        }
        QVERIFY(f.controle<QPlainTextEdit>("MemoAide")->toPlainText().startsWith("OHMATON helps you pick resistors."));
        const QWidget* legende = f.controle("LabelTradweb1");
        QCOMPARE(f.controle("LabelTradweb")->x(), legende->x() + legende->width() + 4);
        QVERIFY(f.messages.isEmpty());
    }

    // The links follow the tab bar in the focus chain in reading order, whichever of their pages is opened first.
    void lesLiensSuiventLaBarreDOngletsDansLOrdre_data()
    {
        QTest::addColumn<QStringList>("ouvertes");
        QTest::newRow("a propos d'abord") << QStringList({ "TabSheetAPropos", "TabSheetTraduction" });
        QTest::newRow("traduction d'abord") << QStringList({ "TabSheetTraduction", "TabSheetAPropos" });
    }

    void lesLiensSuiventLaBarreDOngletsDansLOrdre()
    {
        QFETCH(QStringList, ouvertes);
        FenetreTraduite t;
        for (const QString& page : ouvertes)
            QVERIFY(t.f->ouvrePage(qPrintable(page)));
        QWidget* suivant = t.f->controle<QTabWidget>("PageControl1")->tabBar();
        for (const char* nom : LabelsLiens) {
            suivant = suivant->nextInFocusChain();
            QCOMPARE(suivant->objectName(), QString::fromLatin1(nom));
        }
    }

    void avecTraductionLaPageDesCreditsEstLaDerniere()
    {
        FenetreTraduite t;
        auto* pages = t.f->controle<QTabWidget>("PageControl1");
        const int derniere = pages->count() - 1;
        QVERIFY(pages->isTabVisible(derniere));
        QCOMPARE(pages->widget(derniere)->objectName(), QString("TabSheetTraduction"));
        QCOMPARE(pages->tabText(derniere), QString("Traduction"));
    }

    void laPageAProposMontreSesTextes()
    {
        FixtureFenetre f;
        QVERIFY(f.ouvrePage("TabSheetAPropos"));
        const struct {
            const char* nom;
            QString texte;
        } attendus[] = {
            { "LabelOhmaton", "OHMATON" },
            { "LabelVersion", "Version 1.1   (11/2002)" },
            { "LabelMail1", "e-mail :" },
            { "LabelMail", AdresseMailAuteur },
            { "LabelWeb1", "web :" },
            { "LabelWeb", AdresseWebProjet },
            { "LabelSign", "N'hésitez pas à signaler d'éventuels bugs ou à suggérer des améliorations !" },
        };
        for (const auto& attendu : attendus)
            QCOMPARE(f.legende(attendu.nom), attendu.texte);
        QVERIFY(f.legende("LabelCopyright").startsWith("©"));
        QVERIFY(!f.legende("LabelDist").isEmpty());
        QVERIFY(f.controle<QLabel>("LabelOhmaton")->font().bold());
        // The two paragraphs wrap inside their fixed boxes instead of running off the page.
        for (const char* nom : { "LabelSign", "LabelDist" }) {
            auto* label = f.controle<QLabel>(nom);
            QVERIFY(label->wordWrap());
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), nom);
        }
    }

    void lIconeEstDessineeAuxDeuxTailles()
    {
        FenetreTraduite t; // the credits page, which shows Image2, is in the tab row with a translation only
        FixtureFenetre& f = *t.f;
        for (const char* page : { "TabSheetAPropos", "TabSheetTraduction" })
            QVERIFY(f.ouvrePage(page));
        // Compared as the screen gets them, premultiplied: a round trip through straight alpha would round.
        const auto image = [](const QPixmap& pixmap) {
            return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        const QImage grande = image(QPixmap(QStringLiteral(":/icones/ohmaton-32.png")));
        const QImage petite = image(QPixmap(QStringLiteral(":/icones/ohmaton-16.png")));
        QCOMPARE(grande.size(), QSize(32, 32));
        QCOMPARE(petite.size(), QSize(16, 16));
        QVERIFY(QFile::exists(QStringLiteral(":/icones/ohmaton.svg")));

        for (const char* nom : { "Image1", "Image2" })
            QCOMPARE(image(f.controle<QLabel>(nom)->pixmap()), grande);
        QCOMPARE(image(f.controle<QLabel>("ImageIcone")->pixmap()), petite);
        const QList<QSize> tailles = f.fenetre->windowIcon().availableSizes();
        QVERIFY(tailles.contains(QSize(16, 16)));
        QVERIFY(tailles.contains(QSize(32, 32)));
    }

    void lesLiensOntLeurPoliceEtLaMain()
    {
        FenetreTraduite t;
        for (const char* nom : LabelsLiens) {
            QLabel* label = t.montreLabel(nom);
            QVERIFY2(label, nom);
            QVERIFY2(estAuRepos(label), nom);
            QCOMPARE(label->font().pixelSize(), 11);
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            // A caption that looks like markup is shown as the characters it is, the ones a click opens.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void survolDUnLien_data()
    {
        QTest::addColumn<QString>("nom");
        for (const char* nom : LabelsLiens)
            QTest::newRow(nom) << QString::fromLatin1(nom);
    }

    // The mouse over one link turns it red and underlined, and only it; a click leaves it so until the mouse
    // goes away, when it is navy and plain again.
    void survolDUnLien()
    {
        QFETCH(QString, nom);
        FenetreTraduite t;
        Ouvreur ouvreur;
        QVERIFY(t.f->montre());
        QLabel* label = t.montreLabel(nom.toLatin1().constData());
        QVERIFY(QTest::qWaitForWindowExposed(label->window()));
        const auto autresAuRepos = [&] {
            for (const char* autre : LabelsLiens)
                if (nom != QLatin1String(autre) && !estAuRepos(t.f->controle<QLabel>(autre)))
                    return false;
            return true;
        };
        const Apercu repos = apercu(label);
        QVERIFY(repos.marines > 0);
        QCOMPARE(repos.rouges, 0);
        QVERIFY(!repos.souligne);

        QTest::mouseMove(label, label->rect().center());
        QTRY_VERIFY(estSurvole(label));
        QVERIFY(autresAuRepos());
        const Apercu survol = apercu(label);
        QVERIFY(survol.rouges > 0);
        QCOMPARE(survol.marines, 0);
        QVERIFY(survol.souligne);

        QTest::mouseMove(label, label->rect().center() + QPoint(1, 0));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QVERIFY(estSurvole(label));

        // Off the label, onto the page beside it.
        QTest::mouseMove(label->parentWidget(), QPoint(5, 5));
        QTRY_VERIFY(estAuRepos(label));
        QVERIFY(autresAuRepos());
        QCOMPARE(apercu(label).rouges, 0);
    }

    void unLienMailOuvreLaMessagerie_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("legende"); // null: the built-in caption
        QTest::addColumn<QByteArray>("adresse");
        QTest::newRow("auteur") << "LabelMail" << QString() << "mailto:" + QByteArray(AdresseMailAuteur);
        QTest::newRow("traducteur") << "LabelTrademail"
                                    << "traductrice@example.org" << QByteArray("mailto:traductrice@example.org");
        QTest::newRow("sans adresse") << "LabelTrademail" << QString() << QByteArray("mailto:...");
        QTest::newRow("en-tetes glisses")
            << "LabelTrademail"
            << "a@example.org?cc=b@example.org&body=x" << QByteArray("mailto:a@example.org%3Fcc=b@example.org&body=x");
        QTest::newRow("caracteres reserves")
            << "LabelTrademail"
            << "a%40b#c d@example.org" << QByteArray("mailto:a%2540b%23c%20d@example.org");
    }

    void unLienMailOuvreLaMessagerie()
    {
        QFETCH(QString, nom);
        QFETCH(QString, legende);
        QFETCH(QByteArray, adresse);
        FenetreTraduite t;
        Ouvreur ouvreur;
        QVERIFY(t.f->montre());
        QLabel* label = t.montreLabel(nom.toLatin1().constData());
        if (!legende.isNull()) {
            label->setText(legende);
            label->adjustSize();
        }
        const QString affiche = label->text();

        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(ouvreur.adresses.size(), 1);
        const QUrl ouverte = ouvreur.adresses.front();
        QCOMPARE(ouverte.toEncoded(), adresse);
        QCOMPARE(ouverte.scheme(), QString("mailto"));
        QVERIFY(!ouverte.hasQuery() && !ouverte.hasFragment());
        QCOMPARE(ouverte.path(), affiche); // the caption comes back whole from the address
        QVERIFY(t.f->messages.isEmpty());
    }

    void unLienWebNOuvreQueLesAdressesWeb_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("legende"); // null: the built-in caption
        QTest::addColumn<QByteArray>("adresse"); // empty: nothing opened
        QTest::newRow("projet") << "LabelWeb" << QString() << QByteArray(AdresseWebProjet);
        QTest::newRow("http") << "LabelTradweb"
                              << "http://example.org/trad" << QByteArray("http://example.org/trad");
        QTest::newRow("HTTPS") << "LabelTradweb"
                               << "HTTPS://Example.org/Trad" << QByteArray("https://example.org/Trad");
        QTest::newRow("https") << "LabelTradweb"
                               << "https://example.org/a?b=c#d" << QByteArray("https://example.org/a?b=c#d");
        QTest::newRow("sans adresse") << "LabelTradweb" << QString() << QByteArray();
        QTest::newRow("hote nu") << "LabelTradweb"
                                 << "example.org" << QByteArray();
        QTest::newRow("hote et port") << "LabelTradweb"
                                      << "www.example.org:80" << QByteArray();
        QTest::newRow("programme") << "LabelTradweb"
                                   << "/usr/bin/xterm" << QByteArray();
        QTest::newRow("fichier") << "LabelTradweb"
                                 << "file:///etc/passwd" << QByteArray();
        QTest::newRow("javascript") << "LabelTradweb"
                                    << "javascript:alert(1)" << QByteArray();
        QTest::newRow("schema sans hote") << "LabelTradweb"
                                          << "https://" << QByteArray();
        QTest::newRow("une barre") << "LabelTradweb"
                                   << "http:/example.org" << QByteArray();
        QTest::newRow("blanc devant") << "LabelTradweb"
                                      << " https://example.org" << QByteArray();
        QTest::newRow("blanc dedans") << "LabelTradweb"
                                      << "https://example.org/a b" << QByteArray();
        QTest::newRow("sur le lien du projet") << "LabelWeb"
                                               << "javascript:alert(1)" << QByteArray();
    }

    void unLienWebNOuvreQueLesAdressesWeb()
    {
        QFETCH(QString, nom);
        QFETCH(QString, legende);
        QFETCH(QByteArray, adresse);
        FenetreTraduite t;
        Ouvreur ouvreur;
        QVERIFY(t.f->montre());
        QLabel* label = t.montreLabel(nom.toLatin1().constData());
        if (!legende.isNull()) {
            label->setText(legende);
            label->adjustSize();
        }
        ouvreur.captureAussi(label->text());

        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        if (adresse.isEmpty()) {
            QVERIFY(ouvreur.adresses.isEmpty());
        } else {
            QCOMPARE(ouvreur.adresses.size(), 1);
            QCOMPARE(ouvreur.adresses.front().toEncoded(), adresse);
        }
        QVERIFY(t.f->messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestPagesAPropos>(argc, argv);
}

#include "TestPagesAPropos.moc"
