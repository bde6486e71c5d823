// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "DessinResistance.h"

#include "Contraste.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The body's beige, a shade no band colour has.
const QColor CouleurCorps(0xEE, 0xE0, 0xC6);
const QColor CouleurContour(0x8C, 0x6E, 0x46);
const QColor CouleurFils(0x9A, 0x9A, 0x9A);

// Beyond the first and the last band the body goes on by this much: room for the rounded ends.
constexpr int DebordGauche = 16;
constexpr int DebordDroit = 14;
// One wheel notch, in eighths of a degree (QWheelEvent::angleDelta).
constexpr int Cran = 120;

} // namespace

QColor DessinResistance::contourAnneau(const QColor& couleur)
{
    if (rapportContraste(couleur, CouleurCorps) >= ContrasteSansContour)
        return {};
    return couleur.darker(200);
}

DessinResistance::DessinResistance(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void DessinResistance::setAnneaux(std::vector<Anneau> anneaux, int premierAPart)
{
    m_anneaux = std::move(anneaux);
    m_premierAPart = premierAPart;
    update();
}

QRect DessinResistance::rectAnneau(int i) const
{
    const QComboBox* liste = m_anneaux[static_cast<size_t>(i)].liste;
    // The lists and the drawing share a parent, so their places compare directly.
    int centre = liste->geometry().center().x() - x();
    if (m_premierAPart >= 0 && i >= m_premierAPart)
        centre += liste->width() / 5;
    const int largeur = std::max(6, height() / 4);
    return QRect(centre - largeur / 2, 0, largeur, height());
}

void DessinResistance::paintEvent(QPaintEvent*)
{
    if (m_anneaux.empty())
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const qreal hauteur = height() - 2;
    const qreal milieu = height() / 2.0;
    const qreal gauche = rectAnneau(0).center().x() - DebordGauche;
    const qreal droite = rectAnneau(nombreAnneaux() - 1).center().x() + DebordDroit;

    // The leads, then the body: two rounded ends, a little fatter than the part between them.
    peintre.setPen(QPen(CouleurFils, 2));
    peintre.drawLine(QPointF(0, milieu), QPointF(gauche, milieu));
    peintre.drawLine(QPointF(droite, milieu), QPointF(width(), milieu));
    const qreal bout = hauteur * 0.9;
    const qreal taille = hauteur * 0.74;
    QPainterPath corps;
    corps.setFillRule(Qt::WindingFill);
    corps.addRoundedRect(QRectF(gauche, 1, bout, hauteur), bout / 3, hauteur / 3);
    corps.addRoundedRect(QRectF(droite - bout, 1, bout, hauteur), bout / 3, hauteur / 3);
    corps.addRect(QRectF(gauche + bout / 2, milieu - taille / 2, droite - gauche - bout, taille));
    corps = corps.simplified();
    peintre.fillPath(corps, CouleurCorps);

    // The bands cover the body from edge to edge, following its outline.
    peintre.save();
    peintre.setClipPath(corps);
    for (int i = 0; i < nombreAnneaux(); ++i) {
        const QRect rect = rectAnneau(i);
        const QColor& couleur = m_anneaux[static_cast<size_t>(i)].couleur;
        peintre.fillRect(rect, couleur);
        if (const QColor contour = contourAnneau(couleur); contour.isValid()) {
            peintre.fillRect(QRect(rect.left(), 0, 1, height()), contour);
            peintre.fillRect(QRect(rect.right(), 0, 1, height()), contour);
        }
    }
    peintre.restore();
    peintre.setPen(QPen(CouleurContour, 1));
    peintre.drawPath(corps);
}

// A band is hit over its whole height and a few pixels either side: the bands are narrow.
int DessinResistance::anneauSous(QPoint point) const
{
    for (int i = 0; i < nombreAnneaux(); ++i)
        if (rectAnneau(i).adjusted(-3, 0, 3, 0).contains(point))
            return i;
    return -1;
}

void DessinResistance::mousePressEvent(QMouseEvent* evenement)
{
    const int i = anneauSous(evenement->position().toPoint());
    if (evenement->button() != Qt::LeftButton || i < 0) {
        QWidget::mousePressEvent(evenement);
        return;
    }
    QComboBox* liste = m_anneaux[static_cast<size_t>(i)].liste;
    liste->setFocus(Qt::MouseFocusReason);
    liste->showPopup();
}

// As over the list itself: turning the wheel away from the user goes to the previous entry, towards them to the
// next one, and it stops at either end.
void DessinResistance::wheelEvent(QWheelEvent* evenement)
{
    const int i = anneauSous(evenement->position().toPoint());
    if (i < 0) {
        m_molette = 0;
        evenement->ignore();
        return;
    }
    m_molette += evenement->angleDelta().y();
    const int pas = m_molette / Cran;
    if (pas == 0)
        return;
    m_molette -= pas * Cran;
    QComboBox* liste = m_anneaux[static_cast<size_t>(i)].liste;
    liste->setCurrentIndex(std::clamp(liste->currentIndex() - pas, 0, liste->count() - 1));
}
