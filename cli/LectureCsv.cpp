// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureCsv.h"

#include <csv.h>

#include <cstdlib>

namespace ohmaton {

namespace {

// libcsv grows a field's buffer as long as the field goes on: an unclosed quote would make it hold the rest of the
// input. Refusing to grow past one record's length makes libcsv stop with an error instead.
void* reallocBorne(void* bloc, size_t taille)
{
    return taille > LectureLignes::LongueurMax + 1024 ? nullptr : std::realloc(bloc, taille);
}

void libere(csv_parser* analyseur)
{
    csv_free(analyseur);
    delete analyseur;
}

// A parser in its first state. libcsv's own reset, csv_fini, leaves it inside an unclosed quoted field.
void initialise(csv_parser* analyseur)
{
    csv_init(analyseur, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_realloc_func(analyseur, reallocBorne);
}

// Spreadsheets in a locale whose decimal separator is the comma write semicolons between fields, and some tools
// tabs: the separator is the one of these that the first line holds most of outside quotes, the comma on a tie.
char separateurChamps(std::string_view ligne)
{
    size_t virgules = 0, pointsVirgules = 0, tabulations = 0;
    bool entreGuillemets = false;
    for (char c : ligne) {
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && c == ',')
            ++virgules;
        else if (!entreGuillemets && c == ';')
            ++pointsVirgules;
        else if (!entreGuillemets && c == '\t')
            ++tabulations;
    }
    if (pointsVirgules > virgules && pointsVirgules >= tabulations)
        return ';';
    return tabulations > virgules && tabulations > pointsVirgules ? '\t' : ',';
}

} // namespace

LectureCsv::LectureCsv(LangueCli langue)
    : m_analyseur(new csv_parser, libere)
    , m_guillemetDeplace(texteCli(TexteCli::GuillemetDeplace, langue))
    , m_tropLong(texteCli(TexteCli::EnregistrementCoupe, langue))
    , m_langue(langue)
{
    initialise(m_analyseur.get());
}

LectureCsv::~LectureCsv() = default;

void LectureCsv::finChamp(void* texte, size_t longueur, void* donnees)
{
    auto& lecture = *static_cast<LectureCsv*>(donnees);
    lecture.m_octets += longueur + 1;
    if (lecture.m_octets > LectureLignes::LongueurMax)
        return; // the record is refused when it ends
    if (lecture.m_nombreChamps == lecture.m_champs.size())
        lecture.m_champs.emplace_back();
    lecture.m_champs[lecture.m_nombreChamps++].assign(static_cast<const char*>(texte), longueur);
}

void LectureCsv::finEnregistrement(int fin, void* donnees)
{
    auto& lecture = *static_cast<LectureCsv*>(donnees);
    // libcsv reports every line end, so that a blank line is seen; the LF of a CR LF then ends nothing.
    const bool lfApresCr = fin == '\n' && lecture.m_apresCr && lecture.m_octets == 0;
    if (!lfApresCr)
        lecture.livre(lecture.m_octets > LectureLignes::LongueurMax ? lecture.m_tropLong : std::string_view());
    lecture.m_apresCr = fin == '\r';
    if (lecture.m_enregistrementOuvert)
        lecture.oublieSuite(); // the record that ran over several lines ended well
    lecture.m_debutEnregistrement = lecture.m_finDeLigne ? lecture.m_ligne + 1 : lecture.m_ligne;
}

void LectureCsv::livre(std::string_view erreur)
{
    EnregistrementCsv enregistrement;
    enregistrement.ligne = m_debutEnregistrement;
    enregistrement.erreur = erreur;
    if (erreur.empty())
        enregistrement.champs = std::span<const std::string>(m_champs.data(), m_nombreChamps);
    m_nombreChamps = 0;
    m_octets = 0;
    (*m_traite)(enregistrement);
}

void LectureCsv::recommence(std::string_view erreur)
{
    livre(erreur);
    const unsigned char separateur = csv_get_delim(m_analyseur.get());
    csv_free(m_analyseur.get());
    initialise(m_analyseur.get());
    csv_set_delim(m_analyseur.get(), separateur);
    m_apresCr = false;
    m_debutEnregistrement = m_ligne + 1;
}

void LectureCsv::oublieSuite()
{
    m_enregistrementOuvert = false;
    m_suite.clear();
    m_octetsSuite = 0;
}

void LectureCsv::abandonne(bool ligneTronquee)
{
    const long ouverte = m_debutEnregistrement;
    // Built by appending: a std::string assignment here would make GCC stop inlining finChamp's assignment of a
    // field, which costs a CSV list a few per cent.
    m_message.clear();
    m_message += texteCli(TexteCli::GuillemetOuvert, m_langue, { std::to_string(ouverte) });
    m_ligne = ouverte;
    recommence(m_message);
    // The lines kept come before any still waiting to be read again: they are the ones that preceded them.
    if (ligneTronquee)
        m_aRelire.push_front({ {}, true });
    for (auto ligne = m_suite.rbegin(); ligne != m_suite.rend(); ++ligne)
        m_aRelire.push_front(std::move(*ligne));
    m_premiereARelire = ouverte + 1;
    oublieSuite();
}

void LectureCsv::refuseEnregistrement()
{
    if (m_enregistrementOuvert)
        abandonne(false);
    else
        recommence(csv_error(m_analyseur.get()) == CSV_EPARSE ? m_guillemetDeplace : m_tropLong);
}

bool LectureCsv::alimente(std::string_view texte)
{
    return csv_parse(m_analyseur.get(), texte.data(), texte.size(), finChamp, finEnregistrement, this) == texte.size();
}

void LectureCsv::lisLigne(std::string_view ligne, bool tronquee)
{
    m_finDeLigne = false;
    if (m_enregistrementOuvert) {
        m_octetsSuite += ligne.size();
        if (tronquee || m_octetsSuite > LectureLignes::LongueurMax) {
            if (!tronquee)
                m_suite.push_back({ std::string(ligne), false });
            abandonne(tronquee);
            return;
        }
        m_suite.push_back({ std::string(ligne), false });
    } else if (tronquee) {
        recommence(m_tropLong);
        return;
    }
    if (!m_separateurChoisi && ligne.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        m_separateurChoisi = true;
        csv_set_delim(m_analyseur.get(), static_cast<unsigned char>(separateurChamps(ligne)));
    }
    // The line feed goes to the parser on its own: a record that ends on it starts the next one on the next line,
    // while one that ends on a CR of the line itself (a Mac's line end) leaves the next on this line.
    const bool lf = ligne.ends_with('\n');
    if (!alimente(lf ? ligne.substr(0, ligne.size() - 1) : ligne)) {
        refuseEnregistrement();
        return;
    }
    if (!lf)
        return;
    m_finDeLigne = true;
    if (!alimente("\n")) {
        refuseEnregistrement();
        return;
    }
    // A record the line feed did not end runs on inside quotes: the lines after this one are kept until it ends.
    if (m_debutEnregistrement <= m_ligne && !m_enregistrementOuvert) {
        m_enregistrementOuvert = true;
        m_octetsSuite = ligne.size();
    }
}

bool LectureCsv::lit(LectureLignes& lignes, const Traitement& traite)
{
    m_traite = &traite;
    LigneGardee relue;
    bool finEntree = false; // once reached, the input is not asked again: a terminal would wait for more
    for (;;) {
        std::string_view ligne;
        bool tronquee = false;
        if (!m_aRelire.empty()) {
            relue = std::move(m_aRelire.front());
            m_aRelire.pop_front();
            m_ligne = m_premiereARelire++;
            ligne = relue.texte;
            tronquee = relue.tronquee;
        } else if (!finEntree && lignes.suivante(ligne)) {
            m_ligne = lignes.numero();
            tronquee = lignes.tronquee();
        } else {
            finEntree = true;
            if (csv_fini(m_analyseur.get(), finChamp, finEnregistrement, this) == 0)
                break;
            // The input ends inside quotes.
            abandonne(false);
            continue;
        }
        lisLigne(ligne, tronquee);
    }
    m_traite = nullptr;
    return !lignes.erreur();
}

} // namespace ohmaton
