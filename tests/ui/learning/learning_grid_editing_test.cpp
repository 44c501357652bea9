// The learning grid's editing state, driven by keys as a user types.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/learning/card_rows.h"
#include "platform/keyboard_layout.h"
#include "ui/database/lists_fixture.h"
#include "ui/learning/learning_grid.h"

namespace tamarel::testing {
namespace {

class LearningGridEditingTest : public ListsFixture {
  protected:
    LearningGrid* grid = nullptr;
    std::vector<char> sounds;

    void OpenAndEnterCardList(const Db& db) {
        Open(db);
        grid = form->StringGrid1;
        grid->host.PlaySound = [this](char code) { sounds.push_back(code); };
        Key(themes, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cards);
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Typed into whatever has the focus: the grid, or the cell editor it opened.
    static void TypeText(const char* utf8) {
        const QString text = QString::fromUtf8(utf8);
        for (QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClicks(Focused(), QString(c));
                continue;
            }
            // A letter without a Qt key of its own comes with its Unicode value as the key.
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, Focused(), key, QString(c), Qt::NoModifier);
        }
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Focused(), key, modifiers);
        QApplication::processEvents();
    }
    std::vector<CardRow> CardRows(int cardRow) {
        return ReadCardRows(state.db, state.db.CardLineOf(cardRow));
    }
    std::string Tag(int cardRow, std::string_view tag) {
        return std::string(state.db.TagValue(state.db.CardLineOf(cardRow), tag));
    }
    std::string Cell(int row, int column) {
        const EditorRows rows = grid->EditorRowsShown();
        return column == 0 ? rows[row].first : rows[row].second;
    }
};

// A new card from Insert, typed row by row; a row moved and one deleted; kept, saved, and read
// again by a new start of the program.
TEST_F(LearningGridEditingTest, ANewCardTypedInTheGridIsKeptSavedAndReadAgain) {
    OpenAndEnterCardList(Db().theme("Words").card("first", {"a", "b"}, "20.01.01", "3"));
    dialogs.texts.push_back("animals");
    Key(cards, Qt::Key_Insert);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(grid->rowCount(), 20);
    EXPECT_FALSE(cards->isVisible());
    TypeText("dog");
    Press(Qt::Key_Tab);
    TypeText("Hund");
    Press(Qt::Key_Return);
    TypeText("cat");
    Press(Qt::Key_Tab);
    TypeText("Katze№ё");  // the numero sign, on the "#" key of a Russian keyboard
    Press(Qt::Key_Return);
    TypeText("cow");
    Press(Qt::Key_Tab);
    TypeText("Kuh");
    Press(Qt::Key_Return);
    // Esc in an open cell keeps its text and asks; Cancel edits on.
    dialogs.answers.push_back(Answer::Closed);
    Press(Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 2u);
    dialogs.questions.clear();
    EXPECT_TRUE(grid->Editing());
    EXPECT_EQ(Focused(), grid);
    grid->setCurrentCell(2, 0);
    Press(Qt::Key_Up, Qt::AltModifier);  // cow above cat
    EXPECT_EQ(grid->currentRow(), 1);
    grid->setCurrentCell(0, 1);
    Press(Qt::Key_Delete, Qt::AltModifier);  // dog goes
    EXPECT_EQ(Cell(0, 0), "cow");
    dialogs.answers.push_back(Answer::Yes);
    Press(Qt::Key_Escape);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].buttons, QuestionButtons::YesNoCancel);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(Focused(), cards);
    const int row = state.db.CurrentCardRow();
    EXPECT_EQ(Tag(row, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(row, tags::kPassed), "");
    form->Command("nmCtrlS")->trigger();
    EXPECT_FALSE(state.db.UnsavedChanges());

    Database saved(clock);
    saved.ReplaceLines(BaseLines::FromFileBytes(folder.Read("DBEngl.tl")));
    saved.SelectThemeRow(0);
    saved.RefreshViews(true);
    const std::vector<CardRow> expected = {{"cow", "Kuh"}, {"cat", Cp1251("Katze#ё")}};
    ASSERT_EQ(saved.CardCount(), 2);
    EXPECT_EQ(ReadCardRows(saved, saved.CardLineOf(1)), expected);
    EXPECT_EQ(saved.TagValue(saved.CardLineOf(0), tags::kPassed), "3");
}

TEST_F(LearningGridEditingTest, DiscardingAnEditChangesNothing) {
    // The language file gives the Edit command its key F2.
    CopyLanguageFiles();
    OpenAndEnterCardList(Db().theme("Words").card("walk", {"go", "gehen"}, "20.01.01", "4"));
    const std::string before = state.db.Lines().ToFileBytes();
    ASSERT_FALSE(state.db.UnsavedChanges());
    dialogs.texts.push_back("stroll");
    Key(cards, Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(Cell(0, 0), "go");
    grid->setCurrentCell(1, 0);
    TypeText("run");
    Press(Qt::Key_Return);
    dialogs.answers.push_back(Answer::No);
    QTest::mouseClick(form->ButtonX, Qt::LeftButton);
    EXPECT_EQ(dialogs.questions.size(), 2u);  // the card dialog's text, then the keep question
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(state.db.Lines().ToFileBytes(), before);
    EXPECT_FALSE(state.db.UnsavedChanges());
    EXPECT_FALSE(state.db.ChangedSinceSafetyCopy());
    EXPECT_FALSE(form->Command("ActionSave")->isEnabled());
}

TEST_F(LearningGridEditingTest, TabFromTheLastCellWrapsToRowZeroWithSoundTwo) {
    OpenAndEnterCardList(Db().theme("Empty", {.gridRows = "3"}).card("nothing"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(2, 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
    sounds.clear();
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(sounds, std::vector<char>{'2'});
}

TEST_F(LearningGridEditingTest, CtrlSStoresTheTextsButKeepsTheLearningState) {
    OpenAndEnterCardList(Db().theme("Words").card("walk", {"go", "gehen"}, "20.01.01", "4", "1"));
    Key(cards, Qt::Key_F2, Qt::ControlModifier);  // the editor without the card dialog
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(0, 1);
    TypeText("laufen");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(CardRows(0), (std::vector<CardRow>{{"go", "laufen"}}));
    EXPECT_EQ(Tag(0, tags::kDate), "20.01.01");
    EXPECT_EQ(Tag(0, tags::kPassed), "4");
    EXPECT_NE(folder.Read("DBEngl.tl").find("laufen"), std::string::npos);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(grid->Editing());
}

TEST_F(LearningGridEditingTest, CtrlF2InAndOutWithoutAChangeKeepsTheLearningState) {
    OpenAndEnterCardList(Db().theme("Words").card("walk", {"go", "gehen"}, "20.01.01", "4", "1"));
    Key(cards, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(grid->Editing());
    Press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_FALSE(grid->Editing());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(Tag(0, tags::kDate), "20.01.01");
    EXPECT_EQ(Tag(0, tags::kPassed), "4");
    EXPECT_EQ(Tag(0, tags::kErrors), "1");
    EXPECT_FALSE(state.db.UnsavedChanges());
    EXPECT_FALSE(form->Command("ActionSave")->isEnabled());
}

TEST_F(LearningGridEditingTest, OpeningACellEditorOffersTheSaveCommand) {
    OpenAndEnterCardList(Db().theme("Words").card("nothing"));
    Key(cards, Qt::Key_Return);  // a card without rows opens in the editor
    ASSERT_TRUE(grid->Editing());
    EXPECT_FALSE(form->Command("ActionSave")->isEnabled());
    TypeText("r");
    EXPECT_TRUE(grid->viewport()->isAncestorOf(Focused()));  // the cell editor is open
    EXPECT_TRUE(form->Command("ActionSave")->isEnabled());
}

TEST_F(LearningGridEditingTest, ExchangingSidesAndEditingAComment) {
    OpenAndEnterCardList(Db().theme("Words").card("w", {"go#walk", "gehen", "run", "laufen"}));
    Key(cards, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(1, 0);
    Press(Qt::Key_F4, Qt::ControlModifier);  // the current row only
    EXPECT_EQ(Cell(1, 0), "laufen");
    EXPECT_EQ(Cell(0, 0), "go#walk");
    Press(Qt::Key_F4);  // every row
    EXPECT_EQ(Cell(0, 0), "gehen");
    EXPECT_EQ(Cell(1, 0), "run");
    grid->setCurrentCell(0, 1);
    dialogs.texts.push_back("on foot");
    Press(Qt::Key_F3);
    ASSERT_FALSE(dialogs.questions.empty());
    EXPECT_EQ(Cell(0, 1), "go#on foot");
    // Ctrl+F2 keeps without asking.
    const std::size_t asked = dialogs.questions.size();
    Press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(dialogs.questions.size(), asked);
    EXPECT_EQ(CardRows(0), (std::vector<CardRow>{{"gehen", "go#on foot"}, {"run", "laufen"}}));
}

TEST_F(LearningGridEditingTest, CtrlF3SwitchesTheAutomaticCommentsAndTheirCaption) {
    CopyLanguageFiles();
    OpenAndEnterCardList(Db().theme("Words").card("w", {"go", "gehen"}));
    const bool before = state.settings.automaticComments;
    const QString caption = form->Command("NM_CtrlF3")->text();
    Key(cards, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_NE(state.settings.automaticComments, before);
    EXPECT_NE(form->Command("NM_CtrlF3")->text(), caption);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    Key(cards, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(state.settings.automaticComments, before);
    EXPECT_EQ(form->Command("NM_CtrlF3")->text(), caption);
}

TEST_F(LearningGridEditingTest, ShiftF4ConvertsACellTypedInTheWrongLayoutAndBack) {
    OpenAndEnterCardList(Db().theme("Words").card("w", {"x", "ghbdtn"}));
    Key(cards, Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(0, 1);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
    Press(Qt::Key_F4, Qt::ShiftModifier);
    // The converted text changes columns; the selection goes with it.
    EXPECT_EQ(Cell(0, 0), Cp1251("привет"));
    EXPECT_EQ(Cell(0, 1), "x");
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);
    Press(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(Cell(0, 1), "ghbdtn");
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
}

TEST_F(LearningGridEditingTest, TheLayoutFollowsTheColumn) {
    OpenAndEnterCardList(Db().theme("Empty", {.gridRows = "3"}).card("nothing"));
    platform::KeyboardLayout::Forget();
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);
    Press(Qt::Key_Tab);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
    Press(Qt::Key_Tab);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);
}

// A card trained as a whole is edited one text a row, opening with the first text the card
// dialog gave; the keyboard stays as the dialog left it (the layout of the card's old first
// text), and F4 converts the cell typed in the wrong layout without moving it.
TEST_F(LearningGridEditingTest, ACardTrainedAsAWholeIsEditedInOneColumn) {
    CopyLanguageFiles();
    OpenAndEnterCardList(Db().theme("Phrases", {.runOrder = "1"}).card("w", {"a", "1", "b", "2"}));
    form->AskCardHeadword = [this](const std::string&, const std::string& initial) {
        form->cardDialogFirstText = "ghbdtn";
        return std::optional<std::string>(initial);
    };
    platform::KeyboardLayout::Forget();
    Key(cards, Qt::Key_F2);
    ASSERT_TRUE(grid->Editing());
    EXPECT_TRUE(grid->isColumnHidden(1));
    const std::vector<std::string> firsts = {"ghbdtn", "b", "1", "2", ""};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Cell(r, 0), firsts[r]);
        EXPECT_EQ(Cell(r, 1), "");
    }
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kUsLayout);
    // Only the dialog changed the card: leaving still asks.
    dialogs.answers.push_back(Answer::Closed);
    Press(Qt::Key_Escape);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(0, 0);
    Press(Qt::Key_F4);
    EXPECT_EQ(Cell(0, 0), Cp1251("привет"));
    EXPECT_EQ(grid->currentColumn(), 0);
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);
    Press(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 0);
    Press(Qt::Key_F4, Qt::ControlModifier);  // no sides to exchange
    EXPECT_EQ(Cell(1, 0), "b");
    EXPECT_EQ(platform::KeyboardLayout::Requested(), platform::kRussianLayout);
    dialogs.answers.push_back(Answer::Yes);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(CardRows(0),
              (std::vector<CardRow>{{Cp1251("привет"), ""}, {"b", ""}, {"1", ""}, {"2", ""}}));
}

// Ctrl+Z types Є є Ї ї, the delete character (dropped by the cell), the numero sign (which a
// cell takes as "#") and the section sign, into an open cell or into the grid, which opens one.
// Selecting a cell of another row while a cell is open keeps what was typed and stays on the
// chosen cell.
TEST_F(LearningGridEditingTest, SelectingAnotherCellWhileTypingStaysOnIt) {
    OpenAndEnterCardList(Db().theme("Empty", {.gridRows = "3"}).card("nothing"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    TypeText("dog");
    grid->setCurrentCell(1, 1);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(Cell(0, 0), "dog");
}

TEST_F(LearningGridEditingTest, CtrlZTypesTheExtraLetters) {
    OpenAndEnterCardList(Db().theme("Empty", {.gridRows = "3"}).card("nothing"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    grid->setCurrentCell(1, 1);
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Return);  // on to row 2, with its cell open
    EXPECT_EQ(Cell(1, 1), "\xAA\xBA\xAF\xBF#\xA7");
    TypeText("a");
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(2, 0), "a\xAA\xBA\xAF\xBF#\xA7");
}

TEST_F(LearningGridEditingTest, ASpecialLetterClickedIsTypedIntoTheCell) {
    ThemeHeaderValues theme;
    theme.packed = "#\xE4\xF6\xFC\xDF                Arial#0#204Verdana#0919";
    OpenAndEnterCardList(Db().theme("German", theme).card("nothing"));
    EXPECT_FALSE(form->PanelSpec->isVisible());
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    ASSERT_TRUE(form->PanelSpec->isVisible());
    auto label = [&](int i) {
        return form->PanelSpec->findChild<QLabel*>(QStringLiteral("Button%1sp").arg(i));
    };
    EXPECT_TRUE(label(4)->isVisible());
    EXPECT_FALSE(label(5)->isVisible());
    EXPECT_EQ(label(2)->text(), QString::fromUtf8("ö"));
    QTest::mouseClick(label(2), Qt::LeftButton);
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell(0, 0), "\xF6");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form->PanelSpec->isVisible());
}

TEST_F(LearningGridEditingTest, ClosingTheWindowWhileEditingKeepsWhatWasTyped) {
    OpenAndEnterCardList(Db().theme("Words").card("animals"));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Editing());
    TypeText("dog");
    Press(Qt::Key_Tab);
    TypeText("Hund");
    form->close();
    EXPECT_FALSE(grid->Editing());
    // The edit is in the database before the close asks about saving it.
    EXPECT_EQ(CardRows(0), (std::vector<CardRow>{{"dog", "Hund"}}));
    EXPECT_TRUE(state.db.UnsavedChanges());
}

}  // namespace
}  // namespace tamarel::testing
