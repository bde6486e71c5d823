// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The command line, mode by mode: what each one takes besides the options every mode shares, and what it refuses.
#include "LigneCommande-Options.h"

#include "Associations.h"
#include "CodeCouleurs.h"

namespace ohmaton {

namespace {

std::optional<SerieIec> serieDemandee(const QCommandLineParser& parser, const OptionsDeclarees& o)
{
    return SerieParNom(parser.value(o.series).toStdString());
}

AnalyseLigneCommande erreurSerie(const QCommandLineParser& parser, const OptionsDeclarees& o)
{
    return erreurUsage(o, o.texte(TexteCli::UsageSeries).arg(parser.value(o.series)));
}

} // namespace

void analyseParties(const QCommandLineParser& parser, const OptionsDeclarees& o, OptionsCli& options)
{
    for (const QString& exclues : parser.values(o.exclude))
        options.exclues.push_back(exclues.toStdString());
    options.fichierStock = parser.value(o.stock).toStdString();
}

// --divider [-] with --vin and --vout, --ratio, or --vref and --vout [--iadj], and the bounds; --series, --sep and
// --json. The options of the bands and of lists mean nothing to it; --tolerance is a percentage here, the parts'.
AnalyseLigneCommande analyseDiviseur(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    for (const QCommandLineOption* option : { &o.bands, &o.tcr, &o.digits, &o.multiplier, &o.require, &o.csv, &o.column,
             &o.all, &o.smd, &o.combine, &o.parts })
        if (parser.isSet(*option))
            return erreurUsage(o, o.texte(TexteCli::UsagePasAvecDiviseur).arg(option->names().constFirst()));
    OptionsCli& options = analyse.options;
    options.mode = Mode::Diviseur;
    const QStringList positionnels = parser.positionalArguments();
    if (positionnels == QStringList { QStringLiteral("-") }) {
        // Each line is a request of its own, with all its options: none comes from the command line.
        for (const QCommandLineOption* option :
            { &o.vin, &o.vout, &o.ratio, &o.vref, &o.iadj, &o.perLeg, &o.series, &o.rmin, &o.rmax, &o.r2Max,
                &o.totalMin, &o.totalMax, &o.currentMin, &o.currentMax, &o.tolerance, &o.exclude, &o.stock })
            if (parser.isSet(*option))
                return erreurUsage(o, o.texte(TexteCli::UsageDiviseurEntree).arg(option->names().constFirst()));
        options.entreeStandard = true;
        return analyse;
    }
    if (!positionnels.isEmpty())
        return erreurUsage(o, o.texte(TexteCli::UsageDiviseurArguments));
    OptionsDiviseur& d = options.diviseur;
    const auto texte = [&parser](const QCommandLineOption& option) { return parser.value(option).toStdString(); };
    d.vin = texte(o.vin);
    d.vout = texte(o.vout);
    d.rapport = texte(o.ratio);
    d.vref = texte(o.vref);
    d.iadj = texte(o.iadj);
    // One kind of request: a ratio (with Vin for the current, if given), Vin and Vout, or a regulator's Vref and
    // Vout.
    const bool rapport = !d.rapport.empty(), regulateur = !d.vref.empty(), vin = !d.vin.empty(), vout = !d.vout.empty();
    if (!(rapport ? !regulateur && !vout : regulateur ? vout && !vin : vin && vout))
        return erreurUsage(o, o.texte(TexteCli::UsageDiviseurGenre));
    if (!d.iadj.empty() && d.vref.empty())
        return erreurUsage(o, o.texte(TexteCli::UsageIadj));
    if (parser.isSet(o.perLeg)) {
        const auto nombre = indice(parser.value(o.perLeg), 2);
        if (!nombre || *nombre == 0)
            return erreurUsage(o, o.texte(TexteCli::UsagePerLeg).arg(parser.value(o.perLeg)));
        d.partiesParBranche = *nombre;
    }
    if (parser.isSet(o.series)) {
        const auto serie = serieDemandee(parser, o);
        if (!serie)
            return erreurSerie(parser, o);
        options.serieAssociations = *serie;
    }
    d.partieMin = texte(o.rmin);
    d.partieMax = texte(o.rmax);
    d.r2Max = texte(o.r2Max);
    d.totalMin = texte(o.totalMin);
    d.totalMax = texte(o.totalMax);
    d.courantMin = texte(o.currentMin);
    d.courantMax = texte(o.currentMax);
    d.tolerance = texte(o.tolerance);
    analyseParties(parser, o, options);
    return analyse;
}

// --combine VALUE|- [--series S] [--parts N] [--exclude LIST] [--stock FILE], with --sep and --json only.
AnalyseLigneCommande analyseAssociations(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    for (const char* autre :
        { "bands", "tolerance", "tcr", "digits", "multiplier", "require", "csv", "column", "all", "smd" })
        if (parser.isSet(QLatin1String(autre)))
            return erreurUsage(o, o.texte(TexteCli::UsagePasAvecCombine).arg(QLatin1String(autre)));
    if (!parser.positionalArguments().isEmpty())
        return erreurUsage(o, o.texte(TexteCli::UsageCombineValeur));
    OptionsCli& options = analyse.options;
    options.mode = Mode::Associations;
    if (parser.isSet(o.series)) {
        const auto serie = serieDemandee(parser, o);
        if (!serie)
            return erreurSerie(parser, o);
        options.serieAssociations = *serie;
    }
    if (parser.isSet(o.parts)) {
        const auto nombre = indice(parser.value(o.parts), MaxParties);
        if (!nombre || *nombre == 0)
            return erreurUsage(o, o.texte(TexteCli::UsageParts).arg(parser.value(o.parts)));
        options.nbParties = *nombre;
    }
    if (parser.value(o.combine) == QLatin1String("-"))
        options.entreeStandard = true;
    else
        options.valeurs = { parser.value(o.combine).toStdString() };
    analyseParties(parser, o, options);
    return analyse;
}

// --smd CODE|-, with --sep and --json only.
AnalyseLigneCommande analyseMarquages(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    // A marking has its own readings: the options of the bands and of lists mean nothing to it.
    for (const QCommandLineOption* option : { &o.bands, &o.tolerance, &o.digits, &o.multiplier, &o.require, &o.csv })
        if (parser.isSet(*option))
            return erreurUsage(o, o.texte(TexteCli::UsageSmdSans).arg(option->names().constFirst()));
    if (!parser.positionalArguments().isEmpty())
        return erreurUsage(o, o.texte(TexteCli::UsageSmdValeur));
    OptionsCli& options = analyse.options;
    options.mode = Mode::Marquages;
    const QString code = parser.value(o.smd);
    if (code == QLatin1String("-"))
        options.entreeStandard = true;
    else
        options.valeurs.push_back(code.toStdString());
    return analyse;
}

// --csv FILE|- [--column NAME|N] [--all].
AnalyseLigneCommande analyseCsv(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    if (parser.isSet(o.digits) || parser.isSet(o.multiplier) || !parser.positionalArguments().isEmpty())
        return erreurUsage(o, o.texte(TexteCli::UsageCsvValeur));
    OptionsCli& options = analyse.options;
    options.mode = Mode::Csv;
    options.fichierCsv = parser.value(o.csv).toStdString();
    options.entreeStandard = options.fichierCsv == "-";
    options.colonne = parser.value(o.column).toStdString();
    if (parser.isSet(o.column) && options.colonne.empty())
        return erreurUsage(o, o.texte(TexteCli::UsageColumnVide));
    options.toutes = parser.isSet(o.all);
    return analyse;
}

// --digits D1 D2 [D3] --multiplier M.
AnalyseLigneCommande analyseChiffres(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    OptionsCli& options = analyse.options;
    // The option holds D1; D2 and D3 come as the following words.
    const QStringList chiffres = QStringList { parser.value(o.digits) } + parser.positionalArguments();
    if (chiffres.size() < 2 || chiffres.size() > 3)
        return erreurUsage(o, o.texte(TexteCli::UsageDigitsNombre));
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        const auto chiffre = indice(chiffres[i], 9);
        if (!chiffre)
            return erreurUsage(o, o.texte(TexteCli::UsageDigitsChiffre).arg(chiffres[i]));
        options.chiffres[static_cast<size_t>(i)] = *chiffre;
    }
    // With four bands the third list is hidden: a third digit would be kept out of sight and change nothing
    // shown, which is surely not what was meant.
    if (chiffres.size() == 3 && options.nbAnneaux < 5)
        return erreurUsage(o, o.texte(TexteCli::UsageTroisiemeChiffre));
    if (!parser.isSet(o.multiplier))
        return erreurUsage(o, o.texte(TexteCli::UsageDigitsMultiplier));
    const auto multiplicateur = indice(parser.value(o.multiplier), static_cast<int>(ElementsMultipl.size()) - 1);
    if (!multiplicateur)
        return erreurUsage(o, o.texte(TexteCli::UsageMultiplier).arg(parser.value(o.multiplier)));
    options.mode = Mode::Chiffres;
    options.multiplicateur = *multiplicateur;
    return analyse;
}

// VALUE... or -.
AnalyseLigneCommande analyseValeurs(
    const QCommandLineParser& parser, const OptionsDeclarees& o, AnalyseLigneCommande analyse)
{
    if (parser.isSet(o.multiplier))
        return erreurUsage(o, o.texte(TexteCli::UsageMultiplierDigits));
    const QStringList positionnels = parser.positionalArguments();
    if (positionnels.isEmpty())
        return erreurUsage(o, o.texte(TexteCli::UsageAucuneValeur));
    OptionsCli& options = analyse.options;
    options.mode = Mode::Valeurs;
    if (positionnels.contains(QLatin1String("-"))) {
        if (positionnels.size() > 1)
            return erreurUsage(o, o.texte(TexteCli::UsageTiretValeur));
        options.entreeStandard = true;
        return analyse;
    }
    for (const QString& valeur : positionnels)
        options.valeurs.push_back(valeur.toStdString());
    const bool anneauxAuto = parser.value(o.bands) == QLatin1String("auto");
    options.anneauxParValeur = anneauxAuto || (options.anneauxParValeur && options.valeurs.size() > 1);
    return analyse;
}

} // namespace ohmaton
