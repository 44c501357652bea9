/*
 * Drives TrainingSession against a Database under a fixed clock and a seeded random source,
 * checking how cards are picked, recorded, retired and checked, and how summary texts are built.
 * The fixture wires the session to scripted dialogs and replaces two seams with recorders:
 * retiring a learned card and starting a word-order run. Each test loads data through Open,
 * usually calls Reset and sets modes such as practice or errors-first. It then drives
 * PickNextCard, or StartCard, Row, answerState and RecordCardResult in that order. Text keys
 * resolve to their own numbers in angle brackets, so dialog strings show which text was used.
 */
#include "model/learning/training_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/editing.h"
#include "model/database/tags.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/random.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ScriptedDialogs;
using testing::ThemeHeaderValues;

// Every card date in the cases is measured against this day. The clock is fixed, so ages in days
// stay the same; for example, 26.12.05 is 7 days old.
constexpr CivilDate kToday{2026, 12, 12};

class TrainingSessionTest : public ::testing::Test {
  protected:
    FixedClock clock{kToday};
    Database db{clock};
    // A fixed seed keeps the random choices of a run the same on every test run.
    Random random{7};
    ScriptedDialogs dialogs;
    LanguageTexts texts;
    // Members are built in declaration order, so the clock, database, random source, dialogs and
    // texts exist before the session constructed from them.
    TrainingSession session{db, random, dialogs, texts};
    std::vector<std::pair<long, bool>> retired;
    std::vector<std::vector<int>> wordOrderRuns;

    void SetUp() override {
        // Records each retire request with its card line and ask flag and deletes nothing, so
        // tests can check which card was retired and whether a question was wanted.
        session.seams.RetireLearnedCard = [this](long card, bool ask) {
            retired.push_back({card, ask});
            return false;
        };
        // Word-order runs only record the card list they were handed.
        session.seams.RunWordOrder = [this](const std::vector<int>& cards) {
            wordOrderRuns.push_back(cards);
        };
        // Each text key the session's dialogs use becomes its own number in angle brackets, for
        // example 460 becomes "<460>", so assertions can tell which text was shown.
        for (int key : {405, 420, 421, 422, 423, 424, 425, 460, 461, 462})
            texts.SetText(key, "<" + std::to_string(key) + ">");
    }
    // Loads fresh data for each case: the new lines replace the database, theme row 0 becomes
    // current and the views are rebuilt before any picking.
    void Open(const Db& builder) {
        db.ReplaceLines(builder.lines());
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    // Reads a tag from the card line shown at grid row `row`.
    std::string Tag(int row, std::string_view tag) const {
        return std::string(db.TagValue(db.CardLineOf(row), tag));
    }
    // Picks cards until the run ends; the rows trained, in order.
    std::vector<int> TrainedRows(PickResult* last = nullptr) {
        std::vector<int> rows;
        PickResult r;
        // The cap of 100 ends the loop if picking never returns anything but Card.
        while ((r = session.PickNextCard()) == PickResult::Card && rows.size() < 100)
            rows.push_back(db.CurrentCardRow());
        if (last) *last = r;
        return rows;
    }
};

// With interval 7 and increment 7, the cases fit an allowed age of interval plus count times
// increment. Count 0 allows 7 days, so 26.12.05 is fine and 26.12.04 (8 days) is overdue. Count 2
// allows 7 + 2 × 7 = 21 days, so 26.11.21 is fine and 26.11.20 is overdue. With toLearn "0", even
// a very old date gives no overdue state.
TEST_F(TrainingSessionTest, CardStateFollowsIntervalStepAndRetireCount) {
    struct Case {
        const char* name;
        ThemeHeaderValues theme;
        std::string_view date, passed;
        int state;
    } cases[] = {
        {"count 0, 7 days", {.interval = "7", .increment = "7", .toLearn = "5"}, "26.12.05", "", 0},
        {"count 0, 8 days",
         {.interval = "7", .increment = "7", .toLearn = "5"},
         "26.12.04",
         "",
         kOverdue},
        {"count 2, 21 days",
         {.interval = "7", .increment = "7", .toLearn = "5"},
         "26.11.21",
         "2",
         0},
        {"count 2, 22 days",
         {.interval = "7", .increment = "7", .toLearn = "5"},
         "26.11.20",
         "2",
         kOverdue},
        {"D 0 switches dates off",
         {.interval = "7", .increment = "7", .toLearn = "0"},
         "20.01.01",
         "",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("T", c.theme).card("w", {"a", "b"}, c.date, c.passed));
        EXPECT_EQ(db.CardState(db.CardLineOf(0)), c.state);
    }
}

// Run order 0 trains a single card and starts no run. Cards with errors come before overdue ones,
// and the first card with errors wins over one further down with more errors. Among overdue cards
// the one with the fewest repetitions wins, the earlier of equal ones. When nothing is due, in
// practice, or with interval 0, the selected row is trained.
TEST_F(TrainingSessionTest, RunOrderZeroTakesTheMostUrgentCard) {
    const ThemeHeaderValues schedule{.interval = "7", .increment = "7", .toLearn = "9"};
    const std::string_view old = "26.01.01";  // far beyond every interval
    struct Case {
        const char* name;
        Db db;
        int selected;
        bool practice;
        int trained;
    } cases[] = {
        {"first card with errors, not the most errors",
         Db().theme("T", schedule)
             .card("a", {}, old)
             .card("b", {}, "", "", "3")
             .card("c", {}, "", "", "1"),
         0, false, 1},
        {"errors before overdue cards",
         Db().theme("T", schedule).card("a", {}, old, "1").card("b", {}, "", "", "1"), 0, false, 1},
        {"fewest repetitions among overdue cards",
         Db().theme("T", schedule)
             .card("a", {}, old, "2")
             .card("b", {}, old, "1")
             .card("c", {}, old, "1"),
         0, false, 1},
        {"nothing due: the selected card", Db().theme("T", schedule).card("a").card("b").card("c"),
         2, false, 2},
        {"practice trains the selected card",
         Db().theme("T", schedule).card("a").card("b", {}, "", "", "2"), 0, true, 0},
        {"interval 0 trains the selected card",
         Db().theme("T", {.interval = "0", .toLearn = "9"}).card("a").card("b", {}, "", "", "2"), 0,
         false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.db);
        // The selected row only decides when no card is more urgent.
        db.SelectCardRow(c.selected);
        session.Reset();
        session.SetPractice(c.practice);
        EXPECT_EQ(session.PickNextCard(), PickResult::Card);
        EXPECT_EQ(db.CurrentCardRow(), c.trained);
        EXPECT_FALSE(session.RunGoing());
    }
}

// Theme T has no cards, since card x follows theme U, so neither run order may start a run or ask
// anything.
TEST_F(TrainingSessionTest, AThemeWithoutCardsStartsNothing) {
    for (const char* order : {"0", "1"}) {
        SCOPED_TRACE(order);
        Open(Db().theme("T", {.runOrder = order}).theme("U").card("x"));
        EXPECT_EQ(session.PickNextCard(), PickResult::RunOver);
        EXPECT_TRUE(dialogs.questions.empty());
    }
}

TEST_F(TrainingSessionTest, ARunPutsTheCardsThatNeedWorkFirst) {
    // Rows 1 and 3 were never repeated; rows 2 and 4 have errors.
    Db data = Db().theme("T", {.runOrder = "1"})
                  .card("a", {}, "", "1")
                  .card("b")
                  .card("c", {}, "", "1", "2")
                  .card("d")
                  .card("e", {}, "", "1", "1");
    // Within the first two picks the order is random, so they are sorted. Never-repeated rows lead
    // by default; rows with errors lead when errors-first is set.
    for (bool errorsFirst : {false, true}) {
        SCOPED_TRACE(errorsFirst);
        Open(data);
        session.Reset();
        session.SetErrorsFirst(errorsFirst);
        std::vector<int> rows = TrainedRows();
        ASSERT_EQ(rows.size(), 5u);
        std::vector<int> front(rows.begin(), rows.begin() + 2);
        std::sort(front.begin(), front.end());
        EXPECT_EQ(front, errorsFirst ? std::vector<int>({2, 4}) : std::vector<int>({1, 3}));
    }
}

// The range start 2 maps to grid row 1, and the end 9 runs past the last card. So rows 1 to 3 are
// trained in list order, including the repeated card at row 1.
TEST_F(TrainingSessionTest, ACardRangeRunsInListOrder) {
    Open(Db().theme("T", {.runOrder = "1"}).card("a").card("b", {}, "", "3").card("c").card("d"));
    session.SetCardRange(2, 9);
    EXPECT_EQ(TrainedRows(), std::vector<int>({1, 2, 3}));
}

TEST_F(TrainingSessionTest, ListOrderStopsWhereTheStretchBreaks) {
    // Cards 0-2 and 4 never repeated, card 3 repeated: card 4 takes card 3's place in the list.
    Open(Db().theme("T", {.runOrder = "2"})
             .card("a")
             .card("b")
             .card("c")
             .card("d", {}, "", "1")
             .card("e"));
    PickResult last;
    EXPECT_EQ(TrainedRows(&last), std::vector<int>({0, 1, 2}));
    // Broken, not RunOver, tells that the run stopped at the repeated card rather than reaching
    // the end of the list.
    EXPECT_EQ(last, PickResult::Broken);
}

// When every card of a theme is already repeated, the session asks (text 460, caption 405) whether
// to start over. Yes sets the repetition lines to "0"; No keeps them and shows a notice captioned
// 461. Either answer marks the theme, so the next run asks nothing and trains both cards.
TEST_F(TrainingSessionTest, AllRepeatedQuestionIsAskedOncePerTheme) {
    struct Case {
        Answer answer;
        bool reset;  // the repetition and error lines were set to "0"
        bool notice;
    } cases[] = {{Answer::Yes, true, false}, {Answer::No, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Open(Db().theme("T", {.runOrder = "1"})
                 .card("a", {}, "26.12.01", "2", "")
                 .card("b", {}, "", "1", ""));
        // ForgetThemeMarks clears the mark the previous case left on the theme, so the question is
        // asked again.
        session.ForgetThemeMarks();
        session.Reset();
        // Clearing the dialogs leaves only this case's questions, messages and answers to check.
        dialogs = {};
        dialogs.answers = {c.answer};
        EXPECT_EQ(session.PickNextCard(), PickResult::RunOver);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].text, "<460>");
        EXPECT_EQ(dialogs.questions[0].caption, "<405>");
        EXPECT_EQ(Tag(0, tags::kPassed), c.reset ? "0" : "2");
        EXPECT_EQ(dialogs.messages.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(dialogs.messages[0].caption, "<461>");
        }
        // The next run asks nothing and trains every card.
        EXPECT_EQ(TrainedRows().size(), 2u);
        EXPECT_EQ(dialogs.questions.size(), 1u);
    }
    // Cancel: no run, and the next run asks again.
    Open(Db().theme("T", {.runOrder = "1"}).card("a", {}, "", "1"));
    session.ForgetThemeMarks();
    session.Reset();
    dialogs = {};
    // Closing the question leaves the theme unmarked, so each of the two picks asks again and
    // starts no run.
    dialogs.answers = {Answer::Closed, Answer::Closed};
    EXPECT_EQ(session.PickNextCard(), PickResult::RunOver);
    EXPECT_EQ(session.PickNextCard(), PickResult::RunOver);
    EXPECT_EQ(dialogs.questions.size(), 2u);
}

// Practice trains the selected row without starting a run. Run order 4 hands every card of the
// theme to the word-order seam and returns WordOrder instead of a card.
TEST_F(TrainingSessionTest, PracticeAndWordOrderRunsTrainNoList) {
    Open(Db().theme("T", {.runOrder = "1"}).card("a").card("b").card("c"));
    db.SelectCardRow(2);
    session.SetPractice(true);
    EXPECT_EQ(session.PickNextCard(), PickResult::Card);
    EXPECT_EQ(db.CurrentCardRow(), 2);
    EXPECT_FALSE(session.RunGoing());

    Open(Db().theme("T", {.runOrder = "4"}).card("a").card("b"));
    session.Reset();
    EXPECT_EQ(session.PickNextCard(), PickResult::WordOrder);
    ASSERT_EQ(wordOrderRuns.size(), 1u);
    EXPECT_EQ(wordOrderRuns[0].size(), 2u);
}

// Records a card of the given kind and answers; the card's lines afterwards.
struct RecordCase {
    const char* name;
    ThemeHeaderValues theme;
    std::string_view passed;
    std::vector<RowAnswer> rows;
    // The whole-card answer, as the cases use it: 1 for right, 2 for wrong, 0 for none.
    int answerState;
    std::string passedAfter, errorsAfter;  // "-": nothing recorded
    bool erred;
};

// In row mode the errors line becomes the number of wrong plus unanswered rows: {wrong, right,
// none} gives "2" and keeps the count at 4. A new card with errors gets count 1, and all rows
// right raises 4 to 5 and clears errors. Right rows with some unanswered record nothing.
// Whole-card cases set the count to 1 on a right or wrong answer and record nothing without an
// answer.
TEST_F(TrainingSessionTest, RecordCardResultCountsRowsAndRepetitions) {
    const ThemeHeaderValues rowMode{.interval = "7", .increment = "7", .toLearn = "9"};
    const RowAnswer right{true, false}, wrong{true, true}, none{};
    const RecordCase cases[] = {
        {"count 4 with one wrong row and one unanswered",
         rowMode,
         "4",
         {wrong, right, none},
         2,
         "4",
         "2",
         true},
        {"new card with errors gets 1", rowMode, "", {wrong, right}, 2, "1", "1", true},
        {"all right raises the count", rowMode, "4", {right, right}, 1, "5", "", false},
        {"half done without errors records nothing",
         rowMode,
         "4",
         {right, none},
         1,
         "-",
         "-",
         false},
        {"D 0 always sets 1", {.interval = "7", .toLearn = "0"}, "6", {right}, 1, "1", "", false},
        {"whole card wrong", {.runOrder = "1"}, "3", {none, none}, 2, "1", "1", true},
        {"whole card right", {.runOrder = "1"}, "3", {none, none}, 1, "1", "", false},
        {"whole card without an answer records nothing",
         {.runOrder = "1"},
         "3",
         {none},
         0,
         "-",
         "-",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old date 20.01.01 shows whether anything was recorded, since recording writes
        // today's date 26.12.12.
        Open(Db().theme("T", c.theme).card("w", {"a", "b"}, "20.01.01", c.passed));
        session.Reset();
        // StartCard prepares one answer slot per row before Row fills them in.
        session.StartCard(static_cast<int>(c.rows.size()));
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            session.Row(static_cast<int>(r)) = c.rows[r];
        session.answerState = c.answerState;
        EXPECT_EQ(session.RecordCardResult(), c.erred);
        const bool recorded = c.passedAfter != "-";
        EXPECT_EQ(Tag(0, tags::kDate), recorded ? "26.12.12" : "20.01.01");
        if (recorded) {
            EXPECT_EQ(Tag(0, tags::kPassed), c.passedAfter);
            EXPECT_EQ(Tag(0, tags::kErrors), c.errorsAfter);
        }
    }
}

// Practice leaves the card untouched and reports no error even when a row was answered wrongly.
TEST_F(TrainingSessionTest, PracticeRecordsNothing) {
    Open(Db().theme("T").card("w", {"a", "b"}, "20.01.01", "2"));
    session.SetPractice(true);
    session.StartCard(1);
    session.Row(0) = {true, true};
    EXPECT_FALSE(session.RecordCardResult());
    EXPECT_EQ(Tag(0, tags::kDate), "20.01.01");
}

// With toLearn 5, a right answer that raises count 4 to 5 retires the card, while 3 to 4 does not.
// Remove "1" retires without asking; "0" asks first.
TEST_F(TrainingSessionTest, ReachingTheRetireCountRetiresTheCard) {
    struct Case {
        std::string silently;
        std::string passed;
        bool retires;
        bool ask;
    } cases[] = {{"1", "4", true, false}, {"0", "4", true, true}, {"1", "3", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silently + " " + c.passed);
        Open(Db().theme("T", {.interval = "7", .toLearn = "5", .remove = c.silently})
                 .card("w", {"a", "b"}, "", c.passed));
        retired.clear();
        session.StartCard(1);
        session.Row(0) = {true, false};
        session.RecordCardResult();
        ASSERT_EQ(retired.size(), c.retires ? 1u : 0u);
        if (c.retires) {
            EXPECT_EQ(retired[0].first, db.CardLineOf(0));
            EXPECT_EQ(retired[0].second, c.ask);
        }
    }
}

TEST_F(TrainingSessionTest, ARunGoesOnThroughTheOtherCardsAfterOneIsRetired) {
    // Every recorded card is learned and removed without a question; only the second card
    // trained is recorded, so the rows after it move up in the middle of the run.
    testing::TempFolder folder;
    // This seam really deletes the card, with the temporary folder passed as its path, so the rows
    // below it shift during the run.
    session.seams.RetireLearnedCard = [&](long, bool ask) {
        return DeleteEntry(db, dialogs, texts, DeleteTarget::Card, ask, folder.path());
    };
    for (const char* order : {"1", "2"}) {
        SCOPED_TRACE(order);
        Open(Db().theme("T", {.runOrder = order, .toLearn = "1", .remove = "1"})
                 .card("a", {"1", "one"})
                 .card("b", {"2", "two"})
                 .card("c", {"3", "three"})
                 .card("d", {"4", "four"}));
        session.Reset();
        std::vector<std::string> trained;
        PickResult last;
        while ((last = session.PickNextCard()) == PickResult::Card && trained.size() < 10) {
            trained.emplace_back(db.CardTitleAt(db.CurrentCardRow()));
            // Only the second card trained is recorded; the others are passed over without an
            // answer.
            if (trained.size() != 2) continue;
            session.StartCard(2);
            // With toLearn 1, this right answer reaches the retire count at once.
            session.answerState = 1;
            session.RecordCardResult();
            EXPECT_TRUE(session.CardRetired());
        }
        EXPECT_EQ(last, PickResult::RunOver);
        std::vector<std::string> each = trained;
        std::sort(each.begin(), each.end());
        EXPECT_EQ(each, (std::vector<std::string>{"a", "b", "c", "d"}));
        // Run order 2 keeps list order, so the shift after the deletion must neither skip nor
        // repeat a card.
        if (std::string_view(order) == "2") {
            EXPECT_EQ(trained, (std::vector<std::string>{"a", "b", "c", "d"}));
        }
        ASSERT_EQ(db.CardCount(), 3);
        // The retired card's headword is free again, so the card has left the database.
        EXPECT_FALSE(HeadwordTaken(db, trained[1], -1));
    }
}

// The row of the grid that holds `first` in column 0.
int RowOf(const TrainingSession& s, std::string_view first) {
    for (int r = 0; r < static_cast<int>(s.Rows().size()); ++r)
        if (s.Rows()[r].first == first) return r;
    // -1 when no row holds `first` in column 0.
    return -1;
}

// The six texts form three (first, second) rows, two of them sharing "bank". The caption shows a
// row's second column and the answer is a row chosen by its first. For a "bank" question either
// "bank" row is right. For the "tree" question a "bank" row is wrong, the right text is "tree" and
// the question row is marked wrong.
TEST_F(TrainingSessionTest, RowModeAcceptsEveryRowWithTheSameAnswer) {
    Open(Db().theme("T").card("w", {"bank", "shore", "bank", "money", "tree", "wood"}));
    session.LoadRows(ReadCardRows(db, db.CardLineOf(0)), false);
    ASSERT_EQ(session.RowCount(), 3);
    for (int asked = 0; asked < 3; ++asked) {
        auto q = session.AskNextQuestion("w");
        if (q.finished) break;
        const CardRow question = session.Rows()[session.QuestionRow()];
        EXPECT_EQ(q.caption, question.second);
        if (question.first == "bank") {
            // The other "bank" row is right too.
            int other = 0;
            while (session.Rows()[other].first != "bank" || other == session.QuestionRow()) ++other;
            EXPECT_EQ(session.CheckAnswer(other, false, false).kind, TrainingSession::Check::Right);
            session.Row(session.QuestionRow()).answered = true;
        } else {
            auto check = session.CheckAnswer(RowOf(session, "bank"), false, false);
            EXPECT_EQ(check.kind, TrainingSession::Check::Wrong);
            EXPECT_EQ(check.rightText, "tree");
            EXPECT_TRUE(session.Row(session.QuestionRow()).wrong);
        }
    }
    EXPECT_TRUE(session.AskNextQuestion("w").finished);
}

// With the columns swapped the caption still comes from the second column, which now holds the
// first sides "dog" or "cat".
TEST_F(TrainingSessionTest, ColumnSwapAsksTheFirstSides) {
    Open(Db().theme("T").card("w", {"dog", "Hund", "cat", "Katze"}));
    session.LoadRows(ReadCardRows(db, db.CardLineOf(0)), true);
    auto q = session.AskNextQuestion("w");
    const int asked = session.QuestionRow();
    EXPECT_EQ(q.caption, session.Rows()[asked].second);
    EXPECT_TRUE(q.caption == "dog" || q.caption == "cat");
    EXPECT_EQ(session.CheckAnswer(asked, false, false).kind, TrainingSession::Check::Right);
    // A time-out is wrong even on the right row.
    EXPECT_EQ(session.CheckAnswer(asked, true, false).kind, TrainingSession::Check::Wrong);
}

// Text after "#" stays out of the caption and out of the shown right text, which ends with a
// period. A wrong choice sets answerState to 2.
TEST_F(TrainingSessionTest, WholeCardIsRightOnlyOnMarkedTexts) {
    Open(
        Db().theme("T", {.runOrder = "1"}).card("Question", {"Right answer#because", "wrong one"}));
    session.LoadRows(ReadCardRows(db, db.CardLineOf(0)), false);
    ASSERT_EQ(session.RowCount(), 2);
    auto q = session.AskNextQuestion("Question#x");
    EXPECT_EQ(q.caption, "Question");
    auto check = session.CheckAnswer(RowOf(session, "wrong one"), false, false);
    EXPECT_EQ(check.kind, TrainingSession::Check::Wrong);
    EXPECT_EQ(check.rightText, "Right answer.");
    EXPECT_EQ(session.answerState, 2);
    // StartCard(2) begins the card again, so the right choice is checked afresh.
    session.StartCard(2);
    session.AskNextQuestion("Question");
    EXPECT_EQ(session.CheckAnswer(RowOf(session, "Right answer#because"), false, false).kind,
              TrainingSession::Check::Right);
}

// With the third argument true on a one-text card, the check returns OnlyRow and gives the text
// after "#" as the comment.
TEST_F(TrainingSessionTest, AWholeCardOfOneTextNeedsNoChoice) {
    Open(Db().theme("T", {.runOrder = "1"}).card("Q", {"Only#it is so"}));
    session.LoadRows(ReadCardRows(db, db.CardLineOf(0)), false);
    session.AskNextQuestion("Q");
    auto check = session.CheckAnswer(0, false, true);
    EXPECT_EQ(check.kind, TrainingSession::Check::OnlyRow);
    EXPECT_EQ(check.comment, "it is so");
}

// Choosing a row already answered gives only a hint, that row's text without the bracketed part.
// It marks no error on the question row or the card.
TEST_F(TrainingSessionTest, ClickingAnAnsweredRowOnlyHints) {
    Open(Db().theme("T").card("w", {"dog", "Hund [hunt]", "cat", "Katze"}));
    session.LoadRows(ReadCardRows(db, db.CardLineOf(0)), false);
    session.AskNextQuestion("w");
    const int other = 1 - session.QuestionRow();
    session.Row(other).answered = true;
    auto check = session.CheckAnswer(other, false, false);
    EXPECT_EQ(check.kind, TrainingSession::Check::Hint);
    EXPECT_EQ(check.hint, session.Rows()[other].first == "dog" ? "Hund" : "Katze");
    EXPECT_FALSE(session.Row(session.QuestionRow()).wrong);
    EXPECT_FALSE(session.cardHadError);
}

// Percents keep one decimal, cut rather than rounded (2 of 3 gives 66.6%), and whole values show
// no decimal. A total of 0 gives just the part, with no percent or period.
TEST(ShareTest, PartAndPercentOfTotal) {
    struct Case {
        int total, part;
        std::string text;
    } cases[] = {{3, 1, "1 (33.3%)."},   {0, 0, "0"},      {2, 1, "1 (50%)."}, {3, 2, "2 (66.6%)."},
                 {12, 12, "12 (100%)."}, {5, 0, "0 (0%)."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Share(c.total, c.part), c.text);
    }
}

// The run summary for the current theme drops "#book" from its caption. Of Verbs' 3 cards, 2 are
// repeated (66.6%), and 1 of those 2 has errors (50%), so the error share is taken of the repeated
// cards. Statistics over themes 0 to 1 count 2 themes and 4 cards, 3 of them repeated (75%) and 1
// of those 3 with errors (33.3%).
TEST_F(TrainingSessionTest, RunSummaryAndStatisticsTexts) {
    Open(Db().theme("Verbs#book")
             .card("a", {}, "", "2", "1")
             .card("b", {}, "", "1")
             .card("c")
             .theme("Nouns")
             .card("x", {}, "", "1"));
    session.ShowRunSummary();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Verbs");
    EXPECT_EQ(dialogs.messages[0].text, "<422>3|<423>0<425>2 (66.6%).|<424>0<425>1 (50%).");
    session.ShowThemeStatistics(0, 1);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].caption, "<420>");
    EXPECT_EQ(dialogs.messages[1].text, "<421>2|<422>4|<423>3 (75%).|<424>1 (33.3%).");
}

}  // namespace
}  // namespace tamarel
