// Choosing the next card in a theme of 10 000 cards: the goal is well under 1 ms per choice,
// for the urgency scan of run order 0 and for building a shuffled run list.
//
//   build/bench/training_bench
#include <benchmark/benchmark.h>

#include <string>

#include "model/database/database.h"
#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"
#include "model/learning/training_session.h"
#include "model/shell/clock.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {
namespace {

constexpr int kCards = 10000;

// One theme; every card run long ago with some repetitions, none with errors, so the urgency
// scan reads every card's date and count before it decides.
void FillTheme(Database& db, int runOrder) {
    BaseLines lines;
    for (const char* header : {"L:Bench", "I:", "", "F:Verdana", "S:8", "C:204", "M:20", "R:7",
                               "A:7", "D:9999", "P:", "Y:0"})
        lines.Append(header);
    lines.Replace(2, "T:" + std::to_string(runOrder));
    for (int i = 0; i < kCards; ++i) {
        lines.Append(std::string("И:"_cp1251) + "word" + std::to_string(i));
        lines.Append(std::string("Д:"_cp1251) + "26.01.01");
        lines.Append(std::string("П:"_cp1251) + std::to_string(1 + i % 50));
        lines.Append(std::string("О:"_cp1251));
        lines.Append("first side");
        lines.Append("second side");
    }
    db.ReplaceLines(std::move(lines));
    db.SelectThemeRow(0);
    db.RefreshViews(true);
}

void BM_PickNextCardByUrgency(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    FillTheme(db, 0);
    Random random(1);
    SilentDialogs dialogs(Answer::No);
    LanguageTexts texts;
    TrainingSession session(db, random, dialogs, texts);
    for (auto _ : state) benchmark::DoNotOptimize(session.PickNextCard());
}
BENCHMARK(BM_PickNextCardByUrgency)->Unit(benchmark::kMicrosecond);

void BM_PickNextCardStartingARun(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    FillTheme(db, 1);
    Random random(1);
    SilentDialogs dialogs(Answer::No);
    LanguageTexts texts;
    TrainingSession session(db, random, dialogs, texts);
    for (auto _ : state) {
        session.Reset();
        benchmark::DoNotOptimize(session.PickNextCard());
    }
}
BENCHMARK(BM_PickNextCardStartingARun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamarel

BENCHMARK_MAIN();
