// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "LangueCli.h"

#include "UnitLangue.h"

#include <array>
#include <cstddef>

namespace ohmaton {

namespace {

// One text in both languages: French, the built-in language's, and English.
struct LigneTexte {
    // The row's own key. `texteCli` does not read it: it finds a row by its position alone. The
    // key is there for the assertion below the table, which compares it with the row's index at
    // compile time, and for whoever reads the table. A new text therefore takes an enumerator and
    // a row at the same rank: a row put after `Ligne` needs its enumerator right after
    // `TexteCli::Ligne` too.
    TexteCli texte;
    const char* francais;
    // Holds the same `%1`, `%2`, `%3` as the French text, with the same meaning, because a caller
    // passes one list of fields whichever language is chosen. In `HorsSerie`, for example, `%1` is
    // the value, `%2` the series and `%3` the nearest member in both, so with 4,8 K, E24 and 4,7 K
    // only the words around them differ. The placeholders may change places in a sentence, but not
    // numbers. A percent sign meant as itself, as in "20 %", is followed in these texts by
    // something other than a digit.
    const char* anglais;
};

// Each text once, in the order of TexteCli; the help's lines as they print.
constexpr LigneTexte Textes[] = {
    { TexteCli::Usage,
        "Utilisation : ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] VALEUR...\n"
        "              ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] -\n"
        "              ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --digits D1 D2 [D3] "
        "--multiplier M\n"
        "              ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --csv FICHIER "
        "[--column NOM|N] [--all]\n"
        "              ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
        "              ohmaton-cli [--sep C] [--json] --combine VALEUR|- [--series S] [--parts N] [--exclude LISTE] "
        "[--stock FICHIER]\n"
        "              ohmaton-cli [--sep C] [--json] --divider (--vin V --vout V | --ratio R [--vin V] | --vref V "
        "--vout V [--iadj A]) [options] | -\n"
        "Pour en savoir plus : ohmaton-cli --help\n",
        "Usage: ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] VALUE...\n"
        "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] -\n"
        "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --digits D1 D2 [D3] "
        "--multiplier M\n"
        "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --csv FILE [--column "
        "NAME|N] [--all]\n"
        "       ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
        "       ohmaton-cli [--sep C] [--json] --combine VALUE|- [--series S] [--parts N] [--exclude LIST] [--stock "
        "FILE]\n"
        "       ohmaton-cli [--sep C] [--json] --divider (--vin V --vout V | --ratio R [--vin V] | --vref V --vout V "
        "[--iadj A]) [options] | -\n"
        "Try 'ohmaton-cli --help' for more information.\n" },
    { TexteCli::Description,
        "Applique une valeur, ou les chiffres des anneaux, au moteur du code des couleurs dans son état de départ\n"
        "(4 anneaux, 5 %) et écrit ce que montre la fenêtre d'Ohmaton : la valeur, la tolérance, les anneaux et les\n"
        "valeurs normalisées les plus proches.\n"
        "\n"
        "  ohmaton-cli [options] VALEUR         une valeur lue comme la lit le champ de recherche : 4K7, 4,7K, 4.7k,\n"
        "                                       4R7, 12300, 2M2, \"4,7 kΩ\", \"10 K ohms\", \"4K7 1 %\"\n"
        "  ohmaton-cli [options] VALEUR...      plusieurs valeurs, une ligne de résultat chacune, comme avec -\n"
        "  ohmaton-cli [options] -              une valeur par ligne de l'entrée standard, un résultat par ligne\n"
        "  ohmaton-cli [options] --digits D1 D2 [D3] --multiplier M\n"
        "                                       les chiffres significatifs et l'élément du multiplicateur au lieu\n"
        "                                       d'une valeur\n"
        "  ohmaton-cli [options] --csv FICHIER  une nomenclature exportée en CSV, un résultat par rangée\n"
        "  ohmaton-cli [--sep C] [--json] --combine VALEUR|- [--series E24] [--parts 3]\n"
        "                                       les montages d'une à --parts résistances normalisées, en série et en\n"
        "                                       parallèle, les plus proches de VALEUR : une ligne par nombre de\n"
        "                                       pièces (pièces, montage, valeur, écart, pire cas)\n"
        "\n"
        "Une ligne de résultat d'une liste donne le numéro de ligne (pour des VALEURs, le rang), la valeur, la\n"
        "tolérance, les couleurs, les valeurs E6 à E96 les plus proches et la note, séparés par des tabulations, ou\n"
        "est un objet JSON avec --json. 0 ohm (un strap) est un anneau noir. Une ligne refusée (une ligne vide aussi)\n"
        "donne une rangée dont aucun résultat ne peut être tiré : son numéro de ligne, des champs vides et le message\n"
        "en dernier, à la place de la note ; en JSON, seulement \"line\", \"text\" et \"message\". Le message va\n"
        "aussi sur la sortie d'erreur, après «\u00A0ligne N :\u00A0» («\u00A0valeur N :\u00A0»).\n"
        "\n"
        "--csv lit la ligne d'en-tête, puis la valeur de chaque rangée dans la colonne nommée Value ou Valeur (sans\n"
        "égard à la casse) ou --column. Quand une colonne s'appelle Reference, Ref ou Designator (ou Référence,\n"
        "Repère), seules les rangées de résistances (R1, \"R1,R4\", R1-R3) sont vérifiées, sauf avec --all. Le numéro\n"
        "d'une rangée est la première ligne de son enregistrement ; les références et la valeur telles qu'écrites le\n"
        "suivent (\"references\" et \"text\" en JSON). Une rangée que le format CSV refuse (un guillemet mal placé)\n"
        "est une rangée refusée ; la lecture reprend à la ligne suivante. Une marque d'ordre des octets au début\n"
        "d'une entrée est ignorée.\n"
        "\n"
        "  ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
        "                                       les lectures du marquage d'une résistance CMS : 472, 4701, 4R7, 01C\n"
        "\n"
        "Avec --json, l'objet d'une valeur donne, après \"standard\" et \"deviation\", les membres de chaque série\n"
        "voisins de la valeur telle qu'écrite, strictement en dessous et au-dessus : \"neighbours\": {\"E3\":\n"
        "{\"below\": \"2,2 K\", \"above\": \"10 K\"}, ...}, null du côté où il n'y en a pas (rien sous 0,1 ohm ni\n"
        "au-dessus de 99 M) ; puis ses marquages : \"smd\": {\"3\": \"472\", \"4\": \"4701\", \"EIA-96\": null}, null\n"
        "là où un codage n'a pas de marquage exact. L'objet d'un marquage est {\"code\": ..., \"readings\":\n"
        "[{\"scheme\": ..., \"value\": ..., \"ohms\": ..., \"tolerance\": ...}], \"message\": ...}, ses codages\n"
        "\"3-digit\", \"4-digit\", \"3-character R\", \"4-character R\", \"EIA-96\" et \"jumper\".\n"
        "\n"
        "  ohmaton-cli [--sep C] [--json] --divider --vin V --vout V | --ratio R [--vin V] | --vref V --vout V [--iadj "
        "A]\n"
        "                                       les deux résistances d'un pont diviseur (Vout = Vin x R2 / (R1 + R2))\n"
        "                                       ou de la contre-réaction d'un régulateur (Vout = Vref x (1 + R1 / R2)\n"
        "                                       + Iadj x R1) les plus proches de la demande, d'une série (--series,\n"
        "                                       E24 par défaut), une pièce par branche ou deux en série ou en\n"
        "                                       parallèle (--per-leg 2), dans les bornes données\n"
        "  ohmaton-cli [--sep C] [--json] --divider -\n"
        "                                       une demande par ligne de l'entrée standard, ses options sur la ligne\n"
        "\n"
        "Avec - (--smd, --combine, --divider), chaque rangée commence par sa ligne telle qu'écrite (\"request\" en\n"
        "tête en JSON), et une ligne refusée donne une rangée : la ligne, les champs d'une réponse vides, et le\n"
        "message.\n"
        "\n"
        "Le diviseur écrit, le meilleur d'abord, pour chaque nombre de pièces le meilleur couple et le meilleur de\n"
        "l'autre côté de la demande, une ligne chacun : pièces, R1, R2, la sortie (en volts, ou le rapport sans Vin),\n"
        "son écart, le courant dans R1, la puissance dans R1 et dans R2 (vides sans Vin), et les sorties la plus\n"
        "basse et la plus haute que permet la tolérance des pièces (--tolerance PCT, en pour cent ; par défaut celle\n"
        "de la série : E12 10 %, E24 5 %, E96 1 %...). Les tensions et les courants se lisent 3.3, 3,3, 3V3, 800mV,\n"
        "50u. Chaque pièce est entre --rmin et --rmax (1 K et 1 M par défaut) ; --r2-max borne R2, --total-min et\n"
        "--total-max R1 + R2, --current-min et --current-max le courant (sous Vin pour un rapport, qui demande alors\n"
        "--vin ; dans R1 pour un régulateur). --exclude '4K7;10K' écarte des valeurs (séparées par ';' ou des\n"
        "blancs ; l'option peut se répéter), et --stock FICHIER ne prend les pièces que dans FICHIER : une valeur par\n"
        "ligne, ou la colonne Value d'un fichier CSV ; --combine prend aussi les deux. JSON : {\"series\": ...,\n"
        "\"tolerance\": ..., \"results\": [{\"parts\": 2, \"r1\": {\"ohms\", \"expression\", \"values\"}, \"r2\":\n"
        "{...}, \"output\", \"ratio\", \"error\", \"current\", \"power\": {\"r1\", \"r2\"}, \"worst\": {\"low\",\n"
        "\"high\"}}], \"message\": null}, en volts, ampères et watts.\n"
        "\n"
        "Les résultats, cette aide et les messages sont en français, la langue du programme, sauf quand un fichier de\n"
        "traduction (lang.omt, cherché comme la fenêtre le cherche) change les messages : les résultats prennent\n"
        "alors sa langue, et le reste l'anglais, la langue d'où partent les traductions. Les nombres s'écrivent avec\n"
        "le séparateur décimal de --sep ou de la locale (LC_ALL, LC_NUMERIC, LANG), dans les messages aussi.\n"
        "\n"
        "Code de sortie : 0 fait, 1 une valeur refusée ou hors de la série de --require, ou une entrée illisible (son\n"
        "message va sur la sortie d'erreur), 2 erreur d'utilisation.",
        "Applies a value, or band digits, to the colour-code engine in its start-up state (4 bands, 5 %) and prints\n"
        "what the Ohmaton window shows: the value, the tolerance, the colour bands and the nearest standard values.\n"
        "\n"
        "  ohmaton-cli [options] VALUE          a value as the search field reads it: 4K7, 4,7K, 4.7k, 4R7, 12300,\n"
        "                                       2M2, \"4,7 kΩ\", \"10 K ohms\", \"4K7 1 %\"\n"
        "  ohmaton-cli [options] VALUE...       several values, one result line each, as with -\n"
        "  ohmaton-cli [options] -              one value per line of standard input, one result per line\n"
        "  ohmaton-cli [options] --digits D1 D2 [D3] --multiplier M\n"
        "                                       the significant digits and the multiplier item instead of a value\n"
        "  ohmaton-cli [options] --csv FILE     a bill of materials exported as CSV, one result per row\n"
        "  ohmaton-cli [--sep C] [--json] --combine VALUE|- [--series E24] [--parts 3]\n"
        "                                       the arrangements of one to --parts standard parts, in series and in\n"
        "                                       parallel, nearest to VALUE: one line per number of parts (parts,\n"
        "                                       arrangement, value, error, worst case)\n"
        "\n"
        "A result line of a list holds the line number (for VALUEs, the place), the value, the tolerance, the\n"
        "colours, the nearest E6 to E96 values and the note, separated by tabs, or is one JSON object with --json.\n"
        "0 ohm (a jumper) is one black band. A line that is refused (a blank line too) gives a row no result can be\n"
        "taken for: its line number, empty fields and the message last, in the note's place; in JSON, only \"line\",\n"
        "\"text\" and \"message\". The message also goes to standard error, after \"line N: \" (\"value N: \").\n"
        "\n"
        "--csv reads the header row, then each row's value in the column named Value (any case) or --column. When a\n"
        "column is named Reference, Ref or Designator, only the rows of resistors (R1, \"R1,R4\", R1-R3) are checked,\n"
        "unless --all. A row's line number is its record's first line; the references and the value as written follow\n"
        "it (\"references\" and \"text\" in JSON). A row the CSV format refuses (a quote out of place) is a refused\n"
        "row; reading goes on at the next line. A byte-order mark at the start of an input is dropped.\n"
        "\n"
        "  ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
        "                                       the readings of an SMD resistor's marking: 472, 4701, 4R7, 01C\n"
        "\n"
        "With --json a value's object gives, after \"standard\" and \"deviation\", the members of each series next to\n"
        "the value as written, strictly below and above it: \"neighbours\": {\"E3\": {\"below\": \"2,2 K\",\n"
        "\"above\": \"10 K\"}, ...}, null on a side without one (nothing below 0,1 ohm or above 99 M); then its\n"
        "markings: \"smd\": {\"3\": \"472\", \"4\": \"4701\", \"EIA-96\": null}, null where a scheme has no exact\n"
        "marking. A marking's object is {\"code\": ..., \"readings\": [{\"scheme\": ..., \"value\": ..., \"ohms\":\n"
        "..., \"tolerance\": ...}], \"message\": ...}, its schemes \"3-digit\", \"4-digit\", \"3-character R\",\n"
        "\"4-character R\", \"EIA-96\" and \"jumper\".\n"
        "\n"
        "  ohmaton-cli [--sep C] [--json] --divider --vin V --vout V | --ratio R [--vin V] | --vref V --vout V [--iadj "
        "A]\n"
        "                                       the two resistors of a voltage divider (Vout = Vin x R2 / (R1 + R2))\n"
        "                                       or of a regulator's feedback (Vout = Vref x (1 + R1 / R2) + Iadj x\n"
        "                                       R1) nearest to what is asked, from one series (--series, default\n"
        "                                       E24), one part a leg or two in series or in parallel (--per-leg 2),\n"
        "                                       within the bounds given\n"
        "  ohmaton-cli [--sep C] [--json] --divider -\n"
        "                                       one request a line of standard input, its options on the line\n"
        "\n"
        "With - (--smd, --combine, --divider), each row starts with its line as written (\"request\" first in JSON),\n"
        "and a refused line gives one row: the line, an answer's fields empty, and the message.\n"
        "\n"
        "The divider prints, best first, for each number of parts the best pair and the best on the other side of\n"
        "what is asked, one line each: parts, R1, R2, the output (volts, or the ratio without Vin), its error, the\n"
        "current through R1, the power in R1 and in R2 (empty without Vin), and the lowest and highest output the\n"
        "parts' tolerance allows (--tolerance PCT, per cent; default the series' usual one: E12 10 %, E24 5 %, E96\n"
        "1 %...). Voltages and currents read 3.3, 3,3, 3V3, 800mV, 50u. Every part lies within --rmin and --rmax\n"
        "(default 1 K and 1 M); --r2-max bounds R2, --total-min and --total-max R1 + R2, --current-min and\n"
        "--current-max the current (at Vin for a ratio, which then needs --vin; through R1 for a regulator).\n"
        "--exclude '4K7;10K' leaves values out (separated by ';' or blanks; the option may be repeated), and\n"
        "--stock FILE takes the parts from FILE only: one value a line, or the Value column of a CSV file; --combine\n"
        "takes both too. JSON: {\"series\": ..., \"tolerance\": ..., \"results\": [{\"parts\": 2, \"r1\": {\"ohms\",\n"
        "\"expression\", \"values\"}, \"r2\": {...}, \"output\", \"ratio\", \"error\", \"current\", \"power\":\n"
        "{\"r1\", \"r2\"}, \"worst\": {\"low\", \"high\"}}], \"message\": null}, in volts, amperes and watts.\n"
        "\n"
        "The results, this help and the messages are in French, the program's own language, unless a translation file\n"
        "(lang.omt, looked for as the window looks for it) re-labels the messages: the results then take its\n"
        "language, and the rest English, the language translations are made from. Numbers are written with the\n"
        "decimal separator of --sep or of the locale (LC_ALL, LC_NUMERIC, LANG), in the messages too.\n"
        "\n"
        "Exit status: 0 done, 1 a value was refused or outside the --require series, or the input could not be read\n"
        "(its message goes to standard error), 2 usage error." },
    { TexteCli::AideBands,
        "Nombre d'anneaux : 3, 4, 5 ou 6, ou auto. Un autre nombre que 4 change les anneaux comme un clic sur le "
        "groupe de boutons de la fenêtre ; 3 anneaux n'ont pas d'anneau de tolérance (20 %). auto, le défaut des "
        "listes (plusieurs VALEURs, - et --csv), donne à chaque valeur les anneaux qui la montrent : 4 pour deux "
        "chiffres significatifs (3 à 20 %), 5 pour trois ou plus ou une tolérance de 2 % ou moins ; une VALEUR seule "
        "en a 4 sauf indication contraire.",
        "Number of bands: 3, 4, 5 or 6, or auto. Another count than 4 switches the bands as a click on the window's "
        "radio group does; 3 bands have no tolerance band (20 %). auto, the default of lists (several VALUEs, - and "
        "--csv), gives each value the bands that show it: 4 for two significant digits (3 at 20 %), 5 for three or "
        "more or a tolerance of 2 % or tighter; a single VALUE has 4 unless told." },
    { TexteCli::AideTolerance, "Élément de la tolérance (1 par défaut) : %1.", "Tolerance item (default 1): %1." },
    { TexteCli::AideTcr, "Élément du coefficient de température, avec --bands 6 (1 par défaut) : %1.",
        "Temperature coefficient item, with --bands 6 (default 1): %1." },
    { TexteCli::AideSep,
        "Séparateur décimal des valeurs écrites, dans les messages aussi (par défaut celui de la locale, d'après "
        "LC_ALL, LC_NUMERIC ou LANG). Les valeurs se lisent avec lui, un point ou une virgule.",
        "Decimal separator of the values written, in the messages too (default: the locale's, from LC_ALL, LC_NUMERIC "
        "or LANG). Values are read with it, a point or a comma." },
    { TexteCli::AideJson, "Écrit un objet JSON par résultat.", "Print one JSON object per result." },
    { TexteCli::AideDigits,
        "Au lieu d'une VALEUR, les chiffres significatifs D1 D2 [D3], de 0 à 9, suivis de --multiplier. D3 demande "
        "--bands 5 ou 6.",
        "Instead of a VALUE, the significant digits D1 D2 [D3], 0 to 9, followed by --multiplier. D3 needs --bands 5 "
        "or 6." },
    { TexteCli::AideMultiplier, "Élément du multiplicateur, avec --digits : %1.",
        "Multiplier item, with --digits: %1." },
    { TexteCli::AideRequire,
        "Chaque valeur doit appartenir à cette série (E3, E6, E12, E24, E48, E96 ou E192) : toute autre est nommée sur "
        "la sortie d'erreur avec le membre le plus proche de la série, et le code de sortie est 1. 0 ohm passe. Les "
        "résultats JSON donnent dans \"series\" les séries de chaque valeur.",
        "Every value must be a member of this series (E3, E6, E12, E24, E48, E96 or E192): each other one is named on "
        "standard error with the series' nearest member, and the exit status is 1. 0 ohm passes. JSON results list in "
        "\"series\" the series each value belongs to." },
    { TexteCli::AideCsv, "Vérifie le fichier CSV FICHIER (- pour l'entrée standard) au lieu de VALEURs.",
        "Check the CSV file FILE (- for standard input) instead of VALUEs." },
    { TexteCli::AideColumn,
        "Avec --csv, la colonne des valeurs : son nom dans la ligne d'en-tête (sans égard à la casse) ou son numéro, à "
        "partir de 1. Par défaut : Value.",
        "With --csv, the column of the values: its name in the header row (any case) or its number, from 1. Default: "
        "Value." },
    { TexteCli::AideAll,
        "Avec --csv, vérifie toutes les rangées, pas seulement celles dont la référence commence par R.",
        "With --csv, check every row, not only those whose reference starts with R." },
    { TexteCli::AideCombine,
        "Au lieu d'une VALEUR : la cible des montages de résistances normalisées, ou - pour lire une cible par ligne "
        "de l'entrée standard.",
        "Instead of a VALUE: the target of the combinations of standard parts, or - to read one target per line of "
        "standard input." },
    { TexteCli::AideSeries, "Avec --combine ou --divider, la série des pièces, de E3 à E192 (E24 par défaut).",
        "With --combine or --divider, the series of the parts, E3 to E192 (default E24)." },
    { TexteCli::AideParts, "Avec --combine, le nombre maximal de pièces, de 1 à 4 (3 par défaut).",
        "With --combine, the most parts, 1 to 4 (default 3)." },
    { TexteCli::AideSmd,
        "Au lieu d'une VALEUR, un marquage imprimé sur une résistance CMS (472, 4701, 4R7, 01C), avec chaque valeur "
        "qu'il peut signifier ; - lit un marquage par ligne de l'entrée standard.",
        "Instead of a VALUE, a marking printed on an SMD resistor (472, 4701, 4R7, 01C), with every value it reads as; "
        "- reads one marking per line of standard input." },
    { TexteCli::AideDivider,
        "Au lieu d'une VALEUR : les deux résistances d'un pont diviseur ou de la contre-réaction d'un régulateur (voir "
        "plus haut) ; - lit une demande par ligne de l'entrée standard.",
        "Instead of a VALUE: the two resistors of a voltage divider or a regulator's feedback (see above); - reads one "
        "request per line of standard input." },
    { TexteCli::AideVin, "Avec --divider, la tension d'entrée.", "With --divider, the input voltage." },
    { TexteCli::AideVout, "Avec --divider, la tension de sortie demandée.",
        "With --divider, the output voltage asked for." },
    { TexteCli::AideRatio, "Avec --divider, le rapport Vout / Vin demandé, entre 0 et 1.",
        "With --divider, the ratio Vout / Vin asked for, between 0 and 1." },
    { TexteCli::AideVref, "Avec --divider, la tension de référence d'un régulateur.",
        "With --divider, a regulator's reference voltage." },
    { TexteCli::AideIadj,
        "Avec --divider et --vref, le courant qui sort de la broche d'ajustement du régulateur (50u).",
        "With --divider and --vref, the current out of the regulator's adjust pin (50u)." },
    { TexteCli::AidePerLeg, "Avec --divider, le nombre maximal de pièces de chaque résistance, 1 ou 2 (1 par défaut).",
        "With --divider, the most parts in each resistor, 1 or 2 (default 1)." },
    { TexteCli::AideRmin, "Avec --divider, la plus petite pièce (1K par défaut).",
        "With --divider, the smallest part (default 1K)." },
    { TexteCli::AideRmax, "Avec --divider, la plus grande pièce (1M par défaut).",
        "With --divider, the largest part (default 1M)." },
    { TexteCli::AideR2Max, "Avec --divider, la plus grande R2.", "With --divider, the largest R2." },
    { TexteCli::AideTotalMin, "Avec --divider, la plus petite somme R1 + R2.",
        "With --divider, the smallest R1 + R2." },
    { TexteCli::AideTotalMax, "Avec --divider, la plus grande somme R1 + R2.", "With --divider, the largest R1 + R2." },
    { TexteCli::AideCurrentMin, "Avec --divider, le plus petit courant.", "With --divider, the smallest current." },
    { TexteCli::AideCurrentMax, "Avec --divider, le plus grand courant.", "With --divider, the largest current." },
    { TexteCli::AideExclude,
        "Avec --combine ou --divider, des valeurs à ne pas prendre, séparées par ';' ou des blancs.",
        "With --combine or --divider, values not to use, separated by ';' or blanks." },
    { TexteCli::AideStock,
        "Avec --combine ou --divider, les seules valeurs à prendre : une par ligne de FICHIER, ou sa colonne Value "
        "s'il est en CSV.",
        "With --combine or --divider, the only values to use: one a line of FILE, or its CSV Value column." },
    { TexteCli::AideValeur,
        "Une valeur lue comme la lit le champ de recherche (4K7, 4,7K, 4R7, 12300, 2M2, \"4,7 kΩ\", \"4K7 1 %\"), ou - "
        "pour lire une valeur par ligne de l'entrée standard. Une valeur qui commence par - suit --.",
        "A value as the search field reads it (4K7, 4,7K, 4R7, 12300, 2M2, \"4,7 kΩ\", \"4K7 1 %\"), or - to read one "
        "value per line of standard input. A value that starts with - follows --." },
    { TexteCli::NomValeur, "VALEUR", "VALUE" },
    { TexteCli::NomFichier, "FICHIER", "FILE" },
    { TexteCli::NomListe, "LISTE", "LIST" },
    { TexteCli::NomSerie, "SÉRIE", "SERIES" },
    { TexteCli::NomColonne, "NOM|N", "NAME|N" },
    { TexteCli::UsageSep,
        "--sep prend un caractère visible autre qu'une lettre, un chiffre, +, - ou %, pas «\u00A0%1\u00A0».",
        "--sep takes one visible character other than a letter, a digit, +, - or %, not '%1'." },
    { TexteCli::UsageBands, "--bands prend 3, 4, 5, 6 ou auto, pas «\u00A0%1\u00A0».",
        "--bands takes 3, 4, 5, 6 or auto, not '%1'." },
    { TexteCli::UsageTolerance, "--tolerance prend un numéro d'élément de 0 à 7, pas «\u00A0%1\u00A0».",
        "--tolerance takes an item index from 0 to 7, not '%1'." },
    { TexteCli::UsageToleranceTroisAnneaux,
        "--tolerance demande 4 anneaux ou plus : une résistance à 3 anneaux n'a pas d'anneau de tolérance.",
        "--tolerance needs 4 bands or more: a 3-band resistor has no tolerance band." },
    { TexteCli::UsageTcr, "--tcr prend un numéro d'élément de 0 à 8, pas «\u00A0%1\u00A0».",
        "--tcr takes an item index from 0 to 8, not '%1'." },
    { TexteCli::UsageTcrSixAnneaux, "--tcr demande --bands 6.", "--tcr needs --bands 6." },
    { TexteCli::UsageRequire, "--require prend E3, E6, E12, E24, E48, E96 ou E192, pas «\u00A0%1\u00A0».",
        "--require takes E3, E6, E12, E24, E48, E96 or E192, not '%1'." },
    { TexteCli::UsageAvecCsv, "--%1 va avec --csv.", "--%1 goes with --csv." },
    { TexteCli::UsageDeuxFois, "--%1 est donnée plus d'une fois.", "--%1 is given more than once." },
    { TexteCli::UsageAvecDiviseur, "--%1 va avec --divider.", "--%1 goes with --divider." },
    { TexteCli::UsagePartsAvecCombine, "--parts va avec --combine.", "--parts goes with --combine." },
    { TexteCli::UsageAvecCombineOuDiviseur, "--%1 va avec --combine ou --divider.",
        "--%1 goes with --combine or --divider." },
    { TexteCli::UsageSeries, "--series prend E3, E6, E12, E24, E48, E96 ou E192, pas «\u00A0%1\u00A0».",
        "--series takes E3, E6, E12, E24, E48, E96 or E192, not '%1'." },
    { TexteCli::UsagePasAvecDiviseur, "--%1 ne va pas avec --divider.", "--%1 does not go with --divider." },
    { TexteCli::UsageDiviseurEntree, "avec --divider -, --%1 se met sur chaque ligne de l'entrée standard.",
        "with --divider -, --%1 goes on each line of standard input." },
    { TexteCli::UsageDiviseurArguments, "--divider prend sa demande en options, ou - pour en lire une par ligne.",
        "--divider takes its request as options, or - to read one a line." },
    { TexteCli::UsageDiviseurGenre, "--divider prend --vin et --vout, --ratio [--vin], ou --vref et --vout [--iadj].",
        "--divider takes --vin and --vout, --ratio [--vin], or --vref and --vout [--iadj]." },
    { TexteCli::UsageIadj, "--iadj va avec --vref.", "--iadj goes with --vref." },
    { TexteCli::UsagePerLeg, "--per-leg prend 1 ou 2, pas «\u00A0%1\u00A0».", "--per-leg takes 1 or 2, not '%1'." },
    { TexteCli::UsagePasAvecCombine, "--%1 ne va pas avec --combine.", "--%1 does not go with --combine." },
    { TexteCli::UsageCombineValeur, "--combine prend sa VALEUR et aucune autre.",
        "--combine takes its VALUE and no other." },
    { TexteCli::UsageParts, "--parts prend de 1 à 4, pas «\u00A0%1\u00A0».", "--parts takes 1 to 4, not '%1'." },
    { TexteCli::UsageSmdSans, "--smd va sans --%1.", "--smd goes without --%1." },
    { TexteCli::UsageSmdValeur,
        "--smd prend un CODE et pas de VALEUR ; mettez entre guillemets un code qui contient des blancs.",
        "--smd takes one CODE and no VALUE; quote a code that holds blanks." },
    { TexteCli::UsageCsvValeur, "--csv ne prend ni VALEUR, ni -, ni --digits.",
        "--csv takes no VALUE, - or --digits." },
    { TexteCli::UsageColumnVide, "--column prend le nom ou le numéro d'une colonne.",
        "--column takes a column's name or number." },
    { TexteCli::UsageDigitsNombre, "--digits prend deux ou trois chiffres (D1 D2 [D3]) et pas de VALEUR.",
        "--digits takes two or three digits (D1 D2 [D3]) and no VALUE." },
    { TexteCli::UsageDigitsChiffre, "--digits prend des chiffres de 0 à 9, pas «\u00A0%1\u00A0».",
        "--digits takes digits from 0 to 9, not '%1'." },
    { TexteCli::UsageTroisiemeChiffre, "un troisième chiffre demande --bands 5.", "a third digit needs --bands 5." },
    { TexteCli::UsageDigitsMultiplier, "--digits demande --multiplier.", "--digits needs --multiplier." },
    { TexteCli::UsageMultiplier, "--multiplier prend un numéro d'élément de 0 à 9, pas «\u00A0%1\u00A0».",
        "--multiplier takes an item index from 0 to 9, not '%1'." },
    { TexteCli::UsageMultiplierDigits, "--multiplier va avec --digits.", "--multiplier goes with --digits." },
    { TexteCli::UsageAucuneValeur, "il faut une VALEUR, -, --digits ou --csv.",
        "a VALUE, -, --digits or --csv is needed." },
    { TexteCli::UsageTiretValeur, "- lit les valeurs sur l'entrée standard et ne prend pas de VALEUR.",
        "- reads the values from standard input and takes no VALUE." },
    { TexteCli::Etiquette, "%1 : %2", "%1: %2" },
    { TexteCli::Ligne, "ligne %1", "line %1" },
    { TexteCli::Valeur, "valeur %1", "value %1" },
    { TexteCli::FichierLigne, "%1, ligne %2", "%1 line %2" },
    { TexteCli::LigneCoupee, "la ligne dépasse 64 Kio", "the line is longer than 64 KiB" },
    { TexteCli::EnregistrementCoupe, "l'enregistrement dépasse 64 Kio", "the record is longer than 64 KiB" },
    { TexteCli::GuillemetDeplace,
        "un guillemet est mal placé (un champ qui contient des guillemets se met entier entre guillemets, et ses "
        "guillemets se doublent)",
        "a quote is out of place (a field holding quotes is quoted whole, and its quotes doubled)" },
    { TexteCli::GuillemetOuvert, "le guillemet ouvert ligne %1 n'est pas fermé",
        "quote opened on line %1 is not closed" },
    { TexteCli::HorsSerie, "%1 n'est pas une valeur de la série %2 ; la plus proche est %3",
        "%1 is not an %2 value; the nearest is %3" },
    { TexteCli::EnteteColonnes, "la ligne d'en-tête a %1 colonnes", "the header row has %1 columns" },
    { TexteCli::SansColonneValeur, "aucune colonne nommée Value dans la ligne d'en-tête (%1) ; nommez-la avec --column",
        "no column named Value in the header row (%1); name it with --column" },
    { TexteCli::SansColonneNommee, "aucune colonne nommée «\u00A0%1\u00A0» dans la ligne d'en-tête (%2)",
        "no column named \"%1\" in the header row (%2)" },
    { TexteCli::Illisible, "illisible", "cannot read it" },
    { TexteCli::SansEntete, "pas de ligne d'en-tête", "no header row" },
    { TexteCli::FichierSansValeur, "aucune valeur dans le fichier", "no value in the file" },
    { TexteCli::EntreeIllisible, "impossible de lire l'entrée standard", "cannot read standard input" },
    { TexteCli::SortieImpossible, "impossible d'écrire la sortie", "cannot write the output" },
    { TexteCli::PasUneDemande, "pas une demande de diviseur", "not a divider's request" },
    { TexteCli::EntreeStandard, "entrée standard", "standard input" },
};

// `TexteCli::Nombre` is used as a count, not as a text: it has no row in the table. That works as
// long as it stays the last enumerator and the ones before it run from 0 without a gap, so a new
// text goes before it. The value is cast to `size_t` to compare directly with `std::size` and with
// the index of the loop below.
constexpr size_t NombreTextes = static_cast<size_t>(TexteCli::Nombre);
// The array takes its length from its initializers, so a forgotten row makes it shorter and is
// caught here. Had the length been written as `Textes[NombreTextes]`, the missing row would be
// filled with zeros and null pointers and this comparison would still hold. An enumerator added
// before `Nombre` without a row raises the count by one and stops the build. A surplus row stops
// it too, and only here, since the loop below goes no further than `NombreTextes`.
static_assert(std::size(Textes) == NombreTextes, "one row for each text");
// The count alone would let two swapped rows through: with `NomValeur` and `NomFichier` exchanged
// the size is the same, yet the help would show FILE where VALUE belongs. The lambda is called on
// the spot, by the `()` after its body, and must run as a constant expression. It can read
// `Textes` without a capture because the table is a `constexpr` variable at namespace scope, so
// the table has to stay `constexpr` for the check to compile. Nothing of it is left to do at run
// time.
static_assert(
    [] {
        // Starts at 0 because `texteCli` uses the enumerator's value as an index with no offset.
        // One row out of place is enough to fail: if the row of `Ligne` stood before that of
        // `Etiquette`, the first of the two positions would hold a key one too high and the loop
        // would return there. A key used twice fails as well, since one value cannot equal two
        // positions, so a row copied to make a new one must have its key changed.
        for (size_t i = 0; i < NombreTextes; ++i)
            if (static_cast<size_t>(Textes[i].texte) != i)
                return false;
        // Reached when each row's key equals its index. Together with the count above, this means
        // that each value from 0 to `NombreTextes - 1` has exactly one row, at its own place,
        // which is what lets `texteCli` index the table without a search or a fallback. It covers
        // the keys only: whether the two strings say the same thing, stand in the right order and
        // use the same placeholders is for whoever edits the row to see to.
        return true;
    }(),
    "the rows in the order of TexteCli");

} // namespace

// Gives the text as it stands in the table, with any `%1` or `%2` still in it, so it suits the
// texts without fields, such as `EntreeIllisible` or `NomValeur`. A text with fields goes through
// the overload below. The view refers to a string literal, so it needs no allocation and a caller
// may keep it as long as it likes. No newline is added: `Usage` ends with its own, while
// `Description` and the one-sentence messages do not.
std::string_view texteCli(TexteCli texte, LangueCli langue)
{
    // The value must be one of a real text. `TexteCli::Nombre` would index one past the last row,
    // and nothing here tests for it; the assertions above vouch for the table, not for the
    // argument. Taking the row by reference avoids copying its key and two pointers.
    const LigneTexte& ligne = Textes[static_cast<size_t>(texte)];
    // French is chosen by name and any other value of `langue` gives English, so a third language
    // would need a column in `LigneTexte` and a branch here, or it would silently print English.
    // The chosen pointer becomes a `std::string_view` on return, which finds the length by reading
    // up to the terminating NUL: a NUL written inside a text would cut it there. That length
    // counts bytes, not characters. In UTF-8 "SÉRIE" has 5 letters but 6 bytes, which matters to
    // code that aligns columns.
    return langue == LangueCli::Francais ? ligne.francais : ligne.anglais;
}

// For the texts with fields. `champs` follows the numbers in the text, not the order in which a
// sentence happens to use them: for `FichierLigne` the file comes first, as `%1`, and the line
// second, as `%2`. The fields are text, so a caller turns a line number into a string beforehand.
// The list holds views, and strings built within the call live until the end of the full
// expression, which is long enough here because the result is a string of its own and not a view
// of them.
std::string texteCli(TexteCli texte, LangueCli langue, std::initializer_list<std::string_view> champs)
{
    // The inner call has two arguments and so picks the overload above, not this one again. The
    // copy into a `std::string` is spelled out because a `std::string_view` does not convert to
    // one implicitly, and it gives `Remplit` a text apart from the table's literal, which must
    // stay unchanged for the next call. The number of fields is not compared with the placeholders
    // here: `HorsSerie` has three and `Ligne` one, and it is up to the caller to pass as many.
    return Remplit(std::string(texteCli(texte, langue)), champs);
}

} // namespace ohmaton
