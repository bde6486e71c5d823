// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ListesCouleurs.h"

#include "CodeCouleurs.h"
#include "CouleursAnneaux.h"

// Every entry of a list has a colour in each of its two tables.
static_assert(FondChiffres.size() == 10 && TexteChiffres.size() == 10);
static_assert(FondMultipl.size() == ohmaton::ElementsMultipl.size() && TexteMultipl.size() == FondMultipl.size());
static_assert(
    FondTolerance.size() == ohmaton::ElementsTolerance.size() && TexteTolerance.size() == FondTolerance.size());
static_assert(ohmaton::ElementsCoefTemp.size() <= FondChiffres.size());

namespace {

template <std::size_t N>
struct CouleursListe {
    const std::array<CouleurBgr, N>& fond;
    const std::array<CouleurBgr, N>& texte;
};

// The text goes at a fixed place on the list's surface, the same in the open list and the closed field, and at
// the top of the entry rather than centred in it.
void dessineAnneau(ListeDessinee* liste, CouleurBgr fond, CouleurBgr couleurTexte, const QRect& rect, EtatElement etat,
    int x, const QString& texte)
{
    Canevas& canevas = liste->canevas();
    canevas.couleurFond = couleurQt(fond);
    canevas.remplit(rect);
    canevas.couleurPolice = couleurQt(couleurTexte);
    canevas.police.setBold(etat.selectionne);
    canevas.ecrit(x, rect.top(), texte);
}

template <std::size_t N>
void dessineAnneau(ListeDessinee* liste, CouleursListe<N> couleurs, int indice, const QRect& rect, EtatElement etat,
    int x, const QString& texte)
{
    const auto i = static_cast<std::size_t>(indice);
    dessineAnneau(liste, couleurs.fond[i], couleurs.texte[i], rect, etat, x, texte);
}

} // namespace

void ComboBoxChiffreCouleurs(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat)
{
    // The narrow lists of the six-band layout have no room for the usual margin before the digit.
    const int x = liste->width() < LargeurChiffreAvecMarge ? 6 : 14;
    dessineAnneau(
        liste, CouleursListe<10> { FondChiffres, TexteChiffres }, indice, rect, etat, x, QString::number(indice));
}

void ComboBoxMultiplDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat)
{
    if (indice < 0) {
        dessineAnneau(
            liste, FondMultiplSansSelection, TexteMultiplSansSelection, rect, etat, 3, liste->placeholderText());
        return;
    }
    dessineAnneau(
        liste, CouleursListe<10> { FondMultipl, TexteMultipl }, indice, rect, etat, 3, liste->itemText(indice));
}

void ComboBoxToleranceDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat)
{
    dessineAnneau(
        liste, CouleursListe<FondTolerance.size()> { FondTolerance, TexteTolerance }, indice, rect, etat, 3, liste->itemText(indice));
}

void ComboBoxCoefTempDrawItem(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat)
{
    dessineAnneau(
        liste, CouleursListe<10> { FondChiffres, TexteChiffres }, indice, rect, etat, 3, liste->itemText(indice));
}

QColor couleurAnneau(const ListeDessinee& liste)
{
    const int indice = liste.currentIndex();
    const GestionnaireDessin dessin = liste.gestionnaireDessin();
    if (dessin == ComboBoxMultiplDrawItem)
        return couleurQt(indice < 0 ? FondMultiplSansSelection : FondMultipl[static_cast<std::size_t>(indice)]);
    if (indice < 0)
        return {};
    if (dessin == ComboBoxToleranceDrawItem)
        return couleurQt(FondTolerance[static_cast<std::size_t>(indice)]);
    return couleurQt(FondChiffres[static_cast<std::size_t>(indice)]); // the digits' and the coefficient's
}
