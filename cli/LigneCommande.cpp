// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The command line: the options and their help, the checks every mode shares, then the mode's own
// (LigneCommande-Modes.cpp).
#include "LigneCommande.h"

#include "CodeCouleurs.h"
#include "LigneCommande-Options.h"
#include "UnitLangue.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cctype>
#include <utility>

namespace ohmaton {

namespace {

// "0: x 0,01, 1: x 0,1, ...": the items of a band list with their indices, for the help text, their numbers written
// with the separator in force.
template <size_t N>
QString listeElements(const std::array<const char*, N>& elements, char separateur)
{
    QStringList liste;
    for (size_t i = 0; i < N; ++i)
        liste << QStringLiteral("%1: %2").arg(i).arg(
            QString::fromStdString(SeparateurDansTexte(elements[i], separateur)));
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

// Every option with its help in `langue`, the band lists' items written with `separateur`; the help's order is the
// order they are added in.
OptionsDeclarees declareOptions(QCommandLineParser& parser, LangueCli langue, char separateur)
{
    const auto texte = [langue](TexteCli t) { return texteQt(t, langue); };
    // An option with its help and, if it takes one, the name of its value.
    const auto option = [&texte](const char* nom, TexteCli aide, const QString& valeur = {}) {
        return QCommandLineOption(QLatin1String(nom), texte(aide), valeur);
    };
    const auto elements = [&](const char* nom, TexteCli aide, const auto& liste, const char* valeur) {
        return QCommandLineOption(
            QLatin1String(nom), texte(aide).arg(listeElements(liste, separateur)), QLatin1String(valeur));
    };
    const QString valeur = texte(TexteCli::NomValeur), fichier = texte(TexteCli::NomFichier);
    const OptionsDeclarees o {
        .bands = option("bands", TexteCli::AideBands, QStringLiteral("3|4|5|6|auto")),
        .tolerance = elements("tolerance", TexteCli::AideTolerance, ElementsTolerance, "T"),
        .tcr = elements("tcr", TexteCli::AideTcr, ElementsCoefTemp, "I"),
        .sep = option("sep", TexteCli::AideSep, QStringLiteral("C")),
        .json = option("json", TexteCli::AideJson),
        .digits = option("digits", TexteCli::AideDigits, QStringLiteral("D1")),
        .multiplier = elements("multiplier", TexteCli::AideMultiplier, ElementsMultipl, "M"),
        .require = option("require", TexteCli::AideRequire, texte(TexteCli::NomSerie)),
        .csv = option("csv", TexteCli::AideCsv, fichier),
        .column = option("column", TexteCli::AideColumn, texte(TexteCli::NomColonne)),
        .all = option("all", TexteCli::AideAll),
        .combine = option("combine", TexteCli::AideCombine, valeur),
        .series = option("series", TexteCli::AideSeries, QStringLiteral("E24")),
        .parts = option("parts", TexteCli::AideParts, QStringLiteral("N")),
        .smd = option("smd", TexteCli::AideSmd, QStringLiteral("CODE")),
        .divider = option("divider", TexteCli::AideDivider),
        .vin = option("vin", TexteCli::AideVin, QStringLiteral("V")),
        .vout = option("vout", TexteCli::AideVout, QStringLiteral("V")),
        .ratio = option("ratio", TexteCli::AideRatio, QStringLiteral("R")),
        .vref = option("vref", TexteCli::AideVref, QStringLiteral("V")),
        .iadj = option("iadj", TexteCli::AideIadj, QStringLiteral("A")),
        .perLeg = option("per-leg", TexteCli::AidePerLeg, QStringLiteral("N")),
        .rmin = option("rmin", TexteCli::AideRmin, valeur),
        .rmax = option("rmax", TexteCli::AideRmax, valeur),
        .r2Max = option("r2-max", TexteCli::AideR2Max, valeur),
        .totalMin = option("total-min", TexteCli::AideTotalMin, valeur),
        .totalMax = option("total-max", TexteCli::AideTotalMax, valeur),
        .currentMin = option("current-min", TexteCli::AideCurrentMin, QStringLiteral("A")),
        .currentMax = option("current-max", TexteCli::AideCurrentMax, QStringLiteral("A")),
        .exclude = option("exclude", TexteCli::AideExclude, texte(TexteCli::NomListe)),
        .stock = option("stock", TexteCli::AideStock, fichier),
        .langue = langue,
    };
    parser.addOptions({ o.bands, o.tolerance, o.tcr, o.sep, o.json, o.digits, o.multiplier, o.require, o.csv, o.column,
        o.all, o.smd, o.combine, o.series, o.parts, o.divider, o.vin, o.vout, o.ratio, o.vref, o.iadj, o.perLeg, o.rmin,
        o.rmax, o.r2Max, o.totalMin, o.totalMax, o.currentMin, o.currentMax, o.exclude, o.stock });
    parser.addPositionalArgument(valeur, texte(TexteCli::AideValeur));
    return o;
}

// The parser of the command line: the description, Qt's --help and --version, and every option.
struct Analyseur {
    QCommandLineParser parser;
    QCommandLineOption aide, version;
    OptionsDeclarees o;

    Analyseur(LangueCli langue, char separateur)
        : aide(initialise(parser, langue))
        , version(parser.addVersionOption())
        , o(declareOptions(parser, langue, separateur))
    {
    }

private:
    static QCommandLineOption initialise(QCommandLineParser& parser, LangueCli langue)
    {
        parser.setApplicationDescription(texteQt(TexteCli::Description, langue));
        return parser.addHelpOption();
    }
};

// Qt's parser writes a few texts of its own: the help's headings, its options' help and its errors. Qt has them
// translated through a translator; this one gives their French.
class TraductionAnalyseur : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contexte, const char* source, const char* /*desambiguisation*/ = nullptr,
        int /*n*/ = -1) const override
    {
        if (qstrcmp(contexte, "QCommandLineParser") != 0)
            return {};
        for (const auto& [anglais, francais] : Textes)
            if (qstrcmp(source, anglais) == 0)
                return QString::fromUtf8(francais);
        return {};
    }

private:
    // Qt's source texts, as QCommandLineParser writes them, and their French.
    static constexpr std::pair<const char*, const char*> Textes[] = {
        { "Usage: %1", "Utilisation : %1" },
        { "[options]", "[options]" },
        { "Options:", "Options :" },
        { "Arguments:", "Arguments :" },
        { "Displays help on commandline options.", "Affiche l'aide des options de la ligne de commande." },
        { "Displays help including Qt specific options.", "Affiche l'aide, options propres à Qt comprises." },
        { "Displays version information.", "Affiche la version." },
        { "Unknown option '%1'.", "Option inconnue : «\u00A0%1\u00A0»." },
        { "Unknown options: %1.", "Options inconnues : %1." },
        { "Missing value after '%1'.", "Valeur manquante après «\u00A0%1\u00A0»." },
        { "Unexpected value after '%1'.", "Valeur inattendue après «\u00A0%1\u00A0»." },
    };
};

// How the results are written: the separator and JSON, which every mode reads alike.
std::optional<AnalyseLigneCommande> analyseSortie(
    const QCommandLineParser& parser, const OptionsDeclarees& o, OptionsCli& options)
{
    if (parser.isSet(o.sep)) {
        options.separateur = separateur(parser.value(o.sep));
        if (!options.separateur)
            return erreurUsage(o, o.texte(TexteCli::UsageSep).arg(parser.value(o.sep)));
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
            return erreurUsage(o, o.texte(TexteCli::UsageBands).arg(nombre));
        options.nbAnneaux = *chiffre;
    }
    options.anneauxParValeur = anneauxAuto || !parser.isSet(o.bands);
    if (parser.isSet(o.tolerance)) {
        options.tolerance = indice(parser.value(o.tolerance), static_cast<int>(ElementsTolerance.size()) - 1);
        if (!options.tolerance)
            return erreurUsage(o, o.texte(TexteCli::UsageTolerance).arg(parser.value(o.tolerance)));
    }
    // Both lists are hidden where they are refused: a choice kept out of sight would change nothing shown.
    if (options.tolerance && options.nbAnneaux == 3)
        return erreurUsage(o, o.texte(TexteCli::UsageToleranceTroisAnneaux));
    if (parser.isSet(o.tcr)) {
        options.coefTemp = indice(parser.value(o.tcr), static_cast<int>(ElementsCoefTemp.size()) - 1);
        if (!options.coefTemp)
            return erreurUsage(o, o.texte(TexteCli::UsageTcr).arg(parser.value(o.tcr)));
        if (options.nbAnneaux != 6)
            return erreurUsage(o, o.texte(TexteCli::UsageTcrSixAnneaux));
    }
    if (parser.isSet(o.require)) {
        options.serieExigee = SerieParNom(parser.value(o.require).toStdString());
        if (!options.serieExigee)
            return erreurUsage(o, o.texte(TexteCli::UsageRequire).arg(parser.value(o.require)));
    }
    if (!parser.isSet(o.csv)) {
        for (const QCommandLineOption* option : { &o.column, &o.all })
            if (parser.isSet(*option))
                return erreurUsage(o, o.texte(TexteCli::UsageAvecCsv).arg(option->names().constFirst()));
    }
    return std::nullopt;
}

} // namespace

QString texteQt(TexteCli texte, LangueCli langue)
{
    const std::string_view utf8 = texteCli(texte, langue);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

AnalyseLigneCommande erreurUsage(const OptionsDeclarees& o, const QString& texte)
{
    AnalyseLigneCommande analyse;
    analyse.issue = AnalyseLigneCommande::Issue::ErreurUsage;
    analyse.texte = QStringLiteral("ohmaton-cli: %1\n%2").arg(texte, o.texte(TexteCli::Usage));
    return analyse;
}

std::optional<int> indice(const QString& texte, int max)
{
    if (texte.size() != 1 || texte[0] < QLatin1Char('0') || texte[0] > QLatin1Char('0' + max))
        return std::nullopt;
    return texte[0].unicode() - '0';
}

void installeLangue(LangueCli langue)
{
    if (langue == LangueCli::Francais)
        QCoreApplication::installTranslator(new TraductionAnalyseur(QCoreApplication::instance()));
}

AnalyseLigneCommande analyseLigneCommande(const QStringList& arguments, LangueCli langue, char separateurLocale)
{
    Analyseur analyseur(langue, separateurLocale);
    QCommandLineParser& parser = analyseur.parser;
    const OptionsDeclarees& o = analyseur.o;
    if (!parser.parse(arguments))
        return erreurUsage(o, parser.errorText());

    AnalyseLigneCommande analyse;
    // Qt adds --help-all, which would also list Qt's own options; a Core-only tool has none worth showing.
    if (parser.isSet(analyseur.aide) || parser.isSet(QStringLiteral("help-all"))) {
        analyse.issue = AnalyseLigneCommande::Issue::Aide;
        // The help's numbers take the separator of --sep, when it is one.
        const std::optional<char> sep = parser.isSet(o.sep) ? separateur(parser.value(o.sep)) : std::nullopt;
        analyse.texte = sep && *sep != separateurLocale ? Analyseur(langue, *sep).parser.helpText() : parser.helpText();
        return analyse;
    }
    if (parser.isSet(analyseur.version)) {
        analyse.issue = AnalyseLigneCommande::Issue::Version;
        analyse.texte = QStringLiteral("ohmaton-cli %1\n").arg(QStringLiteral(OHMATON_VERSION));
        return analyse;
    }

    for (const QCommandLineOption* option :
        { &o.bands, &o.tolerance, &o.tcr, &o.sep, &o.digits, &o.multiplier, &o.require, &o.csv, &o.column, &o.smd,
            &o.combine, &o.series, &o.parts, &o.vin, &o.vout, &o.ratio, &o.vref, &o.iadj, &o.perLeg, &o.rmin, &o.rmax,
            &o.r2Max, &o.totalMin, &o.totalMax, &o.currentMin, &o.currentMax, &o.stock })
        if (parser.values(*option).size() > 1)
            return erreurUsage(o, o.texte(TexteCli::UsageDeuxFois).arg(option->names().constFirst()));

    if (auto erreur = analyseSortie(parser, o, analyse.options))
        return *erreur;
    // The divider's --tolerance is a percentage, not an item of the bands' list: it reads its options itself.
    if (parser.isSet(o.divider))
        return analyseDiviseur(parser, o, analyse);
    for (const QCommandLineOption* option : { &o.vin, &o.vout, &o.ratio, &o.vref, &o.iadj, &o.perLeg, &o.rmin, &o.rmax,
             &o.r2Max, &o.totalMin, &o.totalMax, &o.currentMin, &o.currentMax })
        if (parser.isSet(*option))
            return erreurUsage(o, o.texte(TexteCli::UsageAvecDiviseur).arg(option->names().constFirst()));
    if (auto erreur = analyseCommunes(parser, o, analyse.options))
        return *erreur;
    if (parser.isSet(o.combine))
        return analyseAssociations(parser, o, analyse);
    if (parser.isSet(o.parts))
        return erreurUsage(o, o.texte(TexteCli::UsagePartsAvecCombine));
    for (const QCommandLineOption* option : { &o.series, &o.exclude, &o.stock })
        if (parser.isSet(*option))
            return erreurUsage(o, o.texte(TexteCli::UsageAvecCombineOuDiviseur).arg(option->names().constFirst()));
    if (parser.isSet(o.smd))
        return analyseMarquages(parser, o, analyse);
    if (parser.isSet(o.csv))
        return analyseCsv(parser, o, analyse);
    if (parser.isSet(o.digits))
        return analyseChiffres(parser, o, analyse);
    return analyseValeurs(parser, o, analyse);
}

} // namespace ohmaton
