// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "DessinDiviseur.h"

#include <QPainter>
#include <QStringList>

namespace {

// In pixels: a resistor's body, a terminal's ring.
constexpr qreal LongueurCorps = 44;
constexpr qreal EpaisseurCorps = 12;
constexpr qreal RayonBorne = 3;

} // namespace

DessinDiviseur::DessinDiviseur(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DessinDiviseur"));
    setAccessibleName(QStringLiteral("R1, R2"));
    setFixedHeight(52);
}

QSize DessinDiviseur::sizeHint() const
{
    return { 360, 52 };
}

void DessinDiviseur::setTextes(const Textes& textes)
{
    m_textes = textes;
    // What the drawing says, for screen readers: the same texts, from top to bottom.
    setAccessibleName(QStringList { m_textes.haut, (QStringLiteral("R1 ") + m_textes.r1).trimmed(), m_textes.milieu,
        (QStringLiteral("R2 ") + m_textes.r2).trimmed() }
                          .join(QStringLiteral(", ")));
    update();
}

void DessinDiviseur::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const QColor encre = palette().color(QPalette::WindowText);
    peintre.setPen(QPen(encre, 1.2));
    peintre.setBrush(Qt::NoBrush);
    const QFontMetricsF mesure(font());

    // Left to right: the input terminal, R1, the output node, R2, ground, on a wire across the middle; the texts
    // above and below it.
    const qreal fil = mesure.height() + EpaisseurCorps / 2 + 2;
    const qreal gauche = RayonBorne + 1;
    const qreal droite = width() - 10.0;
    const qreal noeud = gauche + (droite - gauche) / 2;
    const QRectF corpsR1(
        (gauche + noeud) / 2 - LongueurCorps / 2, fil - EpaisseurCorps / 2, LongueurCorps, EpaisseurCorps);
    const QRectF corpsR2(
        (noeud + droite) / 2 - LongueurCorps / 2, fil - EpaisseurCorps / 2, LongueurCorps, EpaisseurCorps);

    peintre.drawEllipse(QPointF(gauche, fil), RayonBorne, RayonBorne);
    peintre.drawLine(QPointF(gauche + RayonBorne, fil), QPointF(corpsR1.left(), fil));
    peintre.drawRect(corpsR1);
    peintre.drawLine(QPointF(corpsR1.right(), fil), QPointF(corpsR2.left(), fil));
    peintre.drawRect(corpsR2);
    peintre.drawLine(QPointF(corpsR2.right(), fil), QPointF(droite, fil));
    // Ground: down from the wire's end, then three shrinking bars.
    const qreal sol = fil + 8;
    peintre.drawLine(QPointF(droite, fil), QPointF(droite, sol));
    for (int i = 0; i < 3; ++i) {
        const qreal demi = 7.0 - 2.5 * i;
        peintre.drawLine(QPointF(droite - demi, sol + 2.5 * i), QPointF(droite + demi, sol + 2.5 * i));
    }
    // The output: a dot on the wire, a short branch down, its terminal.
    peintre.setBrush(encre);
    peintre.drawEllipse(QPointF(noeud, fil), 2, 2);
    peintre.setBrush(Qt::NoBrush);
    const qreal borne = fil + 9;
    peintre.drawLine(QPointF(noeud, fil), QPointF(noeud, borne - RayonBorne));
    peintre.drawEllipse(QPointF(noeud, borne), RayonBorne, RayonBorne);

    // Each text within its own stretch of the width, elided rather than run into the next.
    const auto ecrit = [&](qreal x1, qreal x2, qreal y, Qt::Alignment alignement, const QString& texte) {
        const QRectF place(x1, y, x2 - x1, mesure.height());
        peintre.drawText(place, alignement | Qt::AlignVCenter, mesure.elidedText(texte, Qt::ElideRight, place.width()));
    };
    const auto nomme = [](const char* nom, const QString& valeur) {
        return valeur.isEmpty() ? QLatin1String(nom) : QLatin1String(nom) + QLatin1Char(' ') + valeur;
    };
    ecrit(0, noeud - 4, 0, Qt::AlignHCenter, nomme("R1", m_textes.r1));
    ecrit(noeud + 4, width(), 0, Qt::AlignHCenter, nomme("R2", m_textes.r2));
    ecrit(0, noeud - 30, fil + RayonBorne + 2, Qt::AlignLeft, m_textes.haut);
    ecrit(noeud + RayonBorne + 3, droite - 10, borne - mesure.height() / 2, Qt::AlignLeft, m_textes.milieu);
}
