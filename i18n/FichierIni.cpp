// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FichierIni.h"

#include "Encodage.h"

#include <fstream>
#include <vector>

namespace ohmaton {

namespace {

bool estBlanc(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view sansBlancs(std::string_view texte)
{
    while (!texte.empty() && estBlanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && estBlanc(texte.back()))
        texte.remove_suffix(1);
    return texte;
}

// Names are compared in small ASCII letters; the program asks only for ASCII names.
std::string minuscules(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return resultat;
}

bool estSuite(char octet)
{
    return (static_cast<unsigned char>(octet) & 0xC0) == 0x80;
}

// The value as the 2048-byte buffer of the profile functions holds it. An 8-bit file has one character a byte,
// so its limit counts characters; a Unicode one counts the bytes of UTF-8 and stops before a cut character.
std::string coupe(std::string_view valeur, bool parCaractere)
{
    size_t fin = valeur.size();
    if (parCaractere) {
        size_t caracteres = 0;
        for (size_t i = 0; i < valeur.size(); ++i) {
            if (!estSuite(valeur[i]) && ++caracteres > FichierIni::LongueurMaximale) {
                fin = i;
                break;
            }
        }
    } else if (fin > FichierIni::LongueurMaximale) {
        fin = FichierIni::LongueurMaximale;
        while (fin > 0 && estSuite(valeur[fin]))
            --fin;
    }
    return std::string(valeur.substr(0, fin));
}

// The file's bytes, or nothing when it cannot be read or is too large to be a translation file.
std::optional<std::string> litOctets(const std::filesystem::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return std::nullopt;
    // Read straight into a buffer of the file's size; the loop then takes whatever the size did not tell (a file
    // that grew, or one whose size is unknown).
    std::string octets;
    std::error_code erreur;
    if (const std::uintmax_t taille = std::filesystem::file_size(chemin, erreur); !erreur) {
        if (taille > FichierIni::TailleMaximale)
            return std::nullopt;
        octets.resize(static_cast<size_t>(taille));
        fichier.read(octets.data(), static_cast<std::streamsize>(taille));
        octets.resize(static_cast<size_t>(fichier.gcount()));
    }
    std::vector<char> tampon(1 << 16);
    while (fichier) {
        fichier.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
        octets.append(tampon.data(), static_cast<size_t>(fichier.gcount()));
        if (octets.size() > FichierIni::TailleMaximale)
            return std::nullopt;
    }
    if (fichier.bad())
        return std::nullopt;
    return octets;
}

bool estHexadecimal(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int valeurHexadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

FichierIni::FichierIni(const std::filesystem::path& chemin)
{
    if (std::optional<std::string> octets = litOctets(chemin))
        analyse(std::move(*octets));
}

FichierIni FichierIni::depuisOctets(std::string octets)
{
    FichierIni fichier;
    fichier.analyse(std::move(octets));
    return fichier;
}

void FichierIni::analyse(std::string octets)
{
    const TexteDecode texte = decodeTexte(std::move(octets));
    const std::string_view tout = texte.utf8;
    Cles* section = nullptr; // null before the first section and inside a repeated one
    size_t debut = 0;
    while (debut < tout.size()) {
        size_t fin = tout.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos)
            fin = tout.size();
        const std::string_view ligne = sansBlancs(tout.substr(debut, fin - debut));
        debut = fin + (tout.substr(fin, 2) == "\r\n" ? 2 : 1);

        if (!ligne.empty() && ligne.front() == '[') {
            const size_t fermante = ligne.rfind(']');
            if (fermante == std::string_view::npos)
                continue;
            auto [position, nouvelle] = m_sections.try_emplace(minuscules(ligne.substr(1, fermante - 1)));
            section = nouvelle ? &position->second : nullptr;
            continue;
        }
        const size_t egal = ligne.find('=');
        if (!section || egal == std::string_view::npos)
            continue;
        const std::string_view cle = sansBlancs(ligne.substr(0, egal));
        std::string_view valeur = sansBlancs(ligne.substr(egal + 1));
        if (cle.empty())
            continue;
        if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
            valeur = valeur.substr(1, valeur.size() - 2);
        section->try_emplace(minuscules(cle), coupe(valeur, texte.huitBits));
    }
}

std::string FichierIni::ReadString(std::string_view section, std::string_view cle, std::string_view defaut) const
{
    if (const auto s = m_sections.find(minuscules(section)); s != m_sections.end())
        if (const auto c = s->second.find(minuscules(cle)); c != s->second.end())
            return c->second;
    while (!defaut.empty() && defaut.back() == ' ')
        defaut.remove_suffix(1);
    return coupe(defaut, false);
}

std::int32_t FichierIni::ReadInteger(std::string_view section, std::string_view cle, std::int32_t defaut) const
{
    return convertitEntier(ReadString(section, cle, "")).value_or(defaut);
}

std::optional<std::int32_t> FichierIni::convertitEntier(std::string texte)
{
    if (texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X'))
        texte.replace(0, 2, "$");
    std::string_view reste = texte;
    while (!reste.empty() && reste.front() == ' ')
        reste.remove_prefix(1);

    bool hexadecimal = false;
    if (!reste.empty() && (reste.front() == '$' || reste.front() == 'x' || reste.front() == 'X')) {
        hexadecimal = true;
        reste.remove_prefix(1);
    } else if (reste.size() >= 2 && reste[0] == '0' && (reste[1] == 'x' || reste[1] == 'X')) {
        hexadecimal = true;
        reste.remove_prefix(2);
    }

    if (hexadecimal) {
        if (reste.empty())
            return std::nullopt;
        std::uint64_t valeur = 0;
        for (const char c : reste) {
            if (!estHexadecimal(c))
                return std::nullopt;
            valeur = valeur * 16 + static_cast<std::uint64_t>(valeurHexadecimale(c));
            if (valeur > 0xFFFFFFFFu)
                return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(valeur)); // two's complement
    }

    bool negatif = false;
    if (!reste.empty() && (reste.front() == '+' || reste.front() == '-')) {
        negatif = reste.front() == '-';
        reste.remove_prefix(1);
    }
    if (reste.empty())
        return std::nullopt;
    const std::int64_t limite = negatif ? 2147483648LL : 2147483647LL;
    std::int64_t valeur = 0;
    for (const char c : reste) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valeur = valeur * 10 + (c - '0');
        if (valeur > limite)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negatif ? -valeur : valeur);
}

} // namespace ohmaton
