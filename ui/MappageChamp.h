// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LectureSaisie.h"

#include <QValidator>

#include <functional>
#include <string>
#include <utility>

// Whatever reaches a value field other than by a key press (pasted, dropped, pasted with the middle button or the
// context menu) is mapped as typed text is: the line edit hands every change to its validator, which may rewrite
// it. Characters the reader has no use for stay, for the reading to name them. The mapping keeps the text's length, so
// the cursor stays where it was.
class MappageChamp : public QValidator
{
public:
    MappageChamp(QObject* parent, std::function<char()> separateur)
        : QValidator(parent)
        , m_separateur(std::move(separateur))
    {
    }

    State validate(QString& texte, int&) const override
    {
        const std::string utf8 = texte.toStdString();
        const std::string mappe = ohmaton::MappeSaisie(utf8, m_separateur());
        if (mappe != utf8)
            texte = QString::fromStdString(mappe);
        return Acceptable;
    }

private:
    std::function<char()> m_separateur;
};
