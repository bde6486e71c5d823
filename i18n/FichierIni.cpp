// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "FichierIni.h"

#include "Encodage.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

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

// Reads the file in pieces of this size: what the reader holds of the file at any time.
constexpr size_t TailleMorceau = 64u << 10;

// Gives the file's bytes piece by piece; false when it cannot be read or is too large to be a translation file.
bool litParMorceaux(const std::filesystem::path& chemin, const std::function<void(std::string_view)>& morceau)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier)
        return false;
    std::error_code erreur;
    if (const std::uintmax_t taille = std::filesystem::file_size(chemin, erreur);
        !erreur && taille > FichierIni::TailleMaximale)
        return false;
    // Left uninitialised, as only what is read of the file is looked at: zeroing it took a sixth of the reading.
    const std::unique_ptr<char[]> tampon(new char[TailleMorceau]);
    std::uintmax_t total = 0;
    while (fichier) {
        fichier.read(tampon.get(), static_cast<std::streamsize>(TailleMorceau));
        const auto lus = static_cast<size_t>(fichier.gcount());
        total += lus;
        if (total > FichierIni::TailleMaximale) // a file that grew, or whose size was not told
            return false;
        morceau(std::string_view(tampon.get(), lus));
    }
    return !fichier.bad();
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

void SelectionCles::ajoute(std::string_view section, std::string_view cle)
{
    m_cles[minuscules(section)].insert(minuscules(cle));
}

void SelectionCles::ajouteNumerotees(std::string_view section, std::string_view prefixe, int dernier)
{
    m_numerotees[minuscules(section)].push_back({ minuscules(prefixe), dernier });
}

bool SelectionCles::contientSection(const std::string& sectionMinuscules) const
{
    return m_cles.contains(sectionMinuscules) || m_numerotees.contains(sectionMinuscules);
}

bool SelectionCles::contient(const std::string& sectionMinuscules, const std::string& cleMinuscules) const
{
    if (const auto s = m_cles.find(sectionMinuscules); s != m_cles.end() && s->second.contains(cleMinuscules))
        return true;
    const auto n = m_numerotees.find(sectionMinuscules);
    if (n == m_numerotees.end())
        return false;
    const std::string_view cle = cleMinuscules;
    for (const Numerotees& regle : n->second) {
        if (!cle.starts_with(regle.prefixe))
            continue;
        const std::string_view chiffres = cle.substr(regle.prefixe.size());
        // As std::to_string writes them: one to ten digits, the first not 0.
        if (chiffres.empty() || chiffres.size() > 10 || chiffres.front() == '0'
            || !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        long long numero = 0;
        for (const char c : chiffres)
            numero = numero * 10 + (c - '0');
        if (numero <= regle.dernier)
            return true;
    }
    return false;
}

// Cuts decoded text into lines and applies the rules to each, keeping at most LongueurLigne bytes of a line.
class FichierIni::Analyse
{
public:
    Analyse(FichierIni& fichier, bool huitBits)
        : m_fichier(fichier)
        , m_huitBits(huitBits)
    {
    }

    void ajoute(std::string_view texte)
    {
        for (size_t i = 0; i < texte.size();) {
            if (m_apresCR && texte[i] == '\n') { // the LF of a CR LF cut between two pieces
                m_apresCR = false;
                ++i;
                continue;
            }
            m_apresCR = false;
            // Each byte compared with both ends of line: find_first_of looks each one up in the set with a call.
            size_t fin = i;
            while (fin < texte.size() && texte[fin] != '\r' && texte[fin] != '\n')
                ++fin;
            garde(texte.substr(i, fin - i));
            if (fin == texte.size())
                return;
            termineLigne();
            m_apresCR = texte[fin] == '\r' && fin + 1 == texte.size();
            i = fin + (texte.substr(fin, 2) == "\r\n" ? 2 : 1);
        }
    }

    void termine()
    {
        if (!m_ligne.empty() || !m_dernier.empty())
            termineLigne();
    }

private:
    // A line's text up to its bound, never cutting a character; past it only the last character that is not a
    // blank is remembered.
    void garde(std::string_view morceau)
    {
        size_t place = LongueurLigne - std::min(m_ligne.size(), LongueurLigne);
        while (place < morceau.size() && estSuite(morceau[place]))
            ++place;
        m_ligne.append(morceau.substr(0, place));
        if (morceau.size() <= place)
            return;
        for (const char c : morceau.substr(place)) {
            if (estSuite(c))
                m_dernier += c;
            else if (!estBlanc(c))
                m_dernier.assign(1, c);
        }
    }

    void termineLigne()
    {
        m_ligne += m_dernier;
        traiteLigne(sansBlancs(m_ligne));
        m_ligne.clear();
        m_dernier.clear();
    }

    void traiteLigne(std::string_view ligne)
    {
        const SelectionCles* selection = m_fichier.m_selection;
        if (!ligne.empty() && ligne.front() == '[') {
            const size_t fermante = ligne.rfind(']');
            if (fermante == std::string_view::npos)
                return;
            std::string nom = minuscules(ligne.substr(1, fermante - 1));
            m_section = nullptr;
            // A section seen before keeps its first occurrence; one nobody asks for is not even remembered.
            if (selection && !selection->contientSection(nom))
                return;
            m_nomSection = nom;
            auto [position, nouvelle] = m_fichier.m_sections.try_emplace(std::move(nom));
            m_section = nouvelle ? &position->second : nullptr;
            return;
        }
        const size_t egal = ligne.find('=');
        if (!m_section || egal == std::string_view::npos)
            return;
        const std::string_view cle = sansBlancs(ligne.substr(0, egal));
        std::string_view valeur = sansBlancs(ligne.substr(egal + 1));
        if (cle.empty())
            return;
        std::string nom = minuscules(cle);
        if (selection && !selection->contient(m_nomSection, nom))
            return;
        if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
            valeur = valeur.substr(1, valeur.size() - 2);
        if (!m_section->contains(nom))
            m_section->emplace(std::move(nom), coupe(valeur, m_huitBits));
    }

    FichierIni& m_fichier;
    const bool m_huitBits;
    Cles* m_section = nullptr; // null before the first section, inside a repeated one and in one not asked for
    std::string m_nomSection;
    std::string m_ligne;
    std::string m_dernier; // the last character that is not a blank, past the line's bound
    bool m_apresCR = false;
};

FichierIni::FichierIni(const std::filesystem::path& chemin, const SelectionCles* selection)
    : m_selection(selection)
{
    lit([&chemin](const std::function<void(std::string_view)>& morceau) { return litParMorceaux(chemin, morceau); });
}

FichierIni FichierIni::depuisOctets(std::string_view octets, const SelectionCles* selection)
{
    FichierIni fichier(selection);
    fichier.lit([octets](const std::function<void(std::string_view)>& morceau) {
        morceau(octets);
        return true;
    });
    return fichier;
}

void FichierIni::lit(const Parcours& parcours)
{
    DetecteurCodage detecteur;
    if (!parcours([&detecteur](std::string_view morceau) { detecteur.ajoute(morceau); }))
        return;
    const Codage codage = detecteur.codage();
    DecodeurMorceaux decodeur(codage);
    Analyse analyse(*this, codage == Codage::Windows1252);
    const bool lu = parcours([&](std::string_view morceau) { analyse.ajoute(decodeur.decode(morceau)); });
    analyse.ajoute(decodeur.termine());
    analyse.termine();
    if (!lu)
        m_sections.clear();
}

std::string FichierIni::ReadString(std::string_view section, std::string_view cle, std::string_view defaut) const
{
    const std::string nomSection = minuscules(section);
    const std::string nomCle = minuscules(cle);
    if (m_selection && !m_selection->contient(nomSection, nomCle))
        throw std::logic_error("lang.omt: [" + nomSection + "] " + nomCle + " is read but was not selected");
    if (const auto s = m_sections.find(nomSection); s != m_sections.end())
        if (const auto c = s->second.find(nomCle); c != s->second.end())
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
