// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;

// The key filter of the value fields (the search field and the combinations' target): each typed character passes
// or is replaced by FiltreTouche (k to K, m to M, r to R ...), or the key is refused with the platform's beep and a
// tooltip under the field naming it. What is pasted or dropped stays as it is: its case is its meaning, and the
// reader names what it cannot read.
class FiltreFrappe : public QObject
{
public:
    // `separateur` gives the decimal separator in force; `nommeRefus` the tooltip's text for a refused key's name.
    FiltreFrappe(QLineEdit* champ, std::function<char()> separateur,
        std::function<QString(const std::string&)> nommeRefus);

    // The filter of one key press: true when it has dealt with it (replaced or refused), false when the field
    // takes it as it is.
    bool filtre(QKeyEvent* touche);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLineEdit* m_champ;
    std::function<char()> m_separateur;
    std::function<QString(const std::string&)> m_nommeRefus;
};
