// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// ohmaton-cli on lists of values, run as a script runs it: several VALUEs, the lines of "-", CSV bills of materials
// as EDA tools and spreadsheets export them, and --require.

#include "LanceCli.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

namespace {

// A row of a list: its line number (for VALUEs, its place) in a column of its own, then its fields.
QByteArray ligne(int numero, const QList<QByteArray>& champs)
{
    return QByteArray::number(numero) + '\t' + QByteArrayList(champs).join('\t') + "\n";
}

// The result fields of a few values, with a comma as separator.
const QList<QByteArray> R4K7 { "4,7 K", "5 %", "jaune, violet, rouge, or", "4,7 K", "4,7 K", "4,7 K", "4,64 K",
    "4,75 K", "" };
const QList<QByteArray> R10K { "10 K", "5 %", "marron, noir, orange, or", "10 K", "10 K", "10 K", "10 K", "10 K", "" };
const QList<QByteArray> R2M2 { "2,2 M", "5 %", "rouge, rouge, vert, or", "2,2 M", "2,2 M", "2,2 M", "2,15 M", "2,21 M",
    "" };
const QList<QByteArray> R0 { "0", "5 %", "noir", "0", "0", "0", "0", "0", "" };
const QList<QByteArray> R100 { "100", "5 %", "marron, noir, marron, or", "100", "100", "100", "100", "100", "" };
const QList<QByteArray> R0R47 { "0,47", "5 %", "jaune, violet, argent, or", "0,47", "0,47", "0,47", "0,464", "0,475",
    "" };
const QList<QByteArray> R2K2 { "2,2 K", "5 %", "rouge, rouge, rouge, or", "2,2 K", "2,2 K", "2,2 K", "2,15 K", "2,21 K",
    "" };
const QList<QByteArray> R4K7UnPourCent { "4,7 K", "1 %", "jaune, violet, noir, marron, marron", "4,7 K", "4,7 K",
    "4,7 K", "4,64 K", "4,75 K", "" };

// A refused row's fields after its line number: every field of a result empty, the message in the note's column.
QList<QByteArray> refus(const QByteArray& message)
{
    return { "", "", "", "", "", "", "", "", message };
}

// The same with --csv: the references and the value as written first, as a result has them.
QList<QByteArray> refusCsv(const QByteArray& references, const QByteArray& texte, const QByteArray& message)
{
    return QList<QByteArray> { references, texte } + refus(message);
}

const QByteArray ErreurVal = "Erreur dans la valeur saisie";

// The locale of Francais, whose messages the tool's runs take.
const char* const LocaleFrancaise = "fr_FR.UTF-8";

// What the C library says of an error under `locale`'s messages: the tool passes the system's reason on as it comes,
// in French where the C library's French messages are installed and the locale generated, in English elsewhere.
// Asked in that locale here too, with LANGUAGE set aside as it is for the tool's runs.
QByteArray messageSysteme(int numero, const char* locale)
{
#ifdef LC_MESSAGES
    const std::string avant = std::setlocale(LC_MESSAGES, nullptr);
    const QByteArray langue = qgetenv("LANGUAGE");
    qunsetenv("LANGUAGE");
    std::setlocale(LC_MESSAGES, locale); // where the locale is missing, the C locale stays, as it does for the tool
    const QByteArray texte = std::strerror(numero);
    std::setlocale(LC_MESSAGES, avant.c_str());
    if (!langue.isNull())
        qputenv("LANGUAGE", langue);
    return texte;
#else
    Q_UNUSED(locale);
    return std::strerror(numero);
#endif
}

// The line of a refused value's message that names what was not understood; a row's field holds both lines on one.
QByteArray nonCompris(const QByteArray& incompris)
{
    return "Non compris : \xC2\xAB\xC2\xA0" + incompris + "\xC2\xA0\xC2\xBB";
}

QByteArray erreurVal(const QByteArray& incompris)
{
    return ErreurVal + ' ' + nonCompris(incompris);
}

// KiCad's grouped export: capacitors, resistors grouped as a list and as a range, a jumper, a trimmer and an IC.
const QByteArray KiCad = "\"Reference\",\"Value\",\"Datasheet\",\"Footprint\",\"Qty\",\"DNP\"\n"
                         "\"C1,C2\",\"100n\",\"~\",\"Capacitor_SMD:C_0603\",\"2\",\"\"\n"
                         "\"R1,R4,R7\",\"4K7\",\"~\",\"Resistor_SMD:R_0603\",\"3\",\"\"\n"
                         "\"R2-R3\",\"10K\",\"~\",\"Resistor_SMD:R_0603\",\"2\",\"\"\n"
                         "\"R5\",\"0\",\"~\",\"Resistor_SMD:R_0603\",\"1\",\"\"\n"
                         "\"RV1\",\"10K\",\"~\",\"Potentiometer_THT\",\"1\",\"\"\n"
                         "\"U1\",\"LM358\",\"~\",\"Package_SO:SOIC-8\",\"1\",\"\"\n";

} // namespace

class TestListesCli : public QObject
{
    Q_OBJECT

private slots:
    void sortie_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QByteArray>("sortie");
        QTest::addColumn<QByteArray>("erreurs");
        QTest::addColumn<int>("statut");

        // Several VALUEs: one row each, in order, as the lines of "-"; a refused one is named by its place.
        // The notations of a real bill of materials, read by the window's reader in every way a list comes in:
        // lower-case multipliers, R as the point, either separator, a unit, a tolerance (which takes 5 bands), 0R.
        const QList<QByteArray> notations { "4k7", "100R", "R47", "2.2k", "2,2k", "10k\xCE\xA9", "4k7 1%", "0R" };
        const QList<QList<QByteArray>> champs { R4K7, R100, R0R47, R2K2, R2K2, R10K, R4K7UnPourCent, R0 };
        QByteArray resultats;
        for (qsizetype i = 0; i < champs.size(); ++i)
            resultats += ligne(static_cast<int>(i + 1), champs[i]);
        QStringList valeurs;
        for (const QByteArray& notation : notations)
            valeurs << QString::fromUtf8(notation);
        QTest::newRow("notations: VALUEs") << valeurs << QByteArray() << resultats << QByteArray() << 0;
        // --require judges the value as written; in a list three digits take five bands, which show it.
        QTest::newRow("notations: stdin, --require E24")
            << QStringList { "--require", "E24", "-" } << QByteArrayList(notations).join('\n') + "\n4R7\n1k05\n"
            << resultats + ligne(9, { "4,7", "5 %", "jaune, violet, or, or", "4,7", "4,7", "4,7", "4,64", "4,75", "" })
                + ligne(10,
                    { "1,05 K", "5 %", "marron, noir, vert, marron, or", "1 K", "1 K", "1,1 K", "1,05 K", "1,05 K",
                        "" })
            << QByteArray("ligne 10 : 1,05 K n'est pas une valeur de la série E24 ; la plus proche est 1,1 K\n") << 1;
        QByteArray kicad = "Reference,Value\n";
        QByteArray resultatsKicad;
        for (qsizetype i = 0; i < notations.size(); ++i) {
            kicad += "R" + QByteArray::number(i + 1) + ",\"" + notations[i] + "\"\n";
            resultatsKicad += ligne(static_cast<int>(i + 2),
                QList<QByteArray> { "R" + QByteArray::number(i + 1), notations[i] } + champs[i]);
        }
        QTest::newRow("notations: csv") << QStringList { "--csv", "-" } << kicad << resultatsKicad << QByteArray() << 0;

        QTest::newRow("VALUEs") << QStringList { "4K7", "10K", "2M2" } << QByteArray()
                                << ligne(1, R4K7) + ligne(2, R10K) + ligne(3, R2M2) << QByteArray() << 0;
        QTest::newRow("VALUEs, refused ones and a blank one")
            << QStringList { "4K7", "1M2X", "", "0,05" } << QByteArray()
            << ligne(1, R4K7) + ligne(2, refus(erreurVal("X"))) + ligne(3, refus(ErreurVal))
                + ligne(4, refus("0,1 Ohm minimum"))
            << QByteArray("valeur 2 : " + ErreurVal + "\nvaleur 2 : " + nonCompris("X") + "\nvaleur 3 : " + ErreurVal
                   + "\nvaleur 4 : 0,1 Ohm minimum\n")
            << 1;

        // 0 ohm is a result of its own, a jumper's one black band, whatever the band count; a blank line is no 0.
        QTest::newRow("stdin: 0 ohm and blank lines")
            << QStringList { "-" } << QByteArray("0\n\n0,0\n \t \n")
            << ligne(1, R0) + ligne(2, refus(ErreurVal)) + ligne(3, R0) + ligne(4, refus(erreurVal("U+0009")))
            << QByteArray(
                   "ligne 2 : " + ErreurVal + "\nligne 4 : " + ErreurVal + "\nligne 4 : " + nonCompris("U+0009") + "\n")
            << 1;
        QTest::newRow("stdin: 0 ohm with 5 bands, JSON")
            << QStringList { "--json", "--bands", "5", "-" } << QByteArray("0\n")
            << QByteArray(
                   R"({"ohms": 0, "value": "0", "tolerance": "5 %", )"
                   R"("range": {"min": 0, "max": 0}, "colours": "noir", "bands": {"count": 1, )"
                   R"("digits": [0], "multiplier": null, "tolerance": 1}, "standard": {"E3": "0", )"
                   R"("E6": "0", "E12": "0", )"
                   R"("E24": "0", "E48": "0", "E96": "0", "E192": "0"}, )"
                   R"("deviation": {"E3": null, "E6": null, "E12": null, "E24": null, "E48": null, )"
                   R"("E96": null, "E192": null}, )"
                   R"("neighbours": {"E3": {"below": null, "above": null}, "E6": {"below": null, "above": null}, )"
                   R"("E12": {"below": null, "above": null}, "E24": {"below": null, "above": null}, )"
                   R"("E48": {"below": null, "above": null}, "E96": {"below": null, "above": null}, )"
                   R"("E192": {"below": null, "above": null}}, )"
                   R"("smd": {"3": "000", "4": "0000", "EIA-96": null}, "series": [], "message": null})"
                   "\n")
            << QByteArray() << 0;
        QTest::newRow("stdin: refused lines in JSON, text escaped")
            << QStringList { "--json", "-" } << QByteArray("4\"7\n\n")
            << QByteArray("{\"line\": 1, \"text\": \"4\\\"7\", \"message\": \"Erreur dans la valeur saisie\\n"
                   + nonCompris("\\\"")
                   + "\"}\n"
                     R"({"line": 2, "text": "", "message": "Erreur dans la valeur saisie"})"
                     "\n")
            << QByteArray(
                   "ligne 1 : " + ErreurVal + "\nligne 1 : " + nonCompris("\"") + "\nligne 2 : " + ErreurVal + "\n")
            << 1;

        // A byte-order mark is dropped at the start of an input only.
        QTest::newRow("stdin: byte-order mark") << QStringList { "-" }
                                                << QByteArray("\xEF\xBB\xBF"
                                                              "4K7\r\n10K")
                                                << ligne(1, R4K7) + ligne(2, R10K) << QByteArray() << 0;
        // Further on it is text, an invisible character that the row names.
        QTest::newRow("stdin: byte-order mark further on is text")
            << QStringList { "-" }
            << QByteArray("4K7\n\xEF\xBB\xBF"
                          "10K\n")
            << ligne(1, R4K7) + ligne(2, refus(erreurVal("U+FEFF")))
            << QByteArray("ligne 2 : " + ErreurVal + "\nligne 2 : " + nonCompris("U+FEFF") + "\n") << 1;
        QTest::newRow("stdin: a byte-order mark alone")
            << QStringList { "-" } << QByteArray("\xEF\xBB\xBF") << QByteArray() << QByteArray() << 0;

        // --require: every value outside the series is named with its nearest member; 0 ohm passes.
        QTest::newRow("--require E24")
            << QStringList { "--require", "E24", "-" } << QByteArray("4K7\n4K75\n0\n9M8\n0,105\n")
            << ligne(1, R4K7)
                + ligne(2,
                    { "4,75 K", "5 %", "jaune, violet, vert, marron, or", "4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K",
                        "" })
                + ligne(3, R0)
                + ligne(4, { "9,8 M", "5 %", "blanc, gris, vert, or", "10 M", "10 M", "10 M", "10 M", "9,76 M", "" })
                + ligne(
                    5, { "0,105", "5 %", "marron, noir, vert, rose, or", "0,1", "0,1", "0,11", "0,105", "0,105", "" })
            << QByteArray("ligne 2 : 4,75 K n'est pas une valeur de la série E24 ; la plus proche est 4,7 K\n"
                          "ligne 4 : 9,8 M n'est pas une valeur de la série E24 ; la plus proche est 10 M\n"
                          "ligne 5 : 0,105 n'est pas une valeur de la série E24 ; la plus proche est 0,11\n")
            << 1;
        QTest::newRow("--require e96, every value a member")
            << QStringList { "--require", "e96", "--bands", "5", "4K75", "10K", "1M02" } << QByteArray()
            << ligne(1,
                   { "4,75 K", "5 %", "jaune, violet, vert, marron, or", "4,7 K", "4,7 K", "4,7 K", "4,64 K", "4,75 K",
                       "" })
                + ligne(
                    2, { "10 K", "5 %", "marron, noir, noir, rouge, or", "10 K", "10 K", "10 K", "10 K", "10 K", "" })
                + ligne(
                    3, { "1,02 M", "5 %", "marron, noir, rouge, jaune, or", "1 M", "1 M", "1 M", "1 M", "1,02 M", "" })
            << QByteArray() << 0;
        QTest::newRow("--require with one VALUE")
            << QStringList { "--require", "E12", "--json", "4K3" } << QByteArray()
            << QByteArray(
                   R"({"ohms": 4300, "value": "4,3 K", "tolerance": "5 %", )"
                   R"("range": {"min": 4085, "max": 4515}, "colours": "jaune, orange, rouge, or", )"
                   R"("bands": {"count": 4, "digits": [4, 3, 0], "multiplier": 4, "tolerance": 1}, )"
                   R"("standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", "E24": "4,3 K", )"
                   R"("E48": "4,22 K", )"
                   R"("E96": "4,32 K", "E192": "4,32 K"}, )"
                   R"("deviation": {"E3": 0.0930232558139535, "E6": 0.0930232558139535, )"
                   R"("E12": 0.0930232558139535, "E24": 0, "E48": -0.0186046511627907, )"
                   R"("E96": 0.00465116279069767, "E192": 0.00465116279069767}, )"
                   R"("neighbours": {"E3": {"below": "2,2 K", "above": "4,7 K"}, "E6": {"below": "3,3 K", "above": "4,7 K"}, )"
                   R"("E12": {"below": "3,9 K", "above": "4,7 K"}, "E24": {"below": "3,9 K", "above": "4,7 K"}, )"
                   R"("E48": {"below": "4,22 K", "above": "4,42 K"}, "E96": {"below": "4,22 K", "above": "4,32 K"}, )"
                   R"("E192": {"below": "4,27 K", "above": "4,32 K"}}, )"
                   R"("smd": {"3": "432", "4": "4301", "EIA-96": null}, "series": ["E24"], )"
                   R"("message": null})"
                   "\n")
            << QByteArray("4,3 K n'est pas une valeur de la série E12 ; la plus proche est 4,7 K\n") << 1;

        // CSV: KiCad's grouped export. Rows of other parts are passed over, a group is one result.
        QTest::newRow("csv: KiCad, resistors only") << QStringList { "--csv", "-" } << KiCad
                                                    << ligne(3, QList<QByteArray> { "R1,R4,R7", "4K7" } + R4K7)
                + ligne(4, QList<QByteArray> { "R2-R3", "10K" } + R10K) + ligne(5, QList<QByteArray> { "R5", "0" } + R0)
                                                    << QByteArray() << 0;
        QTest::newRow("csv: KiCad, --all")
            << QStringList { "--csv", "-", "--all" } << KiCad
            << ligne(2, refusCsv("C1,C2", "100n", erreurVal("n")))
                + ligne(3, QList<QByteArray> { "R1,R4,R7", "4K7" } + R4K7)
                + ligne(4, QList<QByteArray> { "R2-R3", "10K" } + R10K) + ligne(5, QList<QByteArray> { "R5", "0" } + R0)
                + ligne(6, QList<QByteArray> { "RV1", "10K" } + R10K)
                + ligne(7, refusCsv("U1", "LM358", erreurVal("L")))
            << QByteArray("ligne 2 (C1,C2) : " + ErreurVal + "\nligne 2 (C1,C2) : " + nonCompris("n")
                   + "\nligne 7 (U1) : " + ErreurVal + "\nligne 7 (U1) : " + nonCompris("L") + "\n")
            << 1;
        QTest::newRow("csv: KiCad, JSON")
            << QStringList { "--csv", "-", "--json", "--require", "E24" }
            << QByteArray("Reference,Value\nR1,4K7\nR2,1M2X\n")
            << QByteArray(
                   R"({"references": "R1", "text": "4K7", "ohms": 4700, "value": "4,7 K", "tolerance": "5 %", )"
                   R"("range": {"min": 4465, "max": 4935}, )"
                   R"("colours": "jaune, violet, rouge, or", "bands": {"count": 4, "digits": [4, 7, 0], )"
                   R"("multiplier": 4, "tolerance": 1}, "standard": {"E3": "4,7 K", "E6": "4,7 K", "E12": "4,7 K", )"
                   R"("E24": "4,7 K", "E48": "4,64 K", "E96": "4,75 K", "E192": "4,7 K"}, )"
                   R"("deviation": {"E3": 0, "E6": 0, "E12": 0, "E24": 0, "E48": -0.0127659574468085, )"
                   R"("E96": 0.0106382978723404, "E192": 0}, )"
                   R"("neighbours": {"E3": {"below": "2,2 K", "above": "10 K"}, "E6": {"below": "3,3 K", "above": "6,8 K"}, )"
                   R"("E12": {"below": "3,9 K", "above": "5,6 K"}, "E24": {"below": "4,3 K", "above": "5,1 K"}, )"
                   R"("E48": {"below": "4,64 K", "above": "4,87 K"}, "E96": {"below": "4,64 K", "above": "4,75 K"}, )"
                   R"("E192": {"below": "4,64 K", "above": "4,75 K"}}, )"
                   R"("smd": {"3": "472", "4": "4701", "EIA-96": null}, "series": ["E3", "E6", "E12", "E24", "E192"], )"
                   R"("message": null})"
                   "\n"
                   "{\"references\": \"R2\", \"line\": 3, \"text\": \"1M2X\", \"message\": \"Erreur dans la valeur "
                   "saisie\\n"
                   + nonCompris("X") + "\"}\n")
            << QByteArray("ligne 3 (R2) : " + ErreurVal + "\nligne 3 (R2) : " + nonCompris("X") + "\n") << 1;

        // A spreadsheet's save: byte-order mark, CR LF, semicolons, quoted fields with doubled quotes and line ends
        // (a blank each in a row), French column names; a blank line in the middle is refused.
        QTest::newRow("csv: spreadsheet") << QStringList { "--csv", "-" }
                                          << QByteArray("\xEF\xBB\xBF\"Rep\xC3\xA8re\";\"Valeur\";\"Note\"\r\n"
                                                        "R1;\"4,7K\";\"dit \"\"pull-up\"\"\"\r\n"
                                                        "\r\n"
                                                        "\"R2\r\nR9\";10K;\"sur deux\r\nlignes\"\r\n"
                                                        "C1;100n;\r\n")
                                          << ligne(2, QList<QByteArray> { "R1", "4,7K" } + R4K7)
                + ligne(3, refusCsv("", "", ErreurVal)) + ligne(4, QList<QByteArray> { "R2  R9", "10K" } + R10K)
                                          << QByteArray("ligne 3 : " + ErreurVal + "\n") << 1;
        QTest::newRow("csv: no reference column, every row checked; tabs")
            << QStringList { "--csv", "-", "--json" } << QByteArray("Qty\tValue\n2\t0\n")
            << QByteArray(
                   R"({"references": null, "text": "0", "ohms": 0, "value": "0", "tolerance": "5 %", )"
                   R"("range": {"min": 0, "max": 0}, "colours": "noir", )"
                   R"("bands": {"count": 1, "digits": [0], "multiplier": null, "tolerance": 1}, )"
                   R"("standard": {"E3": "0", "E6": "0", "E12": "0", "E24": "0", "E48": "0", "E96": "0", )"
                   R"("E192": "0"}, )"
                   R"("deviation": {"E3": null, "E6": null, "E12": null, "E24": null, "E48": null, )"
                   R"("E96": null, "E192": null}, )"
                   R"("neighbours": {"E3": {"below": null, "above": null}, "E6": {"below": null, "above": null}, )"
                   R"("E12": {"below": null, "above": null}, "E24": {"below": null, "above": null}, )"
                   R"("E48": {"below": null, "above": null}, "E96": {"below": null, "above": null}, )"
                   R"("E192": {"below": null, "above": null}}, )"
                   R"("smd": {"3": "000", "4": "0000", "EIA-96": null}, "series": [], "message": null})"
                   "\n")
            << QByteArray() << 0;
        QTest::newRow("csv: --column by name and a short row")
            << QStringList { "--csv", "-", "--column", "ohms" } << QByteArray("Ref,Value,OHMS\nR1,x,4K7\nR2,y\n")
            << ligne(2, QList<QByteArray> { "R1", "4K7" } + R4K7) + ligne(3, refusCsv("R2", "", ErreurVal))
            << QByteArray("ligne 3 (R2) : " + ErreurVal + "\n") << 1;
        QTest::newRow("csv: --column by number")
            << QStringList { "--csv", "-", "--column", "1" } << QByteArray("Part;Ref\n10K;R1\n")
            << ligne(2, QList<QByteArray> { "R1", "10K" } + R10K) << QByteArray() << 0;

        // Broken CSV: the row is refused and reading goes on at the next line.
        const QByteArray GuillemetDeplace
            = "un guillemet est mal placé (un champ qui contient des guillemets se met entier entre guillemets, et ses "
              "guillemets se doublent)";
        const auto refusLigne
            = [](int numero, const QByteArray& message) { return ligne(numero, refusCsv("", "", message)); };
        QTest::newRow("csv: a quote out of place")
            << QStringList { "--csv", "-" } << QByteArray("Ref,Value\nR1,\"4K7\"x\nR2,10K\nR3,\"10K\n")
            << refusLigne(2, GuillemetDeplace) + ligne(3, QList<QByteArray> { "R2", "10K" } + R10K)
                + refusLigne(4, "le guillemet ouvert ligne 4 n'est pas fermé")
            << QByteArray("ligne 2 : " + GuillemetDeplace + "\nligne 4 : le guillemet ouvert ligne 4 n'est pas fermé\n")
            << 1;
        // A quote left open swallows no row: its line alone is refused and the lines after it are read again, with
        // their own numbers (the refused value on line 5 says so). Whatever ends the quoted field that would run
        // over them: another quote out of place, a quote that stays open to the end of the input, or the end of the
        // input without a line end.
        QTest::newRow("csv: an unclosed quote, then rows")
            << QStringList { "--csv", "-" } << QByteArray("Ref,Value\nR1,4K7\nR2,\"4k7\nR3,10K\nR4,1M2X\nR5,2M2\n")
            << ligne(2, QList<QByteArray> { "R1", "4K7" } + R4K7)
                + refusLigne(3, "le guillemet ouvert ligne 3 n'est pas fermé")
                + ligne(4, QList<QByteArray> { "R3", "10K" } + R10K) + ligne(5, refusCsv("R4", "1M2X", erreurVal("X")))
                + ligne(6, QList<QByteArray> { "R5", "2M2" } + R2M2)
            << QByteArray("ligne 3 : le guillemet ouvert ligne 3 n'est pas fermé\nligne 5 (R4) : " + ErreurVal
                   + "\nligne 5 (R4) : " + nonCompris("X") + "\n")
            << 1;
        QTest::newRow("csv: an unclosed quote, then one out of place, then one open to the end")
            << QStringList { "--csv", "-" } << QByteArray("Ref,Value\nR1,\"4K7\nR2,\"10K\nR3,2M2\nR4,\"0\n\nR5,4K7")
            << refusLigne(2, "le guillemet ouvert ligne 2 n'est pas fermé")
                + refusLigne(3, "le guillemet ouvert ligne 3 n'est pas fermé")
                + ligne(4, QList<QByteArray> { "R3", "2M2" } + R2M2)
                + refusLigne(5, "le guillemet ouvert ligne 5 n'est pas fermé") + refusLigne(6, ErreurVal)
                + ligne(7, QList<QByteArray> { "R5", "4K7" } + R4K7)
            << QByteArray("ligne 2 : le guillemet ouvert ligne 2 n'est pas fermé\nligne 3 : le guillemet ouvert ligne "
                          "3 n'est pas fermé\n"
                          "ligne 5 : le guillemet ouvert ligne 5 n'est pas fermé\nligne 6 : "
                   + ErreurVal + "\n")
            << 1;
        // A quoted field over two lines is read whole; a broken record after it is refused on its own line.
        QTest::newRow("csv: a field over two lines, then a broken row")
            << QStringList { "--csv", "-" } << QByteArray("Ref,Value\n\"R1\nR2\",4K7\nR3,\"10K\"x\nR4,10K\n")
            << ligne(2, QList<QByteArray> { "R1 R2", "4K7" } + R4K7) + refusLigne(4, GuillemetDeplace)
                + ligne(5, QList<QByteArray> { "R4", "10K" } + R10K)
            << QByteArray("ligne 4 : " + GuillemetDeplace + "\n") << 1;

        // Control characters and bytes that start no UTF-8 character never reach the terminal raw, in a row or on
        // standard error; they are named as the value reader names them. Printable UTF-8 is left as it is.
        QTest::newRow("stdin: control characters and broken UTF-8 named")
            << QStringList { "-" } << QByteArray("4K7\x1B[2J\n\xFF\n")
            << ligne(1, refus(erreurVal("U+001B"))) + ligne(2, refus(erreurVal("\\xFF")))
            << QByteArray("ligne 1 : " + ErreurVal + "\nligne 1 : " + nonCompris("U+001B") + "\nligne 2 : " + ErreurVal
                   + "\nligne 2 : " + nonCompris("\\xFF") + "\n")
            << 1;
        QTest::newRow("csv: control characters and broken UTF-8 named")
            << QStringList { "--csv", "-", "--all" }
            << QByteArray("Ref,Value\n\"R1\x07\xE2\x80\xAE\",4K7\x7F\n\"R2\xFF\xC3\xA9\tR3\",4K7\n")
            << ligne(2, refusCsv("R1U+0007U+202E", "4K7U+007F", erreurVal("U+007F")))
                + ligne(3, QList<QByteArray> { "R2\\xFF\xC3\xA9 R3", "4K7" } + R4K7)
            << QByteArray("ligne 2 (R1U+0007U+202E) : " + ErreurVal
                   + "\nligne 2 (R1U+0007U+202E) : " + nonCompris("U+007F") + "\n")
            << 1;
        QTest::newRow("csv: header names in a message")
            << QStringList { "--csv", "-" } << QByteArray("Ref\x1B[2J,Qty\n") << QByteArray()
            << QByteArray("ohmaton-cli: entrée standard : aucune colonne nommée Value dans la ligne d'en-tête "
                          "(RefU+001B[2J, Qty) ; "
                          "nommez-la avec --column\n")
            << 1;

        // Inputs that cannot be checked at all.
        QTest::newRow("csv: empty") << QStringList { "--csv", "-" } << QByteArray() << QByteArray()
                                    << QByteArray("ohmaton-cli: entrée standard : pas de ligne d'en-tête\n") << 1;
        QTest::newRow("csv: no Value column")
            << QStringList { "--csv", "-" } << QByteArray("Reference,Qty,Footprint\nR1,2,R_0603\n") << QByteArray()
            << QByteArray("ohmaton-cli: entrée standard : aucune colonne nommée Value dans la ligne d'en-tête "
                          "(Reference, Qty, "
                          "Footprint) ; nommez-la avec --column\n")
            << 1;
        QTest::newRow("csv: --column beyond the header")
            << QStringList { "--csv", "-", "--column", "4" } << QByteArray("Reference,Value\n") << QByteArray()
            << QByteArray("ohmaton-cli: entrée standard : --column 4 : la ligne d'en-tête a 2 colonnes\n") << 1;
        QTest::newRow("csv: a missing file")
            << QStringList { "--csv", "/nonexistent/bom.csv" } << QByteArray() << QByteArray()
            << "ohmaton-cli: /nonexistent/bom.csv : " + messageSysteme(ENOENT, LocaleFrancaise) + "\n"
            << 1;
    }

    void sortie()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, entree);
        QFETCH(QByteArray, sortie);
        QFETCH(QByteArray, erreurs);
        QFETCH(int, statut);

        const Resultat r = lance(arguments, Francais, entree);
        QCOMPARE(r.erreurs, erreurs);
        QCOMPARE(r.sortie, sortie);
        QCOMPARE(r.statut, statut);
    }

    // --require on every series, the ends of a decade and E192's own 920: what standard error says, and the status.
    void serieExigee_data()
    {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QByteArray>("entree");
        QTest::addColumn<QByteArray>("erreurs");

        QTest::newRow("E3") << "E3" << QByteArray("1\n2K2\n4M7\n3K3\n3K5\n")
                            << QByteArray(
                                   "ligne 4 : 3,3 K n'est pas une valeur de la série E3 ; la plus proche est 2,2 K\n"
                                   "ligne 5 : 3,5 K n'est pas une valeur de la série E3 ; la plus proche est 4,7 K\n");
        QTest::newRow("E6, up into the next decade")
            << "E6" << QByteArray("6,8\n8K5\n")
            << QByteArray("ligne 2 : 8,5 K n'est pas une valeur de la série E6 ; la plus proche est 10 K\n");
        QTest::newRow("E12 below one ohm")
            << "E12" << QByteArray("0,82\n0,1\n0,13\n")
            << QByteArray("ligne 3 : 0,13 n'est pas une valeur de la série E12 ; la plus proche est 0,12\n");
        QTest::newRow("E48")
            << "E48" << QByteArray("1K21\n1K2\n")
            << QByteArray("ligne 2 : 1,2 K n'est pas une valeur de la série E48 ; la plus proche est 1,21 K\n");
        QTest::newRow("E96 at the top of the range")
            << "E96" << QByteArray("97K6\n97M6\n98M\n")
            << QByteArray("ligne 3 : 98 M n'est pas une valeur de la série E96 ; la plus proche est 97,6 M\n");
        QTest::newRow("E192: 920 is the standard's, 919 the formula's")
            << "E192" << QByteArray("920\n919\n4K87\n")
            << QByteArray("ligne 2 : 919 n'est pas une valeur de la série E192 ; la plus proche est 920\n");
        QTest::newRow("every value a member, and 0 ohm") << "e24" << QByteArray("0\n1K1\n9M1\n") << QByteArray();
    }

    void serieExigee()
    {
        QFETCH(QString, serie);
        QFETCH(QByteArray, entree);
        QFETCH(QByteArray, erreurs);
        const Resultat r = lance({ "--require", serie, "-" }, Francais, entree);
        QCOMPARE(r.erreurs, erreurs);
        QCOMPARE(r.statut, erreurs.isEmpty() ? 0 : 1);
        QCOMPARE(r.sortie.count('\n'), entree.count('\n'));
    }

    // A script tells a refused row from a result by its empty colours field, whatever the form of the list: every
    // row has the same number of fields, its line number first, and only refused ones leave the colours empty.
    void refusDistincts()
    {
        for (const QStringList& arguments : { QStringList { "-" }, QStringList { "--csv", "-", "--all" } }) {
            const Resultat r = lance(arguments, Francais, "Value\n4K7\n\n0\n1M2X\n100M\n0,1\n");
            const QList<QByteArray> lignes = r.sortie.split('\n');
            QCOMPARE(lignes.size(), arguments.size() == 1 ? 8 : 7);
            const int colonnes = arguments.size() == 1 ? 10 : 12;
            int refusees = 0;
            int numero = arguments.size() == 1 ? 1 : 2; // the header row is read as a value by "-"
            for (const QByteArray& l : lignes.mid(0, lignes.size() - 1)) {
                const QList<QByteArray> champs = l.split('\t');
                QCOMPARE(champs.size(), colonnes);
                QCOMPARE(champs[0], QByteArray::number(numero++));
                if (champs[colonnes - 7].isEmpty())
                    ++refusees;
            }
            QCOMPARE(refusees, arguments.size() == 1 ? 4 : 3); // "-" also refuses the header's "Value"
        }
    }

    // A line or a record longer than 64 KiB is refused without being held whole, and reading goes on after it.
    void lignesTropLongues()
    {
        const QByteArray longue(200 * 1024, '1');
        Resultat r = lance({ "-" }, Francais, longue + "\n4K7\n");
        QCOMPARE(r.erreurs, QByteArray("ligne 1 : la ligne dépasse 64 Kio\n"));
        QVERIFY(r.sortie.endsWith("\n" + ligne(2, R4K7)));
        QCOMPARE(r.statut, 1);

        // Every mode that reads one item a line refuses such a line whole, even where its start reads as one: the
        // rest of it, never read, may say otherwise.
        const QByteArray blancsPuisX = QByteArray(200 * 1024, ' ') + "X\n";
        r = lance({ "--smd", "-" }, Francais, "472" + blancsPuisX + "01C\n");
        QCOMPARE(r.erreurs, QByteArray("ligne 1 : la ligne dépasse 64 Kio\n"));
        QCOMPARE(r.sortie,
            "472" + QByteArray(64 * 1024 - 3, ' ') + "\t\t\t\tla ligne dépasse 64 Kio\n01C\t10 K\tEIA-96\t1 %\n");
        QCOMPARE(r.statut, 1);
        r = lance({ "--json", "--smd", "-" }, Francais, "472" + blancsPuisX);
        QCOMPARE(r.erreurs, QByteArray("ligne 1 : la ligne dépasse 64 Kio\n"));
        QCOMPARE(r.sortie,
            QByteArray(R"({"request": ")" + ("472" + QByteArray(64 * 1024 - 3, ' '))
                + R"(", "code": "472", "readings": [], "message": "la ligne dépasse 64 Kio"})"
                  "\n"));
        QCOMPARE(r.statut, 1);
        r = lance({ "--combine", "-", "--parts", "1" }, Francais, "4K7" + blancsPuisX + "1K\n");
        QCOMPARE(r.erreurs, QByteArray("ligne 1 : la ligne dépasse 64 Kio\n"));
        QCOMPARE(r.sortie,
            "4K7" + QByteArray(64 * 1024 - 3, ' ') + "\t\t\t\t\t\t\tla ligne dépasse 64 Kio\n"
                + "1K\t1\t1 K\t1 K\t0 %\t950\t1,05 K\n");
        QCOMPARE(r.statut, 1);

        r = lance({ "--csv", "-" }, Francais, "Ref,Value\nR1,\"" + longue + "\"\nR2,4K7\n");
        QCOMPARE(r.erreurs, QByteArray("ligne 2 : l'enregistrement dépasse 64 Kio\n"));
        QCOMPARE(r.sortie,
            ligne(2, refusCsv("", "", "l'enregistrement dépasse 64 Kio"))
                + ligne(3, QList<QByteArray> { "R2", "4K7" } + R4K7));

        // The same line after a quote left open: each is refused on its own line.
        r = lance({ "--csv", "-" }, Francais, "Ref,Value\nR1,\"4k7\n" + longue + "\nR3,4K7\n");
        QCOMPARE(r.erreurs,
            QByteArray(
                "ligne 2 : le guillemet ouvert ligne 2 n'est pas fermé\nligne 3 : l'enregistrement dépasse 64 Kio\n"));
        QCOMPARE(r.sortie,
            ligne(2, refusCsv("", "", "le guillemet ouvert ligne 2 n'est pas fermé"))
                + ligne(3, refusCsv("", "", "l'enregistrement dépasse 64 Kio"))
                + ligne(4, QList<QByteArray> { "R3", "4K7" } + R4K7));

        // A quote left open before thousands of rows would make one record longer than 64 KiB of them: only its
        // line is refused, and every row after it comes out, the refused one deep down with its own line number.
        QByteArray csv = "Ref,Value\nR1,\"4k7\n";
        QByteArray attendue = ligne(2, refusCsv("", "", "le guillemet ouvert ligne 2 n'est pas fermé"));
        for (int i = 3; i <= 8000; ++i) {
            const QByteArray reference = "R" + QByteArray::number(i);
            csv += reference + (i == 7000 ? ",1M2X\n" : ",10K\n");
            attendue += i == 7000 ? ligne(i, refusCsv(reference, "1M2X", erreurVal("X")))
                                  : ligne(i, QList<QByteArray> { reference, "10K" } + R10K);
        }
        r = lance({ "--csv", "-" }, Francais, csv);
        QCOMPARE(r.erreurs,
            "ligne 2 : le guillemet ouvert ligne 2 n'est pas fermé\nligne 7000 (R7000) : " + ErreurVal
                + "\nligne 7000 (R7000) : " + nonCompris("X") + "\n");
        QCOMPARE(r.sortie, attendue);
        QCOMPARE(r.statut, 1);
    }

    // --csv FILE reads the file named.
    void fichier()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        QFile fichier(dossier.filePath("bom.csv"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(KiCad);
        fichier.close();
        const Resultat r = lance({ "--csv", fichier.fileName() }, Francais);
        QCOMPARE(r.erreurs, QByteArray());
        QCOMPARE(r.sortie, lance({ "--csv", "-" }, Francais, KiCad).sortie);
        QCOMPARE(r.statut, 0);
    }
};

QTEST_GUILESS_MAIN(TestListesCli)
#include "TestListesCli.moc"
