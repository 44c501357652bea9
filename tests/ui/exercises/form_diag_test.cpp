/*
 * Drives the check-date diagram dialog from the main window. A hook replaces the dialog's exec,
 * reads the first bar set, the last point of the line series and the caption, then closes the
 * dialog with its OK button. The tests open it from the menu and with F9 in the card list. They
 * also check the captions for a theme with no cards and one whose cards share a date, and that the
 * view chosen in the combo box is saved in settings.
 */
#include "ui/exercises/form_diag.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include "ui/database/lists_fixture.h"
#include "ui/shell/text_edge.h"

namespace tamarel::testing {
namespace {

// Each field is overwritten by Watch's hook each time the dialog opens; only opened accumulates.
class FormDiagTest : public ListsFixture {
  protected:
    int opened = 0;
    int bars = 0;
    int barTotal = 0;
    double lastTotal = 0;
    QString caption;

    void Watch() {
        form->ExecDiagDialog = [this](TFormDiag& d) {
            ++opened;
            d.show();
            QBarSet* set = d.Series2->barSets().value(0);
            ASSERT_NE(set, nullptr);
            bars = set->count();
            barTotal = 0;
            // Sums the bar heights. Each card falls into one interval, so three dated cards give
            // 3.
            for (int k = 0; k < set->count(); ++k) barTotal += static_cast<int>(set->at(k));
            lastTotal = d.Series1->points().constLast().y();
            caption = d.LabelCaption->text();
            // Space on the focused OK button presses it, which closes the dialog.
            QTest::keyClick(d.bbOK, Qt::Key_Space);
            EXPECT_FALSE(d.isVisible());
        };
    }
};

TEST_F(FormDiagTest, TheMenuCommandAndTheListKeyShowTheThemesCheckDates) {
    CopyLanguageFiles();
    Open(Db().theme("Dated")
             .card("a", {"x", "y"}, "26.11.01")
             .card("b", {"x", "y"}, "26.12.01")
             .card("c", {"x", "y"}, "26.12.10"));
    Watch();
    form->Command("ActionDiag")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bars, kDiagramIntervals);
    EXPECT_EQ(barTotal, 3);
    EXPECT_EQ(lastTotal, 3.0);
    // The first card's date "26.11.01" appears in the caption with its parts in reverse order.
    EXPECT_TRUE(caption.contains(QStringLiteral("01.11.26")));
    // F9 in the card list calls the same command.
    Key(themes, Qt::Key_Tab);
    Key(cards, Qt::Key_F9);
    EXPECT_EQ(opened, 2);
}

TEST_F(FormDiagTest, EmptyAndOneDayThemesSayWhatTheDiagramShows) {
    CopyLanguageFiles();
    Open(Db().theme("Empty")
             .theme("Same")
             .card("a", {"x", "y"}, "26.12.01")
             .card("b", {"x", "y"}, "26.12.01"));
    Watch();
    struct Case {
        const char* name;
        int cards;
        int captionKey;
    } cases[] = {{"no cards", 0, 980}, {"one day", 2, 981}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->Command("ActionDiag")->trigger();
        EXPECT_EQ(bars, kDiagramIntervals);
        EXPECT_EQ(barTotal, c.cards);
        EXPECT_TRUE(caption.startsWith(FromBytes(state.texts.Text(c.captionKey))))
            << caption.toStdString();
        // Down selects the next theme for the next case.
        Key(themes, Qt::Key_Down);
    }
}

// Index 0 of the combo box shows the line series and index 1 the bars. Leaving it at index 1 saves
// diagramView as 2.
TEST_F(FormDiagTest, TheChosenViewIsKeptForTheNextOpening) {
    CopyLanguageFiles();
    Open(Db().theme("T").card("a", {"x", "y"}, "26.12.01"));
    form->ExecDiagDialog = [](TFormDiag& d) {
        d.show();
        d.ComboBox1->setCurrentIndex(0);
        EXPECT_TRUE(d.LineShown());
        EXPECT_TRUE(d.Series1->isVisible());
        EXPECT_FALSE(d.Series2->isVisible());
        d.ComboBox1->setCurrentIndex(1);
        EXPECT_FALSE(d.Series1->isVisible());
        EXPECT_TRUE(d.Series2->isVisible());
        d.accept();
    };
    form->Command("ActionDiag")->trigger();
    EXPECT_EQ(state.settings.diagramView, 2);
}

}  // namespace
}  // namespace tamarel::testing
