/*
 * Tests the helpers that turn stored theme and card text into list rows and command states. Theme
 * names are trimmed and cut before their "#" options, and a name can count as a separator.
 * Headwords lose their external-file and bookmark suffixes. A text is given a display character
 * set, a card gets a tooltip hint, and the current card's facts yield which commands are enabled.
 */
#include "model/database/list_rows.h"

#include <gtest/gtest.h>

#include "model/database/card_commands.h"
#include "model/language/codepage.h"
#include "model/language/language_texts.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;

// Text from the "#" after a name is dropped, while a name that starts with "#" is shown whole. An
// empty name stays empty and is not a separator.
TEST(ListRows, ThemeRowsShowTheTrimmedNameAndSeparatorsNothing) {
    struct Case {
        std::string_view name, shown;
        bool separator;
    } cases[] = {
        {"Verbs", "Verbs", false},
        {"  Verbs  ", "Verbs", false},
        {"Reading #book_en.txt#book_ru.txt#100#20#30", "Reading", false},
        {"#hash first", "#hash first", false},
        {"-------- Grammar --------", "-------- Grammar --------", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ThemeListName(c.name), c.shown);
        EXPECT_EQ(IsSeparatorTheme(c.name), c.separator);
    }
}

// The "`'`" marker starts an external file reference, which runs to the end. A "~" suffix marks a
// bookmark and a "#" suffix is dropped from the shown word. In the last case IsBookmarked is true
// although the shown headword keeps the tilde.
TEST(ListRows, ShownHeadwordLeavesOutTheExternalFileAndTheBookmark) {
    struct Case {
        std::string value, shown;
        bool external, bookmark;
    } cases[] = {
        {"go [gou]", "go [gou]", false, false},
        {"walk#1", "walk", false, false},
        {"hello`'`\"hello.mp3\"\x01", "hello", true, false},
        {"hello#t`'`./a.wav\x03", "hello", true, false},
        {"bank~1234", "bank", false, true},
        {"bank [b\xA6\xAAk]`'`x.mp3\x02~77", "bank [b\xA6\xAAk]", true, true},
        {"one ~ two", "one ~ two", false, true},  // a tilde inside the word stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ShownHeadword(c.value), c.shown);
        EXPECT_EQ(HasExternalFile(c.value), c.external);
        EXPECT_EQ(IsBookmarked(c.value), c.bookmark);
    }
}

// In these cases the result is the word set except for cp1251 Russian text under word set 0, which
// takes the native set. Latin text keeps a non-zero word set, and a lone accented letter under set
// 0 stays 0.
TEST(ListRows, ShownCharsetReadsForeignTextWithTheWordSet) {
    // Converts UTF-8 source text to the bytes of the given code page, so each case holds
    // single-byte text as the program stores it.
    auto in = [](CodePage page, std::string_view utf8) { return FromUtf8(page, utf8).bytes; };
    struct Case {
        const char* name;
        std::string text;
        int wordCharset, nativeCharset, shown;
    } cases[] = {
        {"German word", in(CodePage::Cp1252, "Wörter"), 0, 204, 0},
        {"Polish word", in(CodePage::Cp1250, "Słowa"), 238, 204, 238},
        {"Turkish word", in(CodePage::Cp1254, "Kelimeler üç"), 162, 204, 162},
        {"Russian word in a German theme", Cp1251("слова"), 0, 204, 204},
        {"Greek word", in(CodePage::Cp1253, "λάθος"), 161, 204, 161},
        {"Latin word in a Greek theme", "logos", 161, 204, 161},
        {"Russian word in a Russian theme", Cp1251("слова"), 204, 204, 204},
        {"Russian word beside English ones", Cp1251("Чтение. A Weekend by the Lake"), 0, 204, 204},
        {"accented letter standing alone", in(CodePage::Cp1252, "à la carte"), 0, 204, 0},
        {"English only", "reading", 0, 204, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShownCharset(c.text, c.wordCharset, c.nativeCharset), c.shown);
    }
}

// Index 2 is shown as "3.", and the "|" in "a|b" becomes a blank. Zero passes take the "New: "
// label, more take "Repeated: ". The stored yy.mm.dd date is shown as dd.mm.yyyy, an unreadable
// date falls back to today, and the leading "|" of the errors text becomes the line break.
TEST(ListRows, CardRowHintNamesTheDateAndTheErrors) {
    LanguageTexts texts;
    texts.SetText(722, "Repeated: ");
    texts.SetText(803, "New: ");
    texts.SetText(723, "|Has errors");
    const CivilDate today{2026, 12, 12};
    struct Case {
        const char* name;
        std::string date;
        int passed, errors;
        std::string hint;
    } cases[] = {
        {"no date", "", 0, 0, "3. a b"},
        {"new card", "26.01.05", 0, 0, "3. a b\nNew: 05.01.2026"},
        {"repeated card", "25.11.30", 2, 0, "3. a b\nRepeated: 30.11.2025"},
        {"unreadable date", "xx", 1, 0, "3. a b\nRepeated: 12.12.2026"},
        {"errors", "26.01.05", 0, 2, "3. a b\nNew: 05.01.2026\nHas errors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardRowHint(2, "a|b", c.date, c.passed, c.errors, today, texts), c.hint);
    }
}

// Fields go by the case names: run order, the card's own kind, text-linked theme, a flag that is
// true for the Latin-first-card case, and card count. These cases pin the rule down without a
// closed formula: run order 0 with own kind 2 gives type index 4, a text-linked theme gives 3, and
// no cards turns spelling off.
TEST(CardCommands, StatesFollowTheRunOrderAndTheCardKind) {
    struct Case {
        const char* name;
        CurrentCardFacts facts;
        CardCommandStates states;
    } cases[] = {
        {"plain theme", {0, 0, false, true, 5}, {false, true, 0}},
        {"plain theme without cards", {0, 0, false, true, 0}, {false, false, 0}},
        {"word-order card", {0, 2, false, true, 5}, {true, true, 4}},
        {"text-linked theme", {0, 0, true, true, 5}, {false, true, 3}},
        {"card of kind 1", {1, 1, false, false, 5}, {true, true, 0}},
        {"run order 1", {1, 0, false, false, 5}, {false, false, 1}},
        {"run order 2", {2, 0, false, false, 5}, {false, false, 2}},
        {"run order 4, own kind 3, Russian first card", {4, 3, false, false, 5}, {true, false, 4}},
        {"run order 1, own kind 3, Latin first card", {1, 3, false, true, 5}, {false, false, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardCommandStates states = CardCommandStatesOf(c.facts);
        EXPECT_EQ(states.wordOrder, c.states.wordOrder);
        EXPECT_EQ(states.spelling, c.states.spelling);
        EXPECT_EQ(states.typeIndex, c.states.typeIndex);
    }
}

}  // namespace
}  // namespace tamarel
