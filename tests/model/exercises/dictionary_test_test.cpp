/*
 * Checks the dictionary self-test model, which reads dictionary lines and their stored results.
 * SplitDictionaryLine turns a line into headword or article text. PrepareDictionaryTest reads a
 * stretch of the results file into TestEntry values, and SaveDictionaryResults writes the answered
 * stretch back. DictionaryTestTexts and TestSession turn entries into questions, and
 * ChooseQuestionOrAsk decides whether a session can start at all.
 */
#include "model/exercises/dictionary_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exercises/dictionary_drill.h"
#include "model/shell/random.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::TempFolder;

// Side 1 is the headword and side 0 the article. Splitting happens at the first double blank, or
// at a single blank when there is none, and a line with no blank is all article. Headword text
// keeps a leading blank. With `clean`, the transcription moves into `brackets` (" go" plus
// "[g@u]"), and backtick and backslash markup is dropped.
TEST(DictionaryTestTest, LinesSplitIntoHeadwordAndArticle) {
    struct Case {
        const char* name;
        std::string line;
        int side;
        bool clean;
        std::string text, brackets;
    } cases[] = {
        {"headword up to the transcription", "go [g@u]  _v. идти", 1, false, " go [g@u]", ""},
        {"article after the transcription", "go [g@u]  _v. идти", 0, false, "  v. идти", ""},
        {"clean headword", "go [g@u]  _v. идти", 1, true, " go", "[g@u]"},
        {"headword up to two blanks", "cat  кошка", 1, false, " cat", ""},
        {"article after two blanks", "cat  кошка", 0, false, " кошка", ""},
        {"one blank only", "dog собака", 1, false, " dog", ""},
        {"no blank: all article", "word", 0, false, "word", ""},
        {"no blank: empty headword", "word", 1, false, " ", ""},
        {"markup goes when clean", "`big`  \\большой\\", 0, true, " большой", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Line and expectation both pass through Cp1251, so the comparison is made in the same
        // encoding the dictionary uses.
        const DictionarySide got = SplitDictionaryLine(Cp1251(c.line), c.side, c.clean);
        EXPECT_EQ(got.text, Cp1251(c.text));
        // Only the clean cases fill `brackets`, so the field is checked there alone.
        if (c.clean) {
            EXPECT_EQ(got.brackets, c.brackets);
        }
    }
}

// The results file sits beside the dictionary, with the extension replaced by "._0".
TEST(DictionaryTestTest, ResultsFileIsNamedAfterTheDictionary) {
    EXPECT_EQ(DictionaryResultsPath("/p/DICT/dict1.txt"),
              std::filesystem::path("/p/DICT/dict1._0"));
}

TEST(DictionaryTestTest, StretchTakesStoredResultsOnlyFromAFileOfTheRightLength) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string file;  // empty: no file
        std::vector<std::string> entries;
        int lost;
    } cases[] = {
        {"no file", "", {"#", "#", "#"}, 0},
        {"right length", "#\r\n#2#1\r\n#\r\n#5#5\r\n#\r\n#\r\n", {"#2#1", "#", "#5#5"}, 0},
        {"another length starts afresh", "#\r\n#2#1\r\n", {"#", "#", "#"}, 1},
        {"a damaged line in the stretch",
         "#\r\n#2#x\r\n#\r\n#5#5\r\n#\r\n#\r\n",
         {"#", "#", "#5#5"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "dict1._0";
        // Each case starts without the file the previous case wrote.
        std::filesystem::remove(path);
        if (!c.file.empty()) folder.Write("dict1._0", c.file);
        const DictionaryTest test = PrepareDictionaryTest(path, 6, 1, 3);
        std::vector<std::string> stored;
        for (const TestEntry& e : test.entries) stored.push_back(StoredForm(e));
        EXPECT_EQ(stored, c.entries);
        EXPECT_EQ(test.lostRows, c.lost);
        // firstLine stays at the requested start whatever the file held.
        EXPECT_EQ(test.firstLine, 1u);
    }
}

TEST(DictionaryTestTest, SavingWritesTheStretchAndKeepsTheOtherLinesAsRead) {
    TempFolder folder;
    const auto path = folder.Write("dict1._0", "#9#9\r\nodd\r\n#\r\n#\r\n");
    DictionaryTest test = PrepareDictionaryTest(path, 4, 2, 3);
    ASSERT_EQ(test.entries.size(), 2u);
    std::vector<TestEntry> answered = test.entries;
    answered[1].attempts = 3;
    answered[1].successes = 2;
    // An empty string from SaveDictionaryResults means the write succeeded.
    EXPECT_EQ(SaveDictionaryResults(path, test, answered), "");
    EXPECT_EQ(folder.Read("dict1._0"), "#9#9\r\nodd\r\n#\r\n#3#2\r\n");
}

// With 4 lines and a count of 99 the stretch holds all 4. ChooseQuestionOrAsk refuses the session
// and reports the count through the "%d" template ("only 4"), without asking the "all?" question.
TEST(DictionaryTestTest, ADictionaryOfFewerThanFiveLinesCannotBeTested) {
    TempFolder folder;
    const std::vector<std::string> lines = {"a  b", "c  d", "e  f", "g  h"};
    DictionaryTest test = PrepareDictionaryTest(folder / "d._0", lines.size(), 0, 99);
    EXPECT_EQ(test.entries.size(), 4u);
    DictionaryTestTexts texts([&](std::size_t i) { return std::string_view(lines[i]); },
                              test.firstLine);
    Random random(1);
    TestSession session(test.entries, texts, random);
    session.allRowsAlways = true;
    testing::ScriptedDialogs dialogs;
    EXPECT_FALSE(ChooseQuestionOrAsk(session, dialogs, {"", "all?", "only %d"}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "only 4");
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST(DictionaryTestTest, QuestionShowsTheLineUncleanedAndAnswersClean) {
    const std::vector<std::string> lines = {"one [wVn]  один", "two  два",   "three  три",
                                            "four  четыре",    "five  пять", "six  шесть"};
    DictionaryTestTexts texts([&](std::size_t i) { return std::string_view(lines[i]); }, 0);
    const TestEntry first{"", 0};
    EXPECT_EQ(texts.Question(first, 1), "one [wVn]");
    EXPECT_EQ(texts.Plain(first, 1), " one");
    EXPECT_EQ(texts.Question(first, 0), "один");
}

}  // namespace
}  // namespace tamarel
