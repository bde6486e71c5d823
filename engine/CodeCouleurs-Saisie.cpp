// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The colour code and the values that come to it from elsewhere: a text read, a marking, a part of a combination.
#include "CodeCouleurs.h"

#include "LectureSaisie.h"
#include "MarquageCms.h"

namespace ohmaton {

int CodeCouleurs::NbAnneauxPour(const SaisieLue& lue) const
{
    if (lue.vingtPourcents)
        return 3;
    const bool serree = PourcentsTolerance[static_cast<size_t>(lue.tolerance.value_or(anneaux.ComboBoxTolerance))] <= 2;
    return lue.chiffres > 2 || serree ? 5 : 4;
}

bool CodeCouleurs::MontreTousLesChiffres(const SaisieLue& lue) const
{
    return lue.chiffres <= ChiffresSignificatifs();
}

Message CodeCouleurs::AppliqueSaisie(std::string_view texte)
{
    return AppliqueLecture(LitSaisie(texte, m_separateur));
}

Message CodeCouleurs::AppliqueLecture(const SaisieLue& lue)
{
    if (!lue.ohms)
        return Message::ErreurVal;
    if (lue.tolerance || lue.vingtPourcents) {
        // The tolerance and the band count change only for a value that will be applied: a refusal changes nothing.
        if (const Message plage = horsPlage(*lue.ohms); plage != Message::Aucun)
            return plage;
        if (lue.vingtPourcents) {
            setNbAnneaux(3); // a 20 % part has no tolerance band
        } else {
            anneaux.ComboBoxTolerance = *lue.tolerance;
            // 2 % and tighter take five bands, as a click on an E48 or E96 value does (six keep their coefficient);
            // any other tolerance needs a tolerance band, which three bands lack.
            if (PourcentsTolerance[static_cast<size_t>(*lue.tolerance)] <= 2 && ChiffresSignificatifs() == 2)
                setNbAnneaux(5);
            else if (m_nbAnneaux == 3)
                setNbAnneaux(4);
        }
    }
    return PositionneAnneaux(*lue.ohms);
}

int CodeCouleurs::NbAnneauxPour(const LectureMarquage& lecture)
{
    return lecture.chiffresSignificatifs == 3 ? 5 : 4;
}

int CodeCouleurs::NbAnneauxPourPartie(SerieIec serie) const
{
    return serie >= SerieIec::E48 && ChiffresSignificatifs() < 3 ? 5 : m_nbAnneaux;
}

} // namespace ohmaton
