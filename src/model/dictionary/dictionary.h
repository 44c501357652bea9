// The look-up dictionary: one sorted text file, one entry per line (cp1251):
//
//   headword, two blanks, [ "[" transcription "]" ], article
//
// The file is read into one buffer and indexed by its lines (views into that buffer; an added
// line lives in a store of its own), so a dictionary of some hundred thousand entries loads
// without a copy per line. The lines are kept in ascending order of the headwords' search keys,
// which the prefix search relies on.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

// The search key of a text: blanks trimmed, lower-cased in cp1251, every "-" and "'" removed.
std::string SearchKey(std::string_view text);

// The headword of a line: the text before its first two blanks; empty when the line has no
// two blanks or starts with them (such a line is never found).
std::string_view HeadwordOf(std::string_view line);

// How a headword's search key stands to a search key (byte order).
enum class KeyOrder { Less, StartsWith, Greater };
KeyOrder CompareHeadwordToKey(std::string_view headword, std::string_view key);

// True when the search key of headword `a` sorts before that of `b` (byte order).
bool HeadwordKeyLess(std::string_view a, std::string_view b);

struct DictionaryLoad {
    bool read = false;         // false: the file could not be read, or is not a dictionary file
    bool wrongFormat = false;  // read, but not a text this program can take (see note)
    // What the user should know: why the file was not read, or what was done to read it (an
    // empty file, a file in UTF-8, lines out of order). Empty when all is well. cp1251.
    std::string note;
};

class Dictionary {
  public:
    // Replaces the lines with those of the file; the dictionary is empty when it cannot be
    // read. A file in UTF-8 is read into cp1251; lines out of order are sorted in memory (the
    // file stays as it is until an entry is added). Not modified afterwards.
    DictionaryLoad Load(const std::filesystem::path& path);
    DictionaryLoad LoadBytes(std::string bytes);

    std::size_t LineCount() const { return lines_.size(); }
    std::string_view Line(std::size_t index) const { return lines_[index]; }

    // Puts `line` at its sorted place (after the lines of the same key) and marks the
    // dictionary modified. Returns the line's index.
    std::size_t Add(std::string line);

    bool Modified() const { return modified_; }

    // Writes the lines in their order, each ended by CR LF, through a temporary file that
    // replaces `path` only when it is complete. Clears the modified flag on success.
    // Returns "" or the error as text.
    std::string Save(const std::filesystem::path& path);

  private:
    void IndexLines(std::string_view text);
    DictionaryLoad Take(std::unique_ptr<char[]> data, std::size_t size);

    std::unique_ptr<char[]> buffer_;  // the file as read
    std::deque<std::string> added_;   // lines added since; a deque keeps their bytes in place
    std::vector<std::string_view> lines_;
    bool modified_ = false;
};

}  // namespace tamarel
