// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Runs the built ohmaton-cli as a user or a script does and compares its whole output: standard output,
// standard error and exit status.

#include "LanceCli.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The English usage text that erreurUsage() puts after a message. It is compared byte for byte, so
// the blanks that align the continuation lines and the final newline belong to the expected text.
// A usage error in French is built from UsageFrancais instead, and an option added to the tool's
// synopsis has to be entered in both.
const QByteArray Usage = "Usage: ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] VALUE...\n"
                         "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] -\n"
                         "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --digits "
                         "D1 D2 [D3] --multiplier M\n"
                         "       ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] --csv FILE "
                         "[--column NAME|N] [--all]\n"
                         "       ohmaton-cli [--sep C] [--json] --smd CODE|-\n"
                         "       ohmaton-cli [--sep C] [--json] --combine VALUE|- [--series S] [--parts N] [--exclude "
                         "LIST] [--stock FILE]\n"
                         "       ohmaton-cli [--sep C] [--json] --divider (--vin V --vout V | --ratio R [--vin V] | "
                         "--vref V --vout V [--iadj A]) [options] | -\n"
                         "Try 'ohmaton-cli --help' for more information.\n";

// The same in French, the tool's language without a translation.
const QByteArray UsageFrancais
    = "Utilisation : ohmaton-cli [--bands 3|4|5|6] [--tolerance T] [--tcr I] [--sep C] [--json] VALEUR...\n"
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
      "Pour en savoir plus : ohmaton-cli --help\n";

// A refused value's second line, as the built-in French writes it.
QByteArray nonCompris(const QByteArray& incompris)
{
    // The guillemets and the no-break spaces inside them are multi-byte in UTF-8, so the
    // comparison holds only while this source's literals are encoded as UTF-8. The text ends with
    // its own newline: a refused row of standard output that ends in nonCompris() needs no further
    // line end.
    return "Non compris : \u00AB\u00A0" + incompris + "\u00A0\u00BB\n";
}

// Builds the whole standard error of a usage error in English: program name, message, then Usage.
// The message is passed with its final full stop but without a newline. Rows that expect French
// spell out the same three parts with UsageFrancais, since this helper has no language parameter.
QByteArray erreurUsage(const QByteArray& texte)
{
    return "ohmaton-cli: " + texte + "\n" + Usage;
}

// The plain output of one state: value, tolerance, colour sentence, E6 to E96, under the window's captions.
QByteArray bloc(const QList<QByteArray>& t)
{
    // The list must hold eight texts in this order; nothing here checks its length. The plain
    // output has no E3 or E192 line, although the JSON object has both series, so those two can be
    // checked only through the JSON rows.
    return "Valeur (Ohms) : " + t[0] + "\nTolérance : " + t[1] + "\n" + t[2] + "\nSérie E6 : " + t[3]
        + "\nSérie E12 : " + t[4] + "\nSérie E24 : " + t[5] + "\nSérie E48 : " + t[6] + "\nSérie E96 : " + t[7] + "\n";
}

// Shared by the rows that must end in the same state whichever way 4700 ohms is given. The last
// two texts differ because E48 has 4640 and 4870 around the value, distances 60 and 170, while E96
// also has 4750, which at distance 50 is nearer than 4640.
const QByteArray Bloc4K7
    = bloc({ "4,7 K", "5 %", "jaune, violet, rouge, or", "4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K" });
// The numbers can be followed by hand: 5 % of 4700 is 235, hence the range 4465 to 4935, and the
// E48 deviation is (4640 - 4700) / 4700 = -0.01276..., written with 15 significant digits.
// "multiplier" and "tolerance" under "bands" are item indices, not factors: index 4 is x 100. With
// 4 bands the third digit stays in the array as 0. "series" names only the series whose deviation
// is 0.
const QByteArray Json4K7
    = R"({"ohms": 4700, "value": "4,7 K", "tolerance": "5 %", )"
      R"("range": {"min": 4465, "max": 4935}, "colours": "jaune, violet, rouge, or", "bands": {"count": 4, )"
      R"("digits": [4, 7, 0], "multiplier": 4, "tolerance": 1}, "standard": {"E3": "4,7 K", "E6": "4,7 K", )"
      R"("E12": "4,7 K", )"
      R"("E24": "4,7 K", "E48": "4,64 K", "E96": "4,75 K", "E192": "4,7 K"}, )"
      R"("deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, )"
      R"("E96": 0.0106382978723404, "E192": 0}, )"
      R"("neighbours": {"E3": {"below": "2,2 K", "above": "10 K"}, "E6": {"below": "3,3 K", "above": "6,8 K"}, )"
      R"("E12": {"below": "3,9 K", "above": "5,6 K"}, "E24": {"below": "4,3 K", "above": "5,1 K"}, )"
      R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,75 K"}, )"
      R"("E192": {"below": "4,64 K", "above": "4,75 K"}}, )"
      R"("smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", "E192"], "message": null})"
      "\n";

// The "neighbours" field of a value's object from the texts below and above it in E3, E6... E192 in turn; an empty
// text stands for null.
QByteArray champVoisines(const QList<QByteArray>& textes)
{
    // This order fixes the meaning of the positions in the argument: series number s takes its
    // lower text from index 2 * s and its upper one from 2 * s + 1. Seven series therefore need
    // fourteen texts; E24 for example, at position 3, reads indices 6 and 7.
    const QByteArrayList series { "E3", "E6", "E12", "E24", "E48", "E96", "E192" };
    // The text goes between the quotes unescaped, which is enough for values made of digits, a
    // separator and a unit letter. An empty text gives a bare null, without quotes, as JSON needs
    // it.
    const auto texte = [](const QByteArray& t) { return t.isEmpty() ? QByteArray("null") : "\"" + t + "\""; };
    QByteArrayList champs;
    for (qsizetype s = 0; s < series.size(); ++s)
        champs << "\"" + series[s] + "\": {\"below\": " + texte(textes[2 * s])
                + ", \"above\": " + texte(textes[2 * s + 1]) + "}";
    // The result starts at the field's own name and ends at its closing brace, without a comma on
    // either side. voisinesDeLaValeur() cuts the same stretch out of the tool's output before it
    // compares.
    return "\"neighbours\": {" + champs.join(", ") + "}";
}

// A copy of the tool in the folder with the English lang.omt beside it; empty if it could not be made.
QString copieTraduite(const QTemporaryDir& dossier)
{
    // The path lies inside the caller's temporary folder and is usable only while that
    // QTemporaryDir lives, because its destructor deletes the folder with the copy in it. A test
    // therefore keeps the folder as a local variable until its last process has finished.
    const QString copie = dossier.filePath(QStringLiteral("ohmaton-cli"));
    // The conditions stop at the first failure, so nothing is copied into a folder that could not
    // be created. QFile::copy() does not overwrite, which means this can succeed only once for a
    // given folder. OHMATON_CLI and OHMATON_TRADUCTIONS must be defined by the build as string
    // literals, since the second is joined to "/en/lang.omt" by the preprocessor's rules for
    // adjacent literals.
    const bool faite = dossier.isValid() && QFile::copy(QStringLiteral(OHMATON_CLI), copie)
        && QFile::copy(QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"), dossier.filePath("lang.omt"));
    // A free function cannot end the calling test with QVERIFY, so failure is handed back as an
    // empty path and each caller checks it before it starts a process.
    return faite ? copie : QString();
}

} // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, once per row; renaming one of such a pair means renaming both. The table-driven tests
// only describe a command line and its expected output, and start a fresh process for each row, so
// rows share no state and can be reordered. Tests that need files beside the program or a stock
// file make them in a temporary folder of their own.
class TestOhmatonCli : public QObject
{
    Q_OBJECT

private slots:
    // Fills the table that sortieComplete() runs. A row gives its cells with << in the order of
    // the columns, and each cell must have exactly the column's type: Qt stores a bare string
    // literal as a QString, which is why expected texts are wrapped in QByteArray or joined to
    // one.
    void sortieComplete_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The locale variables as NAME=value texts. They decide the decimal separator and are
        // given for each row, so that a result does not depend on the settings of the machine that
        // runs the tests.
        QTest::addColumn<QStringList>("locale");
        // The bytes written to the tool's standard input. They are raw bytes and not a QString
        // because some rows depend on exact line ends, such as a CR without its LF. Rows without
        // "-" leave this empty.
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QByteArray>("sortie");
        QTest::addColumn<QByteArray>("erreurs");
        // The expected exit status follows one scheme in the rows below: 0 when the request was
        // accepted, 1 when a value, code or request was refused, 2 when the command line itself
        // was wrong.
        QTest::addColumn<int>("statut");

        // Values, as the search field reads them.
        QTest::newRow("4K7") << QStringList { "4K7" } << Francais << QByteArray() << Bloc4K7 << QByteArray() << 0;
        QTest::newRow("4,7K is the same")
            << QStringList { "4,7K" } << Francais << QByteArray() << Bloc4K7 << QByteArray() << 0;
        // The output is not parsed before the comparison, so the order of the fields, the blanks
        // after colons and commas and the final newline are part of what is fixed here. A new JSON
        // field makes this row and the other JSON rows differ.
        QTest::newRow("JSON, byte for byte")
            << QStringList { "--json", "4K7" } << Francais << QByteArray() << Json4K7 << QByteArray() << 0;
        // The standard values follow what the bands show, not what was typed: they are searched
        // from 12 K, so E6 gives 10 K, 2 K away, rather than 15 K, 3 K away. The note about the
        // lost digit goes to standard output after the block and leaves the status at 0, as the
        // value is accepted.
        QTest::newRow("12,3K with 4 bands keeps two digits")
            << QStringList { "12,3K" } << Francais << QByteArray()
            << bloc({ "12 K", "5 %", "marron, rouge, orange, or", "10 K", "12 K", "12 K", "12,1 K", "12,1 K" })
                + "12,3 K tap\u00E9 : 4 anneaux n'en montrent que deux chiffres\n"
            << QByteArray() << 0;
        // The blanks are removed before the value is read and the run counts as accepted, with no
        // message. The same text inside a list of lines is checked again in the standard input row
        // with mixed line ends.
        QTest::newRow("pasted blanks around a value")
            << QStringList { " 47 " } << Francais << QByteArray()
            << bloc({ "47", "5 %", "jaune, violet, noir, or", "47", "47", "47", "46,4", "47,5" }) << QByteArray() << 0;

        // The band count switches as a click does; the start state shows it (the multiplier went "x 10" -> "x 1").
        QTest::newRow("--bands 5, three digits") << QStringList { "--bands", "5", "4K75" } << Francais << QByteArray()
                                                 << bloc({ "4,75 K", "5 %", "jaune, violet, vert, marron, or", "4,7 K",
                                                        "4,7 K", "4,7 K", "4,64 K", "4,75 K" })
                                                 << QByteArray() << 0;
        // Five bands need three digits, and 470 must be multiplied by 0.001 to give 0.47. The
        // multiplier items start at x 0.01, so no item matches: the index is -1, while the band
        // still has its colour, "rose". With 4 bands the same value is 47 x 0.01 and has an
        // ordinary item.
        QTest::newRow("--bands 5 below one ohm: multiplier without selection")
            << QStringList { "--bands", "5", "--json", "0,47" } << Francais << QByteArray()
            << QByteArray(
                   R"({"ohms": 0.47, "value": "0,47", "tolerance": "5 %", )"
                   R"("range": {"min": 0.4465, "max": 0.4935}, "colours": "jaune, violet, noir, rose, or", )"
                   R"("bands": {"count": 5, "digits": [4, 7, 0], "multiplier": -1, "tolerance": 1}, )"
                   R"("standard": {"E3": "0,47", "E6": "0,47", "E12": "0,47", "E24": "0,47", "E48": "0,464", )"
                   R"("E96": "0,475", "E192": "0,47"}, )"
                   R"("deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, )"
                   R"("E96": 0.0106382978723404, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "0,22", "above": "1"}, "E6": {"below": "0,33", "above": "0,68"}, )"
                   R"("E12": {"below": "0,39", "above": "0,56"}, "E24": {"below": "0,43", "above": "0,51"}, )"
                   R"("E48": {"below": "0,464", "above": "0,487"}, "E96": {"below": "0,464", "above": "0,475"}, )"
                   R"("E192": {"below": "0,464", "above": "0,475"}}, )"
                   R"("smd": {"3": "R47", "4": "R470", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", )"
                   R"("E192"], "message": null})"
                   "\n")
            << QByteArray() << 0;
        QTest::newRow("--bands 4 is the start state")
            << QStringList { "--bands", "4", "4K7" } << Francais << QByteArray() << Bloc4K7 << QByteArray() << 0;
        // 3 bands: no tolerance band, 20 %; 6 bands: the coefficient after the tolerance.
        QTest::newRow("--bands 3 in JSON")
            << QStringList { "--bands", "3", "--json", "4K7" } << Francais << QByteArray()
            << QByteArray(
                   R"({"ohms": 4700, "value": "4,7 K", "tolerance": "20 %", "range": {"min": 3760, "max": 5640}, )"
                   R"("colours": "jaune, violet, rouge", )"
                   R"("bands": {"count": 3, "digits": [4, 7, 0], "multiplier": 4, "tolerance": null}, )"
                   R"("standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", "E24": "4,7 K", )"
                   R"("E48": "4,64 K", "E96": "4,75 K", "E192": "4,7 K"}, "deviation": {"E3": 0, "E6": 0, )"
                   R"("E12": 0, "E24": 0, "E48": -0.0127659574468085, "E96": 0.0106382978723404, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "2,2 K", "above": "10 K"}, "E6": {"below": "3,3 K", "above": "6,8 K"}, )"
                   R"("E12": {"below": "3,9 K", "above": "5,6 K"}, "E24": {"below": "4,3 K", "above": "5,1 K"}, )"
                   R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,75 K"}, )"
                   R"("E192": {"below": "4,64 K", "above": "4,75 K"}}, )"
                   R"("smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", "E192"], "message": null})"
                   "\n")
            << QByteArray() << 0;
        // The "tcr" fields appear with the sixth band: once as text and once as the item index
        // given to --tcr, here 2 for 50 ppm/K. 4750 is itself a member of E96, so its neighbours
        // there are 4,64 K and 4,87 K and not the value again. Its three significant digits rule
        // out a 3-digit marking, hence null, while EIA-96 has it as number 66 (475) with B for x
        // 10.
        QTest::newRow("--bands 6 --tcr 2 in JSON")
            << QStringList { "--bands", "6", "--tcr", "2", "--json", "4K75" } << Francais << QByteArray()
            << QByteArray(
                   R"({"ohms": 4750, "value": "4,75 K", "tolerance": "5 %", "tcr": "50 ppm/K", )"
                   R"("range": {"min": 4512.5, "max": 4987.5}, )"
                   R"("colours": "jaune, violet, vert, marron, or, rouge", )"
                   R"("bands": {"count": 6, "digits": [4, 7, 5], "multiplier": 3, "tolerance": 1, "tcr": 2}, )"
                   R"("standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", "E24": "4,7 K", )"
                   R"("E48": "4,64 K", "E96": "4,75 K", "E192": "4,75 K"}, "deviation": {)"
                   R"("E3": -0.0105263157894737, "E6": -0.0105263157894737, "E12": -0.0105263157894737, )"
                   R"("E24": -0.0105263157894737, "E48": -0.0231578947368421, "E96": 0, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "4,7 K", "above": "10 K"}, "E6": {"below": "4,7 K", "above": "6,8 K"}, )"
                   R"("E12": {"below": "4,7 K", "above": "5,6 K"}, "E24": {"below": "4,7 K", "above": "5,1 K"}, )"
                   R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,87 K"}, )"
                   R"("E192": {"below": "4,7 K", "above": "4,81 K"}}, )"
                   R"("smd": {"3": null, "4": "4751", "EIA-96": "66B"}, "series": ["E96", "E192"], "message": null})"
                   "\n")
            << QByteArray() << 0;
        // In plain output the coefficient shares the tolerance line after a comma, so the block
        // keeps its eight texts. The value comes from 100 x 100: three digits and multiplier item
        // 4. Item 0 of --tcr is a real choice, 250 ppm/K with a black band, and must not be taken
        // for an option left out.
        QTest::newRow("--bands 6, the coefficient beside the tolerance")
            << QStringList { "--bands", "6", "--digits", "1", "0", "0", "--multiplier", "4", "--tcr", "0" } << Francais
            << QByteArray()
            << bloc({ "10 K", "5 %, 250 ppm/K", "marron, noir, noir, rouge, or, noir", "10 K", "10 K", "10 K", "10 K",
                   "10 K" })
            << QByteArray() << 0;
        // The argument is an item index and not a percentage: 2 selects 1 %, which makes the range
        // 9900 to 10100. The band count stays at 4, unlike a "1 %" typed within the value, which
        // takes five bands. 10 K is a member of all seven series, so each deviation is 0 and the
        // neighbours are the members on either side of it.
        QTest::newRow("--tolerance 2 (1 %)")
            << QStringList { "--tolerance", "2", "--json", "10K" } << Francais << QByteArray()
            << QByteArray(
                   R"({"ohms": 10000, "value": "10 K", "tolerance": "1 %", )"
                   R"("range": {"min": 9900, "max": 10100}, "colours": "marron, noir, orange, marron", )"
                   R"("bands": {"count": 4, "digits": [1, 0, 0], "multiplier": 5, "tolerance": 2}, )"
                   R"("standard": {"E3": "10 K", "E6": "10 K", "E12": "10 K", "E24": "10 K", "E48": "10 K", )"
                   R"("E96": "10 K", "E192": "10 K"}, )"
                   R"("deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": 0, "E96": 0, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "4,7 K", "above": "22 K"}, "E6": {"below": "6,8 K", "above": "15 K"}, )"
                   R"("E12": {"below": "8,2 K", "above": "12 K"}, "E24": {"below": "9,1 K", "above": "11 K"}, )"
                   R"("E48": {"below": "9,53 K", "above": "10,5 K"}, "E96": {"below": "9,76 K", "above": "10,2 K"}, )"
                   R"("E192": {"below": "9,88 K", "above": "10,1 K"}}, )"
                   R"("smd": {"3": "103", "4": "1002", "EIA-96": "01C"}, )"
                   R"("series": ["E3", "E6", "E12", "E24", "E48", "E96", "E192"], "message": null})"
                   "\n")
            << QByteArray() << 0;

        // Digits and multiplier instead of a value.
        QTest::newRow("--digits 4 7 --multiplier 4") << QStringList { "--digits", "4", "7", "--multiplier", "4" }
                                                     << Francais << QByteArray() << Bloc4K7 << QByteArray() << 0;
        // 125 lies exactly between two members twice: 100 and 150 in E6, 120 and 130 in E24, and
        // both times the upper one is expected. The other series have a nearer member: 120 in E12,
        // 5 away against 25; 127 in E48, 2 away against 4; 124 in E96, 1 away against 2.
        QTest::newRow("--digits with 5 bands: 125 ohms, midway goes up")
            << QStringList { "--bands", "5", "--digits", "1", "2", "5", "--multiplier", "2", "--tolerance", "6" }
            << Francais << QByteArray()
            << bloc({ "125", "0,1 %", "marron, rouge, vert, noir, violet", "150", "120", "130", "127", "124" })
            << QByteArray() << 0;
        // 99 x 10 M is 990 M, far above the 99 M at which a typed value is refused; the limit does
        // not apply to digits and a multiplier. The nearest member lies in the next decade in each
        // of the five series shown, and it is written 1000 M because M is the largest unit letter
        // in these outputs.
        QTest::newRow("--digits at the top of the lists")
            << QStringList { "--digits", "9", "9", "--multiplier", "9" } << Francais << QByteArray()
            << bloc({ "990 M", "5 %", "blanc, blanc, violet, or", "1000 M", "1000 M", "1000 M", "1000 M", "1000 M" })
            << QByteArray() << 0;

        // The decimal separator: the locale's (LC_ALL, then LC_NUMERIC, then LANG), or --sep.
        QTest::newRow("a point in a C locale")
            << QStringList { "4.7K" } << SansLocale << QByteArray()
            << bloc({ "4.7 K", "5 %", "jaune, violet, rouge, or", "4.7 K", "4.7 K", "4.7 K", "4.64 K", "4.75 K" })
            << QByteArray() << 0;
        // LANG alone would give a point, so the commas in the result can only come from
        // LC_NUMERIC. The bands are 47 x 0.01, with silver as the multiplier, which 4 bands can
        // show without leaving the item list.
        QTest::newRow("LC_NUMERIC before LANG")
            << QStringList { "0,47" } << QStringList { "LANG=C.UTF-8", "LC_NUMERIC=de_DE.UTF-8" } << QByteArray()
            << bloc({ "0,47", "5 %", "jaune, violet, argent, or", "0,47", "0,47", "0,47", "0,464", "0,475" })
            << QByteArray() << 0;
        // Thai numbers use a point, so LC_ALL has to win over the French LC_NUMERIC for this
        // output to appear. The typed comma is accepted all the same: the separator in force
        // governs what is written, not what can be read.
        QTest::newRow("LC_ALL before LC_NUMERIC: a comma read, a point written")
            << QStringList { "4,7K" } << QStringList { "LC_ALL=th_TH.UTF-8", "LC_NUMERIC=fr_FR.UTF-8" } << QByteArray()
            << bloc({ "4.7 K", "5 %", "jaune, violet, rouge, or", "4.7 K", "4.7 K", "4.7 K", "4.64 K", "4.75 K" })
            << QByteArray() << 0;
        // The environment asks for a point here and the expected block has commas, so the option
        // must be applied after the locale has been looked up.
        QTest::newRow("--sep overrides the locale")
            << QStringList { "--sep", ",", "4,7K" } << SansLocale << QByteArray() << Bloc4K7 << QByteArray() << 0;

        // Refused values: the message on standard error, the refused row a list gives on standard output, status 1.
        QTest::newRow("refused: not a number")
            << QStringList { "4X7" } << Francais << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie " + nonCompris("X"))
            << QByteArray("Erreur dans la valeur saisie\n" + nonCompris("X")) << 1;
        // The expected block is that of 12,3K without the note that follows it there: 12 needs two
        // digits only, so 4 bands show the value in full.
        QTest::newRow("lower-case k is kilo, as typed")
            << QStringList { "12k" } << Francais << QByteArray()
            << bloc({ "12 K", "5 %", "marron, rouge, orange, or", "10 K", "12 K", "12 K", "12,1 K", "12,1 K" })
            << QByteArray() << 0;
        // The tolerance typed with the value selects item 2 and five bands, so the digits become
        // 4, 7, 0 with x 10 (item 3) instead of 47 x 100 (item 4), and the fourth and fifth bands
        // are both brown. The unit sign, the plus-minus sign and the blanks are read over. The
        // range is 4700 plus and minus 47.
        QTest::newRow("a unit and a tolerance: 1 % takes five bands")
            << QStringList { "--json", "4,7 k\u03A9 \u00B1 1 %" } << Francais << QByteArray()
            << QByteArray(
                   R"({"ohms": 4700, "value": "4,7 K", "tolerance": "1 %", )"
                   R"("range": {"min": 4653, "max": 4747}, "colours": "jaune, violet, noir, marron, marron", )"
                   R"("bands": {"count": 5, "digits": [4, 7, 0], "multiplier": 3, "tolerance": 2}, )"
                   R"("standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", "E24": "4,7 K", )"
                   R"("E48": "4,64 K", )"
                   R"("E96": "4,75 K", "E192": "4,7 K"}, )"
                   R"("deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, )"
                   R"("E96": 0.0106382978723404, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "2,2 K", "above": "10 K"}, "E6": {"below": "3,3 K", "above": "6,8 K"}, )"
                   R"("E12": {"below": "3,9 K", "above": "5,6 K"}, "E24": {"below": "4,3 K", "above": "5,1 K"}, )"
                   R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,75 K"}, )"
                   R"("E192": {"below": "4,64 K", "above": "4,75 K"}}, )"
                   R"("smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", )"
                   R"("E192"], "message": null})"
                   "\n")
            << QByteArray() << 0;
        // ESC followed by [2J clears a terminal's screen, so echoing the refused text unchanged
        // would act on the terminal of whoever reads the message. The code point is written in its
        // place, on both streams. In the literal, the hexadecimal escape ends at the bracket
        // because that is not a hexadecimal digit.
        QTest::newRow("refused: a control character is named, not written")
            << QStringList { "4K7\x1B[2J" } << Francais << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie " + nonCompris("U+001B"))
            << QByteArray("Erreur dans la valeur saisie\n" + nonCompris("U+001B")) << 1;
        // A refused row keeps the columns of an accepted one: line number, value, tolerance,
        // colours and five series are nine fields, all but the first empty, and the message comes
        // after the ninth tab. A script can therefore split both kinds of row in the same way.
        QTest::newRow("refused: below the minimum")
            << QStringList { "0,05" } << Francais << QByteArray() << QByteArray("1\t\t\t\t\t\t\t\t\t0,1 Ohm minimum\n")
            << QByteArray("0,1 Ohm minimum\n") << 1;
        // The double hyphen ends the options, without which the parser would take -5 for one. The
        // number itself is then read normally and fails only because it is under the minimum, so
        // it gets the same message as 0,05.
        QTest::newRow("refused: negative, after --")
            << QStringList { "--", "-5" } << Francais << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\t0,1 Ohm minimum\n") << QByteArray("0,1 Ohm minimum\n") << 1;
        // The number does not fit in a double, whose largest value is about 1.8E308. The expected
        // message is the one for too large a value, so the overflow must not be reported as text
        // that is not a number.
        QTest::newRow("refused: beyond a double, above the maximum")
            << QStringList { "1E400" } << Francais << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\t99 M Ohms maximum\n") << QByteArray("99 M Ohms maximum\n") << 1;
        // A refused value has an object of its own shape, with "line", "text" and "message" in
        // place of the value's fields. Standard error still carries the plain message, so a caller
        // that ignores the JSON sees the reason as well.
        QTest::newRow("refused in JSON") << QStringList { "--json", "--bands", "5", "100M" } << Francais << QByteArray()
                                         << QByteArray(R"({"line": 1, "text": "100M", "message": "99 M Ohms maximum"})"
                                                       "\n")
                                         << QByteArray("99 M Ohms maximum\n") << 1;
        // 0 is below the 0,1 Ohm minimum and is accepted nevertheless, as a special case with one
        // band. The state still carries the 5 % tolerance, though no band shows it. --combine and
        // its list form refuse the same 0.
        QTest::newRow("0 is a jumper, one black band, as in a list")
            << QStringList { "0" } << Francais << QByteArray() << bloc({ "0", "5 %", "noir", "0", "0", "0", "0", "0" })
            << QByteArray() << 0;

        // Usage errors: a short usage on standard error, nothing on standard output, status 2. In English, the
        // translation's language; the French texts have rows of their own below.
        const struct {
            // Used as the row's name in the test report, so it should stay distinct within the
            // whole table, the later usage tables included.
            const char* nom;
            // The arguments are passed on as they stand. A negative number is attached to its
            // option with an equals sign, as in --tolerance=-1, so that the parser does not see a
            // second option. No test here writes a bom.csv: the rows that name it expect the usage
            // error whether or not such a file exists.
            QStringList arguments;
            // The message alone, with its full stop; erreurUsage() adds the program name before it
            // and the usage after it.
            QByteArray texte;
        } usages[] = {
            { "no value", {}, "a VALUE, -, --digits or --csv is needed." },
            { "unknown option", { "--colour", "4K7" }, "Unknown option 'colour'." },
            { "missing option value", { "4K7", "--bands" }, "Missing value after '--bands'." },
            { "--bands 7", { "--bands", "7", "4K7" }, "--bands takes 3, 4, 5, 6 or auto, not '7'." },
            { "--bands 2", { "--bands", "2", "4K7" }, "--bands takes 3, 4, 5, 6 or auto, not '2'." },
            { "--tcr without 6 bands", { "--bands", "5", "--tcr", "2", "4K7" }, "--tcr needs --bands 6." },
            { "--tcr 9", { "--bands", "6", "--tcr", "9", "4K7" }, "--tcr takes an item index from 0 to 8, not '9'." },
            { "--tolerance with 3 bands", { "--bands", "3", "--tolerance", "2", "4K7" },
                "--tolerance needs 4 bands or more: a 3-band resistor has no tolerance band." },
            { "third digit with 3 bands", { "--bands", "3", "--digits", "4", "7", "5", "--multiplier", "4" },
                "a third digit needs --bands 5." },
            { "--bands twice", { "--bands", "5", "--bands", "4", "4K7" }, "--bands is given more than once." },
            { "--tolerance 8", { "--tolerance", "8", "4K7" }, "--tolerance takes an item index from 0 to 7, not '8'." },
            { "--tolerance -1", { "--tolerance=-1", "4K7" }, "--tolerance takes an item index from 0 to 7, not '-1'." },
            { "--sep of two characters", { "--sep", ",,", "4K7" },
                "--sep takes one visible character other than a letter, a digit, +, - or %, not ',,'." },
            { "--sep K", { "--sep", "K", "4K7" },
                "--sep takes one visible character other than a letter, a digit, +, - or %, not 'K'." },
            { "--sep R", { "--sep", "R", "4K7" },
                "--sep takes one visible character other than a letter, a digit, +, - or %, not 'R'." },
            { "--sep %", { "--sep", "%", "4K7" },
                "--sep takes one visible character other than a letter, a digit, +, - or %, not '%'." },
            { "--digits with one digit", { "--digits", "4", "--multiplier", "4" },
                "--digits takes two or three digits (D1 D2 [D3]) and no VALUE." },
            { "--digits 4 x", { "--digits", "4", "x", "--multiplier", "4" },
                "--digits takes digits from 0 to 9, not 'x'." },
            { "--digits and -", { "-", "--digits", "4", "7", "--multiplier", "4" },
                "--digits takes digits from 0 to 9, not '-'." },
            { "third digit with 4 bands", { "--digits", "4", "7", "5", "--multiplier", "4" },
                "a third digit needs --bands 5." },
            { "--digits without --multiplier", { "--digits", "4", "7" }, "--digits needs --multiplier." },
            { "--multiplier 10", { "--digits", "4", "7", "--multiplier", "10" },
                "--multiplier takes an item index from 0 to 9, not '10'." },
            { "--multiplier without --digits", { "--multiplier", "4", "47" }, "--multiplier goes with --digits." },
            { "- with a VALUE", { "4K7", "-" }, "- reads the values from standard input and takes no VALUE." },
            { "--require E5", { "--require", "E5", "4K7" },
                "--require takes E3, E6, E12, E24, E48, E96 or E192, not 'E5'." },
            { "--csv with a VALUE", { "--csv", "bom.csv", "4K7" }, "--csv takes no VALUE, - or --digits." },
            { "--column without --csv", { "--column", "2", "-" }, "--column goes with --csv." },
            { "--all without --csv", { "--all", "4K7" }, "--all goes with --csv." },
            { "--column empty", { "--csv", "bom.csv", "--column=" }, "--column takes a column's name or number." },
            { "--smd with --bands", { "--bands", "5", "--smd", "472" }, "--smd goes without --bands." },
            { "--smd with --digits", { "--smd", "472", "--digits", "4", "7", "--multiplier", "4" },
                "--smd goes without --digits." },
            { "--smd and a VALUE", { "--smd", "472", "4K7" },
                "--smd takes one CODE and no VALUE; quote a code that holds blanks." },
            { "--smd twice", { "--smd", "472", "--smd", "01C" }, "--smd is given more than once." },
            { "--smd without its code", { "--smd" }, "Missing value after '--smd'." },
        };
        // These rows differ only in arguments and message, so the remaining cells are filled in
        // here: no input, nothing on standard output and status 2. Empty standard output matters
        // to a script that pipes the tool, since a usage error must not look like data.
        for (const auto& u : usages)
            QTest::newRow(u.nom) << u.arguments << Anglais << QByteArray() << QByteArray() << erreurUsage(u.texte) << 2;

        // Standard input: one result per line, each from the start state with the options.
        QTest::newRow("stdin: 6 bands, the coefficient in a column of its own")
            << QStringList { "--bands", "6", "--tcr", "6", "-" } << Francais << QByteArray("4K7\n")
            << QByteArray("1\t4,7 K\t5 %\t10 ppm/K\tjaune, violet, noir, marron, or, bleu\t4,7 K\t4,7 K\t4,7 K\t"
                          "4,64 K\t4,75 K\t\n")
            << QByteArray() << 0;
        // The blank second line is refused but still counted, so the numbers on both streams match
        // the lines of the input. On standard output a message's two parts stand in one row; on
        // standard error each part has a line of its own with the line number repeated. One
        // refused line is enough for status 1, yet the lines after it are still converted,
        // including the last one without a line end.
        QTest::newRow("stdin: LF, CR LF, blank, refused line, no final line end")
            << QStringList { "-" } << Francais << QByteArray("4K7\r\n\n 47 \n1M2X\n2M2")
            << QByteArray("1\t4,7 K\t5 %\tjaune, violet, rouge, or\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K\t\n"
                          "2\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie\n"
                          "3\t47\t5 %\tjaune, violet, noir, or\t47\t47\t47\t46,4\t47,5\t\n"
                          "4\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie "
                   + nonCompris("X") + "5\t2,2 M\t5 %\trouge, rouge, vert, or\t2,2 M\t2,2 M\t2,2 M\t2,15 M\t2,21 M\t\n")
            << QByteArray("ligne 2 : Erreur dans la valeur saisie\nligne 4 : Erreur dans la valeur saisie\nligne 4 : "
                   + nonCompris("X"))
            << 1;
        // Only the CR directly before the LF belongs to the line end. The other one stays in the
        // text and makes it invalid, and it is shown as U+000D because a raw CR would move the
        // cursor back over the message.
        QTest::newRow("stdin: a lone CR is part of the text, and named")
            << QStringList { "-" } << Francais << QByteArray("4K7\r\r\n")
            << QByteArray("1\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie " + nonCompris("U+000D").chopped(1) + "\n")
            << QByteArray("ligne 1 : Erreur dans la valeur saisie\nligne 1 : " + nonCompris("U+000D")) << 1;
        // Objects are written one per line and not as an array, so the output can be read while it
        // grows. An accepted object has no line number; the refused one has "line": 2 to tie it to
        // its input. Tolerance item 0 is 10 %, which gives 4750 - 475 = 4275 and 4750 + 475 =
        // 5225.
        QTest::newRow("stdin: JSON, --bands 5 and --tolerance on every line")
            << QStringList { "--json", "--bands", "5", "--tolerance", "0", "-" } << Francais
            << QByteArray("4K75\n0,05\n")
            << QByteArray(
                   R"({"ohms": 4750, "value": "4,75 K", "tolerance": "10 %", )"
                   R"("range": {"min": 4275, "max": 5225}, "colours": "jaune, violet, vert, marron, )"
                   R"(argent", "bands": {"count": 5, "digits": [4, 7, 5], "multiplier": 3, "tolerance": 0}, )"
                   R"("standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", "E24": "4,7 K", )"
                   R"("E48": "4,64 K", )"
                   R"("E96": "4,75 K", "E192": "4,75 K"}, )"
                   R"("deviation": {"E3": -0.0105263157894737, "E6": -0.0105263157894737, )"
                   R"("E12": -0.0105263157894737, "E24": -0.0105263157894737, )"
                   R"("E48": -0.0231578947368421, "E96": 0, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "4,7 K", "above": "10 K"}, "E6": {"below": "4,7 K", "above": "6,8 K"}, )"
                   R"("E12": {"below": "4,7 K", "above": "5,6 K"}, "E24": {"below": "4,7 K", "above": "5,1 K"}, )"
                   R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,87 K"}, )"
                   R"("E192": {"below": "4,7 K", "above": "4,81 K"}}, )"
                   R"("smd": {"3": null, "4": "4751", "EIA-96": "66B"}, "series": ["E96", "E192"], )"
                   R"("message": null})"
                   "\n"
                   R"({"line": 2, "text": "0,05", "message": "0,1 Ohm minimum"})"
                   "\n")
            << QByteArray("ligne 2 : 0,1 Ohm minimum\n") << 1;
        // Point, comma and the chosen semicolon are all read as the decimal separator, and only
        // the semicolon is written. The 1 % on the second line brings five bands for that line
        // alone: the third is back at 5 % and four bands, which shows that no state passes from
        // one line to the next.
        QTest::newRow("stdin: --sep sets the separator written; both are read")
            << QStringList { "--sep", ";", "-" } << Francais << QByteArray("4.7k\n4,7K 1%\n4;7K\n")
            << QByteArray("1\t4;7 K\t5 %\tjaune, violet, rouge, or\t4;7 K\t4;7 K\t4;7 K\t4;64 K\t4;75 K\t\n"
                          "2\t4;7 K\t1 %\tjaune, violet, noir, marron, marron\t4;7 K\t4;7 K\t4;7 K\t4;64 K\t4;75 K\t\n"
                          "3\t4;7 K\t5 %\tjaune, violet, rouge, or\t4;7 K\t4;7 K\t4;7 K\t4;64 K\t4;75 K\t\n")
            << QByteArray() << 0;
        // 0.1 is exactly the minimum and is accepted, so the limit is inclusive. 1 M is 10 x 100 K
        // with a green multiplier, and 0.1 is 10 x 0.01 with a silver one. Both values are members
        // of the five series shown, so the value is repeated in those columns.
        QTest::newRow("stdin: all accepted")
            << QStringList { "--sep", ".", "-" } << Francais << QByteArray("1M\n0.1\n")
            << QByteArray("1\t1 M\t5 %\tmarron, noir, vert, or\t1 M\t1 M\t1 M\t1 M\t1 M\t\n"
                          "2\t0.1\t5 %\tmarron, noir, argent, or\t0.1\t0.1\t0.1\t0.1\t0.1\t\n")
            << QByteArray() << 0;
        // Input without a single line is accepted and gives no rows. This differs from a blank
        // line, which counts as a value and is refused.
        QTest::newRow("stdin: empty") << QStringList { "-" } << Francais << QByteArray() << QByteArray() << QByteArray()
                                      << 0;

        // Markings: one line per reading plain, one object per code in JSON; refused codes exit 1.
        const QByteArray Forme = "Marquage inconnu : attendu 3 ou 4 chiffres, des chiffres avec R pour virgule, ou 2 "
                                 "chiffres et une lettre EIA-96 (Z, Y, R, X, S, A, B, H, C, D, E ou F).";
        // In EIA-96, 01 is the number of the member 100 and C means x 100, which gives 10 K. For a
        // single code the row begins directly with the value; the code itself is put in front only
        // when codes come from standard input.
        QTest::newRow("--smd 01C") << QStringList { "--smd", "01C" } << Francais << QByteArray()
                                   << QByteArray("10 K\tEIA-96\t1 %\n") << QByteArray() << 0;
        // Read with R as the decimal point this is 10 ohms; read as EIA-96 it is member 10, which
        // is 124, times 0.01, hence 1,24. The tool cannot tell which one is meant, so it prints
        // both, each with its scheme and its tolerance, and counts the code as accepted.
        QTest::newRow("--smd 10R reads two ways")
            << QStringList { "--smd", "10R" } << Francais << QByteArray()
            << QByteArray("10\tR, 3 caractères\t5 %\n1,24\tEIA-96\t1 %\n") << QByteArray() << 0;
        // The lower-case r is read as R. The point in 0.47 comes from the locale and not from the
        // code, whose R only marks the place of the separator.
        QTest::newRow("--smd with the separator of the locale or --sep")
            << QStringList { "--smd", "r47" } << SansLocale << QByteArray()
            << QByteArray("0.47\tR, 3 caractères\t5 %\n") << QByteArray() << 0;
        // A jumper has no tolerance to state, so plain output writes a hyphen to keep the column
        // filled; the JSON form has null at the same place.
        QTest::newRow("--smd, a jumper") << QStringList { "--sep", ",", "--smd", "0000" } << SansLocale << QByteArray()
                                         << QByteArray("0\tStrap 0 Ohm\t-\n") << QByteArray() << 0;
        // Four ways to write zero: 000 x 10, 00 x 10 to the 9th, and R as the point after or
        // before the zeros. The multiplier digit is irrelevant once the digits are zero. 00R is
        // accepted here although 00 is no EIA-96 number; 00C, which has no reading other than
        // EIA-96, is refused in a later row.
        QTest::newRow("stdin --smd: zeros in any scheme are a jumper, without a tolerance")
            << QStringList { "--sep", ",", "--smd", "-" } << SansLocale << QByteArray("0001\n009\n00R\nR00\n")
            << QByteArray(
                   "0001\t0\tStrap 0 Ohm\t-\n009\t0\tStrap 0 Ohm\t-\n00R\t0\tStrap 0 Ohm\t-\nR00\t0\tStrap 0 Ohm\t-\n")
            << QByteArray() << 0;
        // The reading keeps the four fields of any other one, with "jumper" as its scheme and null
        // for the tolerance, so a consumer needs no separate shape for zero.
        QTest::newRow("--json --smd 0001")
            << QStringList { "--json", "--smd", "0001" } << Francais << QByteArray()
            << QByteArray(R"({"code": "0001", "readings": [{"scheme": "jumper", "value": "0", "ohms": 0, )"
                          R"("tolerance": null}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // "value" is a text for people, with unit letter and local separator, while "ohms" is a
        // plain number for computing. "readings" is an array even when there is only one.
        QTest::newRow("--json --smd 01C")
            << QStringList { "--json", "--smd", "01C" } << Francais << QByteArray()
            << QByteArray(R"({"code": "01C", "readings": [{"scheme": "EIA-96", "value": "10 K", "ohms": 10000, )"
                          R"("tolerance": "1 %"}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // "code" is the cleaned text, trimmed and in upper case, and not the argument as typed. In
        // the second reading "value" has the comma of the French locale but "ohms" has a point,
        // since JSON allows no other decimal separator.
        QTest::newRow("--json --smd: blanks, lower case, two readings, ohms as JSON numbers")
            << QStringList { "--json", "--smd", " 10r " } << Francais << QByteArray()
            << QByteArray(R"({"code": "10R", "readings": [{"scheme": "3-character R", "value": "10", "ohms": 10, )"
                          R"("tolerance": "5 %"}, {"scheme": "EIA-96", "value": "1,24", "ohms": 1.24, )"
                          R"("tolerance": "1 %"}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // The number of characters decides the tolerance of a marking with R: four characters
        // stand for 1 %, while R47 or 4R7 with three stands for 5 %. R100 is 0.100 ohm.
        QTest::newRow("--json --smd: R in four characters, a jumper has no tolerance")
            << QStringList { "--json", "--smd", "R100" } << Francais << QByteArray()
            << QByteArray(R"({"code": "R100", "readings": [{"scheme": "4-character R", "value": "0,1", "ohms": 0.1, )"
                          R"("tolerance": "1 %"}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // A single 0 is accepted although other markings need three or four characters;
        // marquagesTraduits() shows that "47" is refused for its length.
        QTest::newRow("--json --smd 0")
            << QStringList { "--json", "--smd", "0" } << Francais << QByteArray()
            << QByteArray(R"({"code": "0", "readings": [{"scheme": "jumper", "value": "0", "ohms": 0, )"
                          R"("tolerance": null}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // 470 x 10 to the 9th is 470000000000 ohms. The 99 M limit for typed values does not hold
        // for a marking, and the number has to be written out in full instead of with an exponent.
        // The text stays in M, the largest unit letter.
        QTest::newRow("--json --smd 4709: large values are numbers too")
            << QStringList { "--json", "--smd", "4709" } << Francais << QByteArray()
            << QByteArray(R"({"code": "4709", "readings": [{"scheme": "4-digit", "value": "470000 M", )"
                          R"("ohms": 470000000000, "tolerance": "1 %"}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // 4K7 is a good resistor value but not a marking, as K is no letter of these schemes. For
        // one code in plain form nothing goes to standard output, unlike a refused value, which
        // still gives a row there.
        QTest::newRow("refused: --smd 4K7")
            << QStringList { "--smd", "4K7" } << Francais << QByteArray() << QByteArray() << Forme + "\n"
            << 1;
        // The form is right, two digits and an EIA-96 letter, but members are numbered from 01 to
        // 96. That calls for a message of its own instead of the general one about the form. The
        // object is written even so, with an empty "readings" array.
        QTest::newRow("refused: --json --smd 00C")
            << QStringList { "--json", "--smd", "00C" } << Francais << QByteArray()
            << QByteArray(R"({"code": "00C", "readings": [], "message": "Un code EIA-96 commence par un numéro )"
                          R"(de 01 à 96."})"
                          "\n")
            << QByteArray("Un code EIA-96 commence par un numéro de 01 à 96.\n") << 1;
        // The argument is four characters: a, a quote, b and a backslash. The expected text is a
        // raw literal, so the backslashes in it are the escapes the tool must write; without them
        // the object would not be valid JSON. The code comes back in upper case even though it is
        // refused.
        QTest::newRow("refused: --json --smd, quotes in the code")
            << QStringList { "--json", "--smd", "a\"b\\" } << Francais << QByteArray()
            << QByteArray(R"({"code": "A\"B\\", "readings": [], "message": ")") + Forme + "\"}\n"
            << Forme + "\n"
            << 1;
        // Each row starts with its line as written; a refused one leaves a reading's fields empty, the message after.
        QTest::newRow("stdin --smd: one row per line, each after its code")
            << QStringList { "--smd", "-" } << Francais
            << QByteArray("472\r\n10R\n4K7\n\n01\x1B"
                          "C\n01C")
            << "472\t4,7 K\t3 chiffres\t5 %\n"
               "10R\t10\tR, 3 caractères\t5 %\t1,24\tEIA-96\t1 %\n"
               "4K7\t\t\t\t"
                + Forme
                + "\n"
                  "\t\t\t\tTapez le marquage lu sur la résistance, par exemple 472, 4701, 4R7 ou 01C.\n"
                  "01U+001BC\t\t\t\t"
                + Forme + "\n01C\t10 K\tEIA-96\t1 %\n"
            << "ligne 3 : " + Forme
                + "\nligne 4 : Tapez le marquage lu sur la résistance, par exemple 472, 4701, 4R7 ou 01C.\nligne 5 : "
                + Forme + "\n"
            << 1;
        // "request" repeats the line as it was written, leading blank and lower case included, so
        // that a caller can match the answer to its input; "code" is the cleaned form. 96F is the
        // last member, 976, times 100000, which gives 97600000 ohms.
        QTest::newRow("stdin --smd in JSON")
            << QStringList { "--json", "--smd", "-" } << Francais << QByteArray(" 4r7\n96F\n00C\n")
            << QByteArray(R"({"request": " 4r7", "code": "4R7", "readings": [{"scheme": "3-character R", )"
                          R"("value": "4,7", "ohms": 4.7, "tolerance": "5 %"}], "message": null})"
                          "\n"
                          R"({"request": "96F", "code": "96F", "readings": [{"scheme": "EIA-96", "value": "97,6 M", )"
                          R"("ohms": 97600000, "tolerance": "1 %"}], "message": null})"
                          "\n"
                          R"({"request": "00C", "code": "00C", "readings": [], "message": "Un code EIA-96 commence )"
                          R"(par un numéro de 01 à 96."})"
                          "\n")
            << QByteArray("ligne 3 : Un code EIA-96 commence par un numéro de 01 à 96.\n") << 1;

        // --combine: the nearest arrangements of standard parts, one line per number of parts.
        QTest::newRow("--combine, defaults E24 and three parts")
            << QStringList { "--combine", "4,321K" } << Francais << QByteArray()
            << QByteArray("1\t4,3 K\t4,3 K\t-0,486 %\t4,085 K\t4,515 K\n"
                          "2\t4,3 K + 20\t4,32 K\t-0,0231 %\t4,104 K\t4,536 K\n"
                          "3\t4,3 K + 20 + 1\t4,321 K\t0 %\t4,10495 K\t4,53705 K\n")
            << QByteArray() << 0;
        // With E6 the parts count as 20 %, written as the fraction 0.2, so 4700 may lie between
        // 3760 and 5640. "error" is a fraction too: (4700 - 4321) / 4321 = 0.0877. With two parts,
        // 3,3 K + 1 K gives 4300 and leaves -0.0049. Each number of parts up to --parts has its
        // own result, the best one for that number.
        QTest::newRow("--combine JSON, E6, two parts")
            << QStringList { "--json", "--combine", "4K321", "--series", "E6", "--parts", "2" } << Francais
            << QByteArray()
            << QByteArray(R"({"target": "4,321 K", "series": "E6", "tolerance": 0.2, "results": [{"parts": 1, )"
                          R"("expression": "4,7 K", "values": ["4,7 K"], "ohms": 4700, "error": 0.087711177968063, )"
                          R"("worst": {"low": 3760, "high": 5640}}, {"parts": 2, "expression": "3,3 K + 1 K", )"
                          R"("values": ["3,3 K", "1 K"], "ohms": 4300, "error": -0.00485998611432539, )"
                          R"("worst": {"low": 3440, "high": 5160}}], "message": null})"
                          "\n")
            << QByteArray() << 0;
        // Each row starts with its line as written; a refused one has a row of its own, an arrangement's fields
        // empty and the message after them.
        QTest::newRow("--combine - : one target per line, refused ones in a row of their own")
            << QStringList { "--combine", "-", "--parts", "2", "--series", "e12" } << Francais
            << QByteArray("4K7\r\n1M2X\n100M\n")
            << QByteArray("4K7\t1\t4,7 K\t4,7 K\t0 %\t4,23 K\t5,17 K\n"
                          "4K7\t2\t4,7 K + 0,1\t4,7001 K\t+0,00213 %\t4,23009 K\t5,17011 K\n"
                          "1M2X\t\t\t\t\t\t\tErreur dans la valeur saisie\n"
                          "100M\t\t\t\t\t\t\t99 M Ohms maximum\n")
            << QByteArray("ligne 2 : Erreur dans la valeur saisie\nligne 3 : 99 M Ohms maximum\n") << 1;
        // A CR ends a line only before its LF, in every mode: a last line's lone CR is part of the target, as it is
        // of a value of "-".
        QTest::newRow("--combine - : a CR without its LF is no line end")
            << QStringList { "--combine", "-", "--parts", "1" } << Francais << QByteArray("1K\r\n4K7\r")
            << QByteArray("1K\t1\t1 K\t1 K\t0 %\t950\t1,05 K\n4K7 \t\t\t\t\t\t\tErreur dans la valeur saisie\n")
            << QByteArray("ligne 2 : Erreur dans la valeur saisie\n") << 1;
        // The target 0 can be read, which is why it appears as "target", but no arrangement is
        // sought for it. Its object keeps the series and the tolerance, has no results and gives
        // the reason. "request" holds the text as typed, 4k7, beside the normalised 4,7 K.
        QTest::newRow("--combine - in JSON: the request first")
            << QStringList { "--json", "--combine", "-", "--parts", "1" } << Francais << QByteArray("4k7\n0\n")
            << QByteArray(R"({"request": "4k7", "target": "4,7 K", "series": "E24", "tolerance": 0.05, "results": [)"
                          R"({"parts": 1, "expression": "4,7 K", "values": ["4,7 K"], "ohms": 4700, "error": 0, )"
                          R"("worst": {"low": 4465, "high": 4935}}], "message": null})"
                          "\n"
                          R"({"request": "0", "target": "0", "series": "E24", "tolerance": 0.05, "results": [], )"
                          R"("message": "0,1 Ohm minimum"})"
                          "\n")
            << QByteArray("ligne 2 : 0,1 Ohm minimum\n") << 1;
        // A single target has no "request" field; that one is added only for lines of standard
        // input. The defaults in force, E24 and its 5 %, are reported even though nothing was
        // searched.
        QTest::newRow("--combine refused in JSON: no results, the message")
            << QStringList { "--json", "--combine", "0" } << Francais << QByteArray()
            << QByteArray(R"({"target": "0", "series": "E24", "tolerance": 0.05, "results": [], )"
                          R"("message": "0,1 Ohm minimum"})"
                          "\n")
            << QByteArray("0,1 Ohm minimum\n") << 1;
        // A parallel pair's value and worst case to six digits, as the window shows them; an error too small for
        // its digits is one text, never an exponent.
        QTest::newRow("--combine: six digits, the smallest errors")
            << QStringList { "--combine", "1.23456789K", "--series", "E192" } << SansLocale << QByteArray()
            << QByteArray("1\t1.23 K\t1.23 K\t-0.37 %\t1.22385 K\t1.23615 K\n"
                          "2\t1.26 K // 61.2 K\t1.23458 K\t+0.00115 %\t1.22841 K\t1.24076 K\n"
                          "3\t1.33 K // (17.2 K + 5.69)\t1.23457 K\t< 0.0001 %\t1.2284 K\t1.24074 K\n")
            << QByteArray() << 0;
        // 47 is exact with one part, and the larger numbers of parts are listed all the same, each
        // with its own exact arrangement: (47 // 47) + (47 // 47) is 23.5 + 23.5. The worst cases
        // are equal in the four rows because parts that share a tolerance shift the sum by that
        // same 0.5 %, to 46.765 and 47.235.
        QTest::newRow("--combine four parts of E192, a point with --sep")
            << QStringList { "--combine", "47", "--series", "E192", "--parts", "4", "--sep", "." } << Francais
            << QByteArray()
            << QByteArray("1\t47\t47\t0 %\t46.765\t47.235\n2\t45.9 + 1.1\t47\t0 %\t46.765\t47.235\n"
                          "3\t23.4 + 23.4 + 0.2\t47\t0 %\t46.765\t47.235\n"
                          "4\t(47 // 47) + (47 // 47)\t47\t0 %\t46.765\t47.235\n")
            << QByteArray() << 0;
        // Usage errors of --combine, in a table like the first one. The two --parts rows stand
        // just outside either end of the accepted range of 1 to 4, so a change to that range shows
        // up here.
        const struct {
            const char* nom;
            QStringList arguments;
            QByteArray texte;
        } usagesAssociations[] = {
            { "--series E5", { "--combine", "4K7", "--series", "E5" },
                "--series takes E3, E6, E12, E24, E48, E96 or E192, not 'E5'." },
            { "--parts 5", { "--combine", "4K7", "--parts", "5" }, "--parts takes 1 to 4, not '5'." },
            { "--parts 0", { "--combine", "4K7", "--parts", "0" }, "--parts takes 1 to 4, not '0'." },
            { "--parts without --combine", { "--parts", "2", "4K7" }, "--parts goes with --combine." },
            { "--combine with --bands", { "--combine", "4K7", "--bands", "5" }, "--bands does not go with --combine." },
            { "--combine and a VALUE", { "--combine", "4K7", "12" }, "--combine takes its VALUE and no other." },
        };
        // As with the first usage table, the loop supplies the cells that do not vary. A new case
        // needs only its name, its arguments and its message.
        for (const auto& u : usagesAssociations)
            QTest::newRow(u.nom) << u.arguments << Anglais << QByteArray() << QByteArray() << erreurUsage(u.texte) << 2;

        // --divider: best first, for each number of parts the best pair and the best on the other side.
        QTest::newRow("--divider, 3,3 V from 12 V, E24 one part a leg")
            << QStringList { "--divider", "--vin", "12", "--vout", "3.3" } << Francais << QByteArray()
            << QByteArray(
                   "2\t240 K\t91 K\t3,2991 V\t-0,0275 %\t36,3 \u00B5A\t315 \u00B5W\t120 \u00B5W\t3,0651 V\t3,5438 V\n"
                   "2\t470 K\t180 K\t3,3231 V\t+0,699 %\t18,5 \u00B5A\t160 \u00B5W\t61,3 \u00B5W\t3,088 V\t3,5688 V\n")
            << QByteArray() << 0;
        // A ratio of one half: every pair of equal parts is exact; the fewest parts, then the lowest current, and the
        // exact answer ends the list, the more parts and the two-part one above the output with it.
        QTest::newRow("--divider, two parts a leg, E6 within 10 K and 22 K, a point with --sep")
            << QStringList { "--divider", "--ratio", "0.5", "--vin", "10", "--series", "E6", "--rmin", "10K", "--rmax",
                   "22K", "--per-leg", "2", "--sep", "." }
            << Francais << QByteArray()
            << QByteArray("2\t22 K\t22 K\t5 V\t0 %\t227 \u00B5A\t1.14 mW\t1.14 mW\t4 V\t6 V\n"
                          "2\t15 K\t22 K\t5.9459 V\t+18.9 %\t270 \u00B5A\t1.1 mW\t1.61 mW\t4.9438 V\t6.875 V\n")
            << QByteArray() << 0;
        // A refused request has a row of its own too, a divider's fields empty and the message after them; a
        // request's text is written as any text from the input is.
        QTest::newRow("--divider - : each line a request, refused ones in a row of their own")
            << QStringList { "--divider", "-" } << Francais
            << QByteArray("--ratio 0.5 --series E12\n--vin 5\x1B\n--vref 1.25 --vout 1\n"
                          "--vin 12 --vout 3V3 --rmax 100K --exclude 24K\n")
            << QByteArray(
                   "--ratio 0.5 --series E12\t2\t1 M\t1 M\t0,5\t0 %\t\t\t\t0,45\t0,55\n"
                   "--ratio 0.5 --series E12\t2\t330 K\t390 K\t0,54167\t+8,33 %\t\t\t\t0,4916\t0,59091\n"
                   "--vin 5U+001B\t\t\t\t\t\t\t\t\t\t\tpas une demande de diviseur : --divider prend --vin et --vout, "
                   "--ratio [--vin], ou --vref et --vout [--iadj].\n"
                   "--vref 1.25 --vout 1\t\t\t\t\t\t\t\t\t\t\tLes tensions doivent \u00EAtre positives, et Vout "
                   "plus grande que Vref.\n"
                   "--vin 12 --vout 3V3 --rmax 100K --exclude 24K\t2\t18 K\t6,8 K\t3,2903 V\t-0,293 %\t484 \u00B5A\t"
                   "4,21 mW\t1,59 mW\t3,0568 V\t3,5347 V\n"
                   "--vin 12 --vout 3V3 --rmax 100K --exclude 24K\t2\t47 K\t18 K\t3,3231 V\t+0,699 %\t185 \u00B5A\t"
                   "1,6 mW\t613 \u00B5W\t3,088 V\t3,5688 V\n")
            << QByteArray("ligne 2 : pas une demande de diviseur : --divider prend --vin et --vout, --ratio [--vin], "
                          "ou --vref "
                          "et --vout [--iadj].\n"
                          "ligne 3 : Les tensions doivent \u00EAtre positives, et Vout plus grande que Vref.\n")
            << 1;
        // The command line is well formed, so this is a refused request with status 1 and not a
        // usage error with status 2. The ratio 1.5 would need an output above the input, which two
        // resistors cannot give.
        QTest::newRow("--divider refused in JSON: no results, the message")
            << QStringList { "--json", "--divider", "--ratio", "1.5" } << Francais << QByteArray()
            << QByteArray(R"({"series": "E24", "tolerance": 0.05, "results": [], "message": "Le rapport Vout/Vin doit )"
                          R"(être entre 0 et 1 : Vout plus petite que Vin."})"
                          "\n")
            << QByteArray("Le rapport Vout/Vin doit \u00EAtre entre 0 et 1 : Vout plus petite que Vin.\n") << 1;
        // The list is split at semicolons; 4K7 is read and 4.7K5 fails at the 5 after its unit
        // letter. The message starts with the option's name, since the request itself is in order
        // and the user would otherwise look for the fault there. Nothing is computed from the good
        // half of the list.
        QTest::newRow("--divider: a bound read by the one reader, its reason named")
            << QStringList { "--divider", "--ratio", "0.5", "--exclude", "4K7;4.7K5" } << Francais << QByteArray()
            << QByteArray() << QByteArray("--exclude : Erreur dans la valeur saisie\n" + nonCompris("5")) << 1;
        // Both bounds are readable on their own and contradict each other only together, so this
        // is found after parsing and gives status 1 with a reason instead of an empty list of
        // dividers.
        QTest::newRow("--divider: parts from 10 K down to 1 K")
            << QStringList { "--divider", "--ratio", "0.5", "--rmin", "10K", "--rmax", "1K" } << Francais
            << QByteArray() << QByteArray()
            << QByteArray("Bornes contraires : un minimum au-dessus de son maximum, ou une borne n\u00E9gative.\n")
            << 1;
        // Usage errors of --divider. The first three rows share one message because what they lack
        // is a complete request: nothing at all, an input voltage alone, or a ratio mixed with an
        // output voltage. The others name the option that stands in the wrong company.
        const struct {
            const char* nom;
            QStringList arguments;
            QByteArray texte;
        } usagesDiviseur[] = {
            { "--divider without a request", { "--divider" },
                "--divider takes --vin and --vout, --ratio [--vin], or --vref and --vout [--iadj]." },
            { "--divider with Vin alone", { "--divider", "--vin", "12" },
                "--divider takes --vin and --vout, --ratio [--vin], or --vref and --vout [--iadj]." },
            { "--divider with a ratio and Vout", { "--divider", "--ratio", "0.5", "--vout", "3" },
                "--divider takes --vin and --vout, --ratio [--vin], or --vref and --vout [--iadj]." },
            { "--iadj without --vref", { "--divider", "--vin", "5", "--vout", "3", "--iadj", "50u" },
                "--iadj goes with --vref." },
            { "--per-leg 3", { "--divider", "--ratio", "0.5", "--per-leg", "3" }, "--per-leg takes 1 or 2, not '3'." },
            { "--vin without --divider", { "--vin", "5", "4K7" }, "--vin goes with --divider." },
            { "--stock without --combine or --divider", { "--stock", "f.txt", "4K7" },
                "--stock goes with --combine or --divider." },
            { "--divider with --bands", { "--divider", "--ratio", "0.5", "--bands", "5" },
                "--bands does not go with --divider." },
            { "--divider - with a request", { "--divider", "-", "--vin", "5" },
                "with --divider -, --vin goes on each line of standard input." },
        };
        // The fixed cells are added as for the other usage tables. The f.txt named in one row is
        // not created by any test here: the expected answer is the usage error, not a message
        // about a file.
        for (const auto& u : usagesDiviseur)
            QTest::newRow(u.nom) << u.arguments << Anglais << QByteArray() << QByteArray() << erreurUsage(u.texte) << 2;

        // One language: without a translation every text is French, Qt's parser's too; with the English translation
        // every text is English. The numbers of a message take the separator in force, as the values do.
        QTest::newRow("French: a usage error")
            << QStringList { "--bands", "7", "4K7" } << Francais << QByteArray() << QByteArray()
            << "ohmaton-cli: --bands prend 3, 4, 5, 6 ou auto, pas \u00AB\u00A07\u00A0\u00BB.\n" + UsageFrancais << 2;
        // The locale is not French in this row and the text is, so French comes from the lack of a
        // translation and not from the environment.
        QTest::newRow("French: Qt's parser, an unknown option")
            << QStringList { "--colour", "4K7" } << SansLocale << QByteArray() << QByteArray()
            << "ohmaton-cli: Option inconnue : \u00AB\u00A0colour\u00A0\u00BB.\n" + UsageFrancais << 2;
        // The parser reports the option as it was typed, hyphens included, whereas an unknown
        // option is named without them. The missing value is noticed because --bands is the last
        // argument.
        QTest::newRow("French: Qt's parser, a value missing")
            << QStringList { "4K7", "--bands" } << Francais << QByteArray() << QByteArray()
            << "ohmaton-cli: Valeur manquante apr\u00E8s \u00AB\u00A0--bands\u00A0\u00BB.\n" + UsageFrancais << 2;
        // The two lines fail differently. 1M2X cannot be read and has an empty row. 4K75 is read
        // and keeps its full row on standard output; only standard error and the status say that
        // it is no E24 value. Whoever filters with --require must therefore look at those two and
        // not at the rows.
        QTest::newRow("English: a refused line, a value outside the series")
            << QStringList { "--require", "E24", "-" } << Anglais << QByteArray("1M2X\n4K75\n")
            << QByteArray("1\t\t\t\t\t\t\t\t\tThe value entered is not valid Not understood: \"X\"\n"
                          "2\t4.75 K\t5 %\tyellow, violet, green, brown, gold\t4.7 K\t4.7 K\t4.7 K\t4.64 K\t4.75 K\t\n")
            << QByteArray("line 1: The value entered is not valid\nline 1: Not understood: \"X\"\n"
                          "line 2: 4.75 K is not an E24 value; the nearest is 4.7 K\n")
            << 1;
        QTest::newRow("English: a broken CSV row")
            << QStringList { "--csv", "-" } << Anglais << QByteArray("Ref,Value\nR1,\"4K7\n")
            << QByteArray("2\t\t" + QByteArray(9, '\t') + "quote opened on line 2 is not closed\n")
            << QByteArray("line 2: quote opened on line 2 is not closed\n") << 1;
        // The limit in the message is formatted when it is written, so it follows the point of
        // this locale just as a result would. The French wording stays the same.
        QTest::newRow("a point in the message, as in the values")
            << QStringList { "0.05" } << SansLocale << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\t0.1 Ohm minimum\n") << QByteArray("0.1 Ohm minimum\n") << 1;
        // The comma comes from LC_NUMERIC while the sentence is English, so the language of a
        // message and the separator of its numbers have to be settled independently.
        QTest::newRow("English messages, French numbers")
            << QStringList { "0,05" } << QStringList { "LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8" } << QByteArray()
            << QByteArray("1\t\t\t\t\t\t\t\t\t0,1 ohm minimum\n") << QByteArray("0,1 ohm minimum\n") << 1;
        // 0;05 is read as 0.05 and refused, and the limit is written with the same semicolon. In
        // plain form a single refused --combine target leaves standard output empty.
        QTest::newRow("--sep in the messages too")
            << QStringList { "--sep", ";", "--combine", "0;05" } << Francais << QByteArray() << QByteArray()
            << QByteArray("0;1 Ohm minimum\n") << 1;

        // The version number is spelled out here, so raising the tool's version means changing
        // this row with it.
        QTest::newRow("--version") << QStringList { "--version" } << Francais << QByteArray()
                                   << QByteArray("ohmaton-cli 1.1\n") << QByteArray() << 0;
    }

    // Runs once for each row of sortieComplete_data(). It holds no knowledge of any option:
    // whatever a row expects is in its cells, so a new case normally needs a new row and no code
    // here.
    void sortieComplete()
    {
        // QFETCH looks a column up by the variable's name and requires the same type, and a
        // mismatch stops the test program. Names here and in addColumn() have to change together.
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        QFETCH(QByteArray, entree);
        QFETCH(QByteArray, sortie);
        QFETCH(QByteArray, erreurs);
        QFETCH(int, statut);

        const Resultat r = lance(arguments, locale, entree);
        // QCOMPARE leaves the function at the first difference. Standard error is compared first,
        // so an unexpected refusal is reported with the tool's own explanation and not merely as
        // missing output.
        QCOMPARE(r.erreurs, erreurs);
        QCOMPARE(r.sortie, sortie);
        QCOMPARE(r.statut, statut);
    }

    // The members of each series next to the value as written (from --digits, as the bands show it), in the texts and
    // with the separator of the standard values; null where a side has none.
    void voisinesDeLaValeur_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("champ");

        // clang-format off
        QTest::newRow("a member: its neighbours, across a decade") << QStringList { "9,1" } << champVoisines({
            "4,7", "10", "6,8", "10", "8,2", "10", "8,2", "10", "9,09", "9,53", "9,09", "9,31", "9,09", "9,2" });
        // E192 has 920 although rounding 10 to the power 185/192 gives 919, so a table computed
        // from the formula would fail here. Because 9,2 K is a member, its neighbours are 9,09 K
        // and 9,31 K. --bands 5 keeps the case clear of any cut to two digits.
        QTest::newRow("E192's 3-digit member 920") << QStringList { "--bands", "5", "9K2" } << champVoisines({
            "4,7 K", "10 K", "6,8 K", "10 K", "8,2 K", "10 K", "9,1 K", "10 K", "9,09 K", "9,53 K", "9,09 K", "9,31 K",
            "9,09 K", "9,31 K" });
        // Four bands show two digits only, and the neighbours must come from the 4990 that was
        // typed. Searched from 4,9 K, E192 would give 4,87 K and 4,93 K; expected are 4,93 K and
        // 5,05 K, the members on either side of 4,99 K.
        QTest::newRow("between members, as written where the bands cut it") << QStringList { "4,99K" } << champVoisines({
            "4,7 K", "10 K", "4,7 K", "6,8 K", "4,7 K", "5,6 K", "4,7 K", "5,1 K", "4,87 K", "5,11 K", "4,87 K", "5,11 K",
            "4,93 K", "5,05 K" });
        // The series would go on below 0,1 ohm, with 0,091 in E24 for instance, but the tool's
        // range ends there. The lower side is therefore null in each series and not a value that
        // the tool would itself refuse.
        QTest::newRow("0,1 ohm: nothing below") << QStringList { "0,1" } << champVoisines({
            "", "0,22", "", "0,15", "", "0,12", "", "0,11", "", "0,105", "", "0,102", "", "0,101" });
        // The next member above is 100 M in each series, which is over the 99 M limit, so the
        // upper side is null. The lower texts are the last members that fit within the range.
        QTest::newRow("99 M: nothing above") << QStringList { "99M" } << champVoisines({
            "47 M", "", "68 M", "", "82 M", "", "91 M", "", "95,3 M", "", "97,6 M", "", "98,8 M", "" });
        // 990 M can be reached only through digits and a multiplier. The lower neighbours are
        // still limited to the range: E24 gives 91 M and not 910 M. The expected texts are those
        // of 99 M.
        QTest::newRow("--digits beyond the range: its last members below")
            << QStringList { "--digits", "9", "9", "--multiplier", "9" } << champVoisines({
            "47 M", "", "68 M", "", "82 M", "", "91 M", "", "95,3 M", "", "97,6 M", "", "98,8 M", "" });
        // Zero lies in no decade, so there is nothing to search from, and the upper side is null
        // as well: 0,1 is not offered as its neighbour.
        QTest::newRow("0 ohm: none") << QStringList { "0" } << champVoisines({
            "", "", "", "", "", "", "", "", "", "", "", "", "", "" });
        // The environment of this test is French, so the points in the expected texts come from
        // --sep alone.
        QTest::newRow("the separator in force") << QStringList { "--sep", ".", "4K7" } << champVoisines({
            "2.2 K", "10 K", "3.3 K", "6.8 K", "3.9 K", "5.6 K", "4.3 K", "5.1 K", "4.64 K", "4.87 K", "4.64 K", "4.75 K",
            "4.64 K", "4.75 K" });
        // clang-format on
    }

    // Compares one field of the JSON object instead of the whole output, so these rows stay valid
    // when other fields change. What it does rely on is the position of that field between its two
    // neighbours.
    void voisinesDeLaValeur()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, champ);
        const Resultat r = lance(QStringList { "--json" } + arguments, Francais);
        QCOMPARE(r.erreurs, QByteArray());
        QCOMPARE(r.statut, 0);
        // The field stands after "deviation" and before "smd".
        const qsizetype debut = r.sortie.indexOf(R"(}, "neighbours": )");
        // The field is cut out by the text that follows it and not by matching braces, since its
        // own value contains one nested object per series.
        const qsizetype fin = r.sortie.indexOf(R"(, "smd": )");
        // Checked before the cut: with a marker missing, indexOf() gives -1 and mid() would return
        // an unrelated stretch, which would make the next failure hard to read.
        QVERIFY(r.sortie.indexOf(R"("deviation": )") < debut && debut >= 0 && fin > debut);
        // The start marker begins with the brace that closes "deviation", a comma and a blank.
        // Skipping those three characters puts the start on the quote before "neighbours", and
        // taking the same three off the length ends the cut just before the comma in front of
        // "smd".
        QCOMPARE(r.sortie.mid(debut + 3, fin - debut - 3), champ);
    }

    // The help speaks the language of the results, Qt's headings included, and lists the band items with their
    // indices, from the engine's own tables, their numbers written with the separator in force.
    void aide_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QByteArrayList>("attendus"); // in this order
        // Texts that must not occur anywhere in the help. They catch a heading left in the other
        // language or a number with the wrong separator, which the list of expected texts alone
        // would let through.
        QTest::addColumn<QByteArrayList>("absents");

        // The first text has to be the very beginning of the help, because aide() tests it with
        // startsWith(). "6: 0,1 %" and "9: x 10 M" tie an index to its item, so an item inserted
        // in the engine's tables fails here, as it would break scripts that pass indices.
        QTest::newRow("French without a translation, its comma")
            << QStringList { "--help" } << Francais
            << QByteArrayList { "Utilisation : ", "Applique une valeur", "Options :", "Affiche l'aide", "6: 0,1 %",
                   "9: x 10 M", "Arguments :", "VALEUR" }
            << QByteArrayList { "Usage:", "Applies", "Displays", "0.1" };
        // The language stays French while the separator is a point, the opposite pairing to the
        // row above. An absent "0,5 %" shows that the item lists are formatted at run time and not
        // stored as finished text.
        QTest::newRow("French in the C locale, its point")
            << QStringList { "--help" } << SansLocale << QByteArrayList { "Utilisation : ", "4: 0.5 %", "x 0.01" }
            << QByteArrayList { "0,5 %", "x 0,01" };
        QTest::newRow("English with the English translation")
            << QStringList { "--help" } << Anglais
            << QByteArrayList { "Usage: ", "Applies a value", "Options:", "Displays help", "6: 0.1 %",
                   "Arguments:", "VALUE" }
            << QByteArrayList { "Utilisation", "Applique", "Affiche", "VALEUR" };
        // --sep stands after --help and still counts, so the help may be printed only after the
        // whole command line has been parsed.
        QTest::newRow("--sep in the help too")
            << QStringList { "--help", "--sep", "," } << Anglais << QByteArrayList { "Usage: ", "6: 0,1 %" }
            << QByteArrayList { "6: 0.1 %" };
    }

    // Runs the help once per row of aide_data(), then checks the wording by samples instead of
    // comparing the whole text, so a reworded description fails only where a sample touches it.
    void aide()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        QFETCH(QByteArrayList, attendus);
        QFETCH(QByteArrayList, absents);
        const Resultat r = lance(arguments, locale);
        QCOMPARE(r.statut, 0);
        QCOMPARE(r.erreurs, QByteArray());
        QVERIFY(r.sortie.startsWith(attendus.front()));
        qsizetype position = 0;
        for (const QByteArray& attendu : attendus) {
            // Each search starts where the previous text was found, which makes the list an
            // ordered one: a text that occurs only earlier in the help counts as missing. QVERIFY2
            // then names the text, as the position alone would tell nothing.
            position = r.sortie.indexOf(attendu, position);
            QVERIFY2(position >= 0, attendu.constData());
        }
        for (const QByteArray& absent : absents)
            QVERIFY2(!r.sortie.contains(absent), absent.constData());
        // Option names are not translated, so one list serves every row of the table. It is a
        // sample: an option left out of this list is not checked.
        for (const char* option :
            { "--bands", "--tolerance", "--sep", "--json", "--digits", "--multiplier", "--version", "--combine",
                "--series", "--parts", "--divider", "--vin", "--vref", "--iadj", "--per-leg", "--exclude", "--stock" })
            QVERIFY2(r.sortie.contains(option), option);
    }

    // The tool's own texts follow the translation's messages: a lang.omt that re-labels them makes every text
    // English; one that leaves them (a colour's name alone) leaves the tool French, as its results are.
    void langueDesMessages_data()
    {
        QTest::addColumn<QByteArray>("traduction"); // the lang.omt beside the program; "en" for the English file
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("sortie");
        QTest::addColumn<QByteArray>("erreurs");

        // The environment is French in this test, and yet message and usage are English: the file
        // beside the program decides the language.
        QTest::newRow("the English file: its messages, English usage")
            << QByteArray("en") << QStringList { "--bands", "7", "4K7" } << QByteArray()
            << erreurUsage("--bands takes 3, 4, 5, 6 or auto, not '7'.");
        // One translated message is enough to switch the tool's own words, here the prefix "value
        // 2:", to English. A text the file does not re-label keeps its French form, so "Non
        // compris" stands beside the new message. Several values on the command line are counted
        // as values, where standard input counts lines.
        QTest::newRow("one message translated: English")
            << QByteArray("[Sheet1]\nmsgErreurVal=Bad value\n") << QStringList { "4K7", "1M2X" }
            << QByteArray("1\t4,7 K\t5 %\tjaune, violet, rouge, or\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K\t\n"
                          "2\t\t\t\t\t\t\t\t\tBad value Non compris : \u00AB\u00A0X\u00A0\u00BB\n")
            << QByteArray("value 2: Bad value\nvalue 2: Non compris : \u00AB\u00A0X\u00A0\u00BB\n");
        // C4 is the colour of the digit 4, so "jaune" becomes "gelb" in the bands. Since no
        // message is touched, the prefix stays "valeur 2 :" with the French blank before the
        // colon.
        QTest::newRow("a colour's name alone: French")
            << QByteArray("[Couleurs]\nC4=gelb\n") << QStringList { "4K7", "1M2X" }
            << QByteArray("1\t4,7 K\t5 %\tgelb, violet, rouge, or\t4,7 K\t4,7 K\t4,7 K\t4,64 K\t4,75 K\t\n"
                          "2\t\t\t\t\t\t\t\t\tErreur dans la valeur saisie "
                   + nonCompris("X"))
            << QByteArray("valeur 2 : Erreur dans la valeur saisie\nvaleur 2 : " + nonCompris("X"));
    }

    // Starts the process itself instead of calling lance(), because the program must be the copy
    // that has this row's lang.omt beside it.
    void langueDesMessages()
    {
        QFETCH(QByteArray, traduction);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, sortie);
        QFETCH(QByteArray, erreurs);
        QTemporaryDir dossier;
        // copieTraduite() is of no use here, as it brings the English file with it, and that file
        // would be in the way of the one the row supplies.
        const QString copie = dossier.filePath(QStringLiteral("ohmaton-cli"));
        QVERIFY(dossier.isValid() && QFile::copy(QStringLiteral(OHMATON_CLI), copie));
        QFile fichier(dossier.filePath("lang.omt"));
        // The marker "en" selects the real translation file, for which the QFile object only
        // provides the target path. It must not have been opened before: that would create the
        // file, and QFile::copy() refuses a target that exists. Any other cell is the content
        // itself, checked to have been written in full.
        if (traduction == "en")
            QVERIFY(QFile::copy(QStringLiteral(OHMATON_TRADUCTIONS "/en/lang.omt"), fichier.fileName()));
        else
            QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(traduction) == traduction.size());
        // Closing flushes the content to disk before the tool starts; otherwise the process could
        // find an empty or partial lang.omt. In the branch that copied the file nothing is open
        // and the call has no effect.
        fichier.close();

        QProcess processus;
        processus.setProcessEnvironment(environnement(Francais));
        processus.start(copie, arguments);
        // A false result covers a program that could not be started as well as one still running
        // after 30 seconds, so a hanging tool ends the test instead of blocking the whole run. The
        // outputs are complete only after this point.
        QVERIFY(processus.waitForFinished(30000));
        QCOMPARE(processus.readAllStandardError(), erreurs);
        QCOMPARE(processus.readAllStandardOutput(), sortie);
    }

    // --stock: one value a line, or the Value column of a CSV file, read by the one reader; the search takes those
    // parts only, --exclude leaves some of them out, and a value the file cannot give is named with its line.
    void stock()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        // Writes one file into the folder and returns its full path, or an empty string on
        // failure, since a lambda cannot end the test itself. The QFile is local, so its
        // destructor closes and flushes the file before any process reads it.
        const auto ecrit = [&dossier](const char* nom, const QByteArray& contenu) {
            QFile fichier(dossier.filePath(QLatin1String(nom)));
            return fichier.open(QIODevice::WriteOnly) && fichier.write(contenu) == contenu.size() ? fichier.fileName()
                                                                                                  : QString();
        };
        // The blank line in the middle is passed over without a message in a stock file, whereas a
        // blank line among the values of standard input is refused.
        const QString liste = ecrit("stock.txt", "240\n680\n\n750\n");
        // The quantities 10, 5 and 3 would be usable resistor values, so reading the wrong column
        // would change the results and not just fail. The quotes around 6,8K keep its decimal
        // comma from splitting the field.
        const QString csv = ecrit("stock.csv", "Ref,Value,Qty\nR1,240,10\nR2,\"6,8K\",5\nR3,750,3\n");
        // 4,7234 ohms is 4723,4 thousandths, not a whole number of them, which is what the message
        // complains of. It stands on the second line so that the reported line number is tested
        // too.
        const QString mauvais = ecrit("mauvais.txt", "240\n4,7234\n");
        QVERIFY(!liste.isEmpty() && !csv.isEmpty() && !mauvais.isEmpty());

        // An adjustable regulator's feedback from three values: 1,25 x (1 + 680 / 240) + 50 uA x 680 = 4,8257 V.
        Resultat r = lance({ "--divider", "--vref", "1.25", "--vout", "5", "--iadj", "50u", "--tolerance", "1",
                               "--rmin", "1", "--stock", liste },
            Francais);
        QCOMPARE(r.erreurs, QByteArray());
        // With --divider, --tolerance 1 means 1 per cent and not an item index. The low case of
        // the first row takes 680 down by 1 % and 240 up by 1 %: 1,25 x (1 + 673,2 / 242,4) + 50
        // uA x 673,2 = 4,7552 V. The second row is the best answer on the other side of 5 V.
        QCOMPARE(r.sortie,
            QByteArray("2\t680\t240\t4,8257 V\t-3,49 %\t5,26 mA\t18,8 mW\t6,51 mW\t4,7552 V\t4,8976 V\n"
                       "2\t750\t240\t5,1937 V\t+3,87 %\t5,26 mA\t20,7 mW\t6,51 mW\t5,116 V\t5,273 V\n"));
        // The CSV's Value column ("6,8K" quoted, with its comma) and no other; 240 left out.
        r = lance({ "--combine", "1K", "--parts", "2", "--stock", csv, "--exclude", "240" }, Francais);
        QCOMPARE(r.erreurs, QByteArray());
        // Without the exclusion 750 + 240 = 990 would be the nearest pair, only 1 % off, so its
        // absence shows that --exclude works on the stock. The pair found, 750 // 6,8 K = 675,497,
        // is worse than the single part and is listed still, because each number of parts has its
        // own line.
        QCOMPARE(r.sortie,
            QByteArray("1\t750\t750\t-25 %\t712,5\t787,5\n"
                       "2\t750 // 6,8 K\t675,497\t-32,5 %\t641,722\t709,272\n"));
        // The request is valid and could be solved with the 240 from the first line. One bad line
        // refuses the whole file instead, so that no result is computed from part of a stock.
        r = lance({ "--divider", "--ratio", "0.5", "--stock", mauvais }, Francais);
        QCOMPARE(r.statut, 1);
        QCOMPARE(r.sortie, QByteArray());
        // The message holds the path as it was passed on the command line, which changes with each
        // temporary folder, hence the text built at run time. toUtf8() matches the encoding of the
        // expected bytes.
        QCOMPARE(r.erreurs,
            "--stock : " + mauvais.toUtf8()
                + ", ligne 2 : Stock refus\u00E9 : au plus 2000 valeurs, chacune un nombre entier de milli\u00E8mes "
                  "d'Ohm.\n");
    }

    // A lang.omt beside the executable re-labels the captions, colour names and messages, as in the window.
    void traductionACoteDeLExecutable()
    {
        QTemporaryDir dossier;
        const QString copie = copieTraduite(dossier);
        QVERIFY(!copie.isEmpty());

        QProcess processus;
        // The French environment is deliberate: the expected output has English captions with
        // decimal commas, so the file changes the words and leaves the separator to the locale.
        processus.setProcessEnvironment(environnement(Francais));
        processus.start(copie, { "4K7" });
        QVERIFY(processus.waitForFinished(30000));
        QCOMPARE(processus.readAllStandardOutput(),
            QByteArray("Value (ohms): 4,7 K\n"
                       "Tolerance: 5 %\n"
                       "yellow, violet, red, gold\n"
                       "E6 series: 4,7 K\n"
                       "E12 series: 4,7 K\n"
                       "E24 series: 4,7 K\n"
                       "E48 series: 4,64 K\n"
                       "E96 series: 4,75 K\n"));

        // The same QProcess object can be started again only because the first run has finished;
        // QProcess ignores start() while a process is running. The copy and its lang.omt are
        // unchanged between the two runs.
        processus.start(copie, { "1M2X" });
        QVERIFY(processus.waitForFinished(30000));
        QCOMPARE(
            processus.readAllStandardError(), QByteArray("The value entered is not valid\nNot understood: \"X\"\n"));
        // The translation must not affect the status: a refused value gives 1 as it does in
        // French. The code is meaningful only after waitForFinished() has succeeded.
        QCOMPARE(processus.exitCode(), 1);
    }
    // The same file names the marking schemes and says why a marking is refused.
    void marquagesTraduits()
    {
        QTemporaryDir dossier;
        const QString copie = copieTraduite(dossier);
        QVERIFY(!copie.isEmpty());

        QProcess processus;
        processus.setProcessEnvironment(environnement(Francais));
        processus.start(copie, { "--smd", "10R" });
        QVERIFY(processus.waitForFinished(30000));
        // The name of the R scheme is translated while "EIA-96" reads the same in both languages.
        // The second reading keeps its comma from the French environment.
        QCOMPARE(processus.readAllStandardOutput(),
            QByteArray("10\tR, 3 characters\t5 %\n"
                       "1,24\tEIA-96\t1 %\n"));
        processus.start(copie, { "--json", "--smd", "R47" }); // JSON's scheme names are not translated
        QVERIFY(processus.waitForFinished(30000));
        // Looks for the one field in question, because this exact name is also what the
        // untranslated tool writes. Programs that compare scheme names therefore work with any
        // lang.omt.
        QVERIFY(processus.readAllStandardOutput().contains(R"("scheme": "3-character R")"));
        processus.start(copie, { "--smd", "47" });
        QVERIFY(processus.waitForFinished(30000));
        // Two characters are too few for any scheme, so the message is about the length and not
        // about the letters, and it mentions the lone 0 as the exception.
        QCOMPARE(processus.readAllStandardError(),
            QByteArray("A marking has 3 or 4 characters (472, 4701, 4R7, 49R9, 01C), or it is 0.\n"));
        QCOMPARE(processus.exitCode(), 1);
    }
};

// Provides main() with a QCoreApplication only, so the tests need no display and can run on a
// build server. The .moc file has to be included below because a class with Q_OBJECT declared in a
// .cpp file has its meta-object code generated into that file; without it the program does not
// link.
QTEST_GUILESS_MAIN(TestOhmatonCli)
#include "TestOhmatonCli.moc"
