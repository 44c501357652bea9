/*
 * Tests how a word is chosen for the prompter and turned into display lines, and how the list of
 * shown words is kept on disk. Choosing calls a card getter by index together with a seeded
 * Random, so the results repeat from run to run. The list ignores additions until LoadIfNeeded has
 * run, drops the oldest entries past its size, and saves to a file named after the document.
 */
#include "model/prompter/podkid_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"
#include "model/shell/random.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

// When the text is too long, it is cut at the last blank within the first width characters,
// trailing blanks are dropped and "..." is added; if there is no blank, it is cut hard at the
// width. For example, the first 20 characters of case 3 end in "four f", so the cut falls after
// "four".
TEST(PodkidWords, TranslationIsCutAtTheLastBlankWithDots) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"short", 20, "short"},
        {"exactly twenty chars", 20, "exactly twenty chars"},
        {"one two three four five six", 20, "one two three four..."},
        {"one two three four  five", 20, "one two three four..."},
        {"one two three fourfive", 20, "one two three..."},
        {"abcdefghijklmnopqrstuvwxyz", 20, "abcdefghijklmnopqrst..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CutTranslation(c.text, c.width), c.expected);
    }
}

// The choice holds the card index, so 1 shows that the card with no translated row was never
// taken.
TEST(PodkidWords, RowModeTakesARowWithATranslation) {
    // Card 0 has only rows without translation, card 1 one good row among empty ones.
    const std::vector<PodkidCard> cards{
        {"empty", {{"a", ""}, {"b", ""}}},
        {"good", {{"x", ""}, {"go", std::string("идти"_cp1251)}, {"y", ""}}},
    };
    Random random(7);
    // Twenty draws with one Random instance check that the empty card and the empty rows are
    // passed over on every draw.
    for (int i = 0; i < 20; ++i) {
        const PodkidChoice choice = ChooseThemeWord(
            2, [&](int row) { return cards[row]; }, false, random);
        EXPECT_EQ(choice, (PodkidChoice{1, "go", std::string("идти"_cp1251)}));
    }
}

// Whole card mode uses the card's head as the word. Rows are scanned in order, first text then
// second, for the first text that holds '#'. A one-row card gives its first text, and a '~' in the
// first row is replaced by the commented text.
TEST(PodkidWords, WholeCardModeTakesTheFirstCommentedText) {
    struct Case {
        const char* name;
        PodkidCard card;
        const char* word;
        const char* translation;
    };
    const Case cases[] = {
        {"first commented text",
         {"head", {{"plain", "plain"}, {"x", "a#note"}, {"b#c", "d"}}},
         "head",
         "a#note"},
        {"one row: its first text", {"head", {{"only", "other"}}}, "head", "only"},
        {"template", {"head", {{"I ~ it", "x"}, {"see#n", "y"}}}, "head", "I see it#n"},
        {"nothing commented: the last attempt", {"head", {{"a", "b"}, {"c", "d"}}}, "head", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(1);
        const PodkidChoice choice = ChooseThemeWord(
            1, [&](int) { return c.card; }, true, random);
        EXPECT_EQ(choice.word, c.word);
        EXPECT_EQ(choice.translation, c.translation);
    }
}

// A foreign word with a transcription is split into the word and the bracketed part, and the
// comment after '#' is dropped. For a native question, the lines are built from the answer, so the
// foreign word still comes first.
TEST(PodkidWords, LinesShowTheForeignWordFirst) {
    struct Case {
        const char* name;
        PodkidChoice choice;
        PrompterLines expected;
    };
    const Case cases[] = {
        {"foreign question",
         {0, "house [haus]#comment", std::string("дом, здание#n"_cp1251)},
         {"house", "[haus]", std::string("дом, здание"_cp1251)}},
        {"native question",
         {0, std::string("дом"_cp1251), "house [haus]"},
         {"house", "[haus]", std::string("дом"_cp1251)}},
        {"markup removed from line 3",
         {0, "go", std::string("@идти@ ^x^"_cp1251)},
         {"go", "", std::string("идти x"_cp1251)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PodkidLines(c.choice, 100), c.expected);
    }
}

TEST(PodkidWords, ListKeepsTheLastEntriesUpToItsSize) {
    testing::TempFolder folder;
    // FileFor keeps the name and changes the extension to ".pi1".
    const auto file = PodkidList::FileFor(folder / "DBEngl.tl");
    EXPECT_EQ(file.filename(), "DBEngl.pi1");
    PodkidList list;
    // This entry is ignored because the list has not been loaded yet.
    list.Add({"lost", "", ""}, 3);
    EXPECT_TRUE(list.Entries().empty()) << "not in use before it is loaded";
    // An empty string means success, even when there is no file to read yet.
    EXPECT_EQ(list.LoadIfNeeded(file, 3), "");
    for (const char* word : {"one", "two", "two", "three", "four"})
        list.Add({word, "[t]", " x "}, 3);
    // Entries are word#transcription#translation with each part trimmed, and with a size of 3 only
    // the last three remain.
    EXPECT_EQ(list.Entries(), (std::deque<std::string>{"two#[t]#x", "three#[t]#x", "four#[t]#x"}));
    EXPECT_TRUE(list.Full(3));
    EXPECT_FALSE(list.Full(4));
    EXPECT_EQ(list.Save(file), "");

    PodkidList again;
    // Loading with a smaller size keeps only the newest two saved entries.
    EXPECT_EQ(again.LoadIfNeeded(file, 2), "");
    EXPECT_EQ(again.Entries(), (std::deque<std::string>{"three#[t]#x", "four#[t]#x"}));
    // After ChangeLimit(10, 20) the list is empty.
    again.ChangeLimit(10, 20);
    EXPECT_TRUE(again.Entries().empty());
}

}  // namespace
}  // namespace tamarel
