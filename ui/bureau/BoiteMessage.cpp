// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "BoiteMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace {

AfficheurMessage& afficheurCourant()
{
    static AfficheurMessage afficheur;
    return afficheur;
}

void afficheBoite(GenreMessage genre, const QString& texte)
{
    QMessageBox boite(genre == GenreMessage::Erreur ? QMessageBox::Critical : QMessageBox::NoIcon,
        QCoreApplication::applicationName(), texte, QMessageBox::Ok);
    boite.setTextFormat(Qt::PlainText); // message texts may come from the translation file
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
