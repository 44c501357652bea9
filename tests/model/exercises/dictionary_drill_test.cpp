/*
 * Tests the dictionary drill: the level text chosen by a per-cent position, the stretch the dialog
 * shows and how many dictionary lines it covers, the stretch as first and last line, splitting a
 * line into headword and article, and DrillDictionary, which reads its file once per run. Stretch
 * sizes are computed in single precision, so some cases expect a line fewer than exact arithmetic
 * gives.
 */
#include "model/exercises/dictionary_drill.h"

#include <gtest/gtest.h>

#include <string>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

TEST(DictionaryDrill, LevelTextsFollowThePerCentPosition) {
    const struct {
        int percent, text;
    } cases[] = {{0, 816},  {70, 816}, {71, 817}, {80, 817},
                 {81, 818}, {90, 818}, {91, 819}, {100, 819}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(DrillLevelText(c.percent), c.text);
    }
}

TEST(DictionaryDrill, TheDialogShowsTheStretchPulledBackToEndAt100) {
    const struct {
        // Only a stretch running past 100 is moved back: 81 + 20 = 101 becomes 80..100, while 79 +
        // 20 = 99 stays; position is reported equal to start.
        const char* name;
        std::size_t lines;
        int position, page;
        int start, end;
        long count;
    } cases[] = {
        // The dialog's first look: position 81 with size 20 shows 80 % to 100 %.
        {"first look", 3019, 81, 20, 80, 100, 3019 - 2415},
        {"middle stretch", 3019, 10, 20, 10, 30, 603},
        {"whole dictionary", 3019, 0, 100, 0, 100, 3019},
        {"ending at 99 is not pulled to the end", 200, 79, 20, 79, 99, 40},
        // 70 × 0.01 in single precision is 0.69999999: ten per cent are six lines, not seven.
        {"single precision", 70, 10, 10, 10, 20, 6},
        {"three lines, no line in the stretch", 3, 0, 20, 0, 20, 0},
        {"three lines, the last fifth", 3, 81, 20, 80, 100, 1},
        {"empty dictionary", 0, 50, 20, 50, 70, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrillRangeView view = DrillRangeOf(c.position, c.page, c.lines);
        EXPECT_EQ(view.position, c.start);
        EXPECT_EQ(view.start, c.start);
        EXPECT_EQ(view.end, c.end);
        EXPECT_EQ(view.lines, c.count);
    }
}

TEST(DictionaryDrill, StretchInLinesTakesThePerCentInSinglePrecision) {
    const struct {
        const char* name;
        std::size_t lines;
        int start, size;
        long first, last;
    } cases[] = {
        // 80 and 20 run to the last line whatever the rounding of the size.
        {"80/20 runs to the end", 3019, 80, 20, 2415, 3018},
        {"80/20 on round numbers", 200, 80, 20, 160, 199},
        // 10 and 20 take trunc(20 x) lines from line trunc(10 x) on.
        {"10/20 takes its own lines", 3019, 10, 20, 301, 301 + 603 - 1},
        {"79/20 stops before the end", 200, 79, 20, 158, 197},
        {"single precision starts a line early", 70, 10, 10, 6, 11},
        {"whole dictionary", 3019, 0, 100, 0, 3018},
        {"fewer than five lines", 3, 80, 20, 2, 2},
        {"a stretch of no line", 3, 10, 20, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // last is first plus the line count minus one, so a stretch of no line gives last one
        // below first, 0 and -1.
        const DrillStretch stretch = DrillStretchOf(c.lines, c.start, c.size);
        EXPECT_EQ(stretch.first, c.first);
        EXPECT_EQ(stretch.last, c.last);
    }
}

TEST(DictionaryDrill, LineSplitsIntoHeadwordAndArticle) {
    const struct {
        const char* name;
        const char* line;
        int side;
        bool clean;
        const char* text;
        const char* brackets;
    } cases[] = {
        {"headword with its transcription", "horse  [h@o:s] _n. loshad'", 1, false,
         " horse  [h@o:s]", ""},
        {"headword cleaned", "horse  [h@o:s] _n. loshad'", 1, true, " horse", "[h@o:s]"},
        {"article after the transcription", "horse  [h@o:s] _n. loshad'", 0, false, " n. loshad'",
         ""},
        {"article cleaned of accents", "dog  [d`og] _n. sob^aka @pes\\", 0, true, " n. sobaka pes",
         ""},
        {"no transcription: up to the two blanks", "house bound  _a. doma {fig.}", 1, false,
         " house bound", ""},
        {"no transcription: the rest", "house bound  _a. doma {fig.}", 0, true, " a. doma {fig.}",
         ""},
        {"one blank only", "yes da", 1, false, " yes", ""},
        {"one blank only, article", "yes da", 0, false, "da", ""},
        {"no blank at all", "word", 1, false, " ", ""},
        {"no blank at all, article", "word", 0, false, "word", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DictionarySide side = SplitDictionaryLine(c.line, c.side, c.clean);
        EXPECT_EQ(side.text, c.text);
        EXPECT_EQ(side.brackets, c.brackets);
    }
}

TEST(DictionaryDrill, DictionaryIsReadOnceInFileOrderAndAgainAfterAFailure) {
    testing::TempFolder folder;
    DrillDictionary dictionary;
    // A missing file fails and leaves the dictionary unloaded, so a later call tries again.
    EXPECT_FALSE(dictionary.LoadIfNeeded(folder / "dict1.txt"));
    EXPECT_FALSE(dictionary.Loaded());

    folder.Write("dict1.txt", "zebra  [z]\r\napple  [a]\r\nmango  [m]");
    // Lines keep file order, unsorted, lose their CRLF, and the last line is kept without an
    // ending.
    ASSERT_TRUE(dictionary.LoadIfNeeded(folder / "dict1.txt"));
    ASSERT_EQ(dictionary.LineCount(), 3u);
    EXPECT_EQ(dictionary.Line(0), "zebra  [z]");
    EXPECT_EQ(dictionary.Line(2), "mango  [m]");

    // A changed file is not read again during the run.
    folder.Write("dict1.txt", "one\r\n");
    // Once loaded, the call reports success without rereading, so the line count stays 3.
    EXPECT_TRUE(dictionary.LoadIfNeeded(folder / "dict1.txt"));
    EXPECT_EQ(dictionary.LineCount(), 3u);
}

}  // namespace
}  // namespace tamarel
