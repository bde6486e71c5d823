// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PageCms.h"

#include "BoiteMessage.h"
#include "Controles.h"
#include "DessinPuce.h"
#include "FormatValeur.h"
#include "NomAccessible.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace ohmaton;

namespace {

QGridLayout* grille(QGroupBox* groupe)
{
    auto* disposition = new QGridLayout(groupe);
    disposition->setContentsMargins(16, 4, 8, 6);
    disposition->setHorizontalSpacing(8);
    disposition->setVerticalSpacing(0);
    return disposition;
}

QPushButton* creeBouton(QWidget* parent, const char* nom)
{
    auto* bouton = new QPushButton(legendeIntegree(nom), parent);
    bouton->setObjectName(QLatin1String(nom));
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

// A label whose text the page writes.
QLabel* creeTexte(QWidget* parent, const QString& nom, bool enGras = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    QFont police = label->font();
    police.setBold(enGras);
    label->setFont(police);
    return label;
}

// A code in bold; where there is none, the remark that says so, in italics.
void ecritCode(QLabel* label, const std::string& code, const QString& remarque)
{
    QFont police = label->font();
    police.setBold(!code.empty());
    police.setItalic(code.empty());
    label->setFont(police);
    label->setText(code.empty() ? remarque : texte(code));
}

} // namespace

PageCms::PageCms(QWidget* parent, const CodeCouleurs& code, const MessagesLangue& messages,
    const TextesAccessibles& accessibles, VersCalculatrice versCalculatrice)
    : QWidget(parent)
    , m_code(code)
    , m_messages(messages)
    , m_accessibles(accessibles)
    , m_versCalculatrice(std::move(versCalculatrice))
{
    setObjectName(QStringLiteral("PageCms"));
    creeGroupeMarquage();
    creeGroupeLectures();
    creeGroupeMarquagesValeur();
    afficheLectures();
}

void PageCms::creeGroupeMarquage()
{
    GroupBoxMarquage = creeGroupe(this, "GroupBoxMarquage", QRect(16, 8, 345, 57));
    EditMarquage = creeChamp(GroupBoxMarquage, "EditMarquage");
    EditMarquage->setGeometry(16, 22, 81, 21);
    BoutonLireMarquage = creeBouton(GroupBoxMarquage, "BoutonLireMarquage");
    BoutonLireMarquage->setGeometry(104, 20, 60, 25);
    DessinPuce1 = new DessinPuce(GroupBoxMarquage);
    DessinPuce1->setObjectName(QStringLiteral("DessinPuce1"));
    DessinPuce1->setGeometry(232, 14, 97, 38);
    // A plain window has no default button: Enter in the field reads it as the button does.
    connect(EditMarquage, &QLineEdit::returnPressed, BoutonLireMarquage, &QPushButton::click);
    connect(BoutonLireMarquage, &QPushButton::clicked, this, &PageCms::BoutonLireMarquageClick);
}

void PageCms::creeGroupeLectures()
{
    GroupBoxLectures = creeGroupe(this, "GroupBoxLectures", QRect(16, 72, 345, 89));
    QGridLayout* disposition = grille(GroupBoxLectures);
    QFont petite = font();
    petite.setPixelSize(9);
    // The buttons' column has no heading: the tolerance's may run over it.
    const char* const entetes[] = { "LabelEnteteValeur", "LabelEnteteCodage", "LabelEnteteTolerance" };
    for (int colonne = 0; colonne < 3; ++colonne) {
        QLabel* entete = creeLabel(GroupBoxLectures, entetes[colonne], {});
        entete->setFont(petite);
        disposition->addWidget(entete, 0, colonne, 1, colonne == 2 ? 2 : 1);
    }
    for (int i = 0; i < LignesLecture; ++i) {
        const QString numero = QString::number(i + 1);
        LigneLecture& ligne = LignesLectures[static_cast<size_t>(i)];
        ligne.valeur = creeTexte(GroupBoxLectures, QStringLiteral("LabelLectureValeur") + numero, true);
        ligne.codage = creeTexte(GroupBoxLectures, QStringLiteral("LabelLectureCodage") + numero);
        ligne.tolerance = creeTexte(GroupBoxLectures, QStringLiteral("LabelLectureTolerance") + numero);
        ligne.anneaux = creeBouton(GroupBoxLectures, i == 0 ? "BoutonAnneaux1" : "BoutonAnneaux2");
        const int rang = i + 1;
        int colonne = 0;
        for (QWidget* controle :
            std::initializer_list<QWidget*> { ligne.valeur, ligne.codage, ligne.tolerance, ligne.anneaux }) {
            // A row or a button hidden keeps its room: the columns stand still from one marking to the next.
            QSizePolicy regle = controle->sizePolicy();
            regle.setRetainSizeWhenHidden(true);
            controle->setSizePolicy(regle);
            disposition->addWidget(controle, rang, colonne++);
        }
        connect(ligne.anneaux, &QPushButton::clicked, this, [this, i] {
            if (static_cast<size_t>(i) < m_lectures.size())
                m_versCalculatrice(m_lectures[static_cast<size_t>(i)]);
        });
    }
    // The value and tolerance columns as wide as their widest text, whichever reading is shown: the scheme's column
    // takes what is left, and the tolerance's stays put.
    const QFontMetrics grasse(LignesLectures[0].valeur->font());
    // The largest value a marking reads has the longest text ("999000 M").
    const Etendu plusGrande = DecodeMarquage("9999").lectures.front().ohms;
    disposition->setColumnMinimumWidth(0, grasse.horizontalAdvance(texteValeur(plusGrande)));
    const QFontMetrics normale(LignesLectures[0].tolerance->font());
    int tolerance = normale.horizontalAdvance(texte(std::string(SansToleranceUsuelle)));
    for (const char* element : ElementsTolerance)
        tolerance = std::max(tolerance, normale.horizontalAdvance(QString::fromUtf8(element)));
    disposition->setColumnMinimumWidth(2, tolerance);
    disposition->setColumnStretch(1, 1);
    disposition->setRowStretch(LignesLecture + 1, 1);
}

void PageCms::creeGroupeMarquagesValeur()
{
    GroupBoxMarquagesValeur = creeGroupe(this, "GroupBoxMarquagesValeur", QRect(16, 168, 345, 81));
    QGridLayout* disposition = grille(GroupBoxMarquagesValeur);
    const struct {
        const char* legende;
        const char* code;
        QLabel* PageCms::*label;
    } lignes[] = {
        { "LabelMarquage3", "LabelCode3", &PageCms::LabelCode3 },
        { "LabelMarquage4", "LabelCode4", &PageCms::LabelCode4 },
        { "LabelMarquageEia96", "LabelCodeEia96", &PageCms::LabelCodeEia96 },
    };
    int rang = 0;
    for (const auto& ligne : lignes) {
        disposition->addWidget(creeLabel(GroupBoxMarquagesValeur, ligne.legende, {}), rang, 0);
        this->*ligne.label = creeTexte(GroupBoxMarquagesValeur, QLatin1String(ligne.code));
        disposition->addWidget(this->*ligne.label, rang, 1);
        ++rang;
    }
    LabelValeurCalculee = creeTexte(GroupBoxMarquagesValeur, QStringLiteral("LabelValeurCalculee"));
    LabelValeurCalculee->setFont(policeTitre());
    LabelValeurCalculee->setAlignment(Qt::AlignRight | Qt::AlignTop);
    disposition->addWidget(LabelValeurCalculee, 0, 2, rang, 1);
    disposition->setColumnStretch(1, 1);
}

// The calculator's value may have changed while the page was hidden.
void PageCms::showEvent(QShowEvent* evenement)
{
    afficheMarquagesValeur();
    QWidget::showEvent(evenement);
}

QString PageCms::texteValeur(Etendu ohms) const
{
    return texte(FormatValeur(ohms, m_code.separateur()));
}

// A refused marking leaves the page as it was, its text in the field for the user to correct.
void PageCms::BoutonLireMarquageClick()
{
    DecodageMarquage decodage = DecodeMarquage(EditMarquage->text().toStdString());
    if (decodage.refus != RefusMarquage::Aucun) {
        ShowMessage(texte(m_messages.texte(decodage.refus)));
        return;
    }
    m_lectures = std::move(decodage.lectures);
    DessinPuce1->setMarquage(texte(decodage.code));
    afficheLectures();
}

void PageCms::afficheLectures()
{
    for (size_t i = 0; i < LignesLectures.size(); ++i) {
        const LigneLecture& ligne = LignesLectures[i];
        const bool lue = i < m_lectures.size();
        for (QWidget* controle :
            std::initializer_list<QWidget*> { ligne.valeur, ligne.codage, ligne.tolerance, ligne.anneaux })
            controle->setVisible(lue);
        if (!lue)
            continue;
        const LectureMarquage& lecture = m_lectures[i];
        ligne.valeur->setText(texteValeur(lecture.ohms));
        ligne.codage->setText(texte(m_messages.texte(lecture.codage)));
        ligne.tolerance->setText(texte(std::string(TexteToleranceUsuelle(lecture))));
        // A reading the calculator refuses (a jumper's 0 ohm) has no button: its one effect would be the refusal.
        ligne.anneaux->setVisible(RefusCalculatrice(lecture) == Message::Aucun);
        // Two readings have two buttons of one caption: each is named by its reading.
        ligne.anneaux->setAccessibleName(nomAccessible(m_accessibles, ligne.anneaux->text(),
            remplitModele(m_accessibles.ModeleLecture, ligne.valeur->text(), ligne.codage->text())));
    }
}

void PageCms::afficheMarquagesValeur()
{
    const MarquagesValeur marquages = MarquagesDe(m_code.Valeur());
    LabelValeurCalculee->setText(texteValeur(m_code.Valeur()));
    const QString sansMarquage = texte(m_messages.sansMarquage);
    ecritCode(LabelCode3, marquages.troisCaracteres, sansMarquage);
    ecritCode(LabelCode4, marquages.quatreCaracteres, sansMarquage);
    ecritCode(LabelCodeEia96, marquages.eia96, sansMarquage);
    if (!marquages.eia96Aussi.empty())
        LabelCodeEia96->setText(LabelCodeEia96->text()
            + QStringLiteral("   (%1 %2)").arg(texte(m_messages.marquageAussi), texte(marquages.eia96Aussi)));
}
