/*
 * Drives the main window's learning grid through whole training sessions with simulated keys and
 * clicks, then checks what each session writes into the card's tags. LearningGridTest opens a
 * scripted database through ListsFixture and tabs from the theme list into the card list. Return
 * on the card list then starts training on the selected card. Session() exposes the running
 * TrainingSession, so a test can find the row that answers the current question or a row that does
 * not. Results are read back from the database tags, the scripted dialogs' recorded messages and
 * the widget holding the focus.
 */
#include "ui/learning/learning_grid.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "ui/database/lists_fixture.h"
#include "support/ui/wait.h"

namespace tamarel::testing {
namespace {

// Every helper below reads grid, so OpenAndEnterCardList must run before any of them.
class LearningGridTest : public ListsFixture {
  protected:
    // Stays null until OpenAndEnterCardList points it at the form's learning grid.
    LearningGrid* grid = nullptr;

    // Opens db, then one Tab from the theme list must land on the card list, where each test
    // presses Return to start training. A failed ASSERT here returns only from this helper, not
    // from the calling test.
    void OpenAndEnterCardList(const Db& db) {
        Open(db);
        grid = form->StringGrid1;
        Key(themes, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cards);
    }
    TrainingSession& Session() { return grid->Session(); }
    // The grid row whose text (before its comment) is `first`.
    int RowOf(std::string_view first) {
        // Compares in row order and returns the first match, or -1 when no row's head equals
        // first.
        const auto& rows = Session().Rows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            if (HeadOf(rows[r].first) == first) return r;
        return -1;
    }
    // The row that answers the question now asked (row mode: the question row's first side).
    int RightRow() { return Session().QuestionRow(); }
    // A row not asked yet that does not answer the question.
    int WrongRow() {
        // Scans from row 0, so the lowest-numbered candidate is returned; -1 once every row other
        // than the right one is answered.
        for (int r = 0; r < Session().RowCount(); ++r)
            if (r != RightRow() && !Session().Row(r).answered) return r;
        return -1;
    }
    void ChooseByKeys(int row) {
        // Home puts the cursor on row 0 first, so the number of Down presses equals the target row
        // wherever the cursor stood after the previous answer.
        Key(grid, Qt::Key_Home);
        for (int r = 0; r < row; ++r) Key(grid, Qt::Key_Down);
        ASSERT_EQ(grid->currentRow(), row);
        // Return on the current row submits that row as the answer.
        Key(grid, Qt::Key_Return);
    }
    void ChooseByClick(int row) {
        // A click right after the start is not an answer. On a busy machine qWait can return
        // before it has handled the guard's overdue timer, so handle it before clicking.
        QTest::qWait(250);
        QCoreApplication::processEvents();
        // The click goes to the viewport at the centre of the row's column-0 cell, in viewport
        // coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 0)).center());
    }
    std::string Tag(int cardRow, std::string_view tag) {
        // Maps the card-list row to its line in the database before reading the tag, and returns a
        // copy of the value.
        return std::string(state.db.TagValue(state.db.CardLineOf(cardRow), tag));
    }
};

TEST_F(LearningGridTest, RowModeCardByKeysRecordsTheWrongAnswer) {
    // Three rows, so three questions; one wrong answer among them must give errors 1 and passed 1.
    OpenAndEnterCardList(Db().theme("Words", {.interval = "7", .increment = "7", .toLearn = "9"})
                             .card("animals", {"dog", "Hund", "cat", "Katze", "cow", "Kuh"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_FALSE(form->DBGrid2->isVisible());
    EXPECT_TRUE(form->ButtonX->isVisible());
    EXPECT_EQ(Session().RowCount(), 3);
    // The question is a second side; the label shows it.
    const std::string asked = Session().Rows()[Session().QuestionRow()].second;
    EXPECT_EQ(form->LabelTopWord->Text(), asked);

    ChooseByKeys(RightRow());
    EXPECT_TRUE(dialogs.messages.empty());
    // Only a wrong answer produces a message; it is recorded with caption "Don't !" and marked as
    // both an answer and wrong.
    ChooseByKeys(WrongRow());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_TRUE(dialogs.messages[0].answer && dialogs.messages[0].wrong);
    // The third right choice answers the last remaining question.
    ChooseByKeys(RightRow());
    // Both rows asked: the card list has the focus, the display stays until it is left.
    EXPECT_TRUE(grid->Training());
    // The key goes to whatever holds the focus now, which is the card list; leaving training is
    // what writes the tags and marks the database unsaved.
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(QApplication::focusWidget(), cards);
    EXPECT_EQ(Tag(0, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    EXPECT_EQ(Tag(0, tags::kErrors), "1");
    EXPECT_TRUE(state.db.UnsavedChanges());
    EXPECT_FALSE(form->ButtonX->isVisible());
    // The word label no longer shows the last question.
    EXPECT_NE(form->LabelTopWord->Text(), asked);
}

TEST_F(LearningGridTest, ErrorsFirstRunIsOfferedForErrorCardsOfARunThemeAndTakesThemFirst) {
    // Only "to go" carries a fifth value, and the errors-first run must start on it even though
    // "to be" comes first. Theme 1 has runOrder 0 and theme 2 has a card without that value.
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "1"})
                             .card("to be", {"sein#", "haben"}, "26.12.01", "1")
                             .card("to go", {"gehen#", "sehen"}, "26.12.01", "1", "2")
                             .theme("Listed in order", {.runOrder = "0"})
                             .card("a", {"a#", "b"}, "26.12.01", "1", "1")
                             .theme("No errors", {.runOrder = "1"})
                             .card("c", {"c#", "d"}, "26.12.12", "2"));
    QAction* command = form->Command("ActionEnterErr");
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
    ASSERT_TRUE(grid->Training());
    EXPECT_EQ(state.db.CurrentCardRow(), 1);  // the error card, not the first one
    // The command is disabled while training runs and enabled again once LeaveTraining returns.
    EXPECT_FALSE(command->isEnabled());
    grid->LeaveTraining();
    EXPECT_TRUE(command->isEnabled());
    // Neither the theme listed in order nor the theme without error cards offers the command.
    for (int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        themes->SelectRow(theme);
        EXPECT_FALSE(command->isEnabled());
    }
}

TEST_F(LearningGridTest, RowModeCardByClicksAllRightRaisesTheCount) {
    // The card starts with passed 3; two right answers and leaving by ButtonX must raise it to 4
    // and leave the errors tag empty.
    OpenAndEnterCardList(Db().theme("Words", {.interval = "7", .increment = "7", .toLearn = "9"})
                             .card("animals", {"dog", "Hund", "cat", "Katze"}, "26.01.01", "3"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ChooseByClick(RightRow());
    ChooseByClick(RightRow());
    EXPECT_TRUE(dialogs.messages.empty());
    QTest::mouseClick(form->ButtonX, Qt::LeftButton);
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(Tag(0, tags::kPassed), "4");
    EXPECT_EQ(Tag(0, tags::kErrors), "");
}

TEST_F(LearningGridTest, WholeCardRunByClicksWritesEveryCardAndShowsTheSummary) {
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "1"})
                             .card("to be", {"sein#", "haben"})
                             .card("to go", {"gehen#", "sehen"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    // With runOrder set, Return starts a run over the theme's cards rather than training on one
    // card only.
    ASSERT_TRUE(Session().RunGoing());
    // First card right, second wrong; the run ends after the second.
    const int first = state.db.CurrentCardRow();
    ChooseByClick(RowOf(first == 0 ? "sein" : "gehen"));
    ASSERT_TRUE(grid->Training());
    const int second = state.db.CurrentCardRow();
    EXPECT_NE(second, first);
    // The summary opens over the browse display.
    bool browseBehind = false;
    // whileShown runs while a dialog is open. For the summary, which has the theme's name as
    // caption, it records whether column 1 is visible again and the label no longer shows either
    // card's title.
    dialogs.whileShown = [&](const ScriptedDialogs::Shown& shown) {
        if (shown.caption == "Verbs")
            browseBehind = !grid->isColumnHidden(1) && form->LabelTopWord->Text() != "to go" &&
                           form->LabelTopWord->Text() != "to be";
    };
    ChooseByClick(RowOf(second == 0 ? "haben" : "sehen"));
    EXPECT_FALSE(grid->Training());
    EXPECT_TRUE(browseBehind);
    EXPECT_EQ(Tag(first, tags::kPassed), "1");
    EXPECT_EQ(Tag(first, tags::kErrors), "");
    EXPECT_EQ(Tag(second, tags::kPassed), "1");
    EXPECT_EQ(Tag(second, tags::kErrors), "1");
    // First comes the wrong answer's message, whose text is the second card's right row. Then
    // comes the summary: one card of two had errors, hence "1 (50%).".
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_EQ(dialogs.messages[0].text, second == 0 ? "sein" : "gehen");
    EXPECT_EQ(dialogs.messages[1].caption, "Verbs");
    EXPECT_TRUE(dialogs.messages[1].text.ends_with("1 (50%).")) << dialogs.messages[1].text;
}

TEST_F(LearningGridTest, TheSecondaryTimerCountsAnAnswerNotGivenInTimeAsWrong) {
    // Without a repetition schedule the theme's first number is the seconds for an answer.
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "1", .interval = "2"})
                             .card("to be", {"sein#", "haben"})
                             .card("to go", {"gehen#", "sehen"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    const int first = state.db.CurrentCardRow();
    grid->setFocus();
    ASSERT_TRUE(form->Timer2->isActive());
    // The timeout must record the answer as wrong, raise a "Don't !" message and write errors 1 on
    // the card that was asked.
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.messages.empty(); }, 10000));
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_EQ(Tag(first, tags::kErrors), "1");
}

TEST_F(LearningGridTest, WholeCardRunByKeysLeftEarlyKeepsTheAnswerGiven) {
    // runOrder 2 goes through the cards in list order, so card 0 is asked first and card 1 next.
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "2"})
                             .card("to be", {"sein#", "haben"})
                             .card("to go", {"gehen#", "sehen"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ChooseByKeys(RowOf("haben"));
    ASSERT_TRUE(grid->Training());
    EXPECT_EQ(state.db.CurrentCardRow(), 1);
    // Escape ends the run early. Card 0 keeps the wrong answer it got, card 1 gets no date, and
    // the theme summary is still shown.
    Key(grid, Qt::Key_Escape);
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(Tag(0, tags::kErrors), "1");
    EXPECT_EQ(Tag(1, tags::kDate), "");
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().caption, "Verbs");
}

TEST_F(LearningGridTest, ClosingTheWindowWhileTrainingKeepsTheAnswers) {
    OpenAndEnterCardList(Db().theme("Words").card("animals", {"dog", "Hund", "cat", "Katze", "cow", "Kuh"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ChooseByKeys(WrongRow());
    // Closing the window must record the unfinished session before the form goes.
    form->close();
    // One wrong row and the two rows never answered count as wrong.
    EXPECT_EQ(Tag(0, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(0, tags::kErrors), "3");
}

TEST_F(LearningGridTest, EnterOrEscLeavesAFinishedCardWhoseListIsOutOfView) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // The database is reopened on each pass, so the Escape pass does not start from the Return
        // pass's tags.
        OpenAndEnterCardList(Db().theme("Words").card("animals", {"dog", "Hund", "cat", "Katze"}));
        Key(cards, Qt::Key_Return);
        ChooseByKeys(RightRow());
        ChooseByKeys(RightRow());
        // Every row asked: the card list, out of view, has the keys.
        ASSERT_TRUE(grid->Training());
        ASSERT_EQ(QApplication::focusWidget(), cards);
        Key(cards, key);
        EXPECT_FALSE(grid->Training());
        EXPECT_EQ(QApplication::focusWidget(), cards);
        EXPECT_EQ(Tag(0, tags::kPassed), "1");
        // Neither key asks a question, so Escape does not discard the finished card's answers.
        EXPECT_TRUE(dialogs.questions.empty());
    }
}

TEST_F(LearningGridTest, OpeningAnotherDatabaseWhileTrainingRecordsTheCardWhereItBelongs) {
    OpenAndEnterCardList(
        Db().theme("Words").card("animals", {"dog", "Hund", "cat", "Katze", "cow", "Kuh"}));
    // The other database has a card on the very same line.
    const std::filesystem::path other = folder.path() / "Other.tl";
    folder.Write("Other.tl", Db().theme("Other")
                                 .card("colours", {"red", "rot", "blue", "blau", "green", "gruen"})
                                 .fileBytes());
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ChooseByKeys(WrongRow());
    // The file chooser is replaced to return Other.tl, and three Yes answers are queued for the
    // questions that opening asks.
    form->ChooseDatabaseFile = [other](bool) { return QString::fromStdString(other.string()); };
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    form->Command("nmOpenBaseClick")->trigger();
    EXPECT_FALSE(grid->Training());
    ASSERT_EQ(state.databasePath, other);
    // Tag(0) now reads the other database's card, which shares the line number and must not carry
    // the training's date.
    EXPECT_EQ(Tag(0, tags::kDate), "");
    // Saving writes the open database. The searches show that the training's record reached the
    // first database's file and not Other.tl.
    form->Command("nmCtrlS")->trigger();
    EXPECT_EQ(folder.Read("Other.tl").find("\r\nД:26"_cp1251), std::string::npos);
    EXPECT_NE(folder.Read("DBEngl.tl").find("\r\nО:3\r\n"_cp1251), std::string::npos);
}

TEST_F(LearningGridTest, CardsWithoutRowsOpenTheEditorAndUnchangedLeaveAtOnce) {
    // The card has no rows, so Return opens the editor with the theme's five grid rows instead of
    // training.
    OpenAndEnterCardList(Db().theme("Empty", {.gridRows = "5"}).card("nothing"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(grid->rowCount(), 5);
    // Escape with nothing edited leaves at once, with no question, no unsaved change and no date
    // written.
    Key(grid, Qt::Key_Escape);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(grid->Training());
    EXPECT_FALSE(state.db.UnsavedChanges());
    EXPECT_EQ(QApplication::focusWidget(), cards);
    EXPECT_EQ(Tag(0, tags::kDate), "");
}

TEST_F(LearningGridTest, WordLabelIsTallerInTrainingAndShorterOverATranscription) {
    OpenAndEnterCardList(Db().theme("Words")
                             .card("plain", {"dog", "Hund"})
                             .card("transcribed", {"dog", "Hund [hunt]"}));
    struct Case {
        int card;
        int height;
    } cases[] = {{0, 68}, {1, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        cards->SelectRow(c.card);
        Key(cards, Qt::Key_Return);
        ASSERT_TRUE(grid->Training());
        // Pending layout events run first, so the heights read are the settled ones.
        QApplication::processEvents();
        EXPECT_EQ(form->LabelTopWord->height(), c.height);
        EXPECT_EQ(form->LabelPhone->isVisible(), c.height == 50);
        Key(grid, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(form->LabelTopWord->height(), 24);
    }
}

TEST_F(LearningGridTest, MenuShortcutsRestDuringTrainingAndComeBackAfter) {
    // The language files are copied so that state.texts has real captions to compare against.
    CopyLanguageFiles();
    OpenAndEnterCardList(Db().theme("Words").card("animals", {"dog", "Hund", "cat", "Katze"}));
    // Converts a language text's bytes to the QString form that action captions use.
    auto text = [this](int key) { return FromBytes(state.texts.Text(key)); };
    auto word = [this] { return form->LabelTopWord->Text(); };
    QAction* enter = form->findChild<QAction*>(QStringLiteral("NM_Enter"));
    QAction* swap = form->findChild<QAction*>(QStringLiteral("NMItem_Nashi"));
    ASSERT_TRUE(enter && swap);
    // The label's text must exist, or the label comparisons below would pass on empty strings.
    ASSERT_FALSE(state.texts.Text(400).empty());
    ASSERT_FALSE(state.settings.columnSwap);
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    // In training the Enter command shows text 46 and keeps its shortcut; after leaving it shows
    // text 30.
    EXPECT_EQ(enter->text(), text(46));
    EXPECT_FALSE(enter->shortcut().isEmpty());  // the one key left: it leaves training
    // F4 is the swap command's shortcut; in training the key does nothing.
    Key(grid, Qt::Key_F4);
    EXPECT_FALSE(state.settings.columnSwap);
    Key(grid, Qt::Key_Escape);
    ASSERT_FALSE(grid->Training());
    EXPECT_EQ(enter->text(), text(30));
    EXPECT_EQ(word(), std::string(state.texts.Text(400)));
    // Afterwards F4 swaps the columns; the label and the command say which way they go now.
    struct Step {
        bool swapped;
        int label, caption;
    } steps[] = {{true, 401, 42}, {false, 400, 43}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        // Pressed on the card list, outside training, where the shortcut is live.
        Key(cards, Qt::Key_F4);
        EXPECT_EQ(state.settings.columnSwap, step.swapped);
        EXPECT_EQ(word(), std::string(state.texts.Text(step.label)));
        EXPECT_EQ(swap->text(), text(step.caption));
    }
}

TEST_F(LearningGridTest, ColumnZeroKeepsTheWidthTheUserDraggedItTo) {
    OpenAndEnterCardList(Db().theme("Words").card("animals", {"dog", "Hund", "cat", "Katze"}));
    // Both columns start at half of the grid width less 8; for example, a width of 400 gives (400
    // - 8) / 2 = 196 each.
    const int half = (grid->width() - 8) / 2;
    EXPECT_EQ(grid->columnWidth(0), half);
    EXPECT_EQ(grid->columnWidth(1), half);
    QWidget* area = grid->viewport();
    const int y = grid->rowViewportPosition(2) + 3;
    // Pressing at x = half inside row 2 catches the border between the columns. Dragging 40 to the
    // right widens column 0 by 40, and column 1 takes the rest of the viewport.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(half, y));
    QTest::mouseMove(area, QPoint(half + 40, y));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(half + 40, y));
    EXPECT_EQ(grid->columnWidth(0), half + 40);
    EXPECT_EQ(grid->columnWidth(1), area->width() - half - 40);
    // A wider window widens column 1 only; training spans the grid and leaves the width.
    form->resize(form->width() + 100, form->height());
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(0), half + 40);
    EXPECT_EQ(grid->columnWidth(1), area->width() - half - 40);
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    // Training spreads column 0 over the whole viewport, and leaving training restores the dragged
    // width.
    EXPECT_EQ(grid->columnWidth(0), area->width());
    Key(grid, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(0), half + 40);
}

TEST_F(LearningGridTest, MouseInTheEdgeZonesPagesThroughALongCard) {
    std::vector<std::string> texts;
    for (int i = 0; i < 30; ++i) {
        texts.push_back("w" + std::to_string(i));
        texts.push_back("t" + std::to_string(i));
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    OpenAndEnterCardList(Db().theme("Words").card("many", views));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    QApplication::processEvents();  // the training layout settles
    QWidget* area = grid->viewport();
    // The rows in view, taking every row to be as tall as row 0.
    const int page = area->height() / grid->rowHeight(0);  // the rows in view
    ASSERT_EQ(grid->currentRow(), 0);
    const int x = area->width() / 2, bottom = area->height() - 2, top = 1;
    struct Move {
        int y;
        int row;
    } moves[] = {{bottom, page}, {bottom - 1, 29}, {top + 1, 29 - page}, {top, 0}};
    for (const auto& move : moves) {
        QTest::mouseMove(area, QPoint(x, move.y));
        EXPECT_EQ(grid->currentRow(), move.row) << move.y;
    }
    // Between the zones the row under the pointer is chosen.
    const int middle = grid->rowViewportPosition(3) + grid->rowHeight(0) / 2;
    QTest::mouseMove(area, QPoint(x, middle));
    EXPECT_EQ(grid->currentRow(), 3);
}

TEST_F(LearningGridTest, ALearnedCardGoesToTheTrashAndTheCardThatTakesItsPlaceKeepsItsState) {
    // Every recorded card is learned (D 1) and removed without a question. The run goes in list
    // order over the cards never repeated: "to see" does not follow "to be", so it stops there.
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "2", .toLearn = "1", .remove = "1"})
                             .card("to be", {"sein#", "haben"})
                             .card("to go", {"gehen#", "sehen"}, "26.01.01", "1")
                             .card("to see", {"sehen#", "gehen"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ASSERT_EQ(state.db.CurrentCardRow(), 0);
    // One right answer records "to be" as learned. With remove set, it is moved to the trash
    // without a question, and the run stops because "to see" does not follow it.
    ChooseByClick(RowOf("sein"));
    EXPECT_FALSE(grid->Training());
    ASSERT_EQ(state.db.CardCount(), 2);
    // The rows shift up, so row 0 is now "to go", and its date and passed tags must still be its
    // own.
    EXPECT_EQ(state.db.CardTitleAt(0), "to go");
    EXPECT_EQ(state.db.CardTitleAt(1), "to see");
    EXPECT_EQ(Tag(0, tags::kDate), "26.01.01");
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    EXPECT_EQ(form->DBGrid2->RowCount(), 2);
    // The removed card is written into the Trash folder as to_be.tls, with the title's blank
    // turned into an underscore.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Trash" / "to_be.tls"));
    EXPECT_TRUE(state.db.UnsavedChanges());
}

}  // namespace
}  // namespace tamarel::testing
