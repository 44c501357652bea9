// Loading, listing, saving and backing up a database of 100 000 cards in 100 themes (about
// 13.5 MB), each measured against a plain baseline in the same binary, because this machine's
// speed drifts: the ratios are what the goals are about.
//
//   build/bench/database_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/database/format_check.h"
#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/database_saving.h"
#include "model/shell/dated_backups.h"
#include "support/generated_database.h"
#include "support/peak_heap.h"

namespace tamarel {
namespace {


// Times loading, theme listing, format checking, saving and backing up of one generated database
// file, each set beside a bare read-and-split or write-with-CR-LF loop in the same binary. Every
// benchmark works from one temporary file. DatabasePath writes that file once per process from the
// generated bytes, and its name carries the process id. The save and backup benchmarks write next
// to it or into a folder of their own and clean up after themselves. main removes the database and
// the save file once all benchmarks have run, and BM_Load also reports its peak heap use per file
// byte.
const std::filesystem::path& DatabasePath() {
    // A static local is initialised only on the first call, so the file is written once and every
    // later call returns the same path.
    static const std::filesystem::path path = [] {
        auto file = std::filesystem::temp_directory_path() / ("tamarel-bench-" + std::to_string(::getpid()) + ".tl");
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned and opened by anyone. Binary mode keeps the generated bytes as they are.
        std::ofstream(file, std::ios::binary) << bench::GeneratedDatabaseBytes();
        return file;
    }();
    return path;
}

// This asks the file system on each call. The baseline calls it once per iteration to size its
// buffer, so that query is part of its timed work.
std::size_t FileSize() { return std::filesystem::file_size(DatabasePath()); }

// ---- load ----
void BM_Baseline_ReadAndSplitIntoStrings(benchmark::State& state) {
    for (auto _ : state) {
        std::ifstream in(DatabasePath(), std::ios::binary);
        // The buffer is sized from the file, so a single read fills it and it never grows while
        // reading.
        std::string bytes(FileSize(), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                // A CR before the LF is dropped. For "ab\r\n", i = 3 gives end = 2 and the line
                // "ab". The i > start test keeps i - 1 from underflowing at i = 0 and skips the
                // look-back on an empty line.
                std::size_t end = i > start && bytes[i - 1] == '\r' ? i - 1 : i;
                lines.emplace_back(bytes, start, end - start);
                start = i + 1;
            }
        }
        // This keeps the split, whose result is otherwise unused, from being optimised away.
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_Load(benchmark::State& state) {
    // A fixed date keeps every run of the load independent of the day it is run.
    FixedClock clock(CivilDate{2026, 12, 12});
    std::size_t peak = 0;
    for (auto _ : state) {
        // The counter is the peak reported after the reset minus the bytes live before it. Only
        // the last iteration's value survives the loop.
        const std::size_t before = tamarel::bench::LiveHeapBytes();
        tamarel::bench::ResetPeakHeap();
        Database db(clock);
        LoadedDatabase loaded = ReadDatabaseFile(DatabasePath());
        db.ReplaceLines(std::move(loaded.lines));
        db.RebuildThemeList();
        peak = tamarel::bench::PeakHeapBytes() - before;
        benchmark::DoNotOptimize(db.ThemeCount());
    }
    // A peak of 40.5 MB over a 13.5 MB file would read 3.0.
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(FileSize());
    state.counters["file_MB"] = static_cast<double>(FileSize()) / 1e6;
}

// ---- theme switch ----
void BM_LoadCurrentTheme10000Cards(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(ReadDatabaseFile(DatabasePath()).lines);
    db.RebuildThemeList();
    // Row 0 is the first theme of the list just rebuilt, and it is the one each iteration reloads.
    db.SelectThemeRow(0);
    for (auto _ : state) {
        // This is called before each load so that every iteration starts from the same state.
        db.ForgetLoadedTheme();
        db.LoadCurrentTheme();
        benchmark::DoNotOptimize(db.CardCount());
    }
    // This is the card count after the last iteration's load.
    state.counters["cards"] = db.CardCount();
}

void BM_RebuildThemeList(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(ReadDatabaseFile(DatabasePath()).lines);
    for (auto _ : state) {
        db.RebuildThemeList();
        benchmark::DoNotOptimize(db.ThemeCount());
    }
}

// The check the start-up runs on every database it opens.
void BM_CheckDatabaseFormat(benchmark::State& state) {
    // The file is read once outside the loop, so only the check itself is timed.
    LoadedDatabase loaded = ReadDatabaseFile(DatabasePath());
    for (auto _ : state) {
        FormatReport report = CheckDatabaseFormat(loaded.lines);
        benchmark::DoNotOptimize(report.cards);
    }
}

// ---- save ----
std::filesystem::path SavePath() { return DatabasePath().string() + ".saved"; }

void BM_Baseline_WriteStringsWithCrLf(benchmark::State& state) {
    // The lines are built once before timing. getline drops the LF and the CR is popped, so each
    // stored line is bare.
    std::ifstream in(DatabasePath(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    for (auto _ : state) {
        // Opening with out and binary truncates the file, so each iteration writes the whole file
        // from empty.
        std::ofstream out(SavePath(), std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
        // The flush happens inside the timed loop, so the buffered bytes reach the OS within each
        // iteration.
        out.flush();
    }
}

void BM_Save(benchmark::State& state) {
    LoadedDatabase loaded = ReadDatabaseFile(DatabasePath());
    for (auto _ : state) {
        // The call returns an empty string on success. Any text is passed on as the reason the run
        // failed.
        std::string error = WriteDatabaseFile(SavePath(), loaded.lines);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
}

// The Save command as the user runs it: the comparison with the file on disk, the once-per-run
// backup, the write and the new fingerprint.
void BM_SaveCommand(benchmark::State& state) {
    SilentDialogs dialogs;
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    LanguageTexts texts;
    // A copy at the save path is used, so saves never touch the shared source file the other
    // benchmarks read.
    std::filesystem::copy_file(DatabasePath(), SavePath(), std::filesystem::copy_options::overwrite_existing);
    LoadedDatabase loaded = ReadDatabaseFile(SavePath());
    db.ReplaceLines(std::move(loaded.lines));
    db.StartFile(true, loaded.fingerprint);
    db.RebuildThemeList();
    DatabaseFileContext context{db, SavePath(), dialogs, texts};
    for (auto _ : state) {
        // Each round marks the database changed before saving, so every save is of a changed
        // database.
        db.MarkChanged();
        CopyResult result = SaveDatabase(context, QuestionMode::Ask, {});
        if (result.databaseWrite != WriteOutcome::Written) state.SkipWithError("not written");
    }
    std::filesystem::remove(BackupPathOf(SavePath()));
    // Each dated copy listed for the save path is removed first, so the folder can then be
    // removed.
    for (const DatedBackup& copy : ListDatedBackups(SavePath())) std::filesystem::remove(copy.file);
    std::error_code ignored;
    std::filesystem::remove(DatedBackupFolderOf(SavePath()), ignored);  // only when it is empty
}

// ---- dated backups ----
// The database in a folder of its own, so its backups folder is its own too.
std::filesystem::path BackupBenchDatabase() {
    // The folder is named by the process id and holds nothing but this copy and its backups.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tamarel-bench-backups-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "DBEngl.tl";
    std::filesystem::copy_file(DatabasePath(), file, std::filesystem::copy_options::overwrite_existing);
    return file;
}

// The copy of the day, made at the first save of a day: it must cost the save no waiting.
void BM_DailyBackup(benchmark::State& state) {
    const auto database = BackupBenchDatabase();
    // A fixed time gives the backup the same name in every round.
    const LocalDateTime now{{2026, 12, 12}, 10, 0, 0};
    // This is the path the copy is expected to take, built from the same folder and name
    // functions.
    const auto copy = DatedBackupFolderOf(database) / DatedBackupName(database, now, BackupReason::Daily);
    for (auto _ : state) {
        // The previous round's copy is deleted outside the timing, so each round makes the copy
        // afresh and only that is measured.
        state.PauseTiming();
        std::filesystem::remove(copy);
        state.ResumeTiming();
        BackupAttempt attempt = MakeDailyBackup(database, now);
        if (!attempt.made) state.SkipWithError(("no copy: " + attempt.message).c_str());
    }
    // This removes the whole folder: the database copy and every backup made in it.
    std::filesystem::remove_all(database.parent_path());
}

// The copy before a command replaces the lines (restore, clear, import), when they are saved:
// a second name of the file, like the copy of the day.
void BM_BackupBeforeCommandSavedLines(benchmark::State& state) {
    const auto database = BackupBenchDatabase();
    LocalDateTime now{{2026, 12, 12}, 10, 0, 0};
    for (auto _ : state) {
        // Each round moves the time one second on, so round one uses 10:00:01 and round 20 uses
        // 10:00:20. After 60 rounds the seconds wrap to 0 and times repeat.
        now.second = (now.second + 1) % 60;
        BackupAttempt attempt = MakeFileBackup(BackupReason::Clear, database, now);
        if (!attempt.made) state.SkipWithError(("no copy: " + attempt.message).c_str());
    }
    std::filesystem::remove_all(database.parent_path());
}

// The copy before a command when the lines have unsaved changes: a full write of them.
void BM_BackupBeforeCommandUnsavedLines(benchmark::State& state) {
    const auto database = BackupBenchDatabase();
    // The lines are read once and handed unchanged to every round's backup.
    LoadedDatabase loaded = ReadDatabaseFile(database);
    LocalDateTime now{{2026, 12, 12}, 10, 0, 0};
    for (auto _ : state) {
        now.second = (now.second + 1) % 60;
        BackupAttempt attempt = MakeBackupBefore(BackupReason::Clear, database, loaded.lines, now);
        if (!attempt.made) state.SkipWithError(("no copy: " + attempt.message).c_str());
    }
    std::filesystem::remove_all(database.parent_path());
}

// The run is fixed at ten iterations instead of letting the library choose the count.
BENCHMARK(BM_Baseline_ReadAndSplitIntoStrings)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(10);
// With no Iterations call, the library picks the count from the measured time.
BENCHMARK(BM_RebuildThemeList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCurrentTheme10000Cards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDatabaseFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_WriteStringsWithCrLf)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveCommand)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DailyBackup)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BackupBeforeCommandSavedLines)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BackupBeforeCommandUnsavedLines)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tamarel

// A hand-written main, rather than the library's, lets the temporary files be removed after every
// benchmark has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If no benchmark touched the file, for example under a filter, this first call writes it only
    // to remove it.
    std::filesystem::remove(tamarel::DatabasePath());
    std::filesystem::remove(tamarel::SavePath());
    return 0;
}
