// The theme and card lists of the main window over two themes of 10 000 cards: painting the
// visible rows of the card list, switching between the two themes (loading the cards, reading
// the rows again and painting them), and a first-letter jump through 10 000 rows. The goals:
// a paint and a switch each well inside one frame (16 ms), a jump under 1 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/lists_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <QApplication>
#include <QImage>

#include "model/database/jump_to_initial.h"
#include "model/language/cp1251_literal.h"
#include "model/shell/app_state.h"
#include "ui/database/card_list.h"
#include "ui/database/theme_list.h"

namespace tamarel {
namespace {

constexpr int kCardsPerTheme = 10000;
constexpr QSize kListSize(281, 620);  // about 29 rows of a maximised card list

BaseLines TwoBigThemes() {
    BaseLines lines;
    int card = 0;
    for (int theme = 0; theme < 2; ++theme) {
        lines.Append("L:Theme " + std::to_string(theme));
        for (auto header : {"I:", "T:0", "F:Verdana", "S:10", "C:0", "M:20", "R:3", "A:2", "D:6",
                            "P:#                    Arial#0#204Verdana#0919", "Y:0"})
            lines.Append(header);
        for (int i = 0; i < kCardsPerTheme; ++i, ++card) {
            std::string headword = std::string("И:"_cp1251) + (card % 3 ? "word" : "`look` after") +
                                   std::to_string(card) + " [w\xA4:d]";
            if (card % 11 == 0) headword += "~" + std::to_string(card);
            lines.Append(headword);
            lines.Append(std::string("Д:"_cp1251) + "26." + std::to_string(1 + card % 12) + "." +
                         std::to_string(1 + card % 28));
            lines.Append(std::string("П:"_cp1251) + std::to_string(card % 5));
            lines.Append(std::string("О:"_cp1251) + (card % 7 == 0 ? "1" : ""));
            lines.Append(std::string("слово номер "_cp1251) + std::to_string(card));
        }
    }
    return lines;
}

// The two lists wired to the database as the main window wires them.
struct Lists : DatabaseViews {
    FixedClock clock{CivilDate{2026, 12, 12}};
    AppState state{clock, ProgramFilesIn(std::filesystem::temp_directory_path()), 1};
    QWidget window;
    ThemeList themes{state, [](const std::string&) { return nullptr; }, &window};
    CardList cards{state, [](const std::string&) { return nullptr; }, &window};

    Lists() {
        state.db.ReplaceLines(TwoBigThemes());
        state.db.SetViews(this);
        themes.SetCardList(&cards);
        cards.SetThemeList(&themes);
        themes.resize(kListSize.width(), 140);
        cards.resize(kListSize);
        state.db.RefreshViews(true);
        window.resize(kListSize.width(), kListSize.height() + 150);
        cards.move(0, 150);
        window.show();
        cards.setFocus();
        cards.FocusMovedTo(&cards);  // the card list is active, its rows in their colours
        QApplication::processEvents();
    }
    void ThemeListChanged() override { themes.Reload(); }
    void CardListChanged() override { cards.Reload(); }

    void PaintCards(QImage& image) { cards.viewport()->render(&image); }
};

void BM_PaintVisibleCardRows(benchmark::State& state) {
    Lists lists;
    QImage image(kListSize, QImage::Format_ARGB32_Premultiplied);
    lists.cards.SelectRow(kCardsPerTheme / 2);  // somewhere in the middle of the theme
    for (auto _ : state) lists.PaintCards(image);
    state.counters["rows"] = lists.cards.viewport()->height() / 21.0;
}

void BM_SwitchBetweenTwoBigThemes(benchmark::State& state) {
    Lists lists;
    QImage image(kListSize, QImage::Format_ARGB32_Premultiplied);
    int theme = 0;
    for (auto _ : state) {
        theme = 1 - theme;
        lists.themes.SelectRow(theme);  // loads the theme's cards into the card list
        lists.PaintCards(image);
    }
    state.counters["cards"] = lists.state.db.CardCount();
}

void BM_JumpToInitialThrough10000Rows(benchmark::State& state) {
    Lists lists;
    const Database& db = lists.state.db;
    // No headword begins with "z": every row is looked at, as in the longest jump.
    for (auto _ : state) {
        auto row = JumpToInitial('z', 0, db.CardCount(), 0,
                                 [&db](int r) { return db.CardTitleAt(r); });
        benchmark::DoNotOptimize(row);
    }
}

BENCHMARK(BM_PaintVisibleCardRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchBetweenTwoBigThemes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JumpToInitialThrough10000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamarel
