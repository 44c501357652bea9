/*
 * Splits dictionary lines into headword and article, turns the file's signs into markup toggles,
 * builds a new line from the dialog's fields and adds it. SplitEntry finds where the headword part
 * ends. ConvertEntryMarkup maps "_", numbered ")" and braces to markup characters. EntryMarkupOf
 * and EntryForFragment combine the two, for display and for a text fragment. AddToDictionary runs
 * the prefix search before Dictionary::Add to refuse a duplicate, and again afterwards.
 */
#include "model/dictionary/dictionary_entry.h"

#include <algorithm>
#include <charconv>

#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"

namespace tamarel {

namespace {

constexpr auto kNone = std::string::npos;

bool IsSenseNumber(std::string_view digits) {
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be digits and above zero: "12" passes, while "0", "" and "1a" do not.
    return error == std::errc() && end == digits.data() + digits.size() && number > 0;
}

}  // namespace

EntryParts SplitEntry(std::string_view line) {
    const std::string_view headword = HeadwordOf(line);
    if (headword.empty()) return {};
    std::string_view head = headword;
    std::size_t articleStart = headword.size() + 2;
    const std::size_t close = line.find(markup::kTranscriptionEnd);
    const std::size_t open = line.find(markup::kTranscriptionStart);
    // With a transcription, the headword part runs through its closing mark, the two blanks
    // included, and the article starts after it.
    if (open != kNone && close != kNone && open < close) {
        head = line.substr(0, close + 1);
        articleStart = close + 1;
    }
    // A "_" in the head part cuts the head there. The article then starts at that "_", which
    // ConvertEntryMarkup turns into a toggle.
    if (const std::size_t underscore = head.find('_'); underscore != kNone) {
        head = head.substr(0, underscore);
        articleStart = underscore;
    }
    return {head, line.substr(articleStart)};
}

std::string ConvertEntryMarkup(std::string_view text) {
    std::string s(text);
    std::size_t underscore = kNone;
    std::size_t lastSpace = kNone;
    bool textStartCounts = true;  // until the first ")", the text's start can start a number
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '_') {
            underscore = i;
        } else if (underscore != kNone && (c == '.' || c == ' ')) {
            const char toggle = c == '.' ? markup::kRed : markup::kBold;
            s[underscore] = toggle;
            s.insert(i + 1, 1, toggle);
            ++i;
            underscore = kNone;
            lastSpace = kNone;
        } else if (c == ' ') {
            lastSpace = i;
        } else if (c == ')') {
            // The number runs from after the last blank, or from the text's start before the first
            // ")". In "1) go 2) come", both "1)" and "2)" get bold marks around them.
            const std::size_t start = lastSpace != kNone         ? lastSpace + 1
                                      : textStartCounts && i > 0 ? 0
                                                                 : kNone;
            textStartCounts = false;
            if (start != kNone && IsSenseNumber(std::string_view(s).substr(start, i - start))) {
                s.insert(i + 1, 1, markup::kBold);
                s.insert(start, 1, markup::kBold);
                i += 2;
                lastSpace = kNone;
            }
        } else if (c == '{' || c == '}') {
            s[i] = markup::kItalic;
        }
    }
    return s;
}

EntryMarkup EntryMarkupOf(std::string_view line) {
    const EntryParts parts = SplitEntry(line);
    EntryMarkup result;
    result.headword = ConvertEntryMarkup(parts.headword);
    // The head part can hold the two blanks before a transcription. Erasing one blank of each pair
    // until none remain leaves single blanks.
    for (std::size_t at; (at = result.headword.find("  ")) != kNone;) result.headword.erase(at, 1);
    result.article = ConvertEntryMarkup(TrimBlanks(parts.article));
    return result;
}

std::string BuildEntryLine(std::string_view word, std::string_view transcription,
                           std::string_view translation) {
    std::string sounds(TrimBlanks(transcription));
    std::erase_if(sounds, [](char c) {
        return c == markup::kTranscriptionStart || c == markup::kTranscriptionEnd;
    });
    std::string line(TrimBlanks(word));
    line += "  ";
    // Without a transcription the line reads word, three blanks, translation, and HeadwordOf still
    // stops at the first two.
    if (!sounds.empty()) line += "[" + sounds + "]";
    line += ' ';
    line += TrimBlanks(translation);
    return line;
}

EntryOkDecision DecideEntryOk(std::string_view word, std::string_view translation,
                              bool saveBoxTicked, int tag) {
    using Focus = EntryOkDecision::Focus;
    if (!word.empty() && !translation.empty())
        return {true, static_cast<int>(EntryDialogTag::Add), Focus::None};
    if (saveBoxTicked && tag >= 0)
        return {true, static_cast<int>(EntryDialogTag::SaveOnly), Focus::None};
    // When refused, the tag stays as given. Focus goes to the word field when it is empty, else to
    // the translation.
    return {false, tag, word.empty() ? Focus::Word : Focus::Translation};
}

FragmentEntry EntryForFragment(std::string_view line, bool shortTranslation) {
    const EntryParts parts = SplitEntry(line);
    BracketSplit split = TakeBrackets(parts.headword);
    std::erase_if(split.groups, [](char c) {
        return c == markup::kTranscriptionStart || c == markup::kTranscriptionEnd;
    });
    FragmentEntry entry{std::string(TrimBlanks(split.text)), split.groups,
                        std::string(TrimBlanks(parts.article))};
    std::erase_if(entry.translation, [](char c) { return c == '_' || c == '{' || c == '}'; });
    if (shortTranslation && entry.translation.size() > kFragmentTranslationLimit)
        entry.translation.resize(kFragmentTranslationLimit);
    return entry;
}

AddOutcome AddToDictionary(Dictionary& dictionary, DictionarySearch& search, std::string_view word,
                           std::string_view transcription, std::string_view translation) {
    const std::string_view trimmed = TrimBlanks(word);
    DictSearchPrefix(dictionary, search, trimmed);
    // Only the first result is checked, and its headword must equal the trimmed word byte for
    // byte.
    if (!search.results.empty() && HeadwordOf(dictionary.Line(search.results.front())) == trimmed)
        return AddOutcome::AlreadyThere;
    dictionary.Add(BuildEntryLine(trimmed, transcription, translation));
    search.ResetMode();
    DictSearchPrefix(dictionary, search, trimmed);
    return AddOutcome::Added;
}

}  // namespace tamarel
