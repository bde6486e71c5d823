// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// Writes every text the engine shows, one case a line, for the portability matrix (scripts/test-portability.sh):
// each platform's table must be byte for byte the reference's, so one digit that differs anywhere fails it.
// The cases: every band state with either band count (value and standard values, the members on either side of the
// value, then the band switch), a click on each standard value from each of those states, the dense grid of typed
// values in every notation, and the combinations of one to four parts of each series for typed targets.

#include "Associations.h"
#include "CodeCouleurs.h"
#include "FormatValeur.h"
#include "GrilleSaisies.h"

#include <cstdio>
#include <optional>
#include <string>

using namespace ohmaton;

namespace {

std::string etat(const CodeCouleurs& code)
{
    const IndicesAnneaux& a = code.anneaux;
    std::string texte = std::to_string(code.NbAnneaux()) + ' ' + std::to_string(a.ComboBoxChiffre1) + ' '
        + std::to_string(a.ComboBoxChiffre2) + ' ' + std::to_string(a.ComboBoxChiffre3) + ' '
        + std::to_string(a.ComboBoxMultipl) + ' ' + std::to_string(a.ComboBoxTolerance) + '\t'
        + code.legendes().LabelValeur;
    for (const std::string& valeur : code.legendes().LabelValE)
        texte += '\t' + valeur;
    return texte;
}

// The members of every series on either side of the value the bands show, as the tooltips write them.
std::string voisines(const CodeCouleurs& code)
{
    std::string texte;
    for (const SerieIec serie : ToutesSeriesIec) {
        const VoisinesSerie v = VoisinesStrictes(serie, code.Valeur());
        for (const std::optional<double>& membre : { v.dessous, v.dessus })
            texte += (texte.empty() ? "" : "\t") + (membre ? FormatValeur(*membre, ',') : std::string("-"));
    }
    return texte;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE\n", argv[0]);
        return 2;
    }
    // Binary, so that Windows writes the same line ends as everyone else.
    std::FILE* table = std::fopen(argv[1], "wb");
    if (!table) {
        std::perror(argv[1]);
        return 1;
    }
    long lignes = 0;
    const auto ecrit = [&](const std::string& cas, const std::string& resultat) {
        std::fprintf(table, "%s\t%s\n", cas.c_str(), resultat.c_str());
        ++lignes;
    };

    for (const int nbAnneaux : { 4, 5 }) {
        CodeCouleurs code;
        code.Demarre();
        code.setRadioGroupNbAnneaux(nbAnneaux - 4);
        for (int multipl = SansSelection; multipl <= 9; ++multipl)
            for (int chiffres = 0; chiffres < 1000; ++chiffres) {
                code.anneaux = { chiffres / 100, chiffres / 10 % 10, chiffres % 10, multipl, 1 };
                code.CalculValeur();
                const std::string depart = etat(code);
                ecrit("bandes", depart);
                ecrit("voisines " + depart, voisines(code));
                CodeCouleurs bascule = code;
                bascule.setRadioGroupNbAnneaux(1 - bascule.radioGroupNbAnneaux());
                ecrit("bascule " + depart, etat(bascule));
                for (int serie = 0; serie < NombreSeries; ++serie) {
                    CodeCouleurs clic = code;
                    const Message message = clic.AppliqueNormalisee(static_cast<Serie>(serie));
                    ecrit("normalisee " + std::to_string(serie) + ' ' + depart,
                        std::to_string(static_cast<int>(message)) + ' ' + etat(clic));
                }
            }
    }

    for (const int nbAnneaux : { 4, 5 }) {
        CodeCouleurs code;
        code.Demarre();
        code.setRadioGroupNbAnneaux(nbAnneaux - 4);
        for (const auto [m, e] : grille::valeurs())
            for (const std::string& saisie : grille::saisies(m, e)) {
                const Message message = code.AppliqueSaisie(saisie);
                ecrit("saisie " + std::to_string(nbAnneaux) + ' ' + saisie,
                    std::to_string(static_cast<int>(message)) + ' ' + etat(code));
            }
    }

    // Exact hits, a target between two parts, the ends of the range and beyond the parts, read as typed with a
    // multiplier (the reader's arithmetic differs where the extended type is double).
    for (const SerieIec serie : ToutesSeriesIec)
        for (const char* saisie :
            { "4K321", "4,321K", "0,37", "1,6", "68,5", "2K", "12345,678", "3M3", "12M", "99M" }) {
            const CibleLue cible = LitCible(saisie, ',');
            for (const Association& a : MeilleuresAssociations(TablesDe(serie), cible.ohms, MaxParties))
                ecrit("associations " + std::string(NomSerie(serie)) + ' ' + saisie,
                    std::to_string(a.nbParties()) + '\t' + TexteAssociation(a, ',') + '\t' + FormatGeneral(a.ohms, ',')
                        + '\t' + FormatValeurCourte(a.ohms, ',') + '\t' + FormatGeneral(a.erreur, ',') + '\t'
                        + TexteErreur(a.erreur, ','));
        }

    if (std::fclose(table) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%ld\n", lignes);
    return 0;
}
