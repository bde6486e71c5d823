// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The calculator page: its controls, and the model mirrored into them after each change.
#include "PageCalculatrice.h"

#include "Controles.h"
#include "DessinResistance.h"
#include "LabelCliquable.h"
#include "ListesCouleurs.h"
#include "SeparateurLocale.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>
#include <utility>

using namespace ohmaton;

namespace {

// Left edges and widths of the band controls with 3, 4, 5 and 6 bands, their one place. Three bands take the places
// of four, the tolerance hidden. Six lists fill the group box: the digit lists narrow to a swatch and a digit (see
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

// The band count whose places the controls are made at; afficheModele moves them to the count shown.
constexpr int NbAnneauxCreation = 5;

// The place of a band control with that many bands, on a row of the group box.
QRect placeAnneau(const char* nom, int nombre, int haut, int hauteur)
{
    const auto colonne = static_cast<size_t>(nombre - NbAnneauxMin);
    for (const PositionAnneau& position : PositionsAnneaux)
        if (std::string_view(position.nom) == nom)
            return QRect(position.gauche[colonne], haut, position.largeur[colonne], hauteur);
    return {};
}

// The rows of the band lists and of their headers.
constexpr int HautListes = 40, HauteurListes = 22;
constexpr int HautEntetes = 24, HauteurEntetes = 13;

// Pixel size of the small print the band headers use, and a long colour sentence.
constexpr int PoliceCouleursSerree = 9;

const char* const NomsLabelsSerie[NombreSeries]
    = { "LabelSerieE6", "LabelSerieE12", "LabelSerieE24", "LabelSerieE48", "LabelSerieE96" };
const char* const NomsLabelsValE[NombreSeries]
    = { "LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96" };

QComboBox* creeListe(QWidget* parent, const char* nom, const QStringList& elements, GestionnaireDessin dessin)
{
    auto* liste = cree<ListeDessinee>(parent, nom, placeAnneau(nom, NbAnneauxCreation, HautListes, HauteurListes));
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

} // namespace

PageCalculatrice::PageCalculatrice(
    const MessagesLangue& messages, const TextesAccessibles& accessibles, QWidget* parent)
    : QWidget(parent)
    , m_messages(messages)
    , m_accessibles(accessibles)
{
    setObjectName(QStringLiteral("TabSheetRes"));
    creeControles();
    lisSeparateurLocale();
}

// The search field's handlers reach back into the page: they go while it is whole, before its controls do.
PageCalculatrice::~PageCalculatrice()
{
    debrancheChampRecherche();
}

void PageCalculatrice::creeControles()
{
    QWidget* page = this;

    GroupBoxValRech = creeGroupe(page, "GroupBoxValRech", QRect(16, 8, 201, 49));
    Edit1 = creeChamp(GroupBoxValRech, "Edit1");
    Edit1->setGeometry(16, 18, 81, 21);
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
        ecritValeurDansChamp(m_code.Valeur());
    });

    GroupBoxCouleurs = creeGroupe(page, "GroupBoxCouleurs", QRect(16, 64, 345, 73 + HauteurDessin));
    QFont petite = font();
    petite.setPixelSize(9);
    for (const char* entete : { "LabelAChiffres", "LabelAMultipl", "LabelAToler", "LabelACoefTemp" }) {
        const QRect place = placeAnneau(entete, NbAnneauxCreation, HautEntetes, HauteurEntetes);
        QLabel* label = creeLabel(GroupBoxCouleurs, entete, place.topLeft(), place.size());
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(petite);
    }
    LabelAMultipl = GroupBoxCouleurs->findChild<QLabel*>(QStringLiteral("LabelAMultipl"));
    LabelAToler = GroupBoxCouleurs->findChild<QLabel*>(QStringLiteral("LabelAToler"));
    LabelACoefTemp = GroupBoxCouleurs->findChild<QLabel*>(QStringLiteral("LabelACoefTemp"));
    QStringList chiffres;
    for (int chiffre = 0; chiffre <= 9; ++chiffre)
        chiffres << QString::number(chiffre);
    ComboBoxChiffre1 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre1", chiffres, ComboBoxChiffreCouleurs);
    ComboBoxChiffre2 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre2", chiffres, ComboBoxChiffreCouleurs);
    ComboBoxChiffre3 = creeListe(GroupBoxCouleurs, "ComboBoxChiffre3", chiffres, ComboBoxChiffreCouleurs);
    ComboBoxMultipl
        = creeListe(GroupBoxCouleurs, "ComboBoxMultipl", elements(ElementsMultipl), ComboBoxMultiplDrawItem);
    ComboBoxTolerance
        = creeListe(GroupBoxCouleurs, "ComboBoxTolerance", elements(ElementsTolerance), ComboBoxToleranceDrawItem);
    for (QComboBox* liste :
        { ComboBoxChiffre1, ComboBoxChiffre2, ComboBoxChiffre3, ComboBoxMultipl, ComboBoxTolerance })
        connect(liste, &QComboBox::currentIndexChanged, this, &PageCalculatrice::CalculValeur);
    PaintBoxResistance = cree<DessinResistance>(GroupBoxCouleurs, "PaintBoxResistance", QRect(4, 66, 337, 32));

    GroupBoxResultat = creeGroupe(page, "GroupBoxResultat", QRect(16, 144 + HauteurDessin, 185, 105));
    // The translation moves the values after their captions: their left edges are in its table of controls.
    // The values are measured as afficheModele writes them, in their bold font.
    LabelValeur1 = creeLabel(GroupBoxResultat, "LabelValeur1", placeTraduite("LabelValeur1", 24));
    LabelValeur
        = creeLabel(GroupBoxResultat, "LabelValeur", placeTraduite("LabelValeur", 21), Mesure::APremiereLegende);
    LabelTolerance1 = creeLabel(GroupBoxResultat, "LabelTolerance1", placeTraduite("LabelTolerance1", 48));
    LabelTolerance
        = creeLabel(GroupBoxResultat, "LabelTolerance", placeTraduite("LabelTolerance", 45), Mesure::APremiereLegende);
    for (QLabel* label : { LabelValeur, LabelTolerance })
        label->setFont(policeTitre());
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
        LabelValE[s] = creeLabelCliquable(
            GroupBoxNormalisees, NomsLabelsValE[s], { 87, haut }, QStringLiteral("???"), Mesure::APremiereLegende);
        LabelValE[s]->setCouleurTexte(QColor(0, 0, 128)); // navy, as the links
    }
    connecteValeursNormalisees();

    // Under the two boxes, the line that says when the bands do not show every digit typed: the page's last 13
    // pixels.
    LabelNoteChiffres = creeLabelCliquable(page, "LabelNoteChiffres", { 16, 249 + HauteurDessin }, QString());
    LabelNoteChiffres->setFixedSize(345, 13);
    LabelNoteChiffres->setCouleurTexte(QColor(0, 0, 128)); // navy, as the links
    LabelNoteChiffres->hide();
    connect(LabelNoteChiffres, &LabelCliquable::clicked, this, &PageCalculatrice::LabelNoteChiffresClick);

    setTabOrder(GroupBoxValRech, RadioGroupNbAnneaux);
    setTabOrder(Edit1, BoutonOK);
}

void PageCalculatrice::demarre()
{
    m_code.Demarre();
    afficheModele();
}

void PageCalculatrice::suitLocale()
{
    lisSeparateurLocale();
    nommeControlesFixes();
    m_code.CalculValeur();
    afficheModele();
    // A text written with the old separator may read otherwise with the new one. An empty field reads as 0 with
    // any separator: it stays empty, as at start-up.
    if (!Edit1->text().isEmpty())
        ecritValeurDansChamp(m_code.Valeur());
}

int PageCalculatrice::nbAnneaux() const
{
    return boutonsNbAnneaux->checkedId();
}

void PageCalculatrice::choisitNbAnneaux(int nombre)
{
    boutonsNbAnneaux->button(nombre)->click();
}

void PageCalculatrice::choisitTolerance(int element)
{
    if (ComboBoxTolerance->isVisibleTo(this))
        ComboBoxTolerance->setCurrentIndex(element);
}

// The coefficient's list is made when six bands are first shown: start-up pays nothing for it.
void PageCalculatrice::creeListeCoefTemp()
{
    ComboBoxCoefTemp
        = creeListe(GroupBoxCouleurs, "ComboBoxCoefTemp", elements(ElementsCoefTemp), ComboBoxCoefTempDrawItem);
    ComboBoxCoefTemp->setCurrentIndex(m_code.anneaux.ComboBoxCoefTemp);
    connect(ComboBoxCoefTemp, &QComboBox::currentIndexChanged, this, &PageCalculatrice::CalculValeur);
    setTabOrder(ComboBoxTolerance, ComboBoxCoefTemp);
    nommeControlesFixes();
}

void PageCalculatrice::CalculValeur()
{
    m_code.anneaux = { ComboBoxChiffre1->currentIndex(), ComboBoxChiffre2->currentIndex(),
        ComboBoxChiffre3->currentIndex(), ComboBoxMultipl->currentIndex(), ComboBoxTolerance->currentIndex(),
        ComboBoxCoefTemp ? ComboBoxCoefTemp->currentIndex() : m_code.anneaux.ComboBoxCoefTemp };
    m_code.CalculValeur();
    afficheModele();
    ecritValeurDansChamp(m_code.Valeur());
}

// Writes the model into the controls. The lists' and radio group's signals are blocked meanwhile: what the
// engine set is not a user's change and must not run it again.
void PageCalculatrice::afficheModele()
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

// The coefficient goes after the tolerance, up to the group box's edge: on one line where it fits, else with the
// number above its unit.
void PageCalculatrice::placeCoefTemp(const QString& coefficient)
{
    const int gauche = LabelTolerance->geometry().right() + 4;
    const int largeur = GroupBoxResultat->width() - 2 - gauche;
    QString lignes = coefficient;
    if (LabelCoefTemp->fontMetrics().horizontalAdvance(coefficient) > largeur)
        lignes.replace(lignes.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    LabelCoefTemp->setGeometry(gauche, LabelCoefTemp->y(), largeur, LabelCoefTemp->height());
    ecritLegende(LabelCoefTemp, lignes);
    // Empty, below six bands, it would be announced by the group's title: a screen reader passes over it hidden.
    LabelCoefTemp->setVisible(!coefficient.isEmpty());
}

// Shows the lists of the band count at their places for it, and the drawing with their bands.
void PageCalculatrice::disposeAnneaux()
{
    const int nombre = m_code.NbAnneaux();
    if (nombre == 6 && !ComboBoxCoefTemp)
        creeListeCoefTemp();
    for (const PositionAnneau& position : PositionsAnneaux) {
        auto* controle = GroupBoxCouleurs->findChild<QWidget*>(QLatin1String(position.nom));
        if (!controle)
            continue;
        controle->setGeometry(placeAnneau(position.nom, nombre, controle->y(), controle->height()));
    }
    const bool troisChiffres = m_code.ChiffresSignificatifs() == 3;
    ComboBoxChiffre3->setVisible(troisChiffres);
    for (QWidget* tolerance : { static_cast<QWidget*>(ComboBoxTolerance), static_cast<QWidget*>(LabelAToler) })
        tolerance->setVisible(nombre > 3);
    LabelACoefTemp->setVisible(nombre == 6);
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
void PageCalculatrice::lisSeparateurLocale()
{
    m_code.setSeparateur(separateurDecimal(QLocale()));
}
