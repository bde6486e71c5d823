// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The command line: the options and their help, the checks every mode shares, then the mode's own
// (LigneCommande-Modes.cpp).
#include "LigneCommande.h"

#include "CodeCouleurs.h"
#include "LigneCommande-Options.h"

#include <cctype>

namespace ohmaton {

namespace {

const QString Usage = QStringLiteral(
    "Usage: ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] VALUE...\n"
    "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] -\n"
    "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --digits D1 D2 "
    "[D3] --multiplier M\n"
    "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --csv FILE "
    "[--column NAME|N] [--all]\n"
    "       ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
    "       ohmaton-cli [--sep C] [--json] --combine VALUE|- [--series S] [--parts N] [--exclude LIST] "
    "[--stock FILE]\n"
    "       ohmaton-cli [--sep C] [--json] --divider (--vin V --vout V | --ratio R [--vin V] | --vref V "
    "--vout V [--iadj A]) [options] | -\n"
    "Try 'ohmaton-cli --help' for more information.\n");

const QString Description = QStringLiteral(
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
    "                                       arrangement, value, error, worst case), after the line as written with -\n"
    "\n"
    "A result line of a list holds the line number (for VALUEs, the place), the value, the tolerance, the colours,\n"
    "the nearest E6 to E96 values and the note, separated by tabs, or is one JSON object with --json. 0 ohm (a\n"
    "jumper) is one black band. A line that is refused (a blank line too) gives a row no result can be taken for:\n"
    "its line number, empty fields and the message last, in the note's place; in JSON, only \"line\", \"text\" and\n"
    "\"message\". The message also goes to standard error, after \"line N: \" (\"value N: \").\n"
    "\n"
    "--csv reads the header row, then each row's value in the column named Value (any case) or --column. When a\n"
    "column is named Reference, Ref or Designator, only the rows of resistors (R1, \"R1,R4\", R1-R3) are checked,\n"
    "unless --all. Each row's line number is the record's first line; the references and the value as written\n"
    "follow it (\"references\" and \"text\" in JSON). A row the CSV format refuses (a quote out of place) is a refused row; reading goes on at the next\n"
    "line. A byte-order mark at the start of an input is dropped.\n"
    "\n"
    "  ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
    "                                       the readings of an SMD resistor's marking: 472, 4701, 4R7, 01C\n"
    "\n"
    "With - (--smd, --combine, --divider), each row starts with its line as written (\"request\" first in JSON), and\n"
    "a refused line gives one row: the line, an answer's fields empty, and the message.\n"
    "\n"
    "With --json a value's object gives, after \"standard\" and \"deviation\", the members of each series next to\n"
    "the value as written, strictly below and above it: \"neighbours\": {\"E3\": {\"below\": \"2,2 K\",\n"
    "\"above\": \"10 K\"}, ...}, null on a side without one (nothing below 0,1 ohm or above 99 M); then its\n"
    "markings: \"smd\": {\"3\": \"472\", \"4\": \"4701\", \"EIA-96\": null}, null where a scheme has no exact\n"
    "marking. A marking's object is {\"code\": ..., \"readings\": [{\"scheme\": ..., \"value\": ..., \"ohms\": ...,\n"
    "\"tolerance\": ...}], \"message\": ...}, its schemes \"3-digit\", \"4-digit\", \"3-character R\",\n"
    "\"4-character R\", \"EIA-96\" and \"jumper\".\n"
    "\n"
    "  ohmaton-cli [--sep C] [--json] --divider --vin V --vout V | --ratio R [--vin V] | --vref V --vout V [--iadj A]\n"
    "                                       the two resistors of a voltage divider (Vout = Vin x R2 / (R1 + R2)) or "
    "of\n"
    "                                       a regulator's feedback (Vout = Vref x (1 + R1 / R2) + Iadj x R1) nearest\n"
    "                                       to what is asked, from one series (--series, default E24), one part a leg\n"
    "                                       or two in series or in parallel (--per-leg 2), within the bounds given\n"
    "  ohmaton-cli [--sep C] [--json] --divider -\n"
    "                                       one request a line of standard input, its options on the line\n"
    "\n"
    "The divider prints, best first, for each number of parts the best pair and the best on the other side of what\n"
    "is asked, one line each: parts, R1, R2, the output (volts, or the ratio without Vin), its error, the current\n"
    "through R1, the power in R1 and in R2 (empty without Vin), and the lowest and highest output the parts'\n"
    "tolerance allows (--tolerance PCT, per cent; default the series' usual one: E12 10 %, E24 5 %, E96 1 %...).\n"
    "Voltages and currents read 3.3, 3,3, 3V3, 800mV, 50u. Every part lies within --rmin and --rmax (default 1 K\n"
    "and 1 M); --r2-max bounds R2, --total-min and --total-max R1 + R2, --current-min and --current-max the\n"
    "current (at Vin for a ratio, which then needs --vin; through R1 for a regulator). --exclude '4K7;10K' leaves\n"
    "values out (separated by ';' or blanks; the option may be repeated), and --stock FILE takes the parts from\n"
    "FILE only: one value a line, or the Value column of a CSV file; --combine takes both too. JSON:\n"
    "{\"series\": ..., \"tolerance\": ..., \"results\": [{\"parts\": 2,\n"
    "\"r1\": {\"ohms\", \"expression\", \"values\"}, \"r2\": {...}, \"output\", \"ratio\", \"error\", \"current\",\n"
    "\"power\": {\"r1\", \"r2\"}, \"worst\": {\"low\", \"high\"}}], \"message\": null}, in volts, amperes and watts.\n"
    "\n"
    "Exit status: 0 done, 1 a value was refused or outside the --require series, or the input could not be read\n"
    "(its message goes to standard error), 2 usage error.");

// "0: x 0,01, 1: x 0,1, ...": the items of a band list with their indices, for the help text.
template <size_t N>
QString listeElements(const std::array<const char*, N>& elements)
{
    QStringList liste;
    for (size_t i = 0; i < N; ++i)
        liste << QStringLiteral("%1: %2").arg(i).arg(QString::fromUtf8(elements[i]));
    return liste.join(QStringLiteral(", "));
}

// A decimal separator must be one visible ASCII character that the reader of values does not give another
// meaning: not a digit, a sign, the percent sign, nor a letter, since multipliers, the exponent and units are
// letters.
std::optional<char> separateur(const QString& texte)
{
    if (texte.size() != 1 || texte[0].unicode() <= ' ' || texte[0].unicode() > '~')
        return std::nullopt;
    const char c = static_cast<char>(texte[0].unicode());
    if (QByteArrayView("0123456789+-%").contains(c) || std::isalpha(static_cast<unsigned char>(c)))
        return std::nullopt;
    return c;
}

OptionsDeclarees declareOptions(QCommandLineParser& parser)
{
    const QCommandLineOption bands(QStringLiteral("bands"),
        QStringLiteral("Number of bands: 3, 4, 5 or 6, or auto. Another count than 4 switches the bands as a click on "
                       "the window's radio group does; 3 bands have no tolerance band (20 %). auto, the default of "
                       "lists (several VALUEs, - and --csv), gives each value the bands that show it: 4 for two "
                       "significant digits (3 at 20 %), 5 for three or more or a tolerance of 2 % or tighter; a single "
                       "VALUE has 4 unless told."),
        QStringLiteral("3|4|5|6|auto"));
    const QCommandLineOption tolerance(QStringLiteral("tolerance"),
        QStringLiteral("Tolerance item (default 1): %1.").arg(listeElements(ElementsTolerance)), QStringLiteral("T"));
    const QCommandLineOption tcr(QStringLiteral("tcr"),
        QStringLiteral("Temperature coefficient item, with --bands 6 (default 1): %1.")
            .arg(listeElements(ElementsCoefTemp)),
        QStringLiteral("I"));
    const QCommandLineOption sep(QStringLiteral("sep"),
        QStringLiteral("Decimal separator of the values written (default: the locale's, from LC_ALL, "
                       "LC_NUMERIC or LANG). Values are read with it, a point or a comma."),
        QStringLiteral("C"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object per result."));
    const QCommandLineOption digits(QStringLiteral("digits"),
        QStringLiteral("Instead of a VALUE, the significant digits D1 D2 [D3], 0 to 9, "
                       "followed by --multiplier. D3 needs --bands 5 or 6."),
        QStringLiteral("D1"));
    const QCommandLineOption multiplier(QStringLiteral("multiplier"),
        QStringLiteral("Multiplier item, with --digits: %1.").arg(listeElements(ElementsMultipl)), QStringLiteral("M"));
    const QCommandLineOption require(QStringLiteral("require"),
        QStringLiteral("Every value must be a member of this series (E3, E6, E12, E24, E48, E96 or E192): each "
                       "other one is named on standard error with the series' nearest member, and the exit status "
                       "is 1. 0 ohm passes. JSON results list in \"series\" the series each value belongs to."),
        QStringLiteral("SERIES"));
    const QCommandLineOption csv(QStringLiteral("csv"),
        QStringLiteral("Check the CSV file FILE (- for standard input) instead of VALUEs."), QStringLiteral("FILE"));
    const QCommandLineOption column(QStringLiteral("column"),
        QStringLiteral("With --csv, the column of the values: its name in the header row (any case) or its number, "
                       "from 1. Default: Value."),
        QStringLiteral("NAME|N"));
    const QCommandLineOption all(QStringLiteral("all"),
        QStringLiteral("With --csv, check every row, not only those whose reference starts with R."));

    const QCommandLineOption combine(QStringLiteral("combine"),
        QStringLiteral("Instead of a VALUE: the target of the combinations of standard parts, "
                       "or - to read one target per line of standard input."),
        QStringLiteral("VALUE"));
    const QCommandLineOption series(QStringLiteral("series"),
        QStringLiteral("With --combine, the series of the parts, E3 to E192 (default E24)."), QStringLiteral("E24"));
    const QCommandLineOption parts(QStringLiteral("parts"),
        QStringLiteral("With --combine, the most parts, 1 to 4 (default 3)."), QStringLiteral("N"));
    const QCommandLineOption smd(QStringLiteral("smd"),
        QStringLiteral("Instead of a VALUE, a marking printed on an SMD resistor (472, 4701, 4R7, 01C), with every "
                       "value it reads as; - reads one marking per line of standard input."),
        QStringLiteral("CODE"));
    const QCommandLineOption divider(QStringLiteral("divider"),
        QStringLiteral("Instead of a VALUE: the two resistors of a voltage divider or a regulator's feedback (see "
                       "above); - reads one request per line of standard input."));
    const auto tension = [](const char* nom, const char* aide) {
        return QCommandLineOption(QLatin1String(nom), QLatin1String(aide), QStringLiteral("V"));
    };
    const QCommandLineOption vin = tension("vin", "With --divider, the input voltage.");
    const QCommandLineOption vout = tension("vout", "With --divider, the output voltage asked for.");
    const QCommandLineOption ratio(QStringLiteral("ratio"),
        QStringLiteral("With --divider, the ratio Vout / Vin asked for, between 0 and 1."), QStringLiteral("R"));
    const QCommandLineOption vref = tension("vref", "With --divider, a regulator's reference voltage.");
    const QCommandLineOption iadj(QStringLiteral("iadj"),
        QStringLiteral("With --divider and --vref, the current out of the regulator's adjust pin (50u)."),
        QStringLiteral("A"));
    const QCommandLineOption perLeg(QStringLiteral("per-leg"),
        QStringLiteral("With --divider, the most parts in each resistor, 1 or 2 (default 1)."), QStringLiteral("N"));
    const auto resistance = [](const char* nom, const char* aide) {
        return QCommandLineOption(QLatin1String(nom), QLatin1String(aide), QStringLiteral("VALUE"));
    };
    const QCommandLineOption rmin = resistance("rmin", "With --divider, the smallest part (default 1K).");
    const QCommandLineOption rmax = resistance("rmax", "With --divider, the largest part (default 1M).");
    const QCommandLineOption r2Max = resistance("r2-max", "With --divider, the largest R2.");
    const QCommandLineOption totalMin = resistance("total-min", "With --divider, the smallest R1 + R2.");
    const QCommandLineOption totalMax = resistance("total-max", "With --divider, the largest R1 + R2.");
    const auto courant = [](const char* nom, const char* aide) {
        return QCommandLineOption(QLatin1String(nom), QLatin1String(aide), QStringLiteral("A"));
    };
    const QCommandLineOption currentMin = courant("current-min", "With --divider, the smallest current.");
    const QCommandLineOption currentMax = courant("current-max", "With --divider, the largest current.");
    const QCommandLineOption exclude(QStringLiteral("exclude"),
        QStringLiteral("With --combine or --divider, values not to use, separated by ';' or blanks."),
        QStringLiteral("LIST"));
    const QCommandLineOption stock(QStringLiteral("stock"),
        QStringLiteral("With --combine or --divider, the only values to use: one a line of FILE, or its CSV Value "
                       "column."),
        QStringLiteral("FILE"));
    parser.addOptions({ bands, tolerance, tcr, sep, json, digits, multiplier, require, csv, column, all, smd, combine,
        series, parts, divider, vin, vout, ratio, vref, iadj, perLeg, rmin, rmax, r2Max, totalMin, totalMax, currentMin,
        currentMax, exclude, stock });
    parser.addPositionalArgument(QStringLiteral("VALUE"),
        QStringLiteral("A value as the search field reads it (4K7, 4,7K, 4R7, 12300, 2M2, \"4,7 kΩ\", "
                       "\"4K7 1 %\"), or - to read one value per line of standard input. A value that starts "
                       "with - follows --."));
    return { bands, tolerance, tcr, sep, json, digits, multiplier, require, csv, column, all, combine, series, parts,
        smd, divider, vin, vout, ratio, vref, iadj, perLeg, rmin, rmax, r2Max, totalMin, totalMax, currentMin,
        currentMax, exclude, stock };
}

// How the results are written: the separator and JSON, which every mode reads alike.
std::optional<AnalyseLigneCommande> analyseSortie(
    const QCommandLineParser& parser, const OptionsDeclarees& o, OptionsCli& options)
{
    if (parser.isSet(o.sep)) {
        options.separateur = separateur(parser.value(o.sep));
        if (!options.separateur)
            return erreurUsage(
                QStringLiteral("--sep takes one visible character other than a letter, a digit, +, - or %, "
                               "not '%1'.")
                    .arg(parser.value(o.sep)));
    }
    options.json = parser.isSet(o.json);
    return std::nullopt;
}

// The options every mode of the bands reads alike: the bands, the tolerance and coefficient, and --require.
std::optional<AnalyseLigneCommande> analyseCommunes(
    const QCommandLineParser& parser, const OptionsDeclarees& o, OptionsCli& options)
{
    const bool anneauxAuto = parser.value(o.bands) == QLatin1String("auto");
    if (parser.isSet(o.bands) && !anneauxAuto) {
        const QString nombre = parser.value(o.bands);
        const auto chiffre = indice(nombre, NbAnneauxMax);
        if (!chiffre || *chiffre < NbAnneauxMin)
            return erreurUsage(QStringLiteral("--bands takes 3, 4, 5, 6 or auto, not '%1'.").arg(nombre));
        options.nbAnneaux = *chiffre;
    }
    options.anneauxParValeur = anneauxAuto || !parser.isSet(o.bands);
    if (parser.isSet(o.tolerance)) {
        options.tolerance = indice(parser.value(o.tolerance), static_cast<int>(ElementsTolerance.size()) - 1);
        if (!options.tolerance)
            return erreurUsage(QStringLiteral("--tolerance takes an item index from 0 to 7, not '%1'.")
                                   .arg(parser.value(o.tolerance)));
    }
    // Both lists are hidden where they are refused: a choice kept out of sight would change nothing shown.
    if (options.tolerance && options.nbAnneaux == 3)
        return erreurUsage(
            QStringLiteral("--tolerance needs 4 bands or more: a 3-band resistor has no tolerance band."));
    if (parser.isSet(o.tcr)) {
        options.coefTemp = indice(parser.value(o.tcr), static_cast<int>(ElementsCoefTemp.size()) - 1);
        if (!options.coefTemp)
            return erreurUsage(
                QStringLiteral("--tcr takes an item index from 0 to 8, not '%1'.").arg(parser.value(o.tcr)));
        if (options.nbAnneaux != 6)
            return erreurUsage(QStringLiteral("--tcr needs --bands 6."));
    }
    if (parser.isSet(o.require)) {
        options.serieExigee = SerieParNom(parser.value(o.require).toStdString());
        if (!options.serieExigee)
            return erreurUsage(QStringLiteral("--require takes E3, E6, E12, E24, E48, E96 or E192, not '%1'.")
                                   .arg(parser.value(o.require)));
    }
    if (!parser.isSet(o.csv)) {
        for (const QCommandLineOption* option : { &o.column, &o.all })
            if (parser.isSet(*option))
                return erreurUsage(QStringLiteral("--%1 goes with --csv.").arg(option->names().constFirst()));
    }
    return std::nullopt;
}

} // namespace

AnalyseLigneCommande erreurUsage(const QString& texte)
{
    AnalyseLigneCommande analyse;
    analyse.issue = AnalyseLigneCommande::Issue::ErreurUsage;
    analyse.texte = QStringLiteral("ohmaton-cli: %1\n%2").arg(texte, Usage);
    return analyse;
}

std::optional<int> indice(const QString& texte, int max)
{
    if (texte.size() != 1 || texte[0] < QLatin1Char('0') || texte[0] > QLatin1Char('0' + max))
        return std::nullopt;
    return texte[0].unicode() - '0';
}

AnalyseLigneCommande analyseLigneCommande(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Description);
    const QCommandLineOption aide = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const OptionsDeclarees o = declareOptions(parser);

    if (!parser.parse(arguments))
        return erreurUsage(parser.errorText());

    AnalyseLigneCommande analyse;
    // Qt adds --help-all, which would also list Qt's own options; a Core-only tool has none worth showing.
    if (parser.isSet(aide) || parser.isSet(QStringLiteral("help-all"))) {
        analyse.issue = AnalyseLigneCommande::Issue::Aide;
        analyse.texte = parser.helpText();
        return analyse;
    }
    if (parser.isSet(version)) {
        analyse.issue = AnalyseLigneCommande::Issue::Version;
        analyse.texte = QStringLiteral("ohmaton-cli %1\n").arg(QStringLiteral(OHMATON_VERSION));
        return analyse;
    }

    for (const QCommandLineOption* option :
        { &o.bands, &o.tolerance, &o.tcr, &o.sep, &o.digits, &o.multiplier, &o.require, &o.csv, &o.column, &o.smd,
            &o.combine, &o.series, &o.parts, &o.vin, &o.vout, &o.ratio, &o.vref, &o.iadj, &o.perLeg, &o.rmin, &o.rmax,
            &o.r2Max, &o.totalMin, &o.totalMax, &o.currentMin, &o.currentMax, &o.stock })
        if (parser.values(*option).size() > 1)
            return erreurUsage(QStringLiteral("--%1 is given more than once.").arg(option->names().constFirst()));

    if (auto erreur = analyseSortie(parser, o, analyse.options))
        return *erreur;
    // The divider's --tolerance is a percentage, not an item of the bands' list: it reads its options itself.
    if (parser.isSet(o.divider))
        return analyseDiviseur(parser, o, analyse);
    for (const QCommandLineOption* option : { &o.vin, &o.vout, &o.ratio, &o.vref, &o.iadj, &o.perLeg, &o.rmin, &o.rmax,
             &o.r2Max, &o.totalMin, &o.totalMax, &o.currentMin, &o.currentMax })
        if (parser.isSet(*option))
            return erreurUsage(QStringLiteral("--%1 goes with --divider.").arg(option->names().constFirst()));
    if (auto erreur = analyseCommunes(parser, o, analyse.options))
        return *erreur;
    if (parser.isSet(o.combine))
        return analyseAssociations(parser, o, analyse);
    if (parser.isSet(o.parts))
        return erreurUsage(QStringLiteral("--parts goes with --combine."));
    for (const QCommandLineOption* option : { &o.series, &o.exclude, &o.stock })
        if (parser.isSet(*option))
            return erreurUsage(
                QStringLiteral("--%1 goes with --combine or --divider.").arg(option->names().constFirst()));
    if (parser.isSet(o.smd))
        return analyseMarquages(parser, o, analyse);
    if (parser.isSet(o.csv))
        return analyseCsv(parser, o, analyse);
    if (parser.isSet(o.digits))
        return analyseChiffres(parser, o, analyse);
    return analyseValeurs(parser, o, analyse);
}

} // namespace ohmaton
