/*
 * Splits and cleans stored values: trimming blanks, the head and tail around "#", taking out
 * "[...]" groups, finding and removing line breaks, reading a saturated integer and counting Latin
 * against Cyrillic bytes in cp1251. The functions hold no state. The trim and head/tail results
 * are views into the caller's text and live only as long as it does.
 */
#include "model/database/text_fields.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "model/language/key_tables.h"

namespace tamarel {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return TrimBlanksRight(text);
}

std::string_view TrimBlanksRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view HeadOf(std::string_view text) {
    auto hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(0, hash);
}

std::string_view TailOf(std::string_view text) {
    auto hash = text.find('#');
    return hash == std::string_view::npos ? text : text.substr(hash + 1);
}

namespace {

// 256 flags: which bytes occur in `table`.
std::array<bool, 256> MembershipOf(std::string_view table) {
    std::array<bool, 256> in{};
    for (unsigned char c : table) in[c] = true;
    return in;
}

}  // namespace

BracketSplit TakeBrackets(std::string_view text) {
    BracketSplit result;
    result.text.assign(text);
    // Each pass takes the first "[" and the first "]". For "go [gou] away" the group "[gou]" goes
    // to groups, and the text becomes "go" plus " away". The loop stops as soon as a "]" stands
    // before the first "[", so "a] [b]" keeps both groups in its text.
    for (;;) {
        auto open = result.text.find('[');
        auto close = result.text.find(']');
        if (open == std::string::npos || close == std::string::npos || open > close) break;
        result.groups.append(result.text, open, close - open + 1);
        std::string joined(TrimBlanksRight(std::string_view(result.text).substr(0, open)));
        joined.append(result.text, close + 1);
        result.text = std::move(joined);
    }
    return result;
}

std::size_t FindLineBreak(std::string_view text, std::size_t from) {
    if (from >= text.size()) return std::string_view::npos;
    // memchr scans many bytes at a time: find the LF, then a CR only in the stretch before it.
    const char* begin = text.data() + from;
    const std::size_t rest = text.size() - from;
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', rest));
    // Without an LF, the whole rest is searched for a CR. A CR after the first LF is never
    // reported, so the earlier of the two breaks wins.
    const std::size_t stretch = lf ? static_cast<std::size_t>(lf - begin) : rest;
    const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', stretch));
    const char* found = cr ? cr : lf;
    return found ? static_cast<std::size_t>(found - text.data()) : std::string_view::npos;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

std::optional<int> LeadingInteger(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    // A sign with no digit right after it, as in "- 5" or a lone "+", reads as no number.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return std::nullopt;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
        value = std::min<long long>(value * 10 + (text[pos] - '0'), 1LL << 40);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool LatinMajority(std::string_view text) {
    static const auto latin = MembershipOf(key_tables::kLatinShort);
    static const auto cyrillic = MembershipOf(key_tables::kCyrillicLong);
    int latinCount = 0, cyrillicCount = 0;
    for (unsigned char c : text) {
        latinCount += latin[c];
        cyrillicCount += cyrillic[c];
    }
    // Bytes found in neither table count for neither side. A tie, an empty text included, counts
    // as Latin.
    return latinCount >= cyrillicCount;
}

}  // namespace tamarel
