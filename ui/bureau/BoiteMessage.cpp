// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "BoiteMessage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QStringList>

namespace {

AfficheurMessage& afficheurCourant()
{
    static AfficheurMessage afficheur;
    return afficheur;
}

// The text in lines no wider than `largeur` pixels, broken at its blanks; a word longer than that keeps a line of
// its own.
QString coupeLignes(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    QStringList lignes;
    for (const QString& paragraphe : texte.split(QLatin1Char('\n'))) {
        QString ligne;
        for (const QString& mot : paragraphe.split(QLatin1Char(' '))) {
            const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
            if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
                lignes << ligne;
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        lignes << ligne;
    }
    return lignes.join(QLatin1Char('\n'));
}

// Qt lets a box grow to half the screen before it wraps a long line, far wider than the program's small window: the
// text is broken into lines so that the box is no wider than the window it opens over.
void tientDansLaFenetre(QMessageBox& boite, const QString& texte)
{
    const QWidget* fenetre = QApplication::activeWindow();
    auto* label = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!fenetre || !label || !boite.layout())
        return;
    // What the box puts around its text: margins, the icon and its gap.
    label->setWordWrap(false);
    const int autour = boite.layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    label->setWordWrap(true);
    boite.setText(coupeLignes(texte, label->fontMetrics(), fenetre->width() - autour));
}

void afficheBoite(GenreMessage genre, const QString& texte)
{
    QMessageBox boite(genre == GenreMessage::Erreur ? QMessageBox::Critical : QMessageBox::NoIcon,
        QCoreApplication::applicationName(), texte, QMessageBox::Ok);
    boite.setTextFormat(Qt::PlainText); // message texts may come from the translation file
    tientDansLaFenetre(boite, texte);
    boite.exec();
}

void affiche(GenreMessage genre, const QString& texte)
{
    if (afficheurCourant())
        afficheurCourant()(genre, texte);
    else
        afficheBoite(genre, texte);
}

} // namespace

void ShowMessage(const QString& texte)
{
    affiche(GenreMessage::Information, texte);
}

void ShowErreur(const QString& texte)
{
    affiche(GenreMessage::Erreur, texte);
}

AfficheurMessage remplaceAfficheurMessage(AfficheurMessage afficheur)
{
    return std::exchange(afficheurCourant(), std::move(afficheur));
}
