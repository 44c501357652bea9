/*
 * Turns the theme's speech command line into a program and its arguments without a shell. It then
 * places the text in one argument or on the clipboard, and tells whether the command applies.
 * PrepareSpeech splits the command line before the text goes in, so the text itself is never split
 * or unquoted.
 */
#include "model/prompter/speech_command.h"

#include <algorithm>

namespace tamarel {

namespace {
constexpr std::string_view kWordPlace = "%1";
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    // Holds 0 outside quotes, else the quote character now open.
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                word += c;
        } else if (quote == '"') {
            if (c == '"')
                quote = 0;
            else if (c == '\\' && i + 1 < line.size() &&
                     (line[i + 1] == '"' || line[i + 1] == '\\'))
                word += line[++i];
            else
                word += c;
        } else if (IsBlank(c)) {
            // A word begun by a quote is kept even when empty: '' followed by a blank gives one
            // empty word.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            // A trailing backslash has no next character and is kept as itself.
            inWord = true;
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '\\' && i + 1 < line.size())
                word += line[++i];
            else
                word += c;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::optional<SpeechCall> PrepareSpeech(std::string_view commandLine, std::string_view text) {
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty()) return std::nullopt;
    std::string spoken(text);
    std::replace(spoken.begin(), spoken.end(), '"', '\'');
    SpeechCall call;
    call.program = std::move(words.front());
    call.arguments.assign(std::make_move_iterator(words.begin() + 1),
                          std::make_move_iterator(words.end()));
    // Only the first argument holding "%1" is used, and only its first "%1" is replaced.
    auto place =
        std::find_if(call.arguments.begin(), call.arguments.end(),
                     [](const std::string& a) { return a.find(kWordPlace) != std::string::npos; });
    if (place == call.arguments.end()) {
        call.viaClipboard = true;
        call.clipboardText = std::move(spoken);
        return call;
    }
    const std::size_t at = place->find(kWordPlace);
    place->replace(at, kWordPlace.size(), spoken);
    // Example: argument "%1" with text "-x" gives " -x"; "--text=%1" needs no blank.
    if (at == 0 && spoken.starts_with('-')) place->insert(0, 1, ' ');
    return call;
}

bool SpeechCommandEnabled(bool speechOn, std::string_view commandLine, int cardRows) {
    // An empty line counts as blank, and cardRows 0 or 1 turns the command off.
    const bool blank = std::all_of(commandLine.begin(), commandLine.end(), IsBlank);
    return speechOn && !blank && (cardRows < 0 || cardRows > 1);
}

}  // namespace tamarel
