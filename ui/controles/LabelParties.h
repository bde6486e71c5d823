// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Associations.h"

#include <QLabel>

#include <vector>

// A combination of parts as the combinations and divider pages write it, "10 K + (22 K // 22 K)", each part a
// link: a click, or Enter on it, hands the part's value on (partieChoisie). The text is the program's own, never
// a translation, and its values are escaped all the same.
class LabelParties : public QLabel
{
    Q_OBJECT

public:
    LabelParties(QWidget* parent, const QString& nom);

    void montre(const ohmaton::Association& association, char separateur);
    void efface();

signals:
    void partieChoisie(double ohms);

private:
    std::vector<double> m_parties; // of the combination shown, by index
};
