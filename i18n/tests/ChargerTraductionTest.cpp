// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "CibleMemoire.h"
#include "FichierIni.h"
#include "UnitLangue.h"

#include <gtest/gtest.h>

#include <map>

using namespace ohmaton;

namespace {

using Etat = std::map<std::string, std::string>;

const std::filesystem::path Fixtures = OHMATON_FIXTURES;

Etat charge(const std::filesystem::path& chemin, CibleMemoire& cible)
{
    ChargerTraduction(chemin, cible);
    return cible.etat();
}

Etat charge(const char* fixture)
{
    CibleMemoire cible;
    Etat etat = charge(Fixtures / fixture, cible);
    EXPECT_EQ(cible.messagesAffiches, std::vector<std::string> {}) << fixture;
    return etat;
}

Etat avec(Etat etat, const Etat& changements)
{
    for (const auto& [nom, valeur] : changements)
        etat[nom] = valeur;
    return etat;
}

// The entries that differ, one a line, so that a failure shows what changed and nothing else.
std::string differences(const Etat& attendu, const Etat& obtenu)
{
    std::string texte;
    for (const auto& [nom, valeur] : attendu) {
        const auto o = obtenu.find(nom);
        if (o == obtenu.end())
            texte += nom + ": missing\n";
        else if (o->second != valeur)
            texte += nom + ": expected \"" + valeur + "\", got \"" + o->second + "\"\n";
    }
    for (const auto& [nom, valeur] : obtenu)
        if (!attendu.count(nom))
            texte += nom + ": unexpected \"" + valeur + "\"\n";
    return texte;
}

// The help as the memo holds it: each paragraph followed by an empty line.
std::string aide(const std::vector<std::string>& paragraphes)
{
    std::string texte;
    for (const std::string& p : paragraphes)
        texte += p + "\n\n";
    texte.pop_back();
    return texte;
}

// What every loaded file does, even an empty one: the five framed captions gain a blank in front, the reader
// strips the trailing blank of "Tolérance : ", the menu copies the quit button, and the value labels move to
// 4 pixels after their captions (6 pixels a character in the model).
const Etat EffetsDuFichierVide = {
    { "GroupBoxValRech", "  Valeur recherchée " }, { "RadioGroupNbAnneaux", "  Nombre d'anneaux " },
    { "GroupBoxCouleurs", "  Couleurs des anneaux, dans l'ordre " }, { "GroupBoxResultat", "  Résultat " },
    { "GroupBoxNormalisees", "  Valeurs normalisées " }, { "LabelTolerance1", "Tolérance :" },
    { "Quitter1", "&Quitter" }, { "LabelValeur.Left", std::to_string(16 + 6 * 15 + 4) }, // "Valeur (Ohms) :"
    { "LabelTolerance.Left", std::to_string(16 + 6 * 11 + 4) }, // "Tolérance :"
    { "LabelTrademail.Left", std::to_string(56 + 6 * 8 + 4) }, // "e-mail :"
    { "LabelTradweb.Left", std::to_string(56 + 6 * 5 + 4) }, // "web :"
};

struct CasFichier {
    const char* fichier;
    Etat changements; // relative to what the empty file gives
};

std::vector<CasFichier> casFichiers()
{
    std::vector<std::string> mille(1000);
    mille.front() = "un";
    mille.back() = "mille";
    std::vector<std::string> vingtSix(26);
    vingtSix.front() = "un";
    vingtSix.back() = "vingt-six";
    std::string chiffres;
    while (chiffres.size() < 3000)
        chiffres += "0123456789";

    return {
        { "absent.omt", {} },
        { "val-vide.omt", { { "GroupBoxValRech", "  " } } },
        { "majuscules.omt", { { "GroupBoxValRech", " x " } } },
        { "nbpar-absent.omt", {} },
        { "nbpar-zero.omt", {} },
        { "nbpar-negatif.omt", {} },
        { "nbpar-lettres.omt", {} },
        { "nbpar-chiffres-lettres.omt", {} },
        { "nbpar-0x-seul.omt", {} },
        { "nbpar-0x1A.omt", { { "MemoAide", aide(vingtSix) } } },
        { "nbpar-dollar.omt", { { "MemoAide", aide({ "un", "deux" }) } } },
        { "nbpar-espaces.omt", { { "MemoAide", aide({ "un", "deux", "trois" }) } } },
        { "nbpar-enorme.omt", { { "MemoAide", aide(mille) } } },
        { "p1-p3.omt", { { "MemoAide", "premier\n\n\n\ntroisième\n" } } },
        { "paragraphe-3000.omt", { { "MemoAide", aide({ chiffres.substr(0, 2047) }) } } },
        { "guillemets.omt",
            { { "LabelOhms", "  Ohms  " }, { "BoutonOK", "Oui" }, { "LabelSerieE6", "\"" }, { "LabelSerieE12", "'" },
                { "LabelSerieE24", "\"Série E24 :'" }, { "LabelSerieE48", "" } } },
        { "couleurs-c1.omt",
            { { "NomsChiffres[1]", "brown" }, { "NomsMultipl[3]", "brown" }, { "NomsTolerance[2]", "brown" } } },
        { "couleurs-c8.omt", { { "NomsChiffres[8]", "grey" }, { "NomsTolerance[7]", "grey" } } },
        { "couleurs-c3.omt", { { "NomsChiffres[3]", "orangé" }, { "NomsMultipl[5]", "orangé" } } },
        { "couleurs-c-2.omt", { { "NomsMultipl[0]", "silver" }, { "NomsTolerance[0]", "silver" } } },
        { "couleurs-hors.omt", {} },
        { "homonymes.omt", {} },
        { "quitter.omt", { { "BoutonQuitter", "&Exit" }, { "Quitter1", "&Exit" } } },
        { "restitue-1252.omt", { { "GroupBoxValRech", " Valeur recherchée " } } },
        { "credits.omt",
            { { "TabSheetTraduction", "Crédits" }, { "LabelTrad0", "English" }, { "LabelTrademail1", "courriel :" },
                { "LabelTrademail", "moi@example.org" }, { "LabelTrademail.Left", std::to_string(56 + 6 * 10 + 4) },
                { "LabelTradweb", "https://example.org/" }, { "LabelTradTxt", "Merci." } } },
    };
}

} // namespace

TEST(ChargerTraduction, FichierVide)
{
    const Etat integre = CibleMemoire().etat();
    const Etat obtenu = charge("vide.omt");
    EXPECT_EQ(differences(avec(integre, EffetsDuFichierVide), obtenu), "");
    // The credits page keeps its placeholders.
    EXPECT_EQ(obtenu.at("LabelTrad0"), "......");
    EXPECT_EQ(obtenu.at("LabelTrademail1"), "e-mail :");
    EXPECT_EQ(obtenu.at("LabelTrademail"), "...");
    EXPECT_EQ(obtenu.at("LabelTradweb1"), "web :");
}

TEST(ChargerTraduction, Fixtures)
{
    const Etat vide = charge("vide.omt");
    for (const CasFichier& cas : casFichiers()) {
        SCOPED_TRACE(cas.fichier);
        EXPECT_EQ(differences(avec(vide, cas.changements), charge(cas.fichier)), "");
    }
}

// A failing step shows the message once, keeps the steps before it and skips every later one.
TEST(ChargerTraduction, UnEchecGardeCeQuiEstFaitEtSauteLaSuite)
{
    const struct {
        const char* controleAbsent;
        Etat changements; // relative to the built-in state
    } cas[] = {
        // The notification menu without its show item: steps 1 to 36 are applied, from 37 on nothing.
        { "Afficher1",
            { { "GroupBoxValRech", "  Valeur recherchée " }, { "RadioGroupNbAnneaux", "  Nombre d'anneaux " },
                { "GroupBoxCouleurs", "  Couleurs des anneaux, dans l'ordre " }, { "GroupBoxResultat", "  Résultat " },
                { "GroupBoxNormalisees", "  Valeurs normalisées " }, { "LabelTolerance1", "Tolérance :" },
                { "LabelOhms", "Ohm" }, { "BoutonQuitter", "&Exit" }, { "Annuler1", "Cancel" } } },
        // Without the tolerance value label the re-alignment stops there: the value label moved, the two links
        // did not; the colours and the menu copy were done before.
        { "LabelTolerance",
            avec(EffetsDuFichierVide,
                { { "LabelOhms", "Ohm" }, { "BoutonQuitter", "&Exit" }, { "Annuler1", "Cancel" },
                    { "Afficher1", "Show" }, { "Quitter1", "&Exit" }, { "NomsChiffres[0]", "black" },
                    { "NomsMultipl[2]", "black" }, { "LabelTrademail.Left", "112" },
                    { "LabelTradweb.Left", "112" } }) },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.controleAbsent);
        CibleMemoire cible;
        cible.retire(c.controleAbsent);
        Etat attendu = avec(cible.etat(), c.changements);
        attendu.erase(std::string(c.controleAbsent) + ".Left");
        const Etat obtenu = charge(Fixtures / "echec.omt", cible);
        EXPECT_EQ(differences(attendu, obtenu), "");
        EXPECT_EQ(cible.messagesAffiches,
            std::vector<std::string> { "Erreur lors de la traduction.\r\nError during translation" });
    }
}

TEST(ChargerTraduction, TraductionAnglaise)
{
    const std::filesystem::path anglais = std::filesystem::path(OHMATON_TRADUCTIONS) / "en" / "lang.omt";

    // Every key the program reads is in the file, and the help's paragraphs as many as its count says.
    const FichierIni fichier(anglais);
    const int nbPar = fichier.ReadInteger("Sheet2", "NbPar", 0);
    EXPECT_EQ(nbPar, 13);
    for (const CleTraduction& c : clesTraduction()) {
        if (c.paragraphe > nbPar)
            continue;
        SCOPED_TRACE(c.section + "/" + c.cle);
        EXPECT_NE(fichier.ReadString(c.section, c.cle, "\x01"), "\x01");
    }

    CibleMemoire cible;
    const Etat etat = charge(anglais, cible);
    EXPECT_TRUE(cible.messagesAffiches.empty());
    EXPECT_EQ(etat.at("TabSheetRes"), "Resistor");
    EXPECT_EQ(etat.at("GroupBoxValRech"), " Value wanted ");
    EXPECT_EQ(etat.at("Quitter1"), "&Quit");
    EXPECT_EQ(etat.at("LabelDist").rfind("Ohmaton is free software", 0), 0u);
    EXPECT_EQ(etat.at("msgMaximum"), "99 M ohms maximum");
    EXPECT_EQ(cible.nomsCouleurs.NomsChiffres,
        (std::array<std::string, 10> {
            "black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white" }));
    EXPECT_EQ(cible.nomsCouleurs.NomsMultipl,
        (std::array<std::string, 10> {
            "silver", "gold", "black", "brown", "red", "orange", "yellow", "green", "blue", "violet" }));
    EXPECT_EQ(cible.nomsCouleurs.NomsTolerance,
        (std::array<std::string, 8> { "silver", "gold", "brown", "red", "green", "blue", "violet", "grey" }));
    ASSERT_EQ(cible.aide.size(), 26u);
    EXPECT_EQ(cible.aide[0].rfind("OHMATON", 0), 0u);
    EXPECT_EQ(cible.aide[25], "");
}

// The SMD page's section: every key in the English file, and its group box titles framed by one blank each side.
TEST(ChargerTraduction, SectionCmsAnglaise)
{
    const std::filesystem::path anglais = std::filesystem::path(OHMATON_TRADUCTIONS) / "en" / "lang.omt";
    const FichierIni fichier(anglais);
    for (const char* cle : { "Titre", "Marquage", "Lire", "Lectures", "Valeur", "Codage", "Tolerance", "Anneaux",
             "MarquagesValeur", "M3", "M4", "MEia96", "Codage3", "Codage4", "CodageR3", "CodageR4", "CodageEia96",
             "CodageStrap", "SansMarquage", "Aussi", "msgVide", "msgLongueur", "msgForme", "msgIndice" }) {
        SCOPED_TRACE(cle);
        EXPECT_NE(fichier.ReadString("CMS", cle, "\x01"), "\x01");
    }

    CibleMemoire cible;
    const Etat etat = charge(anglais, cible);
    EXPECT_TRUE(cible.messagesAffiches.empty());
    EXPECT_EQ(etat.at("TabSheetCms"), "SMD");
    EXPECT_EQ(etat.at("GroupBoxMarquage"), " Marking read on the resistor ");
    EXPECT_EQ(etat.at("BoutonAnneaux1"), "Show bands");
    EXPECT_EQ(etat.at("BoutonAnneaux2"), "Show bands");
    EXPECT_EQ(etat.at("codageRQuatreCaracteres"), "R, 4 characters");
    EXPECT_EQ(etat.at("msgMarquageIndice"), "An EIA-96 code starts with a number from 01 to 96.");
    EXPECT_EQ(cible.messagesLangue.texte(CodageMarquage::Strap), "0 ohm jumper");
    EXPECT_EQ(cible.messagesLangue.texte(RefusMarquage::Vide),
        "Type the marking read on the resistor, for example 472, 4701, 4R7 or 01C.");
}

// The combinations page's section: every key in the English file and applied; a file without it keeps the French.
TEST(ChargerTraduction, SectionAssociations)
{
    const std::filesystem::path anglais = std::filesystem::path(OHMATON_TRADUCTIONS) / "en" / "lang.omt";
    // clang-format off
    const std::map<std::string, std::pair<std::string, std::string>> attendus { // name: key, English
        { "TabSheetAssociations",     { "Titre",   "Combinations" } },
        { "LabelCibleAssociations",   { "Cible",   "Target value:" } },
        { "LabelSerieAssociations",   { "Serie",   "Series:" } },
        { "LabelPartiesAssociations", { "Parties", "Parts at most:" } },
        { "LabelEnteteNombre",        { "Nombre",  "Parts" } },
        { "LabelEnteteMontage",       { "Montage", "Arrangement" } },
        { "LabelEnteteResultat",      { "Valeur",  "Value" } },
        { "LabelEnteteEcart",         { "Ecart",   "Error" } },
        { "assocClic",                { "Clic",    "Click a value to take it to the calculator." } },
        { "assocCalcul",              { "Calcul",  "Computing..." } },
    };
    // clang-format on
    const FichierIni fichier(anglais);
    const Etat francais = charge("vide.omt");
    CibleMemoire cible;
    const Etat traduit = charge(anglais, cible);
    EXPECT_TRUE(cible.messagesAffiches.empty());
    for (const auto& [nom, cleEtTexte] : attendus) {
        SCOPED_TRACE(nom);
        EXPECT_NE(fichier.ReadString("Associations", cleEtTexte.first, "\x01"), "\x01");
        EXPECT_EQ(traduit.at(nom), cleEtTexte.second);
        EXPECT_NE(francais.at(nom), cleEtTexte.second);
    }
    EXPECT_EQ(francais.at("TabSheetAssociations"), "Associations");
    EXPECT_EQ(francais.at("assocCalcul"), "Calcul en cours...");
}

// The keys added since the first translation files: the about page's sentences, the pink of the multiplier
// left without selection and the texts for screen readers. The English file has each, and each is applied; a
// file without them keeps the French.
TEST(ChargerTraduction, ClesAjouteesAnglaisEtFrancais)
{
    const std::filesystem::path anglais = std::filesystem::path(OHMATON_TRADUCTIONS) / "en" / "lang.omt";
    // clang-format off
    const std::map<std::string, std::pair<std::string, std::string>> attendus { // name: French, English
        { "LabelCopyright",          { "© 2002-2026 L'équipe Ohmaton", "© 2002-2026 The Ohmaton team" } },
        { "LabelSign",               { "N'hésitez pas à signaler d'éventuels bugs ou à suggérer des améliorations !",
                                       "Please report any bugs you find and suggest improvements!" } },
        { "NomMultiplSansSelection", { "rose", "pink" } },
        { "Accessibilite.Chiffre1",  { "Premier chiffre", "First digit" } },
        { "Accessibilite.Chiffre2",  { "Deuxième chiffre", "Second digit" } },
        { "Accessibilite.Chiffre3",  { "Troisième chiffre", "Third digit" } },
        { "Accessibilite.Nom",       { "%1 : %2", "%1: %2" } },
        { "Accessibilite.Ecart",     { "Écart : %1", "Deviation: %1" } },
        { "Accessibilite.Voisines",  { "Voisines dans la série : %1 et %2", "Neighbours in the series: %1 and %2" } },
        { "Accessibilite.VoisineDessous", { "Voisine inférieure dans la série : %1", "Next lower in the series: %1" } },
        { "Accessibilite.VoisineDessus",  { "Voisine supérieure dans la série : %1", "Next higher in the series: %1" } },
        { "Accessibilite.Plage",     { "Plage de tolérance : %1 à %2", "Tolerance range: %1 to %2" } },
    };
    // clang-format on
    const Etat francais = charge("vide.omt");
    CibleMemoire cible;
    const Etat traduit = charge(anglais, cible);
    EXPECT_TRUE(cible.messagesAffiches.empty());
    for (const auto& [nom, textes] : attendus) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(francais.at(nom), textes.first);
        EXPECT_EQ(traduit.at(nom), textes.second);
    }
}

// A number's decimal mark takes the separator in force; a group of thousands, and what is no number, stay.
TEST(SeparateurDansTexte, DecimalMarksBetweenDigits)
{
    const struct {
        const char* texte;
        char separateur;
        const char* attendu;
    } cas[] = {
        { "0,1 Ohm minimum", '.', "0.1 Ohm minimum" },
        { "0.1 ohm minimum", ',', "0,1 ohm minimum" },
        { "Mindestens 0,1 Ohm", ';', "Mindestens 0;1 Ohm" },
        { "de 0,5 à 12.75 V", '.', "de 0.5 à 12.75 V" },
        { "0,125 %", '.', "0.125 %" }, // three decimals after 0: no group of thousands
        { "au plus 2,000 valeurs", '.', "au plus 2,000 valeurs" }, // may be thousands: left as written
        { "1.000.000", ',', "1.000.000" },
        { "(472, 4701, 4R7, 49R9, 01C)", '.', "(472, 4701, 4R7, 49R9, 01C)" }, // a list, not decimals
        { "R, 3 caractères", '.', "R, 3 caractères" },
        { "Fin.", ',', "Fin." },
        { "", ',', "" },
    };
    for (const auto& c : cas)
        EXPECT_EQ(SeparateurDansTexte(c.texte, c.separateur), c.attendu) << c.texte;
}

// Every message of a translation, and none of the other texts, takes the separator; the built-in texts compare
// equal to themselves only until one changes.
TEST(MessagesLangue, MetsSeparateurAChaqueMessage)
{
    const std::filesystem::path anglais = std::filesystem::path(OHMATON_TRADUCTIONS) / "en" / "lang.omt";
    CibleMemoire cible;
    ChargerTraduction(anglais, cible);
    MessagesLangue messages = cible.messagesLangue;
    EXPECT_FALSE(messages == MessagesLangue {});
    messages.metsSeparateur(',');
    EXPECT_EQ(messages.msgMinimum, "0,1 ohm minimum");
    EXPECT_EQ(messages.divStock, cible.messagesLangue.divStock); // 2000 and 10 M have no decimal mark

    MessagesLangue francais;
    EXPECT_TRUE(francais == MessagesLangue {});
    francais.metsSeparateur('.');
    EXPECT_EQ(francais.msgMinimum, "0.1 Ohm minimum");
    EXPECT_FALSE(francais == MessagesLangue {});
}
