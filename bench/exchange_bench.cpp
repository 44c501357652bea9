// Export and import of a database of 100 000 cards in 100 themes, each measured against a bare
// read and write of the same lines in the same binary: the goal is each within twice that.
//
//   build/bench/exchange_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/exchange/exchange_import.h"
#include "model/exchange/exchange_reader.h"
#include "model/exchange/exchange_writer.h"
#include "model/language/cp1251_literal.h"
#include "model/shell/clock.h"
#include "model/shell/file_io.h"
#include "support/generated_database.h"

namespace tamarel {
namespace {

// Times the export of all themes and an import into an empty database, plus the import's parse and
// merge steps on their own. These are set beside a loop that reads the same generated bytes into
// lines and writes them back with the same file helpers. The generated database bytes also serve
// as the exchange file to import. Temporary names every file with the process id, and each
// benchmark that writes files removes them. The parse and merge steps work in memory only.
std::filesystem::path Temporary(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("tamarel-bench-" + std::to_string(::getpid()) + "-" + name);
}

const std::string& DatabaseBytes() {
    // This returns a reference to the generated bytes, shared by every benchmark here.
    return bench::GeneratedDatabaseBytes();
}

// The same bytes read back and written out again, line by line.
void BM_Baseline_ReadAndWriteTheLines(benchmark::State& state) {
    const auto in = Temporary("in.tls"), out = Temporary("out.tls");
    // The input is written once before timing, so the baseline times only reading, splitting and
    // writing.
    std::ofstream(in, std::ios::binary) << DatabaseBytes();
    for (auto _ : state) {
        FileBytes bytes = ReadWholeFile(in);
        // The read buffer is moved into the lines rather than handed over as a view.
        BaseLines lines = BaseLines::FromFileBytes(std::move(bytes.data), bytes.size);
        benchmark::DoNotOptimize(WriteFileSafely(out, lines.ToFileBytes()));
    }
    std::filesystem::remove(in);
    std::filesystem::remove(out);
}

void BM_ExportAllThemes(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(BaseLines::FromFileBytes(DatabaseBytes()));
    db.RefreshViews(true);
    const auto out = Temporary("export.tls");
    for (auto _ : state) {
        // Only the exported card count is kept, which stops the export from being optimised away.
        benchmark::DoNotOptimize(WriteExchangeFile(out, db, ExportScope::AllThemes, {}).cards);
    }
    std::filesystem::remove(out);
}

void BM_ImportIntoAnEmptyDatabase(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    const auto in = Temporary("import.tls");
    std::ofstream(in, std::ios::binary) << DatabaseBytes();
    for (auto _ : state) {
        // A fresh database each round makes every import a merge into an empty one.
        Database db(clock);
        FileBytes bytes = ReadWholeFile(in);
        ExchangeFile file = ParseExchange(std::string_view(bytes.data.get(), bytes.size));
        ImportOptions options;
        // The import's date comes from the fixed clock, so every round merges with the same day.
        options.today = clock.Today();
        benchmark::DoNotOptimize(MergeExchange(db, file, options).CardsImported());
        // Writing the merged lines is timed as part of the import, to the same path every round.
        benchmark::DoNotOptimize(
            WriteFileSafely(Temporary("imported.tl"), db.Lines().ToFileBytes()));
    }
    std::filesystem::remove(in);
    std::filesystem::remove(Temporary("imported.tl"));
}

// The import's two steps on their own, to tell where its time goes.
void BM_ImportStep_Parse(benchmark::State& state) {
    // The bytes are parsed straight from memory, with no file read, unlike the full import above.
    for (auto _ : state) benchmark::DoNotOptimize(ParseExchange(DatabaseBytes()).themes.size());
}

void BM_ImportStep_Merge(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    // The file is parsed once before timing and only read by the merges, so only merging is
    // measured.
    const ExchangeFile file = ParseExchange(DatabaseBytes());
    ImportOptions options;
    options.today = clock.Today();
    for (auto _ : state) {
        Database db(clock);
        benchmark::DoNotOptimize(MergeExchange(db, file, options).CardsImported());
    }
}

BENCHMARK(BM_Baseline_ReadAndWriteTheLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllThemes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportStep_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportStep_Merge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamarel

BENCHMARK_MAIN();
