/*
 * Tests how a speech command line is split into words and how a word to speak is put into it.
 * SplitCommandLine gives the words; PrepareSpeech takes the first word as the program and puts the
 * spoken word in as one argument where "%1" stands. If there is no "%1", it sends the word through
 * the clipboard instead. SpeechCommandEnabled decides whether the command is offered at all.
 */
#include "model/prompter/speech_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamarel {
namespace {

using Words = std::vector<std::string>;

// Single and double quotes group blanks into one word and are removed. A backslash escapes the
// next character, an unclosed quote runs to the end of the line, and "" gives an empty word.
TEST(SplitCommandLine, QuotesGroupBlanksAndVanish) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"espeak-ng -v en %1", {"espeak-ng", "-v", "en", "%1"}},
        {"  espeak-ng\t-v  en  ", {"espeak-ng", "-v", "en"}},
        {"espeak-ng -v en \"%1\"", {"espeak-ng", "-v", "en", "%1"}},
        {"'/opt/my speech/say' --text='%1 now'", {"/opt/my speech/say", "--text=%1 now"}},
        {"say \"a \\\"b\\\" c\"", {"say", "a \"b\" c"}},
        {"say a\\ b", {"say", "a b"}},
        {"say \"\"", {"say", ""}},
        {"say \"open to the end", {"say", "open to the end"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommandLine(c.line), c.words);
    }
}

// Whatever the word holds, it is one argument in the place of "%1" and never a command.
TEST(PrepareSpeech, TheWordIsOneArgumentWhereThePlaceholderStands) {
    struct Case {
        const char* command;
        const char* word;
        Words arguments;
    };
    const Case cases[] = {
        {"espeak-ng -v en %1", "don't", {"-v", "en", "don't"}},
        {"espeak-ng -v en %1", "say \"hi\"", {"-v", "en", "say 'hi'"}},
        {"espeak-ng -v en %1", "a; rm -rf ~", {"-v", "en", "a; rm -rf ~"}},
        {"espeak-ng -v en %1", "$(touch x) `id`", {"-v", "en", "$(touch x) `id`"}},
        {"espeak-ng -v en %1", "-rf", {"-v", "en", " -rf"}},
        {"espeak-ng -v en %1", "--help me", {"-v", "en", " --help me"}},
        {"espeak-ng -v en \"%1\" -s 120", "two words", {"-v", "en", "two words", "-s", "120"}},
        {"say --text=%1", "-x", {"--text=-x"}},
        {"say [%1] and %1", "it's", {"[it's]", "and", "%1"}},
        {"say %1%1", "a", {"a%1"}},
        {"say %1", "", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " / " + c.word);
        const auto call = PrepareSpeech(c.command, c.word);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->program, SplitCommandLine(c.command).front());
        EXPECT_EQ(call->arguments, c.arguments);
        EXPECT_FALSE(call->viaClipboard);
    }
}

// The clipboard text gets the same quote change as an argument would.
TEST(PrepareSpeech, WithoutPlaceholderTheWordGoesByTheClipboard) {
    const auto call = PrepareSpeech("clipspeak --voice en", "say \"hi\"");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->program, "clipspeak");
    EXPECT_EQ(call->arguments, (Words{"--voice", "en"}));
    EXPECT_TRUE(call->viaClipboard);
    EXPECT_EQ(call->clipboardText, "say 'hi'");
}

TEST(PrepareSpeech, ABlankCommandNamesNoProgram) {
    EXPECT_FALSE(PrepareSpeech("", "word"));
    EXPECT_FALSE(PrepareSpeech(" \t ", "word"));
}

// A card size of -1 is still allowed, but 0 or 1 rows turns speech off, as does speech being off
// or a blank command.
TEST(SpeechCommandEnabled, NeedsSpeechOnAProgramAndACardOfSeveralRows) {
    struct Case {
        bool speechOn;
        const char* command;
        int cardRows;
        bool enabled;
    };
    const Case cases[] = {
        {true, "espeak-ng %1", -1, true},  {true, "espeak-ng %1", 2, true},
        {true, "espeak-ng %1", 1, false},  {true, "espeak-ng %1", 0, false},
        {false, "espeak-ng %1", 2, false}, {true, "", 2, false},
        {true, "  \t", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " rows " + std::to_string(c.cardRows) +
                     (c.speechOn ? " on" : " off"));
        EXPECT_EQ(SpeechCommandEnabled(c.speechOn, c.command, c.cardRows), c.enabled);
    }
}

}  // namespace
}  // namespace tamarel
