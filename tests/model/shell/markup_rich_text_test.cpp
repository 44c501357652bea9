/*
 * Checks the conversion between markup text and a list of styled runs (bold, italic, red,
 * phonetic), in both directions, and the font-size rule for message text. The cases show the
 * toggles used: backquote for bold, backslash for italic and @ for red. Square brackets mark
 * phonetic text and stay in it, and | stands for a line break. Styled builds the expected runs
 * with chained setters. Round-trip cases hold markup in the form the writer produces. One-way
 * cases cover input the writer would never produce, and runs as an editor returns them.
 */
#include "model/shell/markup_rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// Small builders: Plain("a"), Bold("b"), ... combine with the chained setters.
struct Styled : RichRun {
    // Styled adds no data members to RichRun, so copying it into a RichRun in Runs loses nothing.
    explicit Styled(std::string_view t) { text = std::string(t); }
    // Each setter returns *this, so flags chain: Styled("b").B().I().
    Styled& B() {
        bold = true;
        return *this;
    }
    Styled& I() {
        italic = true;
        return *this;
    }
    Styled& R() {
        red = true;
        return *this;
    }
    Styled& P() {
        phonetic = true;
        return *this;
    }
};

// Copies each builder as its RichRun base, giving the vector that the conversions compare against.
std::vector<RichRun> Runs(std::initializer_list<Styled> runs) {
    return {runs.begin(), runs.end()};
}

// Markup in its canonical form converts to the runs and back to the same markup.
TEST(MarkupRichText, CanonicalMarkupRoundTrips) {
    struct Case {
        std::string markup;
        std::vector<RichRun> runs;
    } cases[] = {
        {"a`b`c", Runs({Styled("a"), Styled("b").B(), Styled("c")})},
        {"a@b@c", Runs({Styled("a"), Styled("b").R(), Styled("c")})},
        {"\\so\\ it", Runs({Styled("so").I(), Styled(" it")})},
        {"`\\both\\` plain", Runs({Styled("both").B().I(), Styled(" plain")})},
        {"`bold\\both@all@\\`",
         Runs({Styled("bold").B(), Styled("both").B().I(), Styled("all").B().I().R()})},
        {"word [w3:d] next", Runs({Styled("word "), Styled("[w3:d]").P(), Styled(" next")})},
        {"@red [x] red@", Runs({Styled("red ").R(), Styled("[x]").R().P(), Styled(" red").R()})},
        {"one|two", Runs({Styled("one\ntwo")})},
        {"a^b^c #note", Runs({Styled("a^b^c #note")})},
        {std::string("`Привет`, мир"_cp1251),
         Runs({Styled("Привет"_cp1251).B(), Styled(", мир"_cp1251)})},
        {"", {}},
    };
    // Both directions are checked for each case, so the markup must already be in the writer's
    // canonical form.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(MarkupToRichRuns(c.markup), c.runs);
        EXPECT_EQ(RichRunsToMarkup(c.runs), c.markup);
    }
}

// Leading and trailing blanks are dropped. A toggle with no closing one styles the rest of the
// text. "``" leaves no runs, because the bold text is empty.
TEST(MarkupRichText, MarkupIsTrimmedAndOpenStylesLastToTheEnd) {
    struct Case {
        std::string markup;
        std::vector<RichRun> runs;
    } cases[] = {
        {"  padded  ", Runs({Styled("padded")})},
        {"`never closed", Runs({Styled("never closed").B()})},
        {"[open transcription", Runs({Styled("[open transcription").P()})},
        {"``", {}},
        {"a||b", Runs({Styled("a\n\nb")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(MarkupToRichRuns(c.markup), c.runs);
    }
}

// Runs as an editor hands them back: split anywhere, styles changed in any combination.
TEST(MarkupRichText, EditedRunsBecomeMarkup) {
    // Runs can be split anywhere and restyled in any combination. The cases show the writer
    // closing styles in the reverse order of opening, and merging adjacent runs of the same style.
    struct Case {
        std::string name;
        std::vector<RichRun> runs;
        std::string markup;
    } cases[] = {
        {"split runs of one style join", Runs({Styled("ab").B(), Styled("cd").B()}), "`abcd`"},
        {"closing before opening", Runs({Styled("x").B(), Styled("y").I()}), "`x`\\y\\"},
        {"styles switched together", Runs({Styled("x").B().R(), Styled("y").I()}), "`@x@`\\y\\"},
        {"open styles closed at the end", Runs({Styled("x"), Styled("y").R().I()}), "x\\@y@\\"},
        {"empty runs leave no toggles", Runs({Styled("").B(), Styled("x")}), "x"},
        {"line breaks", Runs({Styled("a\r\nb").I()}), "\\a|b\\"},
        {"phonetic flag alone writes nothing", Runs({Styled("[a]").P()}), "[a]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichRunsToMarkup(c.runs), c.markup);
    }
}

// The cases follow min(20, 1000 / (length + 1) + 9), with line breaks left out of the length. A
// limit of 10 or more also caps the result. For 200 characters with limit 16: 1000 / 201 = 4, plus
// 9 is 13, below 16. With 1000 characters: 1000 / 1001 = 0, plus 9 is 9.
TEST(MarkupRichText, ShrinkingFontSize) {
    struct Case {
        std::string text;
        int limit;
        int size;
    } cases[] = {
        {"", 0, 20},
        {std::string(98, 'x'), 0, 19},         // 1000 / 99 + 9
        {std::string(98, 'x') + "||", 0, 19},  // breaks do not count
        {std::string(999, 'x'), 0, 10},
        {std::string(1000, 'x'), 0, 9},
        {"short", 14, 14},  // the limit applies from 10 on
        {"short", 9, 20},
        {std::string(200, 'x'), 16, 13},
    };
    for (const auto& c : cases) {
        // The text is too long to print in the trace, so its size is printed instead.
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(ShrinkingFontSize(c.text, c.limit), c.size);
    }
}

}  // namespace
}  // namespace tamarel
