// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Every caption of the window fits its control in every language: the built-in French and each translation shipped
// in translations/, found by its folder. The window's geometry is fixed, so a translated text too long for it would
// be cut; each text is measured with the font the window shows it in, on every page, in every band count, and with
// the longest colour names and values the calculator's texts can hold.

#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const QString SansTraduction = QStringLiteral("/nonexistent/lang.omt");

QString nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A text as drawn: without the & that marks an access key.
QString sansMarque(QString texte)
{
    return texte.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
}

int largeurLignes(const QFontMetrics& mesure, const QString& texte)
{
    int largeur = 0;
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        largeur = std::max(largeur, mesure.horizontalAdvance(ligne));
    return largeur;
}

// What does not fit in the widget itself: its text wider (or, wrapped, taller) than the room it has.
QString depassement(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        const QRect place = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (label->wordWrap()) {
            const int hauteur = label->heightForWidth(label->width());
            return hauteur > label->height() ? QStringLiteral("\"%1\" needs %2 px of height, has %3")
                                                   .arg(label->text())
                                                   .arg(hauteur)
                                                   .arg(label->height())
                                             : QString();
        }
        const int largeur = largeurLignes(label->fontMetrics(), label->text());
        return largeur > place.width()
            ? QStringLiteral("\"%1\" is %2 px wide, has %3").arg(label->text()).arg(largeur).arg(place.width())
            : QString();
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
        const QStyle* style = radio->style();
        const int largeur = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio)
            + radio->fontMetrics().horizontalAdvance(sansMarque(radio->text()));
        return largeur > radio->width()
            ? QStringLiteral("\"%1\" needs %2 px, has %3").arg(radio->text()).arg(largeur).arg(radio->width())
            : QString();
    }
    if (const auto* bouton = qobject_cast<const QPushButton*>(w)) {
        // The text, the icon and its gap, the frame and the margins the style keeps inside a button.
        const QStyle* style = bouton->style();
        int largeur = bouton->fontMetrics().horizontalAdvance(sansMarque(bouton->text()))
            + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, bouton)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bouton);
        if (!bouton->icon().isNull())
            largeur += bouton->iconSize().width() + 4;
        return largeur > bouton->width()
            ? QStringLiteral("\"%1\" needs %2 px, has %3").arg(bouton->text()).arg(largeur).arg(bouton->width())
            : QString();
    }
    if (const auto* groupe = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(groupe);
        option.text = groupe->title();
        option.lineWidth = 1;
        option.textAlignment = groupe->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect titre
            = groupe->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, groupe);
        return titre.right() >= groupe->width() ? QStringLiteral("title \"%1\" ends at %2 px, the box at %3")
                                                      .arg(groupe->title())
                                                      .arg(titre.right() + 1)
                                                      .arg(groupe->width())
                                                : QString();
    }
    return {};
}

// The tab row's scroll arrows are no caption: verifieOnglets accounts for them.
bool aUneLegende(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w)
        || (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QToolButton*>(w));
}

// The part of its parent a caption covers: a label's text where it draws it (its box may be larger, and reach
// under its neighbour's), any other control's whole box.
QRect occupe(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty())
        return w->geometry();
    const int drapeaux = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label->fontMetrics().boundingRect(label->contentsRect(), drapeaux, label->text()).translated(label->pos());
}

// Every visible caption under racine: its text fits the control, the control lies inside its parent, and no two
// captions of one parent overlap (a label that sizes itself to its text grows over its neighbour).
QStringList verifie(const QWidget* racine)
{
    QStringList fautes;
    QList<const QWidget*> widgets { racine };
    for (QWidget* w : racine->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (!w->isVisible() || !aUneLegende(w))
            continue;
        if (const QString faute = depassement(w); !faute.isEmpty())
            fautes << nom(w) + ": " + faute;
        const QWidget* parent = w->parentWidget();
        if (w == racine || !parent)
            continue;
        if (!parent->rect().contains(w->geometry()))
            fautes << QStringLiteral("%1 (%2,%3 %4x%5) leaves %6 (%7x%8)")
                          .arg(nom(w))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(nom(parent))
                          .arg(parent->width())
                          .arg(parent->height());
        for (const QObject* autre : parent->children()) {
            const auto* voisin = qobject_cast<const QWidget*>(autre);
            if (!voisin || voisin <= w || !voisin->isVisible() || !aUneLegende(voisin))
                continue;
            if (occupe(w).intersects(occupe(voisin)))
                fautes << QStringLiteral("%1 and %2 overlap").arg(nom(w), nom(voisin));
        }
    }
    return fautes;
}

// Every tab of the row shows its whole caption. Seven tabs (a translation's credits among them) are more than the
// window's width holds in any language: the row may scroll, but the six of the program's own pages must show at once.
QStringList verifieOnglets(QTabWidget* pages)
{
    QStringList fautes;
    QTabBar* barre = pages->tabBar();
    int derniere = -1; // the last tab of the program's own pages
    for (int i = 0; i < barre->count(); ++i) {
        if (!barre->isTabVisible(i))
            continue;
        if (pages->widget(i)->objectName() != QLatin1String("TabSheetTraduction"))
            derniere = i;
        if (barre->fontMetrics().horizontalAdvance(sansMarque(barre->tabText(i))) > barre->tabRect(i).width())
            fautes << QStringLiteral("tab \"%1\" is cut").arg(barre->tabText(i));
    }
    int limite = barre->width(); // where the scroll arrows begin, when they show
    for (const QToolButton* fleche : barre->findChildren<QToolButton*>())
        if (fleche->isVisible())
            limite = std::min(limite, fleche->x());
    if (derniere >= 0 && barre->tabRect(derniere).right() >= limite)
        fautes << QStringLiteral("tab \"%1\" is beyond the window").arg(barre->tabText(derniere));
    return fautes;
}

} // namespace

class TestLegendesTraduites : public QObject
{
    Q_OBJECT

private slots:
    void toutTient_data()
    {
        QTest::addColumn<QString>("traduction");
        QTest::newRow("fr (built in)") << SansTraduction;
        const QDir traductions(QStringLiteral(OHMATON_TRADUCTIONS));
        const QStringList langues = traductions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(langues.size() > 1);
        for (const QString& langue : langues)
            QTest::newRow(qPrintable(langue)) << traductions.filePath(langue + QStringLiteral("/lang.omt"));
    }

    void toutTient()
    {
        QFETCH(QString, traduction);
        FixtureFenetre f(traduction);
        QVERIFY(f.montre());
        QStringList fautes;
        const auto note = [&](const QString& ou, const QStringList& trouvees) {
            for (const QString& faute : trouvees)
                fautes << ou + ": " + faute;
        };

        // Every page, each built as a user first opens it.
        auto* pages = f.controle<QTabWidget>("PageControl1");
        note(QStringLiteral("tabs"), verifieOnglets(pages));
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            note(pages->tabText(i), verifie(f.fenetre.get()));
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(QLatin1Char('\n') + fautes.join(QLatin1Char('\n'))));

        // The calculator in each band count: with the colours whose names make the longest sentence, then with every
        // multiplier, tolerance and coefficient, whose texts follow the translated captions on their lines.
        pages->setCurrentWidget(f.controle("TabSheetRes"));
        for (int nombre = 3; nombre <= 6; ++nombre) {
            QTest::mouseClick(f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre))),
                Qt::LeftButton);
            const QString etat = QStringLiteral("%1 bands").arg(nombre);
            note(etat, verifie(f.controle("TabSheetRes")));
            const QFontMetrics italique(f.controle<QLabel>("LabelCouleurs")->font());
            for (const char* nomListe : { "ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3", "ComboBoxMultipl",
                     "ComboBoxTolerance", "ComboBoxCoefTemp" }) {
                auto* liste = f.controle<QComboBox>(nomListe);
                if (!liste || !liste->isVisible())
                    continue;
                int plusLongue = 0, largeurMax = -1;
                for (int i = 0; i < liste->count(); ++i) {
                    liste->setCurrentIndex(i);
                    if (const int largeur = italique.horizontalAdvance(f.legende("LabelCouleurs"));
                        largeur > largeurMax)
                        std::tie(plusLongue, largeurMax) = std::pair(i, largeur);
                }
                liste->setCurrentIndex(plusLongue);
            }
            note(etat + ", \"" + f.legende("LabelCouleurs") + "\"", verifie(f.controle("GroupBoxResultat")));
            for (const char* nomListe : { "ComboBoxMultipl", "ComboBoxTolerance", "ComboBoxCoefTemp" }) {
                auto* liste = f.controle<QComboBox>(nomListe);
                if (!liste || !liste->isVisible())
                    continue;
                for (int i = 0; i < liste->count(); ++i) {
                    liste->setCurrentIndex(i);
                    note(etat + ", " + f.legende("LabelValeur") + " " + f.legende("LabelTolerance") + " "
                            + f.legende("LabelCoefTemp"),
                        verifie(f.controle("GroupBoxResultat")));
                }
            }
        }
        // The note under the result on digits the bands cut, in its longest forms: two of 9,999 M with 4 bands,
        // three of 9,9999 M with 5.
        auto* edit = f.controle<QLineEdit>("Edit1");
        for (const auto& [nombre, saisie] : { std::pair { 4, "9,999M" }, std::pair { 5, "9,9999M" } }) {
            QTest::mouseClick(f.controle<QRadioButton>(qPrintable(QStringLiteral("RadioGroupNbAnneaux%1").arg(nombre))),
                Qt::LeftButton);
            edit->setText(QString::fromLatin1(saisie));
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(f.controle<QLabel>("LabelNoteChiffres")->isVisible());
            note(QStringLiteral("the note \"%1\"").arg(f.legende("LabelNoteChiffres")),
                verifie(f.controle("TabSheetRes")));
        }
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(QLatin1Char('\n') + fautes.join(QLatin1Char('\n'))));
        QVERIFY(f.messages.isEmpty());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestLegendesTraduites>(argc, argv);
}

#include "TestLegendesTraduites.moc"
