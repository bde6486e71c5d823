// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Every translation shipped in translations/ against the English one, which has every key the program reads: the
// same keys and no other, every text there that the English has, the same %1 and %2 to fill in, and a file that
// loads without a message. A language added later is found by its folder and checked the same way; a key added
// to the English file is then missing from the others until they translate it.

#include "CibleMemoire.h"
#include "FichierIni.h"
#include "UnitLangue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>

using namespace ohmaton;

namespace {

const std::filesystem::path Traductions = OHMATON_TRADUCTIONS;

struct Cle {
    std::string section;
    std::string nom;
    // Spelt out: libc++ 14's strings have no <=>, so a defaulted one would be deleted there.
    bool operator<(const Cle& autre) const { return std::tie(section, nom) < std::tie(autre.section, autre.nom); }
    bool operator==(const Cle& autre) const { return section == autre.section && nom == autre.nom; }
};

std::string minuscules(std::string texte)
{
    std::transform(texte.begin(), texte.end(), texte.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c); });
    return texte;
}

std::string sansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    return debut == std::string::npos ? std::string()
                                      : texte.substr(debut, texte.find_last_not_of(" \t\r") + 1 - debut);
}

// The keys a file names, section by section, as the reader sees them (names in small letters, blanks dropped,
// comment lines skipped); a key named twice is reported, since only its first value would ever be read.
std::set<Cle> clesDu(const std::filesystem::path& chemin, std::vector<std::string>& doubles)
{
    std::ifstream fichier(chemin);
    std::set<Cle> cles;
    std::string ligne, section;
    while (std::getline(fichier, ligne)) {
        const std::string propre = sansBlancs(ligne);
        if (propre.empty() || propre[0] == ';')
            continue;
        if (propre[0] == '[' && propre.find(']') != std::string::npos) {
            section = minuscules(propre.substr(1, propre.rfind(']') - 1));
            continue;
        }
        const size_t egal = propre.find('=');
        if (egal == std::string::npos || section.empty())
            continue;
        if (!cles.insert({ section, minuscules(sansBlancs(propre.substr(0, egal))) }).second)
            doubles.push_back(section + "/" + propre.substr(0, egal));
    }
    return cles;
}

// The %1, %2... of a text, in the order of their numbers, each as often as it occurs.
std::multiset<std::string> marques(const std::string& texte)
{
    static const std::regex marque("%[0-9]");
    std::multiset<std::string> trouvees;
    for (auto m = std::sregex_iterator(texte.begin(), texte.end(), marque); m != std::sregex_iterator(); ++m)
        trouvees.insert(m->str());
    return trouvees;
}

std::string liste(const std::vector<std::string>& noms)
{
    std::string texte;
    for (const std::string& nom : noms)
        texte += " " + nom;
    return texte;
}

std::vector<std::string> languesLivrees()
{
    std::vector<std::string> langues;
    for (const auto& dossier : std::filesystem::directory_iterator(Traductions))
        if (dossier.path().filename() != "en" && std::filesystem::is_regular_file(dossier.path() / "lang.omt"))
            langues.push_back(dossier.path().filename().string());
    std::sort(langues.begin(), langues.end());
    return langues;
}

class TraductionLivree : public testing::TestWithParam<std::string>
{
protected:
    std::filesystem::path chemin() const { return Traductions / GetParam() / "lang.omt"; }
};

} // namespace

TEST(TraductionsLivrees, LesLanguesPromises)
{
    // The languages the package promises; any other folder is checked too, but these must be there.
    const std::vector<std::string> langues = languesLivrees();
    for (const char* langue : { "cs", "de", "es", "it", "nl", "pl", "pt", "pt_BR" })
        EXPECT_NE(std::find(langues.begin(), langues.end(), langue), langues.end()) << langue;
}

TEST_P(TraductionLivree, MemesClesQueLAnglais)
{
    std::vector<std::string> doubles;
    const std::set<Cle> anglaises = clesDu(Traductions / "en" / "lang.omt", doubles);
    const std::set<Cle> traduites = clesDu(chemin(), doubles);
    EXPECT_EQ(liste(doubles), "") << "keys named twice";
    ASSERT_GT(anglaises.size(), 100u); // the English file was read

    std::vector<std::string> manquantes, inconnues;
    for (const Cle& cle : anglaises)
        if (!traduites.count(cle))
            manquantes.push_back(cle.section + "/" + cle.nom);
    for (const Cle& cle : traduites)
        if (!anglaises.count(cle))
            inconnues.push_back(cle.section + "/" + cle.nom);
    EXPECT_EQ(liste(manquantes), "") << "keys of the English file missing here";
    EXPECT_EQ(liste(inconnues), "") << "keys the English file does not have";
}

TEST_P(TraductionLivree, TextesEtMarquesCommeLAnglais)
{
    std::vector<std::string> doubles;
    const std::set<Cle> anglaises = clesDu(Traductions / "en" / "lang.omt", doubles);
    const FichierIni anglais(Traductions / "en" / "lang.omt");
    const FichierIni traduit(chemin());
    const std::string absent = "\x01";
    for (const Cle& cle : anglaises) {
        SCOPED_TRACE(cle.section + "/" + cle.nom);
        const std::string original = anglais.ReadString(cle.section, cle.nom, absent);
        const std::string texte = traduit.ReadString(cle.section, cle.nom, absent);
        if (texte == absent)
            continue; // MemesClesQueLAnglais names it
        EXPECT_EQ(texte.empty(), original.empty()) << '"' << texte << '"';
        EXPECT_EQ(marques(texte), marques(original)) << '"' << texte << '"';
    }
    // The help's paragraph count is the number of paragraphs the file gives.
    int paragraphes = 0;
    while (anglais.ReadString("Sheet2", "P" + std::to_string(paragraphes + 1), absent) != absent)
        ++paragraphes;
    EXPECT_EQ(traduit.ReadInteger("Sheet2", "NbPar", -1), paragraphes);
}

// Loaded as the window loads it: no message, and twelve colour names a reader can tell apart in the sentence.
TEST_P(TraductionLivree, SeChargeSansMessage)
{
    CibleMemoire cible;
    ChargerTraduction(chemin(), cible);
    EXPECT_EQ(cible.messagesAffiches, std::vector<std::string> {});
    const NomsCouleurs& noms = cible.nomsCouleurs;
    std::set<std::string> differents(noms.NomsChiffres.begin(), noms.NomsChiffres.end());
    differents.insert(noms.NomsMultipl.begin(), noms.NomsMultipl.begin() + 2); // silver and gold
    differents.insert(noms.NomMultiplSansSelection);
    EXPECT_EQ(differents.size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Langues, TraductionLivree, testing::ValuesIn(languesLivrees()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });
