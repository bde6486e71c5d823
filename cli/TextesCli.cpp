// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "TextesCli.h"

#include "CibleMemoire.h"
#include "EmplacementTraduction.h"

#include <QFileInfo>

#include <cstdio>

namespace ohmaton {

TextesCli chargeTextes(const QString& cheminTraduction)
{
    // The same texts as the window's, on the plain model of the window the translation runs on without one.
    CibleMemoire cible;
    if (QFileInfo(cheminTraduction).isFile()) {
        ChargerTraduction(cheminNatif(cheminTraduction), cible);
        // The window shows a failed translation in a message box; a terminal shows it on standard error.
        for (const std::string& message : cible.messagesAffiches)
            std::fprintf(stderr, "%s\n", message.c_str());
    }
    TextesCli textes { {}, cible.nomsCouleurs, cible.messagesLangue,
        cible.messagesLangue == MessagesLangue {} ? LangueCli::Francais : LangueCli::Anglais };
    for (size_t i = 0; i < NomsLegendesCli.size(); ++i)
        textes.legendes[i] = cible.legende(NomsLegendesCli[i]);
    return textes;
}

} // namespace ohmaton
