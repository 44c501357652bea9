/*
 * Loads a cp1251 word list into one owned buffer, indexes its lines as views, keeps them ordered
 * by search key, inserts new lines in place and writes them back. Load and LoadBytes both hand the
 * bytes to Take, which refuses UTF-16, recodes UTF-8, indexes and, if needed, sorts. Keys are
 * never stored: KeyReader yields them byte by byte for SearchKey, CompareHeadwordToKey and
 * HeadwordKeyLess, so sorting and lookup agree. The views in lines_ point into buffer_ or added_.
 */
#include "model/dictionary/dictionary.h"

#include <algorithm>
#include <cstring>

#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

bool LeftOutOfKey(char c) {
    return c == '-' || c == '\'';
}

// Walks the search key of a headword one byte at a time without building it.
class KeyReader {
  public:
    // Trimming before any byte is read keeps blanks at either end out of the key, while blanks
    // inside the word stay.
    explicit KeyReader(std::string_view headword) : text_(TrimBlanks(headword)) {}
    // The next key byte, or -1 at the end.
    int Next() {
        while (pos_ < text_.size() && LeftOutOfKey(text_[pos_])) ++pos_;
        if (pos_ == text_.size()) return -1;
        return LowerCp1251(static_cast<unsigned char>(text_[pos_++]));
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// True when the text has a byte above 127 and every such byte belongs to a well-formed UTF-8
// sequence: text in cp1251 (Cyrillic letters one byte each) practically never passes.
bool LooksLikeUtf8(std::string_view text) {
    bool multibyte = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C2-DF, E0-EF and F0-F4 open sequences of two, three and four bytes. Any other
        // byte above 127, a lone continuation byte included, fails the test.
        std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        multibyte = true;
        i += length;
    }
    // Pure ASCII returns false, so such a file is kept as read, with no conversion.
    return multibyte;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string SearchKey(std::string_view text) {
    std::string key;
    KeyReader reader(text);
    for (int c = reader.Next(); c >= 0; c = reader.Next()) key += static_cast<char>(c);
    return key;
}

std::string_view HeadwordOf(std::string_view line) {
    const std::size_t end = line.find("  ");
    if (end == std::string_view::npos || end == 0) return {};
    return line.substr(0, end);
}

KeyOrder CompareHeadwordToKey(std::string_view headword, std::string_view key) {
    KeyReader reader(headword);
    for (char k : key) {
        const int h = reader.Next();
        // Example: the headword "ab" against the key "abc" runs out at the third byte and sorts
        // before it. "abcd" gives StartsWith, and an empty key gives StartsWith for every
        // headword.
        if (h < 0) return KeyOrder::Less;  // a shorter key that the search key begins with
        if (h != static_cast<unsigned char>(k))
            return h < static_cast<unsigned char>(k) ? KeyOrder::Less : KeyOrder::Greater;
    }
    return KeyOrder::StartsWith;
}

bool HeadwordKeyLess(std::string_view a, std::string_view b) {
    KeyReader readerA(a), readerB(b);
    for (;;) {
        const int ca = readerA.Next(), cb = readerB.Next();
        // An ended key reads -1, which is below every byte, so a key that begins the other sorts
        // first. Two ended keys are equal, hence not less.
        if (ca != cb) return ca < cb;
        if (ca < 0) return false;
    }
}

DictionaryLoad Dictionary::Load(const std::filesystem::path& path) {
    FileBytes file = ReadWholeFile(path);
    if (!file.ok()) {
        buffer_.reset();
        added_.clear();
        lines_.clear();
        modified_ = false;
        return {false, false, file.error};
    }
    return Take(std::move(file.data), file.size);
}

DictionaryLoad Dictionary::LoadBytes(std::string bytes) {
    // Take takes over an owned array, so the string's bytes are copied into one with a NUL after
    // them.
    auto data = std::make_unique<char[]>(bytes.size() + 1);
    std::memcpy(data.get(), bytes.data(), bytes.size());
    data[bytes.size()] = '\0';
    return Take(std::move(data), bytes.size());
}

DictionaryLoad Dictionary::Take(std::unique_ptr<char[]> data, std::size_t size) {
    buffer_ = std::move(data);
    added_.clear();
    lines_.clear();
    modified_ = false;
    std::string_view text(buffer_.get(), size);
    DictionaryLoad result{true, false, {}};
    if (text.empty()) {
        result.note = "The dictionary file is empty.";
        return result;
    }
    // A UTF-16 mark in either byte order gives read false and wrongFormat true, and leaves no
    // lines.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        buffer_.reset();
        return {false, true,
                "The dictionary file is in UTF-16; it must be a text in code page 1251."};
    }
    if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    if (LooksLikeUtf8(text)) {
        // Characters that cp1251 lacks become "?". The recoded bytes replace buffer_, and text is
        // pointed at them before indexing.
        const EncodedText converted = FromUtf8(CodePage::Cp1251, text, '?');
        auto recoded = std::make_unique<char[]>(converted.bytes.size() + 1);
        std::memcpy(recoded.get(), converted.bytes.data(), converted.bytes.size());
        recoded[converted.bytes.size()] = '\0';
        buffer_ = std::move(recoded);
        text = std::string_view(buffer_.get(), converted.bytes.size());
        result.note =
            "The dictionary file is in UTF-8, not in code page 1251; it was converted for "
            "this run.";
        if (!converted.ok()) result.note += " Characters that code page 1251 lacks show as \"?\".";
    }
    IndexLines(text);

    // The prefix search needs the keys in order; a file out of order is sorted in memory.
    std::string_view previous;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view headword = HeadwordOf(lines_[i]);
        if (headword.empty()) continue;
        // The first out-of-order pair is enough to trigger one stable sort of all lines, which
        // keeps lines of equal key in file order. The note names the later line of that pair,
        // counted from 1. Lines without a headword are skipped in this check, but the sort places
        // them as the empty key, ahead of all others.
        if (!previous.empty() && HeadwordKeyLess(headword, previous)) {
            std::stable_sort(lines_.begin(), lines_.end(),
                             [](std::string_view a, std::string_view b) {
                                 return HeadwordKeyLess(HeadwordOf(a), HeadwordOf(b));
                             });
            if (!result.note.empty()) result.note += ' ';
            result.note += "The dictionary file is not sorted (line " + std::to_string(i + 1) +
                           "); it was sorted for this run.";
            break;
        }
        previous = headword;
    }
    return result;
}

void Dictionary::IndexLines(std::string_view text) {
    lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* lineEnd = found ? static_cast<const char*>(found) : end;
        // A CR just before the LF, or at the very end of the text, is left out of the line. A
        // final LF adds no empty line, because p then reaches end.
        const char* contentEnd = lineEnd > p && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
        lines_.emplace_back(p, static_cast<std::size_t>(contentEnd - p));
        p = lineEnd + 1;
    }
}

std::size_t Dictionary::Add(std::string line) {
    // Adding at the end of a deque leaves earlier elements in place, so the views already in
    // lines_ stay valid.
    const std::string& stored = added_.emplace_back(std::move(line));
    const std::string_view headword = HeadwordOf(stored);
    // Lines without a headword sort as the empty key, as the load's sort puts them.
    auto place = std::upper_bound(lines_.begin(), lines_.end(), headword,
                                  [](std::string_view word, std::string_view other) {
                                      return HeadwordKeyLess(word, HeadwordOf(other));
                                  });
    const auto index = static_cast<std::size_t>(place - lines_.begin());
    lines_.insert(place, std::string_view(stored));
    modified_ = true;
    return index;
}

std::string Dictionary::Save(const std::filesystem::path& path) {
    std::size_t total = 0;
    for (std::string_view line : lines_) total += line.size() + 2;
    std::string content;
    content.reserve(total);
    for (std::string_view line : lines_) {
        content += line;
        content += "\r\n";
    }
    std::string error = WriteFileSafely(path, content);
    if (error.empty()) modified_ = false;
    return error;
}

}  // namespace tamarel
