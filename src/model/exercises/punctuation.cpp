/*
 * Normalises the blanks around the six punctuation marks so that sentences can be compared and
 * shown. SplitPunctuation surrounds every mark with blanks, JoinPunctuation pulls marks back onto
 * the preceding word, and both collapse and trim blanks through SingleBlanks.
 */
#include "model/exercises/punctuation.h"

namespace tamarel {

namespace {

// Runs of blanks one blank, no blank at either end.
std::string SingleBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A blank is dropped at the start or after another blank, so leading blanks vanish and
        // runs shrink to one. A single trailing blank can remain, which the next step removes.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

bool IsPunctuationMark(char c) {
    return c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?';
}

std::string SplitPunctuation(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() * 2);
    for (char c : text) {
        if (IsPunctuationMark(c)) {
            spaced += ' ';
            spaced += c;
            spaced += ' ';
        } else {
            spaced += c;
        }
    }
    // For example, "Yes,  no!" is spaced to "Yes ,   no ! " and collapsed to "Yes , no !".
    return SingleBlanks(spaced);
}

std::string JoinPunctuation(std::string_view text) {
    std::string out = SingleBlanks(text);
    std::string joined;
    joined.reserve(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // After collapsing, at most one blank can stand before a mark, so "Yes , no !" becomes
        // "Yes, no!". Only blanks are removed, not tabs.
        if (out[i] == ' ' && i + 1 < out.size() && IsPunctuationMark(out[i + 1])) continue;
        joined += out[i];
    }
    return joined;
}

}  // namespace tamarel
