/*
 * Turns per-cent positions in the drill dictionary into lines, splits a dictionary line into its
 * headword and article sides, and loads the dictionary once per run. DrillRangeOf (what the dialog
 * shows) and DrillStretchOf (what is drilled) convert per cent through the same single-precision
 * hundredth. Both send a stretch reaching past 99 % to the last line. A successful load is kept,
 * while a failed one empties the lines and lets the next call try again.
 */
#include "model/exercises/dictionary_drill.h"

#include <algorithm>
#include <cmath>

#include "model/database/text_fields.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

constexpr int kWhole = 100;            // per cent
constexpr int kLastStartPercent = 99;  // a stretch past it runs to the last line
constexpr long kToTheEnd = 9999;       // lines added to such a stretch

// The hundredth of the line count, in single precision.
float HundredthOf(std::size_t lineCount) {
    return static_cast<float>(static_cast<double>(lineCount) * 0.01);
}

long LinesOf(int percent, float hundredth) {
    // Truncates rather than rounds. For example, 50 % of 70 lines is 50 × 0.69999999 = 34.99…,
    // which becomes 34 lines.
    return static_cast<long>(std::trunc(static_cast<double>(percent) * hundredth));
}

}  // namespace

int DrillLevelText(int percent) {
    if (percent <= 70) return 816;
    if (percent <= 80) return 817;
    if (percent <= 90) return 818;
    return 819;
}

DrillRangeView DrillRangeOf(int position, int page, std::size_t lineCount) {
    DrillRangeView view;
    int a = position;
    int e = a + page;
    // A page that would pass 100 keeps its size and moves back: position 95 with page 10 shows 90
    // to 100.
    if (e > kWhole) {
        e = kWhole;
        a = kWhole - page;
    }
    view.position = view.start = a;
    view.end = e;
    const float x = HundredthOf(lineCount);
    const long n = static_cast<long>(lineCount);
    const long c = LinesOf(a, x);
    long d = LinesOf(page, x);
    // For example, 70 lines at 90 % with page 10 gives c = trunc(62.99…) = 62 and d = 70 − 62 = 8.
    // The stretch thus takes every line to the end instead of a truncated count.
    if (n < c + d || a + page > kLastStartPercent) d = n - c;
    view.lines = d;
    return view;
}

DrillStretch DrillStretchOf(std::size_t lineCount, int start, int size) {
    const float x = HundredthOf(lineCount);
    const long n = static_cast<long>(lineCount);
    DrillStretch stretch;
    stretch.first = LinesOf(start, x);
    long count = LinesOf(size, x);
    // Adding 9999 and then clamping to the lines that remain makes such a stretch end exactly at
    // the last line.
    if (start + size > kLastStartPercent) count += kToTheEnd;
    count = std::max(0L, std::min(count, n - stretch.first));
    // A count of 0 leaves last = first − 1, the empty stretch that Count() reports as 0.
    stretch.last = stretch.first + count - 1;
    return stretch;
}

DictionarySide SplitDictionaryLine(std::string_view line, int side, bool clean) {
    // 1-based positions: s of the first two blanks (else the first blank), b of the first "]";
    // 0 when there is none.
    std::size_t s = line.find("  ");
    if (s == std::string_view::npos) s = line.find(' ');
    // Shifted to 1-based, so that 0 can stand for "no blank".
    s = s == std::string_view::npos ? 0 : s + 1;
    const std::size_t bracket = line.find(']');
    const std::size_t b = bracket == std::string_view::npos ? 0 : bracket + 1;
    DictionarySide result;
    // For "cat [kat] koshka", b is 9: the headword is " cat [kat]" (the "]" included) and the
    // article is " koshka". Without a "]", the headword stops before the blanks, and the article
    // starts at the second of two blanks.
    if (side == kHeadwordSide)
        result.text = " " + std::string(line.substr(0, b > 0 ? b : (s > 0 ? s - 1 : 0)));
    else
        result.text = std::string(line.substr(std::min(line.size(), b > 0 ? b : s)));
    if (clean) {
        BracketSplit split = TakeBrackets(result.text);
        result.text = std::move(split.text);
        result.brackets = std::move(split.groups);
        std::erase_if(result.text,
                      [](char c) { return c == '`' || c == '\\' || c == '@' || c == '^'; });
    }
    // Underscores go in both modes, after any cleaning.
    std::erase(result.text, '_');
    return result;
}

std::string_view DrillDictionaryFile(bool demonstration) {
    return demonstration ? "BOOKS\\demo.txt" : "DICT\\dict1.txt";
}

bool DrillDictionary::LoadIfNeeded(const std::filesystem::path& path) {
    // Once loaded, the file is never read again, even if a different path is passed.
    if (loaded_) return true;
    FileBytes file = ReadWholeFile(path);
    if (!file.ok()) {
        lines_.Clear();
        return false;
    }
    lines_ = BaseLines::FromFileBytes(std::move(file.data), file.size);
    loaded_ = true;
    return true;
}

}  // namespace tamarel
