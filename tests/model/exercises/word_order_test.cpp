/*
 * Tests the word-order exercise. It covers the punctuation helpers that split and join sentences,
 * how a card's headword and lines become an OrderCard, the OrderBoard that moves shuffled words
 * into an answer, and how WordOrderExercise judges, records, skips and hints. The fixture builds a
 * database on a fixed clock and a TrainingSession over a seeded Random, and Open loads a theme
 * built with Db before any exercise is made. Each exercise calls LoadCard first, then sets the
 * board's answer and calls Judge. The checks then read back the tags Judge wrote on the card line
 * and the session's and exercise's counters.
 */
#include "model/exercises/word_order.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using testing::Cp1251;
using testing::Db;
using testing::ScriptedDialogs;
using testing::ThemeHeaderValues;

// The fixed clock's day; a recorded answer writes it into the date tag, in the short form the
// checks below expect.
constexpr CivilDate kToday{2026, 12, 12};

TEST(WordOrderText, PunctuationSplitsAndJoins) {
    struct Case {
        const char* text;
        const char* split;
        const char* joined;
    } cases[] = {
        {"Hello, world!", "Hello , world !", "Hello, world!"},
        {"  a   b  ", "a b", "a b"},
        {"Yes.No?Wait:now;ok", "Yes . No ? Wait : now ; ok", "Yes. No? Wait: now; ok"},
        {"a , b .", "a , b .", "a, b."},
        {"", "", ""},
        {"...", ". . .", "..."},
    };
    // Splitting puts one blank on each side of every punctuation mark and collapses runs of
    // blanks. Joining drops the blank before a mark but keeps the one after, so "Yes . No" joins
    // to "Yes. No". Between two marks no blank is left, so ". . ." joins back to "...". Empty text
    // stays empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitPunctuation(c.text), c.split);
        EXPECT_EQ(JoinPunctuation(SplitPunctuation(c.text)), c.joined);
    }
    // ComparableForm splits punctuation, collapses blanks and upper-cases, so answers that differ
    // only in case and spacing compare equal.
    EXPECT_EQ(ComparableForm(Cp1251("Привет,  мир!")), Cp1251("ПРИВЕТ , МИР !"));
    // With true, case is kept and each punctuation mark is a word of its own; with false, the
    // words come upper-cased.
    EXPECT_EQ(WordsOf("I see, you.", true),
              (std::vector<std::string>{"I", "see", ",", "you", "."}));
    EXPECT_EQ(WordsOf("I see", false), (std::vector<std::string>{"I", "SEE"}));
}

class WordOrderTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the clock, database, random, dialogs and texts
    // must stand above the session that takes them.
    FixedClock clock{kToday};
    Database db{clock};
    // Seed 11 fixes the shuffle; the seed test below builds a second Random with the same seed to
    // get the same deal.
    Random random{11};
    ScriptedDialogs dialogs;
    LanguageTexts texts;
    TrainingSession session{db, random, dialogs, texts};

    void SetUp() override {
        // Gives keys 405, 778 and 780 the texts "<405>" and so on, so a verdict's text shows which
        // key it used: "<778>" on a wrong answer, "<780>" when another try is offered.
        for (int key : {405, 778, 780}) texts.SetText(key, "<" + std::to_string(key) + ">");
    }
    void Open(const Db& builder) {
        // Replaces the database lines with the built ones, then rebuilds the theme list and
        // selects and loads its first theme, in that order; the rows handed to an exercise count
        // from that theme's first card.
        db.ReplaceLines(builder.lines());
        db.RebuildThemeList();
        db.SelectThemeRow(0);
        db.LoadCurrentTheme();
    }
    WordOrderExercise Exercise(std::vector<int> cards, OrderOptions options = {}) {
        return WordOrderExercise(db, session, random, texts, std::move(cards), options);
    }
    std::string Tag(int row, std::string_view tag) const {
        // The value of one tag on the card line of a grid row; the checks expect it empty when
        // nothing was recorded.
        return std::string(db.TagValue(db.CardLineOf(row), tag));
    }
    static std::vector<std::string> Sorted(std::vector<std::string> words) {
        // Sorts a copy, so a shuffled word list can be compared without depending on the deal.
        std::sort(words.begin(), words.end());
        return words;
    }
};

TEST_F(WordOrderTest, CardsReadQuestionSentencesCommentAndExtraWords) {
    struct Case {
        const char* name;
        const char* headword;
        std::vector<std::string_view> content;
        bool commandRun;
        bool askable;
        const char* question;
        std::vector<std::string> sentences;
        const char* comment;
        const char* extra;
    } cases[] = {
        {"plain",
         "Я иду",
         {"I go", "I am going"},
         false,
         true,
         "Я иду",
         {"I go", "I am going"},
         "",
         ""},
        {"the #1 marker is cut", "Я иду#1", {"I go"}, false, true, "Я иду", {"I go"}, "", ""},
        {"another type is not asked", "Я иду#2", {"I go"}, false, false, "", {}, "", ""},
        {"a timed card is not asked", "Я иду#t", {"I go"}, false, false, "", {}, "", ""},
        {"comment and extra words",
         "Я иду",
         {"I go#present#went goes", "I walk#other"},
         false,
         true,
         "Я иду",
         {"I go", "I walk"},
         "present",
         "went goes"},
        {"a template fills its fillers",
         "Он",
         {"He ~ to ~.", "goes~school", "went~work#past"},
         false,
         true,
         "Он",
         {"He goes to school.", "He went to work."},
         "",
         ""},
        {"the word-order command skips fillers without a comment",
         "Он",
         {"He ~ to ~.", "goes~school", "went~work#past"},
         true,
         true,
         "Он",
         {"He went to work."},
         "past",
         ""},
    };
    // The cases show these rules. "#1" is cut from the headword, while "#2" or "#t" makes the card
    // unaskable. In a line, the first "#" ends the sentence, the next field is the comment and the
    // one after it the extra words, and only the first line's comment is kept. A line with "~" is
    // a template whose blanks the later lines fill in order, so "He ~ to ~." with "goes~school"
    // gives "He goes to school.". When the word-order command runs, fillers with no comment are
    // dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("T").card(c.headword, c.content).card("next", {"x"}));
        // The third argument says whether the word-order command started the run.
        const OrderCard card = ReadOrderCard(db, db.CardLineOf(0), c.commandRun);
        EXPECT_EQ(card.askable, c.askable);
        EXPECT_EQ(card.question, Cp1251(c.question));
        EXPECT_EQ(card.sentences, c.sentences);
        EXPECT_EQ(card.comment, c.comment);
        EXPECT_EQ(card.extraWords, c.extra);
    }
}

TEST_F(WordOrderTest, NoMoreThanTenSentencesAreRead) {
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) texts.push_back("s " + std::to_string(i));
    std::vector<std::string_view> content(texts.begin(), texts.end());
    Open(Db().theme("T").card("Q", content));
    // Twelve lines, "s 0" to "s 11", are stored, but the card keeps only ten sentences.
    EXPECT_EQ(ReadOrderCard(db, db.CardLineOf(0), false).sentences.size(), 10u);
}

TEST_F(WordOrderTest, TheWordListIsTheShuffledSentenceWithItsExtraWords) {
    Open(Db().theme("T").card("Я вижу его", {"I see him.#comment#her them"}));
    auto exercise = Exercise({0});
    ASSERT_TRUE(exercise.LoadCard());
    // The sentence gives I, SEE, HIM and "." as words, and the extra field adds HER and THEM, all
    // upper-cased.
    const std::vector<std::string> expected{".", "HER", "HIM", "I", "SEE", "THEM"};
    EXPECT_EQ(Sorted(exercise.Board().Words()), expected);
    // The same seed deals the same order.
    Random again{11};
    // A separate session on the same database and on the new Random, so both exercises deal from
    // seed 11.
    TrainingSession otherSession{db, again, dialogs, texts};
    WordOrderExercise other(db, otherSession, again, texts, {0}, {});
    ASSERT_TRUE(other.LoadCard());
    EXPECT_EQ(other.Board().Words(), exercise.Board().Words());
    // The extra words are not part of a right answer.
    exercise.Board().SetAnswer("I see him her.");
    EXPECT_EQ(exercise.Judge().kind, WordOrderExercise::Verdict::Wrong);
}

TEST_F(WordOrderTest, RunOrderFourKeepsTheLetterCase) {
    Open(Db().theme("T", {.runOrder = "4"}).card("Я вижу", {"I see"}));
    auto exercise = Exercise({0});
    ASSERT_TRUE(exercise.LoadCard());
    // Under run order "4" the words stay as written; under the default order they come
    // upper-cased.
    EXPECT_EQ(Sorted(exercise.Board().Words()), (std::vector<std::string>{"I", "see"}));
}

TEST_F(WordOrderTest, WordsMoveOneByOneWithPunctuationTightened) {
    OrderBoard board;
    board.Start({"see", ",", "I", "you", "."});
    EXPECT_TRUE(board.MoveToAnswer(2));
    EXPECT_TRUE(board.MoveToAnswer(0));
    EXPECT_TRUE(board.MoveToAnswer(0));
    EXPECT_EQ(board.Answer(), "I see,");
    EXPECT_EQ(board.Words(), (std::vector<std::string>{"you", "."}));
    board.MoveAllToAnswer();
    EXPECT_EQ(board.Answer(), "I see, you.");
    EXPECT_TRUE(board.Words().empty());
    // No words are left, so nothing can move.
    EXPECT_FALSE(board.MoveToAnswer(0));

    // MoveLastBack returns only the final answer word, "." here, to the list.
    EXPECT_TRUE(board.MoveLastBack());
    EXPECT_EQ(board.Answer(), "I see, you");
    EXPECT_EQ(board.Words(), (std::vector<std::string>{"."}));
    // Moving all back puts the answer words after what is already in the list, in answer order;
    // with false they come back upper-cased.
    board.MoveAllBack(false);
    EXPECT_EQ(board.Answer(), "");
    EXPECT_EQ(board.Words(), (std::vector<std::string>{".", "I", "SEE", ",", "YOU"}));
    // An empty answer has nothing to return.
    EXPECT_FALSE(board.MoveLastBack());
}

TEST_F(WordOrderTest, AnyOfTheSentencesIsRightWhateverTheCaseAndBlanks) {
    struct Case {
        const char* answer;
        WordOrderExercise::Verdict::Kind kind;
        const char* text;
    } cases[] = {
        {"I go home.", WordOrderExercise::Verdict::Right, "^I GO HOME."},
        {"i  GO home .", WordOrderExercise::Verdict::Right, "^I GO HOME."},
        {"home I go.", WordOrderExercise::Verdict::Right, "^HOME I GO."},
        {"I go home", WordOrderExercise::Verdict::Wrong, "<778> (^HOME I GO.^)"},
        {"I go home!", WordOrderExercise::Verdict::Wrong, "<778> (^HOME I GO.^)"},
        {"   ", WordOrderExercise::Verdict::Skipped, ""},
    };
    // Each case reopens the theme and resets the session, so tags and error counts start empty. A
    // right verdict shows "^" and the comparable form of the sentence matched. A wrong one shows
    // the key-778 text followed by the second sentence between "^" marks. A blank answer is
    // skipped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Open(Db().theme("T").card("Я иду домой", {"I go home.", "Home I go."}));
        session.Reset();
        auto exercise = Exercise({0});
        ASSERT_TRUE(exercise.LoadCard());
        exercise.Board().SetAnswer(c.answer);
        const auto verdict = exercise.Judge();
        EXPECT_EQ(verdict.kind, c.kind);
        EXPECT_EQ(verdict.text, c.text);
        // Only a judged answer is recorded: it writes the date and a pass count of 1, and a wrong
        // one also writes an error count of 1 and counts an error card in the session. A skip
        // writes nothing and counts in Skipped instead.
        const bool recorded = c.kind != WordOrderExercise::Verdict::Skipped;
        EXPECT_EQ(Tag(0, tags::kDate), recorded ? "26.12.12" : "");
        EXPECT_EQ(Tag(0, tags::kPassed), recorded ? "1" : "");
        EXPECT_EQ(Tag(0, tags::kErrors), c.kind == WordOrderExercise::Verdict::Wrong ? "1" : "");
        EXPECT_EQ(session.RunErrorCards(), c.kind == WordOrderExercise::Verdict::Wrong ? 1 : 0);
        EXPECT_EQ(exercise.Skipped(), recorded ? 0 : 1);
        // The theme holds one card, so after judging none is left to load.
        EXPECT_FALSE(exercise.LoadCard());
    }
}

TEST_F(WordOrderTest, TheCommentIsTheVerdictOfARightAnswer) {
    Open(Db().theme("T").card("Я иду", {"I go#present simple"}));
    auto exercise = Exercise({0});
    ASSERT_TRUE(exercise.LoadCard());
    exercise.Board().SetAnswer("I go");
    // When the card has a comment, a right answer's verdict text is that comment instead of the
    // matched sentence.
    EXPECT_EQ(exercise.Judge().text, "present simple");
}

TEST_F(WordOrderTest, TriesAndPracticeDecideWhatAWrongAnswerRecords) {
    struct Case {
        const char* name;
        OrderOptions options;
        std::vector<WordOrderExercise::Verdict::Kind> verdicts;  // for wrong answers in turn
        const char* errorsAfter;
    } cases[] = {
        {"one try", {.tries = 1}, {WordOrderExercise::Verdict::Wrong}, "1"},
        {"two tries: the first wrong answer is free",
         {.tries = 2},
         {WordOrderExercise::Verdict::TryAgain, WordOrderExercise::Verdict::Wrong},
         "1"},
        {"practice: no second try, nothing recorded",
         {.tries = 3, .practice = true},
         {WordOrderExercise::Verdict::Wrong},
         ""},
    };
    // The answer "go I" is wrong every time. With two tries, the first wrong answer returns
    // TryAgain with the key-780 text and writes no date; the second is recorded. In practice the
    // first wrong answer ends the card, and neither an error nor a date is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("T").card("Я иду", {"I go"}));
        session.Reset();
        // The session's practice flag is set to match the options for each case.
        session.SetPractice(c.options.practice);
        auto exercise = Exercise({0}, c.options);
        ASSERT_TRUE(exercise.LoadCard());
        for (std::size_t i = 0; i < c.verdicts.size(); ++i) {
            exercise.Board().SetAnswer("go I");
            const auto verdict = exercise.Judge();
            EXPECT_EQ(verdict.kind, c.verdicts[i]);
            if (verdict.kind == WordOrderExercise::Verdict::TryAgain) {
                EXPECT_EQ(verdict.text, "<780>");
                EXPECT_EQ(Tag(0, tags::kDate), "");
            }
        }
        EXPECT_EQ(Tag(0, tags::kErrors), c.errorsAfter);
        EXPECT_EQ(Tag(0, tags::kDate), c.options.practice ? "" : "26.12.12");
    }
}

TEST_F(WordOrderTest, CardsThatCannotBeAskedArePassedOver) {
    Open(Db().theme("T")
             .card("один", {"one"})            // a one-word sentence
             .card("Latin question", {"a b"})  // the question is not in the native letters
             .card("другой тип#2", {"a b"})    // another card type
             .card("пустая", {})               // no sentence at all
             .card("хорошая#1", {"good card"}));
    // Rows 0 to 3 cannot be asked, so LoadCard passes over them and stops at row 4, whose question
    // comes without its "#1".
    auto exercise = Exercise({0, 1, 2, 3, 4});
    ASSERT_TRUE(exercise.LoadCard());
    EXPECT_EQ(exercise.Position(), 4);
    EXPECT_EQ(exercise.Card().question, Cp1251("хорошая"));
}

TEST_F(WordOrderTest, SingleCardModeEndsAfterTheCardAndSkippedCardsAreCounted) {
    Open(Db().theme("T").card("первая", {"a b"}).card("вторая", {"c d"}).card("третья", {"e f"}));
    auto run = Exercise({0, 1, 2});
    ASSERT_TRUE(run.LoadCard());
    // An empty answer is skipped, and the next LoadCard moves on to row 1 with one skip counted.
    run.Board().SetAnswer("");
    EXPECT_EQ(run.Judge().kind, WordOrderExercise::Verdict::Skipped);
    ASSERT_TRUE(run.LoadCard());
    EXPECT_EQ(run.Position(), 1);
    EXPECT_EQ(run.Skipped(), 1);

    // Single-card mode ends after one judged card: SingleCardDone turns true and no further card
    // loads.
    auto single = Exercise({1}, {.singleCard = true});
    ASSERT_TRUE(single.LoadCard());
    single.Board().SetAnswer("c d");
    EXPECT_EQ(single.Judge().kind, WordOrderExercise::Verdict::Right);
    EXPECT_TRUE(single.SingleCardDone());
    EXPECT_FALSE(single.LoadCard());
}

TEST_F(WordOrderTest, HintsContinueTheFirstSentenceTheAnswerBegins) {
    struct Case {
        const char* name;
        const char* answer;
        const char* answerAfter;
    } cases[] = {
        {"empty answer: the first word of the first sentence", "", "I"},
        {"the answer begins the second sentence", "home", "home I"},
        {"a wrong start: the last word goes back", "I home", "I"},
        {"punctuation follows the sentence", "I go home", "I go home."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Db().theme("T", {.runOrder = "4"}).card("Я иду домой", {"I go home.", "home I go."}));
        // One hint is allowed, so afterwards HintsLeft is 0 and a second Hint fails.
        auto exercise = Exercise({0}, {.hints = 1});
        ASSERT_TRUE(exercise.LoadCard());
        exercise.Board().SetAnswer(c.answer);
        EXPECT_TRUE(exercise.Hint());
        EXPECT_EQ(exercise.Board().Answer(), c.answerAfter);
        EXPECT_EQ(exercise.HintsLeft(), 0);
        EXPECT_FALSE(exercise.Hint());
    }
}

TEST_F(WordOrderTest, ARunStartedByTheCommandGoesToTheExerciseWhateverTheRunOrder) {
    std::vector<std::vector<int>> handed;
    // Replaces the seam the session calls to hand a run to the exercise, recording the rows it is
    // given; inside it, WordOrderRunStarting must be the opposite of the practice flag.
    session.seams.RunWordOrder = [&](const std::vector<int>& cards) {
        handed.push_back(cards);
        EXPECT_EQ(session.WordOrderRunStarting(), !session.Practice());
    };
    // Despite run order "2", the word-order flag makes PickNextCard return WordOrder and hand over
    // every row of the theme.
    Open(Db().theme("T", {.runOrder = "2"}).card("a").card("b").card("c"));
    session.SetWordOrderRun(true);
    EXPECT_EQ(session.PickNextCard(), PickResult::WordOrder);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<int>{0, 1, 2}));
    // Reset clears the word-order flag.
    session.Reset();
    EXPECT_FALSE(session.WordOrderRun());

    // A practice start hands over the selected card alone.
    Open(Db().theme("T", {.runOrder = "4"}).card("a").card("b").card("c"));
    // In practice only the selected row 1 is handed over, and no run is left going.
    db.SelectCardRow(1);
    session.SetPractice(true);
    EXPECT_EQ(session.PickNextCard(), PickResult::WordOrder);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1], (std::vector<int>{1}));
    EXPECT_FALSE(session.RunGoing());
}

}  // namespace
}  // namespace tamarel
