/*
 * Tests Database over lines made by the Db builder: theme and card lookup, tag search bounded by
 * themes and cards, schedule states and counters, adding and rewriting lines, and loading damaged
 * or huge files. A FixedClock pins the day, so card states do not drift. Edits are checked at line
 * positions that follow from a 12-line theme header and a 4-line card without content.
 */
#include "model/database/database.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "model/database/format_check.h"
#include "model/database/tags.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ThemeHeaderValues;

constexpr CivilDate kToday{2026, 12, 12};

class DatabaseTest : public ::testing::Test {
protected:
    FixedClock clock{kToday};
    Database db{clock};

    void Open(const Db& builder) {
        db.ReplaceLines(builder.lines());
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    // Copies line i out of the view so that it can be compared and printed.
    std::string Line(long i) const { return std::string(db.Lines()[i]); }
};

// A miss gives -1 for a theme line, but the card line of row 0 in an empty card list is -2; a row
// past a non-empty list gives -1, as tested further down.
TEST_F(DatabaseTest, EmptyDatabaseFindsNothing) {
    Open(Db());
    EXPECT_EQ(db.ThemeCount(), 0);
    EXPECT_EQ(db.ThemeLineOf(0), -1);
    EXPECT_EQ(db.CurrentThemeLine(), -1);
    EXPECT_EQ(db.TagValue(0, tags::kName), "");
    EXPECT_EQ(db.TagValue(-1, tags::kName), "");
    EXPECT_EQ(db.CardCount(), 0);
    EXPECT_EQ(db.CardLineOf(0), -2);
    EXPECT_EQ(db.StatusText(), "");  // no theme to number
}

// Row 0, chosen while the list lacks the focus, becomes current at once. It stays current when the
// focus returns, rather than the row 2 chosen earlier.
TEST_F(DatabaseTest, CardRowSelectedWithoutTheFocusIsTheCurrentOne) {
    Open(Db().theme("A").card("a1").card("a2").card("a3"));
    db.SetCardListFocused(true);
    db.SelectCardRow(2);
    db.SetCardListFocused(false);  // remembers row 2
    db.SelectCardRow(0);           // the list shows its first card while another list is active
    EXPECT_EQ(db.CurrentCardRow(), 0);
    EXPECT_EQ(db.CurrentCardLine(), db.CardLineOf(0));
    db.SetCardListFocused(true);
    EXPECT_EQ(db.CurrentCardRow(), 0);
}

TEST_F(DatabaseTest, ThemeWithoutCardsListsNone) {
    Open(Db().theme("Empty"));
    EXPECT_EQ(db.ThemeCount(), 1);
    EXPECT_EQ(db.CardCount(), 0);
    EXPECT_EQ(db.CardLineOf(0), -2);
    // The card list reports 100 rows even when the theme holds no card.
    EXPECT_EQ(db.CardListRowCount(), 100);
}

TEST_F(DatabaseTest, TagValueStaysInsideItsThemeAndItsCard) {
    Open(Db()
             .theme("First", {.runOrder = "2"})
             .card("one", {"один", "one"}, "26.01.01", "3")
             .line("И:broken")  // a card whose date and counters are missing
             .line("text")
             .card("three", {}, "", "", "7")
             .theme("Second"));
    const long first = db.ThemeLineOf(0), second = db.ThemeLineOf(1);
    EXPECT_EQ(db.TagValue(first, tags::kRunOrder), "2");
    EXPECT_EQ(db.TagNumber(first, tags::kRunOrder), 2);
    // The second theme was built without a run order and reads back "0".
    EXPECT_EQ(db.TagValue(second, tags::kRunOrder), "0");
    // A search that starts on a theme reads the first card's own lines.
    EXPECT_EQ(db.TagValue(first, tags::kDate), "26.01.01");
    // A card without its own counters never takes its neighbour's.
    const long broken = db.CardLineOf(1);
    EXPECT_EQ(Line(broken), Cp1251("И:broken"));
    EXPECT_EQ(db.TagValue(broken, tags::kErrors), "");
    // Writing progress to the card that lacks date and counter lines must not spill into the next
    // card, whose error count stays 7.
    db.SetCardProgress(broken, "26.12.12", 5, 1);
    EXPECT_EQ(db.TagValue(db.CardLineOf(2), tags::kErrors), "7");
    // A theme tag is never found past the next theme's start.
    EXPECT_EQ(db.TagValue(db.CardLineOf(2), tags::kStamp), "");
}

// TagNumber reads leading digits and gives 0 for anything else: "" and "-4" give 0, while "12pt"
// gives 12.
TEST_F(DatabaseTest, TagNumberClampsNegativeAndEmptyToZero) {
    Open(Db().theme("T", {.runOrder = "", .font = "-4", .size = "12pt"}));
    const long t = db.ThemeLineOf(0);
    EXPECT_EQ(db.TagNumber(t, tags::kRunOrder), 0);
    EXPECT_EQ(db.TagNumber(t, tags::kFont), 0);
    EXPECT_EQ(db.TagNumber(t, tags::kFontSize), 12);
}

// A digit after '#' gives one more than itself (#1 gives 2, #9 gives 10) and 't' gives 3. 'x' or
// nothing after '#' gives 1, and no '#' gives 0.
TEST_F(DatabaseTest, CardKindFromTheHeadwordMarker) {
    struct Case {
        std::string_view headword;
        int kind;
    } cases[] = {{"walk#1", 2}, {"walk#t", 3}, {"walk#x", 1}, {"walk#", 1}, {"walk", 0}, {"walk#9", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headword);
        Open(Db().theme("T").card(c.headword));
        EXPECT_EQ(db.CardKind(), c.kind);
    }
    // In a theme whose name carries '#'-separated fields, the same card marker gives kind 0.
    Open(Db().theme("Book#a.txt#b.txt#100#20#30").card("walk#1"));
    EXPECT_EQ(db.CardKind(), 0);
}

TEST_F(DatabaseTest, CardStateFollowsTheSchedule) {
    // interval 7, increment 3, two passed repetitions: overdue after 13 days.
    ThemeHeaderValues schedule{.interval = "7", .increment = "3", .toLearn = "5"};
    struct Case {
        std::string_view date, passed, errors;
        int state;
    } cases[] = {
        {"26.11.29", "2", "", 0},          // 13 days ago
        {"26.11.28", "2", "", kOverdue},   // 14 days ago
        {"26.11.28", "2", "3", 3},         // errors win
        {"26.11.28", "2", "-2", kOverdue}, // negative errors count as none
        {"", "", "", 0},                   // never checked: counts as today
        {"garbage", "", "", 0},
        {"26.12.05", "", "", 0},           // 7 days, interval 7
        {"26.12.04", "", "", kOverdue},
    };
    // The limit fits interval plus increment times passed repetitions: 7 + 3 × 2 = 13 days stays
    // at 0 and 14 is overdue, while with no repetitions 7 days stays at 0 and 8 is overdue. A
    // positive error count overrides the schedule, and an empty or unreadable date counts as
    // today.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + std::string(c.passed) + " " + std::string(c.errors));
        Open(Db().theme("T", schedule).card("w", {}, c.date, c.passed, c.errors));
        EXPECT_EQ(db.CardState(db.CardLineOf(0)), c.state);
    }
    // With repetitions-until-learned 0 nothing is ever overdue.
    Open(Db().theme("T", {.interval = "1", .toLearn = "0"}).card("w", {}, "90.01.01"));
    // With repetitions-to-learn at 0, even a very old date leaves the card at state 0.
    EXPECT_EQ(db.CardState(db.CardLineOf(0)), 0);
}

TEST_F(DatabaseTest, LoadCurrentThemeCountsAndFormatsCounters) {
    Open(Db()
             .theme("T", {.interval = "1", .toLearn = "3"})
             .card("a", {}, "20.01.01")
             .card("b", {}, "26.12.12", "", "2")
             .card("c", {}, "26.12.12")
             .theme("U")
             .card("x"));
    // With interval 1, card a is overdue, b counts as an error card and c was checked today; the
    // card of theme U is not counted.
    EXPECT_EQ(db.CardCount(), 3);
    EXPECT_EQ(db.ErrorCardCount(), 1);
    EXPECT_EQ(db.OverdueCardCount(), 1);
    EXPECT_EQ(db.Counters().errors, "1");
    EXPECT_EQ(db.Counters().overdue, ",1");
    EXPECT_EQ(db.Counters().total, ",3");
    EXPECT_EQ(db.CardTitleAt(1), "b");
    EXPECT_EQ(db.CardLineOf(3), -1);
    // The status line shows the theme row counted from one, followed by its name.
    EXPECT_EQ(db.StatusText(), "1. T");

    struct Case {
        int errors, overdue, total;
        CounterTexts texts;
    } cases[] = {{0, 0, 5, {"", "", "5"}}, {0, 2, 5, {"", "2", ",5"}}, {3, 0, 5, {"3", "", ",5"}}};
    for (const auto& c : cases) {
        auto texts = FormatCounters(c.errors, c.overdue, c.total);
        EXPECT_EQ(texts.errors, c.texts.errors);
        EXPECT_EQ(texts.overdue, c.texts.overdue);
        EXPECT_EQ(texts.total, c.texts.total);
    }
}

TEST_F(DatabaseTest, ListsAtMostTenThousandCards) {
    Db builder;
    builder.theme("Big");
    for (int i = 0; i < 10001; ++i) builder.card("w" + std::to_string(i));
    Open(builder);
    EXPECT_EQ(db.CardCount(), 10000);
    // All 12 + 4 × 10001 lines stay in the file; only the card list stops at 10000.
    EXPECT_EQ(db.Lines().size(), 12u + 4u * 10001u);
}

TEST_F(DatabaseTest, AddCardPlacesTheNewCard) {
    auto fresh = [] { return Db().theme("A").card("a1").card("a2").theme("B").card("b1"); };

    Open(fresh());  // to an earlier theme: just before the next theme's "L:"
    long p = db.AddCard("new", 0, false, "", true);
    // A new card takes 5 lines, the last an empty content line, so in an earlier theme it starts 5
    // lines before the next theme's first line.
    EXPECT_EQ(p, db.ThemeLineOf(1) - 5);
    EXPECT_EQ(Line(p), Cp1251("И:new"));
    EXPECT_EQ(Line(p + 1), Cp1251("Д:26.12.12"));
    EXPECT_EQ(Line(p + 4), "");
    EXPECT_EQ(db.CardCount(), 3);
    // The new card becomes current, at the row after the two cards that were already there.
    EXPECT_EQ(db.CurrentCardRow(), 2);
    EXPECT_TRUE(db.UnsavedChanges());

    Open(fresh());  // to the last theme: at the end
    db.SelectThemeRow(1);
    db.LoadCurrentTheme();
    p = db.AddCard("last", 1, false, "", true);
    EXPECT_EQ(p, static_cast<long>(db.Lines().size()) - 5);

    Open(fresh());  // insert-before: directly before the current card
    db.SetCardListFocused(true);
    db.SelectCardRow(1);
    // With the card list focused on row 1 and insert-before set, the new card takes a2's old line
    // and a2 moves 5 lines down; the current row stays 1.
    p = db.AddCard("before", 0, true, "", true);
    EXPECT_EQ(Line(p), Cp1251("И:before"));
    EXPECT_EQ(Line(p + 5), Cp1251("И:a2"));
    EXPECT_EQ(db.CurrentCardRow(), 1);
}

TEST_F(DatabaseTest, AddThemeHeaderWritesTwelveLinesFromTheSettings) {
    Open(Db());
    db.Theme().packedOptions = "#" + std::string(20, ' ') + "Arial#0#204Verdana#0919";
    // The header's lines come from the font argument and the packed settings string.
    db.AddThemeHeader("Noname", "Arial", false);
    ASSERT_EQ(db.Lines().size(), 12u);
    EXPECT_EQ(Line(0), "L:Noname");
    EXPECT_EQ(Line(3), "F:Arial");
    EXPECT_EQ(Line(5), "C:204");
    EXPECT_EQ(Line(7), "R:0#");
    EXPECT_EQ(Line(11), "Y:0");
    EXPECT_EQ(db.ThemeCount(), 1);
    EXPECT_TRUE(db.ChangedSinceSafetyCopy());

    db.AddThemeHeader("Before", "Verdana", true);
    EXPECT_EQ(Line(0), "L:Before");
    EXPECT_EQ(Line(12), "L:Noname");
    EXPECT_EQ(db.ThemeRow(), 0);
}

// The R: line holds the interval, then '#', then the notes with '|' between their lines; trailing
// blanks are dropped when the notes are stored.
TEST_F(DatabaseTest, ThemeNotesKeepLineBreaksAndLoseTrailingBlanks) {
    Open(Db().theme("T", {.interval = "5#line1|line2"}));
    EXPECT_EQ(db.Theme().interval, 5);
    EXPECT_EQ(db.Theme().notes, "line1|line2");
    db.Theme().notes = "new|notes   ";
    db.StoreThemeNotes(db.CurrentThemeLine());
    EXPECT_EQ(Line(7), "R:5#new|notes");
}

TEST_F(DatabaseTest, RewriteCardContentStoresRowsSafely) {
    Open(Db().theme("T").card("w", {"old1", "old2", "old3"}).card("next"));
    // Each row becomes two lines in place of the old content. A colon inside a side turns into a
    // space but one at the start stays, trailing blanks go, an empty side is written as "#", and a
    // row blank on both sides is dropped.
    db.RewriteCardContent({{"a:b", "second  "}, {"", "only second"}, {"  ", ""}, {"x", ""}});
    const long c = db.CardLineOf(0);
    EXPECT_EQ(Line(c + 4), "a b");
    EXPECT_EQ(Line(c + 5), "second");
    // An empty side keeps its place; a row with no text is left out.
    EXPECT_EQ(Line(c + 6), "#");
    EXPECT_EQ(Line(c + 7), "only second");
    EXPECT_EQ(Line(c + 8), "x");
    EXPECT_EQ(Line(c + 9), "#");
    // The next card follows at once, so the three old content lines were replaced rather than
    // kept.
    EXPECT_EQ(Line(c + 10), Cp1251("И:next"));
    EXPECT_TRUE(db.ChangedSinceSafetyCopy());
    EXPECT_EQ(StorableContentText("a:b  "), "a b");
    EXPECT_EQ(StorableContentText(":x"), ":x");
}

TEST_F(DatabaseTest, SetCardProgressAndHeadword) {
    Open(Db().theme("T").card("w", {}, "20.01.01", "4", "2"));
    const long c = db.CardLineOf(0);
    // Zero counters are written as empty values and nonzero ones as numbers.
    db.SetCardProgress(c, "26.12.12", 0, 0);
    EXPECT_EQ(Line(c + 1), Cp1251("Д:26.12.12"));
    EXPECT_EQ(Line(c + 2), Cp1251("П:"));
    EXPECT_EQ(Line(c + 3), Cp1251("О:"));
    db.SetCardProgress(c, "26.12.12", 3, 1);
    EXPECT_EQ(Line(c + 2), Cp1251("П:3"));
    EXPECT_EQ(Line(c + 3), Cp1251("О:1"));
    db.SetCardHeadword("walk#1");
    EXPECT_EQ(Line(c), Cp1251("И:walk#1"));
}

// Clearing the lines leaves the lists holding stale rows. Every accessor must then answer -1,
// empty or 0, and every write must do nothing, which the final size of 0 shows.
TEST_F(DatabaseTest, RowAccessorsFindNothingAfterTheLinesWereCleared) {
    Open(Db().theme("Book#a.txt#b.txt").card("walk#1", {"a", "b"}).theme("B").card("x"));
    db.SetCardListFocused(true);
    const long card = db.CurrentCardLine();
    db.Lines().Clear();  // the lists still hold the old rows
    EXPECT_EQ(db.ThemeLineOf(0), -1);
    EXPECT_EQ(db.ThemeNameAt(1), "");
    EXPECT_EQ(db.CardLineOf(0), -1);
    EXPECT_EQ(db.CardTitleAt(0), "");
    EXPECT_EQ(db.StatusText(), "1. ");
    EXPECT_FALSE(db.BookReaderAvailable());
    EXPECT_EQ(db.CardKind(), 0);
    EXPECT_EQ(db.RunOrder(), 0);
    EXPECT_EQ(db.TagValue(card, tags::kDate), "");
    EXPECT_EQ(db.CardState(card), 0);
    db.SetCardHeadword("new");
    db.RewriteCardContent({{"a", "b"}});
    db.SetCardProgress(card, "26.12.12", 1, 1);
    EXPECT_EQ(db.Lines().size(), 0u);
}

TEST_F(DatabaseTest, AddThemeHeaderBeforeWithoutACurrentThemeAppendsAWholeHeader) {
    Open(Db().theme("A").card("a"));
    db.SelectThemeRow(5);  // no theme at that row
    // Row 5 names no theme, so the header is appended after A's 16 lines, giving 28, with the tags
    // of tags::kThemeHeader in order.
    db.AddThemeHeader("New", "Arial", true);
    ASSERT_EQ(db.Lines().size(), 28u);
    EXPECT_EQ(Line(0), "L:A");
    for (std::size_t i = 0; i < tags::kThemeHeader.size(); ++i)
        EXPECT_TRUE(db.Lines().StartsWith(16 + i, tags::kThemeHeader[i])) << Line(16 + i);
    EXPECT_EQ(db.ThemeNameAt(1), "New");
    EXPECT_EQ(db.ThemeRow(), 1);
}

// Each edit reads its value as a view into the lines and hands it straight back. That value has to
// survive the compaction that the edit's own first write causes.
TEST_F(DatabaseTest, ViewsIntoTheLinesMayBePassedToOperationsThatCompactThem) {
    // A theme, one card and two big content lines; erasing the first brings the wasted bytes
    // one replacement short of compacting, so the operation's first replacement compacts the
    // lines. The file buffer is larger than the allocator ever keeps, so it is unmapped then.
    struct Case {
        const char* name;
        std::function<void(Database&)> edit;
        long line;
        std::string stored;
    } cases[] = {
        {"theme settings",
         [](Database& d) { d.StoreThemeSettings(d.ThemeNameAt(0), d.TagValue(0, tags::kFont)); }, 3,
         "F:Verdana#"},
        {"card progress",
         [](Database& d) { d.SetCardProgress(12, d.TagValue(12, tags::kDate), 0, 0); }, 13,
         Cp1251("Д:26.01.02")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Db builder;
        builder.theme("A", {.font = "Verdana#"}).card("w", {}, "26.01.02");
        const std::string head = builder.fileBytes();
        // Subtracts the CR LF pairs of the 12 header lines and the 4 card lines.
        const std::size_t headBytes = head.size() - 2 * 16;  // without the line ends
        // The second big line is 17 MiB, and the first is one byte shorter than the header's text
        // plus the second.
        const std::size_t second = 17u << 20, first = headBytes + second - 1;
        const std::size_t size = head.size() + first + 2 + second + 2;
        auto bytes = std::make_unique<char[]>(size);
        char* p = bytes.get();
        std::memcpy(p, head.data(), head.size());
        p += head.size();
        std::memset(p, 'x', first);
        std::memcpy(p + first, "\r\n", 2);
        p += first + 2;
        std::memset(p, 'y', second);
        std::memcpy(p + second, "\r\n", 2);
        // The buffer moves into FromFileBytes together with its size, so the unique_ptr no longer
        // owns it.
        db.ReplaceLines(BaseLines::FromFileBytes(std::move(bytes), size));
        db.SelectThemeRow(0);
        db.RefreshViews(true);
        db.Lines().Erase(16);
        const char* before = db.Lines()[16].data();

        c.edit(db);
        ASSERT_NE(db.Lines()[16].data(), before) << "the lines did not compact";
        EXPECT_EQ(Line(c.line), c.stored);
        EXPECT_EQ(db.Lines()[16].size(), second);
    }
}

// Every path into the file must turn a CR LF into two spaces and a lone CR or LF into one, or the
// written file would read back as more lines.
TEST_F(DatabaseTest, NoValueCarriesALineBreakIntoTheFile) {
    // Lines: 0 "L:", 7 "R:", 10 "P:"; the card at 12, its content at 16 and 17.
    struct Case {
        const char* name;
        std::function<void(Database&)> edit;
        long line;
        std::string stored;
    } cases[] = {
        {"headword", [](Database& d) { d.SetCardHeadword("go\r\nwent"); }, 12,
         Cp1251("И:go  went")},
        {"content",
         [](Database& d) {
             d.RewriteCardContent({{"one\ntwo", "x\r\n"}});
         },
         16, "one two"},
        {"tag value", [](Database& d) { d.ReplaceTagValue(0, tags::kStamp, "a\rb"); }, 1, "I:a b"},
        {"notes",
         [](Database& d) {
             d.Theme().notes = "first\r\nsecond";
             d.StoreThemeNotes(0);
         },
         7, "R:0#first  second"},
        {"theme settings",
         [](Database& d) {
             d.Theme().packedOptions = "say\n%1";
             d.StoreThemeSettings("New\nname", "Arial\r");
         },
         10, "P:say %1"},
        {"new theme", [](Database& d) { d.AddThemeHeader("x\ny", "Arial", false); }, 18, "L:x y"},
        {"new card", [](Database& d) { d.AddCard("a\nb", 0, true, "c\rd", false); }, 16, "c d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("T").card("w", {"old", "text"}));
        c.edit(db);
        EXPECT_EQ(Line(c.line), c.stored);
        // What is written reads back as the same lines.
        EXPECT_EQ(BaseLines::FromFileBytes(db.Lines().ToFileBytes()).ToFileBytes(),
                  db.Lines().ToFileBytes());
        // Reading the written bytes back must give the same line count, which fails if any stored
        // value still holds a break.
        EXPECT_EQ(BaseLines::FromFileBytes(db.Lines().ToFileBytes()).size(), db.Lines().size());
    }
}

// The selected row survives a rebuild while that row still exists; once theme C's 12 header lines
// are erased, the row falls back to 0.
TEST_F(DatabaseTest, RebuildThemeListKeepsTheSelectedRowWhileItExists) {
    Open(Db().theme("A").theme("B").theme("C"));
    db.SelectThemeRow(2);
    db.RebuildThemeList();
    EXPECT_EQ(db.ThemeRow(), 2);
    db.Lines().Erase(db.ThemeLineOf(2), 12);
    db.RebuildThemeList();
    EXPECT_EQ(db.ThemeRow(), 0);
    EXPECT_EQ(db.ThemeNameAt(1), "B");
}

}  // namespace
}  // namespace tamarel

namespace tamarel {
namespace {

// Damaged or very large files must load, list what can be read, agree with CheckDatabaseFormat,
// and write back byte for byte.
TEST(DamagedDatabase, LoadsShowsWhatItCanAndWritesBackTheSameBytes) {
    using namespace std::string_literals;
    int bigThemes = 0;
    std::string big;
    big.reserve(52u << 20);
    // Whole themes are appended until 50 MiB is reached; bigThemes counts them for the expected
    // theme count.
    while (big.size() < (50u << 20))
        big += testing::Db()
                   .theme("T" + std::to_string(bigThemes++))
                   .card("w", {"a", "b"}, "26.01.01")
                   .fileBytes();
    struct Case {
        const char* name;
        std::string bytes;
        int themes;
        std::vector<int> cards;  // of the first three themes
    } cases[] = {
        {"header line missing",
         testing::Db().line("L:A").line("I:").line("F:x").card("w").fileBytes(),
         1,
         {1}},
        {"short header before the next theme",
         testing::Db().line("L:A").line("I:").theme("B").card("b1").card("b2").fileBytes(),
         2,
         {0, 2}},
        {"card without its lines",
         testing::Db().theme("A").line("И:w").line("text").card("v").fileBytes(),
         1,
         {2}},
        {"binary garbage",
         "L:A\r\n\x00\x01\xFF\xFE\r\n\x1A\r\n"s + std::string(3000, '\xC8') + "\r\n",
         1,
         {0}},
        {"empty file", "", 0, {}},
        {"a 50 MB file", std::move(big), bigThemes, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedClock clock(CivilDate{2026, 12, 12});
        Database db(clock);
        db.ReplaceLines(BaseLines::FromFileBytes(c.bytes));
        db.SelectThemeRow(0);
        db.RefreshViews(false);
        EXPECT_EQ(db.ThemeCount(), c.themes);
        std::vector<int> cards;
        // Only the first three themes are loaded, which bounds the work in the 50 MiB case.
        for (int row = 0; row < std::min(db.ThemeCount(), 3); ++row) {
            db.SelectThemeRow(row);
            db.LoadCurrentTheme();
            cards.push_back(db.CardCount());
        }
        EXPECT_EQ(cards, c.cards);
        // The check that opening runs counts the same.
        const FormatReport report = CheckDatabaseFormat(db.Lines());
        ASSERT_EQ(static_cast<int>(report.themes.size()), c.themes);
        for (std::size_t row = 0; row < cards.size(); ++row)
            EXPECT_EQ(report.themes[row].cards, cards[row]);
        // Loading must not alter a single byte, not even in the binary or truncated cases.
        EXPECT_EQ(db.Lines().ToFileBytes(), c.bytes);
    }
}

}  // namespace
}  // namespace tamarel
