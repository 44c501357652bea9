// One training period of the learning grid: which card comes next, the answers given to the
// card in training, and how a finished card's result is written back.
//
// A card keeps its learning state in its "Д:" (date of the last recorded run), "П:" (repetition
// count) and "О:" (errors of that run) lines. A theme of run order 0 trains one card per start,
// the most urgent one; any other run order goes through all cards of the theme in a run list.
// The session takes today from the database's clock and its chance from the program's Random,
// so tests fix both.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/learning/card_rows.h"

namespace tamarel {

class Database;
class LanguageTexts;
class Random;
class UserDialogs;

// A card's learning state made current by PickNextCard.
enum class PickResult {
    Card,       // a card was made current and may be trained
    RunOver,    // no card: the run is over, was not started, or the theme has no cards
    Broken,     // run order 2: the next entry does not follow the previous one; leave training
    WordOrder,  // the run list was handed to the word-order exercise
};

struct RowAnswer {
    bool answered = false;
    bool wrong = false;
};

// What the operations below must do outside the model; each defaults to doing nothing.
struct TrainingSeams {
    // Deletes a card that has reached the theme's retire count, asking first when `ask`; true
    // when its lines are gone (the card rows after it have moved up by one).
    std::function<bool(long cardLine, bool ask)> RetireLearnedCard;
    // Runs the word-order exercise over `cards` (card rows in run order). While
    // WordOrderRunStarting() the cards are the whole run; otherwise they are one card met in
    // another run or trained alone.
    std::function<void(const std::vector<int>& cards)> RunWordOrder;
    // Plays a sound by its code ('1' start, '2' message, '3' warning).
    std::function<void(char code)> PlaySound;
};

// The message texts of the run summary and the theme statistics.
struct CardTally {
    int cards = 0;       // c
    int repeated = 0;    // p: repetition count > 0
    int withErrors = 0;  // w: error count > 0
};

// `part`, and when `total` > 0 " (", the first four characters of part / total * 100 and "%).".
std::string Share(int total, int part);
// Counts the cards of the theme at `themeLine` (up to the next theme).
void TallyTheme(const Database& db, long themeLine, CardTally& tally);

class TrainingSession {
  public:
    TrainingSession(Database& db, Random& random, UserDialogs& dialogs, const LanguageTexts& texts);

    TrainingSeams seams;

    // ---- how the next start runs ----
    void SetErrorsFirst(bool on) { errorsFirst_ = on; }
    void SetPractice(bool on) { practice_ = on; }
    bool ErrorsFirst() const { return errorsFirst_; }
    bool Practice() const { return practice_; }
    // The next run over the theme goes through the word-order exercise whatever its run order.
    void SetWordOrderRun(bool on) { wordOrderRun_ = on; }
    bool WordOrderRun() const { return wordOrderRun_; }
    // 1-based first and last card of the next run; 0, 0 = none.
    void SetCardRange(int first, int last) { rangeFirst_ = first, rangeLast_ = last; }

    // Makes the card to train current (the selected card of the card list). With run order 0:
    // the first card with errors, else the overdue card with the fewest repetitions, else the
    // selected card. Otherwise the first call builds the run list (the all-repeated question may
    // stop it) and every call takes its next entry.
    PickResult PickNextCard();

    // ---- the card in training ----
    // Clears the answers for a card of `rows` rows.
    void StartCard(int rows);
    int RowCount() const { return rowCount_; }
    RowAnswer& Row(int row) { return rows_.at(row); }
    const RowAnswer& Row(int row) const { return rows_.at(row); }
    // 0 no answer yet, 1 being checked or right, 2 a wrong answer was given.
    int answerState = 0;
    // A wrong answer was given in the current card since it was last recorded.
    bool cardHadError = false;
    // Whole-card mode: the question is the card; else one row at a time.
    bool WholeCardMode() const;

    // ---- the rows of the card in training ----
    // Takes the card's rows for training. A row-mode card shows its sides swapped while
    // `swap`; in whole-card mode every text becomes a row of its own and a first row holding
    // "~" is a template that the further rows fill. Then the rows are shuffled and the answers
    // cleared.
    void LoadRows(std::vector<CardRow> rows, bool swap);
    const std::vector<CardRow>& Rows() const { return cardRows_; }
    int QuestionRow() const { return questionRow_; }
    // "#row#" for every row whose choice counts as right besides the question row itself.
    const std::string& MarkedRows() const { return markedRows_; }
    bool IsMarked(int row) const;

    struct Question {
        bool finished = false;  // no row left to ask
        std::string caption;    // the top label's text
        std::string phone;      // its transcriptions, shown under it; "" none
    };
    // Chooses the next unanswered row at random. `headword` is the card's headword value.
    Question AskNextQuestion(std::string_view headword);

    struct Check {
        enum Kind { OnlyRow, Hint, Wrong, Right } kind = Right;
        std::string hint;       // Hint: the chosen row's translation
        std::string rightText;  // the right answer as a sentence, or the card's comments
        std::string comment;    // the question row's (OnlyRow: the row's) comment as a sentence
    };
    // Checks the choice of `chosen`; `forced` is a time-out, always wrong. Sets the row flags and
    // the answer state; recording and the next question are the caller's (they follow messages).
    Check CheckAnswer(int chosen, bool forced, bool automaticComments);

    // Writes the current card's result; true when the card had errors.
    bool RecordCardResult();
    // The card recorded last was retired: its line index now belongs to another card.
    bool CardRetired() const { return cardRetired_; }

    // ---- the run ----
    bool RunGoing() const { return runLimit_ > 0; }
    int RunPosition() const { return runPosition_; }
    int RunLimit() const { return runLimit_; }
    int RunErrorCards() const { return runErrorCards_; }
    const std::vector<int>& RunList() const { return runList_; }
    // ---- the word-order exercise steps through the run list itself ----
    // The run list was just handed to the exercise, which has not moved the position yet.
    bool WordOrderRunStarting() const { return runLimit_ > 0 && runPosition_ < 0; }
    // A card judged by the exercise: a wrong one counts as a run error card; outside practice
    // the card gets today's date, one repetition and 1 or no error.
    void RecordOrderResult(long cardLine, bool wrong);
    // Training mode was left: the run, the range and the start flags are cleared.
    void Reset();
    // Another database was opened: no theme is known to be all repeated any more.
    void ForgetThemeMarks() { allRepeatedThemes_.clear(); }

    // ---- exercises that walk the run list themselves ----
    // A run list as a training run builds it (the card range, the shuffle, the cards that need
    // work first, the all-repeated question), or the current card alone, with the position at
    // its first entry; nothing is trained. False when there is nothing to walk.
    bool PrepareExerciseRun(bool currentCardOnly);
    // The exercise moved on to `position` (0 .. run limit): the cards taken so far, skipped
    // ones given back.
    void SetRunPosition(int position);
    // A card of the run got a wrong answer in the exercise.
    void AddRunErrorCard() { ++runErrorCards_; }
    // An exercise's result of a card: today, one repetition, one error when `wrong`.
    void RecordExerciseResult(long cardLine, bool wrong);

    // The message at the end of a run over the theme.
    void ShowRunSummary();
    // The statistics of the themes at rows first..last of the theme list.
    void ShowThemeStatistics(int firstThemeRow, int lastThemeRow);

  private:
    PickResult PickByUrgency();
    PickResult StartRun();
    // Steps 1 to 4 of starting a run: the list built; false when no run starts.
    bool BuildRunList();
    PickResult TakeNextEntry();
    bool NeedsWork(long cardLine) const;
    // "П:" (offset 2) or "О:" (offset 3) of a card as a number, 0 when empty.
    int ProgressNumber(long cardLine, int offset, std::string_view tag) const;
    // The all-repeated question; the run never starts after it.
    void AskAllRepeated();
    void SelectCard(int row);
    // The card at `row` was deleted: the run list follows the rows that moved up.
    void ForgetRetiredRow(int row);

    Database& db_;
    Random& random_;
    UserDialogs& dialogs_;
    const LanguageTexts& texts_;
    bool errorsFirst_ = false;
    bool practice_ = false;
    bool wordOrderRun_ = false;
    int rangeFirst_ = 0, rangeLast_ = 0;
    std::vector<int> runList_;
    int runLimit_ = 0;
    int runPosition_ = -1;
    int runErrorCards_ = 0;
    bool cardRetired_ = false;
    int rowCount_ = 0;
    std::array<RowAnswer, kMaxCardRows> rows_{};
    std::vector<CardRow> cardRows_;
    int questionRow_ = 0;
    std::string markedRows_;
    bool swap_ = false;
    // Themes (by "L:" line) whose every card was repeated and the user was told so.
    std::set<long> allRepeatedThemes_;
};

}  // namespace tamarel
