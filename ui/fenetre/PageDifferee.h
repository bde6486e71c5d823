// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "LegendesIntegrees.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

// A page of the tab row whose controls are made the first time it is shown: a page that many sessions never open
// then costs start-up nothing but its tab. The translation is applied at start-up, before those controls exist;
// the captions it gives them, and the text of a plain-text field (the help), wait here and are written when the
// page is built.
class PageDifferee : public QWidget
{
    Q_OBJECT

public:
    // Makes the page's content, with the page as its parent and the built-in captions.
    using Construction = std::function<QWidget*(QWidget& page)>;
    // The plain-text fields of the content by name, with the text each starts with.
    using Textes = std::map<std::string, QString>;

    // contenu: the page of the control table (LegendesIntegrees) whose controls the content holds.
    PageDifferee(const char* nom, ohmaton::PageControle contenu, Construction construction, Textes textes = {});

    bool construite() const { return !m_construction; }

    // Builds the content now if it is not yet, shown or not: a page whose labels must be measured (their
    // places) cannot wait.
    void construis();

    // Whether the page is not built yet and its content will hold that control.
    bool attend(const std::string& nom) const;

    // The caption a control of the content will have: the translation's, else its built-in one.
    std::string legende(const std::string& nom) const;
    void setLegende(const std::string& nom, const std::string& texte);

    // Puts label nom ecart pixels after the right end of label legende, once the page is built and its captions
    // written (CibleTraduction::placeApres).
    void placeApres(const std::string& nom, const std::string& legende, int ecart);

    // The text a plain-text field of the content will show, to read or replace; null once the page is built or
    // for a field it does not hold.
    QString* texteEnAttente(const std::string& nom);

signals:
    // The content is made and holds its captions and texts: what depends on them (accessible names, the focus
    // chain) can be set.
    void contenuConstruit();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    ohmaton::PageControle m_contenu;
    std::map<std::string, std::string> m_legendes; // those the translation gave
    Textes m_textes;
    struct Placement {
        std::string nom;
        std::string legende;
        int ecart;
    };
    std::vector<Placement> m_placements;
    Construction m_construction; // empty once built
};
