// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Controles.h"

#include "LabelCliquable.h"
#include "LegendesIntegrees.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>

QString legendeIntegree(const char* nom)
{
    const std::string_view legende = ohmaton::legendeIntegree(nom);
    return QString::fromUtf8(legende.data(), static_cast<qsizetype>(legende.size()));
}

QLineEdit* creeChamp(QWidget* parent, const char* nom)
{
    const QFont policeApplication = QGuiApplication::font();
    QGuiApplication::setFont(parent->font());
    auto* champ = new QLineEdit(parent);
    QGuiApplication::setFont(policeApplication);
    champ->setObjectName(QLatin1String(nom));
    return champ;
}

QGroupBox* creeGroupe(QWidget* parent, const char* nom, QRect geometrie)
{
    auto* groupe = cree<QGroupBox>(parent, nom, geometrie);
    groupe->setTitle(legendeIntegree(nom));
    return groupe;
}

QPoint placeTraduite(const char* nom, int haut)
{
    return { ohmaton::controleIntegre(nom).gauche, haut };
}

namespace {

// The families of the list the font database has, in the list's order; the whole list when it has none.
// Qt tries a font's families in order, and one that is not installed is first looked up through fontconfig's
// aliases and fallbacks, for every size and style the window uses, before Qt moves on to the next one: a tenth
// of the start-up where neither Verdana nor MS Sans Serif is installed. Leaving those out gives the same font
// without that search.
QStringList famillesInstallees(const QStringList& familles)
{
    static const QStringList installees = QFontDatabase::families();
    QStringList presentes;
    for (const QString& famille : familles) {
        if (installees.contains(famille, Qt::CaseInsensitive))
            presentes << famille;
    }
    return presentes.isEmpty() ? familles : presentes;
}

} // namespace

QFont policeFenetre()
{
    QFont police;
    police.setFamilies(famillesInstallees({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") }));
    police.setPixelSize(11);
    return police;
}

QFont policeTitre()
{
    QFont police;
    police.setFamilies(famillesInstallees({ QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans") }));
    police.setPixelSize(16);
    police.setBold(true);
    return police;
}

namespace {

constexpr const char* ProprieteTailleAuto = "ohmatonTailleAuto";

void place(QLabel* label, const char* nom, QPoint position, const QString& texte, QSize tailleFixe,
    Mesure mesure = Mesure::Immediate)
{
    label->setObjectName(QLatin1String(nom));
    // Captions come from the translation file too: they are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    ecritTexte(label, texte);
    if (tailleFixe.isValid()) {
        label->setGeometry(QRect(position, tailleFixe));
    } else {
        label->setProperty(ProprieteTailleAuto, true);
        label->move(position);
        if (mesure == Mesure::Immediate)
            label->adjustSize();
    }
}

} // namespace

QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, const QString& texte, QSize tailleFixe)
{
    auto* label = new QLabel(parent);
    place(label, nom, position, texte, tailleFixe);
    return label;
}

QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, QSize tailleFixe)
{
    return creeLabel(parent, nom, position, legendeIntegree(nom), tailleFixe);
}

QLabel* creeLabelLibre(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* creeLegendeLibre(QWidget* parent, const char* nom)
{
    return creeLabelLibre(parent, QLatin1String(nom), legendeIntegree(nom));
}

QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, Mesure mesure)
{
    auto* label = new QLabel(parent);
    place(label, nom, position, legendeIntegree(nom), {}, mesure);
    return label;
}

LabelCliquable* creeLabelCliquable(
    QWidget* parent, const char* nom, QPoint position, const QString& texte, Mesure mesure)
{
    auto* label = new LabelCliquable(parent);
    place(label, nom, position, texte, {}, mesure);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void ecritLegende(QLabel* label, const QString& texte)
{
    ecritTexte(label, texte);
    if (label->property(ProprieteTailleAuto).toBool())
        label->adjustSize();
}
