// The dictionary drill: a stretch of the dictionary file, given as a start and a size in per
// cent of its lines, that the multiple-choice test or the Podkid mode works on.
//
// Per cent become lines through x = lines × 0.01 held in single precision, as the drill has
// always counted them; a line count whose hundredth has no exact float (70 gives 0.69999999)
// therefore starts a stretch one line earlier than exact arithmetic would.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/database/base_lines.h"

namespace tamarel {

// The language texts of the level of a per-cent position: 816 (common words, up to 70 %),
// 817 (up to 80 %), 818 (up to 90 %), 819 (above).
int DrillLevelText(int percent);

// What the drill dialog shows for a scroll position and a page (the size), both in per cent.
struct DrillRangeView {
    int position = 0;  // the scroll position, pulled back so that the stretch ends at 100 at most
    int start = 0;     // per cent before the stretch (= position)
    int end = 0;       // per cent at the stretch's end, 100 at most
    long lines = 0;    // dictionary lines the stretch holds
};
DrillRangeView DrillRangeOf(int position, int page, std::size_t lineCount);

// The dictionary lines of a drill: first and last, 0-based; last < first when the stretch
// holds no line (a stretch of size 0 in lines).
struct DrillStretch {
    long first = 0;
    long last = -1;
    long Count() const { return last - first + 1; }
};
// The stretch of `start` (0..99) and `size` (1..100) per cent; a stretch reaching past 99 %
// runs to the dictionary's last line whatever the rounding. `lineCount` must be above 0.
DrillStretch DrillStretchOf(std::size_t lineCount, int start, int size);

// The file the drill reads: "DICT\dict1.txt", on the demonstration database "BOOKS\demo.txt"
// (the dictionary itself, not the dictionary window's copy of it).
std::string_view DrillDictionaryFile(bool demonstration);

// One side of a dictionary line as the drill shows it: side 1 the headword (the foreign side,
// a blank and the line up to its transcription's "]", or up to its first two blanks), side 0
// the article (the rest). Every "_" is removed (the grammatical labels lose their underscore).
// Cleaned, the "[...]" groups are taken out into `brackets` and the accent marks "`", "\\",
// "@" and "^" removed.
struct DictionarySide {
    std::string text;
    std::string brackets;  // cleaned only: the removed groups, brackets included
};
inline constexpr int kHeadwordSide = 1;
inline constexpr int kArticleSide = 0;
DictionarySide SplitDictionaryLine(std::string_view line, int side, bool clean);

// The lines of the drill dictionary, in file order, read at the first use of the drill and
// kept for the rest of the program run.
class DrillDictionary {
  public:
    // Reads `path` unless it was read before; false when it is not loaded (it could not be
    // read, so a later call tries again).
    bool LoadIfNeeded(const std::filesystem::path& path);
    bool Loaded() const { return loaded_; }
    std::size_t LineCount() const { return lines_.size(); }
    std::string_view Line(std::size_t index) const { return lines_[index]; }

  private:
    BaseLines lines_;
    bool loaded_ = false;
};

}  // namespace tamarel
