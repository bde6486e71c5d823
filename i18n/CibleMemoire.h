// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CibleTraduction.h"

#include <map>
#include <string>
#include <vector>

namespace ohmaton {

// A plain model of what the translation touches in the window, holding the built-in captions, the places of the
// labels, the help lines, the message texts and the colour names. Tests, the command-line tool and fuzzers use it
// where there is no window.
class CibleMemoire : public CibleTraduction
{
public:
    // Nothing is measured here: a label is 6 pixels per character wide, about the mean advance of the window's
    // 11-pixel font, which is enough to see a value label follow its caption. The labels the model places are those
    // the translation moves and their captions, all of which size themselves to their text.
    static constexpr int LargeurCaractere = 6;

    CibleMemoire();

    std::string legende(const std::string& nom) const override;
    void setLegende(const std::string& nom, const std::string& texte) override;
    int gauche(const std::string& nom) const override;
    int largeur(const std::string& nom) const override;
    void setGauche(const std::string& nom, int gauche) override;
    void effaceAide() override;
    void ajouteLigneAide(const std::string& ligne) override;
    MessagesLangue& messages() override { return messagesLangue; }
    NomsCouleurs& noms() override { return nomsCouleurs; }
    TextesAccessibles& accessibles() override { return textesAccessibles; }
    void afficheMessage(const std::string& texte) override { messagesAffiches.push_back(texte); }

    // Takes a control away, as from a window that lacks it: every later operation on it throws.
    void retire(const std::string& nom);

    // The names of the controls the model holds, in the window's order.
    std::vector<std::string> nomsControles() const;

    // Everything the translation can change, by name: each control's caption under its name, each label's left
    // edge under its name followed by ".Left", the help lines joined by "\n" under "MemoAide", the message texts
    // under their names, the colour names as "NomsChiffres[i]", "NomsMultipl[i]", "NomsTolerance[i]" and
    // "NomMultiplSansSelection", and the texts for screen readers as "Accessibilite.<key>".
    // Comparing two of them shows every difference at once.
    std::map<std::string, std::string> etat() const;

    std::vector<std::string> aide;
    MessagesLangue messagesLangue;
    NomsCouleurs nomsCouleurs;
    TextesAccessibles textesAccessibles;
    std::vector<std::string> messagesAffiches; // what afficheMessage was given, in order

private:
    struct Controle {
        std::string nom;
        std::string legende;
        int gauche; // -1: not a label the translation places
    };
    Controle& controle(const std::string& nom);
    const Controle& controle(const std::string& nom) const;
    const Controle& label(const std::string& nom) const;

    std::vector<Controle> m_controles;
};

} // namespace ohmaton
