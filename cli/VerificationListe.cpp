// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "VerificationListe.h"

#include "SortieCli.h"
#include "ValeurCli.h"

#include <algorithm>
#include <cstdio>

namespace ohmaton {

namespace {

// Output is written in blocks of about this size: one write per row would cost more than the engine.
constexpr size_t TailleBloc = 64 * 1024;

} // namespace

VerificationListe::VerificationListe(const OptionsCli& options, const TextesCli& textes, const CodeCouleurs& depart,
    TexteCli nomNumero, bool csv, bool interactif)
    : m_options(options)
    , m_textes(textes)
    , m_depart(depart)
    , m_nomNumero(nomNumero)
    , m_csv(csv)
    , m_interactif(interactif)
{
    m_sortie.reserve(TailleBloc + 1024);
}

void VerificationListe::verifie(long numero, std::string_view texte, std::optional<std::string_view> references)
{
    ValeurAppliquee valeur { Message::Aucun, LitSaisie(texte, m_depart.separateur()) };
    CodeCouleurs& code = etatPour(nbAnneauxPour(m_depart, valeur.lue, m_options.anneauxParValeur));
    valeur.message = code.AppliqueLecture(valeur.lue);
    if (valeur.message != Message::Aucun) {
        refuse(numero, texte, m_textes.messages.texte(valeur.message, valeur.lue), references);
        return;
    }
    // The series and --require judge the value as written, the part the list names: where the bands show fewer
    // digits, the note says so.
    const double ohms = valeur.ohms();
    if (m_options.serieExigee) {
        if (const auto message = horsSerie(ohms, *m_options.serieExigee, code.separateur(), m_textes.langue)) {
            m_echec = true;
            signale(numero, *message, references);
        }
    }
    // Only JSON lists the series: the tab-separated rows spare their search.
    const std::string note = m_textes.messages.noteChiffres(valeur.lue, code);
    ComplementsResultat complements { m_csv, references, texte, m_options.json ? seriesDe(ohms) : 0, {}, &valeur.lue,
        note, numero };
    if (ohms == 0)
        complements.bandeZeroOhm = code.noms.NomsChiffres[0];
    if (m_options.json)
        ajouteJson(m_sortie, code, std::nullopt, complements);
    else
        ajouteLigneTabulee(m_sortie, code.legendes(), complements);
    ecritSiPlein();
}

const CodeCouleurs& VerificationListe::departPour(int nbAnneaux)
{
    if (nbAnneaux == m_depart.NbAnneaux())
        return m_depart;
    std::optional<CodeCouleurs>& depart = m_departs[static_cast<size_t>(nbAnneaux)];
    if (!depart) {
        depart = m_depart;
        depart->setNbAnneaux(nbAnneaux);
    }
    return *depart;
}

CodeCouleurs& VerificationListe::etatPour(int nbAnneaux)
{
    const CodeCouleurs& depart = departPour(nbAnneaux);
    if (!m_etat || m_etat->NbAnneaux() != nbAnneaux)
        m_etat = depart;
    else
        m_etat->anneaux = depart.anneaux;
    return *m_etat;
}

void VerificationListe::refuse(
    long numero, std::string_view texte, std::string_view message, std::optional<std::string_view> references)
{
    m_echec = true;
    signale(numero, message, references);
    ComplementsResultat complements;
    complements.csv = m_csv;
    complements.references = references;
    complements.texte = texte;
    complements.numero = numero;
    ajouteRefus(m_sortie, m_options.json, complements, message, m_options.nbAnneaux == 6);
    ecritSiPlein();
}

void VerificationListe::signale(long numero, std::string_view message, std::optional<std::string_view> references)
{
    vide();
    std::fflush(stdout);
    // A row's references say which parts to mend; the line number, where to find them. Each line of a message (a
    // refused value's second one names what was not understood) carries them, so that a filter keeps both. The
    // references come from the input, and are written as a row writes them; a message names what it quotes.
    std::string entete = m_textes.propre(m_nomNumero, { std::to_string(numero) });
    if (references && !references->empty()) {
        entete += " (";
        ajouteTexteLisible(entete, *references);
        entete += ')';
    }
    std::string texte;
    for (size_t debut = 0; debut <= message.size();) {
        const size_t fin = std::min(message.find('\n', debut), message.size());
        texte += m_textes.propre(TexteCli::Etiquette, { entete, message.substr(debut, fin - debut) });
        texte += '\n';
        debut = fin + 1;
    }
    std::fwrite(texte.data(), 1, texte.size(), stderr);
}

void VerificationListe::vide()
{
    std::fwrite(m_sortie.data(), 1, m_sortie.size(), stdout);
    m_sortie.clear();
}

void VerificationListe::ecritSiPlein()
{
    // Someone typing values wants each answer at once; a file or a pipe is answered in blocks.
    if (m_interactif) {
        vide();
        std::fflush(stdout);
    } else if (m_sortie.size() >= TailleBloc) {
        vide();
    }
}

} // namespace ohmaton
