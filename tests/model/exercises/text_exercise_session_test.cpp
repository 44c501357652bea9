/*
 * Checks the text exercise session, which walks through four steps. Step 1 translates text A into
 * an answer, step 2 compares that answer with text B, step 3 translates text B back, and step 4
 * compares that answer with text A. Open sets the exercise and its starting step, SetAnswerField
 * and Next carry the answer into the exercise and produce the marks, and EstimateNow, ForSave and
 * Saved grade the answers and commit the grades. Step 0 means that nothing has been started.
 */
#include "model/exercises/text_exercise_session.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

// An exercise with a fixed text A and, by default, a text B that the first answer is compared
// with.
TextExercise Exercise(ExerciseMode mode, std::string b = "Die Katze schlaeft.") {
    TextExercise exercise;
    exercise.mode = mode;
    exercise.textA = "The cat sleeps.";
    exercise.textB = std::move(b);
    return exercise;
}

// Step 4 shows no markers because the answer differs only by its full stop. Previous goes from
// step 3 back to step 1, skipping the comparison, and each answer field comes back as typed.
TEST(TextExerciseSession, GoesThroughTheFourStepsAndMarksBothComparisons) {
    TextExerciseSession session;
    session.Open(Exercise(ExerciseMode::BothWays));
    ASSERT_EQ(session.Step(), 1);
    EXPECT_EQ(session.Source(), "The cat sleeps.");
    EXPECT_FALSE(session.PreviousEnabled());

    session.SetAnswerField("Die Katze ruht.");
    EXPECT_TRUE(session.Changed());
    session.Next();
    ASSERT_EQ(session.Step(), 2);
    ASSERT_TRUE(session.Marks());
    EXPECT_EQ(session.Marks()->reference, "Die Katze` schlaeft.");
    EXPECT_EQ(session.Marks()->answer, "Die Katze`@ ruht.");

    session.Next();
    ASSERT_EQ(session.Step(), 3);
    EXPECT_EQ(session.Source(), "Die Katze schlaeft.");
    EXPECT_EQ(session.AnswerField(), "");
    session.SetAnswerField("The cat sleeps");
    session.Next();
    ASSERT_EQ(session.Step(), 4);
    EXPECT_EQ(session.Marks()->answer, "The cat sleeps");
    EXPECT_FALSE(session.NextEnabled());

    // Back to the answer of step 3, then to step 1 with the first answer.
    session.Previous();
    EXPECT_EQ(session.Step(), 3);
    EXPECT_EQ(session.AnswerField(), "The cat sleeps");
    session.Previous();
    EXPECT_EQ(session.Step(), 1);
    EXPECT_EQ(session.AnswerField(), "Die Katze ruht.");
    EXPECT_EQ(session.Exercise().answer2, "The cat sleeps");
}

// With an empty text B the mode falls back to both ways and cannot be changed, and the answer
// written at step 1 becomes the source text of step 3.
TEST(TextExerciseSession, WithoutATranslationStepOneLeadsToStepThreeFromTheOwnText) {
    TextExerciseSession session;
    session.Open(Exercise(ExerciseMode::ForwardOnly, ""));
    EXPECT_EQ(session.Mode(), ExerciseMode::BothWays);
    EXPECT_TRUE(session.OwnText());
    EXPECT_FALSE(session.ModeEnabled());
    session.SetAnswerField("Le chat dort.");
    session.Next();
    EXPECT_EQ(session.Step(), 3);
    EXPECT_EQ(session.Source(), "Le chat dort.");
}

// A backward-only exercise starts at step 3 but is shown as step 1, and the comparison is shown as
// step 2 in every mode. Only both ways allows Next from the first comparison.
TEST(TextExerciseSession, ModesLimitTheStepsAndNumberThemOnScreen) {
    const struct {
        ExerciseMode mode;
        int firstStep;
        int shownNumber;
        bool nextAtComparison;
    } cases[] = {
        {ExerciseMode::BothWays, 1, 1, true},
        {ExerciseMode::ForwardOnly, 1, 1, false},
        {ExerciseMode::BackwardOnly, 3, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TextExerciseSession session;
        session.Open(Exercise(c.mode));
        EXPECT_EQ(session.Step(), c.firstStep);
        EXPECT_EQ(session.ShownStepNumber(), c.shownNumber);
        EXPECT_FALSE(session.PreviousEnabled());
        session.Next();
        EXPECT_EQ(session.ShownStepNumber(), 2);
        EXPECT_EQ(session.StepText(), kComparisonStepText);
        EXPECT_EQ(session.NextEnabled(), c.nextAtComparison);
    }
}

// Changing the mode restarts at the mode's first step and clears the answer and the own-text tick,
// leaving nothing changed to save.
TEST(TextExerciseSession, ChangingTheModeRestartsAndUnticksTheOwnText) {
    TextExerciseSession session;
    session.Open(Exercise(ExerciseMode::BothWays));
    session.SetOwnText(true);
    session.SetAnswerField("typed");
    session.SetMode(ExerciseMode::BackwardOnly);
    EXPECT_EQ(session.Step(), 3);
    EXPECT_FALSE(session.OwnText());
    EXPECT_EQ(session.AnswerField(), "");
    EXPECT_FALSE(session.Changed());
}

// The identical forward answer grades 5 + 5 = 10. The answer typed at step 3 without Next is still
// part of ForSave, and Saved commits the grade as one count and clears Changed.
TEST(TextExerciseSession, SavingKeepsTheAnswerBeingWrittenAndCommitsTheGrades) {
    TextExerciseSession session;
    session.Open(Exercise(ExerciseMode::BothWays));
    session.SetAnswerField("Die Katze schlaeft.");
    session.Next();
    session.EstimateNow({});
    session.Next();
    session.SetAnswerField("The cat");
    TextExercise saved = session.ForSave();
    EXPECT_EQ(saved.answer1, "Die Katze schlaeft.");
    EXPECT_EQ(saved.answer2, "The cat");
    EXPECT_FLOAT_EQ(saved.estimate1, 10.0f);

    ComparisonStatistics running;
    session.Saved(running);
    EXPECT_FALSE(session.Changed());
    EXPECT_EQ(running.count1, 1);
    EXPECT_TRUE(session.Estimates().stored1);
}

// With both answers present, EstimateNow grades both directions at once. The backward answer
// differs from text A, so its mean stays below 5.
TEST(TextExerciseSession, OpeningAFileComparesBothDirectionsAtOnce) {
    TextExercise exercise = Exercise(ExerciseMode::BothWays);
    exercise.answer1 = "Die Katze schlaeft.";
    exercise.answer2 = "A dog sleeps.";
    TextExerciseSession session;
    session.Open(exercise);
    session.EstimateNow({});
    EXPECT_FLOAT_EQ(session.Estimates().estimate1, 10.0f);
    EXPECT_LT(session.Estimates().estimate2, 5.0f);
}

// An empty first fragment starts nothing and leaves step 0. Hyphen runs collapse as they do in the
// file reader, and a fragment of 6000 characters is cut to kMaxExerciseTextLength and reported as
// Cut.
TEST(TextExerciseSession, FragmentsOfTheBookStartTheExercise) {
    TextExerciseSession session;
    EXPECT_EQ(session.StartWithFragments("", "B"), FragmentStart::NoSelection);
    EXPECT_EQ(session.Step(), 0);
    EXPECT_EQ(session.StartWithFragments("well--known", "bekannt"), FragmentStart::Started);
    EXPECT_EQ(session.Step(), 1);
    EXPECT_EQ(session.Source(), "well-known");
    EXPECT_EQ(session.StartWithFragments(std::string(6000, 'a'), "b"), FragmentStart::Cut);
    EXPECT_EQ(session.Exercise().textA.size(), kMaxExerciseTextLength);
}

// When the answer is a correct start of the reference, ignoring case, punctuation and extra
// blanks, the next reference letter is added in capitals, after a blank if a new word begins.
// Otherwise the last character is taken away, so "the dog" becomes "the do". A complete answer
// stays as it is, and a lone comma ends up empty.
TEST(HintedAnswer, AddsTheNextLetterOfACorrectBeginningElseTakesOneAway) {
    const struct {
        const char* answer;
        const char* reference;
        const char* hinted;
    } cases[] = {
        {"", "The cat", "T"},
        {"the", "The cat", "the C"},
        {"the c", "The cat", "the cA"},
        {"the dog", "The cat", "the do"},
        {"The cat", "The cat", "The cat"},
        {"The cat  ", "The, cat sat", "The cat S"},
        {",", "The cat", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(HintedAnswer(c.answer, c.reference), c.hinted);
    }
}

}  // namespace
}  // namespace tamarel
