// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

// The engine's hot paths, timed with Google Benchmark. Run the Release build (`make bench`): a debug build's
// figures say nothing about the program.
#include "Associations.h"
#include "CibleMemoire.h"
#include "CodeCouleurs.h"
#include "Diviseur.h"
#include "FichierIni.h"
#include "SeriesNormalisees.h"
#include "UnitLangue.h"

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string_view>

using namespace ohmaton;

namespace {

const std::filesystem::path TraductionAnglaise = OHMATON_LANG_EN;

CodeCouleurs codeDemarre()
{
    CodeCouleurs code;
    code.Demarre();
    return code;
}

// One recalculation, as after a change of one band list: the digit, multiplier and tolerance lists walk through
// their items so that every text the recalculation writes changes from one run to the next.
void CalculValeur(benchmark::State& etat)
{
    CodeCouleurs code = codeDemarre();
    code.setNbAnneaux(static_cast<int>(etat.range(0)));
    int pas = 0;
    for (auto _ : etat) {
        ++pas;
        code.anneaux.ComboBoxChiffre1 = 1 + pas % 9;
        code.anneaux.ComboBoxChiffre2 = pas % 10;
        code.anneaux.ComboBoxChiffre3 = (pas / 10) % 10;
        code.anneaux.ComboBoxMultipl = pas % 10;
        code.anneaux.ComboBoxTolerance = pas % 7;
        code.CalculValeur();
        benchmark::DoNotOptimize(code.legendes());
    }
}
BENCHMARK(CalculValeur)->ArgName("anneaux")->Arg(3)->Arg(4)->Arg(5)->Arg(6);

// A typed value read and turned into bands, which recalculates: what the search field's OK does.
void AppliqueSaisie(benchmark::State& etat)
{
    static constexpr std::array<std::string_view, 8> Saisies { "4K7", "12300", "2M2", "0,47", "1K5", "68K", "9,1",
        "330" };
    CodeCouleurs code = codeDemarre();
    size_t i = 0;
    for (auto _ : etat) {
        const Message message = code.AppliqueSaisie(Saisies[i++ % Saisies.size()]);
        benchmark::DoNotOptimize(message);
        benchmark::DoNotOptimize(code.legendes());
    }
}
BENCHMARK(AppliqueSaisie);

// The nearest standard value in one series, over every three-digit mantissa in turn.
void PlusProcheNormalisee(benchmark::State& etat, std::span<const int> serie)
{
    int n = 100;
    for (auto _ : etat) {
        benchmark::DoNotOptimize(ohmaton::PlusProcheNormalisee(serie, n));
        n = n == 999 ? 100 : n + 1;
    }
}
BENCHMARK_CAPTURE(PlusProcheNormalisee, E6, std::span<const int>(SerieE6));
BENCHMARK_CAPTURE(PlusProcheNormalisee, E12, std::span<const int>(SerieE12));
BENCHMARK_CAPTURE(PlusProcheNormalisee, E24, std::span<const int>(SerieE24));
BENCHMARK_CAPTURE(PlusProcheNormalisee, E48, std::span<const int>(SerieE48));
BENCHMARK_CAPTURE(PlusProcheNormalisee, E96, std::span<const int>(SerieE96));

// Reading the English translation file alone: opening it, decoding and splitting it into sections and keys.
void LectureTraduction(benchmark::State& etat)
{
    for (auto _ : etat) {
        FichierIni fichier(TraductionAnglaise);
        benchmark::DoNotOptimize(fichier);
    }
}
BENCHMARK(LectureTraduction)->Unit(benchmark::kMicrosecond);

// Loading the English translation file as start-up does, reader and every step, into the in-memory window model.
void ChargeTraduction(benchmark::State& etat)
{
    if (!std::filesystem::is_regular_file(TraductionAnglaise)) {
        etat.SkipWithError("the English translation file is missing");
        return;
    }
    CibleMemoire cible;
    for (auto _ : etat) {
        ChargerTraduction(TraductionAnglaise, cible);
        benchmark::DoNotOptimize(cible);
    }
    if (!cible.messagesAffiches.empty())
        etat.SkipWithError("loading the English translation failed");
}
BENCHMARK(ChargeTraduction)->Unit(benchmark::kMicrosecond);

// The combinations: the best arrangement of one to n parts for targets spread over the decades, with the series'
// tables built beforehand (they are kept for the program's life). The targets have more digits than most typed
// ones, which few arrangements reach exactly.
void MeilleuresAssociations(benchmark::State& etat)
{
    const auto serie = static_cast<SerieIec>(etat.range(0));
    const int nbParties = static_cast<int>(etat.range(1));
    static constexpr std::array<double, 8> Cibles { 4321.234, 0.3712, 12345.678, 7.77e6, 98.765, 1.2345, 333333.3,
        56.789e3 };
    const TablesAssociations& tables = TablesDe(serie);
    size_t i = 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(ohmaton::MeilleuresAssociations(tables, Cibles[i++ % Cibles.size()], nbParties));
    etat.counters["tables_MB"] = static_cast<double>(tables.octets()) / 1e6;
}
BENCHMARK(MeilleuresAssociations)
    ->ArgNames({ "serie", "parties" })
    ->ArgsProduct({ { static_cast<long>(SerieIec::E96), static_cast<long>(SerieIec::E192) }, { 2, 3, 4 } })
    ->Args({ static_cast<long>(SerieIec::E24), 4 })
    ->Unit(benchmark::kMillisecond);

// A round target that some 320 000 four-part arrangements reach exactly: all but the one that passes first are
// set aside, but each is met.
void MeilleuresAssociationsCibleRonde(benchmark::State& etat)
{
    const TablesAssociations& tables = TablesDe(SerieIec::E192);
    for (auto _ : etat)
        benchmark::DoNotOptimize(ohmaton::MeilleuresAssociations(tables, 4321, 4));
}
BENCHMARK(MeilleuresAssociationsCibleRonde)->Unit(benchmark::kMillisecond);

// Targets a unit of their fifteenth digit off a round value: none of the some 400 000 four-part arrangements of
// E192 that land on the round value reaches them, and each is as near as the best.
void MeilleuresAssociationsPresDUneCibleRonde(benchmark::State& etat)
{
    static constexpr std::array<double, 3> Cibles { 2200.00000000001, 4320.99999999999, 47000.0000000001 };
    const TablesAssociations& tables = TablesDe(SerieIec::E192);
    size_t i = 0;
    for (auto _ : etat)
        benchmark::DoNotOptimize(ohmaton::MeilleuresAssociations(tables, Cibles[i++ % Cibles.size()], 4));
}
BENCHMARK(MeilleuresAssociationsPresDUneCibleRonde)->Unit(benchmark::kMillisecond);

// Building one series' tables: the parts and their sorted two-part arrangements with their presence bits.
void TablesAssociations(benchmark::State& etat)
{
    const auto serie = static_cast<SerieIec>(etat.range(0));
    size_t octets = 0;
    for (auto _ : etat) {
        const ohmaton::TablesAssociations tables(serie);
        octets = tables.octets();
        benchmark::DoNotOptimize(octets);
    }
    etat.counters["tables_MB"] = static_cast<double>(octets) / 1e6;
}
BENCHMARK(TablesAssociations)
    ->ArgName("serie")
    ->Arg(static_cast<long>(SerieIec::E24))
    ->Arg(static_cast<long>(SerieIec::E96))
    ->Arg(static_cast<long>(SerieIec::E192))
    ->Unit(benchmark::kMillisecond);

// The divider search: 3,3 V from 12 V and a 0,8 V regulator's 5 V, at the default range of parts (1 K to 1 M), with
// the series' tables built beforehand. The aim: under 1 ms for E96 with one part a leg, under 100 ms for E192 with
// two.
void CherchePonts(benchmark::State& etat)
{
    DemandeDiviseur rapport;
    rapport.rapport = 3.3 / 12;
    DemandeDiviseur regulateur;
    regulateur.genre = GenreDiviseur::Regulateur;
    regulateur.vref = 0.8;
    regulateur.vout = 5;
    size_t i = 0;
    for (DemandeDiviseur* demande : { &rapport, &regulateur }) {
        demande->serie = static_cast<SerieIec>(etat.range(0));
        demande->partiesParBranche = static_cast<int>(etat.range(1));
    }
    TablesDe(rapport.serie);
    for (auto _ : etat)
        benchmark::DoNotOptimize(ohmaton::CherchePonts(i++ % 2 == 0 ? rapport : regulateur));
}
BENCHMARK(CherchePonts)
    ->ArgNames({ "serie", "par_branche" })
    ->Args({ static_cast<long>(SerieIec::E96), 1 })
    ->Args({ static_cast<long>(SerieIec::E24), 2 })
    ->Args({ static_cast<long>(SerieIec::E192), 2 })
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
