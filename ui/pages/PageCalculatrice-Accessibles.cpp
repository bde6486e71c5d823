// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// What screen readers announce for each control of the calculator page, and the tooltips that say the same to
// everyone: built from the page's own captions and the translation's patterns, so that a translation changes them too.
#include "PageCalculatrice.h"

#include "Controles.h"
#include "FormatValeur.h"
#include "LabelCliquable.h"
#include "NomAccessible.h"
#include "SeriesNormalisees.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

using namespace ohmaton;

namespace {

// A deviation as a signed percentage with two decimals: "-1,28 %", "+2,13 %", "0,00 %".
QString pourcentage(double fraction, char separateur)
{
    const double centiemes = std::round(fraction * 10000);
    QString chiffres = QString::number(std::abs(centiemes) / 100, 'f', 2);
    chiffres.replace(QLatin1Char('.'), QLatin1Char(separateur));
    const QString signe = centiemes > 0 ? QStringLiteral("+") : centiemes < 0 ? QStringLiteral("-") : QString();
    return signe + chiffres + QStringLiteral(" %");
}

// The same text as a tooltip and a description. Tooltips take text that looks like markup as rich text, and
// these hold translated patterns: they are escaped so that they show as written.
void decrit(QWidget* controle, const QString& description)
{
    controle->setAccessibleDescription(description);
    controle->setToolTip(description.isEmpty()
            ? QString()
            : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(description.toHtmlEscaped()));
}

} // namespace

// The names that follow only the captions, the colour names and the separator: after the translation, and when
// the locale changes. The list entries get the separator in force and, for screen readers, their colour.
void PageCalculatrice::nommeControlesFixes()
{
    const auto nom = [this](const QString& legende, const QString& contenu) {
        return nomAccessible(m_accessibles, legende, contenu);
    };
    const char separateur = m_code.separateur();
    const QString virgule = QStringLiteral(", ");

    const auto ecritEntrees = [&](QComboBox* liste, const auto& couleurs, const auto& entree) {
        for (int i = 0; i < liste->count(); ++i) {
            const auto u = static_cast<size_t>(i);
            liste->setItemText(i, entree(u));
            liste->setItemData(i, entree(u) + virgule + texte(couleurs[u]), Qt::AccessibleTextRole);
        }
    };
    const auto chiffre = [](size_t i) { return QString::number(i); };
    for (QComboBox* liste : { ComboBoxChiffre1, ComboBoxChiffre2, ComboBoxChiffre3 })
        ecritEntrees(liste, m_code.noms.NomsChiffres, chiffre);
    const auto element = [separateur](const auto& elements) {
        return [&elements, separateur](size_t i) { return texte(avecSeparateur(elements[i], separateur)); };
    };
    ecritEntrees(ComboBoxMultipl, m_code.noms.NomsMultipl, element(ElementsMultipl));
    // 10^-3, which no entry stands for, shows in the closed field when the list has no selection.
    ComboBoxMultipl->setPlaceholderText(texte(avecSeparateur(ElementMultiplSansSelection, separateur)));
    ecritEntrees(ComboBoxTolerance, m_code.noms.NomsTolerance, element(ElementsTolerance));
    // The coefficient list exists once six bands have been shown; its colours are the digits'.
    if (ComboBoxCoefTemp)
        ecritEntrees(ComboBoxCoefTemp, m_code.noms.NomsChiffres, element(ElementsCoefTemp));

    Edit1->setAccessibleName(sansDeuxPoints(GroupBoxValRech->title()));
    Edit1->setAccessibleDescription(LabelOhms->text());
    for (QAbstractButton* bouton : boutonsNbAnneaux->buttons())
        bouton->setAccessibleName(nom(RadioGroupNbAnneaux->title(), bouton->text()));
}

// The names and descriptions that follow the model, after each change of it.
void PageCalculatrice::nommeControles()
{
    const auto nom = [this](const QString& legende, const QString& contenu) {
        return nomAccessible(m_accessibles, legende, contenu);
    };
    const char separateur = m_code.separateur();
    const auto valeur = [separateur](Etendu ohms) { return texte(FormatValeur(ohms, separateur)); };

    // A band list: its caption, then its entry with the entry's colour.
    const auto entree = [](const QComboBox* liste) {
        return liste->itemData(liste->currentIndex(), Qt::AccessibleTextRole).toString();
    };
    const std::pair<QComboBox*, const std::string*> chiffres[] = { { ComboBoxChiffre1, &m_accessibles.NomChiffre1 },
        { ComboBoxChiffre2, &m_accessibles.NomChiffre2 }, { ComboBoxChiffre3, &m_accessibles.NomChiffre3 } };
    for (const auto& [liste, legende] : chiffres)
        liste->setAccessibleName(nom(texte(*legende), entree(liste)));
    ComboBoxMultipl->setAccessibleName(nom(LabelAMultipl->text(),
        ComboBoxMultipl->currentIndex() == SansSelection
            ? ComboBoxMultipl->placeholderText() + QStringLiteral(", ") + texte(m_code.noms.NomMultiplSansSelection)
            : entree(ComboBoxMultipl)));
    ComboBoxTolerance->setAccessibleName(nom(LabelAToler->text(), entree(ComboBoxTolerance)));
    if (ComboBoxCoefTemp)
        ComboBoxCoefTemp->setAccessibleName(nom(LabelACoefTemp->text(), entree(ComboBoxCoefTemp)));

    // The result: the value with its tolerance, and the range that tolerance allows.
    LabelValeur->setAccessibleName(
        nom(LabelValeur1->text(), LabelValeur->text() + QStringLiteral(", ") + LabelTolerance->text()));
    const PlageTolerance plage = m_code.Plage();
    decrit(LabelValeur, remplitModele(m_accessibles.ModelePlage, valeur(plage.min), valeur(plage.max)));
    LabelTolerance->setAccessibleName(nom(LabelTolerance1->text(), LabelTolerance->text()));

    // Each standard value: its series and value, then how far it lies from the current value and the members of its
    // series nearest to the current value below and above it: the two a value lies between, a member's neighbours.
    for (int s = 0; s < NombreSeries; ++s) {
        LabelValE[s]->setAccessibleName(nom(LabelSerieE[s]->text(), LabelValE[s]->text()));
        const SerieIec serie = VersSerieIec(static_cast<Serie>(s));
        const auto voisinage = m_code.VoisinageNormalise(serie);
        QString description;
        if (voisinage) {
            const VoisinesSerie voisines = VoisinesStrictes(serie, m_code.Valeur());
            QString membres;
            if (voisines.dessous && voisines.dessus)
                membres
                    = remplitModele(m_accessibles.ModeleVoisines, valeur(*voisines.dessous), valeur(*voisines.dessus));
            else if (voisines.dessous)
                membres = remplitModele(m_accessibles.ModeleVoisineDessous, valeur(*voisines.dessous));
            else if (voisines.dessus)
                membres = remplitModele(m_accessibles.ModeleVoisineDessus, valeur(*voisines.dessus));
            description = remplitModele(m_accessibles.ModeleEcart, pourcentage(voisinage->ecart, separateur));
            if (!membres.isEmpty())
                description += QLatin1Char('\n') + membres;
        }
        decrit(LabelValE[s], description);
    }
}
