// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "DessinPuce.h"

#include <QPainter>

#include <algorithm>

namespace {

// A chip's proportions: each metal end is a sixth of its length, and it is a little more than twice as long
// as it is wide, as an 0805 or 1206 part is.
constexpr qreal PartExtremite = 1.0 / 6;
constexpr qreal Allongement = 2.4;

const QColor CouleurCorps(28, 28, 30);
const QColor CouleurExtremite(196, 196, 200);
const QColor CouleurMarquage(240, 240, 240);

} // namespace

DessinPuce::DessinPuce(QWidget* parent)
    : QWidget(parent)
{
}

void DessinPuce::setMarquage(const QString& marquage)
{
    m_marquage = marquage;
    setAccessibleName(marquage);
    update();
}

// Drawn in logical units, so that it stays sharp at any scale factor of the screen.
void DessinPuce::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);

    QRectF puce = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal largeur = std::min(puce.width(), puce.height() * Allongement);
    puce.setSize({ largeur, largeur / Allongement });
    puce.moveCenter(QRectF(rect()).center());

    const qreal extremite = puce.width() * PartExtremite;
    peintre.setPen(QPen(CouleurExtremite.darker(140), 1));
    peintre.setBrush(CouleurExtremite);
    peintre.drawRoundedRect(puce, 2, 2);
    const QRectF corps = puce.adjusted(extremite, 0, -extremite, 0);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(CouleurCorps);
    peintre.drawRect(corps);

    QFont police = font();
    police.setBold(true);
    police.setPixelSize(std::max(6, static_cast<int>(corps.height() * 0.5)));
    police.setLetterSpacing(QFont::PercentageSpacing, 110);
    peintre.setFont(police);
    peintre.setPen(CouleurMarquage);
    peintre.drawText(corps, Qt::AlignCenter, m_marquage);
}
