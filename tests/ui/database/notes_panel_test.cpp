// The notes panel over the learning grid: where it stands, dragging its bar, and the start-up.
#include "ui/database/notes_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "lists_fixture.h"
#include "model/shell/settings.h"

namespace tamarel::testing {
namespace {

class NotesPanelTest : public ListsFixture {
  protected:
    // Starts on a database whose settings have the notes shown, the bar at `storedTop`.
    void OpenWithNotesShown(int storedTop) {
        Settings settings;
        settings.greetingDuration = 0;
        settings.mainWindowMaximised = false;
        settings.notesPanelVisible = true;
        settings.notesPanelHeight = storedTop;
        folder.Write(state.files.settings.filename().string(), WriteSettings(settings, 12));
        Open(Db().theme("A", {.interval = "7#first|second"}).card("a1", {"a", "b"}));
    }
    int InWindow(const QWidget* widget, int y) const {
        return widget->parentWidget()->mapTo(form.get(), QPoint(0, y)).y();
    }
    int BarTop() const { return form->PanelNotes->mapTo(form.get(), QPoint(0, 0)).y(); }
    int GridTop() const { return InWindow(form->StringGrid1, form->StringGrid1->y()); }
    int GridBottom() const {
        return InWindow(form->StringGrid1, form->StringGrid1->y() + form->StringGrid1->height());
    }
};

TEST_F(NotesPanelTest, ShownAtStartAsTheSettingsSayOverTheGridsLowerPart) {
    OpenWithNotesShown(0);
    ASSERT_TRUE(form->PanelNotes->isVisible());
    EXPECT_TRUE(form->Command("NMNotes")->isChecked());
    EXPECT_EQ(form->MemoNotes->toPlainText(), QStringLiteral("first\nsecond"));
    // The start leaves the focus in the theme list.
    EXPECT_EQ(QApplication::focusWidget(), themes);
    // The default place: one pixel above the strip between the lists.
    const QWidget* strip = form->LabelCards->parentWidget();
    EXPECT_EQ(BarTop(), strip->mapTo(form.get(), QPoint(0, 0)).y() - 1);
    const QRect notes = form->MemoNotes->geometry();
    EXPECT_EQ(InWindow(form->MemoNotes, notes.y() + notes.height()), GridBottom() - 2);
    EXPECT_EQ(form->MemoNotes->width(), form->StringGrid1->width());
}

TEST_F(NotesPanelTest, DraggingTheBarMovesItWithinTheGridAndStoresItsTop) {
    OpenWithNotesShown(0);
    QLabel* bar = qobject_cast<QLabel*>(form->PanelNotes);
    ASSERT_NE(bar, nullptr);
    const int before = BarTop();
    const QPoint hold(5, 3);
    QTest::mousePress(bar, Qt::LeftButton, {}, hold);
    QMouseEvent up(QEvent::MouseMove, QPointF(5, 3 - 40), bar->mapToGlobal(QPointF(5, 3 - 40)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &up);
    EXPECT_EQ(BarTop(), before - 40);
    EXPECT_EQ(state.settings.notesPanelHeight, before - 40);
    // Above the grid's top the bar does not follow.
    const int far = GridTop() - BarTop() - 20;
    QMouseEvent beyond(QEvent::MouseMove, QPointF(5, 3 + far),
                       bar->mapToGlobal(QPointF(5, 3 + far)), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(bar, &beyond);
    EXPECT_EQ(BarTop(), before - 40);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, hold);
}

TEST_F(NotesPanelTest, StoredTopIsWhereTheBarStands) {
    OpenWithNotesShown(300);
    ASSERT_LT(300, GridBottom() - form->PanelNotes->height());
    EXPECT_EQ(BarTop(), 300);
}

}  // namespace
}  // namespace tamarel::testing
