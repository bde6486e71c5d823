// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team
#pragma once

#include "CodeCouleurs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ohmaton {

// The ways a surface-mount resistor's value is printed on it: IEC 60062's letter-and-digit codes and EIA-96.
enum class CodageMarquage {
    TroisChiffres, // "472": two significant digits and a power of ten
    QuatreChiffres, // "4701": three significant digits and a power of ten
    RTroisCaracteres, // "4R7", "R47": R as the decimal point, in three characters
    RQuatreCaracteres, // "49R9", "R100": the same in four
    Eia96, // "01C": the index of the value in E96 and a multiplier letter
    Strap, // "0", "000", "0000", and any other marking whose value is 0 ("0001", "00R", "R00"): a zero-ohm jumper
};
inline constexpr int NombreCodages = 6;

// One way of reading a marking.
struct LectureMarquage {
    CodageMarquage codage;
    Etendu ohms;
    int chiffresSignificatifs; // what the scheme prints, 2 or 3 (the calculator's 4 or 5 bands); 0 for a jumper
    int tolerance; // the item of ElementsTolerance the scheme usually means, or SansSelection for a jumper
};

// Why a marking was refused.
enum class RefusMarquage {
    Aucun,
    Vide, // nothing but blanks
    Longueur, // not 3 or 4 characters (nor "0")
    Forme, // characters no scheme puts in that order
    IndiceEia96, // two digits and a multiplier letter, but the digits are not 01 to 96
};

struct DecodageMarquage {
    std::string code; // the text without its blanks around, its ASCII letters in upper case
    std::vector<LectureMarquage> lectures; // every reading, in the order of CodageMarquage; empty when refused
    RefusMarquage refus = RefusMarquage::Aucun;
};

// Reads a marking as printed on a part. A code that two schemes read ("10R": 10 ohms with R as the point, or
// 1,24 ohm in EIA-96) gives both readings.
DecodageMarquage DecodeMarquage(std::string_view texte);

// The markings that print a value exactly, one per family of codes; an empty text where a family has none.
struct MarquagesValeur {
    std::string troisCaracteres; // "472", or "4R7" and "R47" below 10 ohms; "000" for 0
    std::string quatreCaracteres; // "4701", or "49R9" and "R100" below 100 ohms; "0000" for 0
    std::string eia96; // "01C", "68X": the first letter of a pair that means the same multiplier
    std::string eia96Aussi; // the same with the pair's other letter ("68S"), which decodes too; empty if none
};
MarquagesValeur MarquagesDe(Etendu ohms);

// The tolerance a reading's scheme usually means, as the tolerance list writes it ("5 %", "1 %"); nothing for a
// jumper, which has no tolerance to speak of.
std::optional<std::string_view> ToleranceUsuelle(const LectureMarquage& lecture);

// The same as a page or a line of text shows it, where a jumper's is SansToleranceUsuelle.
inline constexpr std::string_view SansToleranceUsuelle = "-";
std::string_view TexteToleranceUsuelle(const LectureMarquage& lecture);

// Whether the calculator page can show a reading: Message::Aucun, or the message that refuses it. A reading of
// 0 ohm is below the minimum: the calculator's 0 is its empty state, not a part one could fit.
Message RefusCalculatrice(const LectureMarquage& lecture);

} // namespace ohmaton
