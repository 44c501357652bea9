/*
 * Tests the helpers that fill the prompter: picking the word, transcription and translation lines
 * from an entry, joining lines into one list entry, the font size and the tray hint. EntryLines
 * switches on the question's language; its force and voice-only flags decide whether a hidden
 * transcription and the translation are shown.
 */
#include "model/prompter/prompter.h"

#include <gtest/gtest.h>

#include <string>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

// The source's third field decides whether the transcription is shown; when it is false, only
// force brings the transcription back.
TEST(EntryLines, FollowTheLanguageOfTheQuestion) {
    struct Case {
        const char* name;
        PrompterSource source;
        bool force, voiceOnly;
        PrompterLines lines;
    };
    // Backticks and backslashes are removed from the answer and the comment after '#' is cut. For
    // a native question, the answer's word becomes the first line and its brackets the second.
    const Case cases[] = {
        {"foreign question with its transcription",
         {"hello", "[hx]", true, std::string("`привет`; здравствуйте"_cp1251)},
         false,
         false,
         {"hello", "[hx]", std::string("привет; здравствуйте"_cp1251)}},
        {"a hidden transcription stays away",
         {"hello", "[hx]", false, std::string("привет"_cp1251)},
         false,
         false,
         {"hello", "", std::string("привет"_cp1251)}},
        {"force shows the hidden transcription",
         {"hello", "[hx]", false, std::string("привет"_cp1251)},
         true,
         false,
         {"hello", "[hx]", std::string("привет"_cp1251)}},
        {"the answer's comment is cut",
         {"go", "", false, std::string("идти#разг."_cp1251)},
         false,
         false,
         {"go", "", std::string("идти"_cp1251)}},
        {"native question: the answer without brackets, then the brackets",
         {std::string("привет"_cp1251), "", false, "@hello@ [hx]#a greeting"},
         false,
         false,
         {"hello", "[hx]", std::string("привет"_cp1251)}},
        {"voice only leaves the translation out",
         {"hello", "[hx]", true, std::string("привет"_cp1251)},
         false,
         true,
         {"hello", "[hx]", ""}},
        {"voice only with force shows it",
         {"hello", "", false, std::string("при\\вет\\"_cp1251)},
         true,
         true,
         {"hello", "", std::string("привет"_cp1251)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrompterLines lines = EntryLines(c.source, c.force, c.voiceOnly);
        EXPECT_EQ(lines.word, c.lines.word);
        EXPECT_EQ(lines.phone, c.lines.phone);
        EXPECT_EQ(lines.translation, c.lines.translation);
    }
}

TEST(ListEntry, JoinsTheTrimmedLines) {
    EXPECT_EQ(ListEntry({" go ", "[gx] ", " walk"}), "go#[gx]#walk");
}

// The size grows with the window area and stops at 20: 120x123 gives 7, 150x150 gives 8 and
// 240x246 gives 9.
TEST(PrompterFontSize, GrowsWithTheWindowAreaUpToTwenty) {
    struct Case {
        int width, height, size;
    };
    const Case cases[] = {{120, 123, 7}, {150, 150, 8}, {240, 246, 9}, {2400, 2460, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(PrompterFontSize(c.width, c.height), c.size);
    }
}

// Paused is checked first, then stopped when the mode may not act; only a full list adds its label
// and size to the program name.
TEST(TrayHint, SaysPausedStoppedOrTheListSize) {
    struct Case {
        bool paused, mayAct, full;
        const char* hint;
    };
    const Case cases[] = {
        {true, true, true, "paused"},
        {false, false, false, "stopped"},
        {false, true, false, "Tamarel"},
        {false, true, true, "Tamarel (Podkid list: 30)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        TrayHintInput input{c.paused, c.mayAct, c.full, 30, "paused", "stopped", "Podkid list"};
        EXPECT_EQ(TrayHint(input), c.hint);
    }
}

}  // namespace
}  // namespace tamarel
