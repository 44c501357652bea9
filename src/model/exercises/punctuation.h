// The blanks around punctuation marks, as the exercises compare and show sentences.
#pragma once

#include <string>
#include <string_view>

namespace tamarel {

// ".", ",", ":", ";", "!" and "?".
bool IsPunctuationMark(char c);
// A blank on both sides of every punctuation mark, runs of blanks one blank, trimmed.
std::string SplitPunctuation(std::string_view text);
// No blank before a punctuation mark, runs of blanks one blank, trimmed.
std::string JoinPunctuation(std::string_view text);

}  // namespace tamarel
