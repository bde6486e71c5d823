// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureLignes.h"

#include "Descripteurs.h"

#include <cstring>

namespace ohmaton {

namespace {

// Each read asks for at least this much: one read per line would cost more than the engine.
constexpr size_t TailleBloc = 64 * 1024;

constexpr std::string_view MarqueOrdre = "\xEF\xBB\xBF";

} // namespace

LectureLignes::LectureLignes(int descripteur)
    : m_descripteur(descripteur)
    , m_tampon(TailleBloc + LongueurMax)
{
}

bool LectureLignes::remplit()
{
    if (m_finEntree)
        return false;
    // What is left of a line moves to the front, so that a line up to LongueurMax is always whole in the buffer.
    if (m_debut > 0) {
        std::memmove(m_tampon.data(), m_tampon.data() + m_debut, m_fin - m_debut);
        m_fin -= m_debut;
        m_debut = 0;
    }
    const long lus = litDescripteur(m_descripteur, m_tampon.data() + m_fin, m_tampon.size() - m_fin);
    if (lus <= 0) {
        m_finEntree = true;
        m_erreur = lus < 0;
        return false;
    }
    m_fin += static_cast<size_t>(lus);
    return true;
}

void LectureLignes::sauteFinDeLigne()
{
    for (;;) {
        const char* debut = m_tampon.data() + m_debut;
        if (const void* lf = std::memchr(debut, '\n', m_fin - m_debut)) {
            m_debut += static_cast<size_t>(static_cast<const char*>(lf) - debut) + 1;
            return;
        }
        m_debut = m_fin;
        if (!remplit())
            return;
    }
}

bool LectureLignes::suivante(std::string_view& ligne)
{
    if (!m_debutLu) {
        m_debutLu = true;
        // Someone typing "1" and Enter is answered at once: reading waits for more only while the bytes so far
        // could still be the start of a byte-order mark.
        while (m_fin < MarqueOrdre.size() && MarqueOrdre.starts_with(std::string_view(m_tampon.data(), m_fin))
            && remplit()) { }
        if (std::string_view(m_tampon.data(), m_fin).starts_with(MarqueOrdre))
            m_debut = MarqueOrdre.size();
    }
    if (m_tronquee) {
        m_tronquee = false;
        sauteFinDeLigne();
    }
    for (;;) {
        const char* debut = m_tampon.data() + m_debut;
        const size_t disponible = m_fin - m_debut;
        size_t longueur = 0;
        if (const void* lf = std::memchr(debut, '\n', disponible)) {
            longueur = static_cast<size_t>(static_cast<const char*>(lf) - debut) + 1;
        } else if (disponible > LongueurMax) {
            longueur = LongueurMax;
            m_tronquee = true;
        } else if (remplit()) {
            continue;
        } else {
            // The end of the input: what is left is the last line, without a line feed. Filling may have moved it.
            debut = m_tampon.data() + m_debut;
            longueur = m_fin - m_debut;
            if (longueur == 0)
                return false;
        }
        ligne = std::string_view(debut, longueur);
        m_debut += longueur;
        ++m_numero;
        return true;
    }
}

} // namespace ohmaton
