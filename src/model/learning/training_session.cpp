/*
 * Drives training over the current theme against the database. PickNextCard dispatches on the run
 * order: order 0 chooses one urgent card per call, while any other order builds runList_ on the
 * first call (runLimit_ 0) and then steps runPosition_ through it, or hands the whole list to the
 * word-order exercise through seams. After StartCard, the card in training collects per-row
 * answers in rows_. RecordCardResult turns them into the card's progress lines, may retire the
 * card and shifts runList_ to match. Exercises use PrepareExerciseRun, SetRunPosition and the
 * Record methods instead of PickNextCard, and the run counters feed ShowRunSummary.
 */
#include "model/learning/training_session.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/language_texts.h"
#include "model/shell/random.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

// Language texts of the messages.
constexpr int kInfoCaption = 405;
constexpr int kAllRepeatedQuestion = 460;
constexpr int kAllRepeatedCaption = 461;
constexpr int kAllRepeatedNotice = 462;
constexpr int kStatisticsCaption = 420;
constexpr int kThemesLabel = 421;
constexpr int kCardsLabel = 422;
constexpr int kRepeatedLabel = 423;
constexpr int kErrorsLabel = 424;
constexpr int kOfLabel = 425;

// A repetition count this high never wins the choice of the overdue card.
constexpr int kNoOverdueCard = 30000;

// Run order 2 goes through the cards in list order; 4 hands them to the word-order exercise.
constexpr int kListOrder = 2;
constexpr int kWordOrder = 4;

}  // namespace

// The percentage is cut, not rounded, to four characters: total 3, part 1 gives 33.3333333333333
// and so "1 (33.3%)."; total 4, part 1 gives "1 (25%)."; a zero total leaves just "1".
std::string Share(int total, int part) {
    std::string text = std::to_string(part);
    if (total > 0) {
        char percent[64];
        std::snprintf(percent, sizeof percent, "%.15g", part * 100.0 / total);
        text += " (" + std::string(percent).substr(0, 4) + "%).";
    }
    return text;
}

// Adds to `tally` rather than resetting it, so callers can sum several themes; a negative theme
// line counts nothing.
void TallyTheme(const Database& db, long themeLine, CardTally& tally) {
    const BaseLines& lines = db.Lines();
    const long count = static_cast<long>(lines.size());
    if (themeLine < 0) return;
    // A theme's cards run from the line after its own up to the next line starting with the name
    // tag. Only headword lines count as cards, and their repetition and error numbers decide the
    // other two counts.
    for (long k = themeLine + 1; k < count && !lines.StartsWith(k, tags::kName); ++k) {
        if (!lines.StartsWith(k, tags::kHeadword)) continue;
        ++tally.cards;
        if (db.TagNumber(k, tags::kPassed) > 0) ++tally.repeated;
        if (db.TagNumber(k, tags::kErrors) > 0) ++tally.withErrors;
    }
}

TrainingSession::TrainingSession(Database& db, Random& random, UserDialogs& dialogs,
                                 const LanguageTexts& texts)
    : db_(db), random_(random), dialogs_(dialogs), texts_(texts) {}

// Kinds 2 and 3 always ask the whole card; kind 0 does so only outside run order 0, so kind 0 with
// run order 0 is row mode.
bool TrainingSession::WholeCardMode() const {
    const int kind = db_.CardKind();
    return (db_.RunOrder() != 0 && kind == 0) || kind == 2 || kind == 3;
}

void TrainingSession::SelectCard(int row) {
    db_.SelectCardRow(row);
}

PickResult TrainingSession::PickNextCard() {
    if (db_.CardCount() == 0) return PickResult::RunOver;
    if (db_.RunOrder() == 0) return PickByUrgency();
    // runLimit_ 0 means no run is going (never started, reset, or a practice run), so this call
    // starts one. A run that has been walked to its end keeps its limit, so every later call gives
    // RunOver from TakeNextEntry.
    if (runLimit_ == 0) return StartRun();
    return TakeNextEntry();
}

PickResult TrainingSession::PickByUrgency() {
    // The states the card list was loaded with: every recording in a theme of this run order
    // reloads the list, so they are current, and the scan reads no dates.
    int chosen = -1;
    // Without a repetition interval, or in practice, no card is chosen and the selected card is
    // trained as it stands.
    if (db_.Theme().interval != 0 && !practice_) {
        int fewest = kNoOverdueCard;
        const std::vector<CardListRow>& cards = db_.CardRows();
        for (int row = 0; row < static_cast<int>(cards.size()); ++row) {
            // A row with a positive state wins at once. Otherwise the overdue row with the fewest
            // repetitions wins, the earliest one on a tie since the comparison is strict.
            if (cards[row].state > 0) {
                chosen = row;
                break;
            }
            if (cards[row].state == kOverdue) {
                const int passed = ProgressNumber(cards[row].line, 2, tags::kPassed);
                if (passed < fewest) fewest = passed, chosen = row;
            }
        }
    }
    if (chosen >= 0) SelectCard(chosen);
    // A card is reported even when nothing was chosen, with its answers cleared.
    StartCard(0);
    return PickResult::Card;
}

int TrainingSession::ProgressNumber(long cardLine, int offset, std::string_view tag) const {
    // The card's own lines follow its headword in a fixed order; look further only when a
    // damaged card has them elsewhere.
    const BaseLines& lines = db_.Lines();
    // Example: with offset 2 the repetition line is expected two lines below the headword; a
    // missing or negative number there reads as 0.
    const std::size_t at = static_cast<std::size_t>(cardLine + offset);
    if (lines.StartsWith(at, tag))
        return std::max(0, LeadingInteger(lines[at].substr(tag.size())).value_or(0));
    return db_.TagNumber(cardLine, tag);
}

bool TrainingSession::NeedsWork(long cardLine) const {
    // With errors first, a card needs work when it has at least one error; otherwise it needs work
    // only when it was never repeated.
    if (errorsFirst_) return ProgressNumber(cardLine, 3, tags::kErrors) >= 1;
    return ProgressNumber(cardLine, 2, tags::kPassed) == 0;
}

PickResult TrainingSession::StartRun() {
    if (!BuildRunList()) return PickResult::RunOver;
    const int n = static_cast<int>(runList_.size());
    const int order = db_.RunOrder();
    runLimit_ = n;
    const bool wordOrder = order == kWordOrder || wordOrderRun_;
    if (practice_) {
        // A practice run sets no limit, so RunGoing stays false and every later pick starts over.
        runLimit_ = 0;
        StartCard(0);
        // A practice run asks the selected card alone, in the word-order exercise when the
        // run would have gone there.
        if (!wordOrder) return PickResult::Card;
        if (seams.RunWordOrder) seams.RunWordOrder({db_.CurrentCardRow()});
        return PickResult::WordOrder;
    }
    if (wordOrder) {
        // The whole list goes to the exercise, which steps through it itself; the limit keeps the
        // list size.
        if (seams.RunWordOrder) seams.RunWordOrder(runList_);
        return PickResult::WordOrder;
    }
    // Set to -1 because TakeNextEntry advances before it reads, so the first entry taken is index
    // 0.
    runPosition_ = -1;
    return TakeNextEntry();
}

bool TrainingSession::BuildRunList() {
    const int cards = db_.CardCount();
    const bool ranged = rangeFirst_ > 0 || rangeLast_ > 0;
    runList_.clear();
    if (ranged) {
        // The range is 1-based and inclusive: first 3 and last 5 with 4 cards give rows 2 and 3; a
        // first of 0 counts as 1.
        for (int row = std::max(rangeFirst_, 1) - 1; row < std::min(rangeLast_, cards); ++row)
            runList_.push_back(row);
    } else {
        for (int row = 0; row < cards; ++row) runList_.push_back(row);
    }
    const int n = static_cast<int>(runList_.size());
    if (n == 0) return false;
    // A range or list order keeps the rows in order; otherwise each index is swapped with a random
    // one.
    if (db_.RunOrder() != kListOrder && !ranged)
        for (int i = 0; i < n; ++i) std::swap(runList_[i], runList_[random_.Below(n)]);
    int needing = 0;
    // Cards that need work move to the front in their relative order, and `needing` counts them; a
    // range skips this step.
    if (!ranged)
        for (int i = 0; i < n; ++i)
            if (NeedsWork(db_.CardLineOf(runList_[i]))) std::swap(runList_[needing++], runList_[i]);
    // When nothing needs work in a plain run, the learner is asked once per theme; a theme already
    // asked about runs over all its cards.
    if (!errorsFirst_ && !practice_ && !ranged && needing == 0 &&
        !allRepeatedThemes_.contains(db_.CurrentThemeLine())) {
        runList_.clear();
        AskAllRepeated();
        return false;
    }
    return true;
}

bool TrainingSession::PrepareExerciseRun(bool currentCardOnly) {
    // The previous run is cleared first so that a failed preparation leaves no run going.
    runList_.clear();
    runLimit_ = 0;
    runErrorCards_ = 0;
    cardHadError = false;
    if (db_.CardCount() == 0) return false;
    if (currentCardOnly)
        runList_.assign(1, db_.CurrentCardRow());
    else if (!BuildRunList())
        return false;
    runLimit_ = static_cast<int>(runList_.size());
    // Position 0, not -1: exercises read the entry at the position directly instead of advancing
    // first.
    runPosition_ = 0;
    return true;
}

void TrainingSession::SetRunPosition(int position) {
    // Clamped so that runPosition_ never passes the limit; a position equal to the limit means the
    // whole list was taken.
    runPosition_ = std::clamp(position, 0, runLimit_);
}

void TrainingSession::RecordExerciseResult(long cardLine, bool wrong) {
    db_.SetCardProgress(cardLine, TodayText(db_.Today()), 1, wrong ? 1 : 0);
}

void TrainingSession::AskAllRepeated() {
    const long theme = db_.CurrentThemeLine();
    const Answer answer = dialogs_.AskQuestion(
        texts_.Text(kInfoCaption), texts_.Text(kAllRepeatedQuestion), QuestionButtons::YesNoCancel);
    // Closing the dialog marks nothing, so the question comes again at the next start.
    if (answer == Answer::Closed) return;
    // Yes sets every card's repetition and error numbers to 0, then reloads the theme so the card
    // list holds the cleared states.
    if (answer == Answer::Yes) {
        dialogs_.ShowWaitMessage(true);
        for (int row = 0; row < db_.CardCount(); ++row) {
            const long card = db_.CardLineOf(row);
            db_.ReplaceTagValue(card, tags::kPassed, "0");
            db_.ReplaceTagValue(card, tags::kErrors, "0");
        }
        db_.MarkChanged();
        dialogs_.ShowWaitMessage(false);
        db_.ForgetLoadedTheme();
        db_.LoadCurrentTheme();
    } else {
        dialogs_.ShowMessageText(texts_.Text(kAllRepeatedCaption), texts_.Text(kAllRepeatedNotice));
    }
    // Yes and the other answers both mark the theme, so BuildRunList does not ask again until
    // ForgetThemeMarks.
    allRepeatedThemes_.insert(theme);
}

PickResult TrainingSession::TakeNextEntry() {
    ++runPosition_;
    if (runPosition_ >= runLimit_) return PickResult::RunOver;
    const int row = runList_[runPosition_];
    // In list order each entry must be the previous row plus one. A list like 4, 5, 7 breaks at 7,
    // as happens when cards needing work were moved forward, and training is left.
    if (db_.RunOrder() == kListOrder && runPosition_ > 0 && row != runList_[runPosition_ - 1] + 1)
        return PickResult::Broken;
    SelectCard(row);
    StartCard(0);
    return PickResult::Card;
}

void TrainingSession::ForgetRetiredRow(int row) {
    // The retired card is the run's current entry, already passed. It becomes the row before
    // it, so that in list order the card that moved into its row still follows it unbroken.
    for (int& entry : runList_) {
        // Example: list 3, 4, 5 with row 3 retired becomes 2, 3, 4, so the card that moved up into
        // row 3 still follows the retired entry.
        if (entry == row)
            entry = row - 1;
        else if (entry > row)
            --entry;
    }
}

void TrainingSession::StartCard(int rows) {
    // The whole answer array is cleared, not only the first `rows` entries, so no flag from a
    // larger card remains.
    rowCount_ = std::clamp(rows, 0, kMaxCardRows);
    rows_.fill({});
    answerState = 0;
}

bool TrainingSession::RecordCardResult() {
    // Cleared first so that CardRetired reports only on this call.
    cardRetired_ = false;
    // Practice writes nothing and leaves cardHadError set.
    if (practice_) return false;
    if (cardHadError) {
        ++runErrorCards_;
        cardHadError = false;
    }
    const bool whole = WholeCardMode();
    const int rows = rowCount_;
    int errors = 0, answered = 0;
    if (whole) {
        // Whole-card mode counts one error when a wrong answer was given. With no answer yet, one
        // row counts as unanswered, which keeps the card open below.
        errors = answerState == 2 ? 1 : 0;
        answered = answerState != 0 ? rows : rows - 1;
    } else {
        for (int r = 0; r < rows; ++r) {
            errors += rows_[r].wrong ? 1 : 0;
            answered += rows_[r].answered ? 1 : 0;
        }
        // An error makes every unanswered row count as wrong too: 4 rows with 2 answered and 1
        // wrong give 3 errors.
        if (errors > 0) errors += rows - answered;
    }
    // A card still open with no error is not recorded yet.
    if (answered < rows && errors == 0) return false;
    if (errors == 0 && seams.PlaySound) seams.PlaySound('2');
    const long card = db_.CurrentCardLine();
    const int retireCount = db_.Theme().repetitionsToLearn;
    const int current = db_.TagNumber(card, tags::kPassed);
    int count = 1;
    // In row mode with a retire count, an answer with errors keeps a nonzero count and anything
    // else adds one. Current 2 gives 3 without errors and stays 2 with them, while current 0
    // becomes 1 either way. Whole-card mode and a retire count of 0 always write 1.
    if (!whole && retireCount != 0) count = errors > 0 && current > 0 ? current : current + 1;
    db_.SetCardProgress(card, TodayText(db_.Today()), count, errors);
    if (retireCount != 0 && count >= retireCount && db_.CardCount() > 0 &&
        seams.RetireLearnedCard) {
        // The row is taken before the seam runs, because the deletion moves the rows below it up.
        const int row = db_.CurrentCardRow();
        if (seams.RetireLearnedCard(card, db_.Theme().removeWithoutAsking == 0)) {
            cardRetired_ = true;
            ForgetRetiredRow(row);
        }
    }
    // Row mode shows the new state in the card list; with run order 0 the next choice reads
    // the states the list holds.
    if (db_.RunOrder() == 0) {
        db_.ForgetLoadedTheme();
        db_.LoadCurrentTheme();
    }
    // True when any error was counted, including unanswered rows after a wrong one.
    return errors > 0;
}

void TrainingSession::RecordOrderResult(long cardLine, bool wrong) {
    // A wrong card counts toward the run's errors even in practice; only the writing is skipped
    // there, or when there is no card line.
    if (wrong) AddRunErrorCard();
    if (practice_ || cardLine < 0) return;
    RecordExerciseResult(cardLine, wrong);
}

// allRepeatedThemes_ survives, so a theme already asked about is not asked again after leaving
// training.
void TrainingSession::Reset() {
    runList_.clear();
    runLimit_ = 0;
    runPosition_ = -1;
    runErrorCards_ = 0;
    rangeFirst_ = rangeLast_ = 0;
    errorsFirst_ = practice_ = wordOrderRun_ = false;
    cardHadError = false;
    StartCard(0);
}

void TrainingSession::ShowRunSummary() {
    dialogs_.ShowWaitMessage(true);
    CardTally t;
    TallyTheme(db_, db_.CurrentThemeLine(), t);
    dialogs_.ShowWaitMessage(false);
    // At least 0, since runPosition_ is -1 before any entry was taken; the error card count is
    // used when it exceeds the position.
    const int done = std::max({runPosition_, runErrorCards_, 0});
    std::string text;
    // Lines are joined with "|". The repeated line pairs this run's cards with the theme's share
    // of repeated cards, and the error line pairs this run's error cards with the share of
    // repeated cards that have errors.
    text += std::string(texts_.Text(kCardsLabel)) + std::to_string(t.cards) + "|";
    text += std::string(texts_.Text(kRepeatedLabel)) + std::to_string(done) +
            std::string(texts_.Text(kOfLabel)) + Share(t.cards, t.repeated) + "|";
    text += std::string(texts_.Text(kErrorsLabel)) + std::to_string(runErrorCards_) +
            std::string(texts_.Text(kOfLabel)) + Share(t.repeated, t.withErrors);
    dialogs_.ShowMessageText(HeadOf(db_.ThemeNameAt(db_.ThemeRow())), text);
    // The summary clears errors-first, so the next start picks never-repeated cards first again.
    errorsFirst_ = false;
}

void TrainingSession::ShowThemeStatistics(int firstThemeRow, int lastThemeRow) {
    dialogs_.ShowWaitMessage(true);
    CardTally t;
    int themes = 0;
    // Rows below 0 are skipped and the loop stops at the theme list's end; every theme visited
    // adds to the one tally.
    for (int row = std::max(0, firstThemeRow); row <= lastThemeRow && row < db_.ThemeCount();
         ++row) {
        TallyTheme(db_, db_.ThemeLineOf(row), t);
        ++themes;
    }
    dialogs_.ShowWaitMessage(false);
    std::string text;
    text += std::string(texts_.Text(kThemesLabel)) + std::to_string(themes) + "|";
    text += std::string(texts_.Text(kCardsLabel)) + std::to_string(t.cards) + "|";
    text += std::string(texts_.Text(kRepeatedLabel)) + Share(t.cards, t.repeated) + "|";
    text += std::string(texts_.Text(kErrorsLabel)) + Share(t.repeated, t.withErrors);
    dialogs_.ShowMessageText(texts_.Text(kStatisticsCaption), text);
    errorsFirst_ = false;
}

}  // namespace tamarel
