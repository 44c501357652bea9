// Searching a database of 100 000 cards in 100 themes (the shape database_bench loads), each
// measured beside a plain baseline in the same binary, because this machine's speed drifts.
// The goal: a whole-database search, sorted, under 30 ms.
//
//   build/bench/search_bench
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/language/cp1251_literal.h"
#include "model/search/search.h"
#include "model/shell/clock.h"
#include "support/generated_database.h"

namespace tamarel {
namespace {


const std::string& DatabaseBytes() { return bench::GeneratedDatabaseBytes(); }

struct Loaded {
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};
    Loaded() {
        db.ReplaceLines(BaseLines::FromFileBytes(DatabaseBytes()));
        db.RebuildThemeList();
    }
};

Loaded& Sample() {
    static Loaded loaded;
    return loaded;
}

// Reading every line once, looking for the word: the least any search must do.
void BM_Baseline_FindInEveryLine(benchmark::State& state) {
    const BaseLines& lines = Sample().db.Lines();
    for (auto _ : state) {
        std::size_t found = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            found += lines[i].find("number 4242") != std::string_view::npos;
        benchmark::DoNotOptimize(found);
    }
}

void BM_SearchWholeDatabaseSorted(benchmark::State& state, std::u16string text, bool wholeWords) {
    SearchRequest request;
    request.text = std::move(text);
    request.wholeWords = wholeWords;
    for (auto _ : state) {
        auto hits = RunSearch(Sample().db, request);
        benchmark::DoNotOptimize(hits.data());
        state.counters["hits"] = static_cast<double>(hits.size());
    }
}

BENCHMARK(BM_Baseline_FindInEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeDatabaseSorted, one_word, std::u16string(u"NUMBER 4242"), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchWholeDatabaseSorted, or_whole_words, std::u16string(u"4242||4243"), true)
    ->Unit(benchmark::kMillisecond);
// Every pair is a hit: the most sorting a search can ask for.
BENCHMARK_CAPTURE(BM_SearchWholeDatabaseSorted, every_pair, std::u16string(u""), false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamarel

BENCHMARK_MAIN();
