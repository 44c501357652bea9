/*
 * Checks how card lines become spelling exercises and how typed answers are judged. ReadGapCard
 * builds a GapCard from a template with '~' gaps and filler rows, which GapAnswersRight and
 * CheckGapAnswers then judge. ReadTypedRows picks the rows that can be typed, ShownAnswer formats
 * their answer, and SameSpelling compares a typed answer with the right one.
 */
#include "model/exercises/spelling_cards.h"

#include <gtest/gtest.h>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

using Texts = std::vector<std::string_view>;

// The reading functions take owning strings, so the views are copied.
std::vector<std::string> Lines(const Texts& texts) {
    return {texts.begin(), texts.end()};
}

// The first line is the template, and each later line is a filler row: '~'-separated words, then
// '#' and a translation. The question is the headword cut at '#' ("идти#1" gives "идти").
// Translations are joined by a blank, and parts after a second '#' are dropped. A blank before
// punctuation goes in the expected sentence ("here ." gives "here."). Five gaps, no gap, or
// fillers without '#' give no card, while an empty row or a template comment is skipped.
TEST(SpellingCards, AGapCardHasOneToFourGapsAndAtLeastOneFiller) {
    struct Case {
        const char* name;
        std::string_view headword;
        Texts lines;
        int gaps;  // 0: never asked
        std::vector<std::string> expected;
        std::string_view question, translations;
    } cases[] = {
        {"one gap",
         "я здесь"_cp1251,
         {"I ~ here .", "am#я здесь"_cp1251},
         1,
         {"I am here."},
         "я здесь"_cp1251,
         "я здесь"_cp1251},
        {"two gaps, two fillers",
         "идти#1"_cp1251,
         {"I ~ to ~ school.", "go~the#иду"_cp1251, "went~a#ходил#extra"_cp1251},
         2,
         {"I go to the school.", "I went to a school."},
         "идти"_cp1251,
         "иду ходил"_cp1251},
        {"four gaps", "x", {"~ ~, ~ ~!", "a~b~c~d#"}, 4, {"a b, c d!"}, "x", ""},
        {"five gaps", "x", {"~ ~ ~ ~ ~", "a~b~c~d~e#t"}, 0, {}, "", ""},
        {"no gap", "x", {"plain", "a#t"}, 0, {}, "", ""},
        {"fillers without #", "x", {"I ~ here.", "am", "is"}, 0, {}, "", ""},
        {"a row with an empty side", "x", {"I ~ here.", "", "am#t"}, 1, {"I am here."}, "x", "t"},
        {"template comment", "x", {"I ~ here.#note", "am#t"}, 1, {"I am here."}, "x", "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GapCard> card = ReadGapCard(c.headword, Lines(c.lines));
        // A `gaps` of 0 means ReadGapCard must return nothing.
        ASSERT_EQ(card.has_value(), c.gaps > 0);
        if (!card) continue;
        EXPECT_EQ(card->gaps, c.gaps);
        EXPECT_EQ(card->expected, c.expected);
        EXPECT_EQ(card->question, c.question);
        EXPECT_EQ(card->translations, c.translations);
    }
}

TEST(SpellingCards, AnyFillerCountsWithCaseAndBlanksBeforePunctuationAside) {
    const GapCard card = *ReadGapCard("x", {"I ~ to ~ school , sir.", "go~the#t1", "went~a#t2"});
    // Each '~' is shown as "`@?@`".
    EXPECT_EQ(ShownTemplate(card.templ), "I `@?@` to `@?@` school , sir.");
    struct Case {
        std::vector<std::string> answers;
        bool right;
    } cases[] = {
        {{"go", "the"}, true},     {{"WENT", "A"}, true},
        {{" go ", "the  "}, true}, {{"go", "a"}, false},
        {{"go"}, false},           {{"go the", ""}, false},
        {{"", ""}, false},         {{"go", "the", "x"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        EXPECT_EQ(GapAnswersRight(card, c.answers), c.right);
    }
}

// Answers that fail as typed but match once read in the other keyboard layout ("z", "ble" as "я
// иду") get WrongLayout. The converted text is joined by a blank, keeps the typed case and drops
// outer blanks. Right answers and answers that do not convert to a match leave `converted` empty.
TEST(SpellingCards, GapAnswersTypedInTheOtherLayoutAreRescued) {
    const GapCard card = *ReadGapCard("x", Lines({"~ ~ школу"_cp1251, "я~иду#I go"_cp1251}));
    struct Case {
        Texts answers;
        TypedVerdict verdict;
        std::string_view converted;
    } cases[] = {
        {{"z", "ble"}, TypedVerdict::WrongLayout, "я иду"_cp1251},
        {{"Z", " BLE "}, TypedVerdict::WrongLayout, "Я ИДУ"_cp1251},
        {{"я"_cp1251, "иду"_cp1251}, TypedVerdict::Right, ""},
        {{"z", "ble2"}, TypedVerdict::Wrong, ""},
        {{"", ""}, TypedVerdict::Wrong, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.answers));
        const TypedAnswerCheck check = CheckGapAnswers(card, Lines(c.answers));
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.converted, c.converted);
        if (c.verdict == TypedVerdict::WrongLayout) {
            EXPECT_FALSE(check.latinLayout);
        }
    }
}

// Rows are kept only with two sides, no '/', and something left after the transcription. The
// answer is the second side cut before punctuation ("bekannt. Sehr" gives "bekannt"), and the
// transcription goes to its own field. The comment comes from the second side's '#' part, else the
// first side's ("tree#c1" gives "c1").
TEST(SpellingCards, TypedRowsExpectTheSecondSideBeforeItsPunctuation) {
    const std::vector<CardRow> rows = {
        {"dog", "Hund"},
        {"cat", ""},  // an empty side: never asked
        {"", "Kuh"},
        {"he/she", "er/sie"},  // alternatives: never asked
        {"money", "Geld $5"},
        {"known", "bekannt. Sehr"},
        {"house#c1", "Haus [haus]#c2#more"},
        {"tree#c1", "Baum"},
        {"[ts]", "[tsa]"},  // nothing left to type
    };
    const std::vector<TypedRow> expected = {
        {"dog", "Hund", "", ""},
        {"known", "bekannt", "", ""},
        {"house", "Haus", "c2", "[haus]"},
        {"tree", "Baum", "c1", ""},
    };
    EXPECT_EQ(ReadTypedRows(rows), expected);
    // The answer's trailing blank is dropped before the transcription is appended, and a blank
    // before a comma is removed.
    EXPECT_EQ(ShownAnswer({"house", "Haus ", "", "[haus]"}), "Haus [haus]");
    EXPECT_EQ(ShownAnswer({"x", "Ja , klar", "", ""}), "Ja, klar");
}

// Case, including Cyrillic case, hyphens and blanks are ignored, but an extra letter or a trailing
// period makes the spellings differ.
TEST(SpellingCards, TypedAnswersIgnoreCaseHyphensAndBlanks) {
    struct Case {
        std::string_view typed, right;
        bool same;
    } cases[] = {
        {"well-known", "wellknown", true},
        {"WELLKNOWN", "well-known", true},
        {"  Hund ", "hund", true},
        {"Hund ,", "Hund,", true},
        {"Hunde", "Hund", false},
        {"Hund.", "Hund", false},
        {"привет"_cp1251, "ПРИВЕТ"_cp1251, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + std::string(c.right));
        EXPECT_EQ(SameSpelling(c.typed, c.right), c.same);
    }
}

}  // namespace
}  // namespace tamarel
