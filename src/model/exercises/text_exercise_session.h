// The text translation exercise while its window is open: the four steps, the answers, the
// marked texts of the two comparisons and the grades.
//
//   step 1  the learner translates text A            (answer field editable)
//   step 2  text B beside the answer, differences marked
//   step 3  the learner translates back into A        (source: B, or his own answer 1)
//   step 4  text A beside the answer, differences marked
//
// The window shows what the session says and hands typed text back through SetAnswerField;
// every decision about steps, texts and grades is made here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/exercises/text_comparison.h"
#include "model/exercises/text_estimate.h"
#include "model/exercises/text_exercise_file.h"

namespace tamarel {

// Language texts of the step label.
inline constexpr int kTranslationStepText = 852;
inline constexpr int kBackTranslationStepText = 853;
inline constexpr int kComparisonStepText = 854;

enum class FragmentStart {
    Started,
    NoSelection,  // nothing selected in the foreign text: nothing happens
    Cut,          // started, with a text cut to kMaxExerciseTextLength
};

class TextExerciseSession {
  public:
    // The book reader's selections: A from its left text, B from its right one. The answers and
    // grades start empty; runs of "-" become one. Starts at the step of the current mode.
    FragmentStart StartWithFragments(std::string_view left, std::string_view right);
    // An opened exercise file: the mode and own-text choice follow it, both comparisons are
    // made at once, the answer field shows the answer of the first step, nothing is changed.
    void Open(const TextExercise& exercise);

    void Next();
    void Previous();
    // Starts again at step 1 (step 3 for backward only); the answer field is emptied when the
    // step changed. Any mode but both ways unticks the own-text choice.
    void SetMode(ExerciseMode mode);
    void SetOwnText(bool own) { ownText_ = own; }
    // What the learner typed into the answer field; `edited` sets the changed flag.
    void SetAnswerField(std::string text, bool edited = true);

    // The hint of an answer step: one character more of the reference when the answer begins
    // it, else one character less (see HintedAnswer).
    void Hint();
    // The answer field compared with the reference of its direction: the marked answer.
    std::string CheckAnswer() const;

    // The grades from the stored marked texts (see Estimate) against `running`.
    void EstimateNow(const ComparisonStatistics& running);
    // The exercise as it is written to its file: the answer of the current answer step taken
    // first, the current grades.
    TextExercise ForSave() const;
    // After a successful save: not changed, and the grades commit to `running`.
    void Saved(ComparisonStatistics& running);

    int Step() const { return step_; }
    ExerciseMode Mode() const { return exercise_.mode; }
    bool OwnText() const { return ownText_; }
    bool Changed() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }
    bool HasTranslation() const { return !exercise_.textB.empty(); }
    bool AnswerStep() const { return step_ == 1 || step_ == 3; }
    // Steps 1 and 2 go from the foreign text to the native one.
    bool Forward() const { return step_ <= 2; }
    const TextExercise& Exercise() const { return exercise_; }
    void SetNotes(std::string notes) { exercise_.notes = std::move(notes); }
    const std::string& AnswerField() const { return answerField_; }
    TextEstimates& Estimates() { return estimates_; }
    const TextEstimates& Estimates() const { return estimates_; }

    // The upper pane's text (unmarked).
    const std::string& Source() const;
    // The reference of the direction: B in steps 1 and 2, A in steps 3 and 4.
    const std::string& Reference() const;
    // The marked texts of the current comparison step; nothing in an answer step.
    const std::optional<MarkedPair>& Marks() const;
    bool PreviousEnabled() const;
    bool NextEnabled() const;
    // The step as the label numbers it (backward only counts its steps 1 and 2) and its text.
    int ShownStepNumber() const;
    int StepText() const;
    // The own-text box: shown only when both ways, usable from step 3 on with a translation.
    bool OwnTextVisible() const { return exercise_.mode == ExerciseMode::BothWays; }
    bool OwnTextEnabled() const { return step_ >= 3 && HasTranslation(); }
    bool ModeEnabled() const { return HasTranslation(); }

  private:
    void Begin();
    void CompareIfComparisonStep();

    TextExercise exercise_;
    int step_ = 0;
    bool ownText_ = false;
    bool changed_ = false;
    std::string answerField_;
    std::optional<MarkedPair> forwardMarks_;
    std::optional<MarkedPair> backwardMarks_;
    TextEstimates estimates_;
};

// The hint of an answer step: both texts reduced strictly (ReduceStrictly, with "|" for line
// breaks and trailing blanks cut from the answer). When the reduced reference begins with the
// reduced answer, its next character is added (two when the next one is a blank); otherwise the
// answer loses its last character, and an empty answer becomes the reference's first character.
std::string HintedAnswer(std::string_view answer, std::string_view reference);

}  // namespace tamarel
