// The card list at its ends, with few cards, after a big theme, and without any theme; the
// mouse in both lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include "lists_fixture.h"
#include "model/shell/settings_file.h"

namespace tamarel {
namespace {

using testing::Db;

// Appends a theme called name followed by cards numbered from zero, so ThemeOf(Db(), "w", 5) holds
// theme "w" with cards "w0" to "w4". The builder is taken and returned by value, so nested calls
// add their themes in order, the inner one first.
Db ThemeOf(Db db, const char* name, int cards) {
    db.theme(name);
    for (int i = 0; i < cards; ++i) db.card(std::string(name) + std::to_string(i));
    return db;
}

class ListFaultsTest : public testing::ListsFixture {};

// Each case starts on the fifth and last card, row 4. Any move past the end would show as a
// changed row or as a word label other than "w4".
TEST_F(ListFaultsTest, KeysPastTheLastCardStayOnIt) {
    Open(ThemeOf(Db(), "w", 5));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{Qt::Key_Down, {}},
                 {Qt::Key_Right, {}},
                 {Qt::Key_PageDown, {}},
                 {Qt::Key_End, {}},
                 {Qt::Key_End, Qt::ControlModifier}};
    // Tab hands the theme list over to its card list once. The cases then stay inside the card
    // list and each one resets the row with SelectRow.
    Key(themes, Qt::Key_Tab);
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        cards->SelectRow(4);
        Key(cards, c.key, c.modifiers);
        EXPECT_EQ(cards->CurrentRow(), 4);
        EXPECT_EQ(WordLabel(), QStringLiteral("w4"));
    }
    // A click below the last card selects nothing either.
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      QPoint(20, cards->viewport()->height() - 3));
    // The click lands three pixels above the viewport's bottom edge, below the five rows, and must
    // leave row 4 and its word in place.
    EXPECT_EQ(cards->CurrentRow(), 4);
    EXPECT_EQ(WordLabel(), QStringLiteral("w4"));
}

// Theme row 0 holds three cards and row 1 holds a hundred. Returning to row 0 last checks that the
// bar hides again after the long theme, not only that it starts out hidden.
TEST_F(ListFaultsTest, ScrollBarFitsTheCardsOfTheTheme) {
    Open(ThemeOf(ThemeOf(Db(), "few", 3), "many", 100));
    struct Case {
        int theme;
        bool scrolls;
    } cases[] = {{0, false}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        themes->SelectRow(c.theme);
        Key(themes, Qt::Key_Tab);
        // Events are processed so the scroll range and the bar's visibility are updated before
        // they are read.
        QApplication::processEvents();
        EXPECT_EQ(cards->verticalScrollBar()->maximum() > 0, c.scrolls);
        EXPECT_EQ(cards->verticalScrollBar()->isVisible(), c.scrolls);
        Key(cards, Qt::Key_Escape);
    }
}

// The 300-card theme is entered and scrolled to its end first. The assertion confirms it really
// scrolled, so the zero offset checked later comes from the switch and not from a list that never
// moved.
TEST_F(ListFaultsTest, SmallThemeAfterABigOneShowsItsCard) {
    Open(ThemeOf(ThemeOf(Db(), "big", 300), "small", 1));
    Key(themes, Qt::Key_Tab);
    Key(cards, Qt::Key_End);
    ASSERT_GT(cards->verticalScrollBar()->value(), 0);
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"from the theme list",
         [&] {
             Key(cards, Qt::Key_Escape);
             Key(themes, Qt::Key_Down);
         }},
        {"in the card list", [&] { Key(themes, Qt::Key_Tab); }},
    };
    // The cases share one window and run in order: the first moves to the one-card theme from the
    // theme list, and the second then enters its card list. Both times the offset must be back at
    // 0 with "small0" in view.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(cards->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(cards->viewport()->rect().contains(RowCentre(cards, 0)));
        EXPECT_EQ(Shown(cards, 0), QStringLiteral("small0"));
    }
}

TEST_F(ListFaultsTest, FrozenCardListDoesNotScroll) {
    Open(ThemeOf(Db(), "big", 300));
    // A wheel turn of -480 eighths of a degree, four notches downward, goes to a card list that
    // was never entered after Open. With 300 cards it must neither scroll nor show its bar.
    QWheelEvent wheel(QPointF(20, 20), cards->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -480), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cards->viewport(), &wheel);
    EXPECT_EQ(cards->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(cards->verticalScrollBar()->isVisible());
}

TEST_F(ListFaultsTest, WithoutThemesTheCardListCannotBeEntered) {
    // The database file is written with no bytes, so the test runs without any theme.
    Open(std::string());
    EXPECT_EQ(form->StatusPanel0->text(), QString());
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"Tab", [&] { Key(themes, Qt::Key_Tab); }},
        {"Enter", [&] { Key(themes, Qt::Key_Return); }},
        {"a click",
         [&] { QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, QPoint(20, 10)); }},
        {"the focus given", [&] { cards->setFocus(); }},
    };
    // Every way into the card list tried here (keys, a click and a direct setFocus) must leave
    // focus and activity with the theme list and keep the first status panel blank.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), themes);
        EXPECT_TRUE(themes->IsActive());
        EXPECT_FALSE(cards->IsActive());
        EXPECT_EQ(form->StatusPanel0->text(), QString());
    }
}

// Theme "a" has four cards and "b" has two. The cases run in sequence, so the Shift case extends
// from row 3, the row the right click made current, and yields the pair {1, 3}.
TEST_F(ListFaultsTest, PressingAMouseButtonSelectsTheRowAtOnce) {
    Open(ThemeOf(ThemeOf(Db(), "a", 4), "b", 2));
    struct Case {
        const char* name;
        ListGrid* list;
        int row;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        std::pair<int, int> selected;
    } cases[] = {
        {"a frozen card list is entered at the row clicked", cards, 2, Qt::LeftButton, {}, {2, 2}},
        {"a right click selects before the menu", cards, 3, Qt::RightButton, {}, {3, 3}},
        {"Shift extends the selection", cards, 1, Qt::LeftButton, Qt::ShiftModifier, {1, 3}},
        {"theme list", themes, 1, Qt::RightButton, {}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row, selection and focus are checked after the press but before the release, so the
        // selection must not wait for the click to end.
        QTest::mousePress(c.list->viewport(), c.button, c.modifiers, RowCentre(c.list, c.row));
        EXPECT_EQ(c.list->CurrentRow(), c.row);
        EXPECT_EQ(c.list->SelectedRows(), c.selected);
        EXPECT_EQ(QApplication::focusWidget(), c.list);
        QTest::mouseRelease(c.list->viewport(), c.button, c.modifiers, RowCentre(c.list, c.row));
        // A right press may leave the popup menu open. It is closed so that the next press reaches
        // the list.
        if (form->PopupMenu1->isVisible()) form->PopupMenu1->close();
    }
}

TEST_F(ListFaultsTest, DoubleClicksEnterTheCardsAndTrain) {
    Open(ThemeOf(ThemeOf(Db(), "a", 4), "b", 2));
    QSignalSpy runs(cards, &CardList::TrainingRequested);
    // A double click on theme row 1 enters the cards of "b" without asking for training.
    QTest::mouseDClick(themes->viewport(), Qt::LeftButton, {}, RowCentre(themes, 1));
    EXPECT_EQ(QApplication::focusWidget(), cards);
    EXPECT_EQ(Shown(cards, 0), QStringLiteral("b0"));
    EXPECT_EQ(runs.size(), 0);
    // A double click on card row 1 makes that row current and asks for training once, with the
    // first argument false, as the unshifted keys do in the keys tests.
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, RowCentre(cards, 1));
    EXPECT_EQ(cards->CurrentRow(), 1);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_FALSE(runs[0][0].toBool());
}

TEST_F(ListFaultsTest, StatusBarNamesTheTypeOfTheCurrentCard) {
    // The language file is copied into the test folder, and settings are saved before Open with no
    // greeting and with "DBEngl.tl" as the database, which is the same file Open writes.
    std::filesystem::copy_file(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / "TL2.lng",
                               folder / "TL2.lng");
    Settings saved;
    saved.greetingDuration = 0;
    saved.databasePath = "DBEngl.tl";
    saved.interfaceLanguage = 1;
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    Open(Db().theme("Plain")
             .card("a")
             .card("b#t")
             .theme("Shuffled", {.runOrder = "2"})
             .card("c")
             .theme("Book#en.txt#ru.txt")
             .card("d"));
    // Each case picks a theme row and a card row. The second status panel's caption and whether
    // ActionSpell is enabled must follow that card: "b#t" in "Plain" reads "Phrases shuffled",
    // while "a" reads "Words on schedule".
    struct Case {
        int theme, card;
        const char* type;
        bool spelling;
    } cases[] = {{0, 0, "Words on schedule", true},
                 {0, 1, "Phrases shuffled", false},
                 {1, 0, "Phrases in list order", false},
                 {2, 0, "Book with translation", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        themes->setFocus();
        themes->SelectRow(c.theme);
        cards->setFocus();
        cards->SelectRow(c.card);
        EXPECT_EQ(form->StatusPanel1->text(), QString::fromUtf8(c.type));
        // Processing events lets the panel take its new width before the caption is measured
        // against it in the panel's own font.
        QCoreApplication::processEvents();
        EXPECT_GE(form->StatusPanel1->width(),
                  form->StatusPanel1->fontMetrics().horizontalAdvance(form->StatusPanel1->text()))
            << "the whole caption is shown";
        EXPECT_EQ(form->Command("ActionSpell")->isEnabled(), c.spelling);
    }
}

}  // namespace
}  // namespace tamarel
