// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <QString>
#include <QWidget>

// The divider as a schematic, laid on its side to take one line of the page: the input terminal on the left, R1, the
// output node, R2, then ground. Each resistor carries its name and value above it, each terminal its voltage
// below it, drawn in the palette's text colour so that it reads on any theme.
class DessinDiviseur : public QWidget
{
    Q_OBJECT

public:
    struct Textes {
        QString haut; // the input terminal: "Ve 12 V", or a regulator's output "Vs 5 V"
        QString r1; // the value, written after the resistor's name
        QString milieu; // the output node: "Vs 3,2432 V", or the regulator's adjust pin "Vréf 1,25 V"
        QString r2;
    };

    explicit DessinDiviseur(QWidget* parent = nullptr);

    const Textes& textes() const { return m_textes; }
    void setTextes(const Textes& textes);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    Textes m_textes;
};
