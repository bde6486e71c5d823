// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <string_view>
#include <vector>

namespace ohmaton {

// The lines of an input as they come in, read in large blocks from a file descriptor, so that memory stays the same
// whatever the input's length. A UTF-8 byte-order mark at the start is dropped: spreadsheets write one.
class LectureLignes
{
public:
    // Longer lines are cut here. No value, nor any row of a bill of materials, comes near it; a file without line
    // ends must not make the tool hold all of it.
    static constexpr size_t LongueurMax = 64 * 1024;

    explicit LectureLignes(int descripteur);

    // The next line, with its line feed when it has one. False at the end of the input or on a read error.
    bool suivante(std::string_view& ligne);

    // The number of the line last returned, from 1.
    long numero() const { return m_numero; }

    // Whether the line last returned was longer than LongueurMax: it then holds its first LongueurMax bytes only.
    bool tronquee() const { return m_tronquee; }

    // Whether reading stopped on an error rather than at the end of the input.
    bool erreur() const { return m_erreur; }

private:
    // Reads more into the buffer, after what is left of it; false at the end of the input or on an error.
    bool remplit();
    // Drops what remains of a cut line, up to and including its line feed.
    void sauteFinDeLigne();

    int m_descripteur;
    std::vector<char> m_tampon;
    size_t m_debut = 0; // first byte not yet returned
    size_t m_fin = 0; // end of the bytes read
    long m_numero = 0;
    bool m_debutLu = false; // whether the start of the input (and so its byte-order mark) has been seen
    bool m_tronquee = false;
    bool m_finEntree = false;
    bool m_erreur = false;
};

} // namespace ohmaton
