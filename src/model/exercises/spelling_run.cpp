/*
 * Runs the two spelling exercises over the run list held by the training session. SpellingRun
 * keeps no position of its own: it reads and writes the session's run position, counts the cards
 * it skips, and on Close moves the position back by that count. GapFilling loads the next usable
 * card, then Judge or Skip finishes it and moves on. TypedAnswers loads a card and asks its
 * shuffled rows one by one through Judge and Advance, moving the position past the card as soon as
 * its last row is shown. WithNote builds the feedback text from the right answer and its note.
 */
#include "model/exercises/spelling_run.h"

#include <algorithm>
#include <utility>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/language_texts.h"
#include "model/learning/training_session.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

// Caption key looked up in LanguageTexts for right and shown answers; wrong answers use
// kErrorCaption instead.
constexpr int kInfoCaption = 405;
constexpr std::string_view kTwoLineBreaks = "||";

// The right answer, and its note on a line of its own after an empty one.
std::string WithNote(std::string_view answer, std::string_view note) {
    std::string text(answer);
    // A note turns "go" and "move" into "go||move"; with no note the answer stands alone.
    if (!note.empty()) text += std::string(kTwoLineBreaks) + std::string(note);
    return text;
}

}  // namespace

// ---- the run ----

SpellingRun::SpellingRun(Database& db, TrainingSession& session, const LanguageTexts& texts)
    : db_(db), session_(session), texts_(texts) {}

int SpellingRun::Position() const {
    return session_.RunPosition();
}

void SpellingRun::SetPosition(int position) {
    session_.SetRunPosition(position);
}

bool SpellingRun::AtEnd() const {
    return Position() >= session_.RunLimit();
}

int SpellingRun::CardRowAtPosition() const {
    // at() throws past the end of the run list, so callers check AtEnd first, as both LoadCard
    // loops do.
    return session_.RunList().at(static_cast<std::size_t>(Position()));
}

long SpellingRun::CardLineAtPosition() const {
    return db_.CardLineOf(CardRowAtPosition());
}

void SpellingRun::SkipCard() {
    SetPosition(Position() + 1);
    ++skipped_;
}

std::string SpellingRun::Caption(int key) const {
    return std::string(texts_.Text(key));
}

void SpellingRun::Close() {
    // Example: position 10 with 3 cards skipped goes back to 7; the clamp keeps the position from
    // going below 0.
    SetPosition(std::max(0, Position() - skipped_));
}

// ---- gap filling ----

bool GapFilling::LoadCard() {
    while (!AtEnd()) {
        const long line = CardLineAtPosition();
        std::optional<GapCard> card;
        // A negative line means the row has no card line; it is skipped like a row that gives no
        // gap card.
        if (line >= 0)
            card = ReadGapCard(db_.TagValue(line, tags::kHeadword),
                               ContentLinesOf(ReadCardRows(db_, line)));
        if (card) {
            card_ = std::move(*card);
            cardLine_ = line;
            // Loading does not move the position; Judge or Skip moves it once the card is
            // finished.
            lastCardRow_ = CardRowAtPosition();
            return true;
        }
        // Every unusable card counts as skipped, so Close hands its place back to the run.
        SkipCard();
    }
    return false;
}

SpellingFeedback GapFilling::Judge(const std::vector<std::string>& answers) {
    SpellingFeedback feedback;
    feedback.check = CheckGapAnswers(card_, answers);
    // Valid only after LoadCard returned true, because ReadGapCard never yields a card without an
    // expected sentence.
    const std::string& first = card_.expected.front();
    switch (feedback.check.verdict) {
        case TypedVerdict::WrongLayout:
            feedback.outcome = SpellingOutcome::WrongLayout;
            // Nothing is written and the position stays, so the learner retypes on the same card.
            return feedback;
        case TypedVerdict::Wrong:
            feedback.outcome = SpellingOutcome::Wrong;
            feedback.caption = std::string(kErrorCaption);
            feedback.text = WithNote(first, card_.translations);
            session_.AddRunErrorCard();
            break;
        case TypedVerdict::Right:
            feedback.outcome = SpellingOutcome::Right;
            feedback.caption = Caption(kInfoCaption);
            feedback.text = WithNote(first, card_.translations);
            break;
    }
    // Only Right and Wrong reach this line; each writes the card once and moves the position by
    // one.
    session_.RecordExerciseResult(cardLine_, feedback.outcome == SpellingOutcome::Wrong);
    SetPosition(Position() + 1);
    return feedback;
}

SpellingFeedback GapFilling::Skip() {
    SpellingFeedback feedback;
    feedback.caption = Caption(kInfoCaption);
    feedback.text = WithNote(card_.expected.front(), card_.translations);
    // Counted as skipped, so on Close the card goes back to the run with its learning state
    // untouched.
    SkipCard();
    return feedback;
}

// ---- typed answer ----

TypedAnswers::TypedAnswers(Database& db, TrainingSession& session, const LanguageTexts& texts,
                           Random& random)
    : SpellingRun(db, session, texts), random_(random) {}

bool TypedAnswers::LoadCard() {
    while (!AtEnd()) {
        const long line = CardLineAtPosition();
        std::vector<TypedRow> rows;
        if (line >= 0) rows = ReadTypedRows(ReadCardRows(db_, line));
        if (!rows.empty()) {
            const int n = static_cast<int>(rows.size());
            // 2n swaps of two indices drawn from random_.Below(n); swapping an index with itself
            // leaves the order as it was.
            for (int i = 0; i < 2 * n; ++i) {
                const int a = random_.Below(n);
                const int b = random_.Below(n);
                std::swap(rows[a], rows[b]);
            }
            rows_ = std::move(rows);
            // Rows are asked from the last index down to 0, so RowsLeft is simply index_.
            index_ = n - 1;
            answered_ = 0;
            cardError_ = false;
            cardPassed_ = false;
            lastRowJudged_ = false;
            cardLine_ = line;
            lastCardRow_ = CardRowAtPosition();
            // With a single row index_ is already 0, so ShowRow moves the position past the card
            // at once.
            ShowRow();
            return true;
        }
        SkipCard();
    }
    return false;
}

void TypedAnswers::ShowRow() {
    hintLetters_ = 0;
    // The last row shown: the run goes on with the next card, whatever becomes of this one.
    if (index_ == 0 && !cardPassed_) {
        // cardPassed_ keeps this move to once per card.
        cardPassed_ = true;
        SetPosition(Position() + 1);
    }
}

SpellingFeedback TypedAnswers::Judge(std::string_view typed) {
    const TypedRow& row = Row();
    SpellingFeedback feedback;
    const bool empty = TrimBlanks(typed).empty();
    // An empty answer is never checked, so its check stays default and it counts neither as wrong
    // nor as answered.
    if (!empty) feedback.check = CheckTypedAnswer(typed, row.answer, SameSpelling);
    if (feedback.check.verdict == TypedVerdict::WrongLayout) {
        feedback.outcome = SpellingOutcome::WrongLayout;
        return feedback;
    }
    const bool wrong = !empty && feedback.check.verdict == TypedVerdict::Wrong;
    const std::string answer = ShownAnswer(row);
    if (wrong) {
        feedback.outcome = SpellingOutcome::Wrong;
        feedback.caption = std::string(kErrorCaption);
        feedback.text = WithNote(answer, row.comment);
        // cardError_ makes the card count once among the run's error cards, however many of its
        // rows are wrong.
        if (!cardError_) session_.AddRunErrorCard();
        cardError_ = true;
    } else {
        feedback.outcome = empty ? SpellingOutcome::Shown : SpellingOutcome::Right;
        feedback.caption = Caption(kInfoCaption);
        feedback.text = WithNote(answer, row.comment);
    }
    if (!empty) ++answered_;
    const int rows = static_cast<int>(rows_.size());
    // A card left with rows unanswered and no mistake gives its place back to the run.
    if (index_ == 0) {
        lastRowJudged_ = true;
        // Example: three rows answered right, empty, right leave answered_ at 2; with no error the
        // card counts as skipped and is not written.
        if (answered_ < rows && !cardError_) ++skipped_;
    }
    // Every wrong answer writes the card with an error; a card without a wrong answer is written
    // only once all its rows were answered.
    if (wrong || answered_ == rows) session_.RecordExerciseResult(cardLine_, cardError_);
    return feedback;
}

bool TypedAnswers::Advance() {
    if (index_ > 0) {
        --index_;
        ShowRow();
        return true;
    }
    // After the last row the next card is loaded, which resets all per-card state.
    return LoadCard();
}

std::string TypedAnswers::Hint() {
    ++hintLetters_;
    // substr stops at the end of the answer, so hints beyond its length return the whole answer.
    return Row().answer.substr(0, static_cast<std::size_t>(hintLetters_));
}

void TypedAnswers::Close() {
    // An error came before the last row was shown, so the position has not passed the card yet; it
    // is moved past it so the card counts as worked.
    if (cardError_ && !cardPassed_) SetPosition(Position() + 1);
    // The last row was shown, which moved the position, but it was never judged and no error was
    // made; the move is undone so the card keeps its old state.
    if (!cardError_ && cardPassed_ && !lastRowJudged_) SetPosition(Position() - 1);
    SpellingRun::Close();
}

}  // namespace tamarel
