#pragma once

#include "CodeCouleurs.h"

#include <string>

namespace ohmaton {

// The texts of the messages the program shows. The translation file may replace them at start-up.
struct MessagesLangue {
    std::string msgErreurVal = "Erreur dans la valeur saisie";
    std::string msgMinimum = "0,1 Ohm minimum";
    std::string msgMaximum = "99 M Ohms maximum";

    // The text for a message the engine asked for; empty for Message::Aucun.
    const std::string& texte(Message message) const;
};

} // namespace ohmaton
