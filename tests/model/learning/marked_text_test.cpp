#include "model/learning/marked_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// Every byte one pixel wide, whatever the style.
int OnePixelEach(std::string_view bytes, const RunStyle&) {
    return static_cast<int>(bytes.size());
}

// Bold bytes two pixels wide, the others one.
int BoldTwice(std::string_view bytes, const RunStyle& style) {
    return static_cast<int>(bytes.size()) * (style.bold ? 2 : 1);
}

// The options of a row, named only where they matter; the rest gives room for 98 bytes, lines of
// 10 pixels and a tall row.
struct Opt {
    Opt() {
        options.width = 100;
        options.rowHeight = 1000;
        options.lineHeight = 10;
    }
    Opt& Charset(int set) { return Set(options.charset, set); }
    Opt& SecondCharset(int set) { return Set(options.secondCharset, set); }
    Opt& CommentCharset(int set) { return Set(options.commentCharset, set); }
    Opt& FontBold() { return Set(options.fontBold, true); }
    Opt& FontItalic() { return Set(options.fontItalic, true); }
    Opt& CellBold(bool on = true) { return Set(options.wholeCellBold, on); }
    Opt& Training() { return Set(options.training, true); }
    Opt& OneRow() { return Set(options.oneRowCard, true); }
    Opt& Width(int pixels) { return Set(options.width, pixels); }
    Opt& FontSize(int points) { return Set(options.fontSize, points); }
    Opt& RowHeight(int pixels) { return Set(options.rowHeight, pixels); }
    Opt& LineHeight(int pixels) { return Set(options.lineHeight, pixels); }
    Opt& RedRanges(std::string text) {
        ranges = std::move(text);
        return *this;
    }
    MarkedTextOptions Get() const {
        MarkedTextOptions result = options;
        result.redRanges = ranges;
        return result;
    }

    MarkedTextOptions options;
    std::string ranges;

  private:
    template <typename T>
    Opt& Set(T& field, T value) {
        field = value;
        return *this;
    }
};

// A run as its bytes and, in braces, what differs from plain text in the cell's font:
// b bold, i italic, r red, t red of a red range, g transcription green, P phonetic font,
// C comment font, @N a character set other than the cell's.
std::string Describe(const MarkedTextLayout& layout, const MarkedRun& run,
                     const MarkedTextOptions& options) {
    std::string flags;
    if (run.style.bold) flags += 'b';
    if (run.style.italic) flags += 'i';
    if (run.colour == MarkedColour::Red) flags += 'r';
    if (run.colour == MarkedColour::RangeRed) flags += 't';
    if (run.colour == MarkedColour::Transcription) flags += 'g';
    if (run.style.font == MarkedFont::Phonetic) flags += 'P';
    if (run.style.font == MarkedFont::Comment) flags += 'C';
    if (run.style.charset != options.charset) flags += '@' + std::to_string(run.style.charset);
    std::string text(layout.TextOf(run));
    return flags.empty() ? text : text + "{" + flags + "}";
}

using Lines = std::vector<std::vector<std::string>>;

Lines LaidOut(std::string_view text, const MarkedTextOptions& options,
              const MeasureText& measure = OnePixelEach) {
    MarkedTextLayout layout;
    LayOutMarkedText(text, options, measure, layout);
    Lines lines(layout.lineCount);
    for (const MarkedRun& run : layout.runs)
        lines.at(run.line).push_back(Describe(layout, run, options));
    return lines;
}

struct Case {
    std::string text;
    Opt options;
    Lines lines;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LaidOut(c.text, c.options.Get()), c.lines);
    }
}

TEST(MarkedText, ToggleCharactersStyleTheTextBetweenThem) {
    Check({
        {"a`b`c", {}, {{"a", "b{b}", "c"}}},
        {"a@b@c", {}, {{"a", "b{r}", "c"}}},
        {"a\\b\\c", {}, {{"a", "b{i}", "c"}}},
        {"a^b^c", Opt().Charset(204).SecondCharset(238), {{"a", "b{@238}", "c"}}},
        // the second "^" goes back to the set in force before the first, here the comment's
        {"a#^b^c",
         Opt().Charset(0).SecondCharset(238).CommentCharset(204),
         {{"a", "#{C@204}", "b{C@238}", "c{C@204}"}}},
        {"`\\both\\` plain", {}, {{"both{bi}", " plain"}}},
        {"open`ended", {}, {{"open", "ended{b}"}}},
        {std::string("`Привет`, мир"_cp1251),
         {},
         {{std::string("Привет{b}"_cp1251), std::string(", мир"_cp1251)}}},
    });
}

TEST(MarkedText, TranscriptionIsGreenInThePhoneticFontBracketsIncluded) {
    Check({
        {"go [g\xA4u]", {}, {{"go ", "[g\xA4u]{gP@0}"}}},
        {"[x] after", Opt().Charset(0), {{"[x]{gP}", " after"}}},
        // bold stops at "[" and comes back after "]" only in a whole-cell bold
        {"`a [x] b`", {}, {{"a {b}", "[x]{gP@0}", " b"}}},
        {"a [x] b", Opt().CellBold(), {{"a {b}", "[x]{gP@0}", " b{b}"}}},
        {"@a [x] b@", {}, {{"a {r}", "[x]{gP@0}", " b{r}"}}},
        {"a^b[x]c^d", Opt().SecondCharset(238), {{"a", "b{@238}", "[x]{gP@0}", "c{@238}", "d"}}},
        {"a]b", {}, {{"a]b"}}},
    });
}

TEST(MarkedText, NumberSignStartsTheCommentInTheSecondFont) {
    Check({
        {"word#note", Opt().Charset(0).CommentCharset(204), {{"word", "#note{C@204}"}}},
        {"a#b|c", {}, {{"a", "#b {C}"}, {"c{C}"}}},
        {"a#b#c", {}, {{"a", "#b#c{C}"}}},
    });
}

TEST(MarkedText, WholeCellBoldEndsAtTheSecondGraveAccent) {
    Check({
        {"abc", Opt().CellBold(), {{"abc{b}"}}},
        {"a`b`c", Opt().CellBold(), {{"ab{b}", "c"}}},
        {"a`b`c", Opt().FontBold(), {{"ab{b}", "c"}}},
        {"a [x] b", Opt().FontBold(), {{"a {b}", "[x]{gP@0}", " b"}}},
        {"a\\b", Opt().FontItalic(), {{"a{i}", "b"}}},
    });
}

TEST(MarkedText, BlanksAfterABlankOrAtALineStartAreDroppedExceptInAOneRowCard) {
    Check({
        {"a  b", {}, {{"a b"}}},
        {"a  b", Opt().OneRow(), {{"a  b"}}},
        {" a", {}, {{"a"}}},
        {" a", Opt().OneRow(), {{" a"}}},
        {"a` `b", {}, {{"a", " {b}", "b"}}},  // the blank follows a grave accent, not a blank
        {"aa, bb", Opt().Width(7), {{"aa,"}, {"bb"}}},
    });
}

TEST(MarkedText, RedRangesColourTheirPositionsOnlyInTraining) {
    std::string nineteenEmpty;
    for (int i = 0; i < 19; ++i) nineteenEmpty += "1#1#";
    std::string twentyEmpty = nineteenEmpty + "1#1#";
    Check({
        {"abcdef", Opt().RedRanges("3#5#").Training(), {{"ab", "cd{t}", "ef"}}},
        {"abcdef", Opt().RedRanges("3#5#"), {{"abcdef"}}},
        {"abcdef", Opt().RedRanges("1#2#5#9#").Training(), {{"a{t}", "bcd", "ef{t}"}}},
        // positions count the markup
        {"`a`bcd", Opt().RedRanges("4#6#").Training(), {{"a{b}", "bc{t}", "d"}}},
        {"a|bcd", Opt().RedRanges("3#4#").Training(), {{"a "}, {"b{t}", "cd"}}},
        // "@" and transcriptions keep their own colours
        {"@ab@c", Opt().RedRanges("1#9#").Training(), {{"ab{r}", "c{t}"}}},
        {"[x]y", Opt().RedRanges("1#9#").Training(), {{"[x]{gP@0}", "y{t}"}}},
        // twenty pairs are read, no more
        {"abc", Opt().RedRanges(nineteenEmpty + "2#3#").Training(), {{"a", "b{t}", "c"}}},
        {"abc", Opt().RedRanges(twentyEmpty + "2#3#").Training(), {{"abc"}}},
        {"abc", Opt().RedRanges("2").Training(), {{"abc"}}},
        {"abc", Opt().RedRanges("x#3#").Training(), {{"ab{t}", "c"}}},  // no number reads as 0
    });
}

// Room for the text: width - fontSize - 2 pixels.
TEST(MarkedText, ForcedBreaksStartANewLine) {
    Check({
        {"one|two", {}, {{"one "}, {"two"}}},
        {"one\ntwo", {}, {{"one "}, {"two"}}},
        {"one||two", {}, {{"one "}, {}, {"two"}}},
        {"a|b\nc", {}, {{"a "}, {"b "}, {"c"}}},
        {"`bold|next`", {}, {{"bold {b}"}, {"next{b}"}}},
        {"a  |b", {}, {{"a "}, {"b"}}},
        // a "|" right after the wrapped end still breaks there, one further it does not
        {"ab|cdefg", Opt().Width(6), {{"ab "}, {"cd"}, {"efg"}}},
        {"abc|defg", Opt().Width(6), {{"ab"}, {"c "}, {"defg"}}},
    });
}

TEST(MarkedText, LongTextWrapsAtTheLastBreakCharacterBeforeTheLimit) {
    std::vector<Case> cases;
    for (char c : std::string("-=,;.:)/ ")) {
        std::string text = std::string("ab") + c + "cdefgh";
        cases.push_back({text, Opt().Width(8), {{text.substr(0, 3)}, {"cdefgh"}}});
    }
    cases.push_back({"ab\\cdefgh", Opt().Width(8), {{"ab"}, {"cdefgh{i}"}}});
    // without a break character the line ends two bytes before the limit
    cases.push_back({"ab(cdefgh", Opt().Width(8), {{"ab(c"}, {"defgh"}}});
    // a break at the limit itself is too far
    cases.push_back({"abcd efgh", Opt().Width(8), {{"abcd"}, {"efgh"}}});
    // the font size takes room too
    cases.push_back({"ab cdefgh", Opt().Width(16).FontSize(8), {{"ab "}, {"cdefgh"}}});
    cases.push_back({"one two three", Opt().Width(10), {{"one "}, {"two "}, {"three"}}});
    cases.push_back({std::string("один два"_cp1251),
                     Opt().Width(9),
                     {{std::string("один "_cp1251)}, {std::string("два"_cp1251)}}});
    Check(cases);
}

// "@" and "^" are not measured; with two or more of them the limit moves right by a third of
// their number.
TEST(MarkedText, UnmeasuredTogglesMoveTheWrappingLimit) {
    Check({
        {"@abcdefg hij", Opt().Width(10), {{"abcde{r}"}, {"fg hij{r}"}}},
        {"@@@@@@abcdefg hij", Opt().Width(10), {{"ab"}, {"cdefg "}, {"hij"}}},
    });
}

TEST(MarkedText, LayingOutStopsAtALineThatTheRowCannotHold) {
    Check({
        {"one|two|three", Opt().RowHeight(25).LineHeight(10), {{"one "}, {"two "}}},
        {"one|two|three", Opt().RowHeight(30).LineHeight(10), {{"one "}, {"two "}, {"three"}}},
        {"one|two|three", Opt().RowHeight(5).LineHeight(10), {{"one "}}},
    });
}

TEST(MarkedText, LayingOutStopsAtABlankLineThatNoBarMade) {
    Check({
        {"a          b", Opt().Width(6), {{"a "}}},
        {"abcdef", Opt().Width(4), {}},
        {"   ", {}, {}},
        {"", {}, {}},
    });
}

TEST(MarkedText, RunsStandWhereTheMeasuredWidthsPutThem) {
    MarkedTextLayout layout;
    LayOutMarkedText("ab`cd`e|[f]", Opt().LineHeight(12).Get(), BoldTwice, layout);
    struct Place {
        std::string text;
        int x, y, width;
    };
    std::vector<Place> places;
    for (const MarkedRun& run : layout.runs)
        places.push_back({std::string(layout.TextOf(run)), run.x, run.y, run.width});
    std::vector<Place> expected = {
        {"ab", 3, 0, 2}, {"cd", 5, 0, 4}, {"e ", 9, 0, 2}, {"[f]", 3, 13, 3}};
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(places[i].text, expected[i].text);
        EXPECT_EQ(places[i].x, expected[i].x);
        EXPECT_EQ(places[i].y, expected[i].y);
        EXPECT_EQ(places[i].width, expected[i].width);
    }
}

// The style in force at a line's start measures the rest of the text.
TEST(MarkedText, WrappingMeasuresInTheStyleInForce) {
    struct WrapCase {
        std::string text;
        bool wholeCellBold;
        Lines lines;
    } cases[] = {
        {"abcd", false, {{"abcd"}}},
        {"abcd", true, {{"a{b}"}, {"bcd{b}"}}},
        {"`ab|abcd`", false, {{"ab {b}"}, {"a{b}"}, {"b{b}"}, {"cd{b}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LaidOut(c.text, Opt().CellBold(c.wholeCellBold).Width(8).Get(), BoldTwice),
                  c.lines);
    }
}

TEST(MarkedText, AReusedLayoutHoldsOnlyTheLastText) {
    MarkedTextLayout layout;
    LayOutMarkedText("first|second|third", Opt().Get(), OnePixelEach, layout);
    LayOutMarkedText("x", Opt().Get(), OnePixelEach, layout);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_EQ(layout.TextOf(layout.runs[0]), "x");
}

}  // namespace
}  // namespace tamarel
