// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "NomsCouleurs.h"
#include "TextesAccessibles.h"
#include "UnitLangue.h"

#include <string>

namespace ohmaton {

// What the translation needs of the window, and no more, so that it runs on the window or on a plain model.
// Controls are named by their name in the window. An operation on a control the target does not have throws;
// the translation then stops as for any other failure.
class CibleTraduction
{
public:
    virtual ~CibleTraduction() = default;

    // The caption of a page (its tab), group box, label, button or menu item.
    virtual std::string legende(const std::string& nom) const = 0;
    virtual void setLegende(const std::string& nom, const std::string& texte) = 0;

    // A label's place. Labels that size themselves to their text have their width follow their caption.
    virtual int gauche(const std::string& nom) const = 0;
    virtual int largeur(const std::string& nom) const = 0;
    virtual void setGauche(const std::string& nom, int gauche) = 0;
    // Puts a label's left edge ecart pixels after the right end of another (a value after its caption). A target
    // whose labels are not made yet keeps the rule and applies it when they are.
    virtual void placeApres(const std::string& nom, const std::string& legende, int ecart)
    {
        setGauche(nom, gauche(legende) + largeur(legende) + ecart);
    }

    // The help text, one line at a time.
    virtual void effaceAide() = 0;
    virtual void ajouteLigneAide(const std::string& ligne) = 0;

    // The message texts, the colour names and the texts for screen readers and tooltips of the program.
    virtual MessagesLangue& messages() = 0;
    virtual NomsCouleurs& noms() = 0;
    virtual TextesAccessibles& accessibles() = 0;

    // Shows a text in a message box with one OK button and returns when the user has closed it.
    virtual void afficheMessage(const std::string& texte) = 0;
};

} // namespace ohmaton
