// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ohmaton {

// The language of the tool's own texts: its help, its usage errors and the messages it writes itself. The results and
// the engine's messages are the window's texts, French unless a translation file re-labels them; the tool's own follow
// them, so that a terminal reads one language: French with the built-in messages, English once a translation gives
// its own (English is the language every translation file is made from, and the one its reader most likely shares).
enum class LangueCli { Francais, Anglais };

// Each of the tool's own texts. %1, %2 and %3 stand for what is filled in (Remplit).
enum class TexteCli {
    // The help: the short usage, the description above the options, each option's and the VALUE's, and the names of
    // the values the options take where a language has its own.
    Usage,
    Description,
    AideBands,
    AideTolerance, // %1: the items of the list
    AideTcr, // %1: the items
    AideSep,
    AideJson,
    AideDigits,
    AideMultiplier, // %1: the items
    AideRequire,
    AideCsv,
    AideColumn,
    AideAll,
    AideCombine,
    AideSeries,
    AideParts,
    AideSmd,
    AideDivider,
    AideVin,
    AideVout,
    AideRatio,
    AideVref,
    AideIadj,
    AidePerLeg,
    AideRmin,
    AideRmax,
    AideR2Max,
    AideTotalMin,
    AideTotalMax,
    AideCurrentMin,
    AideCurrentMax,
    AideExclude,
    AideStock,
    AideValeur,
    NomValeur, // VALUE
    NomFichier, // FILE
    NomListe, // LIST
    NomSerie, // SERIES
    NomColonne, // NAME|N

    // Usage errors, %1 the option's name or the text refused.
    UsageSep,
    UsageBands,
    UsageTolerance,
    UsageToleranceTroisAnneaux,
    UsageTcr,
    UsageTcrSixAnneaux,
    UsageRequire,
    UsageAvecCsv,
    UsageDeuxFois,
    UsageAvecDiviseur,
    UsagePartsAvecCombine,
    UsageAvecCombineOuDiviseur,
    UsageSeries,
    UsagePasAvecDiviseur,
    UsageDiviseurEntree,
    UsageDiviseurArguments,
    UsageDiviseurGenre,
    UsageIadj,
    UsagePerLeg,
    UsagePasAvecCombine,
    UsageCombineValeur,
    UsageParts,
    UsageSmdSans,
    UsageSmdValeur,
    UsageCsvValeur,
    UsageColumnVide,
    UsageDigitsNombre,
    UsageDigitsChiffre,
    UsageTroisiemeChiffre,
    UsageDigitsMultiplier,
    UsageMultiplier,
    UsageMultiplierDigits,
    UsageAucuneValeur,
    UsageTiretValeur,

    // Messages.
    Etiquette, // %1 what the message is about ("line 3", "--exclude"), %2 the message
    Ligne, // %1 a line number
    Valeur, // %1 a VALUE's place
    FichierLigne, // %1 a file, %2 a line number
    LigneCoupee,
    EnregistrementCoupe,
    GuillemetDeplace,
    GuillemetOuvert, // %1 the line it opened on
    HorsSerie, // %1 the value, %2 the series, %3 its nearest member
    EnteteColonnes, // %1 the header's columns
    SansColonneValeur, // %1 the header's names
    SansColonneNommee, // %1 the name asked for, %2 the header's names
    Illisible,
    SansEntete,
    FichierSansValeur,
    EntreeIllisible,
    SortieImpossible,
    PasUneDemande,
    EntreeStandard, // the name of standard input in a message

    Nombre // the count of texts, not a text
};

// The text in the language, as UTF-8.
std::string_view texteCli(TexteCli texte, LangueCli langue);

// The same with its %1, %2 and %3 filled in.
std::string texteCli(TexteCli texte, LangueCli langue, std::initializer_list<std::string_view> champs);

} // namespace ohmaton
