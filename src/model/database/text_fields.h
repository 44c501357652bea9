// Reading the parts of a stored value: "#" separates sub-fields, "[...]" holds transcriptions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamarel {

// Without the blanks (" ", not other white space) at both ends, or at the end only.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimBlanksRight(std::string_view text);

// The part before the first "#", or the whole text.
std::string_view HeadOf(std::string_view text);

// The part after the first "#", or the whole text when there is none.
std::string_view TailOf(std::string_view text);

struct BracketSplit {
    std::string text;    // what remains, each removed group's left neighbour trimmed at its end
    std::string groups;  // the removed "[...]" groups, brackets included, in order
};
// Takes out every "[...]" group that opens before the first "]" still in the text.
BracketSplit TakeBrackets(std::string_view text);

// The text with every CR and LF turned into a blank: a stored value is one line of the file,
// whatever an editor or the clipboard handed over.
std::string WithoutLineBreaks(std::string_view text);
// The position of the first CR or LF at or after `from`, or npos. (find_first_of("\r\n") looks
// each byte up in the set, which is many times slower on long texts.)
std::size_t FindLineBreak(std::string_view text, std::size_t from = 0);

// The leading decimal integer of a text (blanks, an optional sign, then digits), saturated to
// the int range; nothing when no digit stands there.
std::optional<int> LeadingInteger(std::string_view text);

// True when at least as many of the text's characters are on the Latin keys as on the Cyrillic
// ones (cp1251 bytes, counted against the keyboard key tables).
bool LatinMajority(std::string_view text);

}  // namespace tamarel
