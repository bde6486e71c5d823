// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// A whole CSV file, read as ohmaton-cli --csv reads it: line by line, then record by record. Records come in the
// order of their lines, a refused one without fields, none larger than a record may be; for a file without quotes,
// CRs or tabs, the fields are those of a plain split of each line at the separator the first line names.
#include "Invariant.h"
#include "LectureCsv.h"
#include "LectureLignes.h"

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
    };
    std::vector<Lu> lus;
    LectureLignes lignes(descripteur);
    LectureCsv lecture;
    const bool ok = lecture.lit(lignes, [&](const EnregistrementCsv& e) {
        size_t octets = 0;
        for (const std::string& champ : e.champs)
            octets += champ.size();
        exige(octets <= LectureLignes::LongueurMax, "a record within the longest a line may be");
        exige(e.erreur.empty() || e.champs.empty(), "a refused record without fields");
        exige(e.ligne >= 1 && e.ligne <= lignes.numero() + 1, "a record starts on a line read");
        exige(lus.empty() || e.ligne >= lus.back().ligne, "records in the order of their lines");
        lus.push_back({ e.ligne, { e.champs.begin(), e.champs.end() }, !e.erreur.empty() });
    });
    ::close(descripteur);
    exige(ok, "a memory file reads without error");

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
