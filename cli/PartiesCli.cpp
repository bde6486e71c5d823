// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "PartiesCli.h"

#include "Associations.h"
#include "CodeCouleurs.h"
#include "Descripteurs.h"
#include "LectureCsv.h"
#include "LectureLignes.h"
#include "LectureSaisie.h"
#include "Nomenclature.h"

namespace ohmaton {

namespace {

// Space, tab, carriage return and line feed only. The carriage return matters for files with CRLF
// line ends, where it could otherwise stay stuck to the last field.
bool estBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Trims by narrowing the view, without copying, so the result lives only as long as the caller's
// text. A text of blanks alone comes back empty, which callers use as their test for a blank line.
std::string_view sansBlancs(std::string_view texte)
{
    while (!texte.empty() && estBlanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && estBlanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

// The values of one --exclude.
std::optional<std::string> litExclues(
    std::string_view liste, const TextesCli& textes, char separateur, std::vector<double>& exclues)
{
    for (const std::string_view element : ElementsListe(liste)) {
        const ResistanceLue lue = litResistance(element, textes, separateur);
        // The first refused element ends the list. Values before it are already in exclues, so the
        // caller must look at the returned message before using them.
        if (lue.refus)
            return textes.propre(TexteCli::Etiquette, { "--exclude", *lue.refus });
        exclues.push_back(lue.ohms);
    }
    return std::nullopt;
}

// The first line of the file that is not blank, to tell a list of values from a CSV file with a header row.
std::optional<std::string> premiereLigne(const std::string& chemin, std::string& erreur)
{
    const int descripteur = ouvreEnLecture(chemin.c_str());
    if (descripteur < 0) {
        erreur = derniereErreurSysteme();
        return std::nullopt;
    }
    LectureLignes lignes(descripteur);
    std::string_view ligne;
    std::optional<std::string> premiere;
    while (!premiere && lignes.suivante(ligne))
        if (!sansBlancs(ligne).empty())
            premiere = std::string(ligne);
    // Taken before the descriptor is closed, since closing is itself a system call that may change
    // the last error.
    if (lignes.erreur())
        erreur = derniereErreurSysteme();
    fermeDescripteur(descripteur);
    // An empty or all-blank file gives an empty string. Only a failed opening gives nullopt, and a
    // read error shows in erreur alone, so the caller tests erreur first.
    return premiere ? premiere : std::optional<std::string>(std::string());
}

// A stock file: one value a line, or, when its first line names a Value column, that column of each CSV record.
std::optional<std::string> litStock(
    const std::string& chemin, const TextesCli& textes, char separateur, std::vector<double>& stock)
{
    // "bom.csv: message", "bom.csv line 3: message".
    const auto refusFichier = [&](std::string_view message) {
        return textes.propre(TexteCli::Etiquette, { chemin, message });
    };
    const auto refusLigne = [&](long numero, std::string_view message) {
        return textes.propre(TexteCli::Etiquette,
            { textes.propre(TexteCli::FichierLigne, { chemin, std::to_string(numero) }), message });
    };
    std::string erreurSysteme;
    const std::optional<std::string> premiere = premiereLigne(chemin, erreurSysteme);
    if (!erreurSysteme.empty())
        return refusFichier(erreurSysteme);
    // A list of values may hold commas (4,7K): it is read as CSV only when its header row says so.
    bool csv = false;
    // Splits the line at each separator. With "Ref,Value" (9 characters), the first pass takes 0
    // to 3, the second starts at 4, finds no separator and takes up to 9, then debut becomes 10
    // and the loop ends. Past the end, substr would throw.
    for (size_t debut = 0; premiere && debut <= premiere->size();) {
        const size_t fin = std::min(premiere->find_first_of(",;\t", debut), premiere->size());
        std::string_view champ = sansBlancs(std::string_view(*premiere).substr(debut, fin - debut));
        // The size test keeps a lone quote, both front and back at once, from making size() - 2
        // wrap around.
        if (champ.size() >= 2 && champ.front() == '"' && champ.back() == '"')
            champ = champ.substr(1, champ.size() - 2);
        csv = csv || nommeValeur(champ);
        debut = fin + 1;
    }
    // Opened anew, so that reading restarts at the first line, which premiereLigne has consumed.
    const int descripteur = ouvreEnLecture(chemin.c_str());
    if (descripteur < 0)
        return refusFichier(derniereErreurSysteme());
    LectureLignes lignes(descripteur);
    std::optional<std::string> refus;
    // Shared by both formats. Once refus is set nothing more is taken, so the first problem in the
    // file is the one reported. The size test comes before the insertion: exactly MaxPartiesStock
    // values fit, and the next one is refused. Duplicates each count.
    const auto prends = [&](long numero, std::string_view texte) {
        if (refus || sansBlancs(texte).empty())
            return;
        const ResistanceLue lue = litResistance(sansBlancs(texte), textes, separateur);
        if (lue.refus)
            refus = refusLigne(numero, *lue.refus);
        else if (!PartiePossible(lue.ohms) || stock.size() == MaxPartiesStock)
            refus = refusLigne(numero, textes.messages.divStock);
        else
            stock.push_back(lue.ohms);
    };
    bool lu = true;
    if (csv) {
        std::optional<size_t> colonne;
        LectureCsv lecture(textes.langue);
        lu = lecture.lit(lignes, [&](const EnregistrementCsv& enregistrement) {
            // The callback returns nothing and so cannot stop the reader; later records are
            // ignored here instead.
            if (refus || enregistrement.champs.empty())
                return;
            if (!enregistrement.erreur.empty()) {
                refus = refusLigne(enregistrement.ligne, enregistrement.erreur);
                return;
            }
            // Records are passed over until one names the column, and that header is not read as a
            // value. The first matching column wins.
            if (!colonne) {
                for (size_t i = 0; i < enregistrement.champs.size() && !colonne; ++i)
                    if (nommeValeur(sansBlancs(enregistrement.champs[i])))
                        colonne = i;
                return;
            }
            // A record too short to reach the column is skipped, like a blank cell.
            if (*colonne < enregistrement.champs.size())
                prends(enregistrement.ligne, enregistrement.champs[*colonne]);
        });
    } else {
        std::string_view ligne;
        while (!refus && lignes.suivante(ligne)) {
            if (lignes.tronquee())
                refus = refusLigne(lignes.numero(), textes.propre(TexteCli::LigneCoupee));
            else
                prends(lignes.numero(), ligne);
        }
        lu = !lignes.erreur();
    }
    // A refused line takes precedence over a read error.
    if (!lu && !refus)
        refus = refusFichier(derniereErreurSysteme());
    fermeDescripteur(descripteur);
    // An empty stock means the whole series to a search, so a file without values must be an
    // error.
    if (!refus && stock.empty())
        refus = refusFichier(textes.propre(TexteCli::FichierSansValeur));
    return refus;
}

} // namespace

// On refusal ohms is 0, so callers test refus first.
ResistanceLue litResistance(std::string_view texte, const TextesCli& textes, char separateur)
{
    const SaisieLue lue = LitSaisie(texte, separateur);
    if (!lue.ohms)
        return { 0, textes.messages.texte(Message::ErreurVal, lue) };
    // 0 ohm, a jumper, is below every part a search can use.
    const Message plage = *lue.ohms == 0 ? Message::Minimum : CodeCouleurs::horsPlagePiece(*lue.ohms);
    if (plage != Message::Aucun)
        return { 0, textes.messages.texte(plage) };
    return { static_cast<double>(*lue.ohms), std::nullopt };
}

PartiesCli litParties(const OptionsCli& options, const TextesCli& textes, char separateur)
{
    PartiesCli parties;
    // The exclusions come first, and the first refusal returns before the stock file is opened.
    // The assignment inside the condition is intended: the optional is true when it holds a
    // message.
    for (const std::string& liste : options.exclues)
        if ((parties.erreur = litExclues(liste, textes, separateur, parties.exclues)))
            return parties;
    if (!options.fichierStock.empty())
        if (const auto erreur = litStock(options.fichierStock, textes, separateur, parties.stock))
            parties.erreur = textes.propre(TexteCli::Etiquette, { "--stock", *erreur });
    return parties;
}

} // namespace ohmaton
