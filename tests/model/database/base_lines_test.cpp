/*
 * Checks that BaseLines splits file bytes on any kind of line end, writes them back with CR LF,
 * keeps its lines through edits and compaction, and matches prefixes only at the start of a line.
 */
#include "model/database/base_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamarel {
namespace {

// Copies every line out so that whole lists can be compared with EXPECT_EQ.
std::vector<std::string> AllLines(const BaseLines& lines) {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < lines.size(); ++i) all.emplace_back(lines[i]);
    return all;
}

TEST(BaseLines, SplitsEveryKindOfLineEnd) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        std::string written;  // CR LF after every line
    } cases[] = {
        {"", {}, ""},
        {"a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
        {"a\r\n\r\n\r\n", {"a", "", ""}, "a\r\n\r\n\r\n"},
        {"\r\r\n\n", {"", "", ""}, "\r\n\r\n\r\n"},
        {"x\0y\xFF\r\n"s, {"x\0y\xFF"s}, "x\0y\xFF\r\n"s},
        {"no end", {"no end"}, "no end\r\n"},
    };
    // Each case checks the split lines, the rewritten bytes, and that FileSize agrees with them.
    // CR, CR LF, LF in a row reads as three empty lines, and a last line without an end still
    // counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        BaseLines lines = BaseLines::FromFileBytes(c.bytes);
        EXPECT_EQ(AllLines(lines), c.lines);
        EXPECT_EQ(lines.ToFileBytes(), c.written);
        EXPECT_EQ(lines.FileSize(), c.written.size());
    }
}

TEST(BaseLines, EditsKeepOtherLinesAndSurviveCompaction) {
    BaseLines lines = BaseLines::FromFileBytes("one\r\ntwo\r\nthree\r\n");
    lines.Replace(1, "TWO");
    lines.Insert(0, {"zero", "half"});
    lines.Append(std::string(40000, 'x'));  // a long line gets its own block
    // Before this erase the list reads zero, half, one, TWO, three and the long line, so erasing
    // row 1 removes half.
    lines.Erase(1);
    EXPECT_EQ(AllLines(lines), (std::vector<std::string>{"zero", "one", "TWO", "three", std::string(40000, 'x')}));
    // Out-of-range replace and erase calls are ignored, so the size stays at five.
    lines.Replace(99, "ignored");
    lines.Erase(99);
    EXPECT_EQ(lines.size(), 5u);

    // Many replacements of a large line make the list copy itself compactly; content stays.
    for (int i = 0; i < 200; ++i) lines.Replace(4, std::string(40000, static_cast<char>('a' + i % 26)));
    // The last pass has i = 199, and 199 % 26 = 17, so the line holds 'r'.
    EXPECT_EQ(lines[4], std::string(40000, static_cast<char>('a' + 199 % 26)));
    EXPECT_EQ(lines[0], "zero");
    EXPECT_EQ(lines.FileSize(), lines.ToFileBytes().size());
}

TEST(BaseLines, StartsWithComparesAtTheStartOnly) {
    BaseLines lines{"L:name", "xL:", "L"};
    EXPECT_TRUE(lines.StartsWith(0, "L:"));
    EXPECT_FALSE(lines.StartsWith(1, "L:"));
    EXPECT_FALSE(lines.StartsWith(2, "L:"));
    // A row past the end never matches, just like a line shorter than the prefix.
    EXPECT_FALSE(lines.StartsWith(7, "L:"));
}

}  // namespace
}  // namespace tamarel
