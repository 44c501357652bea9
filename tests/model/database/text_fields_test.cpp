/*
 * Tests field-level text helpers, stored dates and theme option packing. The helpers split text at
 * "#", find line breaks, take out bracket groups, count Latin against Cyrillic letters and read a
 * leading integer. Stored dates use two-digit years and convert to and from day counts. Theme
 * options pack into one "#"-separated string and unpack into ThemeSettings, keeping fields the
 * string does not reach.
 */
#include "model/database/text_fields.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/database/dates.h"
#include "model/database/theme_settings.h"
#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// The head is the text before the first "#" and the tail the text after it, so "a#b#c" keeps
// "b#c". Without a "#", head and tail are both the whole text.
TEST(TextFields, HeadAndTail) {
    struct Case {
        std::string_view text, head, tail;
    } cases[] = {
        {"walk#1", "walk", "1"}, {"walk", "walk", "walk"}, {"#x", "", "x"}, {"a#b#c", "a", "b#c"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HeadOf(c.text), c.head);
        EXPECT_EQ(TailOf(c.text), c.tail);
    }
}

// Whichever of CR or LF comes first is found. A start position at or past the end gives npos
// rather than an error.
TEST(TextFields, FindLineBreakFindsTheFirstCrOrLfFromAPosition) {
    constexpr auto npos = std::string_view::npos;
    struct Case {
        std::string_view text;
        std::size_t from, found;
    } cases[] = {
        {"ab\r\ncd", 0, 2},  {"ab\ncd\r", 0, 2}, {"ab\ncd\r", 3, 5}, {"abcd", 0, npos},
        {"a\rb\nc", 0, 1},   // a lone CR before the LF
        {"a\nb", 2, npos}, {"", 0, npos}, {"ab\n", 7, npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.size() << " bytes from " << c.from);
        EXPECT_EQ(FindLineBreak(c.text, c.from), c.found);
    }
}

// Every complete "[...]" group is moved to groups in order, and the remaining words are rejoined
// with single blanks ("read past"). A "]" before any "[" or an unclosed "[" leaves the text
// untouched.
TEST(TextFields, TakeBrackets) {
    struct Case {
        std::string_view text, remaining, groups;
    } cases[] = {
        {"cat [kaet]", "cat", "[kaet]"},
        {"read [ri:d] [red] past", "read past", "[ri:d][red]"},
        {"no brackets", "no brackets", ""},
        {"odd ]x[ y", "odd ]x[ y", ""},   // "]" before "[": nothing taken
        {"open [only", "open [only", ""},
        {"[a]b", "b", "[a]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto split = TakeBrackets(c.text);
        EXPECT_EQ(split.text, c.remaining);
        EXPECT_EQ(split.groups, c.groups);
    }
}

// True when the Latin letters are at least as many as the Cyrillic ones: "abДом" is 2 to 3 and
// false, "abcДом" is 3 to 3 and true. With no letters at all, as in "" and "123 ", the result is
// also true.
TEST(TextFields, LatinMajority) {
    struct Case {
        std::string_view text;
        bool latin;
    } cases[] = {
        {"house", true},
        {"дом"_cp1251, false},
        {"abДом"_cp1251, false},
        {"abcДом"_cp1251, true},  // as many Latin as Cyrillic characters
        {"", true},
        {"123 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LatinMajority(c.text), c.latin);
    }
}

// Years 00 to 49 read as 20yy and 50 to 99 as 19yy. Months and days may be one digit and
// surrounding blanks are ignored. Real calendar dates are required, so "23.02.29" fails because
// 2023 is not a leap year, and separators must be dots.
TEST(Dates, StoredDatesReadWithTheFiftyYearPivot) {
    struct Case {
        std::string_view text;
        std::optional<CivilDate> date;
    } cases[] = {
        {"26.12.01", CivilDate{2026, 12, 1}},
        {"49.1.2", CivilDate{2049, 1, 2}},
        {"50.06.30", CivilDate{1950, 6, 30}},
        {"99.12.31", CivilDate{1999, 12, 31}},
        {"24.02.29", CivilDate{2024, 2, 29}},
        {" 26.12.01 ", CivilDate{2026, 12, 1}},
        {"23.02.29", std::nullopt},
        {"26.13.01", std::nullopt},
        {"26.12", std::nullopt},
        {"26/12/01", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseStoredDate(c.text), c.date);
    }
    EXPECT_EQ(ParseDayMonthYear("01.12.2026"), (CivilDate{2026, 12, 1}));
    // An unreadable stored date falls back to the given date.
    EXPECT_EQ(StoredDateOr("bad", {2026, 12, 12}), (CivilDate{2026, 12, 12}));
}

TEST(Dates, FormatDateLayouts) {
    CivilDate date{2007, 3, 9};
    EXPECT_EQ(FormatDate("yy.mm.dd", date), "07.03.09");
    EXPECT_EQ(FormatDate("dd.mm.yyyy", date), "09.03.2007");
    EXPECT_EQ(FormatDate("dd.mm.yy", date), "09.03.07");
    EXPECT_EQ(TodayText({2026, 12, 12}), "26.12.12");
    // Days count from 1970-01-01. 2000 is a leap year, so from 28 February to 1 March is 2 days.
    EXPECT_EQ(DaysFromCivil({1970, 1, 1}), 0);
    EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);
}

// The round trip covers a leap day, a date before 1970 and 1900, a century year that is not a leap
// year.
TEST(Dates, CivilFromDaysUndoesDaysFromCivil) {
    const CivilDate dates[] = {{1970, 1, 1}, {2000, 2, 29}, {2000, 3, 1}, {1969, 12, 31},
                               {2026, 12, 31}, {1900, 2, 28}};
    for (const CivilDate& date : dates) {
        SCOPED_TRACE(FormatDate("dd.mm.yyyy", date));
        EXPECT_EQ(CivilFromDays(DaysFromCivil(date)), date);
    }
}

TEST(ThemeOptions, UnpacksFullAndShortForms) {
    ThemeSettings s;
    s.foreignKeyboard = "aa";
    s.nativeKeyboard = "bb";
    // The full form reads: speech command, "#", a 20-character special-letter field, panel font,
    // "#", panel set, "#", native set digits running straight into the native font, "#", then two
    // 2-character keyboard codes. The unpacked special letters come back longer than 20, padded
    // with blanks.
    UnpackThemeOptions("espeak-ng \"%1\"#" "abc                 PhoneticTM#0#238Tahoma#0719", s);
    EXPECT_EQ(s.speechCommand, "espeak-ng \"%1\"");
    EXPECT_EQ(s.specialLetters, "abc" + std::string(17 + 21, ' '));
    EXPECT_EQ(s.specialLetterFont, "PhoneticTM");
    EXPECT_EQ(s.specialLetterCharset, 0);
    EXPECT_EQ(s.nativeCharset, 238);
    EXPECT_EQ(s.nativeFont, "Tahoma");
    EXPECT_EQ(s.foreignKeyboard, "07");
    EXPECT_EQ(s.nativeKeyboard, "19");

    // Stops after the panel character set: native font Verdana 204, keyboards kept.
    UnpackThemeOptions("say#" + std::string(20, 'x') + "Arial#3", s);
    EXPECT_EQ(s.specialLetterCharset, 3);
    EXPECT_EQ(s.nativeFont, "Verdana");
    EXPECT_EQ(s.nativeCharset, 204);
    EXPECT_EQ(s.foreignKeyboard, "07");

    // No "#" at all: only the speech command, no special letters; the rest kept.
    s.nativeFont = "Kept";
    // Without any "#" the whole text is the speech command and the panel set becomes -1; the
    // native font set before the call survives.
    UnpackThemeOptions("just speech", s);
    EXPECT_EQ(s.speechCommand, "just speech");
    EXPECT_EQ(s.specialLetterCharset, -1);
    EXPECT_EQ(s.nativeFont, "Kept");
}

TEST(ThemeOptions, PacksInTheStoredLayout) {
    ThemeSettings s;
    s.specialLetters = "";
    s.specialLetterFont = "Arial";
    s.specialLetterCharset = 0;
    // Empty special letters are packed as 20 blanks. The default settings supply native set 204,
    // Verdana and keyboard codes 09 and 19.
    EXPECT_EQ(PackThemeOptions(s).value, "#" + std::string(20, ' ') + "Arial#0#204Verdana#0919");

    s.specialLetterFont = "PhoneticTM";
    s.specialLetterCharset = 204;  // a phonetic panel always uses set 0
    ThemeSettings back;
    UnpackThemeOptions(PackThemeOptions(s).value, back);
    // A phonetic panel font stores set 0 whatever set was chosen, so 204 reads back as 0.
    EXPECT_EQ(back.specialLetterCharset, 0);
    EXPECT_EQ(back.specialLetterFont, "PhoneticTM");
}

TEST(ThemeOptions, RefusesAHashInsideAPartAndFlattensLineBreaks) {
    struct Case {
        const char* part;
        std::function<void(ThemeSettings&)> set;
    } cases[] = {
        {"speech command", [](ThemeSettings& s) { s.speechCommand = "say #%1"; }},
        {"special letters", [](ThemeSettings& s) { s.specialLetters = "ab#"; }},
        {"special-letter font", [](ThemeSettings& s) { s.specialLetterFont = "Font#2"; }},
        {"native font", [](ThemeSettings& s) { s.nativeFont = "#Verdana"; }},
        {"foreign keyboard code", [](ThemeSettings& s) { s.foreignKeyboard = "0#"; }},
    };
    // A "#" in any part fails the pack with an empty value and an error that names the part, since
    // the "#" would shift every later field on unpacking.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ThemeSettings s;
        c.set(s);
        PackedThemeOptions packed = PackThemeOptions(s);
        EXPECT_FALSE(packed.ok());
        EXPECT_EQ(packed.value, "");
        EXPECT_EQ(packed.error,
                  "The " + std::string(c.part) +
                      " cannot contain \"#\": it separates the stored theme options.");
    }
    ThemeSettings s;
    // Line breaks are flattened rather than refused: CR LF becomes two blanks ("say  %1") and a
    // lone LF one blank ("Ver dana").
    s.speechCommand = "say\r\n%1";
    s.nativeFont = "Ver\ndana";
    PackedThemeOptions packed = PackThemeOptions(s);
    ASSERT_TRUE(packed.ok());
    EXPECT_EQ(packed.value.substr(0, 8), "say  %1#");
    ThemeSettings back;
    UnpackThemeOptions(packed.value, back);
    EXPECT_EQ(back.nativeFont, "Ver dana");
}

TEST(TextFields, LeadingInteger) {
    struct Case {
        std::string_view text;
        int value;
    } cases[] = {{"12", 12}, {"12abc", 12}, {"-5", -5}, {"", -1}, {"x1", -1}, {"99999999999", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingInteger(c.text).value_or(-1), c.value);
    }
}

}  // namespace
}  // namespace tamarel
