// The texts the learning grid derives from a card's rows while training.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/learning/card_rows.h"

namespace tamarel {

class Random;

// Whole-card mode: every row whose second side is not blank gives that side a row of its own
// at the end (both columns that text), and its own second column takes its first side, so that
// every text stands alone in column 0. At most kMaxCardRows rows.
std::vector<CardRow> SplitIntoTexts(std::vector<CardRow> rows);

struct FilledTemplate {
    std::string text;    // the template with its "~" places filled
    std::string ranges;  // "from#to#" of every filled-in piece, 1-based, `to` past its end
};
// Each "~" of `templ`, left to right, takes the next "~"-separated piece of the filler's part
// before its first "#" (the last piece takes the rest; a place without a piece stays empty);
// the filler's "#" part is appended unchanged.
FilledTemplate FillTemplate(std::string_view templ, std::string_view filler);

// A first row holding "~" is a template: every further row becomes the filled template (its
// ranges in column 1) and the template row disappears.
void ExpandTemplateRows(std::vector<CardRow>& rows);

// 99 swaps of two rows drawn at random.
void ShuffleRows(std::vector<CardRow>& rows, Random& random);

// Trailing blanks cut; a "." added when the text starts with an upper-case letter and ends with
// none of ".", "!" and "?".
std::string SentenceForm(std::string_view text);

// The top label's text for a question: transcriptions taken out (returned apart), the markup
// characters "`", "\", "@" and "^" removed, everything from the first "#" on cut off.
struct QuestionText {
    std::string caption;
    std::string phone;
};
QuestionText QuestionTextOf(std::string_view text);

// Whole-card mode: the comments of all texts (after the first "#" up to a further "#"), each
// followed by a blank.
std::string CollectedComments(const std::vector<CardRow>& rows);

}  // namespace tamarel
