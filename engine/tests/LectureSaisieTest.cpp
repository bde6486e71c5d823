#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "EtatModele.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

using namespace ohmaton;
using namespace std::string_literals;

namespace {

constexpr double PlusPetit = std::numeric_limits<double>::denorm_min();

CodeCouleurs demarre(int nbAnneaux)
{
    CodeCouleurs code;
    code.Demarre();
    code.setRadioGroupNbAnneaux(nbAnneaux - 4);
    return code;
}

// A text with its control and non-ASCII bytes made visible, cut short: for failure messages.
std::string lisible(std::string_view texte)
{
    std::string resultat;
    for (const char c : texte.substr(0, 80)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127) {
            resultat += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            resultat += code;
        }
    }
    if (texte.size() > 80)
        resultat += "... (" + std::to_string(texte.size()) + " bytes)";
    return "'" + resultat + "'";
}

} // namespace

TEST(FiltreTouche, LetsDigitsAndControlsThroughAndMapsSeparatorsAndLetters)
{
    const struct {
        char32_t touche;
        char separateur;
        char32_t attendu;
    } cas[] = {
        { '0', ',', '0' }, { '9', ',', '9' }, { '\b', ',', '\b' }, { '\r', ',', '\r' }, { 0x1B, ',', 0x1B },
        { 0x16, ',', 0x16 }, // Ctrl+V: pasting is left to the field
        { ',', ',', ',' }, { '.', ',', ',' }, { ',', '.', '.' }, { '.', '.', '.' }, { 'k', ',', 'K' },
        { 'K', ',', 'K' }, { 'm', ',', 'M' }, { 'M', ',', 'M' }, { 'x', ',', 0 }, { 'e', ',', 0 }, { 'E', ',', 0 },
        { '-', ',', 0 }, { '+', ',', 0 }, { ' ', ',', 0 }, { 0x7F, ',', 0 }, { U'é', ',', 0 }, { U'٫', ',', 0 },
        { U'😀', ',', 0 }, { U'０', ',', 0 }, // a full-width digit is no digit
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<unsigned long>(c.touche));
        EXPECT_EQ(FiltreTouche(c.touche, c.separateur), c.attendu);
    }
}

TEST(LitValeurSaisie, ReadsTheNotationsOfTheSearchField)
{
    const struct {
        std::string texte;
        std::optional<double> attendu;
    } cas[] = {
        { "12300", 12300 }, { "4,7K", 4700 }, { "4K7", 4700 }, { "47K", 47000 }, // "47," is 47
        { "K5", 500 }, // ",5"
        { "K", 0 }, // ","
        { "M", 0 }, { "1M", 1000000 }, { "2M2", 2200000 }, { "12,3K", 12300 },
        { "1K5,2", 1000 }, // a separator anywhere: cut at the K
        { "1,2K3", 1200 }, // what follows the K is ignored
        { "K,5", std::nullopt }, // cut at the K, nothing is left
        { "1M2K", std::nullopt }, { "1K2K", std::nullopt }, // "1,2K"
        { "12k", std::nullopt }, // pasted: lower case is no kilo
        { "1m", std::nullopt }, { "", 0 }, { "0,1005", 0.1005 }, { "1E-5", 1e-5 },
        { "1E305M", std::nullopt }, // the product is beyond a double
        { "1,7976931348623158E308", std::numeric_limits<double>::max() }, // rounds to the largest double
        { "1,7976931348623159E308", std::nullopt },
        // too small for a double, but not zero: the minimum check must see it
        { "1E-400", PlusPetit }, { "-1E-400", -PlusPetit }, { "1E-99999", PlusPetit },
        { "1E-400K", std::nullopt }, // "1E-400," has a separator after the exponent
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        EXPECT_EQ(LitValeurSaisie(c.texte, ','), c.attendu);
    }
    EXPECT_EQ(LitValeurSaisie("4.7K", '.'), 4700);
    EXPECT_EQ(LitValeurSaisie("4K7", '.'), 4700);
    EXPECT_EQ(LitValeurSaisie("4,7K", '.'), std::nullopt); // the K becomes the separator: "4,7."
}

TEST(LitNombre, AcceptsItsOwnGrammarAndNothingElse)
{
    const struct {
        std::string texte;
        std::optional<Etendu> attendu;
    } cas[] = {
        { "47", 47 },
        { " 47 ", 47 },
        { "   47", 47 },
        { "+5", 5 },
        { "-5", -5 },
        { ",", 0 },
        { ",5", 0.5L },
        { "12,", 12 },
        { "-,5", -0.5L },
        { "1E3", 1000 },
        { "1e3", 1000 },
        { "1E+3", 1000 },
        { "1E-3", 0.001L },
        { "1E", 1 }, // an exponent's digits may be missing
        { "1E+", 1 },
        { "1E- ", 1 },
        { ",E5", 0 },
        { "1,5E2", 150 },
        { "0001,2500", 1.25L },
        { "5\0garbage"s, 5 }, // the text ends at its first NUL
        { "", std::nullopt },
        { "+", std::nullopt },
        { "-", std::nullopt },
        { "   ", std::nullopt },
        { "\0"s
          "5",
            std::nullopt },
        { "1.5", std::nullopt }, // a point is no separator when the separator is a comma
        { ".", std::nullopt },
        { "1,5,", std::nullopt },
        { "1 5", std::nullopt },
        { "+ 5", std::nullopt },
        { "++5", std::nullopt },
        { "\t5", std::nullopt }, // blanks are spaces only
        { "5\n", std::nullopt },
        { "\xA0"
          "5",
            std::nullopt },
        { "inf", std::nullopt },
        { "INF", std::nullopt },
        { "nan", std::nullopt },
        { "0x10", std::nullopt },
        { "1E2,5", std::nullopt },
        { "1E2E3", std::nullopt },
        { "1EE", std::nullopt },
        { "1E 3", std::nullopt },
        { "E", 0 },
        { "1E400", std::nullopt }, // beyond a double
        { "1E5000", std::nullopt }, // beyond any floating type
        { "-1E400", std::nullopt },
        { std::string(400, '9'), std::nullopt },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte));
        EXPECT_EQ(LitNombre(c.texte, ','), c.attendu);
    }
}

TEST(LitNombre, AgreesWithTheCLibraryOnOrdinaryNumbers)
{
    std::mt19937 generateur(1102); // a fixed start: every run draws the same numbers
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n)(generateur); };
    const auto chiffres = [&](int n) {
        std::string c;
        for (int i = 0; i < n; ++i)
            c += static_cast<char>('0' + tire(9));
        return c;
    };
    for (int essai = 0; essai < 20000; ++essai) {
        const std::string signe = tire(2) == 0 ? "-" : tire(1) ? "+" : "";
        const std::string entier = chiffres(1 + tire(14));
        const std::string decimales = tire(1) ? chiffres(tire(14)) : "";
        const std::string exposant = tire(1) ? "e" + std::string(tire(1) ? "-" : "") + std::to_string(tire(280)) : "";
        const std::string c = signe + entier + "." + decimales + exposant;
        const std::string saisie
            = std::string(tire(2), ' ') + signe + entier + "," + decimales + exposant + std::string(tire(2), ' ');
        const auto lu = LitNombre(saisie, ',');
        ASSERT_TRUE(lu.has_value()) << saisie;
        // The C library's reader of the same type: a long double read rounded to double would round twice.
        const Etendu attendu
            = std::is_same_v<Etendu, double> ? std::strtod(c.c_str(), nullptr) : std::strtold(c.c_str(), nullptr);
        ASSERT_EQ(*lu, attendu) << saisie;
    }
}

TEST(LitNombre, IgnoresTheCLibraryLocale)
{
    // QCoreApplication calls setlocale(LC_ALL, ""): under a French C locale the reader must still read its
    // own separator, and only that.
    const char* ancienne = std::setlocale(LC_NUMERIC, nullptr);
    const std::string sauvegarde = ancienne ? ancienne : "C";
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    char* fin = nullptr;
    std::strtod("0.5", &fin);
    ASSERT_EQ(*fin, '.') << "the C library should now stop at a point";

    EXPECT_EQ(LitNombre("4.7", '.'), static_cast<Etendu>(4.7L));
    EXPECT_EQ(LitNombre("4,7", '.'), std::nullopt);
    EXPECT_EQ(LitNombre("4,7", ','), static_cast<Etendu>(4.7L));
    EXPECT_EQ(LitNombre("4.7", ','), std::nullopt);
    EXPECT_EQ(LitNombre("1,5E-3", ','), static_cast<Etendu>(1.5e-3L));
    EXPECT_EQ(LitValeurSaisie("4,7K", ','), 4700);
    EXPECT_EQ(LitValeurSaisie("0.1005", '.'), 0.1005);
    std::setlocale(LC_NUMERIC, sauvegarde.c_str());
}

TEST(AppliqueSaisie, AppliesTheValueOrRefusesItWithItsMessage)
{
    const struct {
        std::string texte;
        int bandes;
        Message message;
        int d1, d2, d3, multipl;
        const char* valeur;
    } cas[] = {
        { "4,7K", 4, Message::Aucun, 4, 7, 0, 4, "4,7 K" },
        { "4,7K", 5, Message::Aucun, 4, 7, 0, 3, "4,7 K" },
        { "4K7", 4, Message::Aucun, 4, 7, 0, 4, "4,7 K" },
        { "2M2", 4, Message::Aucun, 2, 2, 0, 7, "2,2 M" },
        { "", 4, Message::Aucun, 0, 0, 0, 2, "0" },
        { "K", 4, Message::Aucun, 0, 0, 0, 2, "0" },
        { " 47 ", 4, Message::Aucun, 4, 7, 0, 2, "47" },
        { "+5", 5, Message::Aucun, 5, 0, 0, 0, "5" },
        { "1E3", 4, Message::Aucun, 1, 0, 0, 4, "1 K" },
        { "12345", 4, Message::Aucun, 1, 2, 3, 5, "12 K" },
        { "12345", 5, Message::Aucun, 1, 2, 3, 4, "12,3 K" },
        { "0,47", 5, Message::Aucun, 4, 7, 0, SansSelection, "0,47" },
        { "0,1005", 5, Message::Aucun, 1, 0, 1, SansSelection, "0,101" },
        { "1000,5", 5, Message::Aucun, 1, 0, 0, 3, "1 K" },
        { "9999,6", 4, Message::Aucun, 1, 0, 0, 5, "10 K" },
        { "99000000", 4, Message::Aucun, 9, 9, 0, 8, "99 M" },
        { "99M", 4, Message::Aucun, 9, 9, 0, 8, "99 M" },
        { "99500000", 4, Message::Maximum },
        { "1E300", 4, Message::Maximum },
        { "0,05", 4, Message::Minimum },
        { "1E-5", 4, Message::Minimum },
        { "1E-400", 4, Message::Minimum },
        { "-5", 4, Message::Minimum },
        { "-0,0001", 5, Message::Minimum },
        { "-1K", 4, Message::Minimum },
        { "1E400", 4, Message::ErreurVal },
        { "K,5", 4, Message::ErreurVal },
        { "1M2K", 4, Message::ErreurVal },
        { "1K2K", 4, Message::ErreurVal },
        { "12k", 4, Message::ErreurVal },
        { "1.5", 4, Message::ErreurVal },
        { ".", 4, Message::ErreurVal },
        { " ", 4, Message::ErreurVal },
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(lisible(c.texte) + ", " + std::to_string(c.bandes) + " bands");
        CodeCouleurs code = demarre(c.bandes);
        ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun); // a state that a reset to zero would change
        const auto avant = etatModele(code);
        EXPECT_EQ(code.AppliqueSaisie(c.texte), c.message);
        if (c.message != Message::Aucun) {
            EXPECT_EQ(etatModele(code), avant);
            continue;
        }
        EXPECT_EQ(code.anneaux.ComboBoxChiffre1, c.d1);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre2, c.d2);
        EXPECT_EQ(code.anneaux.ComboBoxChiffre3, c.d3);
        EXPECT_EQ(code.anneaux.ComboBoxMultipl, c.multipl);
        EXPECT_EQ(code.legendes().LabelValeur, c.valeur);
    }
}

TEST(AppliqueSaisie, ReadsWithTheModelsSeparator)
{
    CodeCouleurs code = demarre(4);
    code.setSeparateur('.');
    EXPECT_EQ(code.AppliqueSaisie("4.7K"), Message::Aucun);
    EXPECT_EQ(code.legendes().LabelValeur, "4.7 K");
    const auto avant = etatModele(code);
    EXPECT_EQ(code.AppliqueSaisie("3,3"), Message::ErreurVal);
    EXPECT_EQ(etatModele(code), avant);
}

// Any text at all, of any length up to a few thousand bytes, gives either a value or one of the three
// messages; nothing throws, and a refusal leaves the whole model as it was.
TEST(AppliqueSaisie, AnyTextGivesAValueOrAMessageAndARefusalChangesNothing)
{
    std::mt19937 generateur(20021102); // a fixed start: every run draws the same texts
    const auto tire = [&](int n) { return std::uniform_int_distribution<int>(0, n)(generateur); };
    static const std::string alphabet = "0123456789KM,.Ee+- \0km9,"s;
    const int longueursMax[] = { 4, 12, 40, 3000 };

    CodeCouleurs code = demarre(5);
    ASSERT_EQ(code.PositionneAnneaux(4750), Message::Aucun);
    int acceptes = 0, refuses[4] = {};
    for (int essai = 0; essai < 40000; ++essai) {
        const int longueur = tire(longueursMax[tire(3)]);
        std::string texte;
        for (int i = 0; i < longueur; ++i)
            texte += essai % 4 == 0 ? static_cast<char>(tire(255))
                                    : alphabet[static_cast<size_t>(tire(static_cast<int>(alphabet.size()) - 1))];
        code.setSeparateur(essai % 3 == 0 ? '.' : ',');
        if (essai % 97 == 0)
            code.setRadioGroupNbAnneaux(1 - code.radioGroupNbAnneaux());

        const auto avant = etatModele(code);
        std::optional<double> lu;
        Message message = Message::Aucun;
        ASSERT_NO_THROW(lu = LitValeurSaisie(texte, code.separateur())) << lisible(texte);
        ASSERT_NO_THROW(message = code.AppliqueSaisie(texte)) << lisible(texte);
        if (message == Message::Aucun) {
            ++acceptes;
            ASSERT_TRUE(lu) << lisible(texte);
            ASSERT_TRUE(*lu == 0 || (*lu >= 0.1 && *lu <= 99000000)) << lisible(texte) << " read as " << *lu;
            continue;
        }
        ++refuses[static_cast<int>(message)];
        ASSERT_EQ(message == Message::ErreurVal, !lu) << lisible(texte);
        ASSERT_EQ(etatModele(code), avant) << lisible(texte);
    }
    // The texts reached every outcome, so each branch above was really exercised.
    EXPECT_GT(acceptes, 100);
    EXPECT_GT(refuses[static_cast<int>(Message::ErreurVal)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Minimum)], 100);
    EXPECT_GT(refuses[static_cast<int>(Message::Maximum)], 100);
}
