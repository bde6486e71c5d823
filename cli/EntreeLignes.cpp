// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "EntreeLignes.h"

#include "Descripteurs.h"
#include "LectureLignes.h"
#include "SortieCli.h"

#include <cstdio>
#include <string>

namespace ohmaton {

// Runs requests given either directly or one per line of standard input, and turns their outcome
// into an exit status. Answers go to standard output and refusals to standard error, and a refused
// line does not stop those after it.
bool entreeInteractive()
{
    return estTerminal(EntreeStandard);
}

bool litEntreeStandard(const std::function<void(const LigneEntree&)>& traite)
{
    LectureLignes lignes(EntreeStandard);
    std::string_view ligne;
    while (lignes.suivante(ligne)) {
        // A cut line has no line end: what was read of it is handed over as it is.
        if (!lignes.tronquee() && ligne.ends_with('\n')) {
            ligne.remove_suffix(1);
            // A CR goes only along with its LF: "4K7\r\n" gives "4K7", but a last line "4K7\r"
            // keeps its CR.
            if (ligne.ends_with('\r'))
                ligne.remove_suffix(1);
        }
        traite(LigneEntree { lignes.numero(), ligne, lignes.tronquee() });
    }
    return !lignes.erreur();
}

void signaleLigne(long numero, std::string_view message, LangueCli langue)
{
    const std::string ligne = texteCli(TexteCli::Ligne, langue, { std::to_string(numero) });
    ecrit(stderr, texteCli(TexteCli::Etiquette, langue, { ligne, message }) + '\n');
}

int signaleEntreeIllisible(LangueCli langue)
{
    std::fflush(stdout);
    ecrit(stderr, "ohmaton-cli: " + std::string(texteCli(TexteCli::EntreeIllisible, langue)) + '\n');
    return 1;
}

int traiteRequetes(bool entreeStandard, LangueCli langue, const TraiteRequete& traite)
{
    std::string sortie;
    if (!entreeStandard) {
        // The null line tells the callback that this request has no input line or number.
        const std::optional<std::string> refus = traite(sortie, nullptr);
        ecrit(stdout, sortie);
        if (refus)
            ecrit(stderr, *refus + "\n");
        return refus ? 1 : 0;
    }
    bool refusees = false;
    const bool lue = litEntreeStandard([&](const LigneEntree& ligne) {
        // The buffer is reused for every line; uncleared, it would print earlier answers again.
        sortie.clear();
        const std::optional<std::string> refus = traite(sortie, &ligne);
        ecrit(stdout, sortie);
        // Flushed per line, so an answer appears at once and ahead of its own refusal.
        std::fflush(stdout);
        if (refus) {
            refusees = true;
            signaleLigne(ligne.numero, *refus, langue);
        }
    });
    // A failed read is reported even when every line handled before it was accepted.
    if (!lue)
        return signaleEntreeIllisible(langue);
    return refusees ? 1 : 0;
}

} // namespace ohmaton
