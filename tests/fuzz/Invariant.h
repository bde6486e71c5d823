// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken invariant stops the fuzzer like a crash does, so that libFuzzer keeps the input that broke it; the
// text says which invariant it was.
[[noreturn]] inline void echec(const std::string& invariant)
{
    std::fprintf(stderr, "\nbroken invariant: %s\n", invariant.c_str());
    std::abort();
}

inline void exige(bool condition, const char* invariant)
{
    if (!condition)
        echec(invariant);
}

// A text with its control and non-ASCII bytes escaped, cut short: for the messages above.
inline std::string lisible(const std::string& texte)
{
    std::string resultat;
    for (size_t i = 0; i < texte.size() && i < 120; ++i) {
        const auto u = static_cast<unsigned char>(texte[i]);
        if (u >= 32 && u < 127) {
            resultat += texte[i];
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            resultat += code;
        }
    }
    return "'" + resultat + (texte.size() > 120 ? "...'" : "'");
}
