/*
 * Checks picking a new card into a chosen theme. PickCardTypesFor decides which card types a theme
 * offers and which one is preselected. AddPickedCard then either appends a plain card to the
 * chosen theme, marking its headword by type, or adds a fragment to a book theme and closes the
 * previous fragment. The fixture loads Db-built lines into a Database with a fixed clock, so the
 * date written on new cards is known.
 */
#include "model/exercises/pick_card.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ThemeHeaderValues;

// Fixed date, so the card's date tag can be compared with TodayText(kToday).
constexpr CivilDate kToday{2026, 12, 12};

// Theme header with only the run order set; everything else keeps its defaults.
ThemeHeaderValues RunOrder(const char* order) {
    ThemeHeaderValues values;
    values.runOrder = order;
    return values;
}

class PickCardTest : public ::testing::Test {
  protected:
    FixedClock clock{kToday};
    Database db{clock};

    // The theme list is rebuilt from the new lines before a row is selected in it, and the views
    // are then refreshed for that selection.
    void Open(const Db& builder, int currentTheme) {
        db.ReplaceLines(builder.lines());
        db.RebuildThemeList();
        db.SelectThemeRow(currentTheme);
        db.RefreshViews(true);
    }
    // The headword values of the theme at `row`, in stored order.
    std::vector<std::string> Headwords(int row) const {
        std::vector<std::string> values;
        // A theme ends where the next theme begins; the last theme runs to the end of the lines.
        const long end = row + 1 < db.ThemeCount() ? db.ThemeLineOf(row + 1)
                                                   : static_cast<long>(db.Lines().size());
        for (long i = db.ThemeLineOf(row); i < end; ++i)
            if (db.Lines().StartsWith(i, tags::kHeadword))
                values.emplace_back(db.Lines()[i].substr(tags::kHeadword.size()));
        return values;
    }
    // Every request carries the content "content", which the plain-card test later finds on the
    // last line of the added card.
    PickRequest Request(int themeRow, const char* headword, int typeRows, int typeRow) const {
        PickRequest request;
        request.themeRow = themeRow;
        request.headword = headword;
        request.content = "content";
        request.typeRows = typeRows;
        request.typeRow = typeRow;
        return request;
    }
};

// Separator themes and the unknown run order 3 offer no types and select row -1. The book theme
// offers one type. The selected row is not the remembered value itself: run order 1 with
// remembered 3 selects row 2, while run order 0 with remembered 3 selects row 0. Only run order 4
// sets headwordNative.
TEST(PickCardTypes, EachRunOrderOffersItsTypes) {
    const struct {
        const char* name;
        const char* theme;
        int runOrder, remembered;
        std::vector<int> texts;
        int selected;
        bool native;
    } cases[] = {
        {"separator theme", "-----", 0, 2, {}, -1, false},
        {"words", "Verbs", 0, 3, {107, 108, 139}, 0, false},
        {"book theme", "Book#en.txt#ru.txt", 0, 0, {110}, 0, false},
        {"shuffled phrases, remembered type", "Phrases", 1, 3, {107, 108, 139}, 2, false},
        {"phrases in order, nothing remembered", "Phrases", 2, 0, {107, 109, 139}, 1, false},
        {"word order", "Sentences", 4, 1, {139}, 0, true},
        {"unknown run order", "Odd", 3, 1, {}, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PickCardTypes types = PickCardTypesFor(Cp1251(c.theme), c.runOrder, c.remembered);
        EXPECT_EQ(types.texts, c.texts);
        EXPECT_EQ(types.selectedRow, c.selected);
        EXPECT_EQ(types.headwordNative, c.native);
    }
}

// Everything from the first '#' on is cut, so "#" alone leaves an empty headword, and a field with
// no '#' is kept whole.
TEST(PickCardTypes, HeadwordFieldIsCutAtItsFirstHash) {
    EXPECT_EQ(PickHeadwordText("word#comment#more"), "word");
    EXPECT_EQ(PickHeadwordText("#"), "");
    EXPECT_EQ(PickHeadwordText("plain"), "plain");
}

// The headword marker depends on both the theme's run order and the chosen type row. Under run
// order 0, row 0 adds nothing, row 1 adds "#t" and row 2 adds "#1". Under run order 1, rows 0 and
// 1 both add "#". A single type or a separator adds nothing.
TEST_F(PickCardTest, PlainCardGetsTheMarkerOfItsTypeAtTheEndOfTheChosenTheme) {
    const struct {
        const char* name;
        const char* runOrder;
        int typeRows, typeRow;
        const char* headword;
    } cases[] = {
        {"words on schedule", "0", 3, 0, "pick"},
        {"phrases in a words theme", "0", 3, 1, "pick#t"},
        {"word order in a words theme", "0", 3, 2, "pick#1"},
        {"words in a phrases theme", "1", 3, 0, "pick#"},
        {"phrases in a phrases theme", "1", 3, 1, "pick#"},
        {"one type only", "4", 1, 0, "pick"},
        {"separator theme", "0", 0, -1, "pick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Theme 0 stays current while the card goes into theme 1, so the target is taken from the
        // request, not from the selection.
        Open(Db().theme("Current")
                 .card("go", {"go", "идти"})
                 .theme("Target", RunOrder(c.runOrder))
                 .card("old", {"old", "старый"})
                 .theme("Last"),
             0);
        EXPECT_EQ(AddPickedCard(db, Request(1, "pick", c.typeRows, c.typeRow)),
                  PickOutcome::CardAdded);
        const std::vector<std::string> headwords = Headwords(1);
        ASSERT_EQ(headwords.size(), 2u);
        EXPECT_EQ(headwords.back(), c.headword);
        // The new card is the five lines just before the next theme's first line: the date tag is
        // at its first line and the content at its fifth.
        const long card = db.ThemeLineOf(2) - 5;
        EXPECT_EQ(db.TagValue(card, tags::kDate), TodayText(kToday));
        EXPECT_EQ(db.Lines()[card + 4], "content");
        EXPECT_TRUE(db.UnsavedChanges());
        // Both the unsaved flag and the safety-copy flag are set by one added card.
        EXPECT_TRUE(db.ChangedSinceSafetyCopy());
    }
}

TEST_F(PickCardTest, PickIntoASeparatorThemeAddsNoMarker) {
    Open(Db().theme("Verbs").card("go", {"go", "идти"}).theme("-----"), 0);
    // A separator yields no types and row -1, so the request carries typeRows 0 and typeRow -1,
    // and the headword is stored bare.
    const PickCardTypes types = PickCardTypesFor(db.ThemeNameAt(1), 0, 0);
    EXPECT_EQ(AddPickedCard(
                  db, Request(1, "word", static_cast<int>(types.texts.size()), types.selectedRow)),
              PickOutcome::CardAdded);
    EXPECT_EQ(Headwords(1), std::vector<std::string>{"word"});
}

// The new fragment's left and right ranges are its start plus 100000 (5000-105000, 4800-104800).
// The previous fragment's ends are moved to one before the new starts (4999, 4799), while its
// starts and any "#note~17" tail are kept.
TEST_F(PickCardTest, FragmentInTheBookThemeClosesThePreviousFragment) {
    const struct {
        const char* name;
        const char* last;
        const char* closed;
    } cases[] = {
        {"with a comment and a bookmark", "Chapter#0-100000#0-100000#note~17",
         "Chapter#0-4999#0-4799#note~17"},
        {"without a comment", "Chapter#120-100120#90-100090", "Chapter#120-4999#90-4799"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("Book#en.txt#ru.txt").card("Intro#0-0#0-0").card(c.last).theme("Words"), 0);
        PickRequest request = Request(0, "Next", 1, 0);
        request.leftStart = 5000;
        request.rightStart = 4800;
        EXPECT_EQ(AddPickedCard(db, request), PickOutcome::FragmentAdded);
        EXPECT_EQ(PickResultTag(PickOutcome::FragmentAdded), 2);
        EXPECT_EQ(Headwords(0), (std::vector<std::string>{"Intro#0-0#0-0", c.closed,
                                                          "Next#5000-105000#4800-104800"}));
    }
}

// The last fragment starts at 6000, so a new left start of 6000 or 5000 is refused. The lines stay
// byte for byte as they were, and no unsaved change is flagged.
TEST_F(PickCardTest, FragmentThatWouldNotStartAfterThePreviousOneIsRefused) {
    for (long leftStart : {6000L, 5000L}) {
        SCOPED_TRACE(leftStart);
        Open(Db().theme("Book#en.txt#ru.txt").card("Chapter#6000-106000#10-100010"), 0);
        const std::string before = db.Lines().ToFileBytes();
        PickRequest request = Request(0, "Next", 1, 0);
        request.leftStart = leftStart;
        EXPECT_EQ(AddPickedCard(db, request), PickOutcome::Refused);
        EXPECT_EQ(PickResultTag(PickOutcome::Refused), 0);
        EXPECT_EQ(db.Lines().ToFileBytes(), before);
        EXPECT_FALSE(db.UnsavedChanges());
    }
}

// Left offsets are ignored when the target is not the book theme: the card is plain, marked "#t"
// for type row 1, and the book's fragment is untouched.
TEST_F(PickCardTest, PickIntoAnotherThemeThanTheBookIsAPlainCard) {
    Open(Db().theme("Book#en.txt#ru.txt").card("Chapter#0-100#0-100").theme("Words"), 0);
    PickRequest request = Request(1, "word", 3, 1);
    request.leftStart = 50;
    EXPECT_EQ(AddPickedCard(db, request), PickOutcome::CardAdded);
    EXPECT_EQ(Headwords(0), std::vector<std::string>{"Chapter#0-100#0-100"});
    EXPECT_EQ(Headwords(1), std::vector<std::string>{"word#t"});
}

}  // namespace
}  // namespace tamarel
