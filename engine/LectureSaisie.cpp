#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "LectureDecimale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ohmaton {

namespace {

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view chiffres(std::string_view texte, size_t& pos)
{
    const size_t debut = pos;
    while (pos < texte.size() && estChiffre(texte[pos]))
        ++pos;
    return texte.substr(debut, pos - debut);
}

// Roughly the decimal exponent of a number written as "ddd.ddde[+-]ddd": enough to tell a number too large
// for any floating type from one too small, which is all it is asked.
long long grandeurDecimale(std::string_view nombre)
{
    const size_t e = nombre.find('e');
    long long exposant = 0;
    if (e != std::string_view::npos) {
        const bool negatif = nombre[e + 1] == '-';
        for (char c : nombre.substr(e + 1))
            if (estChiffre(c) && exposant < 1000000000000000) // beyond any length of text, so the sign holds
                exposant = exposant * 10 + (c - '0');
        if (negatif)
            exposant = -exposant;
    }
    const std::string_view mantisse = nombre.substr(0, e);
    const size_t premier = mantisse.find_first_of("123456789");
    if (premier == std::string_view::npos)
        return 0;
    const size_t point = std::min(mantisse.find('.'), mantisse.size());
    return exposant + static_cast<long long>(point) - static_cast<long long>(premier) - (premier > point ? 0 : 1);
}

// Whether a number rounds to a finite double: everything below the midpoint between the largest double and
// 2^1024 does (the midpoint itself rounds to the even neighbour, which is infinity).
bool tientDansUnDouble(Etendu x)
{
    static const Etendu limite = std::ldexp(Etendu { 1 }, 1024) - std::ldexp(Etendu { 1 }, 1024 - 54);
    return std::fabs(x) < limite;
}

} // namespace

char32_t FiltreTouche(char32_t touche, char separateur)
{
    if (touche < 32 || (touche >= '0' && touche <= '9'))
        return touche;
    switch (touche) {
    case ',':
    case '.':
        return static_cast<unsigned char>(separateur);
    case 'k':
    case 'K':
        return 'K';
    case 'm':
    case 'M':
        return 'M';
    default:
        return 0;
    }
}

std::optional<Etendu> LitNombre(std::string_view texte, char separateur)
{
    texte = texte.substr(0, texte.find('\0'));
    size_t pos = 0;
    while (pos < texte.size() && texte[pos] == ' ')
        ++pos;
    bool negatif = false;
    if (pos < texte.size() && (texte[pos] == '+' || texte[pos] == '-'))
        negatif = texte[pos++] == '-';
    if (pos == texte.size())
        return std::nullopt; // "" and "+" are not numbers, though "," is

    // The grammar is checked here; the digits it accepted are then converted by LitDecimal, which rounds
    // correctly and, unlike strtod, never looks at the C library's locale.
    std::string normalise(chiffres(texte, pos));
    if (pos < texte.size() && texte[pos] == separateur) {
        ++pos;
        normalise += '.';
        normalise += chiffres(texte, pos);
    }
    if (normalise.empty() || normalise == ".")
        normalise = "0";
    if (pos < texte.size() && (texte[pos] == 'E' || texte[pos] == 'e')) {
        ++pos;
        std::string exposant;
        if (pos < texte.size() && (texte[pos] == '+' || texte[pos] == '-'))
            exposant += texte[pos++];
        const auto chiffresExposant = chiffres(texte, pos);
        if (!chiffresExposant.empty())
            normalise += 'e' + exposant + std::string(chiffresExposant);
    }
    while (pos < texte.size() && texte[pos] == ' ')
        ++pos;
    if (pos != texte.size())
        return std::nullopt;

    Etendu valeur = 0;
    const auto [fin, erreur] = LitDecimal(normalise.data(), normalise.data() + normalise.size(), valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Too large to hold is an error. Too small is not, but neither is it zero: it keeps its sign and the
        // smallest magnitude there is, so that the minimum check refuses it like any other tiny value.
        if (grandeurDecimale(normalise) >= 0)
            return std::nullopt;
        valeur = std::numeric_limits<Etendu>::denorm_min();
    } else if (erreur != std::errc {} || fin != normalise.data() + normalise.size() || !tientDansUnDouble(valeur)) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

std::optional<double> LitValeurSaisie(std::string_view saisie, char separateur)
{
    std::string texte = saisie.empty() ? std::string("0") : std::string(saisie);
    const size_t k = texte.find('K');
    const size_t m = texte.find('M');
    const bool aSeparateur = texte.find(separateur) != std::string::npos;
    if (k != std::string::npos && m != std::string::npos)
        return std::nullopt;

    Etendu facteur = 1;
    const size_t lettre = k != std::string::npos ? k : m;
    if (lettre != std::string::npos) {
        facteur = k != std::string::npos ? 1e3L : 1e6L;
        // The letter stands for the separator ("4K7"); when the text has a separator already, anywhere, the
        // letter ends the number instead ("4,7K" reads 4,7; "K,5" reads nothing).
        if (aSeparateur)
            texte.resize(lettre);
        else
            texte[lettre] = separateur;
    }
    const auto nombre = LitNombre(texte, separateur);
    if (!nombre)
        return std::nullopt;
    const Etendu ohms = *nombre * facteur;
    if (!tientDansUnDouble(ohms))
        return std::nullopt;
    const double valeur = static_cast<double>(ohms);
    // '1E-400' is no more zero than '1E-5' is: a value that vanishes in a double stays the smallest one of its
    // sign, which the minimum check refuses instead of showing it as 0 ohm.
    if (valeur == 0 && ohms != 0)
        return std::signbit(ohms) ? -std::numeric_limits<double>::denorm_min()
                                  : std::numeric_limits<double>::denorm_min();
    return valeur;
}

Message CodeCouleurs::AppliqueSaisie(std::string_view texte)
{
    const auto valeur = LitValeurSaisie(texte, m_separateur);
    return valeur ? PositionneAnneaux(*valeur) : Message::ErreurVal;
}

} // namespace ohmaton
