// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "Associations.h"
#include "UnitLangue.h"

#include <QWidget>

#include <vector>

class LabelCliquable;
class QHBoxLayout;

// A combination of parts as the combinations and divider pages write it, "10 K + (22 K // 22 K)", each part a link
// of its own: a Tab stop, a click, Enter or Space hands the part's value on (partieChoisie). A screen reader hears
// each part by its value and its place ("22 K, en parallèle avec 22 K") and the operators as words, never as
// slashes. The text is the program's own, never a translation.
class LabelParties : public QWidget
{
    Q_OBJECT

public:
    LabelParties(QWidget* parent, const QString& nom, const ohmaton::MessagesLangue& messages);

    void montre(const ohmaton::Association& association, char separateur);
    void efface();

    // The combination as it is written ("10 K + (22 K // 22 K)"), empty when none is shown.
    QString texte() const { return m_texte; }
    // The links of its parts, in the order they are written.
    const std::vector<LabelCliquable*>& liens() const { return m_liens; }

signals:
    void partieChoisie(double ohms);

private:
    QString dit(const std::vector<ohmaton::Jeton>& jetons) const;

    const ohmaton::MessagesLangue& m_messages;
    QHBoxLayout* m_ligne;
    std::vector<QWidget*> m_morceaux; // the links and the operators between them
    std::vector<LabelCliquable*> m_liens;
    QString m_texte;
};
