/*
 * Tests ParseExchange, which turns Cp1251 exchange bytes into themes, each with its header values
 * and its cards, and records a problem naming the file line where a theme broke. Inputs come from
 * UTF-8 lines converted by Bytes and from the Db builder's file bytes. The cases cover all three
 * line endings, a broken theme left out while a later good theme is still read, truncated and
 * binary input, and the cap on a card's content.
 */
#include "model/exchange/exchange_reader.h"

#include <gtest/gtest.h>

#include "support/model/db_builder.h"
#include "support/model/exchange_content.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;

// Converts each UTF-8 line to Cp1251 and ends it with `end`, so the Cyrillic tag letters reach the
// parser as the bytes it reads.
std::string Bytes(std::initializer_list<std::string_view> utf8Lines,
                  std::string_view end = "\r\n") {
    std::string bytes;
    for (auto line : utf8Lines) bytes += Cp1251(line) + std::string(end);
    return bytes;
}

const std::initializer_list<std::string_view> kHeader = {
    "L:Verbs#book.txt  ", "I:26.12.02", "T:0", "F:Verdana", "S:8", "C:204", "M:20",
    "R:3#notes",          "A:0",        "D:0", "P:",        "Y:0"};

TEST(ExchangeReaderTest, ReadsThemesCardsAndEmptyTaggedLines) {
    // The second card gives "///" in place of its date and errors lines and an empty П:, and is
    // expected back with an empty date, zero repetitions and no content; the content line "go  "
    // is expected back as "go".
    std::string bytes =
        Bytes(kHeader) +
        Bytes({"И:go", "Д:26.11.30", "П:12", "О:1", "go  ", "идти", "И:Ёж", "///", "П:", "///"}) +
        Db().theme("Nouns").fileBytes();
    // Each pass rewrites every CRLF into the given ending, so a file with LF-only or CR-only
    // endings must parse to the same themes and line numbers.
    for (std::string_view end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(end.size());
        std::string text = bytes;
        if (end != "\r\n") {
            std::string converted;
            for (std::size_t i = 0; i < text.size(); ++i) {
                // At the last byte compare looks at one character only, so a final lone '\r' is
                // copied as it is; ++i skips the '\n' of a matched pair.
                if (text.compare(i, 2, "\r\n") == 0) {
                    converted += end;
                    ++i;
                } else {
                    converted += text[i];
                }
            }
            text = converted;
        }
        ExchangeFile file = ParseExchange(text);
        // The first problem is described only when the assertion fails, so problems[0] is read
        // only when it exists.
        ASSERT_FALSE(file.damaged()) << DescribeProblem(file.problems[0]);
        ASSERT_EQ(file.themes.size(), 2u);
        const ExchangeTheme& verbs = file.themes[0];
        EXPECT_EQ(verbs.MatchName(), "Verbs");
        EXPECT_TRUE(verbs.HasExportDate());
        EXPECT_EQ(verbs.header[7], "3#notes");
        ASSERT_EQ(verbs.cards.size(), 2u);
        // File lines count from 1: the twelve header lines put the first И: line at 13.
        EXPECT_EQ(verbs.cards[0].line, 13);
        EXPECT_EQ(verbs.cards[0].repetitions, 12);
        EXPECT_EQ(verbs.cards[0].errors, 1);
        EXPECT_EQ(testing::ContentOf(verbs.cards[0]),
                  (std::vector<std::string>{"go", Cp1251("идти")}));
        EXPECT_EQ(verbs.cards[1].headword, Cp1251("Ёж"));
        EXPECT_EQ(verbs.cards[1].date, "");
        EXPECT_EQ(verbs.cards[1].repetitions, 0);
        EXPECT_TRUE(verbs.cards[1].content.empty());
        EXPECT_EQ(file.themes[1].line, 23);
        EXPECT_FALSE(file.themes[1].HasExportDate());
    }
}

TEST(ExchangeReaderTest, BrokenThemeIsLeftOutAndItsLineNamed) {
    struct Case {
        std::string name;
        std::string bytes;
        long line;
        std::string expected;
    };
    const std::string good = Db().theme("Good").card("a", {"a", "б"}).fileBytes();
    // A broken theme is put before a good one; line is where the parser met the wrong line and
    // expected is the tag it wanted there, e.g. the header fills 1 to 12, И:go is 13 and "go" on
    // 14 stands where Д: belongs.
    const Case cases[] = {
        {"card without its lines", Bytes(kHeader) + Bytes({"И:go", "go", "идти"}), 14, "Д:"},
        {"header out of order", Bytes({"L:Verbs", "I:", "F:Verdana", "T:0"}), 3, "T:"},
        {"header cut short by the next theme", Bytes({"L:Verbs", "I:", "T:0"}), 4, "F:"},
        {"card lines out of order", Bytes(kHeader) + Bytes({"И:go", "П:1", "Д:", "О:"}), 14, "Д:"},
        {"text before the first theme", Bytes({"hello"}), 1, "L:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The good theme still being read shows that parsing picks up again at the next theme once
        // a broken one is dropped.
        ExchangeFile file = ParseExchange(c.bytes + good);
        ASSERT_EQ(file.problems.size(), 1u);
        EXPECT_EQ(file.problems[0].line, c.line);
        EXPECT_EQ(file.problems[0].expected, Cp1251(c.expected));
        ASSERT_EQ(file.themes.size(), 1u);
        EXPECT_EQ(file.themes[0].MatchName(), "Good");
        // The description must carry "line N:" with the same number as the problem.
        EXPECT_NE(DescribeProblem(file.problems[0]).find("line " + std::to_string(c.line) + ":"),
                  std::string::npos);
    }
}

TEST(ExchangeReaderTest, TruncatedFileNamesTheMissingLine) {
    ExchangeFile file = ParseExchange(Bytes(kHeader) + Bytes({"И:go", "Д:"}));
    EXPECT_TRUE(file.themes.empty());
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(DescribeProblem(file.problems[0]),
              Cp1251("line 15: the file ends where \"П:\" or \"///\" was expected"));
}

TEST(ExchangeReaderTest, BinaryFileGivesNothing) {
    // A well-formed theme followed by binary bytes and a NUL byte: even the good theme is dropped
    // and a single problem is reported.
    std::string bytes =
        Db().theme("Good").card("a").fileBytes() + "\x89PNG\r\n" + std::string(1, '\0');
    ExchangeFile file = ParseExchange(bytes);
    EXPECT_TRUE(file.themes.empty());
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_EQ(file.problems[0].line, 18);
    // Empty input gives no themes and is not damaged.
    EXPECT_EQ(ParseExchange("").themes.size(), 0u);
    EXPECT_FALSE(ParseExchange("").damaged());
}

TEST(ExchangeReaderTest, ContentStopsAtNinetyNinePairs) {
    Db db;
    db.theme("Long");
    // 250 one-character texts are more than the cap allows, so content is expected cut to 2 *
    // kExchangeContentPairLimit strings.
    std::vector<std::string> texts(250, "x");
    std::vector<std::string_view> views(texts.begin(), texts.end());
    db.card("many", views);
    ExchangeFile file = ParseExchange(db.fileBytes());
    ASSERT_EQ(file.themes.size(), 1u);
    EXPECT_EQ(file.themes[0].cards[0].content.size(), 2 * kExchangeContentPairLimit);
}

}  // namespace
}  // namespace tamarel
