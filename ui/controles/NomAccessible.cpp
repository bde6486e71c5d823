// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "NomAccessible.h"

#include <QAccessible>
#include <QWidget>

void annonce(QWidget* label)
{
    // The event can live on the stack, since updateAccessibility takes no ownership of it.
    QAccessibleEvent evenement(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&evenement);
}

QString sansDeuxPoints(QString legende)
{
    legende = legende.trimmed();
    if (legende.endsWith(QLatin1Char(':')))
        legende.chop(1);
    // Trimmed again for a blank left before the colon: " Tension : " becomes "Tension :", then
    // "Tension ", then "Tension".
    return legende.trimmed();
}

QString remplitModele(const std::string& modele, const QString& premier, const QString& second)
{
    const QString texteModele = QString::fromStdString(modele);
    QString resultat;
    for (qsizetype i = 0; i < texteModele.size(); ++i) {
        // The bound test comes first, so a final "%" is copied as it stands; only one digit
        // counts, so "%12" gives premier followed by "2".
        if (texteModele[i] == QLatin1Char('%') && i + 1 < texteModele.size()
            && (texteModele[i + 1] == QLatin1Char('1') || texteModele[i + 1] == QLatin1Char('2'))) {
            resultat += texteModele[i + 1] == QLatin1Char('1') ? premier : second;
            // Steps over the digit, which would otherwise be copied too.
            ++i;
        } else {
            resultat += texteModele[i];
        }
    }
    return resultat;
}

QString nomAccessible(const ohmaton::TextesAccessibles& textes, const QString& legende, const QString& contenu)
{
    return remplitModele(textes.ModeleNom, sansDeuxPoints(legende), contenu);
}
