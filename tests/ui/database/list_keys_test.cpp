// The keys of the theme list and the card list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>

#include "lists_fixture.h"

namespace tamarel {
namespace {

using testing::Db;

class ListKeysTest : public testing::ListsFixture {
  protected:
    // Themes are "A" at row 0 with cards a1 to a3, "B" at row 1 with one card, and "C" at row 2
    // with none.
    void OpenThreeThemes() {
        Open(Db().theme("A").card("a1").card("a2").card("a3").theme("B").card("b1").theme("C"));
    }
};

TEST_F(ListKeysTest, LeftAndRightMoveAsUpAndDownInBothLists) {
    OpenThreeThemes();
    struct Case {
        const char* name;
        ListGrid* list;
        Qt::Key key;
        int row;
    } cases[] = {
        {"theme list, Right", themes, Qt::Key_Right, 1},
        {"theme list, Down", themes, Qt::Key_Down, 2},
        {"theme list, Left", themes, Qt::Key_Left, 1},
        {"theme list, Up", themes, Qt::Key_Up, 0},
        {"card list, Right", cards, Qt::Key_Right, 1},
        {"card list, Down", cards, Qt::Key_Down, 2},
        {"card list, Left", cards, Qt::Key_Left, 1},
        {"card list, Up", cards, Qt::Key_Up, 0},
    };
    // The cases run in order without a reset: Right, Down, Left and Up take each list from row 0
    // to 1, 2, 1 and back to 0. The card list can be focused directly because theme "A", with
    // three cards, is current.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.list->setFocus();
        Key(c.list, c.key);
        EXPECT_EQ(c.list->CurrentRow(), c.row);
    }
}

TEST_F(ListKeysTest, TabEnterAndSpaceHandTheThemeToItsFirstCardOrTrainOverIt) {
    OpenThreeThemes();
    QSignalSpy themeRuns(themes, &ThemeList::TrainingRequested);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool run;
    } cases[] = {{Qt::Key_Tab, {}, false},
                 {Qt::Key_Return, {}, false},
                 {Qt::Key_Space, {}, false},
                 {Qt::Key_Enter, Qt::KeypadModifier, false},
                 {Qt::Key_Return, Qt::ShiftModifier, true},
                 {Qt::Key_Space, Qt::ShiftModifier, true},
                 {Qt::Key_Backtab, Qt::ShiftModifier, true}};
    // Each case starts from the theme list with card row 2 selected. Finding row 0 afterwards
    // shows that the hand-over lands on the first card, not on the row left before.
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        themes->setFocus();
        cards->SelectRow(2);
        themeRuns.clear();
        Key(themes, c.key, c.modifiers);
        // Only the Shift combinations, Shift+Backtab among them, also ask the theme list for a
        // training run. The plain keys and keypad Enter only move focus.
        EXPECT_EQ(themeRuns.size(), c.run ? 1 : 0);
        // A card without rows opens in the editor; left unchanged, it comes back to the card
        // list.
        if (form->StringGrid1->Editing()) Key(form->StringGrid1, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), cards);
        EXPECT_EQ(cards->CurrentRow(), 0);
    }
}

TEST_F(ListKeysTest, TabEnterAndSpaceInTheCardListTrainFromTheCard) {
    OpenThreeThemes();
    Key(themes, Qt::Key_Tab);
    QSignalSpy runs(cards, &CardList::TrainingRequested);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool practice;
    } cases[] = {{Qt::Key_Tab, {}, false},
                 {Qt::Key_Return, {}, false},
                 {Qt::Key_Space, {}, false},
                 {Qt::Key_Return, Qt::ShiftModifier, true},
                 {Qt::Key_Space, Qt::ShiftModifier, true}};
    // In the card list every key asks for training exactly once. The first argument is true only
    // with Shift, and focus must come back to the card list afterwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        runs.clear();
        Key(cards, c.key, c.modifiers);
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0][0].toBool(), c.practice);
        if (form->StringGrid1->Editing()) Key(form->StringGrid1, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), cards);
    }
}

TEST_F(ListKeysTest, EscLeavesTheCardListAndThenClosesTheWindow) {
    OpenThreeThemes();
    Key(themes, Qt::Key_Tab);
    // The first Escape only leaves the card list, and the window stays visible.
    Key(cards, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), themes);
    EXPECT_TRUE(form->isVisible());
    // With askBeforeQuit set and one Yes queued as the answer, the second Escape must ask exactly
    // one question and then close the window.
    state.settings.askBeforeQuit = true;
    dialogs.answers = {Answer::Yes};
    Key(themes, Qt::Key_Escape);
    EXPECT_EQ(dialogs.questions.size(), 1u);  // asked as the close box asks
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ListKeysTest, HomeAndEndSelectTheFirstAndTheLastRow) {
    Db db;
    db.theme("A");
    // Theme "A" gets 30 cards, so its last card row is 29, and themes "B" to "D" make the last
    // theme row 3.
    for (int i = 0; i < 30; ++i) db.card("w" + std::to_string(i));
    db.theme("B").theme("C").theme("D");
    Open(db);
    struct Case {
        const char* name;
        ListGrid* list;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        std::pair<int, int> selected;
    } cases[] = {
        {"card list, End", cards, Qt::Key_End, {}, 29, {29, 29}},
        {"card list, Home", cards, Qt::Key_Home, {}, 0, {0, 0}},
        {"card list, Ctrl+End", cards, Qt::Key_End, Qt::ControlModifier, 29, {29, 29}},
        {"card list, Ctrl+Home", cards, Qt::Key_Home, Qt::ControlModifier, 0, {0, 0}},
        {"card list, Shift+End", cards, Qt::Key_End, Qt::ShiftModifier, 29, {0, 29}},
        {"theme list, End", themes, Qt::Key_End, {}, 3, {3, 3}},
        {"theme list, Home", themes, Qt::Key_Home, {}, 0, {0, 0}},
        {"theme list, Shift+End", themes, Qt::Key_End, Qt::ShiftModifier, 3, {0, 3}},
    };
    // The cases run in order, so each Shift+End starts from row 0, the row Home left current. The
    // selection then runs from 0 to the last row: {0, 29} for cards and {0, 3} for themes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.list->setFocus();
        Key(c.list, c.key, c.modifiers);
        EXPECT_EQ(c.list->CurrentRow(), c.row);
        EXPECT_EQ(c.list->SelectedRows(), c.selected);
    }
}

TEST_F(ListKeysTest, TypedLetterJumpsToTheNextRowOnItsKeyInEitherLayout) {
    // Theme rows from 0 are "Apples", "Quince", "Груши", "Йогурт" and "Персики". The cards of
    // "Персики" from 0 are "quick", "apple", "йод", "queen", "Фара" and "(q)".
    Open(Db().theme("Apples")
             .theme("Quince")
             .theme("Груши")
             .theme("Йогурт")
             .theme("Персики")
             .card("quick")
             .card("apple")
             .card("йод")
             .card("queen")
             .card("Фара")
             .card("(q)"));
    struct Case {
        const char* name;
        ListGrid* list;
        const char* text;
        int row;
    } cases[] = {
        {"Latin letter, Latin word", themes, "q", 1},
        {"Latin letter on a Cyrillic word's key", themes, "q", 3},
        {"Cyrillic letter, Cyrillic word", themes, "п", 4},
        {"Cyrillic letter on a Latin word's key", themes, "ф", 0},
        {"no theme on that key", themes, "z", 0},
        {"card list from its first card", cards, "q", 2},
        {"card list, Cyrillic key of a Latin word", cards, "й", 3},
        {"card list wraps to the start", cards, "Й", 0},
        {"a parenthesis never jumps", cards, "(", 0},
    };
    // The cases run in order, and each search starts after the current row. In the theme list, "q"
    // goes from 0 to "Quince" at 1 and then to "Йогурт" at 3, since Й sits on the Q key of the
    // Russian layout; "ф" wraps to "Apples" because Ф shares the A key. In the card list, "q" from
    // "quick" finds "йод" at 2, "й" then finds "queen" at 3, and "Й" passes over "Фара" and "(q)"
    // to wrap to row 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The card list is entered only once, on "Персики", at the first card case. Later card
        // cases continue from the row the previous case left.
        if (c.list == cards && QApplication::focusWidget() != cards) {
            themes->SelectRow(4);
            Key(themes, Qt::Key_Tab);
        }
        Type(c.list, QString::fromUtf8(c.text));
        EXPECT_EQ(c.list->CurrentRow(), c.row);
    }
}

TEST_F(ListKeysTest, EditingKeysGoToTheEditingCommands) {
    OpenThreeThemes();
    QSignalSpy themeKeys(themes, &ListGrid::EditingKeyPressed);
    QSignalSpy cardKeys(cards, &ListGrid::EditingKeyPressed);
    struct Case {
        ListGrid* list;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool dispatched;
    } cases[] = {
        {themes, Qt::Key_F2, {}, true},
        {themes, Qt::Key_Insert, {}, true},
        {themes, Qt::Key_Insert, Qt::AltModifier, true},
        {themes, Qt::Key_Delete, {}, true},
        {themes, Qt::Key_P, Qt::ControlModifier, true},
        {themes, Qt::Key_B, Qt::ShiftModifier, true},
        {themes, Qt::Key_B, Qt::AltModifier, false},  // left to the menus
        {themes, Qt::Key_B, {}, false},               // a first-letter jump
        {cards, Qt::Key_F7, {}, true},
        {cards, Qt::Key_Insert, Qt::AltModifier, true},
        {cards, Qt::Key_X, Qt::AltModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        c.list->setFocus();
        themeKeys.clear();
        cardKeys.clear();
        // The settings dialog that Insert and F2 open in the theme list, the search window
        // that F7 opens and the print dialog of Ctrl+P are closed at once.
        if ((c.list == themes && (c.key == Qt::Key_Insert || c.key == Qt::Key_F2)) ||
            c.key == Qt::Key_F7 || c.key == Qt::Key_P) {
            // The zero-delay timer fires inside the event loop of the modal dialog that the key
            // opens and rejects that dialog, so Key returns and the case can go on. If no modal
            // dialog is up when it fires, it does nothing.
            QTimer::singleShot(0, [] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        }
        Key(c.list, c.key, c.modifiers);
        QSignalSpy& spy = c.list == themes ? themeKeys : cardKeys;
        // The count is asserted so that spy[0] below is read only when an emission exists. Only
        // the spy of the pressed list is checked; a dispatched key carries that list's Kind and
        // its Qt key code.
        ASSERT_EQ(spy.size(), c.dispatched ? 1 : 0);
        if (!c.dispatched) continue;
        EXPECT_EQ(spy[0][0].value<ListKind>(), c.list->Kind());
        EXPECT_EQ(spy[0][1].toInt(), c.key);
    }
}

TEST_F(ListKeysTest, ModifierCombinationsRunTheirCommands) {
    OpenThreeThemes();
    struct Case {
        Qt::Key key;
        std::vector<const char*> commands;
    } cases[] = {{Qt::Key_S, {"ActionSave"}},
                 {Qt::Key_T, {"ActionBook"}},
                 {Qt::Key_I, {"ActionStat", "NM_SetupClick"}},
                 {Qt::Key_W, {"ActionOrder"}}};
    // Both lists take every Ctrl combination. char(c.key) gives the letter for the trace because
    // Qt's key codes for A to Z equal their ASCII codes.
    for (ListGrid* list : {static_cast<ListGrid*>(themes), static_cast<ListGrid*>(cards)}) {
        list->setFocus();
        for (const auto& c : cases) {
            SCOPED_TRACE(list->objectName().toStdString() + " Ctrl+" + char(c.key));
            // A QSignalSpy is a QObject and can be neither copied nor moved, so the spies are held
            // by unique_ptr.
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            for (const char* command : c.commands) {
                form->Command(command)->setEnabled(true);
                spies.push_back(
                    std::make_unique<QSignalSpy>(form->Command(command), &QAction::triggered));
            }
            // The settings dialog that Ctrl+I opens is closed again at once.
            if (c.key == Qt::Key_I) {
                QTimer::singleShot(0, [] {
                    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        dialog->reject();
                });
            }
            Key(list, c.key, Qt::ControlModifier);
            for (const auto& spy : spies) EXPECT_EQ(spy->size(), 1);
        }
    }
}

TEST_F(ListKeysTest, AltWithUpOrDownMovesTheSelectedRows) {
    OpenThreeThemes();
    // Argument 1 of MoveRequested is the step. Argument 2 tells whether the text between cards
    // moves too, which Ctrl adds.
    QSignalSpy moves(themes, &ListGrid::MoveRequested);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
        bool textBetweenCards;
        int row;  // the current theme follows the moved rows
    } cases[] = {{Qt::Key_Up, Qt::AltModifier, -1, false, 0},  // the first theme stays
                 {Qt::Key_Down, Qt::AltModifier, 1, false, 1},
                 {Qt::Key_Right, Qt::AltModifier, 1, false, 2},
                 {Qt::Key_Up, Qt::AltModifier | Qt::ControlModifier, -1, true, 2},
                 {Qt::Key_Down, Qt::AltModifier | Qt::ControlModifier, 1, true, 2}};
    // Starting from row 0, Alt+Up on the first theme still asks for a move of -1 but keeps row 0
    // current. Alt+Down and then Alt+Right, which moves as Down, bring the current theme to row 2,
    // and the Ctrl+Alt pair leaves it there.
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        moves.clear();
        Key(themes, c.key, c.modifiers);
        ASSERT_EQ(moves.size(), 1);
        EXPECT_EQ(moves[0][1].toInt(), c.step);
        EXPECT_EQ(moves[0][2].toBool(), c.textBetweenCards);
        EXPECT_EQ(themes->CurrentRow(), c.row);
    }
    moves.clear();
    // Alt together with Shift is no move key, so no signal is emitted at all.
    Key(themes, Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(moves.size(), 0);
}

TEST_F(ListKeysTest, CtrlASelectsEveryRowOfTheFocusedList) {
    OpenThreeThemes();
    // Ctrl+A selects themes 0 to 2 and leaves the last one, "C", current. Since "C" has no cards,
    // the model's card count is 0.
    Key(themes, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(themes->SelectedRows(), std::make_pair(0, 2));
    EXPECT_EQ(state.db.ThemeRow(), 2);  // the last theme is current, its cards are listed
    EXPECT_EQ(state.db.CardCount(), 0);
    // Row 0 is selected again before Tab so that the card list holds the three cards of "A" for
    // its own Ctrl+A.
    themes->SelectRow(0);
    Key(themes, Qt::Key_Tab);
    Key(cards, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(cards->SelectedRows(), std::make_pair(0, 2));
}

}  // namespace
}  // namespace tamarel
