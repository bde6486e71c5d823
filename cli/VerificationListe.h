// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LigneCommande.h"
#include "TextesCli.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

// A list of values checked one by one, each from a fresh copy of the start state, one row each: several VALUEs,
// the lines of "-", the rows of a CSV file. A refused value gets a refused row and its message on standard error,
// as does, with --require, a value outside the series. The rows are written in large blocks, or one by one when
// someone types them.
class VerificationListe
{
public:
    // `nomNumero` names a value's place in messages: TexteCli::Ligne for an input, TexteCli::Valeur for the VALUEs.
    // `csv` starts each row with the references and the value as written.
    VerificationListe(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart,
        TexteCli nomNumero, bool csv, bool interactif);
    VerificationListe(const VerificationListe&) = delete;
    VerificationListe& operator=(const VerificationListe&) = delete;

    // One value of the list, its text as written.
    void verifie(long numero, std::string_view texte, std::optional<std::string_view> references = {});

    // A row refused before any value was read, with the reason.
    void refuse(
        long numero, std::string_view texte, std::string_view message, std::optional<std::string_view> references = {});

    // Writes out the rows still held.
    void vide();

    // Whether a value was refused, or outside the required series.
    bool echec() const { return m_echec; }

private:
    // A message on standard error, after the rows that came before it.
    void signale(long numero, std::string_view message, std::optional<std::string_view> references);
    void ecritSiPlein();

    const OptionsCli& m_options;
    const TextesCli& m_textes;
    // The start state with the band count a value takes: the band switch runs once per count, not once per value.
    const CodeCouleurs& departPour(int nbAnneaux);
    // The state a value is applied to, as departPour gives it. A value changes only the band lists and the band count
    // (the rest is recalculated from them), so the state is copied whole only when the count differs.
    CodeCouleurs& etatPour(int nbAnneaux);

    const CodeCouleurs& m_depart;
    std::array<std::optional<CodeCouleurs>, NbAnneauxMax + 1> m_departs;
    std::optional<CodeCouleurs> m_etat;
    TexteCli m_nomNumero;
    bool m_csv;
    bool m_interactif;
    std::string m_sortie;
    bool m_echec = false;
};

} // namespace ohmaton
