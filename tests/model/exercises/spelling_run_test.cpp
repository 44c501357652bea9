/*
 * Checks the GapFilling and TypedAnswers runs over a TrainingSession's run list. A run loads the
 * next usable card, judges answers, and writes the date, passed and errors tags of each card it
 * finishes. Close hands the number of cards worked back to the session as its run position. The
 * fixture fixes the clock and the random seed and scripts dialogs, so dates and stored states are
 * predictable.
 */
#include "model/exercises/spelling_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/language/language_texts.h"
#include "model/learning/training_session.h"
#include "model/shell/clock.h"
#include "model/shell/random.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ScriptedDialogs;

// Today and the text the date tag holds for it.
constexpr CivilDate kToday{2026, 12, 12};
constexpr std::string_view kTodayText = "26.12.12";

// A theme trained in list order, so that the run list is the card list.
class SpellingRunTest : public ::testing::Test {
  protected:
    FixedClock clock{kToday};
    Database db{clock};
    Random random{7};
    ScriptedDialogs dialogs;
    LanguageTexts texts;
    TrainingSession session{db, random, dialogs, texts};

    // Text 405 gets a recognisable value, so the caption of a right answer can be checked.
    void SetUp() override { texts.SetText(405, "<405>"); }
    void Open(Db builder) {
        db.ReplaceLines(builder.lines());
        db.SelectThemeRow(0);
        db.RefreshViews(true);
        // `false` prepares a run over the theme rather than the current card alone, and the run
        // starts at position 0.
        ASSERT_TRUE(session.PrepareExerciseRun(false));
        ASSERT_EQ(session.RunPosition(), 0);
    }
    static Db Theme() { return std::move(Db().theme("Spelling", {.runOrder = "2"})); }
    // "Д:", "П:" and "О:" of the card at `row`.
    std::vector<std::string> State(int row) const {
        const long card = db.CardLineOf(row);
        return {std::string(db.TagValue(card, tags::kDate)),
                std::string(db.TagValue(card, tags::kPassed)),
                std::string(db.TagValue(card, tags::kErrors))};
    }
    const std::vector<std::string> kUntouched = {"", "", ""};
    // A right card gets today's date and one pass; a wrong one also gets one error.
    const std::vector<std::string> kRight = {std::string(kTodayText), "1", ""};
    const std::vector<std::string> kWrong = {std::string(kTodayText), "1", "1"};
};

// Cards are loaded in list order, and those without a usable template (five gaps, a plain card)
// are passed over without being written. Feedback joins the filled sentence and the translations
// with "||". After two judged cards Close sets the run position to 2, and passed-over cards stay
// untouched.
TEST_F(SpellingRunTest, GapFillingWritesEachJudgedCardAndHandsBackTheCardsWorked) {
    Open(Theme()
             .card("идти", {"I ~ to school.", "go#иду"})
             .card("five", {"~ ~ ~ ~ ~", "a~b~c~d~e#t"})
             .card("быть", {"She ~ ~.", "is~here#она здесь"})
             .card("plain", {"dog", "Hund"}));
    GapFilling run(db, session, texts);
    ASSERT_TRUE(run.LoadCard());
    EXPECT_EQ(run.LastCardRow(), 0);
    // "Go" passes against the filler "go" because case is ignored.
    SpellingFeedback f = run.Judge({"Go"});
    EXPECT_EQ(f.outcome, SpellingOutcome::Right);
    EXPECT_EQ(f.caption, "<405>");
    EXPECT_EQ(f.text, "I go to school.||" + std::string("иду"_cp1251));
    EXPECT_EQ(State(0), kRight);

    ASSERT_TRUE(run.LoadCard());  // the five-gap card is passed over
    EXPECT_EQ(run.LastCardRow(), 2);
    EXPECT_EQ(run.Card().gaps, 2);
    f = run.Judge({"is", "there"});
    EXPECT_EQ(f.outcome, SpellingOutcome::Wrong);
    EXPECT_EQ(f.caption, "Don't !");
    EXPECT_EQ(f.text, "She is here.||" + std::string("она здесь"_cp1251));
    EXPECT_EQ(State(2), kWrong);
    EXPECT_EQ(session.RunErrorCards(), 1);

    EXPECT_FALSE(run.LoadCard());  // the plain card has no template either
    run.Close();
    EXPECT_EQ(session.RunPosition(), 2);
    EXPECT_EQ(State(1), kUntouched);
    EXPECT_EQ(State(3), kUntouched);
}

// Skip shows the answer ("go school||t") and writes nothing. A WrongLayout verdict also writes
// nothing and leaves the same card to be typed again. Only card b is judged, so the position
// handed back is 1.
TEST_F(SpellingRunTest, GapFillingSkipsOrRescuesWithoutWritingAnything) {
    Open(Theme().card("a", {"~ school", "go#t"}).card("b", {"~ школу", "иду#I go"}));
    GapFilling run(db, session, texts);
    ASSERT_TRUE(run.LoadCard());
    const SpellingFeedback skipped = run.Skip();
    EXPECT_EQ(skipped.text, "go school||t");
    ASSERT_TRUE(run.LoadCard());
    const SpellingFeedback rescued = run.Judge({"ble"});
    EXPECT_EQ(rescued.outcome, SpellingOutcome::WrongLayout);
    EXPECT_EQ(rescued.check.converted, "иду"_cp1251);
    EXPECT_EQ(State(1), kUntouched);
    EXPECT_EQ(session.RunPosition(), 1);  // still on the card: it is typed again
    EXPECT_EQ(run.Judge({std::string("иду"_cp1251)}).outcome, SpellingOutcome::Right);
    EXPECT_EQ(State(1), kRight);
    EXPECT_FALSE(run.LoadCard());
    run.Close();
    EXPECT_EQ(session.RunPosition(), 1);
    EXPECT_EQ(State(0), kUntouched);
    EXPECT_EQ(session.RunErrorCards(), 0);
}

// Closing right after the first load hands back position 0 and writes nothing.
TEST_F(SpellingRunTest, LeavingGapFillingAtOnceKeepsTheRunWhereItWas) {
    Open(Theme().card("a", {"~ school", "go#t"}));
    GapFilling run(db, session, texts);
    ASSERT_TRUE(run.LoadCard());
    run.Close();
    EXPECT_EQ(session.RunPosition(), 0);
    EXPECT_EQ(State(0), kUntouched);
}

// PrepareExerciseRun(true) with card row 1 selected gives a run list of that row alone, so Advance
// ends the run after one answer.
TEST_F(SpellingRunTest, ARunOfTheCurrentCardAsksThatCardAlone) {
    Open(Theme().card("a", {"dog", "Hund"}).card("b", {"cat", "Katze"}));
    db.SelectCardRow(1);
    ASSERT_TRUE(session.PrepareExerciseRun(true));
    EXPECT_EQ(session.RunList(), std::vector<int>{1});
    TypedAnswers run(db, session, texts, random);
    ASSERT_TRUE(run.LoadCard());
    EXPECT_EQ(run.Row().answer, "Katze");
    run.Judge("Katze");
    EXPECT_FALSE(run.Advance());
    EXPECT_EQ(State(0), kUntouched);
    EXPECT_EQ(State(1), kRight);
}

class TypedAnswersTest : public SpellingRunTest {
  protected:
    // The right answer to the row asked.
    static std::string Right(const TypedAnswers& run) { return run.Row().answer; }
};

// A card is written only when all its rows are answered right, but a wrong row writes it at once.
// Rows are asked in random order, hence the `cat` check; the feedback adds the row's comment after
// "||". The card of alternatives has no typeable row and is skipped. An empty answer shows "Haus"
// as Shown and writes nothing.
TEST_F(TypedAnswersTest, AWrongRowWritesTheCardAtOnceAndAnEmptyAnswerCountsNothing) {
    Open(Theme()
             .card("animals", {"dog", "Hund", "cat", "Katze#female"})
             .card("alternatives", {"he/she", "er/sie"})
             .card("one row", {"house", "Haus"}));
    TypedAnswers run(db, session, texts, random);
    ASSERT_TRUE(run.LoadCard());
    EXPECT_EQ(run.RowsLeft(), 1);
    EXPECT_EQ(run.Judge(Right(run)).outcome, SpellingOutcome::Right);
    EXPECT_EQ(State(0), kUntouched);  // a row is left
    ASSERT_TRUE(run.Advance());
    EXPECT_EQ(session.RunPosition(), 1);  // the last row of the card is asked
    const bool cat = run.Row().question == "cat";
    const SpellingFeedback f = run.Judge("wrong");
    EXPECT_EQ(f.outcome, SpellingOutcome::Wrong);
    EXPECT_EQ(f.text, cat ? "Katze||female" : "Hund");
    EXPECT_EQ(State(0), kWrong);
    EXPECT_EQ(session.RunErrorCards(), 1);

    ASSERT_TRUE(run.Advance());  // the card of alternatives cannot be typed
    EXPECT_EQ(run.LastCardRow(), 2);
    const SpellingFeedback shown = run.Judge("  ");
    EXPECT_EQ(shown.outcome, SpellingOutcome::Shown);
    EXPECT_EQ(shown.text, "Haus");
    EXPECT_EQ(State(2), kUntouched);
    EXPECT_FALSE(run.Advance());
    run.Close();
    // The one-row card left unanswered gives its place back, like the card passed over.
    EXPECT_EQ(session.RunPosition(), 1);
}

// "ljv" converts to "дом" and is not counted. The uppercase answer then passes, since case is
// ignored, and the card is written right with no error card.
TEST_F(TypedAnswersTest, AnAnswerInTheWrongLayoutIsTypedAgainWithoutCounting) {
    Open(Theme().card("дом", {"house", "дом"}));
    TypedAnswers run(db, session, texts, random);
    ASSERT_TRUE(run.LoadCard());
    const SpellingFeedback rescued = run.Judge("ljv");
    EXPECT_EQ(rescued.outcome, SpellingOutcome::WrongLayout);
    EXPECT_EQ(rescued.check.converted, "дом"_cp1251);
    EXPECT_FALSE(rescued.check.latinLayout);
    EXPECT_EQ(State(0), kUntouched);
    EXPECT_EQ(run.Judge("ДОМ"_cp1251).outcome, SpellingOutcome::Right);
    EXPECT_EQ(State(0), kRight);
    EXPECT_EQ(session.RunErrorCards(), 0);
}

// The handed-back position counts cards written. A wrong first row writes card a at once (position
// 1), while a right first row alone leaves a unfinished (position 0). An empty answer to a's
// second row leaves a untouched even when b is then answered right.
TEST_F(TypedAnswersTest, ThePositionHandedBackCountsTheCardsWorked) {
    const Db theme =
        Theme().card("a", {"dog", "Hund", "cat", "Katze"}).card("b", {"house", "Haus"});
    struct Case {
        const char* name;
        std::vector<std::string> answers;  // "!" right, "?" wrong, "" empty, in order asked
        int position;
        std::vector<std::string> first, second;  // the cards' states after the window
    } cases[] = {
        {"left at once", {}, 0, kUntouched, kUntouched},
        {"left after a wrong first row", {"?"}, 1, kWrong, kUntouched},
        {"left after a right first row", {"!"}, 0, kUntouched, kUntouched},
        {"all right", {"!", "!", "!"}, 2, kRight, kRight},
        {"a card answered in part", {"!", "", "!"}, 1, kUntouched, kRight},
        {"a wrong row, then nothing", {"?", "", ""}, 1, kWrong, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(theme);
        TypedAnswers run(db, session, texts, random);
        ASSERT_TRUE(run.LoadCard());
        // Tracks Advance, so the loop fails rather than judging after the run has ended.
        bool going = true;
        for (const std::string& answer : c.answers) {
            ASSERT_TRUE(going);
            run.Judge(answer == "!" ? Right(run) : answer == "?" ? "wrong" : "");
            going = run.Advance();
        }
        run.Close();
        EXPECT_EQ(session.RunPosition(), c.position);
        EXPECT_EQ(State(0), c.first);
        EXPECT_EQ(State(1), c.second);
    }
}

// Each hint reveals one more letter of "Hund", and HintLetters counts the letters given.
TEST_F(TypedAnswersTest, HintsGiveTheAnswerLetterByLetter) {
    Open(Theme().card("a", {"dog", "Hund"}));
    TypedAnswers run(db, session, texts, random);
    ASSERT_TRUE(run.LoadCard());
    EXPECT_EQ(run.Hint(), "H");
    EXPECT_EQ(run.Hint(), "Hu");
    EXPECT_EQ(run.HintLetters(), 2);
}

}  // namespace
}  // namespace tamarel
