/*
 * Tests the editing operations against a Database: moving themes, cards and single texts, deleting
 * into a Trash folder, storing new or renamed themes and cards, clearing results and storing
 * notes. Questions and messages go through ScriptedDialogs, whose recorded texts and buttons are
 * checked, and files land in a TempFolder. The fixture clears the change flags before any
 * selection, so each test can tell whether an operation marked the file as changed.
 */
#include "model/database/editing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/numbered_texts.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ScriptedDialogs;
using testing::TempFolder;

constexpr CivilDate kToday{2026, 12, 12};

// Theme A holds four cards with two, one, three (the last one empty) and no texts; B holds one
// card and C holds none.
Db ThreeThemes() {
    return Db()
        .theme("A")
        .card("a1", {"a1", "а1"})
        .card("a2", {"a2"})
        .card("a3", {"a3", "а3", ""})
        .card("a4")
        .theme("B")
        .card("b1", {"b1"})
        .theme("C");
}

class EditingTest : public ::testing::Test {
  protected:
    FixedClock clock{kToday};
    Database db{clock};
    ScriptedDialogs dialogs;
    LanguageTexts texts = testing::NumberedTexts();
    TempFolder folder;

    void Open(const Db& builder, int themeRow = 0, int cardRow = 0) {
        db.ReplaceLines(builder.lines());
        db.StartFile(true, {});  // change flags off
        db.SelectThemeRow(themeRow);
        db.RefreshViews(true);
        // The focus is given before the row is chosen, so the chosen card row becomes the current
        // one.
        db.SetCardListFocused(true);
        db.SelectCardRow(cardRow);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < db.Lines().size(); ++i) out.emplace_back(db.Lines()[i]);
        return out;
    }
    std::vector<std::string> ThemeNames() const {
        std::vector<std::string> out;
        for (int r = 0; r < db.ThemeCount(); ++r) out.emplace_back(db.ThemeNameAt(r));
        return out;
    }
    std::vector<std::string> CardTitles() const {
        std::vector<std::string> out;
        for (int r = 0; r < db.CardCount(); ++r) out.emplace_back(db.CardTitleAt(r));
        return out;
    }
    // Sorting both sides shows that a move only reordered lines, adding and losing none.
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(EditingTest, MovingThemesKeepsEveryLine) {
    struct Case {
        int current, first, last;
        bool up, moved;
        std::vector<std::string> names;
        int currentAfter;
    };
    // currentAfter follows the current theme to its new row. A block moves only when there is room
    // beyond it, so moving all three themes fails.
    const Case cases[] = {
        {0, 0, 0, true, false, {"A", "B", "C"}, 0},   // the first theme cannot go up
        {2, 2, 2, false, false, {"A", "B", "C"}, 2},  // the last theme cannot go down
        {1, 1, 1, true, true, {"B", "A", "C"}, 0},
        {0, 0, 0, false, true, {"B", "A", "C"}, 1},
        {2, 2, 2, true, true, {"A", "C", "B"}, 1},
        {1, 1, 2, true, true, {"B", "C", "A"}, 0},  // a block of two
        {0, 0, 1, false, true, {"C", "A", "B"}, 1},
        {1, 0, 2, true, false, {"A", "B", "C"}, 1},  // everything selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last << (c.up ? " up" : " down"));
        Open(ThreeThemes(), c.current);
        const auto before = Lines();
        EXPECT_EQ(MoveThemes(db, c.first, c.last, c.up), c.moved);
        EXPECT_EQ(ThemeNames(), c.names);
        EXPECT_EQ(Sorted(Lines()), Sorted(before));
        EXPECT_EQ(db.ThemeRow(), c.currentAfter);
        // Only a move that happened marks the file as changed; a refused one leaves every line in
        // place.
        EXPECT_EQ(db.UnsavedChanges(), c.moved);
        if (!c.moved) {
            EXPECT_EQ(Lines(), before);
        }
    }
}

TEST_F(EditingTest, MovingCardsKeepsEveryLineAndStaysInItsTheme) {
    struct Case {
        int current, first, last;
        bool up, moved;
        std::vector<std::string> titles;
        int currentAfter;
    };
    // Moves stay inside theme A: a4 cannot go down although B follows, and moving rows 1 to 2 down
    // puts a4 above them.
    const Case cases[] = {
        {0, 0, 0, true, false, {"a1", "a2", "a3", "a4"}, 0},
        {3, 3, 3, false, false, {"a1", "a2", "a3", "a4"}, 3},  // the last card of the theme
        {1, 1, 1, true, true, {"a2", "a1", "a3", "a4"}, 0},
        {2, 2, 2, false, true, {"a1", "a2", "a4", "a3"}, 3},
        {3, 3, 3, true, true, {"a1", "a2", "a4", "a3"}, 2},
        {1, 1, 2, true, true, {"a2", "a3", "a1", "a4"}, 0},
        {2, 1, 2, false, true, {"a1", "a4", "a2", "a3"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last << (c.up ? " up" : " down"));
        Open(ThreeThemes(), 0, c.current);
        const auto before = Lines();
        EXPECT_EQ(MoveCards(db, c.first, c.last, c.up), c.moved);
        EXPECT_EQ(CardTitles(), c.titles);
        EXPECT_EQ(Sorted(Lines()), Sorted(before));
        EXPECT_EQ(db.CurrentCardRow(), c.currentAfter);
        EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"A", "B", "C"}));
        if (!c.moved) {
            EXPECT_EQ(Lines(), before);
        }
    }
}

TEST_F(EditingTest, MovingATextBetweenCards) {
    auto Theme = [](Db cards) { return cards.theme("B").card("b1", {"b1"}).theme("C"); };
    struct Case {
        const char* name;
        int current;
        bool up, moved;
        Db after;
    };
    // Moving up sends the current card's first text to the end of the card above. Moving down
    // sends its last text to the card below, even an empty one, as with a3.
    const Case cases[] = {
        {"first text up", 1, true, true,
         Theme(Db().theme("A")
                   .card("a1", {"a1", "а1", "a2"})
                   .card("a2")
                   .card("a3", {"a3", "а3", ""})
                   .card("a4"))},
        {"last text down", 2, false, true,
         Theme(Db().theme("A")
                   .card("a1", {"a1", "а1"})
                   .card("a2", {"a2"})
                   .card("a3", {"a3", "а3"})
                   .card("a4", {""}))},
        {"nothing above the first card", 0, true, false, ThreeThemes()},
        {"nothing below the theme's last card", 3, false, false, ThreeThemes()},
        {"a card without texts", 3, true, false, ThreeThemes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(ThreeThemes(), 0, c.current);
        EXPECT_EQ(MoveTextBetweenCards(db, c.up), c.moved);
        Database expected(clock);
        expected.ReplaceLines(c.after.lines());
        EXPECT_EQ(db.Lines().ToFileBytes(), expected.Lines().ToFileBytes());
        // The current row stays put in every case, whether or not a text moved.
        EXPECT_EQ(db.CurrentCardRow(), c.current);
        EXPECT_EQ(db.UnsavedChanges(), c.moved);
    }
}

TEST_F(EditingTest, DeletingACardKeepsItInTheTrash) {
    struct Case {
        int row;
        std::vector<std::string> titles;
        int currentAfter;
    };
    const Case cases[] = {
        {0, {"a2", "a3", "a4"}, 0},
        {3, {"a1", "a2", "a3"}, 2},  // the last card: the one above becomes current
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Open(ThreeThemes(), 0, c.row);
        const std::string title(db.CardTitleAt(c.row));
        // One scripted Yes answers the question, which has No focused.
        dialogs.answers = {Answer::Yes};
        EXPECT_TRUE(DeleteEntry(db, dialogs, texts, DeleteTarget::Card, true, folder.path()));
        EXPECT_EQ(dialogs.questions.back().text, "#413" + title + "\" ?");
        EXPECT_EQ(dialogs.questions.back().buttons, QuestionButtons::YesNoNoFocused);
        EXPECT_EQ(CardTitles(), c.titles);
        // Deleting the last card makes the one above current; otherwise the row stays.
        EXPECT_EQ(db.CurrentCardRow(), c.currentAfter);
        EXPECT_TRUE(db.UnsavedChanges());
        // The trash file is named after the title and reads as a database holding just that card.
        LoadedDatabase trash = ReadDatabaseFile(folder.path() / "Trash" / (title + ".tls"));
        ASSERT_TRUE(trash.ok()) << trash.error;
        Database kept(clock);
        kept.ReplaceLines(std::move(trash.lines));
        kept.RefreshViews(true);
        ASSERT_EQ(kept.CardCount(), 1);
        EXPECT_EQ(kept.CardTitleAt(0), title);
    }
}

TEST_F(EditingTest, DeletingTheOnlyCardLeavesAnEmptyTheme) {
    Open(ThreeThemes(), 1, 0);
    // With the fifth argument false, the card goes without any scripted answer; the empty theme
    // then reports card line -2 and all themes remain.
    EXPECT_TRUE(DeleteEntry(db, dialogs, texts, DeleteTarget::Card, false, folder.path()));
    EXPECT_EQ(db.CardCount(), 0);
    EXPECT_EQ(db.CurrentCardLine(), -2);
    EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EditingTest, DeletingAThemeTakesItsLinesAndSelectsTheFirst) {
    Open(Db().theme("A").card("a1").theme("x/y: z").card("b1", {"b1"}).theme("C"), 1);
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(DeleteEntry(db, dialogs, texts, DeleteTarget::Theme, true, folder.path()));
    EXPECT_EQ(dialogs.questions.back().text, "#411x/y: z#412");
    EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(db.ThemeRow(), 0);
    // What remains is, byte for byte, themes A and C, and theme row 0 is selected.
    EXPECT_EQ(db.Lines().ToFileBytes(), Db().theme("A").card("a1").theme("C").fileBytes());
    // The trash file name replaces the '/', the ':' and the space of "x/y: z" with '_'.
    LoadedDatabase trash = ReadDatabaseFile(folder.path() / "Trash" / "x_y__z.tls");
    ASSERT_TRUE(trash.ok()) << trash.error;
    // The trashed copy equals the builder's theme with its card written with a "0" counter.
    EXPECT_EQ(trash.lines.ToFileBytes(),
              Db().theme("x/y: z").card("b1", {"b1"}, "", "0").fileBytes());
}

TEST_F(EditingTest, DeletingRefusedOrImpossibleChangesNothing) {
    struct Case {
        const char* name;
        Db database;
        DeleteTarget target;
        std::string message;
    };
    const Case cases[] = {
        {"answered No", ThreeThemes(), DeleteTarget::Card, ""},
        {"answered No to a theme", ThreeThemes(), DeleteTarget::Theme, ""},
        {"no card", Db().theme("A"), DeleteTarget::Card, "#410"},
        {"no theme", Db(), DeleteTarget::Theme, "#410"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the dialogs clears scripted answers and records, so the cases named answered
        // No run with no answer scripted.
        dialogs = {};
        Open(c.database);
        const std::string before = db.Lines().ToFileBytes();
        EXPECT_FALSE(DeleteEntry(db, dialogs, texts, c.target, true, folder.path()));
        EXPECT_EQ(db.Lines().ToFileBytes(), before);
        EXPECT_FALSE(db.UnsavedChanges());
        EXPECT_FALSE(db.ChangedSinceSafetyCopy());
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages.back().text, c.message);
        // A refused or impossible delete leaves no change flag, no message beyond the expected
        // one, and no Trash folder.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "Trash"));
    }
}

TEST_F(EditingTest, NewThemeOrCardWithATakenNameIsRefused) {
    struct Case {
        const char* name;
        bool theme, insert;
        std::string value;
        int cardRow;
        std::string message;
    };
    // Names are compared with trailing blanks trimmed and any '#' part left out; a blank name is
    // refused without a message.
    const Case cases[] = {
        {"theme name taken", true, true, "B  ", 0, "#454"},
        {"theme name taken before its #", true, true, "B#text.txt", 0, "#454"},
        {"headword taken", false, true, "a3 ", 0, "#453"},
        {"headword of another card", false, false, "a1#2", 2, "#453"},
        {"empty theme name", true, true, "", 0, ""},
        {"empty headword", false, true, "   ", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = {};
        Open(ThreeThemes(), 0, c.cardRow);
        const std::string before = db.Lines().ToFileBytes();
        if (c.theme) {
            EXPECT_FALSE(StoreTheme(db, dialogs, texts, c.insert, c.value, "Arial", false));
        } else {
            // StoreCard answers -1 when it refuses and otherwise the row of the stored card.
            EXPECT_EQ(StoreCard(db, dialogs, texts, c.insert, c.value, false), -1);
        }
        EXPECT_EQ(db.Lines().ToFileBytes(), before);
        EXPECT_FALSE(db.UnsavedChanges());
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages.back().text, c.message);
    }
}

TEST_F(EditingTest, EditedCardMayKeepItsOwnHeadword) {
    Open(ThreeThemes(), 0, 1);
    // The card's own headword, even with trailing blanks, is no clash; it is stored trimmed and
    // the call returns the card's row.
    EXPECT_EQ(StoreCard(db, dialogs, texts, false, "a2#1  ", false), 1);
    EXPECT_EQ(db.TagValue(db.CardLineOf(1), Cp1251("И:")), "a2#1");
    EXPECT_TRUE(db.UnsavedChanges());
    // Stored again unchanged, as when only the words are edited: no change of the file.
    db.ClearUnsavedChanges();
    const std::string before = db.Lines().ToFileBytes();
    // Storing the same headword again writes nothing and leaves the flag clear.
    EXPECT_EQ(StoreCard(db, dialogs, texts, false, "a2#1", false), 1);
    EXPECT_EQ(db.Lines().ToFileBytes(), before);
    EXPECT_FALSE(db.UnsavedChanges());
}

TEST_F(EditingTest, InsertGoesBeforeTheCurrentEntryWithAltElseToTheEnd) {
    struct Case {
        bool before;
        std::vector<std::string> themes, cards;
    };
    const Case cases[] = {
        {false, {"A", "B", "C", "N"}, {"b1", "n"}},
        {true, {"A", "N", "B", "C"}, {"n", "b1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Open(ThreeThemes(), 1, 0);
        // Without insert-before, card n goes after b1 at row 1; with it, n goes before b1 at row
        // 0, and theme N lands after C or before B in the same way.
        EXPECT_EQ(StoreCard(db, dialogs, texts, true, "n", c.before), c.before ? 0 : 1);
        EXPECT_EQ(CardTitles(), c.cards);
        EXPECT_TRUE(db.UnsavedChanges());
        EXPECT_TRUE(StoreTheme(db, dialogs, texts, true, "N", "Arial", c.before));
        EXPECT_EQ(ThemeNames(), c.themes);
        // The stored theme becomes the current one.
        EXPECT_EQ(db.ThemeNameAt(db.ThemeRow()), "N");
    }
}

TEST_F(EditingTest, ClearingResultsEmptiesTheLearningState) {
    Open(Db().theme("A").card("a1", {}, "26.01.01", "3", "2").card("a2", {}, "26.01.01", "4", "1"));
    dialogs.answers = {Answer::No};
    // Answering No leaves both cards as they were and returns false.
    EXPECT_FALSE(ClearResults(db, dialogs, texts, {0, 1}));
    EXPECT_FALSE(db.UnsavedChanges());
    EXPECT_EQ(dialogs.questions.back().text, "#492) ?");
    dialogs.answers = {Answer::Yes};
    // Clearing row 1 turns a2 back into a card built with no date or counters, while a1 keeps its
    // two errors.
    EXPECT_TRUE(ClearResults(db, dialogs, texts, {1}));
    EXPECT_EQ(db.Lines().ToFileBytes(),
              Db().theme("A").card("a1", {}, "26.01.01", "3", "2").card("a2").fileBytes());
    EXPECT_EQ(db.ErrorCardCount(), 1);
}

TEST_F(EditingTest, NotesAreStoredWhenTheyChange) {
    testing::ThemeHeaderValues v;
    v.interval = "3#first|second";
    Open(Db().theme("A", v).card("a1"));
    // Stored notes use '|' between lines and are shown with line breaks.
    EXPECT_EQ(NotesShown(db.Theme().notes), "first\nsecond");
    // Text equal to the stored notes once trailing blanks are gone counts as no change, while CR
    // LF turns into '|' when stored.
    EXPECT_FALSE(StoreNotesText(db, "first\nsecond  "));
    EXPECT_FALSE(db.UnsavedChanges());
    EXPECT_TRUE(StoreNotesText(db, "first\r\nthird"));
    EXPECT_EQ(db.TagValue(0, "R:"), "3#first|third");
    EXPECT_TRUE(db.UnsavedChanges());
    // '#' and '|' separate the parts of the stored R: value, so typed ones become spaces.
    EXPECT_EQ(TypedNotesCharacter('#'), ' ');
    EXPECT_EQ(TypedNotesCharacter('|'), ' ');
    EXPECT_EQ(TypedNotesCharacter('x'), 'x');
}

}  // namespace
}  // namespace tamarel
