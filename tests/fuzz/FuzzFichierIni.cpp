// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The translation file's reader on any bytes, then every read the program makes of it. Invariants after each read:
// the text is valid UTF-8 and no longer than the reader's limit, names match whatever their letter case, an absent
// key gives the default and a present one does not, the number reading agrees with the text, and, for files of
// plain ASCII, every value is the one a plain reading of the lines by the file's rules finds.
//
// Input: the file's bytes, as they would sit in lang.omt.
#include "Encodage.h"
#include "FichierIni.h"
#include "Invariant.h"
#include "UnitLangue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace ohmaton;

namespace {

std::string casse(std::string texte, bool majuscules)
{
    for (char& c : texte)
        if (majuscules ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z'))
            c = static_cast<char>(c ^ 0x20);
    return texte;
}

size_t caracteres(const std::string& utf8)
{
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A plain reading of an ASCII file by the rules FichierIni states, line by line, written apart from it: the values
// of the first occurrence of each section and key, names in small letters.
std::map<std::string, std::map<std::string, std::string>> lectureSimple(const std::string& texte)
{
    const auto sansBlancs = [](std::string s) {
        const size_t debut = s.find_first_not_of(" \t");
        if (debut == std::string::npos)
            return std::string();
        return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
    };
    std::vector<std::string> lignes(1);
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r' || texte[i] == '\n') {
            if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')
                ++i;
            lignes.emplace_back();
        } else {
            lignes.back() += texte[i];
        }
    }
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::map<std::string, std::string>* section = nullptr;
    for (const std::string& brute : lignes) {
        const std::string ligne = sansBlancs(brute);
        if (!ligne.empty() && ligne[0] == '[') {
            const size_t fin = ligne.rfind(']');
            if (fin == std::string::npos)
                continue; // not a header: the section goes on
            const std::string nom = casse(ligne.substr(1, fin - 1), false);
            section = sections.count(nom) ? nullptr : &sections[nom];
            continue;
        }
        const size_t egal = ligne.find('=');
        if (!section || egal == std::string::npos)
            continue;
        const std::string cle = casse(sansBlancs(ligne.substr(0, egal)), false);
        std::string valeur = sansBlancs(ligne.substr(egal + 1));
        if (cle.empty() || section->count(cle))
            continue;
        if (valeur.size() >= 2 && (valeur[0] == '"' || valeur[0] == '\'') && valeur.back() == valeur[0])
            valeur = valeur.substr(1, valeur.size() - 2);
        (*section)[cle] = valeur.substr(0, FichierIni::LongueurMaximale);
    }
    return sections;
}

void verifieLecture(const FichierIni& fichier, const std::string& section, const std::string& cle,
    const std::map<std::string, std::map<std::string, std::string>>* simple)
{
    const std::string ou = " (" + section + "/" + cle + ")";
    // Two defaults that no file value can be both of, with trailing spaces for the reader to drop.
    const std::string valeur = fichier.ReadString(section, cle, "\x01 ");
    const std::string autre = fichier.ReadString(section, cle, "\x02  ");
    const bool absente = valeur != autre;
    if (absente && (valeur != "\x01" || autre != "\x02"))
        echec("an absent key did not give its default without trailing spaces" + ou);
    exige(estUtf8Valide(valeur), "a read gave invalid UTF-8");
    exige(caracteres(valeur) <= FichierIni::LongueurMaximale, "a read gave more than the longest value");
    if (fichier.ReadString(casse(section, true), casse(cle, false), "\x01 ") != valeur
        || fichier.ReadString(casse(section, false), casse(cle, true), "\x01 ") != valeur)
        echec("names matched differently in another letter case" + ou);
    const std::string texte = fichier.ReadString(section, cle, "");
    if (fichier.ReadInteger(section, cle, -7) != FichierIni::convertitEntier(texte).value_or(-7))
        echec("ReadInteger disagrees with the key's text" + ou);
    if (const auto n = FichierIni::convertitEntier(texte); n && FichierIni::convertitEntier(std::to_string(*n)) != n)
        echec("a number does not read back from its decimal text" + ou);

    if (!simple)
        return;
    std::optional<std::string> attendue;
    if (const auto s = simple->find(casse(section, false)); s != simple->end())
        if (const auto c = s->second.find(casse(cle, false)); c != s->second.end())
            attendue = c->second;
    if (absente != !attendue || (attendue && *attendue != valeur))
        echec("the reader found " + (absente ? std::string("nothing") : lisible(valeur)) + " where the lines say "
            + (attendue ? lisible(*attendue) : std::string("nothing")) + ou);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string octets(reinterpret_cast<const char*>(data), size);
    const FichierIni fichier = FichierIni::depuisOctets(octets);
    const bool ascii
        = std::all_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto simple = ascii ? std::optional(lectureSimple(octets)) : std::nullopt;
    const auto* reference = simple ? &*simple : nullptr;

    // Every key the program reads, the help's paragraphs as far as the file's count goes.
    const int nbPar = fichier.ReadInteger("Sheet2", "NbPar", 0);
    for (const CleTraduction& c : clesTraduction())
        if (c.paragraphe == 0 || c.paragraphe <= nbPar)
            verifieLecture(fichier, c.section, c.cle, reference);
    return 0;
}
