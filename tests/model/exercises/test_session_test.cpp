/*
 * Exercises the multiple-choice test session. It picks a row to ask according to the mark options,
 * builds five answer rows with exactly one right one, counts answers into the entries and steps
 * back and forth through the protocol of answers. Tests pass a seeded Random so that every choice
 * repeats, and NamedTexts so that each expected text names its line and side. ChooseQuestion must
 * succeed before Current, Answer or the text getters are used. Previous and Next move a position
 * over the protocol, and the position past its end holds a fresh question.
 */
#include "model/exercises/test_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/database/base_lines.h"
#include "model/shell/random.h"
#include "support/model/scripted_dialogs.h"

namespace tamarel {
namespace {

using testing::ScriptedDialogs;

// Texts that name their row: question "Q<line>/<side>", plain "P<line>/<side>".
class NamedTexts : public TestTexts {
  public:
    std::string Question(const TestEntry& e, int side) const override {
        return "Q" + std::to_string(e.line) + "/" + std::to_string(side);
    }
    std::string Plain(const TestEntry& e, int side) const override {
        return "P" + std::to_string(e.line) + "/" + std::to_string(side);
    }
};

std::vector<TestEntry> FreshEntries(int count) {
    std::vector<TestEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({"1 " + std::to_string(2 * i + 1), i});
    return entries;
}

// Options that take any row, including rows never asked.
TestOptions AllRows() {
    TestOptions options;
    options.allRows = true;
    return options;
}

// marks holds one flag per mark from 2 to 5, so mark2 sets index 0 and mark4 index 2. A row's mark
// follows from its counts: row 1, right 0 of 4 times, is a 2, and row 3, right 3 of 3 times, is a
// 5. A backward search leaves out the start row. From row 0 backward the search turns forward and
// finds row 1 rather than wrapping to row 4. -1 means that no row fits.
TEST(TestSessionTest, RowFoundFromTheRandomStartFollowsTheOptions) {
    // Rows: 0 never asked, 1 mark 2, 2 never asked, 3 mark 5, 4 mark 2.
    const std::vector<TestEntry> entries = {
        {"", 0, 0, 0}, {"", 1, 4, 0}, {"", 2, 0, 0}, {"", 3, 3, 3}, {"", 4, 2, 0}};
    TestOptions mark2;
    mark2.marks = {true, false, false, false};
    TestOptions mark4;
    mark4.marks = {false, false, true, false};
    struct Case {
        const char* name;
        TestOptions options;
        int start;
        bool forward;
        int found;
    } cases[] = {
        {"all rows take the start row, even never asked", AllRows(), 2, true, 2},
        {"all rows backward take the row before the start", AllRows(), 2, false, 1},
        {"mark 2 forward skips rows never asked", mark2, 2, true, 4},
        {"mark 2 backward", mark2, 3, false, 1},
        {"mark 2 turns round at the end", mark2, 0, false, 1},
        {"a mark nobody has finds nothing", mark4, 2, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindTestRow(entries, c.options, c.start, c.forward), c.found);
    }
}

// For 5, 6 and 40 rows and thirty seeds each, the five answer rows must be distinct and hold the
// asked row exactly once, at rightRow. The right answer's text must be the other side's plain text
// after one leading space.
TEST(TestSessionTest, FiveDifferentRowsWithExactlyOneRight) {
    NamedTexts texts;
    for (int count : {5, 6, 40}) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::to_string(count) + " rows, seed " + std::to_string(seed));
            Random random(seed);
            TestSession session(FreshEntries(count), texts, random);
            session.options = AllRows();
            ASSERT_TRUE(session.ChooseQuestion());
            const TestQuestion& q = session.Current();
            EXPECT_EQ(q.rows[q.rightRow], q.question);
            EXPECT_EQ(std::set<int>(q.rows.begin(), q.rows.end()).size(), 5u);
            EXPECT_EQ(std::count(q.rows.begin(), q.rows.end(), q.question), 1);
            const std::string other = std::to_string(1 - q.side);
            EXPECT_EQ(session.AnswerText(q.rightRow),
                      " P" + std::to_string(q.question) + "/" + other);
            EXPECT_EQ(session.QuestionText(),
                      "Q" + std::to_string(q.question) + "/" + std::to_string(q.side));
        }
    }
}

// The lines alternate "aa" and "bb", so every even line asks "aa" against "bb" and all five answer
// texts read alike. The verdict must therefore come from the chosen row index, not from the text.
TEST(TestSessionTest, RowsWithEqualTextsStillTestWithOneRightRow) {
    // Five rows, all alike: the answers read the same, yet only the row asked is right.
    const BaseLines lines = {"aa", "bb", "aa", "bb", "aa", "bb", "aa", "bb", "aa", "bb"};
    CardTestTexts texts(lines);
    std::vector<TestEntry> entries;
    for (int i = 0; i < 5; ++i) entries.push_back({"1 " + std::to_string(2 * i + 1), 2 * i});
    Random random(9);
    TestSession session(entries, texts, random);
    session.options = AllRows();
    ASSERT_TRUE(session.ChooseQuestion());
    for (int row = 0; row < kTestAnswerRows; ++row)
        EXPECT_EQ(session.AnswerText(row), session.AnswerText(0));
    const int right = session.Current().rightRow;
    EXPECT_FALSE(session.Answer((right + 1) % kTestAnswerRows).right);
    // A second question can be chosen after an answer, and its right row is judged right.
    ASSERT_TRUE(session.ChooseQuestion());
    EXPECT_TRUE(session.Answer(session.Current().rightRow).right);
}

// Fewer than five rows end with the "only %d rows" message, filled in with the count, and no
// question. With six fresh rows and all marks ticked no row fits, so one yes/no question offers
// all rows: No leaves the session without a question, and Yes chooses one.
TEST(TestSessionTest, TooFewRowsOrNoFittingRowEndInTheSetUp) {
    NamedTexts texts;
    const TestChoiceTexts choice{"Test", "all rows?", "only %d rows"};
    struct Case {
        const char* name;
        int rows;
        std::vector<Answer> answers;
        bool question;
        std::vector<std::string> messages;
        int questions;
    } cases[] = {
        {"no row at all", 0, {}, false, {"only 0 rows"}, 0},
        {"four rows", 4, {}, false, {"only 4 rows"}, 0},
        {"no fitting row, all rows refused", 6, {Answer::No}, false, {}, 1},
        {"no fitting row, all rows taken", 6, {Answer::Yes}, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(3);
        TestSession session(FreshEntries(c.rows), texts, random);
        session.options.marks = {true, true, true, true};
        ScriptedDialogs dialogs;
        // Each case scripts exactly as many answers as the questions it expects to be asked.
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(ChooseQuestionOrAsk(session, dialogs, choice), c.question);
        std::vector<std::string> shown;
        for (const auto& m : dialogs.messages) shown.push_back(m.text);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(static_cast<int>(dialogs.questions.size()), c.questions);
        EXPECT_EQ(session.HasQuestion(), c.question);
    }
}

// allRowsAlways lets ChooseQuestion pick from five never-asked rows without the AllRows options.
TEST(TestSessionTest, TheDictionaryTestTakesAnyRow) {
    NamedTexts texts;
    Random random(5);
    TestSession session(FreshEntries(5), texts, random);
    session.allRowsAlways = true;
    EXPECT_TRUE(session.ChooseQuestion());
}

// Answers the current question right or wrong.
int Choose(const TestSession& session, bool right) {
    const int r = session.Current().rightRow;
    // The following row, wrapping after the last, always differs from rightRow, and the five rows
    // are distinct, so it is a wrong answer.
    return right ? r : (r + 1) % kTestAnswerRows;
}

// After the first answer, Previous returns to that question, and answering again replaces its
// protocol entry instead of adding one. A right answer after a right one adds nothing (1, 1);
// every other pair adds one attempt, and a success once counted stays, so right then wrong gives
// 2, 1.
TEST(TestSessionTest, ReansweringWhileBrowsingBackCountsUnlessRightAgain) {
    NamedTexts texts;
    struct Case {
        const char* name;
        bool first, again;
        int attempts, successes;
    } cases[] = {
        {"right, then right again: unchanged", true, true, 1, 1},
        {"right, then wrong: one attempt more", true, false, 2, 1},
        {"wrong, then right: counted", false, true, 2, 1},
        {"wrong, then wrong: counted", false, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(11);
        TestSession session(FreshEntries(8), texts, random);
        session.options = AllRows();
        ASSERT_TRUE(session.ChooseQuestion());
        const int asked = session.Current().question;
        EXPECT_EQ(session.Answer(Choose(session, c.first)).right, c.first);
        EXPECT_FALSE(session.Browsing());
        ASSERT_TRUE(session.Previous());
        EXPECT_EQ(session.Current().question, asked);
        const TestSession::Verdict verdict = session.Answer(Choose(session, c.again));
        EXPECT_EQ(verdict.right, c.again);
        EXPECT_EQ(session.Entries()[asked].attempts, c.attempts);
        EXPECT_EQ(session.Entries()[asked].successes, c.successes);
        ASSERT_EQ(session.Protocol().size(), 1u);
        EXPECT_EQ(session.Protocol()[0].right, c.again);
        EXPECT_EQ(session.Position(), 1);  // a new question comes next
    }
}

// Three questions are answered, the second wrongly, and a fourth is shown at position 3. Two
// Previous steps reach position 1; answering there rewrites protocol entry 1 and moves to position
// 2. Previous fails at position 0. Next fails at position 2 but chooses a fresh question at
// position 3, which leaves the protocol at three entries.
TEST(TestSessionTest, StepsBackAndForthThroughTheAnswersGiven) {
    NamedTexts texts;
    Random random(21);
    TestSession session(FreshEntries(10), texts, random);
    session.options = AllRows();
    std::vector<TestQuestion> asked;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(session.ChooseQuestion());
        asked.push_back(session.Current());
        session.Answer(Choose(session, i != 1));
    }
    ASSERT_TRUE(session.ChooseQuestion());  // the fourth question is shown, not answered
    EXPECT_TRUE(session.Previous());
    EXPECT_TRUE(session.Previous());
    EXPECT_EQ(session.Position(), 1);
    EXPECT_EQ(session.Current(), asked[1]);
    EXPECT_FALSE(session.ShownEntry().right);
    // Answering in the middle replaces the entry and shows the next one.
    session.Answer(Choose(session, true));
    EXPECT_TRUE(session.Protocol()[1].right);
    EXPECT_EQ(session.Position(), 2);
    EXPECT_EQ(session.Current(), asked[2]);
    EXPECT_TRUE(session.Previous());
    EXPECT_TRUE(session.Previous());
    EXPECT_FALSE(session.Previous());
    EXPECT_EQ(session.Position(), 0);
    EXPECT_TRUE(session.Next());
    EXPECT_TRUE(session.Next());
    EXPECT_FALSE(session.Next());  // past the last entry: a new question is chosen
    EXPECT_EQ(session.Position(), 3);
    EXPECT_FALSE(session.Browsing());
    EXPECT_EQ(session.Protocol().size(), 3u);
}

}  // namespace
}  // namespace tamarel
