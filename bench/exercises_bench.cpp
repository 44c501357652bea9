// The exercises' own work must not be felt: the check-date diagram of a 10 000-card theme (goal
// under 20 ms, dates read from the lines included) and shuffling and checking a 40-word
// sentence in the word-order exercise (goal under 1 ms).
//
//   build/bench/exercises_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/exercises/check_date_diagram.h"
#include "model/exercises/word_order.h"
#include "model/language/cp1251_literal.h"
#include "model/language/language_texts.h"
#include "model/learning/training_session.h"
#include "model/shell/clock.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {
namespace {

constexpr int kCards = 10000;
constexpr int kSentenceWords = 40;

// One theme of 10 000 cards checked over about three years, and one card whose sentence has 40
// words (with punctuation) in a theme of its own.
BaseLines BenchLines() {
    BaseLines lines;
    auto header = [&](const char* name, int runOrder) {
        for (std::string line :
             {std::string("L:") + name, std::string("I:"), "T:" + std::to_string(runOrder),
              std::string("F:Verdana"), std::string("S:8"), std::string("C:204"),
              std::string("M:20"), std::string("R:7"), std::string("A:0"), std::string("D:0"),
              std::string("P:"), std::string("Y:0")})
            lines.Append(line);
    };
    header("Dates", 0);
    for (int i = 0; i < kCards; ++i) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d.%02d.%02d", 24 + i % 3, 1 + i % 12, 1 + i % 28);
        lines.Append(std::string("И:"_cp1251) + "word" + std::to_string(i));
        lines.Append(std::string("Д:"_cp1251) + (i % 10 == 0 ? "" : date));
        lines.Append(std::string("П:"_cp1251) + "1");
        lines.Append(std::string("О:"_cp1251));
        lines.Append("first side");
        lines.Append("second side");
    }
    header("Sentence", 4);
    std::string sentence;
    for (int w = 0; w < kSentenceWords; ++w) {
        sentence += "word" + std::to_string(w);
        sentence += w % 8 == 7 ? ", " : " ";
    }
    sentence.back() = '.';
    lines.Append(std::string("И:"_cp1251) + std::string("Длинное предложение"_cp1251));
    lines.Append(std::string("Д:"_cp1251));
    lines.Append(std::string("П:"_cp1251));
    lines.Append(std::string("О:"_cp1251));
    lines.Append(sentence);
    return lines;
}

void BM_CheckDateDiagramOf10000Cards(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(BenchLines());
    db.RebuildThemeList();
    db.SelectThemeRow(0);
    db.LoadCurrentTheme();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildCheckDateDiagram(CheckDatesOfTheme(db), db.Today()));
}
BENCHMARK(BM_CheckDateDiagramOf10000Cards)->Unit(benchmark::kMillisecond);

// Reading the card, dealing its shuffled words, moving all of them and judging the answer.
void BM_ShuffleAndCheckA40WordSentence(benchmark::State& state) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(BenchLines());
    db.RebuildThemeList();
    db.SelectThemeRow(1);
    db.LoadCurrentTheme();
    Random random(1);
    SilentDialogs dialogs;
    LanguageTexts texts;
    TrainingSession session(db, random, dialogs, texts);
    session.SetPractice(true);  // nothing written, so every round does the same work
    for (auto _ : state) {
        WordOrderExercise exercise(db, session, random, texts, {0}, {.practice = true});
        exercise.LoadCard();
        exercise.Board().MoveAllToAnswer();
        benchmark::DoNotOptimize(exercise.Judge());
    }
}
BENCHMARK(BM_ShuffleAndCheckA40WordSentence)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamarel

BENCHMARK_MAIN();
