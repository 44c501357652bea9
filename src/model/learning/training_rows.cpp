/*
 * Reshapes card rows for training and formats their texts. SplitIntoTexts makes each non-blank
 * second text a row of its own. ExpandTemplateRows fills the first row's "~" template with each
 * following row's pieces and keeps the filled spans as red ranges in the second side. ShuffleRows
 * then mixes the rows, and SentenceForm, QuestionTextOf and CollectedComments turn texts into what
 * a question or an answer shows.
 */
#include "model/learning/training_rows.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/shell/random.h"

namespace tamarel {

namespace {
bool Blank(std::string_view text) {
    // Only blanks count, so an empty text is blank too.
    return text.find_first_not_of(' ') == std::string_view::npos;
}
}  // namespace

std::vector<CardRow> SplitIntoTexts(std::vector<CardRow> rows) {
    const std::size_t original = rows.size();
    for (std::size_t i = 0; i < original; ++i) {
        if (Blank(rows[i].second)) continue;
        // The new row goes past the original end, which the loop bound excludes. For example,
        // [(a,b),(c, )] becomes [(a,a),(c, ),(b,b)].
        rows.push_back({rows[i].second, rows[i].second});
        rows[i].second = rows[i].first;
    }
    if (rows.size() > static_cast<std::size_t>(kMaxCardRows)) rows.resize(kMaxCardRows);
    return rows;
}

FilledTemplate FillTemplate(std::string_view templ, std::string_view filler) {
    const std::size_t hash = filler.find('#');
    std::string_view pieces = filler.substr(0, hash);
    FilledTemplate result;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] != '~') {
            result.text += templ[i];
            continue;
        }
        // The template's last "~" takes all the remaining pieces, with any "~" among them.
        const bool last = templ.find('~', i + 1) == std::string_view::npos;
        const std::size_t tilde = last ? std::string_view::npos : pieces.find('~');
        const std::string_view piece = pieces.substr(0, tilde);
        pieces = tilde == std::string_view::npos ? std::string_view() : pieces.substr(tilde + 1);
        const std::size_t from = result.text.size() + 1;
        result.text += piece;
        // The ranges are 1-based and half-open in the filled text. Template "a~b" with filler "xy"
        // gives "axyb" and ranges "2#4#", so bytes 2 and 3 are red.
        result.ranges += std::to_string(from) + "#" + std::to_string(from + piece.size()) + "#";
    }
    // A comment after the filler's "#" is appended, "#" included.
    if (hash != std::string_view::npos) result.text += filler.substr(hash);
    return result;
}

void ExpandTemplateRows(std::vector<CardRow>& rows) {
    // Only a first text containing "~" is a template, and that row is removed before the others
    // are filled.
    if (rows.empty() || rows[0].first.find('~') == std::string::npos) return;
    const std::string templ = rows[0].first;
    rows.erase(rows.begin());
    for (CardRow& row : rows) {
        FilledTemplate filled = FillTemplate(templ, row.first);
        row = {std::move(filled.text), std::move(filled.ranges)};
    }
}

void ShuffleRows(std::vector<CardRow>& rows, Random& random) {
    const int n = static_cast<int>(rows.size());
    // The rows get 99 random swaps rather than a full permutation, and a swap of a row with itself
    // changes nothing.
    for (int i = 0; i < 99 && n > 0; ++i) {
        const int a = random.Below(n);
        const int b = random.Below(n);
        std::swap(rows[a], rows[b]);
    }
}

std::string SentenceForm(std::string_view text) {
    std::string result(text);
    while (!result.empty() && result.back() == ' ') result.pop_back();
    if (result.empty()) return result;
    const auto first = static_cast<unsigned char>(result.front());
    const char last = result.back();
    // A period is added only when upper-casing leaves the first byte unchanged and the text does
    // not already end in ".", "!" or "?".
    if (first == UpperCp1251(first) && last != '.' && last != '!' && last != '?') result += '.';
    return result;
}

QuestionText QuestionTextOf(std::string_view text) {
    BracketSplit split = TakeBrackets(text);
    QuestionText q;
    q.phone = std::move(split.groups);
    for (char c : split.text)
        if (c != '`' && c != '\\' && c != '@' && c != '^') q.caption += c;
    q.caption = std::string(HeadOf(q.caption));
    return q;
}

std::string CollectedComments(const std::vector<CardRow>& rows) {
    std::string comments;
    for (const CardRow& row : rows) {
        const std::size_t hash = row.first.find('#');
        if (hash == std::string::npos) continue;
        // A blank follows each comment.
        comments += std::string(HeadOf(std::string_view(row.first).substr(hash + 1))) + " ";
    }
    return comments;
}

}  // namespace tamarel
