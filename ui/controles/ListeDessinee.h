// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>

class QPainter;

// The surface a draw handler paints one entry on: a fill colour, a font with its colour, and the two
// operations the handlers need. It lives for one paint request only.
class Canevas
{
public:
    explicit Canevas(QPainter& peintre);

    QColor couleurFond; // of remplit, and behind the characters of ecrit
    QFont police;
    QColor couleurPolice;

    void remplit(const QRect& rect);
    // Draws the text with the top-left corner of its line at (x, y), the cells behind it in couleurFond.
    void ecrit(int x, int y, const QString& texte);

private:
    QPainter& m_peintre;
};

// How the entry being drawn stands: selected (the current entry of the open list, or the closed field of a
// list that has the focus) and focused (the same, where the focus frame goes).
struct EtatElement {
    bool selectionne = false;
    bool focus = false;
};

class ListeDessinee;
class DelegueListeDessinee;

// Paints entry `indice` of `liste` over `rect` on liste->canevas(). Called with an existing entry, or with -1 for
// the closed field of a list without selection that has a placeholder text (what that state stands for).
using GestionnaireDessin = void (*)(ListeDessinee* liste, int indice, const QRect& rect, EtatElement etat);

// A drop-down list whose program paints every entry: one draw handler serves both the entries of the open list
// and the closed field, so the two always look alike. Entries are 16 pixels high, and the list opens as a plain
// list below its field showing up to maxVisibleItems() entries, whatever the style would rather do.
//
// Around each handler call the list does what an owner-drawn list does on the desktop: the surface starts
// with the list's font and window colour (the highlight colours for a selected entry, which the handler is
// expected to replace), the painting is clipped to the entry, and a focused entry gets a dotted frame inverted
// over whatever the handler drew. The closed field of a list without selection calls the handler with -1 when
// the list has a placeholder text, and otherwise stays empty in the window colour.
class ListeDessinee : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int HauteurElement = 16;
    static constexpr int RetraitChamp = 3;

    explicit ListeDessinee(QWidget* parent = nullptr);

    // How the lists open is the application style's answer, so the application installs the style that gives it
    // before it makes the first list. It wraps base, or without one the style Qt would have chosen.
    static void installeStyle(QStyle* base = nullptr);

    void setGestionnaireDessin(GestionnaireDessin gestionnaire);
    GestionnaireDessin gestionnaireDessin() const { return m_gestionnaire; }

    // The surface of the entry being drawn; valid only while the draw handler runs.
    Canevas& canevas() const;

    // Where the closed field is drawn, in the list's own coordinates.
    QRect rectChamp() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    friend class DelegueListeDessinee;
    bool estOuverte() const;
    void dessineElement(QPainter& peintre, int indice, const QRect& rect, EtatElement etat);

    GestionnaireDessin m_gestionnaire = nullptr;
    DelegueListeDessinee* m_delegue = nullptr; // made with the drop-down
    Canevas* m_canevas = nullptr;
};
