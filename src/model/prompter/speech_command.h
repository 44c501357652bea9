// The theme's speech command made ready to start without a shell. The command line is cut into
// the program and its arguments first; only then does the word go in, as a part of one argument,
// so no word from the database (quotes, semicolons, "$(...)", a leading "-") can become a
// command or an option.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// Cuts a command line into words at blanks and tabs. Double quotes and single quotes group a
// part with blanks into one word (the quotes themselves vanish); inside double quotes a
// backslash keeps a following double quote or backslash; outside quotes a backslash keeps the
// next character as it is. An unclosed quote runs to the end of the line.
std::vector<std::string> SplitCommandLine(std::string_view line);

struct SpeechCall {
    std::string program;
    std::vector<std::string> arguments;
    // The command line has no "%1": the speech program reads the word from the clipboard,
    // which holds `clipboardText` for a while (the caller puts the earlier text back).
    bool viaClipboard = false;
    std::string clipboardText;
};

// How to speak `text` (bytes) with `commandLine`; nothing when the line names no program.
// Double quotes in the text become single quotes. With "%1", the first "%1" among the
// arguments is replaced by the text; an argument that the text's leading "-" would begin gets a
// blank in front, so that no speech program reads the word as one of its options.
std::optional<SpeechCall> PrepareSpeech(std::string_view commandLine, std::string_view text);

// The prompter command works when speech is on, the theme names a speech program (a line that
// is not blank) and, for a card, when the card has more than one row (`cardRows` < 0: no card
// concerned).
bool SpeechCommandEnabled(bool speechOn, std::string_view commandLine, int cardRows = -1);

}  // namespace tamarel
