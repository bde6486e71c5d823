// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "SortieCli.h"

#include "FormatValeur.h"
#include "LectureSaisie.h"
#include "MarquageCms.h"
#include "SeriesNormalisees.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <algorithm>

namespace ohmaton {

namespace {

// One blank between a caption and its text, whether the caption ends with blanks ("Tolérance : ") or not
// (a translated "Tolérance :").
void ajouteLigneLegendee(std::string& sortie, const std::string& legende, const std::string& texte)
{
    const size_t fin = legende.find_last_not_of(' ');
    if (fin != std::string::npos) {
        sortie.append(legende, 0, fin + 1);
        sortie += ' ';
    }
    sortie += texte;
    sortie += '\n';
}

} // namespace

// A JSON string. Text that JSON writes as it stands (printable ASCII without quotes or backslashes: every value
// text, tolerance and standard value, and the built-in colour sentences) is only put between quotes; this keeps
// the list mode fast, where writing each string through QJsonDocument cost more than the engine itself. Anything
// else is written by QJsonDocument, so that the escaping of quotes, backslashes and control characters and the
// UTF-8 are Qt's: it serialises an array of one string, ["..."], and the string lies inside the brackets.
void ajouteChaineJson(std::string& sortie, std::string_view texte)
{
    const bool telQuel
        = std::all_of(texte.begin(), texte.end(), [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (telQuel) {
        sortie += '"';
        sortie += texte;
        sortie += '"';
        return;
    }
    const QJsonArray tableau { QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())) };
    const QByteArray json = QJsonDocument(tableau).toJson(QJsonDocument::Compact);
    sortie.append(json.constData() + 1, static_cast<size_t>(json.size() - 2));
}

void ajouteChaineOuNullJson(std::string& sortie, std::optional<std::string_view> texte)
{
    if (texte)
        ajouteChaineJson(sortie, *texte);
    else
        sortie += "null";
}

void ajouteCle(std::string& sortie, std::string_view cle)
{
    sortie += '"';
    sortie += cle;
    sortie += "\": ";
}

// A JSON number: 15 significant digits, the general format's, which JSON reads as it stands ("4465", "0.09",
// "1E-5").
void ajouteNombreJson(std::string& sortie, Etendu x)
{
    sortie += FormatGeneral(x, '.');
}

void ajouteChampJson(std::string& sortie, std::string_view cle, std::optional<std::string_view> texte)
{
    ajouteCle(sortie, cle);
    ajouteChaineOuNullJson(sortie, texte);
    sortie += ", ";
}

void ajouteChampNombreJson(std::string& sortie, std::string_view cle, Etendu x)
{
    ajouteCle(sortie, cle);
    ajouteNombreJson(sortie, x);
    sortie += ", ";
}

void ajoutePaireJson(
    std::string& sortie, std::string_view cle, std::string_view premiere, Etendu x, std::string_view seconde, Etendu y)
{
    ajouteCle(sortie, cle);
    sortie += '{';
    ajouteChampNombreJson(sortie, premiere, x);
    ajouteCle(sortie, seconde);
    ajouteNombreJson(sortie, y);
    sortie += '}';
}

namespace {

// An object with a key for each series the engine knows, E3 to E192, and the value `ajouteValeur` writes for it,
// followed by the separator from the next key.
template <typename AjouteValeur>
void ajouteParSerie(std::string& sortie, AjouteValeur ajouteValeur)
{
    sortie += '{';
    for (const SerieIec serie : ToutesSeriesIec) {
        if (serie != ToutesSeriesIec.front())
            sortie += ", ";
        ajouteCle(sortie, NomSerie(serie));
        ajouteValeur(serie);
    }
    sortie += "}, ";
}

// A field of a tab-separated row taken from the input.
void ajouteChampTsv(std::string& sortie, std::string_view texte)
{
    ajouteTexteLisible(sortie, texte);
}

// A row of a list starts with its line number, in a column of its own; with --csv, the references and the value as
// written follow.
void ajouteDebutTsv(std::string& sortie, const ComplementsResultat& complements)
{
    sortie += std::to_string(complements.numero);
    sortie += '\t';
    if (!complements.csv)
        return;
    ajouteChampTsv(sortie, complements.references.value_or(std::string_view()));
    sortie += '\t';
    ajouteChampTsv(sortie, complements.texte);
    sortie += '\t';
}

void ajouteDebutCsvJson(std::string& sortie, const ComplementsResultat& complements)
{
    if (complements.csv)
        ajouteChampJson(sortie, "references", complements.references);
}

// The fields of a result's tab-separated row after its line number and the --csv ones: value, tolerance, colours,
// the standard values and the note, as ajouteLigneTabulee writes them, and the coefficient with 6 bands. A refused
// row has as many.
constexpr int ChampsResultat = 4 + NombreSeries;

// The markings of a value under the names of their families, null where a family has none.
void ajouteMarquagesJson(std::string& sortie, const MarquagesValeur& marquages)
{
    const std::pair<const char*, const std::string*> familles[]
        = { { "3", &marquages.troisCaracteres }, { "4", &marquages.quatreCaracteres }, { "EIA-96", &marquages.eia96 } };
    for (const auto& [cle, code] : familles) {
        sortie += cle == familles[0].first ? "{" : ", ";
        ajouteCle(sortie, cle);
        ajouteChaineOuNullJson(sortie, code->empty() ? std::nullopt : std::optional<std::string_view>(*code));
    }
    sortie += '}';
}

} // namespace

void ajouteTexteLisible(std::string& sortie, std::string_view texte)
{
    const auto telQuel = [](char c) { return c >= ' ' && c <= '~'; };
    for (size_t pos = 0; pos < texte.size();) {
        // Printable ASCII, nearly every field, goes in runs.
        const size_t debut = pos;
        while (pos < texte.size() && telQuel(texte[pos]))
            ++pos;
        sortie.append(texte, debut, pos - debut);
        if (pos == texte.size())
            break;
        if (texte[pos] == '\t' || texte[pos] == '\n' || texte[pos] == '\r') {
            sortie += ' ';
            ++pos;
            continue;
        }
        pos += AjouteNomCaractere(sortie, texte.substr(pos));
    }
}

void ajouteTexte(
    std::string& sortie, const Legendes& legendes, const TextesCli& textes, const ComplementsResultat& complements)
{
    ajouteLigneLegendee(sortie, textes.legende(LegendeCli::Valeur), legendes.LabelValeur);
    // The coefficient of a 6-band part follows its tolerance, as in the window.
    ajouteLigneLegendee(sortie, textes.legende(LegendeCli::Tolerance),
        legendes.LabelCoefTemp.empty() ? legendes.LabelTolerance
                                       : legendes.LabelTolerance + ", " + legendes.LabelCoefTemp);
    sortie += complements.bandeZeroOhm.empty() ? std::string_view(legendes.LabelCouleurs) : complements.bandeZeroOhm;
    sortie += '\n';
    for (int s = 0; s < NombreSeries; ++s)
        ajouteLigneLegendee(sortie, textes.legende(static_cast<LegendeCli>(static_cast<int>(LegendeCli::SerieE6) + s)),
            legendes.LabelValE[static_cast<size_t>(s)]);
    if (!complements.note.empty()) {
        sortie += complements.note;
        sortie += '\n';
    }
}

void ajouteLigneTabulee(std::string& sortie, const Legendes& legendes, const ComplementsResultat& complements)
{
    ajouteDebutTsv(sortie, complements);
    sortie += legendes.LabelValeur;
    sortie += '\t';
    sortie += legendes.LabelTolerance;
    sortie += '\t';
    if (!legendes.LabelCoefTemp.empty()) { // a column of its own, with 6 bands only
        sortie += legendes.LabelCoefTemp;
        sortie += '\t';
    }
    if (complements.bandeZeroOhm.empty())
        sortie += legendes.LabelCouleurs;
    else
        sortie += complements.bandeZeroOhm;
    for (const std::string& valeur : legendes.LabelValE) {
        sortie += '\t';
        sortie += valeur;
    }
    sortie += '\t';
    sortie += complements.note;
    sortie += '\n';
}

// QJsonObject keeps its keys sorted, not in the order they were inserted, and QJsonDocument's compact form puts
// no blank after ':' and ','. The object is therefore laid out here, key by key in the documented order and with
// those blanks; every string still goes through QJsonDocument for its escaping.
void ajouteJson(std::string& sortie, const CodeCouleurs& code, std::optional<std::string_view> message,
    const ComplementsResultat& complements)
{
    const Legendes& legendes = code.legendes();
    const IndicesAnneaux& anneaux = code.anneaux;
    const bool zeroOhm = !complements.bandeZeroOhm.empty();

    sortie += '{';
    ajouteDebutCsvJson(sortie, complements);
    if (complements.csv)
        ajouteChampJson(sortie, "text", complements.texte);
    // The value as read, every digit of it, for a script to check the reading itself; from band digits, the value
    // they show.
    ajouteCle(sortie, "ohms");
    if (complements.lue)
        sortie += OhmsExacts(*complements.lue);
    else
        ajouteNombreJson(sortie, code.Valeur());
    sortie += ", ";
    ajouteChampJson(sortie, "value", legendes.LabelValeur);
    ajouteChampJson(sortie, "tolerance", legendes.LabelTolerance);
    const bool sixAnneaux = code.NbAnneaux() == 6 && !zeroOhm; // a jumper has no coefficient
    if (sixAnneaux)
        ajouteChampJson(sortie, "tcr", legendes.LabelCoefTemp);
    const PlageTolerance plage = code.Plage();
    ajoutePaireJson(sortie, "range", "min", plage.min, "max", plage.max);
    sortie += ", ";
    ajouteChampJson(sortie, "colours", zeroOhm ? complements.bandeZeroOhm : legendes.LabelCouleurs);

    ajouteCle(sortie, "bands");
    sortie += '{';
    ajouteCle(sortie, "count");
    sortie += zeroOhm ? "1" : std::to_string(code.NbAnneaux());
    sortie += ", ";
    ajouteCle(sortie, "digits");
    if (zeroOhm)
        sortie += "[0]";
    else
        sortie += '[' + std::to_string(anneaux.ComboBoxChiffre1) + ", " + std::to_string(anneaux.ComboBoxChiffre2)
            + ", " + std::to_string(anneaux.ComboBoxChiffre3) + ']';
    sortie += ", ";
    ajouteCle(sortie, "multiplier");
    // -1 when the list is left without selection; a single band has no multiplier
    sortie += zeroOhm ? "null" : std::to_string(anneaux.ComboBoxMultipl);
    sortie += ", ";
    ajouteCle(sortie, "tolerance");
    // A 3-band part has no tolerance band; the hidden list's item is no part of it.
    sortie += code.NbAnneaux() == 3 ? "null" : std::to_string(anneaux.ComboBoxTolerance);
    if (sixAnneaux) {
        sortie += ", ";
        ajouteCle(sortie, "tcr");
        sortie += std::to_string(anneaux.ComboBoxCoefTemp);
    }
    sortie += "}, ";

    // Every series the engine knows, from E3 to E192: the five of the window's labels, with the texts they show,
    // and the two others by the same rule.
    ajouteCle(sortie, "standard");
    ajouteParSerie(sortie, [&](SerieIec serie) {
        ajouteChaineJson(sortie, FormatValeur(code.ValeurNormalisee(serie), code.separateur()));
    });
    // A value of 0 is no distance from anything: its deviations are null.
    ajouteCle(sortie, "deviation");
    ajouteParSerie(sortie, [&](SerieIec serie) {
        if (const auto voisinage = code.VoisinageNormalise(serie))
            ajouteNombreJson(sortie, voisinage->ecart);
        else
            sortie += "null";
    });
    // The members of each series on either side of the value as written, as "series" judges it (from --digits, as
    // the bands show it), in the texts of "standard"; null on a side without one, on both for 0 ohm.
    const Etendu ohms = complements.lue && complements.lue->ohms ? *complements.lue->ohms : code.Valeur();
    const auto ajouteMembre = [&](std::string_view cle, const std::optional<double>& membre) {
        ajouteCle(sortie, cle);
        if (membre)
            ajouteChaineJson(sortie, FormatValeur(*membre, code.separateur()));
        else
            sortie += "null";
    };
    ajouteCle(sortie, "neighbours");
    ajouteParSerie(sortie, [&](SerieIec serie) {
        const VoisinesSerie voisines = VoisinesStrictes(serie, ohms);
        sortie += '{';
        ajouteMembre("below", voisines.dessous);
        sortie += ", ";
        ajouteMembre("above", voisines.dessus);
        sortie += '}';
    });

    ajouteCle(sortie, "smd");
    ajouteMarquagesJson(sortie, MarquagesDe(code.Valeur()));
    sortie += ", ";

    ajouteCle(sortie, "series");
    sortie += '[';
    const char* separateur = "";
    for (const SerieIec serie : ToutesSeriesIec)
        if (complements.series & (1u << static_cast<int>(serie))) {
            sortie += separateur;
            ajouteChaineJson(sortie, NomSerie(serie));
            separateur = ", ";
        }
    sortie += "], ";

    if (complements.lue && !complements.lue->boitier.empty())
        ajouteChampJson(sortie, "package", complements.lue->boitier);
    if (complements.lue && complements.lue->watts)
        ajouteChampNombreJson(sortie, "power", *complements.lue->watts);
    if (!complements.note.empty())
        ajouteChampJson(sortie, "note", complements.note);
    ajouteFinJson(sortie, message);
}

void ajouteFinJson(std::string& sortie, std::optional<std::string_view> message)
{
    ajouteCle(sortie, "message");
    ajouteChaineOuNullJson(sortie, message);
    sortie += "}\n";
}

void ajouteRefus(
    std::string& sortie, bool json, const ComplementsResultat& complements, std::string_view message, bool coefTemp)
{
    if (json) {
        sortie += '{';
        ajouteDebutCsvJson(sortie, complements);
        ajouteCle(sortie, "line");
        sortie += std::to_string(complements.numero);
        sortie += ", ";
        ajouteChampJson(sortie, "text", complements.texte);
        ajouteCle(sortie, "message");
        ajouteChaineJson(sortie, message);
        sortie += "}\n";
        return;
    }
    ajouteDebutTsv(sortie, complements);
    sortie.append(ChampsResultat - 1 + (coefTemp ? 1 : 0), '\t');
    ajouteChampTsv(sortie, message);
    sortie += '\n';
}

void ajouteRefusRequete(std::string& sortie, std::string_view ligne, int champs, std::string_view message)
{
    ajouteChampTsv(sortie, ligne);
    sortie.append(static_cast<size_t>(champs) + 1, '\t');
    ajouteChampTsv(sortie, message);
    sortie += '\n';
}

void ecrit(std::FILE* flux, std::string_view texte)
{
    std::fwrite(texte.data(), 1, texte.size(), flux);
}

} // namespace ohmaton
