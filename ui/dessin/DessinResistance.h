// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QComboBox;

// A through-hole resistor with the bands the band lists show, drawn under the lists so that each band sits below
// its own list: the eye goes down from a list to its band. A click on a band opens its list, the wheel over a band
// steps its list's colour. Everything is drawn, nothing stretched, so the drawing stays crisp at any scale.
class DessinResistance : public QWidget
{
    Q_OBJECT

public:
    // One band: the list it stands for (a sibling of the drawing) and its colour.
    struct Anneau {
        QComboBox* liste;
        QColor couleur;
    };

    explicit DessinResistance(QWidget* parent = nullptr);

    // The bands in the order they are read; from `premierAPart` on (the tolerance band and any after it) they are
    // set apart towards the end of the body, as on real parts. -1: none is. Repaints.
    void setAnneaux(std::vector<Anneau> anneaux, int premierAPart);

    // A band whose colour has less contrast than this with the body (gold, silver, yellow, orange, white) gets a thin
    // darker outline: it would otherwise melt into the beige, where on a part its sheen tells it apart.
    static constexpr double ContrasteSansContour = 2.0;
    // The outline of a band of that colour, or an invalid colour for a band that reads without one.
    static QColor contourAnneau(const QColor& couleur);

    int nombreAnneaux() const { return static_cast<int>(m_anneaux.size()); }
    // Where band i is drawn, in the drawing's coordinates: under the middle of its list, or a little right of it
    // for a band set apart.
    QRect rectAnneau(int i) const;

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;

private:
    int anneauSous(QPoint point) const;

    std::vector<Anneau> m_anneaux;
    int m_premierAPart = -1;
    int m_molette = 0; // wheel turn not yet stepped, in eighths of a degree
};
