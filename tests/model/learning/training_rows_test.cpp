/*
 * Tests reading card rows from a Database and the transformations applied for training. These are
 * splitting pairs into single-text rows, filling "~" templates while recording the red-range
 * positions of the inserted pieces, sentence form and question text.
 */
#include "model/learning/training_rows.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;

TEST(TrainingRowsTest, CardRowsAreReadInPairsUpToAnEmptyLine) {
    FixedClock clock(CivilDate{2026, 12, 12});
    Database db(clock);
    db.ReplaceLines(
        Db().theme("T").card("a", {"one", "eins", "two", "", "three"}).card("b", {"x"}).lines());
    db.SelectThemeRow(0);
    db.RefreshViews(true);
    auto rows = ReadCardRows(db, db.CardLineOf(0));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "one");
    EXPECT_EQ(rows[0].second, "eins");
    EXPECT_EQ(rows[1].first, "two");
    EXPECT_EQ(rows[1].second, "");
    rows = ReadCardRows(db, db.CardLineOf(1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].second, "");
}

TEST(TrainingRowsTest, WholeCardModeGivesEveryTextARow) {
    // The first sides come first, then the non-blank second sides; the blank " " is skipped. Each
    // resulting row holds the same text on both sides.
    auto rows = SplitIntoTexts({{"go#right", "gehen"}, {"went", " "}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, "go#right");
    EXPECT_EQ(rows[0].second, "go#right");
    EXPECT_EQ(rows[1].first, "went");
    EXPECT_EQ(rows[2].first, "gehen");
    EXPECT_EQ(rows[2].second, "gehen");
}

TEST(TrainingRowsTest, TemplatesAreFilledPieceByPiece) {
    struct Case {
        // Each "~" takes the next "~"-separated piece, and a "#" comment is appended at the end.
        // Ranges are 1-based start and end-after positions: "go" spans 3#5# and "school" spans
        // 9#15#. A missing piece fills empty (7#7#), and surplus pieces stay in the last slot.
        std::string_view templ, filler, text, ranges;
    } cases[] = {
        {"I ~ to ~.", "go~school#right", "I go to school.#right", "3#5#9#15#"},
        {"a ~ b ~", "x", "a x b ", "3#4#7#7#"},
        {"~!", "one~two", "one~two!", "1#8#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filler));
        auto filled = FillTemplate(c.templ, c.filler);
        EXPECT_EQ(filled.text, c.text);
        EXPECT_EQ(filled.ranges, c.ranges);
    }
    std::vector<CardRow> rows = {
        {"He ~ home.", "He ~ home."}, {"goes#", "goes#"}, {"went", "went"}};
    // A row containing "~" is a template, and the following rows are its fillers. The template row
    // itself disappears, and each filled row keeps its ranges in the second side.
    ExpandTemplateRows(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "He goes home.#");
    EXPECT_EQ(rows[0].second, "4#8#");
    EXPECT_EQ(rows[1].first, "He went home.");
}

TEST(TrainingRowsTest, SentenceFormAndQuestionText) {
    // Trailing blanks are trimmed, and a period is added only after a capitalised text that lacks
    // end punctuation.
    EXPECT_EQ(SentenceForm("Go home  "), "Go home.");
    EXPECT_EQ(SentenceForm("Go home!"), "Go home!");
    EXPECT_EQ(SentenceForm("go home"), "go home");
    EXPECT_EQ(SentenceForm(Cp1251("Дом")), Cp1251("Дом."));
    // Markup and the comment are dropped from the caption, and the bracketed transcription moves
    // into phone.
    auto q = QuestionTextOf("`cat` [kat] @pet@#comment");
    EXPECT_EQ(q.caption, "cat pet");
    EXPECT_EQ(q.phone, "[kat]");
}

}  // namespace
}  // namespace tamarel
