// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LegendesIntegrees.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

// A page of the tab row whose controls are made the first time it is shown: a page that many sessions never open
// then costs start-up nothing but its tab. The translation is applied at start-up, before those controls exist;
// the captions it gives them wait here and are written when the page is built.
class PageDifferee : public QWidget
{
    Q_OBJECT

public:
    // Makes the page's content, with the page as its parent and the built-in captions.
    using Construction = std::function<QWidget*(QWidget& page)>;

    // contenu: the page of the control table (LegendesIntegrees) whose controls the content holds.
    PageDifferee(const char* nom, ohmaton::PageControle contenu, Construction construction);

    bool construite() const { return !m_construction; }

    // Whether the page is not built yet and its content will hold that control.
    bool attend(const std::string& nom) const;

    // The caption a control of the content will have: the translation's, else its built-in one.
    std::string legende(const std::string& nom) const;
    void setLegende(const std::string& nom, const std::string& texte);

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    ohmaton::PageControle m_contenu;
    std::map<std::string, std::string> m_legendes; // those the translation gave
    Construction m_construction; // empty once built
};
