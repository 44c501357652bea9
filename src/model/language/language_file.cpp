/*
 * Loads a language file by splitting its bytes into lines and parsing each line into a numbered
 * key, a text and an optional menu shortcut, then storing them in LanguageTexts. Two keys are
 * followed by blocks of lines, each ended by an empty line. The loader consumes those blocks
 * before the next keyed line, so their lines are never parsed as keys. Options can blank the
 * shortcuts shown, while four keys still have their file shortcut stored aside.
 */
#include "model/language/language_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "model/language/language_keys.h"

namespace tamarel {
namespace {

constexpr std::size_t kShortcutDigitsRead = 10;
constexpr int kHighestVirtualKey = 255;
// Nine digits stay below 1,000,000,000, which fits an int.
constexpr std::size_t kMaxKeyDigits = 9;

constexpr int kEnterKey = 30;
constexpr int kEnterInTrainingKey = 46;
constexpr int kRealCorrectionKey = 36;
constexpr int kDeleteKey = 37;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading decimal number of `text`, or 0 when it does not begin with a digit.
int LeadingNumber(std::string_view text, std::size_t maxDigits) {
    int value = 0;
    for (std::size_t i = 0; i < text.size() && i < maxDigits && IsDigit(text[i]); ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Only the first '#' of the line counts, and only the character right after it: 1 gives Alt, 2
// Shift, 3 Ctrl+Alt and anything else Ctrl. A line without '#' gets no modifier.
int ModifiersAfterHash(std::string_view line) {
    auto hash = line.find('#');
    if (hash == std::string_view::npos) return 0;
    char digit = hash + 1 < line.size() ? line[hash + 1] : '\0';
    switch (digit) {
        case '1':
            return kShortcutAlt;
        case '2':
            return kShortcutShift;
        case '3':
            return kShortcutCtrl | kShortcutAlt;
        default:
            return kShortcutCtrl;
    }
}

// Splits the file into lines as a text-mode reader sees them: LF or CR LF ends a line, a line
// is cut at the line limit, trailing blanks are dropped.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A final line feed starts no further line, because the loop stops once start reaches the end;
    // empty input gives no lines.
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        bool last = end == std::string_view::npos;
        std::string_view line = bytes.substr(start, last ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The cut comes before the blank-trimming, so blanks left at the cut are dropped too.
        if (line.size() > kLanguageLineLimit) line = line.substr(0, kLanguageLineLimit);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        lines.push_back(line);
        if (last) break;
        start = end + 1;
    }
    return lines;
}

// Reads the lines from `next` up to the next empty line (which is consumed) into a block of at
// most `limit` entries; further lines overwrite the last entry.
std::vector<std::string> ReadBlock(const std::vector<std::string_view>& lines, std::size_t& next,
                                   std::size_t limit) {
    std::vector<std::string> block;
    for (; next < lines.size(); ++next) {
        if (lines[next].empty()) {
            ++next;
            break;
        }
        // Extra lines replace the last entry: with a limit of 3, lines a b c d give a b d.
        if (block.size() < limit)
            block.emplace_back(lines[next]);
        else
            block.back() = std::string(lines[next]);
    }
    return block;
}

}  // namespace

LanguageLine ParseLanguageLine(std::string_view line) {
    LanguageLine parsed;
    // Example: "12.Open\t79#2" gives key 12, text "Open" and shortcut key 79 with Shift.
    parsed.key = LeadingNumber(line, kMaxKeyDigits);
    auto stop = line.find('.');
    // Without a '.', the text is the whole line, its leading digits included.
    std::string text(stop == std::string_view::npos ? line : line.substr(stop + 1));
    if (!IsRawTextKey(parsed.key)) {
        for (char& c : text) {
            if (c == '_')
                c = ' ';
            else if (c == '|')
                c = '\n';
        }
    }
    auto tab = text.find('\t');
    if (tab != std::string::npos) {
        int code = LeadingNumber(std::string_view(text).substr(tab + 1), kShortcutDigitsRead);
        // A code outside 1..255 leaves the tab and what follows it in the text, with no shortcut.
        if (code > 0 && code <= kHighestVirtualKey) {
            text.erase(tab);
            // Modifiers are read from the whole original line, so a '#' before the tab counts as
            // well.
            parsed.shortcut = MenuShortcut{code, ModifiersAfterHash(line)};
        }
    }
    parsed.text = std::move(text);
    return parsed;
}

LanguageLoad LoadLanguage(std::string_view bytes, const LanguageLoadOptions& options,
                          LanguageTexts& texts) {
    LanguageLoad load;
    auto lines = SplitLines(bytes);
    std::size_t next = 0;
    while (next < lines.size()) {
        LanguageLine line = ParseLanguageLine(lines[next++]);
        if (!IsLanguageKey(line.key)) continue;
        // With shortcuts off, key 30 is skipped entirely, its text included.
        if (line.key == kEnterKey && options.shortcutsOff) continue;

        const int key = line.key;
        if (key == kEnterKey || key == kEnterInTrainingKey || key == kRealCorrectionKey ||
            key == kDeleteKey)
            texts.SetKeptShortcut(key, line.shortcut);
        bool gridKeepsKey = options.gridEditing && (key == kRealCorrectionKey || key == kDeleteKey);
        texts.SetShortcut(key,
                          options.shortcutsOff || gridKeepsKey ? MenuShortcut{} : line.shortcut);
        texts.SetText(key, std::move(line.text));
        load.keys.push_back(key);

        if (key == kOkCaptionsKey) {
            // The two blocks follow the key's line in turn, each ended by an empty line; `next`
            // moves past both.
            texts.SetBlock(key, 0, ReadBlock(lines, next, kMaxOkCaptions));
            texts.SetBlock(key, 1, ReadBlock(lines, next, kMaxOkCaptions));
        } else if (key == kKeyboardLayoutsKey) {
            // A limit of the whole line count never triggers the overwrite, so this block takes
            // every line up to the empty one.
            texts.SetBlock(key, 0, ReadBlock(lines, next, lines.size()));
        }
    }
    return load;
}

LanguageLoad LoadLanguageFile(const std::filesystem::path& file, const LanguageLoadOptions& options,
                              LanguageTexts& texts) {
    // Binary mode hands CR bytes through unchanged for SplitLines to strip.
    std::ifstream in(file, std::ios::binary);
    if (!in) return LanguageLoad{{}, "Can't open file " + file.string()};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // On a failed open or read, the result holds only the message and no keys, and nothing is
    // stored in `texts`.
    if (in.bad()) return LanguageLoad{{}, "I/O error occurred: " + file.string()};
    return LoadLanguage(bytes.str(), options, texts);
}

}  // namespace tamarel
