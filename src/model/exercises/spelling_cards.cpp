/*
 * Turns card rows into the material of two spelling exercises and judges typed answers against it.
 * For gap filling, ContentLinesOf flattens rows into lines, ReadGapCard takes the first line as a
 * template with "~" gaps and every later line holding "#" as a filler, and ShownTemplate renders
 * the template for display. CheckGapAnswers fills the gaps with the learner's pieces and compares
 * the sentence with each expected one, then tries again after keyboard-layout correction. For
 * typed answers, ReadTypedRows keeps the rows whose second side can be typed, and SameSpelling and
 * ShownAnswer compare and display the answer.
 */
#include "model/exercises/spelling_cards.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/language/keyboard_conversion.h"
#include "model/learning/markup_characters.h"
#include "model/learning/training_rows.h"

namespace tamarel {

namespace {

constexpr char kGap = '~';
constexpr std::string_view kTypeMarker = "#1";
// A typed answer ends before the first of these: what follows is not to be typed.
constexpr std::string_view kAnswerEnd = ".,;:!?*[]$\\/";
// A second side holding one of these gives alternatives or markup: the row is never asked.
constexpr std::string_view kUntypeable = "$\\/";

// The text between the first and the second "#"; "" without a "#".
std::string_view CommentOf(std::string_view text) {
    const std::size_t hash = text.find('#');
    if (hash == std::string_view::npos) return {};
    // Skips the first "#" and cuts the rest at the next one: "a~b#to go#x" gives "to go".
    return HeadOf(text.substr(hash + 1));
}

// Each gap of `templ`, in order, takes the trimmed answer of its place.
std::string FilledByAnswers(std::string_view templ, int gaps,
                            const std::vector<std::string>& answers) {
    std::string filled(templ);
    for (int j = 0; j < gaps; ++j) {
        const std::size_t at = filled.find(kGap);
        if (at == std::string::npos) break;
        // A gap with no answer of its own is filled with nothing rather than left as "~".
        const std::string_view answer =
            j < static_cast<int>(answers.size()) ? TrimBlanks(answers[j]) : std::string_view();
        filled.replace(at, 1, answer);
    }
    return JoinPunctuation(filled);
}

std::string Comparable(std::string_view text) {
    // Punctuation is joined before blanks are trimmed, and hyphens are dropped after upper-casing,
    // so "e-mail " and "EMAIL" compare equal.
    std::string result = UpperCp1251(TrimBlanks(JoinPunctuation(text)));
    std::erase(result, '-');
    return result;
}

}  // namespace

// ---- gap filling ----

std::vector<std::string> ContentLinesOf(const std::vector<CardRow>& rows) {
    std::vector<std::string> lines;
    for (const CardRow& row : rows) {
        lines.push_back(row.first);
        lines.push_back(row.second);
    }
    return lines;
}

std::optional<GapCard> ReadGapCard(std::string_view headwordValue,
                                   const std::vector<std::string>& contentLines) {
    if (contentLines.empty()) return std::nullopt;
    GapCard card;
    card.templ = std::string(HeadOf(contentLines[0]));
    card.gaps = static_cast<int>(std::ranges::count(card.templ, kGap));
    // A template with no gap, or with more than kMaxGaps, gives no gap card.
    if (card.gaps < 1 || card.gaps > kMaxGaps) return std::nullopt;
    // Without "#1", find gives npos and substr(0, npos) keeps the whole value.
    card.question = std::string(headwordValue.substr(0, headwordValue.find(kTypeMarker)));
    for (std::size_t i = 1; i < contentLines.size(); ++i) {
        const std::string& filler = contentLines[i];
        // Lines without "#" are not fillers; the loop starts at 1, so the template line is never
        // used as one.
        if (filler.find('#') == std::string::npos) continue;
        if (static_cast<int>(card.expected.size()) == kMaxGapFillers) break;
        // The first filler's sentence ends up at expected.front(), the sentence shown after an
        // answer.
        card.expected.push_back(JoinPunctuation(HeadOf(FillTemplate(card.templ, filler).text)));
        const std::string_view translation = TrimBlanks(CommentOf(filler));
        if (translation.empty()) continue;
        // Empty translations add no blank: "tr1" and "tr2" become "tr1 tr2".
        if (!card.translations.empty()) card.translations += ' ';
        card.translations += translation;
    }
    if (card.expected.empty()) return std::nullopt;
    return card;
}

std::string ShownTemplate(std::string_view templ) {
    // Each gap becomes five characters: the bold and red markers, "?", and the same markers in
    // reverse order.
    const std::string gap = {markup::kBold, markup::kRed, '?', markup::kRed, markup::kBold};
    std::string shown;
    for (char c : templ) {
        if (c == kGap)
            shown += gap;
        else
            shown += c;
    }
    return shown;
}

bool GapAnswersRight(const GapCard& card, const std::vector<std::string>& answers) {
    // Both sides are upper-cased, so case never decides a match.
    const std::string typed = UpperCp1251(FilledByAnswers(card.templ, card.gaps, answers));
    return std::ranges::any_of(
        card.expected, [&](const std::string& sentence) { return UpperCp1251(sentence) == typed; });
}

TypedAnswerCheck CheckGapAnswers(const GapCard& card, const std::vector<std::string>& answers) {
    if (GapAnswersRight(card, answers)) return {TypedVerdict::Right, {}, false};
    TypedAnswerCheck check;
    std::vector<std::string> converted;
    bool layoutChosen = false;
    for (const std::string& answer : answers) {
        // A blank answer keeps its slot as an empty string, so the converted answers still line up
        // with the gaps, but it adds nothing to the converted text.
        if (TrimBlanks(answer).empty()) {
            converted.emplace_back();
            continue;
        }
        LayoutCorrection fixed = CorrectWrongLayout(answer);
        // Only the first non-blank answer decides which layout is reported.
        if (!layoutChosen) check.latinLayout = fixed.latinLayout, layoutChosen = true;
        if (!check.converted.empty()) check.converted += ' ';
        check.converted += TrimBlanks(fixed.text);
        converted.push_back(std::move(fixed.text));
    }
    // When every answer is blank, or the converted answers are still wrong, a default check is
    // returned and the converted text is dropped.
    if (!layoutChosen || !GapAnswersRight(card, converted)) return {};
    check.verdict = TypedVerdict::WrongLayout;
    return check;
}

// ---- typed answer ----

std::vector<TypedRow> ReadTypedRows(const std::vector<CardRow>& rows) {
    std::vector<TypedRow> result;
    for (const CardRow& row : rows) {
        // The cap counts kept rows only, so rows dropped below do not use it up.
        if (static_cast<int>(result.size()) == kMaxTypedRows) break;
        TypedRow typed;
        typed.question = std::string(HeadOf(row.first));
        BracketSplit split = TakeBrackets(HeadOf(row.second));
        // The check runs on the text TakeBrackets leaves, after the bracketed parts are taken out.
        if (split.text.find_first_of(kUntypeable) != std::string::npos) continue;
        typed.brackets = std::move(split.groups);
        // With no end mark find_first_of gives npos and the whole text is kept; "run, ran" gives
        // "run".
        typed.answer = split.text.substr(0, split.text.find_first_of(kAnswerEnd));
        const bool secondHasComment = row.second.find('#') != std::string::npos;
        // A "#" on the second side makes its comment win even when that comment is empty.
        typed.comment = std::string(CommentOf(secondHasComment ? row.second : row.first));
        // This runs after the cut, so a second side starting with a punctuation mark leaves an
        // empty answer and the row is dropped.
        if (TrimBlanks(typed.question).empty() || TrimBlanks(typed.answer).empty()) continue;
        result.push_back(std::move(typed));
    }
    return result;
}

bool SameSpelling(std::string_view typed, std::string_view right) {
    return Comparable(typed) == Comparable(right);
}

std::string ShownAnswer(const TypedRow& row) {
    // With no brackets, the blank added before them is trimmed away again.
    return std::string(TrimBlanksRight(JoinPunctuation(row.answer) + " " + row.brackets));
}

}  // namespace tamarel
