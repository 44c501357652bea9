/*
 * Tests the card editor's pure row helpers: the row-count limits, move, insert and delete, the
 * one-column layout and the keyboard check. CardEditingStoreTest then checks KeepCardEdit and
 * DiscardCardEdit against a Database. The store tests build a file with Db(), open it, edit it,
 * write the bytes and reopen them, so each expectation covers a full write-and-read round trip.
 */
#include "model/learning/card_editing.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;

// Builds editor rows from pairs and passes them through MakeEditorRows, which pads or cuts them to
// count rows.
EditorRows Rows(std::vector<std::pair<std::string, std::string>> pairs, int count) {
    std::vector<CardRow> rows;
    for (auto& [first, second] : pairs) rows.push_back({first, second});
    return MakeEditorRows(std::move(rows), count);
}

std::vector<std::string> Firsts(const EditorRows& rows) {
    std::vector<std::string> firsts;
    for (const CardRow& row : rows) firsts.push_back(row.first);
    return firsts;
}

// The cases show the rule: zero and negative values give 20, small values rise to 3, and values
// above 99 are capped at 99.
TEST(CardEditing, RowsOfferedStayWithinTheEditorsRange) {
    struct Case {
        int value, offered;
    } cases[] = {{0, 20}, {-5, 20}, {1, 3}, {3, 3}, {45, 45}, {99, 99}, {150, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RowsOffered(c.value), c.offered);
    }
}

// Every command must leave exactly four rows. A move off either end returns false and keeps the
// order. Insert pushes the last row out, and delete appends an empty row.
TEST(CardEditing, RowCommandsKeepTheRowCount) {
    struct Case {
        const char* name;
        void (*command)(EditorRows&);
        std::vector<std::string> firsts;
    } cases[] = {
        {"down", [](EditorRows& r) { EXPECT_TRUE(MoveEditorRow(r, 1, 1)); }, {"a", "c", "b", "d"}},
        {"up", [](EditorRows& r) { EXPECT_TRUE(MoveEditorRow(r, 1, -1)); }, {"b", "a", "c", "d"}},
        {"up from row 0",
         [](EditorRows& r) { EXPECT_FALSE(MoveEditorRow(r, 0, -1)); },
         {"a", "b", "c", "d"}},
        {"down from the last",
         [](EditorRows& r) { EXPECT_FALSE(MoveEditorRow(r, 3, 1)); },
         {"a", "b", "c", "d"}},
        {"insert", [](EditorRows& r) { InsertEditorRow(r, 1); }, {"a", "", "b", "c"}},
        {"delete", [](EditorRows& r) { DeleteEditorRow(r, 1); }, {"a", "c", "d", ""}},
        {"delete the last", [](EditorRows& r) { DeleteEditorRow(r, 3); }, {"a", "b", "c", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRows rows = Rows({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, 4);
        c.command(rows);
        EXPECT_EQ(Firsts(rows), c.firsts);
        // Both sides travel together.
        for (const CardRow& row : rows) EXPECT_EQ(row.first.empty(), row.second.empty());
    }
}

TEST(CardEditing, TheEditorShowsEveryRowOfALongCard) {
    // The result is the larger of the two arguments, capped at 99: (5, 3) gives 5, (5, 8) gives 8
    // and (0, 120) gives 99.
    EXPECT_EQ(EditorRowCount(5, 3), 5);
    EXPECT_EQ(EditorRowCount(5, 8), 8);
    EXPECT_EQ(EditorRowCount(0, 120), 99);
}

TEST(CardEditing, AnEditorLongerThanTheCardIsPaddedAndAShorterOneCut) {
    EXPECT_EQ(Firsts(Rows({{"a", "1"}}, 3)), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(Firsts(Rows({{"a", "1"}, {"b", "2"}, {"c", "3"}}, 2)),
              (std::vector<std::string>{"a", "b"}));
}

// A card trained as a whole shows one text a row: the texts of the rows' second sides follow
// the first sides, and the card dialog's first text goes into the first cell.
TEST(CardEditing, OneColumnLayoutListsEveryTextOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> card;
        int count;
        std::optional<std::string> firstText;
        std::vector<std::string> firsts;
    };
    const std::vector<Case> cases = {
        {"pairs", {{"a", "1"}, {"b", "2"}}, 5, std::nullopt, {"a", "b", "1", "2", ""}},
        {"first texts only", {{"a", ""}, {"b", ""}}, 3, std::nullopt, {"a", "b", ""}},
        {"dialog text", {{"a", "1"}}, 3, std::string("new"), {"new", "1", ""}},
        {"dialog text on an empty card", {}, 3, std::string("new"), {"new", "", ""}},
        {"dialog text left empty", {{"a", ""}}, 3, std::string(""), {"", "", ""}},
        {"editor grows", {{"a", "1"}, {"b", "2"}}, 3, std::nullopt, {"a", "b", "1", "2"}},
        {"full editor unchanged", {{"a", "1"}, {"b", "2"}}, 2, std::nullopt, {"a", "b"}},
        {"a row without its first text in the middle",
         {{"a", "1"}, {"", "2"}, {"c", "3"}},
         5,
         std::nullopt,
         {"a", "1", "2", "c", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRows rows = Rows(c.card, c.count);
        LayOutOneColumn(rows, c.firstText);
        EXPECT_EQ(Firsts(rows), c.firsts);
        // The second sides are expected to be blank only when the layout left an empty last cell
        // or grew the editor past count. A full editor that did not grow may keep its old second
        // sides.
        if (c.firsts.back().empty() || c.firsts.size() > static_cast<std::size_t>(c.count)) {
            for (const CardRow& row : rows) EXPECT_EQ(row.second, "");
        }
    }
}

TEST(CardEditing, OnlyWordOrderCardsKeepTwoColumnsWhenTrainedAsAWhole) {
    // A true first argument gives one column unless the second argument is 2; a false first
    // argument never does.
    EXPECT_TRUE(EditedInOneColumn(true, 0));
    EXPECT_TRUE(EditedInOneColumn(true, 3));
    EXPECT_FALSE(EditedInOneColumn(true, 2));
    EXPECT_FALSE(EditedInOneColumn(false, 0));
}

// Only the first byte counts, so "[" passes while a leading digit, a cp1251 letter or an empty
// text fails.
TEST(CardEditing, TheKeyboardOfATextIsThatOfItsFirstCharacter) {
    EXPECT_TRUE(StartsWithLatinKey("dog"));
    EXPECT_TRUE(StartsWithLatinKey("[x]"));
    EXPECT_FALSE(StartsWithLatinKey(Cp1251("дом")));
    EXPECT_FALSE(StartsWithLatinKey("1a"));
    EXPECT_FALSE(StartsWithLatinKey(""));
}

class CardEditingStoreTest : public ::testing::Test {
  protected:
    // The fixed clock makes the date tag stamped by a kept edit exactly comparable.
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};

    // The theme is selected and the views refreshed before the card is selected, so CardLineOf(0)
    // resolves to the first card of theme "T".
    void Open(const std::string& fileBytes) {
        db.ReplaceLines(BaseLines::FromFileBytes(fileBytes));
        db.SelectThemeRow(0);
        db.RefreshViews(true);
        db.SelectCardRow(0);
    }
    std::string Tag(std::string_view tag) {
        // Reads a tag from the first card's header.
        return std::string(db.TagValue(db.CardLineOf(0), tag));
    }
};

// Whatever the editor held comes back after the file is written and read again: row order,
// empty sides, comments, markup characters and cp1251 letters; only rows with no text at all go.
TEST_F(CardEditingStoreTest, AKeptEditSurvivesWritingAndReadingTheFile) {
    Open(Db().theme("T").card("w", {"old", "alt"}, "20.01.01", "4", "2").card("next").fileBytes());
    const std::vector<CardRow> typed = {
        {"dog#a pet", "Hund"},
        {"", Cp1251("только вторая")},
        {"", ""},
        {"only first", ""},
        {"\x01"
         "bold\x02"
         " |line",
         Cp1251("ёлка#Ёж")},
        {"#", "x"},
        {"a:b", "  "},
    };
    // Keeping an edit stamps today's date, clears the passed and errors tags and marks the
    // database unsaved.
    KeepCardEdit(db, MakeEditorRows(typed, 20));
    EXPECT_EQ(Tag(tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(tags::kPassed), "");
    EXPECT_EQ(Tag(tags::kErrors), "");
    EXPECT_TRUE(db.UnsavedChanges());

    // Reopening from the written bytes proves the edit reached the file, not just memory.
    Open(db.Lines().ToFileBytes());
    const std::vector<CardRow> read = ReadCardRows(db, db.CardLineOf(0));
    // The fully empty typed row is gone, a blank second side "  " reads back empty and "a:b" reads
    // back as "a b".
    const std::vector<CardRow> expected = {
        {"dog#a pet", "Hund"},
        {"", Cp1251("только вторая")},
        {"only first", ""},
        {"\x01"
         "bold\x02"
         " |line",
         Cp1251("ёлка#Ёж")},
        {"", "x"},  // a text that is only an empty comment is an empty text
        {"a b", ""},
    };
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].first, expected[i].first);
        EXPECT_EQ(read[i].second, expected[i].second);
    }
    // The following card must not have absorbed any of the edited rows.
    EXPECT_EQ(ReadCardRows(db, db.CardLineOf(1)).size(), 0u);
}

// The editor shows at most kMaxCardRows rows and stops at an empty line; what it did not show
// must still be there after a kept edit, behind the edited rows.
TEST_F(CardEditingStoreTest, KeptEditLeavesTheLinesTheEditorDidNotShow) {
    std::vector<std::string> manyRows;
    // kMaxCardRows + 2 pairs, so the last two pairs lie beyond what the editor can show.
    for (int i = 0; i < kMaxCardRows + 2; ++i) {
        manyRows.push_back("f" + std::to_string(i));
        manyRows.push_back("s" + std::to_string(i));
    }
    struct Case {
        const char* name;
        std::vector<std::string> content;
        std::vector<std::string> unseen;  // the lines the editor does not show
    } cases[] = {
        {"more rows than the editor holds", manyRows, {"f99", "s99", "f100", "s100"}},
        {"lines after an empty line", {"a", "b", "", "kept", "too"}, {"", "kept", "too"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string_view> content(c.content.begin(), c.content.end());
        Open(Db().theme("T").card("w", content).card("next", {"x", "y"}).fileBytes());
        std::vector<CardRow> rows = ReadCardRows(db, db.CardLineOf(0));
        rows[0].first = "edited";
        // The editor is sized to at least 20 rows and to every row read.
        KeepCardEdit(db, MakeEditorRows(rows, EditorRowCount(20, static_cast<int>(rows.size()))));

        Open(db.Lines().ToFileBytes());
        EXPECT_EQ(ReadCardRows(db, db.CardLineOf(0))[0].first, "edited");
        const long card = db.CardLineOf(0), next = db.CardLineOf(1);
        std::vector<std::string> tail;
        // Collects the lines just before the next card's header, which is where the unseen lines
        // must end up.
        for (long i = next - static_cast<long>(c.unseen.size()); i < next; ++i)
            tail.emplace_back(db.Lines()[i]);
        EXPECT_EQ(tail, c.unseen);
        // The exact length shows that the edit neither dropped nor duplicated any line.
        EXPECT_EQ(next - card, static_cast<long>(1 + 3 + c.content.size()));  // И:, Д:, П:, О:
        // The next card still reads its single pair, so nothing spilled into it.
        EXPECT_EQ(ReadCardRows(db, next).size(), 1u);
    }
}

TEST_F(CardEditingStoreTest, DiscardPutsBackTheHeadwordAndTheChangeFlags) {
    Open(Db().theme("T").card("walk", {"a", "b"}, "20.01.01", "4").fileBytes());
    const std::string before = db.Lines().ToFileBytes();
    PendingCardEdit pending;
    // The pending edit records the headword and both change flags as they stood before the dialog.
    // Discarding restores them, so the bytes and flags match the state before the rename.
    pending.active = pending.dialogChange = pending.headwordChanged = true;
    pending.oldHeadword = "walk";
    pending.unsavedChanges = db.UnsavedChanges();
    pending.changedSinceSafetyCopy = db.ChangedSinceSafetyCopy();
    db.SetCardHeadword("run");
    DiscardCardEdit(db, pending);
    EXPECT_EQ(db.Lines().ToFileBytes(), before);
    EXPECT_FALSE(db.UnsavedChanges());
    EXPECT_FALSE(db.ChangedSinceSafetyCopy());
}

}  // namespace
}  // namespace tamarel
