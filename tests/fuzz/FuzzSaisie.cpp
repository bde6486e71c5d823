// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The search field from any band state: the text is read, turned into bands and recalculated; an accepted value may
// then be followed by a band-count switch or a click on a standard value. Invariants after every step.
//
// Input: six bytes of state, then the field's text. Each state byte counts from '0' (so "047541" reads as the
// digits say), taken modulo the length of its list:
//   [0] options: bit 0 five bands (else four); bit 1 a point as the decimal separator (else a comma); bit 2 the text
//       is typed, each character through the key filter (else pasted as it is); bits 3-5 what follows an accepted
//       value: 0 a band-count switch, 1 to 5 a click on the E6 to E96 value, 6 and 7 nothing;
//   [1] [2] [3] the three digits, [4] the multiplier (with five bands its eleventh item, ':', is no selection),
//   [5] the tolerance.
#include "CodeCouleurs.h"
#include "Coherence.h"
#include "Encodage.h"
#include "EtatModele.h"
#include "Invariant.h"
#include "LectureSaisie.h"
#include "SeriesNormalisees.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace ohmaton;

namespace {

constexpr size_t TailleEtat = 6;

int octet(const std::uint8_t* data, size_t i, int longueurListe)
{
    return static_cast<int>((static_cast<unsigned>(data[i]) + 256 - '0') % static_cast<unsigned>(longueurListe));
}

// What the field holds after the bytes were typed one by one: the key filter changes or refuses each printable one;
// of the others, backspace deletes the last character and the rest insert nothing, as in the window's line edit.
std::string tape(const std::string& touches, char separateur)
{
    std::string champ;
    for (const char t : touches) {
        const char32_t touche = static_cast<unsigned char>(t);
        if (touche < 32 || touche == 127) {
            if (touche == '\b' && !champ.empty())
                champ.pop_back();
            continue;
        }
        const char32_t garde = FiltreTouche(touche, separateur, champ);
        if (garde == 0)
            continue;
        // Bytes are typed as Latin-1 characters: of those above ASCII only the no-break space (a blank), "±" and "µ"
        // pass.
        exige(garde < 128 ? std::string_view("0123456789,.+-/% bcdefghijkmorstuwBCDEFGHIJKMORSTUW")
                                    .find(static_cast<char>(garde))
                        != std::string_view::npos
                    || garde == static_cast<unsigned char>(separateur)
                          : garde == U'\u00B1' || garde == U'\u00B5',
            "the key filter let through a character the reader has no use for");
        if (garde < 128)
            champ += static_cast<char>(garde);
        else
            champ += garde == U'\u00B1' ? "\u00B1" : "\u00B5";
    }
    return champ;
}

void exigeCoherent(const CodeCouleurs& code, const char* etape, coherence::Options options = {})
{
    if (const std::string erreur = coherence::incoherence(code, options); !erreur.empty())
        echec(std::string(etape) + ": " + erreur);
}

// The digits of the bands, normalised to 100..999, belong to the series: the applied standard value shows exactly.
bool montreUnMembre(const CodeCouleurs& code, Serie serie)
{
    const IndicesAnneaux& a = code.anneaux;
    int n = 100 * a.ComboBoxChiffre1 + 10 * a.ComboBoxChiffre2 + (code.NbAnneaux() == 5 ? a.ComboBoxChiffre3 : 0);
    if (n == 0)
        return true;
    while (n < 100)
        n *= 10;
    const auto table = Series[static_cast<size_t>(serie)];
    return std::find(table.begin(), table.end(), n) != table.end();
}

void suite(CodeCouleurs& code, int action)
{
    if (action == 0) {
        const IndicesAnneaux avant = code.anneaux;
        code.setRadioGroupNbAnneaux(1 - code.radioGroupNbAnneaux());
        exigeCoherent(code, "after the band switch");
        exige(code.anneaux.ComboBoxMultipl != SansSelection, "a band switch left the multiplier without selection");
        exige(code.anneaux.ComboBoxChiffre1 == avant.ComboBoxChiffre1
                && code.anneaux.ComboBoxChiffre2 == avant.ComboBoxChiffre2
                && code.anneaux.ComboBoxChiffre3 == avant.ComboBoxChiffre3
                && code.anneaux.ComboBoxTolerance == avant.ComboBoxTolerance,
            "a band switch changed a digit or the tolerance");
        return;
    }
    if (action > 5)
        return;
    const auto serie = static_cast<Serie>(action - 1);
    const int toleranceAvant = code.anneaux.ComboBoxTolerance;
    const Message message = code.AppliqueNormalisee(serie);
    const bool deuxChiffres = serie == Serie::E6 || serie == Serie::E12 || serie == Serie::E24;
    exige(code.NbAnneaux() == (deuxChiffres ? 4 : 5), "a standard value left the wrong band count");
    const int tolerance = code.anneaux.ComboBoxTolerance;
    exige(deuxChiffres ? tolerance == std::min(toleranceAvant, 1) : tolerance == (serie == Serie::E48 ? 3 : 2),
        "a standard value left the wrong tolerance");
    if (message == Message::Aucun) {
        exigeCoherent(code, "after a standard value");
        exige(montreUnMembre(code, serie), "the bands do not show a member of the clicked series");
    } else {
        exige(message == Message::Minimum || message == Message::Maximum, "a standard value gave a reading error");
        exigeCoherent(code, "after a refused standard value", { .legendeTolerance = false });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < TailleEtat)
        return 0;
    const int options = octet(data, 0, 64);
    const bool cinq = options & 1;
    const char separateur = options & 2 ? '.' : ',';
    const bool tapee = options & 4;
    const int action = options >> 3;

    CodeCouleurs code;
    code.setSeparateur(separateur);
    code.Demarre();
    code.setRadioGroupNbAnneaux(cinq ? 1 : 0);
    int multipl = octet(data, 4, cinq ? 11 : 10);
    if (multipl == 10)
        multipl = SansSelection;
    code.anneaux = { octet(data, 1, 10), octet(data, 2, 10), octet(data, 3, 10), multipl, octet(data, 5, static_cast<int>(ElementsTolerance.size())) };
    code.CalculValeur();
    exigeCoherent(code, "the starting state");

    const std::string brut(reinterpret_cast<const char*>(data) + TailleEtat, size - TailleEtat);
    const std::string texte = tapee ? tape(brut, separateur) : brut;
    const auto avant = etatModele(code);
    const int toleranceAvant = code.anneaux.ComboBoxTolerance, nbAnneauxAvant = code.NbAnneaux();
    const SaisieLue lue = LitSaisie(texte, separateur);
    const std::optional<double> lu = lue.ohms;
    const Message message = code.AppliqueSaisie(texte);

    // The message follows from the value read alone.
    Message attendu = Message::Aucun;
    if (!lu)
        attendu = Message::ErreurVal;
    else if (!(*lu >= 0) || (*lu > 0 && *lu < 0.1L))
        attendu = Message::Minimum;
    else if (*lu > 99000000)
        attendu = Message::Maximum;
    if (message != attendu)
        echec("message " + std::to_string(static_cast<int>(message)) + " for " + lisible(texte) + ", expected "
            + std::to_string(static_cast<int>(attendu)));
    exige(lu || !lue.incompris.empty() || std::string_view(texte.c_str()).empty(),
        "a refused text names nothing it did not understand");
    exige(estUtf8Valide(lue.incompris) && lue.incompris.find_first_of("\x1B\r\n\t") == std::string::npos,
        "what was not understood is not printable");
    // The same text typed, pasted or given to ohmaton-cli reads the same, when every key passed and the text has
    // neither an "m" (typed, mega) nor a "k" (typed K, which after a value is a tolerance).
    if (!tapee) {
        const std::string retape = tape(texte, separateur);
        const std::string_view ascii = "0123456789,.+-/% bcdefghijortsuwBCDEFGHIJKMORSTUW";
        const bool commeTape = std::all_of(texte.begin(), texte.end(),
            [&](char c) { return ascii.find(c) != std::string_view::npos || c == separateur; });
        if (commeTape) {
            const SaisieLue relue = LitSaisie(retape, separateur);
            exige(relue.ohms == lu && relue.tolerance == lue.tolerance, "the typed text reads otherwise");
        }
    }

    if (message != Message::Aucun) {
        if (etatModele(code) != avant)
            echec("the refused text " + lisible(texte) + " changed the model");
        return 0;
    }

    // 20 % is a part without tolerance band: three bands, whose states the coherence rules below, made for the
    // four and five of this fuzzer's start, do not describe (the engine's tests hold the three-band states).
    if (lue.vingtPourcents) {
        exige(code.NbAnneaux() == 3, "20 % left a tolerance band");
        return 0;
    }
    exigeCoherent(code, "after the typed value");
    const double x = *lu;
    const IndicesAnneaux& a = code.anneaux;
    if (lue.tolerance) {
        exige(a.ComboBoxTolerance == *lue.tolerance, "a tolerance after the value did not set the list");
        const int attendues = *lue.tolerance >= 2 ? 5 : std::max(nbAnneauxAvant, 4);
        exige(code.NbAnneaux() == attendues, "a tolerance left the wrong band count");
    } else {
        exige(a.ComboBoxTolerance == toleranceAvant && code.NbAnneaux() == nbAnneauxAvant,
            "a typed value changed the tolerance or the band count");
    }
    if (a.ComboBoxMultipl == SansSelection && !(code.NbAnneaux() == 5 && x >= 0.1 && x < 1))
        echec("the multiplier was left without selection for " + lisible(texte));
    if (x == 0) {
        exige(code.Valeur() == 0 && a.ComboBoxChiffre1 == 0 && a.ComboBoxChiffre2 == 0 && a.ComboBoxChiffre3 == 0
                && a.ComboBoxMultipl == 2,
            "zero is not shown as 0, 0, 0 times 1");
    } else {
        // Rounded to the ohm above 1 000, to the milliohm below, then cut to two or three digits.
        const long double demiUnite = x > 1000 ? 0.5L : 0.0005L;
        const long double perte = code.NbAnneaux() == 4 ? 0.1L : 0.01L;
        const long double v = code.Valeur();
        if (v > (x + demiUnite) * (1 + 1e-15L) || v < (x - demiUnite) * (1 - perte) * (1 - 1e-15L))
            echec("the bands show " + code.legendes().LabelValeur + " for " + lisible(texte));
    }
    suite(code, action);
    return 0;
}
