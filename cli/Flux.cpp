// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "Flux.h"

#include <iostream>

#include <unistd.h>

namespace ohmaton {

namespace {

// Output is written in blocks of about this size: one write per line would cost more than the engine.
constexpr size_t TailleBloc = 64 * 1024;

} // namespace

void ecrit(std::FILE* flux, std::string_view texte)
{
    std::fwrite(texte.data(), 1, texte.size(), flux);
}

int ecritResultat(std::string_view resultat, std::optional<std::string_view> message)
{
    if (message) {
        ecrit(stderr, *message);
        ecrit(stderr, "\n");
    }
    ecrit(stdout, resultat);
    return message ? 1 : 0;
}

int traiteLignes(const TraiteLigne& traite)
{
    std::ios::sync_with_stdio(false);
    // Someone typing values wants each answer at once; a file or a pipe is answered in blocks.
    const bool interactif = isatty(STDIN_FILENO);
    std::string ligne;
    std::string sortie;
    sortie.reserve(TailleBloc + 1024);
    bool refus = false;
    for (long numero = 1; std::getline(std::cin, ligne); ++numero) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const size_t avant = sortie.size();
        if (const auto message = traite(ligne, sortie)) {
            refus = true;
            // What came before goes out first, so that the message sits at its place when both streams meet.
            ecrit(stdout, std::string_view(sortie).substr(0, avant));
            sortie.erase(0, avant);
            std::fflush(stdout);
            std::fprintf(stderr, "line %ld: %.*s\n", numero, static_cast<int>(message->size()), message->data());
        }
        if (interactif || sortie.size() >= TailleBloc) {
            ecrit(stdout, sortie);
            sortie.clear();
            if (interactif)
                std::fflush(stdout);
        }
    }
    ecrit(stdout, sortie);
    if (std::cin.bad()) {
        std::fflush(stdout);
        ecrit(stderr, "ohmaton-cli: cannot read standard input\n");
        return 1;
    }
    return refus ? 1 : 0;
}

} // namespace ohmaton
