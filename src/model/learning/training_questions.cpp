// TrainingSession: the rows of the card in training, its questions and the check of an answer.
#include <algorithm>

#include "model/database/text_fields.h"
#include "model/learning/training_rows.h"
#include "model/learning/training_session.h"
#include "model/shell/random.h"

namespace tamarel {

namespace {
// What a whole-card question expects: no card text holds it, so only the marked rows are right.
constexpr std::string_view kNoCardText = "Qz7xW3kV9pJ";

// The "#" on both sides keeps a search for row 1 from matching inside row 12's group.
std::string Group(int row) {
    return "#" + std::to_string(row) + "#";
}

// A comment shown with an answer: the part after the first "#" (up to a further "#").
std::string CommentOf(std::string_view text) {
    const std::size_t hash = text.find('#');
    // A text without "#" has no comment, so the result is empty.
    if (hash == std::string_view::npos) return {};
    return SentenceForm(HeadOf(text.substr(hash + 1)));
}
}  // namespace

void TrainingSession::LoadRows(std::vector<CardRow> rows, bool swap) {
    const bool whole = WholeCardMode();
    swap_ = swap;
    if (whole) {
        // In whole-card mode each text becomes its own row, then template rows are expanded and
        // the rows are not swapped; swap_ is kept for CheckAnswer in both modes.
        rows = SplitIntoTexts(std::move(rows));
        ExpandTemplateRows(rows);
    } else if (swap) {
        for (CardRow& row : rows) std::swap(row.first, row.second);
    }
    // The cap is applied again here because the steps above may change the row count.
    if (rows.size() > static_cast<std::size_t>(kMaxCardRows)) rows.resize(kMaxCardRows);
    ShuffleRows(rows, random_);
    cardRows_ = std::move(rows);
    questionRow_ = 0;
    markedRows_.clear();
    StartCard(static_cast<int>(cardRows_.size()));
}

bool TrainingSession::IsMarked(int row) const {
    return markedRows_.find(Group(row)) != std::string::npos;
}

TrainingSession::Question TrainingSession::AskNextQuestion(std::string_view headword) {
    Question question;
    std::vector<int> open;
    for (int r = 0; r < rowCount_; ++r)
        if (!rows_[r].answered) open.push_back(r);
    if (open.empty()) {
        question.finished = true;
        return question;
    }
    questionRow_ = open[random_.Below(static_cast<int>(open.size()))];
    QuestionText text;
    if (WholeCardMode()) {
        // Every text with a "#" marker is a right answer; the last of them is the one shown
        // when the answer was wrong.
        markedRows_.clear();
        // The random pick is replaced by the last row holding a "#" and stays as drawn when no row
        // holds one; the question text is the headword, not a row.
        for (int r = 0; r < rowCount_; ++r)
            if (cardRows_[r].first.find('#') != std::string::npos) {
                markedRows_ += Group(r);
                questionRow_ = r;
            }
        text = QuestionTextOf(headword);
    } else {
        // Exactly one row is marked, and its second side is the question.
        markedRows_ = Group(questionRow_);
        text = QuestionTextOf(cardRows_[questionRow_].second);
    }
    question.caption = std::move(text.caption);
    question.phone = std::move(text.phone);
    return question;
}

TrainingSession::Check TrainingSession::CheckAnswer(int chosen, bool forced,
                                                    bool automaticComments) {
    Check check;
    // A state of 2, set below on a wrong answer, is kept; any other becomes 1.
    if (answerState != 2) answerState = 1;
    // With no rows a default Check is returned.
    if (rowCount_ == 0) return check;
    const bool whole = WholeCardMode();
    // An out-of-range choice is taken as the nearest row, so -1 becomes row 0.
    chosen = std::clamp(chosen, 0, rowCount_ - 1);
    const CardRow& question = cardRows_[questionRow_];
    if (whole && rowCount_ < 2) {
        check.kind = Check::OnlyRow;
        if (automaticComments) check.comment = CommentOf(question.first + question.second);
        return check;
    }
    auto side = [this](const CardRow& row) { return HeadOf(swap_ ? row.second : row.first); };
    const std::string_view expected = whole ? kNoCardText : side(question);
    // In whole-card mode the equality test cannot pass, so IsMarked alone decides. A forced check
    // is always wrong.
    const bool wrong = forced || (side(cardRows_[chosen]) != expected && !IsMarked(chosen));
    std::string right = SentenceForm(HeadOf(question.first));
    if (whole) {
        const std::string comments = CollectedComments(cardRows_);
        // The collected comments replace the right text only when they come to at least 12 bytes,
        // counting the blank after each one.
        if (comments.size() >= 12 && automaticComments) right = std::string(HeadOf(comments));
    }
    check.rightText = std::move(right);
    if (wrong) {
        // Choosing a row that is already answered or already wrong records nothing new: a hint
        // taken from that row's second side is returned instead, unless the check is forced.
        if (!forced && (rows_[chosen].answered || rows_[chosen].wrong)) {
            check.kind = Check::Hint;
            check.hint = TakeBrackets(HeadOf(cardRows_[chosen].second)).text;
            return check;
        }
        check.kind = Check::Wrong;
        // The asked row counts as both answered and wrong, and the card as having an error.
        rows_[questionRow_] = {true, true};
        answerState = 2;
        cardHadError = true;
        return check;
    }
    check.kind = Check::Right;
    // The chosen row, not the question row, becomes answered; in whole-card mode the two can
    // differ.
    rows_[chosen].answered = true;
    if (automaticComments) check.comment = CommentOf(question.first);
    return check;
}

}  // namespace tamarel
