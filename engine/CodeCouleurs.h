// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include "Etendu.h"
#include "NomsCouleurs.h"
#include "SeriesNormalisees.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ohmaton {

struct LectureMarquage;
struct SaisieLue;

// What a refused action asks its caller to show; the texts themselves belong to the translation unit.
enum class Message { Aucun, ErreurVal, Minimum, Maximum };

// The five series of the standard-value labels.
enum class Serie { E6, E12, E24, E48, E96 };
inline constexpr int NombreSeries = 5;

// The same series among all those the engine knows.
constexpr SerieIec VersSerieIec(Serie serie)
{
    return static_cast<SerieIec>(static_cast<int>(serie) + 1);
}

// The entries of the band lists, never translated, written with a comma; what is shown carries the decimal
// separator in force (avecSeparateur). Item index i of the multiplier list stands for 10^(i - 2).
inline constexpr std::array<const char*, 10> ElementsMultipl { "x 0,01", "x 0,1", "x 1", "x 10", "x 100", "x 1 k",
    "x 10 k", "x 100 k", "x 1 M", "x 10 M" };
// What the multiplier list left without selection stands for: 10^-3, a multiplier of no entry (see
// PositionneAnneaux), which its closed field still shows.
inline constexpr const char* ElementMultiplSansSelection = "x 0,001";
inline constexpr std::array<const char*, 8> ElementsTolerance { "10 %", "5 %", "1 %", "2 %", "0,5 %", "0,25 %",
    "0,1 %", "0,05 %" };
// The tolerance each item of the tolerance list stands for, in per cent.
inline constexpr std::array<double, 8> PourcentsTolerance { 10, 5, 1, 2, 0.5, 0.25, 0.1, 0.05 };

// An entry of the tables above with its comma replaced by the separator.
std::string avecSeparateur(std::string_view element, char separateur);

// Where the current value stands in one series: the series' nearest entry (as the standard-value texts show it)
// and how far it lies from the current value, as a fraction of it (-0.0128 for 4,7 K against 4,76 K). The members
// on either side of the value are VoisinesStrictes'.
struct Voisinage {
    double valeur;
    double ecart;
};

// The values a tolerance allows around the current value, in ohms.
struct PlageTolerance {
    Etendu min;
    Etendu max;
};

// The temperature coefficient of a 6-band part (IEC 60062), item i in the colour of digit i: black to grey.
inline constexpr std::array<const char*, 9> ElementsCoefTemp { "250 ppm/K", "100 ppm/K", "50 ppm/K", "15 ppm/K",
    "25 ppm/K", "20 ppm/K", "10 ppm/K", "5 ppm/K", "1 ppm/K" };
inline constexpr int SansSelection = -1;

// A 3-band part has no tolerance band: it is a 20 % part.
inline constexpr const char* ToleranceTroisAnneaux = "20 %";

inline constexpr int NbAnneauxMin = 3;
inline constexpr int NbAnneauxMax = 6;

// Item indices of the six band lists. Writing them fires nothing: whoever changes them calls CalculValeur.
struct IndicesAnneaux {
    int ComboBoxChiffre1 = 0;
    int ComboBoxChiffre2 = 0;
    int ComboBoxChiffre3 = 0;
    int ComboBoxMultipl = 2; // may be SansSelection, see PositionneAnneaux
    int ComboBoxTolerance = 1;
    int ComboBoxCoefTemp = 1; // brown, 100 ppm/K
};

// Texts the engine writes into the result labels.
struct Legendes {
    std::string LabelValeur = "???";
    std::string LabelTolerance = "???";
    std::string LabelCoefTemp; // empty unless six bands are shown
    std::string LabelCouleurs = "????";
    std::array<std::string, NombreSeries> LabelValE { "???", "???", "???", "???", "???" };
};

// The colour-code engine over a model of the window's state: the band lists, the band-count radio group and
// the labels it writes. The window mirrors this state into its widgets; the command-line tool prints it.
// One class in four files, each named for its part: CodeCouleurs.cpp (the recalculation and the band-count switch),
// CodeCouleurs-Positions.cpp (a value to bands, and the range the bands show), CodeCouleurs-Saisie.cpp (a value read
// from a text, a marking or a combination: its band count) and CodeCouleurs-Normalisees.cpp (the standard values).
class CodeCouleurs
{
public:
    IndicesAnneaux anneaux;
    NomsCouleurs noms;

    // Brings the model from its design state into the first 4-band state and calculates.
    void Demarre();

    // The single recalculation: value, value text, tolerance and coefficient texts, standard values, colour
    // sentence.
    void CalculValeur();

    // The band count, NbAnneauxMin to NbAnneauxMax. A real change runs the band-count switch at once (and so
    // recalculates); setting the count it already has, or one out of range, does nothing.
    int NbAnneaux() const { return m_nbAnneaux; }
    void setNbAnneaux(int nombre);

    // The band count as the first two items of the radio group know it: 0 for 4 bands, 1 for 5.
    int radioGroupNbAnneaux() const { return m_nbAnneaux - 4; }
    void setRadioGroupNbAnneaux(int index) { setNbAnneaux(index + 4); }

    // Two significant digits with 3 and 4 bands, three with 5 and 6.
    int ChiffresSignificatifs() const { return m_nbAnneaux > 4 ? 3 : 2; }

    // Sets the bands that show the value x (ohms) and recalculates, or refuses x and changes nothing.
    Message PositionneAnneaux(double x);

    // Reads a value text as it came in (LitSaisie) and applies it (AppliqueLecture).
    Message AppliqueSaisie(std::string_view texte);

    // Applies a text read by LitSaisie: ErreurVal when it was refused; otherwise its tolerance, if any, with five
    // bands for 2 % and tighter, then its value through PositionneAnneaux. A refused value changes nothing.
    Message AppliqueLecture(const SaisieLue& lue);

    // The band count that shows every digit of a value read, as a list of parts checks it: 4 for two significant
    // digits (3 at 20 %), 5 for three or more or for a tolerance of 2 % or tighter, the text's or else the selected one.
    int NbAnneauxPour(const SaisieLue& lue) const;

    // Whether the bands show every significant digit of a value read: "4,99K" shows as 4,9 K with four bands.
    bool MontreTousLesChiffres(const SaisieLue& lue) const;

    // The band count a reading of a marking takes when it goes to the calculator: four for the two significant
    // digits its scheme prints, five for three (a jumper's 0 has none and is refused before, see RefusCalculatrice).
    static int NbAnneauxPour(const LectureMarquage& lecture);

    // The band count a part of a combination of `serie` takes when it goes to the calculator: the parts of E48 and
    // finer series have three significant digits, which take five bands unless the count shows them already (five
    // or six); the two digits of the coarser series show with any count, which stays.
    int NbAnneauxPourPartie(SerieIec serie) const;

    // Makes the remembered nearest value of a series, the one its label shows, the current value, with the series'
    // tolerance and band count.
    Message AppliqueNormalisee(Serie serie);

    // The nearest value of any series to the current bands, by the rule of the standard-value labels (0 when the
    // value is 0); for the five series of the labels it is what a calculation gives them.
    double ValeurNormalisee(SerieIec serie) const;

    // The factor of the selected multiplier item, 10^(index - 2).
    double Multiplicateur() const;

    Etendu Valeur() const { return m_valeur; }
    double ValE(Serie serie) const { return m_valE[static_cast<size_t>(serie)]; }
    const Legendes& legendes() const { return m_legendes; }

    // The current value in a series, by the rule of the standard values; nothing for a value of 0, which has no
    // nearest entry.
    std::optional<Voisinage> VoisinageNormalise(SerieIec serie) const;

    // The range the selected tolerance allows around the current value.
    PlageTolerance Plage() const;

    // Minimum or Maximum for a value the bands cannot show, else Aucun. 0 passes: the bands show it as one black band.
    static Message horsPlage(Etendu x);

    // The same for a part one could fit, a target of the combinations or a reading of a marking: 0 ohm, the
    // calculator's empty state and no resistor, is below the minimum.
    static Message horsPlagePiece(Etendu x);

    // The decimal separator of value texts and typed values.
    char separateur() const { return m_separateur; }
    void setSeparateur(char separateur) { m_separateur = separateur; }

private:
    // The bands' significant digits brought to 100..999, and what scales a table entry back: the multiplier and
    // the power of ten taken in the normalisation.
    struct Normalisation {
        int n;
        Etendu multiplicateur;
        Etendu diviseur;
        double valeur(SerieIec serie) const;
        double valeur(Etendu entree) const; // of any entry of a table
    };
    Normalisation normalisation() const;
    void CalculNormalisees();
    std::string phraseCouleurs() const;

    int m_nbAnneaux = 5; // the design layout shows five bands until start-up switches to four
    Etendu m_valeur = 0;
    std::array<double, NombreSeries> m_valE {};
    Legendes m_legendes;
    char m_separateur = ',';
};

} // namespace ohmaton
