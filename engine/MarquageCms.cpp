// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#include "MarquageCms.h"

#include "FormatValeur.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ohmaton {

namespace {

constexpr std::string_view Blancs = " \t";

// EIA-96's multiplier letters from x 0,001 to x 10^5; each of R, S and H means what its pair's first letter means.
constexpr std::string_view LettresEia96 = "ZYXABCDEF";
constexpr int PuissanceLettreZ = -3;
constexpr std::pair<char, char> PairesEia96[] = { { 'Y', 'R' }, { 'X', 'S' }, { 'B', 'H' } };

// The E96 entries the two digits of an EIA-96 code number, 01 to 96 (the table's last entry opens the next decade).
constexpr std::span<const int> EntreesE96 { SerieE96.data(), SerieE96.size() - 1 };

std::optional<int> puissanceEia96(char lettre)
{
    for (const auto& [premiere, autre] : PairesEia96)
        if (lettre == autre)
            lettre = premiere;
    const size_t rang = LettresEia96.find(lettre);
    if (rang == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(rang) + PuissanceLettreZ;
}

bool estChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// mantisse x 10^puissance, rounded once: a division by the exact power for a negative one, so that 499 x 10^-1
// is the extended number nearest to 49,9, as the calculator's typed 49,9 is.
Etendu valeur(long mantisse, int puissance)
{
    Etendu dix = 1;
    for (int i = 0; i < std::abs(puissance); ++i)
        dix *= 10;
    return puissance < 0 ? mantisse / dix : mantisse * dix;
}

// The number the digits of a code make, R left out.
long nombre(std::string_view chiffres)
{
    long n = 0;
    for (char c : chiffres)
        if (estChiffre(c))
            n = 10 * n + (c - '0');
    return n;
}

// The usual tolerance of parts marked with three characters (5 %) and with four or in EIA-96 (1 %).
int toleranceUsuelle(int chiffresSignificatifs)
{
    return chiffresSignificatifs == 2 ? 1 : 2;
}

void lis(DecodageMarquage& d)
{
    const std::string& code = d.code;
    const auto lecture = [&d](CodageMarquage codage, Etendu ohms, int chiffres) {
        d.lectures.push_back({ codage, ohms, chiffres, toleranceUsuelle(chiffres) });
    };
    const LectureMarquage strap { CodageMarquage::Strap, 0, 0, SansSelection };
    if (code == "0") {
        d.lectures.push_back(strap);
        return;
    }
    if (code.size() != 3 && code.size() != 4) {
        d.refus = RefusMarquage::Longueur;
        return;
    }
    const int chiffres = static_cast<int>(code.size()) - 1;
    const bool trois = code.size() == 3;
    const auto nombreDeR = std::count(code.begin(), code.end(), 'R');
    const auto nombreDeChiffres = std::count_if(code.begin(), code.end(), estChiffre);

    if (nombreDeChiffres == static_cast<long>(code.size()))
        lecture(trois ? CodageMarquage::TroisChiffres : CodageMarquage::QuatreChiffres,
            valeur(nombre(std::string_view(code).substr(0, code.size() - 1)), code.back() - '0'), chiffres);
    if (nombreDeR == 1 && nombreDeChiffres == static_cast<long>(code.size()) - 1) {
        const auto decimales = static_cast<int>(code.size() - 1 - code.find('R'));
        lecture(trois ? CodageMarquage::RTroisCaracteres : CodageMarquage::RQuatreCaracteres,
            valeur(nombre(code), -decimales), chiffres);
    }
    if (trois && estChiffre(code[0]) && estChiffre(code[1])) {
        if (const auto puissance = puissanceEia96(code[2])) {
            const long indice = nombre(std::string_view(code).substr(0, 2));
            if (indice >= 1 && indice <= static_cast<long>(EntreesE96.size()))
                lecture(CodageMarquage::Eia96, valeur(EntreesE96[static_cast<size_t>(indice - 1)], *puissance), 3);
            else if (d.lectures.empty())
                d.refus = RefusMarquage::IndiceEia96;
        }
    }
    if (d.lectures.empty() && d.refus == RefusMarquage::Aucun)
        d.refus = RefusMarquage::Forme;
    // Zeros in any scheme ("000", "0001", "009", "00R", "R00") print the value of a jumper, not a resistor of 0 ohm
    // at 5 % or 1 %: the marking is read as the jumper it is, and as nothing else.
    if (std::any_of(d.lectures.begin(), d.lectures.end(), [](const LectureMarquage& l) { return l.ohms == 0; }))
        d.lectures.assign(1, strap);
}

// The marking of a value in k characters, k - 1 of them significant digits, or an empty text when they cannot
// hold the value exactly: digits and a power of ten from 10^(k - 2) ohms up, R as the point below.
std::string marquage(const Decimal& d, int k)
{
    const int n = k - 1;
    const auto chiffre = [&d](int puissance) {
        const int rang = d.exposant - puissance;
        return rang >= 0 && rang < d.n ? d.chiffres[rang] : '0';
    };
    const int dernier = d.exposant - d.n + 1; // the power of the last significant digit
    std::string texte;
    if (d.exposant >= n - 1) {
        const int puissance = d.exposant - n + 1;
        if (d.n > n || puissance > 9)
            return {};
        for (int p = d.exposant; p > d.exposant - n; --p)
            texte += chiffre(p);
        texte += static_cast<char>('0' + puissance);
        return texte;
    }
    const int haut = std::max(d.exposant, -1);
    const int bas = haut - n + 1;
    if (dernier < bas)
        return {};
    for (int p = haut; p >= bas; --p) {
        if (p == -1)
            texte += 'R';
        texte += chiffre(p);
    }
    return texte;
}

void marquageEia96(const Decimal& d, MarquagesValeur& m)
{
    if (d.n > 3)
        return;
    const int puissance = d.exposant - 2;
    if (puissance < PuissanceLettreZ || puissance >= PuissanceLettreZ + static_cast<int>(LettresEia96.size()))
        return;
    int mantisse = 0;
    for (int i = 0; i < 3; ++i)
        mantisse = 10 * mantisse + (i < d.n ? d.chiffres[i] - '0' : 0);
    const auto entree = std::lower_bound(EntreesE96.begin(), EntreesE96.end(), mantisse);
    if (entree == EntreesE96.end() || *entree != mantisse)
        return;
    const auto indice = entree - EntreesE96.begin() + 1;
    const std::string chiffres { static_cast<char>('0' + indice / 10), static_cast<char>('0' + indice % 10) };
    const char lettre = LettresEia96[static_cast<size_t>(puissance - PuissanceLettreZ)];
    m.eia96 = chiffres + lettre;
    for (const auto& [premiere, autre] : PairesEia96)
        if (lettre == premiere)
            m.eia96Aussi = chiffres + autre;
}

} // namespace

DecodageMarquage DecodeMarquage(std::string_view texte)
{
    DecodageMarquage d;
    const size_t debut = texte.find_first_not_of(Blancs);
    if (debut == std::string_view::npos) {
        d.refus = RefusMarquage::Vide;
        return d;
    }
    d.code = texte.substr(debut, texte.find_last_not_of(Blancs) - debut + 1);
    for (char& c : d.code)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (!std::all_of(d.code.begin(), d.code.end(), [](char c) { return estChiffre(c) || (c >= 'A' && c <= 'Z'); }))
        d.refus = RefusMarquage::Forme;
    else
        lis(d);
    if (d.refus != RefusMarquage::Aucun)
        d.lectures.clear();
    return d;
}

MarquagesValeur MarquagesDe(Etendu ohms)
{
    MarquagesValeur m;
    if (ohms == 0) {
        m.troisCaracteres = "000";
        m.quatreCaracteres = "0000";
        return m;
    }
    if (!(ohms > 0) || !std::isfinite(ohms))
        return m;
    const Decimal d = decompose(ohms);
    m.troisCaracteres = marquage(d, 3);
    m.quatreCaracteres = marquage(d, 4);
    marquageEia96(d, m);
    return m;
}

std::optional<std::string_view> ToleranceUsuelle(const LectureMarquage& lecture)
{
    if (lecture.tolerance == SansSelection)
        return std::nullopt;
    return ElementsTolerance[static_cast<size_t>(lecture.tolerance)];
}

std::string_view TexteToleranceUsuelle(const LectureMarquage& lecture)
{
    return ToleranceUsuelle(lecture).value_or(SansToleranceUsuelle);
}

Message RefusCalculatrice(const LectureMarquage& lecture)
{
    return CodeCouleurs::horsPlagePiece(lecture.ohms);
}

} // namespace ohmaton
