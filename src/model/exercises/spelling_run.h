// The two spelling exercises walking the run list that the training session prepared
// (TrainingSession::PrepareExerciseRun): each asks the cards from the run position on, writes
// every judged card's result into its learning state at once, and moves the position on. When
// the window closes, Close hands the position back counting only the cards worked: cards
// skipped in the window are given back to the run. Leaving at any moment therefore keeps
// exactly the answers given, and a card half answered without a mistake keeps its old state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/exercises/spelling_cards.h"

namespace tamarel {

class Database;
class LanguageTexts;
class Random;
class TrainingSession;

enum class SpellingOutcome {
    Right,
    Wrong,
    Shown,        // no answer: the right one is shown, nothing counts
    WrongLayout,  // typed in the other keyboard layout: nothing counts, the learner retypes
};

struct SpellingFeedback {
    SpellingOutcome outcome = SpellingOutcome::Shown;
    // The message to show (not for WrongLayout), cp1251: the right answer, and after two line
    // breaks ("||") its translation or comment when it has one. It is shown as an answer: the
    // answer bold, all in red after a wrong one.
    std::string caption;
    std::string text;
    TypedAnswerCheck check;  // WrongLayout: the answer as meant and the layout it wants
};

// What both exercises share: the run, the cards skipped in the window, the card last shown.
class SpellingRun {
  public:
    SpellingRun(Database& db, TrainingSession& session, const LanguageTexts& texts);
    virtual ~SpellingRun() = default;

    // The card-list row of the card shown last; -1 before the first.
    int LastCardRow() const { return lastCardRow_; }
    int Skipped() const { return skipped_; }
    // The window closes: the position goes back by the cards skipped in it (not below 0).
    virtual void Close();

  protected:
    int Position() const;
    void SetPosition(int position);
    bool AtEnd() const;
    // The card at the run position: its card-list row and headword line.
    int CardRowAtPosition() const;
    long CardLineAtPosition() const;
    void SkipCard();  // position + 1, skipped + 1
    std::string Caption(int key) const;

    Database& db_;
    TrainingSession& session_;
    const LanguageTexts& texts_;
    int skipped_ = 0;
    int lastCardRow_ = -1;
};

// Gap filling: the template shown with its gaps, the learner types the missing pieces.
class GapFilling : public SpellingRun {
  public:
    using SpellingRun::SpellingRun;

    // From the run position, the next card with 1..kMaxGaps gaps and a filler (others are
    // skipped); false at the end of the run list, when the window closes.
    bool LoadCard();
    const GapCard& Card() const { return card_; }

    // The answers of the gaps, in order. Right or wrong, the card's result is written and the
    // position moves on; a wrong-layout answer changes nothing and is to be typed again.
    SpellingFeedback Judge(const std::vector<std::string>& answers);
    // "Don't know": the right sentence is shown; the card is skipped, nothing written.
    SpellingFeedback Skip();

  private:
    GapCard card_;
    long cardLine_ = -1;
};

// Typed answer: every usable row of a card in turn (shuffled), the learner types its second
// side.
class TypedAnswers : public SpellingRun {
  public:
    TypedAnswers(Database& db, TrainingSession& session, const LanguageTexts& texts,
                 Random& random);

    // From the run position, the next card with rows that can be asked (others are skipped),
    // its rows shuffled, the first of them shown; false at the end of the run list.
    bool LoadCard();
    // The row being asked.
    const TypedRow& Row() const { return rows_.at(static_cast<std::size_t>(index_)); }
    int RowsLeft() const { return index_; }  // rows of the card still to come after this one

    // An empty answer shows the right one and counts nothing. A wrong answer counts the card
    // among the run's error cards (once) and writes it with an error; when every row was
    // answered the card is written with its result. A wrong-layout answer changes nothing and
    // stays on the row.
    SpellingFeedback Judge(std::string_view typed);
    // After a judged answer: the next row, or the first row of the next card; false at the end
    // of the run list.
    bool Advance();

    // One more letter of the answer: its first HintLetters() characters.
    std::string Hint();
    int HintLetters() const { return hintLetters_; }
    bool CardHasError() const { return cardError_; }

    // Closing counts the current card as worked when it has an error, and not when its last
    // row is shown unanswered without one.
    void Close() override;

  private:
    void ShowRow();

    Random& random_;
    std::vector<TypedRow> rows_;
    int index_ = -1;  // rows are asked from the last to the first
    int answered_ = 0;
    bool cardError_ = false;
    bool cardPassed_ = false;  // the position is past the current card
    bool lastRowJudged_ = false;
    long cardLine_ = -1;
    int hintLetters_ = 0;
};

}  // namespace tamarel
