// What the two spelling exercises read from a card and how they judge what was typed.
//
// Gap filling: the card's first content line is a template sentence with one to four "~"
// gaps; every further content line holding "#" fills it ("piece~piece#translation#..."). The
// learner types the pieces. Typed answer: every row of the card in turn; the first side is
// shown and the learner types the second side, only its part before the first punctuation
// mark counting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercises/punctuation.h"
#include "model/learning/card_rows.h"
#include "model/learning/typed_answer.h"

namespace tamarel {

// ---- gap filling ----

inline constexpr int kMaxGaps = 4;
inline constexpr int kMaxGapFillers = 99;

struct GapCard {
    std::string question;  // the headword value, a type marker "#1" and all after it cut off
    std::string templ;     // the template sentence, before its first "#"
    int gaps = 0;          // "~" in the template, 1..kMaxGaps
    // The template filled by each filler line (at most kMaxGapFillers), before the first "#",
    // punctuation joined; the first is the one shown to the learner.
    std::vector<std::string> expected;
    std::string translations;  // of all fillers, each the text between its first and second "#"
};

// The gap card of `headwordValue` and its content lines (the card's rows read line by line);
// nothing when the first line is no template with 1..kMaxGaps gaps or no line fills it.
std::optional<GapCard> ReadGapCard(std::string_view headwordValue,
                                   const std::vector<std::string>& contentLines);
// The card's rows as the lines they were stored in: first side, second side, row by row.
std::vector<std::string> ContentLinesOf(const std::vector<CardRow>& rows);

// The template as shown: every gap a red, bold question mark in card-text markup.
std::string ShownTemplate(std::string_view templ);

// The template with its gaps filled, in order, by the trimmed answers (answers beyond the gaps
// are ignored), punctuation joined; right when it equals an expected sentence, case aside.
bool GapAnswersRight(const GapCard& card, const std::vector<std::string>& answers);

// A wrong answer whose lines, each converted by key position (CorrectWrongLayout), are right:
// WrongLayout with the converted lines joined by blanks; else Wrong (or Right when right).
TypedAnswerCheck CheckGapAnswers(const GapCard& card, const std::vector<std::string>& answers);

// ---- typed answer ----

inline constexpr int kMaxTypedRows = 100;

struct TypedRow {
    std::string question;  // the row's first side before its first "#"
    // The second side before its first "#", without its "[...]" parts, cut before the first of
    // ".,;:!?*[]$", "\" and "/".
    std::string answer;
    std::string comment;   // between the first and second "#" of the second side, else the first
    std::string brackets;  // the "[...]" parts taken out of the second side

    bool operator==(const TypedRow&) const = default;
};

// The rows that can be asked: both sides non-empty, and no "$", "\" or "/" in the second
// side's text (alternatives and markup cannot be typed). At most kMaxTypedRows.
std::vector<TypedRow> ReadTypedRows(const std::vector<CardRow>& rows);

// Typed and right text compared with punctuation joined, trimmed, in upper case, without "-".
bool SameSpelling(std::string_view typed, std::string_view right);

// The right answer as the learner is shown it: the answer with punctuation joined, a blank and
// the bracketed parts, trimmed at the right.
std::string ShownAnswer(const TypedRow& row);

}  // namespace tamarel
