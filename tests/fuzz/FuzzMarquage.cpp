// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The SMD marking reader on any text. Invariants: a marking is refused exactly when it gives no reading, and gives
// at most two; the code read is the text without its blanks around; every reading is a finite value of zero or more,
// with a tolerance item of the list; and a non-zero reading's value has a marking of the same family again (three
// characters, four, or EIA-96), which reads back to the same value; a reading of 0 ohm is a jumper, the marking's
// only reading, without a tolerance.
//
// Input: the text, as typed into the page's field or given to --smd.
#include "CodeCouleurs.h"
#include "Invariant.h"
#include "MarquageCms.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace ohmaton;

namespace {

const std::string& memeFamille(const MarquagesValeur& m, CodageMarquage codage)
{
    switch (codage) {
    case CodageMarquage::TroisChiffres:
    case CodageMarquage::RTroisCaracteres:
        return m.troisCaracteres;
    case CodageMarquage::QuatreChiffres:
    case CodageMarquage::RQuatreCaracteres:
        return m.quatreCaracteres;
    case CodageMarquage::Eia96:
    case CodageMarquage::Strap:
        break;
    }
    return m.eia96;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string texte(reinterpret_cast<const char*>(data), size);
    const DecodageMarquage d = DecodeMarquage(texte);

    exige((d.refus == RefusMarquage::Aucun) == !d.lectures.empty(), "a marking was refused with readings, or not");
    exige(d.lectures.size() <= 2, "a marking read more than two ways");
    exige(d.refus != RefusMarquage::Vide || texte.find_first_not_of(" \t") == std::string::npos,
        "a text with more than blanks was refused as empty");
    if (!d.code.empty()
        && (d.code.front() == ' ' || d.code.back() == ' ' || d.code.front() == '\t' || d.code.back() == '\t'))
        echec("the code kept blanks around it: " + lisible(d.code));

    for (const LectureMarquage& lecture : d.lectures) {
        if (!std::isfinite(lecture.ohms) || lecture.ohms < 0)
            echec("a reading of " + lisible(texte) + " is not a finite value of zero or more");
        exige(lecture.tolerance == SansSelection
                || (lecture.tolerance >= 0 && lecture.tolerance < static_cast<int>(ElementsTolerance.size())),
            "a reading's tolerance is not an item of the list");
        if (lecture.ohms == 0 || lecture.codage == CodageMarquage::Strap) {
            if (lecture.codage != CodageMarquage::Strap || lecture.ohms != 0 || d.lectures.size() != 1
                || lecture.tolerance != SansSelection)
                echec(lisible(texte) + " reads 0 ohm otherwise than as a jumper alone, without a tolerance");
            continue;
        }
        const std::string code = memeFamille(MarquagesDe(lecture.ohms), lecture.codage);
        if (code.empty())
            echec("the value of " + lisible(texte) + " has no marking of its family");
        bool retrouvee = false;
        for (const LectureMarquage& relue : DecodeMarquage(code).lectures)
            retrouvee = retrouvee || relue.ohms == lecture.ohms;
        if (!retrouvee)
            echec(lisible(code) + ", the marking of the value of " + lisible(texte) + ", reads another value");
    }
    return 0;
}
