/*
 * Runs the word order exercise through the main window. Each test opens a theme and replaces
 * ExecOrderDialog with a hook. The hook answers by double-clicking words in the list or typing
 * into the answer box. Afterwards the test checks card tags (date, passed, errors), the messages
 * shown and the main window's state. Cases cover a full run-order-4 theme and one left with Esc, a
 * single word order card inside a run order 2 theme, a practice start that records nothing, and
 * the word order command over a run-order-1 theme.
 */
#include "ui/exercises/form_order.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "model/database/tags.h"
#include "model/learning/training_session.h"
#include "ui/database/lists_fixture.h"
#include "ui/shell/text_edge.h"

namespace tamarel::testing {
namespace {

class FormOrderTest : public ListsFixture {
  protected:
    // Question -> the sentence to build.
    std::map<QString, QString> answers{
        {QStringLiteral("Я иду домой"), QStringLiteral("I go home.")},
        {QStringLiteral("Он читает"), QStringLiteral("He reads.")}};

    // The card list takes focus, so the run and practice keys reach it.
    void OpenOrderTheme() {
        CopyLanguageFiles();
        Open(Db().theme("Order", {.runOrder = "4"})
                 .card("Я иду домой", {"I go home.#comment#went"})
                 .card("Он читает", {"He reads."}));
        Key(themes, Qt::Key_Tab);
    }
    std::string Tag(int cardRow, std::string_view tag) {
        return std::string(state.db.TagValue(state.db.CardLineOf(cardRow), tag));
    }
    // Linear search over the card titles; returns -1 when no card has that question.
    int RowOfQuestion(const char* question) {
        for (int row = 0; row < state.db.CardCount(); ++row)
            if (FromBytes(state.db.CardTitleAt(row)) == QString::fromUtf8(question)) return row;
        return -1;
    }
    // Waits until the window is exposed, so clicks on the word list reach a drawn viewport.
    static void ShowAndWait(TFormOrder& f) {
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    // Double-clicks the word list's row that shows `word`.
    static bool DoubleClickWord(TFormOrder& f, const QString& word) {
        const auto found = f.WordsOrderGrid->findItems(word, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        const QRect rect = f.WordsOrderGrid->visualItemRect(found.first());
        // As a mouse does it: the first click of a double click comes on its own.
        QTest::mouseClick(f.WordsOrderGrid->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(f.WordsOrderGrid->viewport(), Qt::LeftButton, {}, rect.center());
        return true;
    }
    // Builds the sentence by double clicks on its words (upper case unless run order 4).
    static void BuildByClicks(TFormOrder& f, const QString& sentence) {
        QString spaced = sentence;
        spaced.replace(QLatin1Char('.'), QStringLiteral(" ."));
        for (const QString& word : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ASSERT_TRUE(DoubleClickWord(f, word)) << word.toStdString();
    }
};

TEST_F(FormOrderTest, ARunOrderFourThemeIsAnsweredByClicksAndByTyping) {
    OpenOrderTheme();
    int asked = 0;
    // While the exercise is open, the main window is hidden and disabled. The OK button shows text
    // 781 until the sentence is complete, then "OK". The second card is typed in lower case.
    // Return in the answer box moves focus to OK, and a second Return submits it. After the last
    // card the window closes by itself.
    form->ExecOrderDialog = [&](TFormOrder& f) {
        // The exercise takes the main window's place.
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->isEnabled());
        ShowAndWait(f);
        // First card by clicks, the second one typed.
        const QString first = f.MemoAsk->toPlainText();
        ASSERT_TRUE(answers.contains(first));
        EXPECT_EQ(f.ButtonOK->text(), FromBytes(state.texts.Text(781)));
        BuildByClicks(f, answers[first]);
        EXPECT_EQ(f.MemoAnswer->toPlainText(), answers[first]);
        EXPECT_EQ(f.ButtonOK->text(), QStringLiteral("OK"));
        QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
        ++asked;
        const QString second = f.MemoAsk->toPlainText();
        ASSERT_NE(second, first);
        QTest::keyClicks(f.MemoAnswer, answers[second].toLower());
        QTest::keyClick(f.MemoAnswer, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.ButtonOK);
        QTest::keyClick(f.ButtonOK, Qt::Key_Return);
        ++asked;
        // The run is over: the window closed itself.
        EXPECT_FALSE(f.isVisible());
    };
    form->Command("ActionEnter1")->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Tag(row, tags::kDate), "26.12.12");
        EXPECT_EQ(Tag(row, tags::kPassed), "1");
        EXPECT_EQ(Tag(row, tags::kErrors), "");
    }
    // Two verdicts and the run summary.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0].caption, state.texts.Text(405));
    EXPECT_EQ(dialogs.messages[2].caption, "Order");
    // The title no longer counts the run's cards.
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("   ")))
        << form->windowTitle().toStdString();
}

// A wrong typed answer counts one error on the first card and gets no retry. On the second card,
// Ctrl+Right in the word list moves a word into the answer. Esc then closes the window, so the
// second card gets no date or pass.
TEST_F(FormOrderTest, EscLeavesTheExerciseKeepingTheResultsAlreadyGiven) {
    OpenOrderTheme();
    QString firstQuestion;
    form->ExecOrderDialog = [&](TFormOrder& f) {
        ShowAndWait(f);
        firstQuestion = f.MemoAsk->toPlainText();
        // A wrong answer: recorded as an error (one try).
        QTest::keyClicks(f.MemoAnswer, QStringLiteral("home go I."));
        f.ButtonOKClick();
        ASSERT_TRUE(f.isVisible());
        // The second card: a word moved, then Esc.
        f.WordsOrderGrid->setFocus();
        QTest::keyClick(f.WordsOrderGrid, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_FALSE(f.MemoAnswer->toPlainText().isEmpty());
        QTest::keyClick(f.WordsOrderGrid, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    };
    form->Command("ActionEnter1")->trigger();
    const int first = RowOfQuestion(firstQuestion.toUtf8().constData());
    ASSERT_GE(first, 0);
    const int second = 1 - first;
    EXPECT_EQ(Tag(first, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(first, tags::kErrors), "1");
    EXPECT_EQ(Tag(second, tags::kDate), "");
    EXPECT_EQ(Tag(second, tags::kPassed), "");
    EXPECT_TRUE(form->isVisible());
}

// In a run order 2 theme, only the card whose question ends in "#1" opens the exercise; the
// question is shown without that mark. A lower-case answer with a spaced period is accepted. The
// run then moves on to the next card in the learning grid.
TEST_F(FormOrderTest, AWordOrderCardInAnotherRunIsAskedAloneAndTheRunGoesOn) {
    CopyLanguageFiles();
    Open(Db().theme("Mixed", {.runOrder = "2"})
             .card("Я вижу его#1", {"I see him."})
             .card("dog", {"собака", "dog"}));
    Key(themes, Qt::Key_Tab);
    int windows = 0;
    form->ExecOrderDialog = [&](TFormOrder& f) {
        ++windows;
        ShowAndWait(f);
        EXPECT_EQ(f.MemoAsk->toPlainText(), QStringLiteral("Я вижу его"));
        f.ButtonHideClick();
        EXPECT_FALSE(f.PanelLeft->isVisible());
        QTest::keyClicks(f.MemoAnswer, QStringLiteral("i see him ."));
        f.ButtonOKClick();
        EXPECT_FALSE(f.isVisible());
    };
    form->Command("ActionEnter1")->trigger();
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    // The run went on with the next card in the learning grid.
    EXPECT_TRUE(form->StringGrid1->Training());
    EXPECT_EQ(state.db.CurrentCardRow(), 1);
}

// Shift+Return starts a practice on the selected card only. A wrong answer ends it with one
// message and sets no date.
TEST_F(FormOrderTest, APracticeStartAsksTheSelectedCardAloneAndRecordsNothing) {
    OpenOrderTheme();
    const int selected = RowOfQuestion("Он читает");
    cards->SelectRow(selected);
    int windows = 0;
    form->ExecOrderDialog = [&](TFormOrder& f) {
        ++windows;
        ShowAndWait(f);
        EXPECT_EQ(f.MemoAsk->toPlainText(), QStringLiteral("Он читает"));
        // A wrong answer gets no second try and ends the practice.
        QTest::keyClicks(f.MemoAnswer, QStringLiteral("reads He."));
        f.ButtonOKClick();
        EXPECT_FALSE(f.isVisible());
    };
    Key(cards, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Tag(selected, tags::kDate), "");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
}

// Under run order 1, cards marked "#1" make the word order command available. A single window asks
// both cards, each built from its upper-cased words. Both pass, and training is off afterwards.
TEST_F(FormOrderTest, TheWordOrderCommandRunsAShuffledThemeThroughTheExercise) {
    CopyLanguageFiles();
    Open(Db().theme("Shuffled", {.runOrder = "1"})
             .card("Я иду домой#1", {"I go home."})
             .card("Он читает#1", {"He reads."}));
    Key(themes, Qt::Key_Tab);
    QAction* command = form->Command("ActionOrder");
    ASSERT_TRUE(command->isEnabled());
    std::vector<QString> asked;
    int windows = 0;
    form->ExecOrderDialog = [&](TFormOrder& f) {
        ++windows;
        ShowAndWait(f);
        while (f.isVisible()) {
            asked.push_back(f.MemoAsk->toPlainText());
            // Upper-cased words outside run order 4; the list is clicked in order.
            BuildByClicks(f, answers[asked.back()].toUpper());
            f.ButtonOKClick();
        }
    };
    command->trigger();
    // One window for the whole run.
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    EXPECT_EQ(Tag(1, tags::kPassed), "1");
    EXPECT_FALSE(form->StringGrid1->Training());
}

}  // namespace
}  // namespace tamarel::testing
