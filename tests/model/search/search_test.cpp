/*
 * Tests the search module. MatchPattern is checked with patterns from SearchPattern, covering "||"
 * as or, "&&" as and, whole-word matching, and case folding within a code page. UpperInPage is
 * checked against UpperCp1251 and several other pages. RunSearch runs over a Database loaded
 * through the Db builder, and its hits are pairs of cells whose visible text is compared while
 * PlaceOfHit, CharsetOfCell and HiddenCellSuffix read the hidden part back. The editing test calls
 * PrepareHitEdit and then StoreHitEdit, checking the rewritten line, the new cell text, the
 * unsaved flag and the card's date tag.
 */
#include "model/search/search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/language/cp1251_literal.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ThemeHeaderValues;

std::u16string U16(std::string_view utf8) {
    // Turns UTF-8 test text into the UTF-16 a search request holds, going through cp1251 bytes.
    return DecodeToUtf16(CodePage::Cp1251, Cp1251(utf8));
}

TEST(MatchPatternTest, OperatorsWholeWordsAndCase) {
    struct Case {
        const char* text;
        const char* typed;
        bool wholeWords;
        bool expected;
    };
    // "||" splits first and each part then splits on "&&", so "cat||dog&&egg" means cat or (dog
    // and egg). Empty terms are dropped: "house&&" still matches "house", while a pattern made
    // only of operators matches nothing. Matching ignores case, and with whole words set a match
    // must sit between separators or the text ends.
    const Case cases[] = {
        {"my house", "house||home", false, true},
        {"my home", "house||home", false, true},
        {"a flat", "house||home", false, false},
        {"big house", "big&&house", false, true},
        {"big flat", "big&&house", false, false},
        {"small house", "big&&house", false, false},
        // "||" is split first: the part before it is one term, "&&" included.
        {"big house", "big&&house||home", false, false},
        {"a big&&house", "big&&house||home", false, true},
        {"home", "big&&house||home", false, true},
        // a||b&&c is a or (b and c)
        {"cat", "cat||dog&&egg", false, true},
        {"dog and egg", "cat||dog&&egg", false, true},
        {"dog", "cat||dog&&egg", false, false},
        {"egg", "cat||dog&&egg", false, false},
        {"house", "house&&", false, true},
        {"anything", "||", false, false},
        {"anything", "&&", false, false},
        {"anything", "||&&||", false, false},
        {"house", "a house longer than any line of the database", false, false},
        {"Дом у реки", "ДОМ", false, true},
        {"ДОМ", "дом", false, true},
        {"house,", "house", true, true},
        {"household", "house", true, false},
        {"(house", "house", true, false},
        {"household house", "house", true, true},
        {"the house.", "house||home", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.typed);
        EXPECT_EQ(MatchPattern(Cp1251(c.text), SearchPattern(U16(c.typed), CodePage::Cp1251),
                               c.wholeWords, CodePage::Cp1251),
                  c.expected);
    }
}

TEST(MatchPatternTest, EverySeparatorEndsAWord) {
    const std::string pattern = SearchPattern(u"house", CodePage::Cp1251);
    // Every character in kWordSeparators bounds a word, while "(", quotes, "_", letters and digits
    // do not.
    for (char separator : kWordSeparators) {
        SCOPED_TRACE(std::string(1, separator));
        const std::string text = std::string("x") + separator + "house" + separator + "y";
        EXPECT_TRUE(MatchPattern(text, pattern, true, CodePage::Cp1251));
    }
    for (char other : std::string("(\"'_x0")) {
        SCOPED_TRACE(std::string(1, other));
        EXPECT_FALSE(
            MatchPattern(std::string(1, other) + "house", pattern, true, CodePage::Cp1251));
    }
}

TEST(UpperInPageTest, CapitalsOfEachPage) {
    // Within cp1251 the page function must agree with UpperCp1251 for all 256 bytes.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(UpperInPage(CodePage::Cp1251, static_cast<unsigned char>(b)),
                  UpperCp1251(static_cast<unsigned char>(b)));
    struct Case {
        CodePage page;
        const char* small;
        const char* capital;
    };
    // Each page capitalizes its own letters, and "ß" has no single-byte capital, so it stays
    // unchanged.
    const Case cases[] = {
        {CodePage::Cp1252, "äöüéÿœšž", "ÄÖÜÉŸŒŠŽ"}, {CodePage::Cp1252, "ß", "ß"},
        {CodePage::Cp1250, "řčęłźő", "ŘČĘŁŹŐ"},     {CodePage::Cp1253, "αβγάώς", "ΑΒΓΆΏΣ"},
        {CodePage::Cp1257, "ąėū", "ĄĖŪ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small);
        EXPECT_EQ(UpperInPage(c.page, FromUtf8(c.page, c.small).bytes),
                  FromUtf8(c.page, c.capital).bytes);
    }
}

class RunSearchTest : public ::testing::Test {
  protected:
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};

    // Replaces all lines, rebuilds the theme list, selects the given theme row and refreshes the
    // views, so each call starts from a freshly loaded database.
    void Open(const Db& builder, int themeRow = 0) {
        db.ReplaceLines(builder.lines());
        db.RebuildThemeList();
        db.SelectThemeRow(themeRow);
        db.RefreshViews(true);
    }
    static Db Sample() {
        // The cat card holds two pairs, and text after "#" is a comment, searched only when
        // comments are requested.
        return Db()
            .theme("Animals")
            .card("cat", {"кошка", "cat#a pet", "собака", "dog"})
            .card("horse", {"лошадь#большая", "horse"})
            .theme("Home")
            .card("house", {"дом", "house", "домашний", "household"});
    }
    // Each hit as "column 0/column 1", visible texts only.
    static std::vector<std::string> Shown(const std::vector<SearchHit>& hits,
                                          CodePage page = CodePage::Cp1251) {
        // VisibleCellText drops the hidden suffix, so only shown text is compared.
        std::vector<std::string> shown;
        for (const SearchHit& hit : hits)
            shown.push_back(ToUtf8(page, VisibleCellText(hit.cell0)) + "/" +
                            ToUtf8(page, VisibleCellText(hit.cell1)));
        return shown;
    }
};

TEST_F(RunSearchTest, OptionsChooseTheHits) {
    struct Case {
        const char* name;
        const char* typed;
        bool currentThemeOnly, wholeWords, sorted, comments, swap;
        int themeRow;
        std::vector<std::string> expected;
    };
    // Empty text lists every pair in database order. "БОЛЬШАЯ" finds the lowercase comment of the
    // horse card's native line because case is ignored. With sorting on, pairs from both themes
    // are ordered by the first column.
    const std::vector<Case> cases = {
        {"empty lists every pair",
         "",
         false,
         false,
         false,
         false,
         false,
         0,
         {"кошка/cat", "собака/dog", "лошадь/horse", "дом/house", "домашний/household"}},
        {"either word",
         "dog||house",
         false,
         true,
         false,
         false,
         false,
         0,
         {"собака/dog", "дом/house"}},
        {"part of a word",
         "house",
         false,
         false,
         false,
         false,
         false,
         0,
         {"дом/house", "домашний/household"}},
        {"whole words", "house", false, true, false, false, false, 0, {"дом/house"}},
        {"comments off", "pet", false, false, false, false, false, 0, {}},
        {"second line's comment", "pet", false, false, false, true, false, 0, {"кошка/cat"}},
        {"first line's comment", "БОЛЬШАЯ", false, false, false, true, false, 0, {"лошадь/horse"}},
        {"current theme",
         "",
         true,
         false,
         false,
         false,
         false,
         1,
         {"дом/house", "домашний/household"}},
        {"current theme only", "cat", true, false, false, false, false, 1, {}},
        {"sorted",
         "",
         false,
         false,
         true,
         false,
         false,
         0,
         {"дом/house", "домашний/household", "кошка/cat", "лошадь/horse", "собака/dog"}},
        {"column swap", "dog", false, false, false, false, true, 0, {"dog/собака"}},
        {"only or", "||", false, false, true, false, false, 0, {}},
        {"only and", "&&", false, false, true, false, false, 0, {}},
        {"longer than any line",
         "householdhouseholdhousehold",
         false,
         false,
         true,
         false,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopened for each case, so the case's theme row becomes the current theme.
        Open(Sample(), c.themeRow);
        SearchRequest request;
        request.text = U16(c.typed);
        request.currentThemeOnly = c.currentThemeOnly;
        request.wholeWords = c.wholeWords;
        request.sorted = c.sorted;
        request.comments = c.comments;
        request.columnSwap = c.swap;
        EXPECT_EQ(Shown(RunSearch(db, request)), c.expected);
    }
}

TEST_F(RunSearchTest, HitsCarryTheirPlaceAndCharset) {
    Open(Sample());
    SearchRequest request;
    request.text = u"dog||house";
    request.wholeWords = true;
    request.sorted = false;
    const auto hits = RunSearch(db, request);
    ASSERT_EQ(hits.size(), 2u);
    // PlaceOfHit gives the theme row, the card number within its theme and the index of the
    // matched native line in db.Lines().
    auto dog = PlaceOfHit(hits[0].cell0);
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->themeRow, 0);
    EXPECT_EQ(dog->cardNumber, 1);
    EXPECT_EQ(db.Lines()[dog->line], Cp1251("собака"));
    auto house = PlaceOfHit(hits[1].cell0);
    ASSERT_TRUE(house);
    EXPECT_EQ(house->themeRow, 1);
    EXPECT_EQ(house->cardNumber, 1);
    EXPECT_EQ(db.Lines()[house->line], Cp1251("дом"));
    EXPECT_EQ(CharsetOfCell(hits[1].cell1), 204);
    // The hidden suffix is the byte "\2" followed by the charset digits.
    EXPECT_EQ(HiddenCellSuffix(hits[1].cell1),
              "\2"
              "204");
    // A cell with no hidden part has no place.
    EXPECT_FALSE(PlaceOfHit("header"));

    // With columns swapped, the foreign cell comes first and carries charset 204, yet its place
    // still points at the native line of the same pair.
    request.columnSwap = true;
    const auto swapped = RunSearch(db, request);
    ASSERT_EQ(swapped.size(), 2u);
    EXPECT_EQ(PlaceOfHit(swapped[0].cell0)->line, dog->line);
    EXPECT_EQ(CharsetOfCell(swapped[0].cell0), 204);
}

TEST_F(RunSearchTest, SortingIgnoresCase) {
    // Sorting ignores case, so "Apple" comes before "apricot" and "banana" before "Bear".
    Open(Db().theme("T").card("a", {"banana", "x", "Apple", "x", "Bear", "x", "apricot", "x"}));
    SearchRequest request;
    EXPECT_EQ(Shown(RunSearch(db, request)),
              (std::vector<std::string>{"Apple/x", "apricot/x", "banana/x", "Bear/x"}));
}

TEST_F(RunSearchTest, EmptyDatabaseHasNoHits) {
    Open(Db());
    for (bool current : {false, true}) {
        SearchRequest request;
        request.currentThemeOnly = current;
        EXPECT_TRUE(RunSearch(db, request).empty());
    }
}

TEST_F(RunSearchTest, LettersAreMatchedInTheThemesCodePage) {
    ThemeHeaderValues german;
    german.charset = "0";
    // Charset "0" makes the theme's text cp1252, so letters are folded in that page.
    Open(Db().theme("Deutsch", german)
             .card("apfel", {"яблоко"})
             .bytes(FromUtf8(CodePage::Cp1252, "äpfel").bytes)
             .line("улица")
             .bytes(FromUtf8(CodePage::Cp1252, "Straße").bytes));
    struct Case {
        const char* typed;
        CodePage typedIn;
        std::size_t hits;
    };
    // "STRASSE" finds nothing, because "ß" is not expanded to two letters, while "STRAßE" matches.
    // The Cyrillic word typed in cp1251 matches the native line.
    const Case cases[] = {{"ÄPFEL", CodePage::Cp1252, 1},
                          {"äpfel", CodePage::Cp1252, 1},
                          {"STRASSE", CodePage::Cp1252, 0},
                          {"STRAßE", CodePage::Cp1252, 1},
                          {"ЯБЛОКО", CodePage::Cp1251, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchRequest request;
        // The typed text is encoded in its own page and then decoded to UTF-16, as a search field
        // would deliver it.
        request.text = DecodeToUtf16(c.typedIn, FromUtf8(c.typedIn, c.typed).bytes);
        EXPECT_EQ(RunSearch(db, request).size(), c.hits);
    }
}

TEST_F(RunSearchTest, TextCardsShowTheirTextsWithTheCardName) {
    ThemeHeaderValues text;
    text.runOrder = "1";
    Open(
        Db().theme("Texts", text)
            .card("Lesson", {"I ~ every day", "walk#1", "plain", "no comment", "x", "run", "fly#2"})
            .card("Урок", {"swim#3", ""})
            .card("Notes#x", {"заметка", "note"}));
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
        const char* line;  // the line the hit points at
    };
    const Case cases[] = {
        {"walk", {"I walk every day/Lesson"}, "walk#1"},
        {"fly", {"I fly every day/Lesson"}, "fly#2"},
        {"comment", {}, ""},
        {"swim", {"Урок/swim"}, "swim#3"},
        {"note", {"заметка/note"}, "заметка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchRequest request;
        request.text = U16(c.typed);
        const auto hits = RunSearch(db, request);
        EXPECT_EQ(Shown(hits), c.expected);
        if (!hits.empty()) {
            EXPECT_EQ(db.Lines()[PlaceOfHit(hits[0].cell0)->line], Cp1251(c.line));
        }
    }
}

TEST_F(RunSearchTest, EditingAHitRewritesItsLineAndRestartsItsCard) {
    struct Case {
        const char* typed;
        int column;            // the clicked cell
        const char* newText;
        const char* line;      // the line edited
        bool writable;
        const char* cellAfter; // the cell's visible text after the edit
    };
    // The edit targets the line behind the clicked cell: column 0 edits the native line and column
    // 1 the foreign one. The cell's visible text drops any "#" comment, so "kitten#young" shows
    // "kitten".
    const Case cases[] = {
        {"dog", 0, "пёс", "собака", true, "пёс"},
        {"dog", 1, "hound", "dog", true, "hound"},
        {"cat", 1, "kitten#young", "cat#a pet", true, "kitten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.column));
        Open(Sample());
        SearchRequest request;
        request.text = U16(c.typed);
        const auto hits = RunSearch(db, request);
        ASSERT_EQ(hits.size(), 1u);
        const std::string& cell = c.column == 0 ? hits[0].cell0 : hits[0].cell1;
        // PrepareHitEdit finds the database line for the clicked cell and returns its current text
        // as the initial value.
        const HitEdit edit = PrepareHitEdit(db, hits[0].cell0, cell);
        ASSERT_GE(edit.line, 0);
        EXPECT_EQ(db.Lines()[edit.line], Cp1251(c.line));
        EXPECT_EQ(edit.initial, Cp1251(c.line));
        EXPECT_EQ(edit.writable, c.writable);
        // StoreHitEdit writes the new line and returns the cell's new text with its hidden suffix
        // unchanged.
        const std::string after = StoreHitEdit(db, edit.line, Cp1251(c.newText), cell);
        EXPECT_EQ(db.Lines()[edit.line], Cp1251(c.newText));
        EXPECT_EQ(VisibleCellText(after), Cp1251(c.cellAfter));
        EXPECT_EQ(HiddenCellSuffix(after), HiddenCellSuffix(cell));
        EXPECT_TRUE(db.UnsavedChanges());
        // Storing stamps the card's date tag with the fixed clock's date and marks the database as
        // changed.
        EXPECT_EQ(db.TagValue(12, "Д:"_cp1251), "26.12.12");
    }
    // A cell without a place gives line -1, meaning there is nothing to edit.
    EXPECT_EQ(PrepareHitEdit(db, "header", "header").line, -1);
}

}  // namespace
}  // namespace tamarel
