// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "LectureDecimale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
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

// Whether a number rounds to a finite double: everything below the midpoint between the largest double and
// 2^1024 does (the midpoint itself rounds to the even neighbour, which is infinity).
bool tientDansUnDouble(Etendu x)
{
    static const Etendu limite = std::ldexp(Etendu { 1 }, 1024) - std::ldexp(Etendu { 1 }, 1024 - 54);
    return std::fabs(x) < limite;
}

constexpr char32_t PlusMoins = U'\u00B1';
constexpr char32_t Omega = U'\u03A9';
constexpr char32_t SigneOhm = U'\u2126'; // the same letter to Unicode, kept apart only for old character sets
constexpr std::string_view PlusMoinsUtf8 = "\xC2\xB1";
constexpr std::string_view OmegaUtf8 = "\xCE\xA9";

// The length of the UTF-8 character that starts the text, or 0 when its first byte starts none: a stray
// continuation byte, an overlong form, a surrogate, a code beyond U+10FFFF or a character cut short.
size_t longueurUtf8(std::string_view texte)
{
    const auto octet = [&](size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(0);
    if (premier < 0x80)
        return 1;
    size_t longueur = 0;
    unsigned char min = 0x80, max = 0xBF; // the range of the second byte
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        min = premier == 0xE0 ? 0xA0 : min;
        max = premier == 0xED ? 0x9F : max;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        min = premier == 0xF0 ? 0x90 : min;
        max = premier == 0xF4 ? 0x8F : max;
    }
    if (longueur == 0 || texte.size() < longueur || octet(1) < min || octet(1) > max)
        return 0;
    for (size_t i = 2; i < longueur; ++i)
        if (octet(i) < 0x80 || octet(i) > 0xBF)
            return 0;
    return longueur;
}

// The code of one valid UTF-8 character.
char32_t pointCode(std::string_view caractere)
{
    if (caractere.size() == 1)
        return static_cast<unsigned char>(caractere[0]);
    char32_t code = static_cast<unsigned char>(caractere[0]) & (0x7Fu >> caractere.size());
    for (const char c : caractere.substr(1))
        code = (code << 6) | (static_cast<unsigned char>(c) & 0x3Fu);
    return code;
}

void ajouteUtf8(std::string& texte, char32_t c)
{
    if (c < 0x80) {
        texte += static_cast<char>(c);
        return;
    }
    const size_t longueur = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr unsigned char Tetes[] = { 0, 0, 0xC0, 0xE0, 0xF0 };
    char octets[4];
    for (size_t i = longueur - 1; i > 0; --i, c >>= 6)
        octets[i] = static_cast<char>(0x80 | (c & 0x3F));
    octets[0] = static_cast<char>(Tetes[longueur] | c);
    texte.append(octets, longueur);
}

// Whether a message can show the character as it is: not a control character nor one that shows nothing.
bool estVisible(char32_t c)
{
    return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c != 0xAD && !(c >= 0x200B && c <= 0x200F)
        && !(c >= 0x2028 && c <= 0x202E) && !(c >= 0x2060 && c <= 0x206F) && c != 0xFEFF
        && !(c >= 0xFFF9 && c <= 0xFFFB) && !(c >= 0xE0000 && c <= 0xE007F);
}

char minuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text ends with `fin` (written in lower case), in any case.
bool finitPar(std::string_view texte, std::string_view fin)
{
    if (texte.size() < fin.size())
        return false;
    const std::string_view queue = texte.substr(texte.size() - fin.size());
    return std::equal(queue.begin(), queue.end(), fin.begin(), [](char a, char b) { return minuscule(a) == b; });
}

// An "m" after "oh" is the unit's.
bool finitParOh(std::string_view texte)
{
    return finitPar(texte, "oh");
}

size_t finSansBlancs(std::string_view texte, size_t fin)
{
    while (fin > 0 && texte[fin - 1] == ' ')
        --fin;
    return fin;
}

SaisieLue refus(std::string incompris)
{
    SaisieLue lue;
    lue.incompris = std::move(incompris);
    return lue;
}

// A refused value as the message names it: without its outer blanks, and cut short when long.
std::string extrait(std::string_view texte)
{
    const size_t debut = std::min(texte.find_first_not_of(' '), texte.size());
    texte = texte.substr(debut, finSansBlancs(texte, texte.size()) - debut);
    constexpr size_t Longueur = 30;
    return texte.size() <= Longueur ? std::string(texte) : std::string(texte.substr(0, Longueur)) + "\u2026";
}

// The item of the tolerance list whose percentage the number is.
std::optional<int> elementTolerance(std::string_view nombre, char separateur)
{
    const auto lu = LitNombre(nombre, separateur);
    for (size_t i = 0; lu && i < ElementsTolerance.size(); ++i) {
        const std::string_view element = ElementsTolerance[i];
        if (LitNombre(element.substr(0, element.find(' ')), ',') == lu)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Takes a tolerance off the end of the text: "4K7 ± 5 %" leaves "4K7", "1%" leaves "". The percentage must stand
// apart from the value, after a blank or "±"; false when it does not or is none of the list's, which it then names.
bool detacheTolerance(std::string& texte, char separateur, SaisieLue& lue)
{
    const size_t fin = finSansBlancs(texte, texte.size());
    if (fin == 0 || texte[fin - 1] != '%')
        return true;
    const size_t finNombre = finSansBlancs(texte, fin - 1);
    size_t debut = finNombre;
    while (debut > 0 && (estChiffre(texte[debut - 1]) || texte[debut - 1] == separateur))
        --debut;
    size_t avant = finSansBlancs(texte, debut);
    const bool plusMoins = finitPar(std::string_view(texte).substr(0, avant), PlusMoinsUtf8);
    if (plusMoins)
        avant = finSansBlancs(texte, avant - PlusMoinsUtf8.size());
    const bool aPart = plusMoins || debut == 0 || texte[debut - 1] == ' ';
    const std::string_view nombre = std::string_view(texte).substr(debut, finNombre - debut);
    const auto element = aPart && !nombre.empty() ? elementTolerance(nombre, separateur) : std::nullopt;
    if (!element) {
        lue.incompris = extrait(std::string_view(texte).substr(debut, fin - debut));
        return false;
    }
    lue.tolerance = element;
    texte.resize(avant);
    return true;
}

// Takes the unit off the end of the text, with the blanks before it: "Ω", "ohm" or "ohms" in any case.
void detacheUnite(std::string& texte)
{
    const size_t fin = finSansBlancs(texte, texte.size());
    const std::string_view avant(texte.data(), fin);
    for (const std::string_view unite : { OmegaUtf8, std::string_view("ohms"), std::string_view("ohm") })
        if (finitPar(avant, unite)) {
            texte.resize(finSansBlancs(texte, fin - unite.size()));
            return;
        }
}

// The characters of the K and M rules' texts, the separator aside, by byte.
constexpr std::array<bool, 256> CaracteresSimples = [] {
    std::array<bool, 256> table {};
    for (const char c : std::string_view("0123456789KMEe+-"))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// A text of the K and M rules alone, without blanks nor NUL: the mapping leaves it as it is and it holds none of the
// notations added to them, so the reading of those rules is all it needs.
bool estSimple(std::string_view texte, char separateur)
{
    for (const char c : texte)
        if (!CaracteresSimples[static_cast<unsigned char>(c)] && c != separateur)
            return false;
    return true;
}

// Where the value holds a character that has no place in it, or npos.
size_t premierInconnu(std::string_view texte, char separateur)
{
    for (size_t i = 0; i < texte.size(); ++i)
        if (!estChiffre(texte[i]) && texte[i] != separateur
            && std::string_view(" KMREe+-").find(texte[i]) == std::string_view::npos)
            return i;
    return std::string_view::npos;
}

// "10 K" is "10K": blanks may stand between a number and the multiplier that ends it.
void colleMultiplicateur(std::string& texte, char separateur)
{
    const size_t fin = finSansBlancs(texte, texte.size());
    if (fin < 2 || std::string_view("KMR").find(texte[fin - 1]) == std::string_view::npos)
        return;
    const size_t finNombre = finSansBlancs(texte, fin - 1);
    if (finNombre < fin - 1 && finNombre > 0
        && (estChiffre(texte[finNombre - 1]) || texte[finNombre - 1] == separateur))
        texte.erase(finNombre, fin - 1 - finNombre);
}

// The number of a text of the K and M rules once its letter is dealt with, times the power of ten the letter
// stands for.
std::optional<double> enOhms(std::string_view nombreEcrit, int puissanceDix, char separateur)
{
    const auto ohms = LitNombre(nombreEcrit, separateur, puissanceDix);
    if (!ohms)
        return std::nullopt;
    const double valeur = static_cast<double>(*ohms);
    // '1E-400' is no more zero than '1E-5' is: a value that vanishes in a double stays the smallest one of its
    // sign, which the minimum check refuses instead of showing it as 0 ohm.
    if (valeur == 0 && *ohms != 0)
        return std::signbit(*ohms) ? -std::numeric_limits<double>::denorm_min()
                                   : std::numeric_limits<double>::denorm_min();
    return valeur;
}

// R is the point in RKM's way ("4R7", "R47", "100R"): it stands for the separator, or, when the text has one
// already, may only end the number ("4,7R").
std::optional<double> litPointR(std::string texte, char separateur)
{
    const size_t r = texte.find('R');
    if (texte.find(separateur) == std::string::npos)
        texte[r] = separateur;
    else if (finSansBlancs(texte, texte.size()) == r + 1)
        texte.erase(r, 1);
    else
        return std::nullopt;
    return LitValeurSaisie(texte, separateur);
}

} // namespace

char32_t FiltreTouche(char32_t touche, char separateur, std::string_view avant)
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
        return finitParOh(avant) ? touche : U'M';
    case 'r':
    case 'R':
        return 'R';
    case 'E':
    case 'e':
    case '+':
    case '-':
    case ' ':
    case '%':
    case 'o':
    case 'O':
    case 'h':
    case 'H':
    case 's':
    case 'S':
    case PlusMoins:
    case Omega:
        return touche;
    case 0x00A0: // no-break space, as French typography puts in "4,7 kΩ"
    case 0x2009: // thin space
    case 0x202F: // narrow no-break space
        return ' ';
    case SigneOhm:
        return Omega;
    default:
        return touche == static_cast<unsigned char>(separateur) ? touche : 0;
    }
}

std::string MappeSaisie(std::string_view texte, char separateur)
{
    std::string mappe;
    mappe.reserve(texte.size());
    for (size_t pos = 0; pos < texte.size();) {
        const size_t longueur = longueurUtf8(texte.substr(pos));
        const std::string_view caractere = texte.substr(pos, std::max<size_t>(longueur, 1));
        const char32_t garde = longueur ? FiltreTouche(pointCode(caractere), separateur, mappe) : 0;
        if (garde == 0)
            mappe += caractere;
        else
            ajouteUtf8(mappe, garde);
        pos += caractere.size();
    }
    return mappe;
}

std::string NommeCaractere(std::string_view texte)
{
    if (texte.empty())
        return {};
    char nom[16];
    const size_t longueur = longueurUtf8(texte);
    if (longueur == 0) {
        std::snprintf(nom, sizeof nom, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(texte[0])));
        return nom;
    }
    const char32_t c = pointCode(texte.substr(0, longueur));
    if (!estVisible(c)) {
        std::snprintf(nom, sizeof nom, "U+%04X", static_cast<unsigned>(c));
        return nom;
    }
    return std::string(texte.substr(0, longueur));
}

SaisieLue LitSaisie(std::string_view saisie, char separateur)
{
    SaisieLue lue;
    // The common texts ("4K7", "12300") take the short way; a refused one goes on, for the refusal to name.
    if (estSimple(saisie, separateur)) {
        lue.ohms = LitValeurSaisie(saisie, separateur);
        if (lue.ohms)
            return lue;
    }
    saisie = saisie.substr(0, saisie.find('\0'));
    std::string texte = MappeSaisie(saisie, separateur);
    if (!detacheTolerance(texte, separateur, lue))
        return lue;
    detacheUnite(texte);
    if (const size_t inconnu = premierInconnu(texte, separateur); inconnu != std::string::npos)
        return refus(NommeCaractere(std::string_view(texte).substr(inconnu)));
    colleMultiplicateur(texte, separateur);

    const size_t premiere = texte.find_first_of("KMR");
    const size_t seconde = premiere == std::string::npos ? premiere : texte.find_first_of("KMR", premiere + 1);
    // R never goes with K, M or another R; K and M keep the rules they have on their own.
    std::optional<double> valeur;
    if (texte.find('R') == std::string::npos)
        valeur = LitValeurSaisie(texte, separateur);
    else if (seconde == std::string::npos)
        valeur = litPointR(texte, separateur);
    if (valeur) {
        lue.ohms = valeur;
        return lue;
    }
    if (seconde != std::string::npos)
        return refus(std::string(1, texte[seconde]));
    return refus(extrait(texte));
}

std::optional<Etendu> LitNombre(std::string_view texte, char separateur, int puissanceDix)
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

    // The grammar is checked here, and the number becomes digits times a power of ten, which LitDecimal converts
    // with one rounding: the point and a K or M only change that power ("1,005" K is 1005 x 10^0). A product after
    // the reading would round a second time, which a double, unlike long double, shows in the last digit.
    std::string significatifs(chiffres(texte, pos));
    long long exposant = puissanceDix;
    if (pos < texte.size() && texte[pos] == separateur) {
        ++pos;
        const std::string_view decimales = chiffres(texte, pos);
        significatifs += decimales;
        exposant -= static_cast<long long>(decimales.size());
    }
    if (significatifs.empty())
        significatifs += '0'; // "," is 0
    if (pos < texte.size() && (texte[pos] == 'E' || texte[pos] == 'e')) {
        ++pos;
        const bool versLeBas = pos < texte.size() && texte[pos] == '-';
        if (pos < texte.size() && (texte[pos] == '+' || texte[pos] == '-'))
            ++pos;
        long long ecrit = 0;
        for (const char c : chiffres(texte, pos))
            if (ecrit < 1000000000000000) // beyond any length of text: the number is out of range all the same
                ecrit = ecrit * 10 + (c - '0');
        exposant += versLeBas ? -ecrit : ecrit;
    }
    while (pos < texte.size() && texte[pos] == ' ')
        ++pos;
    if (pos != texte.size())
        return std::nullopt;

    Etendu valeur = 0;
    const std::errc erreur = LitDecimal(significatifs, exposant, valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Too large to hold is an error. Too small is not, but neither is it zero: it keeps its sign and the
        // smallest magnitude there is, so that the minimum check refuses it like any other tiny value. The power of
        // ten of its first significant digit tells which.
        const auto longueur = static_cast<long long>(significatifs.size() - significatifs.find_first_not_of('0'));
        if (exposant + longueur > 0)
            return std::nullopt;
        valeur = std::numeric_limits<Etendu>::denorm_min();
    } else if (erreur != std::errc {} || !tientDansUnDouble(valeur)) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

std::optional<double> LitValeurSaisie(std::string_view saisie, char separateur)
{
    const std::string_view texte = saisie.empty() ? std::string_view("0") : saisie;
    const size_t k = texte.find('K');
    const size_t m = texte.find('M');
    const bool aSeparateur = texte.find(separateur) != std::string_view::npos;
    if (k != std::string_view::npos && m != std::string_view::npos)
        return std::nullopt;

    const size_t lettre = k != std::string_view::npos ? k : m;
    if (lettre == std::string_view::npos)
        return enOhms(texte, 0, separateur);
    const int puissanceDix = k != std::string_view::npos ? 3 : 6;
    // The letter stands for the separator ("4K7"); when the text has a separator already, anywhere, the letter ends
    // the number instead ("4,7K" reads 4,7; "K,5" reads nothing).
    if (aSeparateur)
        return enOhms(texte.substr(0, lettre), puissanceDix, separateur);
    std::string lettreRemplacee(texte);
    lettreRemplacee[lettre] = separateur;
    return enOhms(lettreRemplacee, puissanceDix, separateur);
}

Message CodeCouleurs::AppliqueSaisie(std::string_view texte)
{
    return AppliqueLecture(LitSaisie(texte, m_separateur));
}

Message CodeCouleurs::AppliqueLecture(const SaisieLue& lue)
{
    if (!lue.ohms)
        return Message::ErreurVal;
    if (lue.tolerance) {
        // The tolerance and the band count change only for a value that will be applied: a refusal changes nothing.
        if (const Message plage = horsPlage(*lue.ohms); plage != Message::Aucun)
            return plage;
        anneaux.ComboBoxTolerance = *lue.tolerance;
        // 2 % and tighter take five bands, as a click on an E48 or E96 value does (six keep their coefficient);
        // any other tolerance needs a tolerance band, which three bands lack.
        if (*lue.tolerance >= 2 && ChiffresSignificatifs() == 2) // the items from 1 % on are all 2 % or tighter
            setNbAnneaux(5);
        else if (m_nbAnneaux == 3)
            setNbAnneaux(4);
    }
    return PositionneAnneaux(*lue.ohms);
}

size_t AjouteNomCaractere(std::string& sortie, std::string_view texte)
{
    if (texte.empty())
        return 0;
    const size_t longueur = longueurUtf8(texte);
    if (longueur != 0 && estVisible(pointCode(texte.substr(0, longueur)))) {
        sortie.append(texte.data(), longueur);
        return longueur;
    }
    sortie += NommeCaractere(texte);
    return std::max<size_t>(longueur, 1);
}

} // namespace ohmaton
