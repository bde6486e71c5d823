// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CibleTraduction.h"

#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <optional>
#include <unordered_map>
#include <vector>

class PageDifferee;
class QLabel;
class QPlainTextEdit;
class QWidget;

// The main window as the target of the translation: each control is found by its objectName. A page's caption is
// its tab's text; a label's caption goes through ecritLegende so that its width follows it. The caption of a
// control on a page not built yet waits in that page (PageDifferee), as does the help text; a page whose labels
// must be measured is built then.
class CibleFenetre : public ohmaton::CibleTraduction
{
public:
    // Without texts for screen readers to translate, the target holds its own, which nothing reads.
    CibleFenetre(QWidget& fenetre, ohmaton::MessagesLangue& messages, ohmaton::NomsCouleurs& noms,
        ohmaton::TextesAccessibles* accessibles = nullptr);
    ~CibleFenetre() override;
    CibleFenetre(const CibleFenetre&) = delete;
    CibleFenetre& operator=(const CibleFenetre&) = delete;

    std::string legende(const std::string& nom) const override;
    void setLegende(const std::string& nom, const std::string& texte) override;
    int gauche(const std::string& nom) const override;
    int largeur(const std::string& nom) const override;
    void setGauche(const std::string& nom, int gauche) override;
    void placeApres(const std::string& nom, const std::string& legende, int ecart) override;
    void effaceAide() override;
    void ajouteLigneAide(const std::string& ligne) override;
    ohmaton::MessagesLangue& messages() override { return m_messages; }
    ohmaton::NomsCouleurs& noms() override { return m_noms; }
    ohmaton::TextesAccessibles& accessibles() override { return m_accessibles; }
    void afficheMessage(const std::string& texte) override;

private:
    void indexe(const QObject& parent);
    QObject* trouve(const std::string& nom) const;
    QObject& controle(const std::string& nom) const;
    PageDifferee* pageEnAttente(const std::string& nom) const;
    QLabel& label(const std::string& nom) const;
    QPlainTextEdit& memoAide() const;
    // Where the help lines will go, chosen at the first: the field, or its page's waiting text.
    void prepareAide();

    QWidget& m_fenetre;
    std::unordered_map<QString, QObject*> m_controles; // made at the first look-up
    std::vector<PageDifferee*> m_pagesDifferees; // found by the same walk
    ohmaton::MessagesLangue& m_messages;
    ohmaton::NomsCouleurs& m_noms;
    ohmaton::TextesAccessibles m_accessiblesPropres;
    ohmaton::TextesAccessibles& m_accessibles;
    // Where the help lines go. The lines are added in one edit block, closed when the target
    // goes away: laid out once at the end, a thousand long paragraphs take milliseconds instead of seconds.
    std::optional<QTextCursor> m_curseurAide;
    QString* m_texteAide = nullptr; // instead, the help page is not built: the text it will show
    bool m_aideCommencee = false; // whether the help has a first line to add the next ones after
    QStringList m_lignesAide; // added since, not yet in the document
};

// Applies the translation file at chemin to the window, its message texts, its colour names and its texts for
// screen readers (start-up).
void traduitFenetre(QWidget& fenetre, const QString& chemin, ohmaton::MessagesLangue& messages,
    ohmaton::NomsCouleurs& noms, ohmaton::TextesAccessibles* accessibles = nullptr);
