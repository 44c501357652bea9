/*
 * Checks the list of test questions built from a database's rows and the statistics stored beside
 * the database. BuildTestQuestions picks the rows to ask and merges stored lines, keyed "theme
 * position#attempts#successes", into TestEntry values, counting lines it cannot place as lostRows.
 * TestMark and TestTakes choose rows by score. SaveTestStatistics and LoadTestQuestions write and
 * read the file, and TestOptions maps to six settings fields.
 */
#include "model/exercises/test_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::TempFolder;
using testing::ThemeHeaderValues;

class TestEntriesTest : public ::testing::Test {
  protected:
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};

    void Open(const Db& builder) {
        db.ReplaceLines(builder.lines());
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    // Turns entries into their stored text form for comparison.
    std::vector<std::string> Stored(const std::vector<TestEntry>& entries) {
        std::vector<std::string> forms;
        for (const TestEntry& entry : entries) forms.push_back(StoredForm(entry));
        return forms;
    }
};

TEST_F(TestEntriesTest, RowsAskedFollowTextLengthRunOrderAndTheChosenTheme) {
    ThemeHeaderValues ordered;
    ordered.runOrder = "1";
    // Theme 1 (run order 0): rows "a"/"bb" and "cc"/"c" are too short; "dd"/"ee" is asked.
    // Theme 2 (run order 1): only the card whose headword has "#" is asked.
    Open(Db().theme("One")
             .card("c1", {"a", "bb", "dd", "ee"})
             .card("c2", {"cc", "c", "ff", "gg"})
             .theme("Two", ordered)
             .card("plain", {"pp", "qq"})
             .card("typed#t", {"rr", "ss"}));
    struct Case {
        const char* name;
        int themeRow;
        std::vector<std::string> keys;
    } cases[] = {
        {"whole database", -1, {"1 3#", "1 7#", "2 3#"}},
        {"theme two alone asks every card", 1, {"2 1#", "2 3#"}},
        {"theme one alone", 0, {"1 3#", "1 7#"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stored(BuildTestQuestions(db, c.themeRow, "").entries), c.keys);
    }
}

// `line` indexes the database lines directly, here the line holding "two".
TEST_F(TestEntriesTest, EntriesPointAtTheRowsFirstLine) {
    Open(Db().theme("One").card("c1", {"one", "один", "two", "два"}));
    const auto list = BuildTestQuestions(db, -1, "");
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(db.Lines()[list.entries[1].line], "two");
}

// Neighbouring scores fall into different marks: 10/7 gives 4 but 10/6 gives 3, and 20/10 gives 3
// but 20/9 gives 2. No attempts gives mark 0.
TEST_F(TestEntriesTest, MarkCategoriesUseTheSinglePrecisionScore) {
    struct Case {
        int attempts, successes, mark;
    } cases[] = {
        {0, 0, 0},  {2, 0, 2},  {2, 1, 3}, {10, 7, 4}, {10, 6, 3},
        {10, 9, 5}, {10, 8, 4}, {1, 1, 5}, {20, 9, 2}, {20, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attempts) + "/" + std::to_string(c.successes));
        EXPECT_EQ(TestMark(c.attempts, c.successes), c.mark);
    }
}

TEST_F(TestEntriesTest, MarkOptionsNeverTakeRowsNeverAsked) {
    const TestEntry fresh{"1 1", 5, 0, 0};
    const TestEntry poor{"1 3", 7, 4, 1};  // score 1.25: mark 2
    const TestEntry good{"1 5", 9, 2, 2};  // mark 5
    TestOptions marks2;
    // The four flags select marks 2 to 5 in order, so this selects mark 2 alone.
    marks2.marks = {true, false, false, false};
    TestOptions all;
    all.allRows = true;
    EXPECT_FALSE(TestTakes(fresh, marks2));
    EXPECT_TRUE(TestTakes(poor, marks2));
    EXPECT_FALSE(TestTakes(good, marks2));
    EXPECT_TRUE(TestTakes(fresh, all));
}

// Theme One's card gives keys 1 1, 1 3 and 1 5, and theme Two gives 2 1. Stored lines are matched
// to these keys in order. A line that is out of order, damaged, truncated, has more successes than
// attempts, names a missing row, or only partly matches a key is counted lost, and its row starts
// fresh as "#".
TEST_F(TestEntriesTest, StoredStatisticsArePlacedInStepWithTheDatabase) {
    Open(Db().theme("One")
             .card("c", {"aa", "bb", "cc", "dd", "ee", "ff"})
             .theme("Two")
             .card("d", {"gg", "hh"}));
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> stored;
        int lost;
    } cases[] = {
        {"in order",
         "1 1#3#2\r\n1 3#\r\n1 5#1#0\r\n2 1#4#4\r\n",
         {"1 1#3#2", "1 3#", "1 5#1#0", "2 1#4#4"},
         0},
        {"missing file", "", {"1 1#", "1 3#", "1 5#", "2 1#"}, 0},
        {"a line out of order loses its row only",
         "1 5#1#0\r\n1 3#2#2\r\n2 1#4#4\r\n",
         {"1 1#", "1 3#", "1 5#1#0", "2 1#4#4"},
         1},
        {"a damaged line",
         "1 1#3#2\r\nrubbish\r\n1 5#x#0\r\n2 1#4#4\r\n",
         {"1 1#3#2", "1 3#", "1 5#", "2 1#4#4"},
         2},
        {"cut short in the middle of a line",
         "1 1#3#2\r\n1 3#5",
         {"1 1#3#2", "1 3#", "1 5#", "2 1#"},
         1},
        {"more successes than attempts", "1 1#1#2\n", {"1 1#", "1 3#", "1 5#", "2 1#"}, 1},
        {"a row that is gone", "1 1#3#2\r\n3 1#2#2\r\n", {"1 1#3#2", "1 3#", "1 5#", "2 1#"}, 1},
        {"a key must match whole", "1 11#3#2\r\n", {"1 1#", "1 3#", "1 5#", "2 1#"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestQuestionList list = BuildTestQuestions(db, -1, c.file);
        EXPECT_EQ(Stored(list.entries), c.stored);
        EXPECT_EQ(list.lostRows, c.lost);
    }
}

TEST_F(TestEntriesTest, StatisticsFileIsNamedAfterTheDatabaseAndTheTheme) {
    // The database extension is replaced by "._" and the theme number.
    EXPECT_EQ(TestStatisticsPath("/d/DBEngl.tl", 0), std::filesystem::path("/d/DBEngl._0"));
    EXPECT_EQ(TestStatisticsPath("/d/DBEngl.tl", 3), std::filesystem::path("/d/DBEngl._3"));
}

// Saving writes every entry's stored form with CRLF endings, replacing the old content whole. The
// file reads back to equal entries with nothing lost.
TEST_F(TestEntriesTest, SavedStatisticsReadBackAndReplaceTheFileWhole) {
    Open(Db().theme("One").card("c", {"aa", "bb", "cc", "dd"}));
    TempFolder folder;
    const auto path = folder / "DB._0";
    folder.Write("DB._0", "old\r\n");
    std::vector<TestEntry> entries = BuildTestQuestions(db, -1, "").entries;
    entries[1].attempts = 3;
    entries[1].successes = 1;
    ASSERT_EQ(SaveTestStatistics(path, entries), "");
    EXPECT_EQ(folder.Read("DB._0"), "1 1#\r\n1 3#3#1\r\n");
    const TestQuestionList again = LoadTestQuestions(db, -1, path);
    EXPECT_EQ(again.entries, entries);
    EXPECT_EQ(again.lostRows, 0);
    // Any other file left in the folder after saving makes the test fail.
    int leftovers = 0;
    for (const auto& item : std::filesystem::directory_iterator(folder.path()))
        leftovers += item.path().filename() != "DB._0";
    EXPECT_EQ(leftovers, 0);
}

TEST_F(TestEntriesTest, OptionsRoundTripThroughTheSettingsFields) {
    const std::array<bool, 6> stored{false, true, false, true, false, true};
    EXPECT_EQ(TestOptions::FromSettings(stored).ToSettings(), stored);
    // Only the last of the six fields set does not count as a row option.
    EXPECT_TRUE(TestOptions::FromSettings(stored).AnyRowOption());
    EXPECT_FALSE(
        TestOptions::FromSettings({false, false, false, false, false, true}).AnyRowOption());
}

}  // namespace
}  // namespace tamarel
