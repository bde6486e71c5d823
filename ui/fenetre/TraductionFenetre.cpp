// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "TraductionFenetre.h"

#include "BoiteMessage.h"
#include "Controles.h"
#include "EmplacementTraduction.h"
#include "LegendeControle.h"
#include "PageDifferee.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <stdexcept>

using namespace ohmaton;

CibleFenetre::CibleFenetre(
    QWidget& fenetre, MessagesLangue& messages, NomsCouleurs& noms, TextesAccessibles* accessibles)
    : m_fenetre(fenetre)
    , m_messages(messages)
    , m_noms(noms)
    , m_accessibles(accessibles ? *accessibles : m_accessiblesPropres)
{
}

CibleFenetre::~CibleFenetre()
{
    if (m_texteAide && !m_lignesAide.isEmpty()) {
        if (m_aideCommencee)
            *m_texteAide += QLatin1Char('\n');
        *m_texteAide += m_lignesAide.join(QLatin1Char('\n'));
    }
    if (!m_curseurAide)
        return;
    // The lines gathered by ajouteLigneAide go in with one insertion, each "\n" starting a new block.
    if (!m_lignesAide.isEmpty()) {
        m_curseurAide->movePosition(QTextCursor::End);
        if (m_aideCommencee)
            m_curseurAide->insertBlock();
        m_curseurAide->insertText(m_lignesAide.join(QLatin1Char('\n')));
    }
    m_curseurAide->endEditBlock();
}

// Every object of the window by name, the first in findChild's order (a parent's children, then each child's
// descendants in turn) where names repeat. The translation names a control some hundred times, and each
// findChild walked the whole window.
void CibleFenetre::indexe(const QObject& parent)
{
    const QObjectList& enfants = parent.children();
    for (QObject* enfant : enfants) {
        m_controles.try_emplace(enfant->objectName(), enfant);
        if (auto* page = qobject_cast<PageDifferee*>(enfant))
            m_pagesDifferees.push_back(page);
    }
    for (QObject* enfant : enfants)
        indexe(*enfant);
}

QObject* CibleFenetre::trouve(const std::string& nom) const
{
    if (m_controles.empty())
        const_cast<CibleFenetre*>(this)->indexe(m_fenetre);
    const auto trouve = m_controles.find(texte(nom));
    return trouve == m_controles.end() ? nullptr : trouve->second;
}

QObject& CibleFenetre::controle(const std::string& nom) const
{
    QObject* objet = trouve(nom);
    if (!objet)
        throw std::out_of_range("no control " + nom);
    return *objet;
}

PageDifferee* CibleFenetre::pageEnAttente(const std::string& nom) const
{
    if (trouve(nom))
        return nullptr;
    for (PageDifferee* page : m_pagesDifferees)
        if (page->attend(nom))
            return page;
    return nullptr;
}

QLabel& CibleFenetre::label(const std::string& nom) const
{
    if (PageDifferee* page = pageEnAttente(nom)) {
        page->construis();
        // The index holds the window as it was: made again at the next look-up, with the page's controls.
        auto* cible = const_cast<CibleFenetre*>(this);
        cible->m_controles.clear();
        cible->m_pagesDifferees.clear();
    }
    auto* l = qobject_cast<QLabel*>(&controle(nom));
    if (!l)
        throw std::invalid_argument(nom + " is not a label");
    return *l;
}

QPlainTextEdit& CibleFenetre::memoAide() const
{
    auto* memo = qobject_cast<QPlainTextEdit*>(&controle("MemoAide"));
    if (!memo)
        throw std::invalid_argument("MemoAide is not a text");
    return *memo;
}

std::string CibleFenetre::legende(const std::string& nom) const
{
    if (const PageDifferee* page = pageEnAttente(nom))
        return page->legende(nom);
    const std::optional<QString> legende = legendeControle(controle(nom));
    if (!legende)
        throw std::invalid_argument(nom + " has no caption");
    return legende->toStdString();
}

void CibleFenetre::setLegende(const std::string& nom, const std::string& t)
{
    if (PageDifferee* page = pageEnAttente(nom)) {
        page->setLegende(nom, t);
        return;
    }
    if (!ecritLegendeControle(controle(nom), texte(t)))
        throw std::invalid_argument(nom + " has no caption");
}

int CibleFenetre::gauche(const std::string& nom) const
{
    return label(nom).x();
}

int CibleFenetre::largeur(const std::string& nom) const
{
    return label(nom).width();
}

void CibleFenetre::setGauche(const std::string& nom, int gauche)
{
    QLabel& l = label(nom);
    l.move(gauche, l.y());
}

// Two labels of a page not built yet: the rule waits in the page, which applies it once their captions are written.
void CibleFenetre::placeApres(const std::string& nom, const std::string& legende, int ecart)
{
    PageDifferee* page = pageEnAttente(nom);
    if (page && page == pageEnAttente(legende))
        page->placeApres(nom, legende, ecart);
    else
        CibleTraduction::placeApres(nom, legende, ecart);
}

void CibleFenetre::prepareAide()
{
    if (m_curseurAide || m_texteAide)
        return;
    const std::string nom = "MemoAide";
    if (!trouve(nom)) {
        for (PageDifferee* page : m_pagesDifferees) {
            if ((m_texteAide = page->texteEnAttente(nom))) {
                m_aideCommencee = !m_texteAide->isEmpty();
                return;
            }
        }
    }
    QTextDocument* document = memoAide().document();
    m_curseurAide.emplace(document);
    m_curseurAide->beginEditBlock();
    m_aideCommencee = !document->isEmpty();
}

void CibleFenetre::effaceAide()
{
    prepareAide();
    if (m_curseurAide) {
        m_curseurAide->select(QTextCursor::Document);
        m_curseurAide->removeSelectedText();
    } else {
        m_texteAide->clear();
    }
    m_aideCommencee = false;
    m_lignesAide.clear();
}

// Each line but the first starts a new block. The lines are gathered and inserted together when the target goes
// away, whether the translation ended or failed: one insertion costs as much as a line's, and a help text has
// dozens. (appendPlainText adds nothing to an empty text, so leading empty lines would be lost with it.)
void CibleFenetre::ajouteLigneAide(const std::string& ligne)
{
    prepareAide();
    m_lignesAide << texte(ligne);
}

void CibleFenetre::afficheMessage(const std::string& t)
{
    ShowMessage(texte(t));
}

void traduitFenetre(QWidget& fenetre, const QString& chemin, MessagesLangue& messages, NomsCouleurs& noms,
    TextesAccessibles* accessibles)
{
    CibleFenetre cible(fenetre, messages, noms, accessibles);
    ChargerTraduction(cheminNatif(chemin), cible);
}
