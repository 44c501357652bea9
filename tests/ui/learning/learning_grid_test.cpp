#include "ui/learning/learning_grid.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QPushButton>
#include <QTest>

#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "ui/database/lists_fixture.h"

namespace tamarel::testing {
namespace {

class LearningGridTest : public ListsFixture {
  protected:
    LearningGrid* grid = nullptr;

    void OpenAndEnterCardList(const Db& db) {
        Open(db);
        grid = form->StringGrid1;
        Key(themes, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cards);
    }
    TrainingSession& Session() { return grid->Session(); }
    // The grid row whose text (before its comment) is `first`.
    int RowOf(std::string_view first) {
        const auto& rows = Session().Rows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            if (HeadOf(rows[r].first) == first) return r;
        return -1;
    }
    // The row that answers the question now asked (row mode: the question row's first side).
    int RightRow() { return Session().QuestionRow(); }
    // A row not asked yet that does not answer the question.
    int WrongRow() {
        for (int r = 0; r < Session().RowCount(); ++r)
            if (r != RightRow() && !Session().Row(r).answered) return r;
        return -1;
    }
    void ChooseByKeys(int row) {
        Key(grid, Qt::Key_Home);
        for (int r = 0; r < row; ++r) Key(grid, Qt::Key_Down);
        ASSERT_EQ(grid->currentRow(), row);
        Key(grid, Qt::Key_Return);
    }
    void ChooseByClick(int row) {
        // A click right after the start is not an answer.
        QTest::qWait(250);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 0)).center());
    }
    std::string Tag(int cardRow, std::string_view tag) {
        return std::string(state.db.TagValue(state.db.CardLineOf(cardRow), tag));
    }
};

TEST_F(LearningGridTest, RowModeCardByKeysRecordsTheWrongAnswer) {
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
    ChooseByKeys(WrongRow());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    ChooseByKeys(RightRow());
    // Both rows asked: the card list has the focus, the display stays until it is left.
    EXPECT_TRUE(grid->Training());
    Key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(QApplication::focusWidget(), cards);
    EXPECT_EQ(Tag(0, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    EXPECT_EQ(Tag(0, tags::kErrors), "1");
    EXPECT_TRUE(state.db.UnsavedChanges());
    EXPECT_FALSE(form->ButtonX->isVisible());
    // The word label shows the card again, not the last question.
    EXPECT_EQ(form->LabelTopWord->Text(), "animals");
}

TEST_F(LearningGridTest, RowModeCardByClicksAllRightRaisesTheCount) {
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
    ASSERT_TRUE(Session().RunGoing());
    // First card right, second wrong; the run ends after the second.
    const int first = state.db.CurrentCardRow();
    ChooseByClick(RowOf(first == 0 ? "sein" : "gehen"));
    ASSERT_TRUE(grid->Training());
    const int second = state.db.CurrentCardRow();
    EXPECT_NE(second, first);
    ChooseByClick(RowOf(second == 0 ? "haben" : "sehen"));
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(Tag(first, tags::kPassed), "1");
    EXPECT_EQ(Tag(first, tags::kErrors), "");
    EXPECT_EQ(Tag(second, tags::kPassed), "1");
    EXPECT_EQ(Tag(second, tags::kErrors), "1");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_EQ(dialogs.messages[0].text, second == 0 ? "sein" : "gehen");
    EXPECT_EQ(dialogs.messages[1].caption, "Verbs");
    EXPECT_TRUE(dialogs.messages[1].text.ends_with("1 (50%).")) << dialogs.messages[1].text;
}

TEST_F(LearningGridTest, WholeCardRunByKeysLeftEarlyKeepsTheAnswerGiven) {
    OpenAndEnterCardList(Db().theme("Verbs", {.runOrder = "2"})
                             .card("to be", {"sein#", "haben"})
                             .card("to go", {"gehen#", "sehen"}));
    Key(cards, Qt::Key_Return);
    ASSERT_TRUE(grid->Training());
    ChooseByKeys(RowOf("haben"));
    ASSERT_TRUE(grid->Training());
    EXPECT_EQ(state.db.CurrentCardRow(), 1);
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
    form->close();
    // One wrong row and the two rows never answered count as wrong.
    EXPECT_EQ(Tag(0, tags::kDate), "26.12.12");
    EXPECT_EQ(Tag(0, tags::kErrors), "3");
}

TEST_F(LearningGridTest, CardsWithoutRowsAreNotTrained) {
    OpenAndEnterCardList(Db().theme("Empty").card("nothing"));
    Key(cards, Qt::Key_Return);
    EXPECT_FALSE(grid->Training());
    EXPECT_EQ(QApplication::focusWidget(), cards);
    EXPECT_EQ(Tag(0, tags::kDate), "");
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
    ChooseByClick(RowOf("sein"));
    EXPECT_FALSE(grid->Training());
    ASSERT_EQ(state.db.CardCount(), 2);
    EXPECT_EQ(state.db.CardTitleAt(0), "to go");
    EXPECT_EQ(state.db.CardTitleAt(1), "to see");
    EXPECT_EQ(Tag(0, tags::kDate), "26.01.01");
    EXPECT_EQ(Tag(0, tags::kPassed), "1");
    EXPECT_EQ(form->DBGrid2->RowCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Trash" / "to_be.tls"));
    EXPECT_TRUE(state.db.UnsavedChanges());
}

}  // namespace
}  // namespace tamarel::testing
