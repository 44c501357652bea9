/*
 * Tests the two spelling windows over a run that TrainingSession prepared from a fixture database.
 * TFormSpel fills the gaps of template cards, and TFormSpel2 asks for a typed answer to each row
 * of a card. Open loads a theme and prepares the run before any window is built; keys are then
 * sent to the window. The checks cover focus movement, the scripted result messages, the date,
 * passed and errors tags written to the cards, and the session's run position and error count.
 * They also cover keyboard-layout requests, hints and Escape.
 */
#include "ui/exercises/form_spel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "model/database/tags.h"
#include "model/language/cp1251_literal.h"
#include "model/learning/training_session.h"
#include "platform/keyboard_layout.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/exercises/form_spel2.h"

namespace tamarel::testing {
namespace {

constexpr std::string_view kToday = "26.12.12";

// A spelling window over a run the training session prepared, as the main window opens it.
class SpellingWindowTest : public FormTLFixture {
  protected:
    TrainingSession session{state.db, state.random, dialogs, state.texts};
    // Tag triples as State returns them: date, passed count, error count.
    const std::vector<std::string> kUntouched = {"", "", ""};
    const std::vector<std::string> kRight = {std::string(kToday), "1", ""};
    const std::vector<std::string> kWrong = {std::string(kToday), "1", "1"};

    void Open(const Db& db) {
        // Texts given recognisable values so that message captions and texts can be compared
        // exactly.
        state.texts.SetText(405, "<405>");
        state.texts.SetText(kWrongLayoutText, "Wrong keyboard layout! You meant:");
        state.db.ReplaceLines(db.lines());
        state.db.SelectThemeRow(0);
        state.db.RefreshViews(true);
        // The run must be prepared before a window is built on the session.
        ASSERT_TRUE(session.PrepareExerciseRun(false));
    }
    static Db Theme() { return std::move(Db().theme("Spelling", {.runOrder = "2"})); }
    std::vector<std::string> State(int row) const {
        // State reads the three tags of the card at the given row.
        const long card = state.db.CardLineOf(row);
        return {std::string(state.db.TagValue(card, tags::kDate)),
                std::string(state.db.TagValue(card, tags::kPassed)),
                std::string(state.db.TagValue(card, tags::kErrors))};
    }
    static void ShowActive(QDialog& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void Type(QWidget* field, const QString& text) {
        for (QChar c : text) {
            // The key code is the character's uppercase code point, which for Latin letters equals
            // Qt's key constant, while the event text carries the character as typed.
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
        }
    }
    static void Enter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }
    static QWidget* Focused() { return QApplication::focusWidget(); }
};

TEST_F(SpellingWindowTest, TheGapsOfATemplateCardAreFilledByTyping) {
    // "~" marks a gap, answer rows split their words by "~", and text after "#" is the row's note.
    Open(Theme()
             .card("идти#1", {"I ~ to ~ school.", "go~the#я иду", "went~a#я ходил"})
             .card("быть#1", {"She ~ here.", "is#она здесь"}));
    TFormSpel window(state, dialogs, session);
    ShowActive(window);
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("идти"));
    EXPECT_EQ(window.Memo2->toPlainText(), QStringLiteral("I ? to ? school."));
    EXPECT_TRUE(window.Edits[1]->isVisible());
    EXPECT_FALSE(window.Edits[2]->isVisible());
    EXPECT_FALSE(window.Labels[2]->isVisible());

    // Enter goes down the answer lines and from the last one to OK, which Enter presses.
    EXPECT_EQ(Focused(), window.Edits[0]);
    // "Went" and "a " match the second answer row apart from case and the trailing space; the
    // message still fills the sentence from the first row and joins both rows' notes.
    Type(window.Edits[0], QStringLiteral("Went"));
    Enter(window.Edits[0]);
    EXPECT_EQ(Focused(), window.Edits[1]);
    Type(window.Edits[1], QStringLiteral("a "));
    Enter(window.Edits[1]);
    EXPECT_EQ(Focused(), window.ButtonOK);
    Enter(window.ButtonOK);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "<405>");
    EXPECT_FALSE(dialogs.messages[0].wrong);
    EXPECT_EQ(dialogs.messages[0].text,
              "I go to the school.||" + std::string("я иду я ходил"_cp1251));
    EXPECT_EQ(State(0), kRight);

    // The next card has one gap: one answer line.
    EXPECT_EQ(window.Memo2->toPlainText(), QStringLiteral("She ? here."));
    EXPECT_FALSE(window.Edits[1]->isVisible());
    EXPECT_TRUE(window.Edits[0]->text().isEmpty());
    EXPECT_EQ(Focused(), window.Edits[0]);
    Type(window.Edits[0], QStringLiteral("was"));
    Enter(window.Edits[0]);
    Enter(window.ButtonOK);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // A wrong answer gets a different caption and is flagged as an answer shown in red, and the
    // card gets an error tag.
    EXPECT_EQ(dialogs.messages[1].caption, "Don't !");
    EXPECT_EQ(dialogs.messages[1].text, "She is here.||" + std::string("она здесь"_cp1251));
    EXPECT_TRUE(dialogs.messages[1].answer);
    EXPECT_TRUE(dialogs.messages[1].wrong);  // shown in red
    EXPECT_EQ(State(1), kWrong);
    // Waited for, because the window closes itself once the last card is done.
    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }));  // the run is over
    EXPECT_EQ(session.RunPosition(), 2);
    EXPECT_EQ(session.RunErrorCards(), 1);
}

TEST_F(SpellingWindowTest, EscapeLeavesGapFillingKeepingTheAnswersGiven) {
    Open(Theme()
             .card("a#1", {"~ school", "go#t"})
             .card("b#1", {"~ home", "come#t"})
             .card("c#1", {"~ here", "be#t"}));
    TFormSpel window(state, dialogs, session);
    ShowActive(window);
    // The message shows the answer and note of the first card, which is not marked in any way.
    Enter(window.ButtonNext);  // "don't know": the card goes back to the run
    EXPECT_EQ(dialogs.messages.at(0).text, "go school||t");
    Type(window.Edits[0], QStringLiteral("come"));
    Enter(window.Edits[0]);
    Enter(window.ButtonOK);
    // Typed but never submitted, so Escape leaves this card untouched.
    Type(window.Edits[0], QStringLiteral("b"));  // typed, not given
    QTest::keyClick(window.Edits[0], Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Only the card answered with OK gets tags, and the run position counts that one card.
    EXPECT_EQ(State(0), kUntouched);
    EXPECT_EQ(State(1), kRight);
    EXPECT_EQ(State(2), kUntouched);
    EXPECT_EQ(session.RunPosition(), 1);
}

TEST_F(SpellingWindowTest, AnAnswerTypedInTheWrongLayoutIsRescuedAndTypedAgain) {
    Open(Theme().card("hello", {"привет", "hello", "пока", "bye#informal"}));
    // The '&' is dropped in the window title.
    TFormSpel2 window(state, dialogs, session, QStringLiteral("S&pelling"));
    platform::KeyboardLayout::Forget();
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Spelling"));
    EXPECT_EQ(Focused(), window.Memo2);
    // The answer field asks for the layout of the answer's alphabet.
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
    for (int row = 0; row < 2; ++row) {
        const bool hello = window.Memo1->toPlainText() == QStringLiteral("привет");
        const QString right = hello ? QStringLiteral("hello") : QStringLiteral("bye");
        // The same keys in the Russian layout.
        Type(window.Memo2, hello ? QStringLiteral("руддщ") : QStringLiteral("ину"));
        Enter(window.Memo2);
        EXPECT_EQ(Focused(), window.ButtonOK);
        // Cleared so the check below sees the layout the window asks for again after the rescue.
        platform::KeyboardLayout::Forget();
        Enter(window.ButtonOK);
        // Each row produces two messages: the layout warning and then the result.
        ASSERT_EQ(dialogs.messages.size(), 2u * row + 1);
        EXPECT_EQ(dialogs.messages.back().text,
                  "Wrong keyboard layout! You meant: " + right.toStdString());
        EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
        EXPECT_TRUE(window.Memo2->toPlainText().isEmpty());
        EXPECT_EQ(Focused(), window.Memo2);
        // An answer in the wrong layout is not graded.
        EXPECT_EQ(State(0), kUntouched);

        Type(window.Memo2, right);
        Enter(window.Memo2);
        Enter(window.ButtonOK);
        ASSERT_EQ(dialogs.messages.size(), 2u * row + 2);
        EXPECT_EQ(dialogs.messages.back().caption, "<405>");
        // A row's note follows "||" in the result.
        EXPECT_EQ(dialogs.messages.back().text, hello ? "hello" : "bye||informal");
    }
    // After both rows are right, the card counts as one right card in the run.
    EXPECT_EQ(State(0), kRight);
    EXPECT_EQ(session.RunErrorCards(), 0);
    EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(session.RunPosition(), 1);
}

TEST_F(SpellingWindowTest, EscapeLeavesTheTypedAnswerKeepingTheAnswersGiven) {
    state.settings.orderHints = 2;
    Open(Theme()
             .card("one", {"дом", "house"})
             .card("two", {"кот", "cat", "пёс", "dog"})
             .card("three", {"да", "yes"}));
    TFormSpel2 window(state, dialogs, session, QStringLiteral("Spelling"));
    ShowActive(window);
    // Hints give the answer letter by letter, as often as the setting allows.
    EXPECT_TRUE(window.ButtonHint->isVisible());
    // Ctrl+/ and the button both add a letter; after the second hint the button hides.
    QTest::keyClick(window.Memo2, Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(window.Memo2->toPlainText(), QStringLiteral("h"));
    window.ButtonHint->click();
    EXPECT_EQ(window.Memo2->toPlainText(), QStringLiteral("ho"));
    EXPECT_FALSE(window.ButtonHint->isVisible());
    Type(window.Memo2, QStringLiteral("use"));
    Enter(window.Memo2);
    Enter(window.ButtonOK);
    EXPECT_EQ(State(0), kRight);

    // The second card: its first row answered wrong, then the window is left.
    Type(window.Memo2, QStringLiteral("cow"));
    Enter(window.Memo2);
    Enter(window.ButtonOK);
    EXPECT_EQ(dialogs.messages.back().caption, "Don't !");
    EXPECT_EQ(State(1), kWrong);
    Type(window.Memo2, QStringLiteral("do"));
    QTest::keyClick(window.Memo2, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(State(1), kWrong);
    EXPECT_EQ(State(2), kUntouched);
    // The card with the error counts as worked.
    EXPECT_EQ(session.RunPosition(), 2);
    EXPECT_EQ(session.RunErrorCards(), 1);
    // On leaving, the window's width is stored in the settings.
    EXPECT_EQ(state.settings.spellingValue104, window.width());
}

}  // namespace
}  // namespace tamarel::testing
