// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CibleMemoire.h"

#include "LegendesIntegrees.h"
#include "TexteAide.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ohmaton {

namespace {

// Keeps in memory the captions, label positions, help lines and texts a translation reads and
// changes, and flattens them into one map for comparison. Lookups by name end in the const
// controle(), which throws for an unknown name; positions and widths go through label(), which
// also refuses controls that have no position. Widths are worked out from the current caption at
// each call, so a caption has to be set before anything is placed after it.
int nombreCaracteres(const std::string& utf8)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points: "é" is the two bytes C3 A9 and counts as 1.
    return static_cast<int>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

CibleMemoire::CibleMemoire()
{
    for (const ControleIntegre& c : controlesIntegres())
        m_controles.push_back({ c.nom, c.legende, c.gauche });
    for (const char* paragraphe : TexteAide) {
        aide.emplace_back(paragraphe);
        // An empty line follows each paragraph, the last included, so two paragraphs give four
        // lines.
        aide.emplace_back();
    }
}

CibleMemoire::Controle& CibleMemoire::controle(const std::string& nom)
{
    // as_const picks the const overload; without it this one would call itself forever. Casting
    // const away is sound because this overload runs only on a non-const object.
    return const_cast<Controle&>(std::as_const(*this).controle(nom));
}

const CibleMemoire::Controle& CibleMemoire::controle(const std::string& nom) const
{
    const auto c
        = std::find_if(m_controles.begin(), m_controles.end(), [&](const Controle& c) { return c.nom == nom; });
    if (c == m_controles.end())
        throw std::out_of_range("no control " + nom);
    // The reference points into m_controles, so it must not be kept across retire().
    return *c;
}

const CibleMemoire::Controle& CibleMemoire::label(const std::string& nom) const
{
    const Controle& c = controle(nom);
    // 0 is a valid left edge; only negative values mark a control without a position.
    if (c.gauche < 0)
        throw std::invalid_argument(nom + " is not a label");
    return c;
}

std::string CibleMemoire::legende(const std::string& nom) const
{
    return controle(nom).legende;
}

void CibleMemoire::setLegende(const std::string& nom, const std::string& texte)
{
    controle(nom).legende = texte;
}

int CibleMemoire::gauche(const std::string& nom) const
{
    return label(nom).gauche;
}

int CibleMemoire::largeur(const std::string& nom) const
{
    // A caption of 7 characters is 42 pixels wide; with its left edge at 10 and a gap of 4,
    // placeApres puts the next label at 56.
    return LargeurCaractere * nombreCaracteres(label(nom).legende);
}

void CibleMemoire::setGauche(const std::string& nom, int gauche)
{
    label(nom); // throws for anything but a label
    // The edge has to stay at 0 or above: after a negative one, label() would refuse this control
    // and etat() would leave out its ".Left" entry.
    controle(nom).gauche = gauche;
}

void CibleMemoire::effaceAide()
{
    aide.clear();
}

void CibleMemoire::ajouteLigneAide(const std::string& ligne)
{
    aide.push_back(ligne);
}

void CibleMemoire::retire(const std::string& nom)
{
    // An unknown name removes nothing and does not throw, unlike the other operations by name.
    std::erase_if(m_controles, [&](const Controle& c) { return c.nom == nom; });
}

std::vector<std::string> CibleMemoire::nomsControles() const
{
    std::vector<std::string> noms;
    for (const Controle& c : m_controles)
        noms.push_back(c.nom);
    return noms;
}

std::map<std::string, std::string> CibleMemoire::etat() const
{
    std::map<std::string, std::string> e;
    for (const Controle& c : m_controles) {
        e[c.nom] = c.legende;
        if (c.gauche >= 0)
            e[c.nom + ".Left"] = std::to_string(c.gauche);
    }
    std::string lignes;
    // The separator goes before each line but the first, so empty lines still count in a
    // comparison.
    for (size_t i = 0; i < aide.size(); ++i)
        lignes += (i ? "\n" : "") + aide[i];
    e["MemoAide"] = lignes;
    e["msgErreurVal"] = messagesLangue.msgErreurVal;
    e["msgMinimum"] = messagesLangue.msgMinimum;
    e["msgMaximum"] = messagesLangue.msgMaximum;
    const MessagesLangue& m = messagesLangue;
    for (const auto& [nom, texte] : { std::pair { "codageTroisChiffres", &m.codageTroisChiffres },
             { "codageQuatreChiffres", &m.codageQuatreChiffres },
             { "codageRTroisCaracteres", &m.codageRTroisCaracteres },
             { "codageRQuatreCaracteres", &m.codageRQuatreCaracteres }, { "codageEia96", &m.codageEia96 },
             { "codageStrap", &m.codageStrap }, { "msgMarquageVide", &m.msgMarquageVide },
             { "msgMarquageLongueur", &m.msgMarquageLongueur }, { "msgMarquageForme", &m.msgMarquageForme },
             { "msgMarquageIndice", &m.msgMarquageIndice }, { "sansMarquage", &m.sansMarquage },
             { "marquageAussi", &m.marquageAussi }, { "assocClic", &m.assocClic }, { "assocCalcul", &m.assocCalcul } })
        e[nom] = *texte;
    e["msgIncompris"] = messagesLangue.msgIncompris;
    for (const auto& [nom, texte] : { std::pair { "msgAmbigu", &m.msgAmbigu }, { "msgSansValeur", &m.msgSansValeur },
             { "msgDeuxChiffres", &m.msgDeuxChiffres }, { "msgTroisChiffres", &m.msgTroisChiffres },
             { "msgCinqAnneaux", &m.msgCinqAnneaux } })
        e[nom] = *texte;
    const auto noms = [&](const char* tableau, const auto& entrees) {
        for (size_t i = 0; i < entrees.size(); ++i)
            e[std::string(tableau) + "[" + std::to_string(i) + "]"] = entrees[i];
    };
    noms("NomsChiffres", nomsCouleurs.NomsChiffres);
    noms("NomsMultipl", nomsCouleurs.NomsMultipl);
    noms("NomsTolerance", nomsCouleurs.NomsTolerance);
    e["NomMultiplSansSelection"] = nomsCouleurs.NomMultiplSansSelection;
    // c.texte is a pointer to member, so an entry added to ClesAccessibles appears in the map with
    // no change here.
    for (const CleAccessible& c : ClesAccessibles)
        e[std::string(SectionAccessibles) + "." + c.cle] = textesAccessibles.*c.texte;
    return e;
}

} // namespace ohmaton
