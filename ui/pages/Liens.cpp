// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Liens.h"

#include "Controles.h"
#include "LabelCliquable.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace {

const QColor Marine(0, 0, 128);
const QColor Rouge(255, 0, 0);

void metAspect(LabelCliquable* label, const QColor& couleur, bool souligne)
{
    label->setCouleurTexte(couleur); // or, on a dark background, the nearest colour that reads
    // One style at a time: whatever else the font carried goes.
    QFont police = label->font();
    police.setBold(false);
    police.setItalic(false);
    police.setStrikeOut(false);
    police.setUnderline(souligne);
    label->setFont(police);
}

bool estDeSchemaWeb(const QString& schema)
{
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

} // namespace

void brancheLien(LabelCliquable* label, GenreLien genre)
{
    // The caption is what is shown and what is opened: no rich text, so both are the same characters.
    label->setTextFormat(Qt::PlainText);
    label->setFont(policeFenetre()); // its own font, whatever the window's becomes
    LabelMailMouseLeave(label);
    label->adjustSize();

    QObject::connect(label, &LabelCliquable::mouseMoved, label, [label] { LabelMailMouseMove(label); });
    QObject::connect(label, &LabelCliquable::mouseLeft, label, [label] { LabelMailMouseLeave(label); });
    if (genre == GenreLien::Mail)
        QObject::connect(label, &LabelCliquable::clicked, label, [label] { LabelMailClick(label); });
    else
        QObject::connect(label, &LabelCliquable::clicked, label, [label] { LabelWebClick(label); });
}

void LabelMailMouseMove(LabelCliquable* Sender)
{
    metAspect(Sender, Rouge, true);
}

void LabelMailMouseLeave(LabelCliquable* Sender)
{
    metAspect(Sender, Marine, false);
}

void LabelMailClick(QLabel* Sender)
{
    // The caption goes in as the address's path, taken literally: a '?', '#' or '%' in it is encoded, so a
    // translation file cannot add headers or a body to the message, nor turn the address into another scheme.
    QUrl adresse;
    adresse.setScheme(QStringLiteral("mailto"));
    adresse.setPath(Sender->text(), QUrl::DecodedMode);
    QDesktopServices::openUrl(adresse); // no mail program: nothing to tell the user
}

void LabelWebClick(QLabel* Sender)
{
    const QString texte = Sender->text();
    if (!texte.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !texte.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return;
    // Only a well-formed web address with a host is handed on; the scheme is checked again on what the parser
    // read, which is what the browser will get.
    const QUrl adresse(texte, QUrl::StrictMode);
    if (!adresse.isValid() || !estDeSchemaWeb(adresse.scheme()) || adresse.host().isEmpty())
        return;
    QDesktopServices::openUrl(adresse); // no browser: nothing to tell the user
}
