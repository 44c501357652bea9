/*
 * Runs the exercise as a step machine: step 0 before anything is started, then steps 1 to 4.
 * StartWithFragments or Open fill exercise_ and call Begin. Next and Previous move between steps;
 * when an answer step is left, answerField_ is copied into answer1 or answer2, and on arriving at
 * a comparison step the marks of that direction are remade. answerField_ is the only text the
 * learner edits, so ForSave takes it over for the current answer step. EstimateNow turns the
 * stored marks into grades, and Saved commits them once the file is written.
 */
#include "model/exercises/text_exercise_session.h"

namespace tamarel {
namespace {

// A lasting empty string, since Reference returns a reference even at step 0.
const std::string kNoText;

// A selection as the exercise takes it: at most kMaxExerciseTextLength characters.
std::string Fragment(std::string_view text, bool& cut) {
    // cut is shared by both calls and stays set when either text was shortened; hyphen runs are
    // reduced after the cut.
    if (text.size() > kMaxExerciseTextLength) {
        cut = true;
        text = text.substr(0, kMaxExerciseTextLength);
    }
    return ReduceHyphenRuns(text);
}

MarkedPair Compared(std::string_view reference, std::string_view answer) {
    ComparedTexts compared = CompareTexts(reference, answer);
    return {std::move(compared.reference), std::move(compared.answer)};
}

}  // namespace

FragmentStart TextExerciseSession::StartWithFragments(std::string_view left,
                                                      std::string_view right) {
    // Without a foreign selection nothing in the session changes.
    if (left.empty()) return FragmentStart::NoSelection;
    bool cut = false;
    TextExercise exercise;
    // Only the mode carries over from the previous exercise.
    exercise.mode = exercise_.mode;
    exercise.textA = Fragment(left, cut);
    exercise.textB = Fragment(right, cut);
    exercise_ = std::move(exercise);
    // Old grades and marks are dropped, so Estimate finds no marks and stored grades count as 0.
    estimates_ = {};
    forwardMarks_.reset();
    backwardMarks_.reset();
    // Without text B the back-translation has no source but answer 1, so own text and both ways
    // are forced.
    if (!HasTranslation()) {
        ownText_ = true;
        exercise_.mode = ExerciseMode::BothWays;
    }
    Begin();
    return cut ? FragmentStart::Cut : FragmentStart::Started;
}

void TextExerciseSession::Open(const TextExercise& exercise) {
    exercise_ = exercise;
    if (!HasTranslation()) {
        ownText_ = true;
        exercise_.mode = ExerciseMode::BothWays;
    }
    estimates_ = TextEstimates::FromFile(exercise_.estimate1, exercise_.estimate2);
    // Both directions are compared at once, so EstimateNow can grade an opened file without the
    // learner going through the comparison steps.
    forwardMarks_ = Compared(exercise_.textB, exercise_.answer1);
    backwardMarks_ = Compared(exercise_.textA, exercise_.answer2);
    Begin();
}

void TextExerciseSession::Begin() {
    // The first answer step of the mode, with the field holding the saved answer of that step.
    step_ = exercise_.mode == ExerciseMode::BackwardOnly ? 3 : 1;
    answerField_ = step_ == 1 ? exercise_.answer1 : exercise_.answer2;
    changed_ = false;
}

void TextExerciseSession::Next() {
    if (!NextEnabled()) return;
    switch (step_) {
        case 1:
            exercise_.answer1 = answerField_;
            // Without text B there is nothing to compare answer 1 with, so step 2 is skipped and
            // no comparison is made.
            if (!HasTranslation()) {
                step_ = 3;
                answerField_ = exercise_.answer2;
                return;
            }
            step_ = 2;
            break;
        case 2:
            // Leaving step 2 for step 3; answer 1 was already stored on leaving step 1.
            answerField_ = exercise_.answer2;
            step_ = 3;
            return;
        case 3:
            exercise_.answer2 = answerField_;
            step_ = 4;
            break;
    }
    // Only runs the comparison when the switch above landed on step 2 or 4.
    CompareIfComparisonStep();
}

void TextExerciseSession::Previous() {
    if (!PreviousEnabled()) return;
    if (!AnswerStep()) answerField_.clear();
    switch (step_) {
        case 2:
            answerField_ = exercise_.answer1;
            step_ = 1;
            break;
        case 3:
            // The back-translation being typed is kept before the field shows answer 1; step 3
            // returns to step 1 directly.
            exercise_.answer2 = answerField_;
            answerField_ = exercise_.answer1;
            step_ = 1;
            break;
        case 4:
            answerField_ = exercise_.answer2;
            step_ = 3;
            break;
    }
}

void TextExerciseSession::SetMode(ExerciseMode mode) {
    exercise_.mode = mode;
    // An own text only makes sense with both directions.
    if (mode != ExerciseMode::BothWays) ownText_ = false;
    const int step = mode == ExerciseMode::BackwardOnly ? 3 : 1;
    // The field is cleared only when the starting step differs. Example: in step 1, switching to
    // forward only keeps it, while switching to backward only clears it.
    if (step != step_) {
        answerField_.clear();
        changed_ = false;
    }
    step_ = step;
}

void TextExerciseSession::SetAnswerField(std::string text, bool edited) {
    answerField_ = std::move(text);
    if (edited) changed_ = true;
}

void TextExerciseSession::CompareIfComparisonStep() {
    if (AnswerStep()) return;
    (step_ == 2 ? forwardMarks_ : backwardMarks_) = Compared(Reference(), answerField_);
}

void TextExerciseSession::Hint() {
    // Hints apply only where the field is editable.
    if (!AnswerStep()) return;
    answerField_ = HintedAnswer(answerField_, Reference());
}

std::string TextExerciseSession::CheckAnswer() const {
    // The marked answer is returned without touching the stored marks.
    return CompareTexts(Reference(), answerField_).answer;
}

void TextExerciseSession::EstimateNow(const ComparisonStatistics& running) {
    // A direction whose marks are empty keeps its stored grade.
    Estimate(estimates_, HasTranslation(), forwardMarks_, backwardMarks_, running);
}

TextExercise TextExerciseSession::ForSave() const {
    TextExercise exercise = exercise_;
    // The answer being written is saved too, not only the ones a step has taken over.
    if (step_ == 1) exercise.answer1 = answerField_;
    if (step_ == 3) exercise.answer2 = answerField_;
    exercise.estimate1 = estimates_.estimate1;
    exercise.estimate2 = estimates_.estimate2;
    return exercise;
}

void TextExerciseSession::Saved(ComparisonStatistics& running) {
    changed_ = false;
    // The running statistics take the pending values only here, after the write succeeded.
    CommitEstimates(estimates_, running);
}

const std::string& TextExerciseSession::Source() const {
    if (step_ <= 2) return exercise_.textA;
    // The back-translation can start from the learner's own answer 1 instead of text B.
    return ownText_ ? exercise_.answer1 : exercise_.textB;
}

const std::string& TextExerciseSession::Reference() const {
    if (step_ == 0) return kNoText;
    return step_ <= 2 ? exercise_.textB : exercise_.textA;
}

const std::optional<MarkedPair>& TextExerciseSession::Marks() const {
    // A lasting empty value returned for steps without marks.
    static const std::optional<MarkedPair> kNone;
    if (step_ == 2) return forwardMarks_;
    if (step_ == 4) return backwardMarks_;
    return kNone;
}

bool TextExerciseSession::PreviousEnabled() const {
    if (step_ == 1 || step_ == 0) return false;
    // In backward only, step 3 is the first step.
    if (step_ == 3) return exercise_.mode != ExerciseMode::BackwardOnly;
    return true;
}

bool TextExerciseSession::NextEnabled() const {
    if (step_ == 4 || step_ == 0) return false;
    // Forward only ends at step 2.
    if (step_ == 2) return exercise_.mode != ExerciseMode::ForwardOnly;
    return true;
}

int TextExerciseSession::ShownStepNumber() const {
    // Backward only shows its steps 3 and 4 as 1 and 2.
    return exercise_.mode == ExerciseMode::BackwardOnly ? step_ - 2 : step_;
}

int TextExerciseSession::StepText() const {
    if (step_ == 1) return kTranslationStepText;
    if (step_ == 3) return kBackTranslationStepText;
    // Steps 2 and 4, and step 0, get the comparison label.
    return kComparisonStepText;
}

std::string HintedAnswer(std::string_view answer, std::string_view reference) {
    std::string typed;
    // Line breaks become '|' as in the file, so ReduceStrictly sees a single line.
    for (char c : answer) {
        if (c == '\r') continue;
        typed += c == '\n' ? '|' : c;
    }
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    const std::string reducedAnswer = ReduceStrictly(typed);
    const std::string reducedReference = ReduceStrictly(reference);
    // The hint extends the typed text only while its reduced form begins the reduced reference.
    if (!reducedAnswer.empty() && reducedReference.starts_with(reducedAnswer)) {
        std::size_t next = reducedAnswer.size();
        // An answer that already equals the whole reduced reference gets nothing more.
        if (next < reducedReference.size()) {
            // A blank alone would show nothing, so the character after it comes too. Example:
            // reference "a b" and answer "a" give "a b".
            std::size_t count = reducedReference[next] == ' ' ? 2 : 1;
            typed += reducedReference.substr(next, count);
        }
    } else if (typed.empty()) {
        // An empty answer gets the first character of the reduced reference, or stays empty when
        // that is empty.
        typed = reducedReference.substr(0, 1);
    } else {
        // An answer that strays from the reference loses its last character, walking back towards
        // a match.
        typed.pop_back();
    }
    for (char& c : typed)
        if (c == '|') c = '\n';
    return typed;
}

}  // namespace tamarel
