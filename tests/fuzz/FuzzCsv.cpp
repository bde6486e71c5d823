// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// A whole CSV file, read as ohmaton-cli --csv reads it: line by line, then record by record. Records come in the
// order of their lines, a refused one without fields, none larger than a record may be. Every line is accounted
// for: the first record starts on line 1, and each one starts at most one line after the end of the one before, a
// refused record taking its one line only, so that a broken quote never swallows the rows after it. For a file
// without quotes, CRs or tabs, the fields are those of a plain split of each line at the separator the first line
// names.
#include "Invariant.h"
#include "LectureCsv.h"
#include "LectureLignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

using namespace ohmaton;

namespace {

std::string sansBlancs(std::string_view texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    return std::string(texte.substr(debut, texte.find_last_not_of(' ') - debut + 1));
}

// The records a plain reading finds in a file without quotes, CRs or tabs: one a line, blank lines without fields.
std::vector<std::vector<std::string>> decoupe(std::string_view texte)
{
    if (texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    std::vector<std::string_view> lignes;
    for (size_t debut = 0; debut < texte.size();) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    // Blanks after the last line end are no line: nothing follows them.
    if (!texte.ends_with('\n') && !lignes.empty() && lignes.back().find_first_not_of(' ') == std::string_view::npos)
        lignes.pop_back();
    char separateur = 0;
    std::vector<std::vector<std::string>> enregistrements;
    for (std::string_view ligne : lignes) {
        std::vector<std::string> champs;
        if (ligne.find_first_not_of(' ') != std::string_view::npos) {
            if (separateur == 0) {
                const auto compte = [&ligne](char c) { return std::count(ligne.begin(), ligne.end(), c); };
                separateur = compte(';') > compte(',') ? ';' : ',';
            }
            for (size_t debut = 0;;) {
                const size_t fin = std::min(ligne.find(separateur, debut), ligne.size());
                champs.push_back(sansBlancs(ligne.substr(debut, fin - debut)));
                if (fin == ligne.size())
                    break;
                debut = fin + 1;
            }
        }
        enregistrements.push_back(std::move(champs));
    }
    return enregistrements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const int descripteur = memfd_create("csv", MFD_CLOEXEC);
    exige(descripteur >= 0, "a memory file for the input");
    exige(::write(descripteur, data, size) == static_cast<ssize_t>(size), "the input written whole");
    ::lseek(descripteur, 0, SEEK_SET);

    struct Lu {
        long ligne;
        std::vector<std::string> champs;
        bool refuse;
        long lignesSuivantes; // the line ends inside its fields: the lines it runs on over
    };
    std::vector<Lu> lus;
    LectureLignes lignes(descripteur);
    LectureCsv lecture(LangueCli::Anglais);
    const bool ok = lecture.lit(lignes, [&](const EnregistrementCsv& e) {
        size_t octets = 0;
        for (const std::string& champ : e.champs)
            octets += champ.size();
        exige(octets <= LectureLignes::LongueurMax, "a record within the longest a line may be");
        exige(e.erreur.empty() || e.champs.empty(), "a refused record without fields");
        exige(e.ligne >= 1 && e.ligne <= lignes.numero() + 1, "a record starts on a line read");
        exige(lus.empty() || e.ligne >= lus.back().ligne, "records in the order of their lines");
        if (e.erreur.starts_with("quote opened")
            && e.erreur != "quote opened on line " + std::to_string(e.ligne) + " is not closed")
            echec("a refusal names another line than its own: " + std::string(e.erreur));
        long lignesSuivantes = 0;
        for (const std::string& champ : e.champs)
            lignesSuivantes += std::count(champ.begin(), champ.end(), '\n');
        lus.push_back({ e.ligne, { e.champs.begin(), e.champs.end() }, !e.erreur.empty(), lignesSuivantes });
    });
    ::close(descripteur);
    exige(ok, "a memory file reads without error");

    // Blanks after the last line end make no record: the lines to account for end before them.
    std::string_view sansMarque = texte.starts_with("\xEF\xBB\xBF") ? texte.substr(3) : texte;
    const size_t apresDernierLf = sansMarque.rfind('\n') == std::string_view::npos ? 0 : sansMarque.rfind('\n') + 1;
    const bool finBlanche = sansMarque.find_first_not_of(" \t", apresDernierLf) == std::string_view::npos;
    const long finLignes = lignes.numero() + (finBlanche && apresDernierLf < sansMarque.size() ? 0 : 1);
    if (lus.empty()) {
        exige(finLignes <= 1, "a text with lines gives no record");
    } else {
        exige(lus.front().ligne == 1, "the first record starts on line 1");
        for (size_t i = 0; i < lus.size(); ++i) {
            const long suivante = i + 1 < lus.size() ? lus[i + 1].ligne : finLignes;
            if (suivante > lus[i].ligne + 1 + lus[i].lignesSuivantes)
                echec("the lines after line " + std::to_string(lus[i].ligne) + " up to line " + std::to_string(suivante)
                    + " are in no record: " + lisible(std::string(texte)));
        }
    }

    if (texte.find_first_of("\"\r\t") == std::string_view::npos && size < LectureLignes::LongueurMax) {
        const auto attendus = decoupe(texte);
        exige(lus.size() == attendus.size(), "one record a line");
        for (size_t i = 0; i < lus.size(); ++i) {
            exige(lus[i].ligne == static_cast<long>(i + 1), "each record on its own line");
            if (lus[i].champs != attendus[i])
                echec("the fields of line " + std::to_string(i + 1)
                    + " are those of a plain split: " + lisible(std::string(texte)));
        }
    }
    return 0;
}
