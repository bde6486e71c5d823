// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "CodeCouleurs.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What must hold in every state of the model, whatever led to it. The exhaustive engine test checks it on every
// band state, the fuzzers after every input. Each expected text and value is worked out here from the digits with
// integers, never with the engine's own arithmetic, so that a fault in that arithmetic cannot hide itself.
namespace coherence {

// n x 10^exposant (n >= 0) in positional decimal with the separator, trailing zeros dropped: "4,7", "0,001", "12300".
// Decimal digits and string operations only.
inline std::string decimalExact(long long n, int exposant, char separateur)
{
    if (n == 0)
        return "0";
    std::string chiffres = std::to_string(n);
    while (chiffres.back() == '0') {
        chiffres.pop_back();
        ++exposant;
    }
    const int longueur = static_cast<int>(chiffres.size());
    const int entiers = longueur + exposant; // digits before the separator
    if (entiers <= 0)
        return "0" + std::string(1, separateur) + std::string(static_cast<size_t>(-entiers), '0') + chiffres;
    if (entiers >= longueur)
        return chiffres + std::string(static_cast<size_t>(entiers - longueur), '0');
    return chiffres.substr(0, static_cast<size_t>(entiers)) + separateur
        + chiffres.substr(static_cast<size_t>(entiers));
}

// n x 10^exposant written as the value labels write it: mega-ohms with " M", kilo-ohms with " K", plain ohms.
inline std::string texteExact(long long n, int exposant, char separateur)
{
    if (n == 0)
        return "0";
    const int chiffresEntiers = static_cast<int>(std::to_string(n).size()) + exposant;
    if (chiffresEntiers > 6) // at least 10^6
        return decimalExact(n, exposant - 6, separateur) + " M";
    if (chiffresEntiers > 3)
        return decimalExact(n, exposant - 3, separateur) + " K";
    return decimalExact(n, exposant, separateur);
}

// n x 10^exposant in extended precision, the power taken exactly (10^-3 .. 10^10 are all this needs).
inline long double valeurExacte(long long n, int exposant)
{
    long double p = 1;
    for (int i = 0; i < std::abs(exposant); ++i)
        p *= 10;
    return exposant < 0 ? n / p : n * p;
}

inline bool proche(long double a, long double b, long double relatif = 1e-15L)
{
    return std::fabs(a - b) <= relatif * std::fabs(b);
}

// A value text read back by the search field's own reader: "4,7 K" is typed "4,7K".
inline std::optional<double> relit(std::string texte, char separateur)
{
    std::erase(texte, ' ');
    return ohmaton::LitSaisie(texte, separateur).ohms;
}

// The entry of a table nearest to n (100..999); exactly midway, the upper one. A plain scan, not the engine's
// binary search.
inline int plusProche(std::span<const int> serie, int n)
{
    int meilleure = serie[0];
    for (const int entree : serie)
        if (std::abs(entree - n) <= std::abs(meilleure - n))
            meilleure = entree;
    return meilleure;
}

struct Options {
    // The tolerance's texts are rewritten only by a calculation: a standard value refused after its tolerance rule
    // has changed the list leaves the tolerance label and the sentence's last colour as they were until the next
    // calculation. False leaves those two unchecked.
    bool legendeTolerance = true;
};

// The first invariant the model breaks, described; empty when it breaks none.
inline std::string incoherence(const ohmaton::CodeCouleurs& code, Options options = {})
{
    using namespace ohmaton;
    const IndicesAnneaux& a = code.anneaux;
    const Legendes& l = code.legendes();
    const char sep = code.separateur();
    const auto etat = [&] {
        return " [" + std::to_string(code.NbAnneaux()) + " bands " + std::to_string(a.ComboBoxChiffre1) + ","
            + std::to_string(a.ComboBoxChiffre2) + "," + std::to_string(a.ComboBoxChiffre3) + " x"
            + std::to_string(a.ComboBoxMultipl) + " t" + std::to_string(a.ComboBoxTolerance) + "]";
    };

    // Every index within its list; "no selection" only on the multiplier, only with five bands.
    const auto dans = [](int i, int n) { return i >= 0 && i < n; };
    if (!dans(a.ComboBoxChiffre1, 10) || !dans(a.ComboBoxChiffre2, 10) || !dans(a.ComboBoxChiffre3, 10))
        return "digit index out of its list" + etat();
    if (!dans(a.ComboBoxTolerance, static_cast<int>(ElementsTolerance.size())))
        return "tolerance index out of its list" + etat();
    if (!dans(a.ComboBoxMultipl, 10) && !(a.ComboBoxMultipl == SansSelection && code.NbAnneaux() == 5))
        return "multiplier index out of its list" + etat();
    if (code.NbAnneaux() != code.radioGroupNbAnneaux() + 4 || !dans(code.radioGroupNbAnneaux(), 2))
        return "band count and radio group disagree" + etat();

    // The value: the digits times the power of ten of the multiplier.
    long long n = 10 * a.ComboBoxChiffre1 + a.ComboBoxChiffre2;
    if (code.NbAnneaux() == 5)
        n = 10 * n + a.ComboBoxChiffre3;
    const int exposant = a.ComboBoxMultipl - 2;
    if (!proche(code.Valeur(), valeurExacte(n, exposant)))
        return "value is not the digits times the power of ten" + etat();
    if (l.LabelValeur != texteExact(n, exposant, sep))
        return "value text '" + l.LabelValeur + "', expected '" + texteExact(n, exposant, sep) + "'" + etat();
    const auto relue = relit(l.LabelValeur, sep);
    if (!relue || !proche(*relue, code.Valeur(), 1e-14L))
        return "value text '" + l.LabelValeur + "' does not read back as the value" + etat();
    if (options.legendeTolerance
        && l.LabelTolerance != avecSeparateur(ElementsTolerance[static_cast<size_t>(a.ComboBoxTolerance)], sep))
        return "tolerance text '" + l.LabelTolerance + "'" + etat();

    // The colour sentence: one name a band, in order.
    std::vector<std::string> noms { code.noms.NomsChiffres[static_cast<size_t>(a.ComboBoxChiffre1)],
        code.noms.NomsChiffres[static_cast<size_t>(a.ComboBoxChiffre2)] };
    if (code.NbAnneaux() == 5)
        noms.push_back(code.noms.NomsChiffres[static_cast<size_t>(a.ComboBoxChiffre3)]);
    noms.push_back(a.ComboBoxMultipl == SansSelection ? code.noms.NomMultiplSansSelection
                                                      : code.noms.NomsMultipl[static_cast<size_t>(a.ComboBoxMultipl)]);
    noms.push_back(code.noms.NomsTolerance[static_cast<size_t>(a.ComboBoxTolerance)]);
    std::string phrase;
    bool virguleDansUnNom = false;
    for (const std::string& nom : noms) {
        phrase += (&nom == &noms.front() ? "" : ", ") + nom;
        virguleDansUnNom |= nom.find(", ") != std::string::npos;
    }
    if (!options.legendeTolerance) { // the tolerance's colour may lag behind: compare up to it
        phrase.resize(phrase.size() - noms.back().size());
        if (l.LabelCouleurs.compare(0, phrase.size(), phrase) != 0)
            return "colour sentence '" + l.LabelCouleurs + "' does not begin '" + phrase + "'" + etat();
    } else if (l.LabelCouleurs != phrase)
        return "colour sentence '" + l.LabelCouleurs + "', expected '" + phrase + "'" + etat();
    if (!virguleDansUnNom) {
        size_t virgules = 0;
        for (size_t p = l.LabelCouleurs.find(", "); p != std::string::npos; p = l.LabelCouleurs.find(", ", p + 1))
            ++virgules;
        if (static_cast<int>(virgules) + 1 != code.NbAnneaux())
            return "colour sentence '" + l.LabelCouleurs + "' does not name one colour a band" + etat();
    }

    // The standard values: each the nearest member of its series, scaled into the decade of the bands' digits.
    if (n == 0) {
        for (const std::string& texte : l.LabelValE)
            if (texte != "0")
                return "a standard value of a zero value is not '0'" + etat();
        return {};
    }
    long long normalise = n;
    int decade = exposant;
    while (normalise < 100) {
        normalise *= 10;
        --decade;
    }
    for (size_t s = 0; s < Series.size(); ++s) {
        const int entree = plusProche(Series[s], static_cast<int>(normalise));
        const std::string serie = " (series " + std::to_string(s) + ")";
        if (!proche(code.ValE(static_cast<Serie>(s)), valeurExacte(entree, decade)))
            return "standard value is not the nearest member of its series" + serie + etat();
        if (l.LabelValE[s] != texteExact(entree, decade, sep))
            return "standard value text '" + l.LabelValE[s] + "', expected '" + texteExact(entree, decade, sep) + "'"
                + serie + etat();
        const auto relu = relit(l.LabelValE[s], sep);
        if (!relu || !proche(*relu, code.ValE(static_cast<Serie>(s)), 1e-14L))
            return "standard value text '" + l.LabelValE[s] + "' does not read back as its value" + serie + etat();
    }
    return {};
}

} // namespace coherence
