// The editing commands run from the theme list and the card list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "lists_fixture.h"
#include "model/database/database_file.h"
#include "ui/shell/form_inpl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;

class ListEditingTest : public testing::ListsFixture {
  protected:
    void OpenThreeThemes() {
        Open(Db().theme("A")
                 .card("a1", {"a1"})
                 .card("a2")
                 .card("a3")
                 .theme("B")
                 .card("b1")
                 .theme("C"));
    }
    // The card dialog answers with `text`, or is cancelled when it is nothing.
    void AnswerCardDialog(std::optional<std::string> text) {
        // The lambda holds its own copy of `text`, so every later card dialog gets the same answer
        // until this is called again.
        form->AskCardHeadword = [text](const std::string&, const std::string&) { return text; };
    }
    // The settings dialog that opens next gets the theme name `name` and OK, or is cancelled
    // when it is nothing; `caption` receives its window title.
    void AnswerThemeDialog(std::optional<std::string> name, QString* caption = nullptr) {
        // singleShot(0) runs only once the event loop turns, which happens inside the modal dialog
        // opened by the next key press. It must therefore be set up before that key is sent.
        QTimer::singleShot(0, [name, caption] {
            // qobject_cast gives null when no modal widget is up or it is another kind of dialog,
            // and the test then fails.
            auto* dialog = qobject_cast<TForm_InpL*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "the settings dialog is not shown";
                return;
            }
            if (caption) *caption = dialog->windowTitle();
            if (!name) {
                dialog->bbCancel->click();
                return;
            }
            dialog->EditName1->setText(QString::fromStdString(*name));
            dialog->bb_OK1->click();
        });
    }
    std::vector<std::string> CardTitles() const {
        std::vector<std::string> out;
        // Titles are read from the database in row order, not from the widget.
        for (int r = 0; r < state.db.CardCount(); ++r) out.emplace_back(state.db.CardTitleAt(r));
        return out;
    }
    std::vector<std::string> ThemeNames() const {
        std::vector<std::string> out;
        for (int r = 0; r < state.db.ThemeCount(); ++r) out.emplace_back(state.db.ThemeNameAt(r));
        return out;
    }
};

TEST_F(ListEditingTest, InsertAddsAThemeAtTheEndOrBeforeTheCurrentOneWithAlt) {
    OpenThreeThemes();
    QString caption;
    AnswerThemeDialog("N", &caption);
    Key(themes, Qt::Key_Insert);
    // The new-theme dialog uses text 452 as its title. The card test below expects the same text
    // in the status panel.
    EXPECT_EQ(caption, FromBytes(state.texts.Text(452)));
    EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"A", "B", "C", "N"}));
    // Without Alt the theme goes at the end, so with four themes it is at row 3 and becomes
    // current.
    EXPECT_EQ(themes->CurrentRow(), 3);
    EXPECT_TRUE(state.db.UnsavedChanges());
    themes->SelectRow(1);
    AnswerThemeDialog("M");
    // With Alt and row 1 (B) current, M is inserted before B and takes row 1.
    Key(themes, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"A", "M", "B", "C", "N"}));
    EXPECT_EQ(themes->CurrentRow(), 1);
}

TEST_F(ListEditingTest, InsertAddsACardAtTheEndOrBeforeTheCurrentOneWithAlt) {
    OpenThreeThemes();
    cards->setFocus();
    cards->SelectRow(1);
    AnswerCardDialog("new");
    Key(cards, Qt::Key_Insert);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"a1", "a2", "a3", "new"}));
    EXPECT_EQ(form->StatusPanel1->text(), FromBytes(state.texts.Text(452)));
    EXPECT_EQ(cards->CurrentRow(), 3);
    cards->SelectRow(1);
    AnswerCardDialog("before");
    Key(cards, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"a1", "before", "a2", "a3", "new"}));
    EXPECT_EQ(cards->CurrentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), cards);
}

TEST_F(ListEditingTest, CancelledOrRefusedDialogChangesNothing) {
    struct Case {
        const char* name;
        bool cardList;
        Qt::Key key;
        std::optional<std::string> answer;
    };
    // In the last two cases the answer is already in use. For "a2 " the trailing blank still
    // counts as taken, since nothing may change.
    const Case cases[] = {
        {"new theme cancelled", false, Qt::Key_Insert, std::nullopt},
        {"edited theme cancelled", false, Qt::Key_F2, std::nullopt},
        {"new card cancelled", true, Qt::Key_Insert, std::nullopt},
        {"edited card cancelled", true, Qt::Key_F2, std::nullopt},
        {"theme name taken", false, Qt::Key_Insert, "B"},
        {"headword taken", true, Qt::Key_Insert, "a2 "},
    };
    OpenThreeThemes();
    // One snapshot is compared after every case, so each case must leave the bytes unchanged and
    // both change flags clear.
    const std::string before = state.db.Lines().ToFileBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives the conditional a common ListGrid* type.
        ListGrid* list = c.cardList ? static_cast<ListGrid*>(cards) : themes;
        list->setFocus();
        if (c.cardList)
            AnswerCardDialog(c.answer);
        else
            AnswerThemeDialog(c.answer);
        Key(list, c.key);
        EXPECT_EQ(state.db.Lines().ToFileBytes(), before);
        EXPECT_FALSE(state.db.UnsavedChanges());
        EXPECT_FALSE(state.db.ChangedSinceSafetyCopy());
    }
}

TEST_F(ListEditingTest, DeletedCardGoesToTheTrash) {
    Open(Db().theme("A").card("a/b: c", {"a", "а"}).card("a2"));
    cards->setFocus();
    // Yes answers the question asked before the card is deleted.
    dialogs.answers = {Answer::Yes};
    Key(cards, Qt::Key_Delete);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"a2"}));
    EXPECT_EQ(cards->CurrentRow(), 0);
    // The trash file is named after the headword with '/', ':' and the blank each turned into '_':
    // "a/b: c" becomes "a_b__c".
    LoadedDatabase trash = ReadDatabaseFile(folder.path() / "Trash" / "a_b__c.tls");
    ASSERT_TRUE(trash.ok()) << trash.error;
    // The trashed card is stored under its theme, with its passed count written as "0".
    EXPECT_EQ(trash.lines.ToFileBytes(),
              Db().theme("A").card("a/b: c", {"a", "а"}, "", "0").fileBytes());
}

TEST_F(ListEditingTest, AltUpMovesTheCardAndItsSelection) {
    OpenThreeThemes();
    cards->setFocus();
    cards->SelectRow(2);
    Key(cards, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"a1", "a3", "a2"}));
    EXPECT_EQ(cards->CurrentRow(), 1);
    EXPECT_TRUE(state.db.UnsavedChanges());
    cards->SelectRow(0);
    const std::string before = state.db.Lines().ToFileBytes();
    // Alt+Up on row 0 has nowhere to go and must leave the bytes unchanged.
    Key(cards, Qt::Key_Up, Qt::AltModifier);  // the first card stays where it is
    EXPECT_EQ(state.db.Lines().ToFileBytes(), before);
}

TEST_F(ListEditingTest, AltDownMovesTheSelectedBlockWhichStaysSelected) {
    OpenThreeThemes();
    // Themes A and B, then cards a1 and a2 of theme A.
    for (ListGrid* list : {static_cast<ListGrid*>(themes), static_cast<ListGrid*>(cards)}) {
        const bool cardList = list == cards;
        SCOPED_TRACE(cardList ? "cards" : "themes");
        if (cardList) themes->SelectRow(1);
        list->setFocus();
        list->SelectRow(0);
        // Shift+Down from row 0 extends the selection to rows 0 and 1.
        Key(list, Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(list->SelectedRows(), std::make_pair(0, 1));
        // Alt+Down moves the two-row block down one. The row below it rises to 0, the block keeps
        // rows 1 to 2, and the last row is current.
        Key(list, Qt::Key_Down, Qt::AltModifier);
        const std::vector<std::string> after = cardList ? std::vector<std::string>{"a3", "a1", "a2"}
                                                        : std::vector<std::string>{"C", "A", "B"};
        EXPECT_EQ(cardList ? CardTitles() : ThemeNames(), after);
        EXPECT_EQ(list->SelectedRows(), std::make_pair(1, 2));
        EXPECT_EQ(list->CurrentRow(), 2);
    }
}

TEST_F(ListEditingTest, ArrowLabelsMoveTheRowsOfTheActiveList) {
    OpenThreeThemes();
    // The theme list is the active one when the database opens, so LabelDown moves theme A down
    // past B.
    QTest::mouseClick(form->LabelDown, Qt::LeftButton);
    EXPECT_EQ(ThemeNames(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(themes->CurrentRow(), 1);
    cards->setFocus();
    cards->SelectRow(1);
    QTest::mouseClick(form->LabelUp, Qt::LeftButton);
    EXPECT_EQ(CardTitles(), (std::vector<std::string>{"a2", "a1", "a3"}));
    EXPECT_EQ(cards->CurrentRow(), 0);
}

TEST_F(ListEditingTest, NotesStoreWhatIsTypedWithABlankForAHash) {
    OpenThreeThemes();
    QAction* notes = form->Command("ActionNotes");
    // The action is enabled by hand because triggering a disabled QAction does nothing.
    notes->setEnabled(true);
    notes->trigger();
    ASSERT_TRUE(form->PanelNotes->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->MemoNotes);
    // Both '#' and '|' are stored as blanks. In the R: line the notes follow the leading "0#".
    QTest::keyClicks(form->MemoNotes, QStringLiteral("a#b|c"));
    EXPECT_EQ(state.db.Theme().notes, "a b c");
    EXPECT_EQ(state.db.TagValue(state.db.CurrentThemeLine(), "R:"), "0#a b c");
    EXPECT_TRUE(state.db.UnsavedChanges());
    // Escape gives focus back to the card list. A second trigger then hides the panel again.
    Key(form->MemoNotes, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), cards);
    notes->trigger();
    EXPECT_FALSE(form->PanelNotes->isVisible());
}

}  // namespace
}  // namespace tamarel
