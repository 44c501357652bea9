/*
 * Tests the helpers behind the message windows: drawing the greeting from a sample file's lines,
 * choosing a font size from text length and a limit, sizing the greeting and wait windows, and
 * building a progress title that counts steps. The random draw is passed in as a function, so each
 * test chooses which line is taken.
 */
#include "model/prompter/message_layout.h"

#include <gtest/gtest.h>

#include "model/language/cp1251_literal.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;

TEST(GreetingLine, IsALineOfTheSampleFileOrTheFallback) {
    struct Case {
        const char* name;
        std::string fileBytes;  // nothing written when "missing"
        bool missing;
        int drawn;  // what the random source gives
        std::string expected;
    } cases[] = {
        {"one line is always the greeting", "Only line\r\n", false, 0, "Only line"},
        {"one line without an ending", "Only line", false, 0, "Only line"},
        {"an empty file gives the fallback", "", false, 0, std::string(kFallbackGreeting)},
        {"a missing file gives the fallback", "", true, 0, std::string(kFallbackGreeting)},
        {"the drawn line", "First\r\nSecond\r\nThird\r\n", false, 2, "Third"},
        {"cp1251 bytes stay as they are", std::string("Привет!\r\n"_cp1251), false, 0,
         std::string("Привет!"_cp1251)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A missing file is made by writing nothing. ReadSampleLines drops the CRLF endings and
        // keeps the bytes as they are.
        if (!c.missing) folder.Write("TLmain.smp", c.fileBytes);
        auto draw = [&](int) { return c.drawn; };
        EXPECT_EQ(DrawGreetingLine(ReadSampleLines(folder / "TLmain.smp"), draw), c.expected);
    }
}

TEST(GreetingLine, DrawsEvenlyOverTheLinesOfTheFileOnly) {
    std::vector<std::string> lines = {"a", "b", "c"};
    int range = 0;
    // The draw is given the number of file lines, here 3. Returning 2 picks "c", and the fallback
    // is never among the choices.
    DrawGreetingLine(lines, [&](int n) {
        range = n;
        return n - 1;
    });
    EXPECT_EQ(range, 3);  // every line of the file, never the fallback
}

// A short text gets size 20 and long text shrinks it. A limit lowers the size (14), while a limit
// of 9 is treated like 0. A limit above the length-based size, 18 over 16, changes nothing.
TEST(MessageFont, SizeFollowsTheLengthAndTheLimit) {
    struct Case {
        const char* name;
        int characters, limit, expected;
    } cases[] = {
        {"9 characters, no limit", 9, 0, 20},
        {"9 characters, limit 14", 9, 14, 14},
        {"9 characters, limit 9 is no limit", 9, 9, 20},
        {"a long text shrinks", 60, 0, 16},
        {"the limit only lowers", 60, 18, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageFontSize(c.characters, c.limit), c.expected);
    }
}

// The greeting window stays 287 × 130 with font 20. The wait window is 220 × 100, and its font
// falls from 20 to 16 somewhere between 20 and 30 characters.
TEST(MessageLayout, GreetingKeepsTheDesignedSizeAndTheWaitMessageShrinks) {
    struct Case {
        const char* name;
        bool wait;
        std::string text;
        int width, height, fontSize;
    } cases[] = {
        {"greeting of 9 characters", false, "Hi there!", 287, 130, 20},
        {"wait text of 20 characters", true, std::string(20, 'w'), 220, 100, 20},
        {"wait text of 30 characters", true, std::string(30, 'w'), 220, 100, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageLayout layout =
            c.wait ? WaitMessageLayout(c.text, 0) : GreetingLayout(c.text, 0);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        EXPECT_EQ(layout.fontSize, c.fontSize);
    }
}

// A long title is cut to 20 characters and each step appends only its number to that base: "Export
// of the cards: 1234" keeps "Export of the cards:". A short title keeps earlier numbers until it
// passes 20. "Import" with steps 1 to 11 grows to 19 characters; step 12 passes 20, so the base
// becomes "Import12345678910111", and step 13 gives "Import1234567891011113".
TEST(ProgressTitle, KeepsTwentyCharactersAndCountsOn) {
    struct Case {
        const char* name;
        std::string title;
        int steps;
        std::string expected;
    } cases[] = {
        {"25 characters, step 1", "Export of the cards: 1234", 1, "Export of the cards:1"},
        {"25 characters, step 12", "Export of the cards: 1234", 12, "Export of the cards:12"},
        {"short titles keep the earlier numbers", "Import", 3, "Import123"},
        {"until they pass 20 characters", "Import", 13, "Import1234567891011113"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTitle title;
        title.Begin(c.title);
        for (int step = 0; step < c.steps; ++step) title.Step();
        EXPECT_EQ(title.Text(), c.expected);
    }
}

}  // namespace
}  // namespace tamarel
