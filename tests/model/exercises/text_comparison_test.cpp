/*
 * Checks word comparison of a reference text against an answer. CompareTexts returns both texts
 * with markers around the stretches of words they do not share. MarkedScore turns a marked text
 * into a score out of 5. The Reduce functions normalise text before words are matched. The marked
 * texts are built from the originals, so case, punctuation and hyphens pass through without
 * counting as differences.
 */
#include "model/exercises/text_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

struct ComparisonCase {
    const char* name;
    std::string reference;
    std::string answer;
    std::string markedReference;
    std::string markedAnswer;
};

// The reference marker is "`" and the answer marker "`@". Markers alternate between opening and
// closing a differing stretch, and a stretch that runs to the end gets only an opening marker. The
// longest shared run of words, weighed by its characters, is matched first, so in the long-word
// case "extraordinary" stays shared and "a b" is marked.
TEST(CompareTexts, MarksTheWordsThatTheTextsDoNotShare) {
    const ComparisonCase cases[] = {
        {"identical texts", "The cat sat.", "The cat sat.", "The cat sat.", "The cat sat."},
        {"one word changed", "the cat sat on the mat", "the dog sat on the mat",
         "the` cat `sat on the mat", "the`@ dog `@sat on the mat"},
        {"reordered words: the longest shared run wins", "one two three four", "four one two three",
         "one two three` four", "`@four `@one two three"},
        {"punctuation, hyphens and letter case", std::string("Hello, world! Ёлка-палка."_cp1251),
         std::string("hello world ЕЛКА палка"_cp1251),
         std::string("Hello, world! Ёлка-палка."_cp1251),
         std::string("hello world ЕЛКА палка"_cp1251)},
        {"line breaks separate words", "one\ntwo", "one two", "one\ntwo", "one two"},
        {"an empty answer", "the cat", "", "`the cat", ""},
        {"an empty reference", "", "the cat", "", "`@the cat"},
        {"nothing shared", "a b", "c d", "`a b", "`@c d"},
        {"repeated words: the run found first in the reference", "a b a b c", "a b c",
         "`a b `a b c", "a b c"},
        {"a repeated answer word: its first place", "a", "a a", "a", "a`@ a"},
        {"a word said twice in the reference", "the the", "the", "the` the", "the"},
        {"a long word outweighs two short ones", "extraordinary a b", "a b extraordinary",
         "extraordinary` a b", "`@a b `@extraordinary"},
        {"equal weights: the earlier reference word", "x y", "y x", "x` y", "`@y `@x"},
        {"neighbouring matches keep a marker pair between them", "a b c", "a x b", "a` `b` c",
         "a`@ x `@b"},
        {"markers typed into the texts are ignored", "`one` two", "one @two@", "one two",
         "one two"},
        {"blanks around the texts are trimmed", "  one two \n", " one two", "one two", "one two"},
    };
    for (const ComparisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        ComparedTexts compared = CompareTexts(c.reference, c.answer);
        EXPECT_EQ(compared.reference, c.markedReference);
        EXPECT_EQ(compared.answer, c.markedAnswer);
    }
}

struct ScoreCase {
    const char* name;
    std::string marked;
    std::string_view marker;
    float score;
};

// The expected scores fit 5 × (1 − d / n). Here n is the marked text's length including markers,
// and d counts the characters after each opening marker through the first character of the marker
// that closes the stretch. For example, "`abc`def" has d = 4 of n = 8, giving 2.5, and "`@ab`@cd"
// has d = 3 of n = 8, giving 3.125. Empty or unmarked texts score 5.
TEST(MarkedScore, FallsWithTheCharactersOfTheDifferingStretches) {
    const ScoreCase cases[] = {
        {"no marker", "the cat", kReferenceMarker, 5.0f},
        {"an empty text", "", kAnswerMarker, 5.0f},
        {"a differing start", "`abc", kReferenceMarker, 1.25f},
        {"a differing start and a shared end", "`abc`def", kReferenceMarker, 2.5f},
        {"a marker at the very end", "abc`", kReferenceMarker, 5.0f},
        {"two differing stretches", "the` cat `sat on the mat", kReferenceMarker, 3.75f},
        {"the answer's two-character marker", "`@abc", kAnswerMarker, 2.0f},
        {"the answer's marker counted one short per stretch", "`@ab`@cd", kAnswerMarker, 3.125f},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MarkedScore(c.marked, c.marker), c.score);
    }
}

// Texts that differ only in case and punctuation get no markers, so both sides score the full 5.
TEST(MarkedScore, IdenticalTextsScoreFullOnBothSides) {
    ComparedTexts compared = CompareTexts("Hello, world!", "hello world");
    EXPECT_FLOAT_EQ(MarkedScore(compared.reference, kReferenceMarker), 5.0f);
    EXPECT_FLOAT_EQ(MarkedScore(compared.answer, kAnswerMarker), 5.0f);
}

// Reduction upper-cases, keeps apostrophes and digits, and turns hyphens and punctuation into
// blanks and Ё into Е without changing the length, so spans also fit the original text. Spans are
// half-open byte ranges. "ЕЖ" taking 12 to 14 shows one byte per letter in these literals.
TEST(ReduceForComparison, KeepsTheLengthAndLeavesOnlyWordCharacters) {
    const std::string text("Don't-stop, Ёж 42!"_cp1251);
    const std::string reduced = ReduceForComparison(text);
    EXPECT_EQ(reduced, std::string("DON'T STOP  ЕЖ 42 "_cp1251));
    EXPECT_EQ(WordSpansOf(reduced), (std::vector<WordSpan>{{0, 5}, {6, 10}, {12, 14}, {15, 17}}));
}

// Strict reduction drops hyphens, so "well-known" becomes one word. It turns punctuation and "|"
// into blanks, joins runs of blanks and trims the ends, leaving nothing for punctuation alone.
TEST(ReduceStrictly, DropsHyphensAndPunctuationAndJoinsBlanks) {
    EXPECT_EQ(ReduceStrictly(" well-known,|  text\n"), "WELLKNOWN TEXT");
    EXPECT_EQ(ReduceStrictly(" -- , . "), "");
}

}  // namespace
}  // namespace tamarel
