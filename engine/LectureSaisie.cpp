// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LectureSaisie.h"

#include "CodeCouleurs.h"
#include "FormatValeur.h"
#include "LectureDecimale.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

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

char minuscule(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `texte` starts with `mot` (written in lower case), in any case.
bool commencePar(std::string_view texte, std::string_view mot)
{
    return texte.size() >= mot.size()
        && std::equal(mot.begin(), mot.end(), texte.begin(), [](char m, char t) { return minuscule(t) == m; });
}

// The text as the reader walks it: one byte per character, blanks of every code as ' ', the ohm signs as Omega,
// "±" as PlusMoinsLu, micro signs as 'u', and every character no notation uses as Inconnu; `origine` gives, for
// each byte, where its character starts in the text as written, for the messages to quote it.
constexpr char OmegaLu = '\x02';
constexpr char PlusMoinsLu = '\x03';
constexpr char Inconnu = '\x7F';

struct TexteLu {
    std::string s;
    std::vector<size_t> origine; // one more than s: the end of the text
};

// The letters the notations use, for the reader to tell a misplaced letter from one it never reads.
constexpr std::string_view LettresConnues = "bcdefghijkmorstuwBCDEFGHIJKMORSTUW";

TexteLu prepare(std::string_view texte, char separateur)
{
    TexteLu lu;
    lu.s.reserve(texte.size());
    lu.origine.reserve(texte.size() + 1);
    for (size_t pos = 0; pos < texte.size();) {
        const size_t longueur = longueurUtf8(texte.substr(pos));
        const char32_t c = longueur ? pointCode(texte.substr(pos, longueur)) : 0xFFFD;
        char octet = Inconnu;
        if (c == ' ' || c == 0xA0 || c == 0x2009 || c == 0x202F)
            octet = ' ';
        else if (c == Omega || c == SigneOhm)
            octet = OmegaLu;
        else if (c == PlusMoins)
            octet = PlusMoinsLu;
        else if (c == 0xB5 || c == 0x3BC) // the micro sign and the Greek mu
            octet = 'u';
        else if (c < 0x80 && c > ' ' && c != 0x7F) {
            const char a = static_cast<char>(c);
            if (estChiffre(a) || std::string_view(",.+-/%").find(a) != std::string_view::npos || a == separateur
                || LettresConnues.find(a) != std::string_view::npos)
                octet = a;
        }
        lu.s += octet;
        lu.origine.push_back(pos);
        pos += std::max<size_t>(longueur, 1);
    }
    lu.origine.push_back(texte.size());
    return lu;
}

bool estMarque(char c, char separateur)
{
    return c == ',' || c == '.' || c == separateur;
}

// A refused text as the message quotes it: without its outer blanks, and cut short when long.
std::string extrait(std::string_view texte)
{
    const size_t debut = std::min(texte.find_first_not_of(' '), texte.size());
    const size_t fin = texte.find_last_not_of(' ');
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(debut, fin + 1 - debut);
    constexpr size_t Longueur = 30;
    if (texte.size() <= Longueur)
        return std::string(texte);
    // Cut between characters, never inside one ("±" is two bytes).
    size_t coupe = Longueur;
    while (coupe > 0 && (static_cast<unsigned char>(texte[coupe]) & 0xC0) == 0x80)
        --coupe;
    return std::string(texte.substr(0, coupe)) + "\u2026";
}

// A number as written, reduced to what LitNombre reads: its digits with a comma for the decimal mark and its
// exponent, and the power of ten of its multiplier.
struct NombreEcrit {
    std::string texte; // "-4,7E3"
    int puissance = 0;
};

// The significant digits of a number and the power of ten of the last: "4,99E3" is 499 and 1.
struct Chiffres {
    std::string chiffres; // without leading or trailing zeros; empty for zero
    long long exposant = 0;
    bool negatif = false;
};

// The grammar of LitNombre: blanks (spaces only), an optional sign, digits with an optional separator (digits may be
// missing on either side), an optional exponent E/e with optional sign and digits, blanks, and nothing else; the
// number as its digits, as written, and the power of ten of the last, `puissanceDix` included. The point and a
// multiplier only change that power, so that the one conversion rounds once ("1,005" K is 1005 x 10^0).
std::optional<Chiffres> decoupeNombre(std::string_view texte, char separateur, int puissanceDix)
{
    Chiffres c;
    size_t pos = 0;
    while (pos < texte.size() && texte[pos] == ' ')
        ++pos;
    if (pos < texte.size() && (texte[pos] == '+' || texte[pos] == '-'))
        c.negatif = texte[pos++] == '-';
    if (pos == texte.size())
        return std::nullopt; // "" and "+" are not numbers, though "," is
    c.chiffres = chiffres(texte, pos);
    c.exposant = puissanceDix;
    if (pos < texte.size() && texte[pos] == separateur) {
        ++pos;
        const std::string_view decimales = chiffres(texte, pos);
        c.chiffres += decimales;
        c.exposant -= static_cast<long long>(decimales.size());
    }
    if (pos < texte.size() && (texte[pos] == 'E' || texte[pos] == 'e')) {
        ++pos;
        const bool versLeBas = pos < texte.size() && texte[pos] == '-';
        if (pos < texte.size() && (texte[pos] == '+' || texte[pos] == '-'))
            ++pos;
        long long ecrit = 0;
        for (const char chiffre : chiffres(texte, pos))
            if (ecrit < 1000000000000000) // beyond any length of text: the number is out of range all the same
                ecrit = ecrit * 10 + (chiffre - '0');
        c.exposant += versLeBas ? -ecrit : ecrit;
    }
    while (pos < texte.size() && texte[pos] == ' ')
        ++pos;
    if (pos != texte.size())
        return std::nullopt;
    return c;
}

// A number the reader wrote itself, which decoupeNombre always takes, without the zeros at either end of its digits.
Chiffres chiffresDe(const NombreEcrit& nombre)
{
    Chiffres c = decoupeNombre(nombre.texte, ',', nombre.puissance).value_or(Chiffres {});
    c.chiffres.erase(0, std::min(c.chiffres.find_first_not_of('0'), c.chiffres.size()));
    while (!c.chiffres.empty() && c.chiffres.back() == '0') {
        c.chiffres.pop_back();
        ++c.exposant;
    }
    return c;
}

// The number digits x 10^exposant in the extended type, rounded once; nothing when it is too large for a double. A
// number too small for any floating type is not zero but the smallest one.
std::optional<Etendu> depuisChiffres(std::string_view chiffres, long long exposant)
{
    Etendu valeur = 0;
    const std::errc erreur = LitDecimal(chiffres.empty() ? std::string_view("0") : chiffres, exposant, valeur);
    if (erreur == std::errc::result_out_of_range) {
        // Too large to hold is an error. Too small is not, but neither is it zero: it keeps the smallest magnitude
        // there is, so that the minimum check refuses it like any other tiny value. The power of ten of its first
        // significant digit tells which.
        const size_t premier = chiffres.find_first_not_of('0');
        const auto longueur = static_cast<long long>(premier == std::string_view::npos ? 0 : chiffres.size() - premier);
        if (exposant + longueur > 0)
            return std::nullopt;
        return std::numeric_limits<Etendu>::denorm_min();
    }
    if (erreur != std::errc {} || !tientDansUnDouble(valeur))
        return std::nullopt;
    return valeur;
}

// Its value as a double, or infinity beyond one: a value too large is above the maximum, not unreadable.
double enOhms(const Chiffres& c)
{
    const auto ohms = depuisChiffres(c.chiffres, c.exposant);
    if (!ohms)
        return c.negatif ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    double valeur = static_cast<double>(*ohms);
    // '1E-400' is no more zero than '1E-5' is: a value that vanishes in a double stays the smallest one of its
    // sign, which the minimum check refuses instead of showing it as 0 ohm.
    if (valeur == 0 && *ohms != 0)
        valeur = std::numeric_limits<double>::denorm_min();
    return c.negatif ? -valeur : valeur;
}

// The number with all its digits, as JSON writes a number: "4990", "0.1", "-5"; scientific far from 1.
std::string ecritExact(const Chiffres& c)
{
    if (c.chiffres.empty())
        return "0";
    std::string texte = c.negatif ? "-" : "";
    const auto n = static_cast<long long>(c.chiffres.size());
    if (c.exposant >= 0 && c.exposant <= 30)
        return texte + c.chiffres + std::string(static_cast<size_t>(c.exposant), '0');
    if (c.exposant < 0 && -c.exposant < n)
        return texte + c.chiffres.substr(0, static_cast<size_t>(n + c.exposant)) + '.'
            + c.chiffres.substr(static_cast<size_t>(n + c.exposant));
    if (c.exposant < 0 && n - c.exposant <= 30)
        return texte + "0." + std::string(static_cast<size_t>(-c.exposant - n), '0') + c.chiffres;
    texte += c.chiffres.substr(0, 1);
    if (n > 1)
        texte += '.' + c.chiffres.substr(1);
    return texte + 'e' + std::to_string(c.exposant + n - 1);
}

// The value of a number read, kept in the reading with its digits.
void garde(SaisieLue& lue, Chiffres&& c)
{
    lue.ohms = enOhms(c);
    lue.chiffres = static_cast<int>(c.chiffres.size());
    lue.chiffresLus = std::move(c.chiffres);
    lue.exposantLu = c.exposant;
}

// The package sizes a parts list writes, imperial first; the metric names stand for their imperial size. "0603"
// is the imperial one: the metric 0603 is written 0201.
struct Boitier {
    std::string_view imperial;
    std::string_view metrique;
};
constexpr std::array<Boitier, 10> Boitiers { { { "0201", "" }, { "0402", "1005" }, { "0603", "1608" },
    { "0805", "2012" }, { "1206", "3216" }, { "1210", "3225" }, { "1218", "3246" }, { "1812", "4532" },
    { "2010", "5025" }, { "2512", "6332" } } };

std::string_view boitierDe(std::string_view mot)
{
    for (const Boitier& b : Boitiers)
        if (mot == b.imperial || mot == b.metrique)
            return b.imperial;
    return {};
}

// The words a parts list puts around a value, which say nothing the reading needs.
constexpr std::array<std::string_view, 4> MotsDescription { "resistor", "res", "smd", "smt" };

// The tolerance letters of IEC 60062 the tolerance list holds, with their item.
int elementLettre(char lettre)
{
    switch (lettre) {
    case 'B':
    case 'b':
        return 6;
    case 'C':
    case 'c':
        return 5;
    case 'D':
    case 'd':
        return 4;
    case 'F':
    case 'f':
        return 2;
    case 'G':
    case 'g':
        return 3;
    case 'J':
    case 'j':
        return 1;
    case 'K': // a lower-case k is always kilo
        return 0;
    default:
        return -1;
    }
}

// The power of ten of a multiplier letter, or nothing.
std::optional<int> puissanceLettre(char lettre)
{
    switch (lettre) {
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'm':
        return -3;
    case 'G':
        return 9;
    case 'u':
        return -6;
    default:
        return std::nullopt;
    }
}

// One piece of the text, in the bytes of TexteLu.
struct Morceau {
    enum class Sorte { Valeur, Tolerance, Puissance, Mot, Unite } sorte;
    size_t debut, fin;
};

class Lecteur
{
public:
    Lecteur(std::string_view texte, char separateur)
        : m_texte(texte)
        , m_lu(prepare(texte, separateur))
        , m_s(m_lu.s)
        , m_separateur(separateur)
    {
    }

    SaisieLue lit();

private:
    // A refusal naming the text as written from byte `debut` to byte `fin` of m_s.
    SaisieLue refuse(size_t debut, size_t fin, RefusSaisie raison = RefusSaisie::Incompris) const
    {
        SaisieLue lue;
        lue.refus = raison;
        lue.incompris = extrait(m_texte.substr(m_lu.origine[debut], m_lu.origine[fin] - m_lu.origine[debut]));
        return lue;
    }
    // The rest of the word from `pos`: what a refusal names when a piece stops short.
    size_t finMot(size_t pos) const { return std::min(m_s.find(' ', pos), m_s.size()); }
    bool blancOuFin(size_t pos) const { return pos >= m_s.size() || m_s[pos] == ' '; }
    char a(size_t pos) const { return pos < m_s.size() ? m_s[pos] : '\0'; }

    // What may follow a piece at once, without a blank: a blank or the end, a unit, "±" or "+/-", or a comma or a
    // point that ends the word.
    bool finDeMorceau(size_t pos) const
    {
        const char c = a(pos);
        return blancOuFin(pos) || c == OmegaLu || c == PlusMoinsLu || commencePar(m_s.substr(pos), "ohm")
            || (c == '+' && (a(pos + 1) == '/' || a(pos + 1) == '-'))
            || (estMarque(c, m_separateur) && blancOuFin(pos + 1));
    }

    // Each piece reader returns the end of its piece, or nothing when the text there is no such piece.
    // A tolerance: its end; `refusee` when it is one but not of the list, or "±" before no percentage.
    std::optional<size_t> litTolerance(size_t pos, SaisieLue& lue, bool& refusee) const;
    std::optional<size_t> litPuissance(size_t pos, SaisieLue& lue) const;
    std::optional<size_t> litMot(size_t pos, Morceau::Sorte& sorte) const;
    // A value: its end, or `echec` where it stops short. Sets the number read and its tolerance letter.
    std::optional<size_t> litValeur(size_t pos, NombreEcrit& nombre, int& lettre, std::optional<size_t>& echec,
        std::optional<std::array<NombreEcrit, 2>>& ambigu) const;
    // Digits and marks: the number's text for LitNombre, or nothing for no digits, or `echec` for marks that read
    // no way; `ambigu` gets its second reading when it has two.
    std::optional<size_t> litChiffres(
        size_t pos, std::string& nombre, std::optional<std::string>& ambigu, std::optional<size_t>& echec) const;

    std::string_view m_texte;
    TexteLu m_lu;
    std::string_view m_s;
    char m_separateur;
};

std::optional<size_t> Lecteur::litChiffres(
    size_t pos, std::string& nombre, std::optional<std::string>& ambigu, std::optional<size_t>& echec) const
{
    // The groups of digits and the marks between them; a mark counts only when a digit follows it.
    std::vector<std::string_view> groupes;
    std::string marques;
    size_t p = pos;
    groupes.push_back(chiffres(m_s, p));
    while (estMarque(a(p), m_separateur) && estChiffre(a(p + 1))) {
        marques += m_s[p++];
        groupes.push_back(chiffres(m_s, p));
    }
    if (marques.empty() && groupes[0].empty())
        return std::nullopt;
    const auto groupeDeMilliers = [&](size_t k) { return groupes[k].size() == 3; };
    const bool tete = !groupes[0].empty() && groupes[0].size() <= 3 && groupes[0][0] != '0';
    std::string entier(groupes[0]), decimales;
    if (marques.size() == 1) {
        decimales = groupes[1];
        // The other mark before exactly three digits may be a thousands separator: "4,700" in a list written with
        // points is 4 700 as often as 4,7.
        if (marques[0] != m_separateur && tete && groupeDeMilliers(1))
            ambigu = entier + std::string(groupes[1]);
    } else if (marques.size() > 1) {
        const char milliers = marques[0];
        size_t k = 1;
        while (k <= marques.size() && marques[k - 1] == milliers && groupeDeMilliers(k))
            ++k;
        // Thousands: the same mark, never the separator in force, before groups of three, then at most one other
        // mark, the decimal one.
        const bool groupes_ = milliers != m_separateur && tete && k >= 2;
        const bool fin = k == marques.size() + 1 || (k == marques.size() && marques.back() != milliers);
        if (!groupes_ || !fin) {
            echec = pos;
            return p;
        }
        for (size_t i = 1; i < k; ++i)
            entier += groupes[i];
        if (k == marques.size())
            decimales = groupes.back();
    }
    // SI's thousands: "4 700", "1 000 000", one blank of any kind between groups of three digits that end the number.
    if (marques.empty() && tete) {
        while (a(p) == ' ' && estChiffre(a(p + 1)) && estChiffre(a(p + 2)) && estChiffre(a(p + 3))
            && !estChiffre(a(p + 4)) && !estMarque(a(p + 4), m_separateur) && finDeMorceau(p + 4)) {
            entier += m_s.substr(p + 1, 3);
            p += 4;
        }
    }
    nombre = decimales.empty() ? entier : entier + ',' + decimales;
    return p;
}

std::optional<size_t> Lecteur::litValeur(size_t pos, NombreEcrit& nombre, int& lettre, std::optional<size_t>& echec,
    std::optional<std::array<NombreEcrit, 2>>& ambigu) const
{
    size_t p = pos;
    std::string signe;
    if (a(p) == '+' || a(p) == '-')
        signe = m_s[p++];
    bool multiplicateur = false, pointR = false;
    std::optional<std::string> autreLecture;

    // RKM's way: the multiplier, or R, stands for the mark ("4K7", "2m2", "R47").
    const size_t debutChiffres = p;
    const std::string_view avant = chiffres(m_s, p);
    const char l = a(p);
    const bool r = l == 'R' || l == 'r';
    if ((r || puissanceLettre(l)) && estChiffre(a(p + 1)) && !commencePar(m_s.substr(p), "meg")) {
        ++p;
        const std::string_view apres = chiffres(m_s, p);
        nombre.texte = signe + std::string(avant) + ',' + std::string(apres);
        nombre.puissance = r ? 0 : *puissanceLettre(l);
        if (estMarque(a(p), m_separateur) && estChiffre(a(p + 1))) {
            echec = p; // "1K5,2": digits after the letter and a mark
            return std::nullopt;
        }
        multiplicateur = true;
    } else {
        p = debutChiffres;
        std::string texte;
        const auto fin = litChiffres(p, texte, autreLecture, echec);
        if (!fin || echec)
            return std::nullopt;
        p = *fin;
        std::string exposant;
        if ((a(p) == 'e' || a(p) == 'E')
            && (estChiffre(a(p + 1)) || ((a(p + 1) == '+' || a(p + 1) == '-') && estChiffre(a(p + 2))))) {
            const size_t debut = p++;
            if (!estChiffre(a(p)))
                ++p;
            chiffres(m_s, p);
            exposant = "E" + std::string(m_s.substr(debut + 1, p - debut - 1));
        }
        nombre.texte = signe + texte + exposant;
        if (autreLecture)
            *autreLecture = signe + *autreLecture + exposant;
        // A multiplier after the number, glued or after blanks ("4.7k", "10 K", "1 Meg"), and never followed by
        // digits: "4.7k5" would drop the 5.
        size_t q = p;
        while (a(q) == ' ')
            ++q;
        std::optional<int> puissance;
        size_t finLettre = q;
        if (commencePar(m_s.substr(q), "meg")) {
            puissance = 6;
            finLettre = q + 3;
        } else if (const auto lettre = puissanceLettre(a(q)); lettre && !commencePar(m_s.substr(q), "ohm")) {
            puissance = lettre;
            finLettre = q + 1;
        }
        if (puissance && (q == p || !estChiffre(a(finLettre)))) {
            if (estChiffre(a(finLettre)) || (estMarque(a(finLettre), m_separateur) && estChiffre(a(finLettre + 1)))) {
                echec = finLettre;
                return std::nullopt;
            }
            nombre.puissance = *puissance;
            multiplicateur = true;
            p = finLettre;
            // "100mR": R after milli is the unit, as shunts are marked.
            if (*puissance == -3 && (a(p) == 'R' || a(p) == 'r'))
                ++p;
        } else if ((a(p) == 'R' || a(p) == 'r') && exposant.empty()) {
            // "100R", "4,7R": R ends the number.
            if (estChiffre(a(p + 1))) {
                echec = p;
                return std::nullopt;
            }
            pointR = true;
            ++p;
        }
    }
    // A tolerance letter where no multiplier can stand any more ("4K7F", "100RJ", "1M2K", "10g").
    if (const int element = elementLettre(a(p)); element >= 0 && (multiplicateur || pointR || a(p) != 'G')) {
        const size_t apres = p + 1;
        if (blancOuFin(apres) || (estMarque(a(apres), m_separateur) && blancOuFin(apres + 1))) {
            lettre = element;
            ++p;
        }
    }
    if (autreLecture)
        ambigu = std::array<NombreEcrit, 2> { NombreEcrit { nombre.texte, nombre.puissance },
            NombreEcrit { *autreLecture, nombre.puissance } };
    return p;
}

std::optional<size_t> Lecteur::litTolerance(size_t pos, SaisieLue& lue, bool& refusee) const
{
    size_t p = pos;
    bool prefixe = false;
    if (a(p) == PlusMoinsLu) {
        ++p;
        prefixe = true;
    } else if (m_s.substr(p).starts_with("+/-")) {
        p += 3;
        prefixe = true;
    } else if (m_s.substr(p).starts_with("+-")) {
        p += 2;
        prefixe = true;
    }
    while (a(p) == ' ')
        ++p;
    const size_t debutNombre = p;
    chiffres(m_s, p);
    if (estMarque(a(p), m_separateur) && estChiffre(a(p + 1))) {
        ++p;
        chiffres(m_s, p);
    }
    const size_t finNombre = p;
    while (a(p) == ' ')
        ++p;
    if (a(p) != '%' || finNombre == debutNombre) {
        refusee = prefixe; // "±" announces a percentage
        return prefixe ? std::optional<size_t>(std::max(finMot(pos), pos + 1)) : std::nullopt;
    }
    ++p;
    std::string nombre(m_s.substr(debutNombre, finNombre - debutNombre));
    std::replace_if(
        nombre.begin(), nombre.end(), [this](char c) { return estMarque(c, m_separateur); }, ',');
    const auto lu = LitNombre(nombre, ',');
    if (lu && *lu == 20) {
        lue.vingtPourcents = true;
        return p;
    }
    for (size_t i = 0; lu && i < ElementsTolerance.size(); ++i) {
        const std::string_view element = ElementsTolerance[i];
        if (LitNombre(element.substr(0, element.find(' ')), ',') == lu) {
            lue.tolerance = static_cast<int>(i);
            return p;
        }
    }
    refusee = true; // a percentage the list does not hold
    return p;
}

std::optional<size_t> Lecteur::litPuissance(size_t pos, SaisieLue& lue) const
{
    size_t p = pos;
    const std::string_view numerateur = chiffres(m_s, p);
    std::string nombre(numerateur);
    if (estMarque(a(p), m_separateur) && estChiffre(a(p + 1))) {
        ++p;
        nombre += ',' + std::string(chiffres(m_s, p));
    }
    std::optional<Etendu> denominateur = 1;
    if (a(p) == '/' && estChiffre(a(p + 1))) {
        ++p;
        denominateur = LitNombre(chiffres(m_s, p), ',');
    }
    while (a(p) == ' ')
        ++p;
    int puissance = 0;
    if (a(p) == 'm' && (a(p + 1) == 'W' || a(p + 1) == 'w')) {
        puissance = -3;
        ++p;
    }
    if (numerateur.empty() && nombre.empty())
        return std::nullopt;
    if ((a(p) != 'W' && a(p) != 'w') || !denominateur || *denominateur == 0)
        return std::nullopt;
    ++p;
    const auto watts = LitNombre(nombre, ',', puissance);
    if (!watts)
        return std::nullopt;
    lue.watts = static_cast<double>(*watts / *denominateur);
    return p;
}

std::optional<size_t> Lecteur::litMot(size_t pos, Morceau::Sorte& sorte) const
{
    if (a(pos) == OmegaLu) {
        sorte = Morceau::Sorte::Unite;
        return pos + 1;
    }
    const std::string_view reste = m_s.substr(pos);
    for (const std::string_view unite : { std::string_view("ohms"), std::string_view("ohm") })
        if (commencePar(reste, unite)) {
            sorte = Morceau::Sorte::Unite;
            return pos + unite.size();
        }
    for (const std::string_view mot : MotsDescription)
        if (commencePar(reste, mot) && !std::isalpha(static_cast<unsigned char>(a(pos + mot.size())))) {
            sorte = Morceau::Sorte::Mot;
            return pos + mot.size();
        }
    return std::nullopt;
}

SaisieLue Lecteur::lit()
{
    // A character no notation uses is named alone, wherever it is.
    if (const size_t inconnu = m_s.find(Inconnu); inconnu != std::string_view::npos) {
        SaisieLue lue;
        lue.refus = RefusSaisie::Incompris;
        lue.incompris = NommeCaractere(m_texte.substr(m_lu.origine[inconnu]));
        return lue;
    }
    if (std::none_of(m_s.begin(), m_s.end(), estChiffre)) {
        SaisieLue lue;
        lue.refus = RefusSaisie::SansValeur;
        // A text of blanks only is named by the code of its first blank, which a quote would not show.
        if (!m_texte.empty() && m_s.find_first_not_of(' ') == std::string_view::npos) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X",
                static_cast<unsigned>(pointCode(m_texte.substr(0, longueurUtf8(m_texte)))));
            lue.incompris = code;
        } else {
            lue.incompris = extrait(m_texte);
        }
        return lue;
    }

    SaisieLue lue;
    std::vector<Morceau> morceaux;
    std::vector<NombreEcrit> nombres;
    std::vector<int> lettres;
    std::optional<std::array<NombreEcrit, 2>> ambiguite;
    size_t debutAmbigu = 0, finAmbigu = 0;
    int tolerances = 0, puissances = 0;
    size_t p = 0;
    while (true) {
        while (a(p) == ' ')
            ++p;
        if (p >= m_s.size())
            break;
        const size_t debut = p;
        std::optional<size_t> echec;
        bool toleranceRefusee = false;
        Morceau::Sorte sorte = Morceau::Sorte::Valeur;
        std::optional<size_t> fin = litTolerance(p, lue, toleranceRefusee);
        if (toleranceRefusee) {
            return refuse(p, *fin);
        } else if (fin) {
            sorte = Morceau::Sorte::Tolerance;
            ++tolerances;
        } else if ((fin = litPuissance(p, lue))) {
            sorte = Morceau::Sorte::Puissance;
            ++puissances;
        } else if (!(fin = litMot(p, sorte))) {
            NombreEcrit nombre;
            int lettre = -1;
            std::optional<std::array<NombreEcrit, 2>> ambigu;
            fin = litValeur(p, nombre, lettre, echec, ambigu);
            if (echec)
                return refuse(*echec, std::max(finMot(*echec), *echec + 1));
            if (!fin)
                return refuse(p, std::max(finMot(p), p + 1));
            if (ambigu && !ambiguite) {
                ambiguite = ambigu;
                debutAmbigu = p;
                finAmbigu = *fin;
            }
            nombres.push_back(nombre);
            lettres.push_back(lettre);
        }
        // A tolerance letter is a tolerance too.
        const bool tolerance
            = sorte == Morceau::Sorte::Tolerance || (sorte == Morceau::Sorte::Valeur && lettres.back() >= 0);
        if (sorte == Morceau::Sorte::Valeur && tolerance)
            ++tolerances;
        p = *fin;
        if (!finDeMorceau(p))
            return refuse(p, std::max(finMot(p), p + 1));
        if (estMarque(a(p), m_separateur) && blancOuFin(p + 1))
            ++p; // punctuation: "4k7, 1%", "1M5,"
        if ((tolerance && tolerances > 1) || (sorte == Morceau::Sorte::Puissance && puissances > 1))
            return refuse(debut, p);
        morceaux.push_back({ sorte, debut, p });
    }

    // The value is the first number that is not a package size; one package size may stand beside it.
    std::vector<size_t> valeurs;
    for (size_t i = 0; i < morceaux.size(); ++i)
        if (morceaux[i].sorte == Morceau::Sorte::Valeur)
            valeurs.push_back(i);
    const auto estBoitier = [&](size_t i) {
        std::string_view mot = m_s.substr(morceaux[i].debut, morceaux[i].fin - morceaux[i].debut);
        while (!mot.empty() && (mot.back() == ' ' || estMarque(mot.back(), m_separateur)))
            mot.remove_suffix(1);
        return boitierDe(mot);
    };
    if (valeurs.empty())
        return refuse(0, m_s.size(), RefusSaisie::SansValeur);
    size_t choisie = valeurs.size();
    for (size_t k = 0; k < valeurs.size() && choisie == valeurs.size(); ++k)
        if (estBoitier(valeurs[k]).empty())
            choisie = k;
    if (choisie == valeurs.size())
        choisie = 0;
    int unites = 0;
    for (size_t k = 0; k < valeurs.size(); ++k) {
        if (k == choisie)
            continue;
        const std::string_view boitier = estBoitier(valeurs[k]);
        if (boitier.empty() || !lue.boitier.empty())
            return refuse(morceaux[valeurs[k]].debut, morceaux[valeurs[k]].fin);
        lue.boitier = boitier;
    }
    for (const Morceau& m : morceaux)
        if (m.sorte == Morceau::Sorte::Unite && ++unites > 1)
            return refuse(m.debut, m.fin);

    const NombreEcrit& nombre = nombres[choisie];
    if (ambiguite && debutAmbigu == morceaux[valeurs[choisie]].debut) {
        SaisieLue ambigue;
        ambigue.refus = RefusSaisie::Ambigu;
        ambigue.incompris
            = extrait(m_texte.substr(m_lu.origine[debutAmbigu], m_lu.origine[finAmbigu] - m_lu.origine[debutAmbigu]));
        for (size_t i = 0; i < 2; ++i)
            ambigue.lectures[i] = FormatValeur(enOhms(chiffresDe((*ambiguite)[i])), m_separateur);
        return ambigue;
    }
    if (lettres[choisie] >= 0)
        lue.tolerance = lettres[choisie];
    garde(lue, chiffresDe(nombre));
    return lue;
}

// The texts most lists hold ("4K7", "4.7k", "12300", "0,47", "100R"), read without the pieces the reader of
// descriptions builds: digits, the separator in force and digits, then a multiplier or R; or digits, a multiplier or
// R, and digits. Anything else, the other mark among it, is left to the full reader.
std::optional<SaisieLue> litSimple(std::string_view texte, char separateur)
{
    size_t pos = 0;
    const std::string_view avant = chiffres(texte, pos);
    std::string_view apres;
    bool marque = false;
    if (pos < texte.size() && texte[pos] == separateur) {
        marque = true;
        ++pos;
        apres = chiffres(texte, pos);
    }
    char lettre = 0;
    if (pos < texte.size()) {
        lettre = texte[pos++];
        if (!marque)
            apres = chiffres(texte, pos);
    }
    const bool pointR = lettre == 'R' || lettre == 'r';
    if (pos != texte.size() || (avant.empty() && apres.empty()) || (lettre && !pointR && !puissanceLettre(lettre)))
        return std::nullopt;
    // The significant digits and the power of ten of the last, as chiffresDe gives them.
    Chiffres c;
    c.exposant = (lettre && !pointR ? *puissanceLettre(lettre) : 0) - static_cast<long long>(apres.size());
    c.chiffres.reserve(avant.size() + apres.size());
    c.chiffres = avant;
    c.chiffres += apres;
    c.chiffres.erase(0, std::min(c.chiffres.find_first_not_of('0'), c.chiffres.size()));
    while (!c.chiffres.empty() && c.chiffres.back() == '0') {
        c.chiffres.pop_back();
        ++c.exposant;
    }
    SaisieLue lue;
    garde(lue, std::move(c));
    return lue;
}

} // namespace

char32_t FiltreTouche(char32_t touche, char separateur, std::string_view avant)
{
    if (touche < 32 || (touche >= '0' && touche <= '9'))
        return touche;
    switch (touche) {
    case ',':
    case '.':
        // Either mark is typed as it is: the reader takes both, and a comma before three digits is a thousands
        // separator as often as a decimal one, which only the text as typed can tell.
        return touche;
    case 'k':
    case 'K':
        return 'K';
    case 'm':
    case 'M': {
        // In a word ("ohm", "mohm" aside) the letter is the word's; after a number it is mega, as the field shows.
        const bool dansUnMot = !avant.empty() && std::isalpha(static_cast<unsigned char>(avant.back()));
        return dansUnMot ? touche : U'M';
    }
    case 'r':
    case 'R':
        return 'R';
    case 0x00A0: // no-break space, as French typography puts in "4,7 kΩ"
    case 0x2009: // thin space
    case 0x202F: // narrow no-break space
        return ' ';
    case SigneOhm:
        return Omega;
    case PlusMoins:
    case Omega:
    case 0xB5: // the micro sign
        return touche;
    default:
        break;
    }
    if (touche < 0x80
        && (LettresConnues.find(static_cast<char>(touche)) != std::string_view::npos
            || std::string_view("+-/% ").find(static_cast<char>(touche)) != std::string_view::npos))
        return touche;
    return touche == static_cast<unsigned char>(separateur) ? touche : 0;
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

std::string OhmsExacts(const SaisieLue& lue)
{
    return ecritExact(Chiffres { lue.chiffresLus, lue.exposantLu, lue.ohms && std::signbit(*lue.ohms) });
}

SaisieLue LitSaisie(std::string_view saisie, char separateur)
{
    saisie = saisie.substr(0, saisie.find('\0'));
    if (auto simple = litSimple(saisie, separateur))
        return std::move(*simple);
    return Lecteur(saisie, separateur).lit();
}

std::optional<Etendu> LitNombre(std::string_view texte, char separateur, int puissanceDix)
{
    const auto nombre = decoupeNombre(texte.substr(0, texte.find('\0')), separateur, puissanceDix);
    const auto valeur = nombre ? depuisChiffres(nombre->chiffres, nombre->exposant) : std::nullopt;
    if (!valeur)
        return std::nullopt;
    return nombre->negatif ? -*valeur : *valeur;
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

std::vector<std::string_view> ElementsListe(std::string_view liste)
{
    std::vector<std::string_view> elements;
    const auto separe = [](char c) { return c == ';' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t debut = 0;
    while (debut < liste.size()) {
        size_t fin = debut;
        while (fin < liste.size() && !separe(liste[fin]))
            ++fin;
        if (fin > debut)
            elements.push_back(liste.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return elements;
}

} // namespace ohmaton
