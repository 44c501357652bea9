/*
 * Tests the search window, TFormFind, which the main form's ActionFind command opens. SetUp writes
 * a two-theme database. Window starts the main form on first use and replaces PlaySound with a
 * recorder of sound codes. WithWindow queues its steps on a zero-delay timer before triggering the
 * command, so the steps run while the window is up and the checks after WithWindow see the result
 * once it closes. The tests cover typed searches, the search history, jumping to a hit's card,
 * editing a hit by right-click, tooltips, the window's geometry, the row height and the printed
 * report.
 */
#include "ui/search/form_find.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "model/language/cp1251_literal.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/recording_launcher.h"
#include "support/ui/wait.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ReadFile;
using testing::RecordingLauncher;

class FormFindTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;
    std::string sounds;

    void SetUp() override {
        // Animals holds "cat" with two pairs, кошка/cat#a pet and собака/dog. Home holds "flat"
        // with one pair and "house" with two, дом/house and домашний/household.
        folder.Write("DBEngl.tl", Db().theme("Animals")
                                      .card("cat", {"кошка", "cat#a pet", "собака", "dog"})
                                      .theme("Home")
                                      .card("flat", {"квартира", "flat"})
                                      .card("house", {"дом", "house", "домашний", "household"})
                                      .fileBytes());
        state.settings.lastRunMonth = 12;
    }

    TFormFind& Window() {
        if (!form) form = Start();
        TFormFind& window = form->SearchWindow();
        // The recorder is set again on every call, so each search's sound codes go into sounds.
        window.PlaySound = [this](char code) { sounds += code; };
        return window;
    }

    // Opens the search window with the find command and runs `steps` in it; the window closes
    // by Esc afterwards unless a step closed it.
    void WithWindow(const std::function<void(TFormFind&)>& steps) {
        TFormFind& window = Window();
        // The lambda copies steps and takes the window by reference, since the window outlives the
        // queued call.
        QTimer::singleShot(0, &window, [&window, steps] {
            steps(window);
            // Esc goes to the grid only when no step has closed the window already.
            if (window.isVisible()) QTest::keyClick(window.DBGrid1, Qt::Key_Escape);
        });
        form->Command("ActionFind")->trigger();
    }

    static void Search(TFormFind& window, const QString& text) {
        window.EditFind->lineEdit()->clear();
        QTest::keyClicks(window.EditFind->lineEdit(), text);
        QTest::keyClick(window.EditFind, Qt::Key_Return);  // the key goes where the focus is
    }

    // Rows under the title row as "column 0/column 1".
    static std::vector<std::string> Rows(const TFormFind& window) {
        std::vector<std::string> rows;
        // Row 0 is the title row, so the hits start at row 1.
        for (int row = 1; row < window.DBGrid1->rowCount(); ++row)
            rows.push_back(
                (window.DBGrid1->item(row, 0)->text() + u'/' + window.DBGrid1->item(row, 1)->text())
                    .toStdString());
        return rows;
    }
};

TEST_F(FormFindTest, TypedSearchesListTheirHits) {
    struct Case {
        const char* typed;
        bool wholeWords;
        bool swap;
        std::vector<std::string> rows;
        const char* sound;
    };
    const Case cases[] = {
        {"house", false, false, {"дом/house", "домашний/household"}, "2"},
        {"house", true, false, {"дом/house"}, "2"},
        {"dog||flat", false, false, {"квартира/flat", "собака/dog"}, "2"},
        {"DOG", false, true, {"dog/собака"}, "2"},
        {"zebra", false, false, {}, "3"},
        {"||", false, false, {}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sounds.clear();
        state.settings.columnSwap = c.swap;
        std::vector<std::string> rows;
        QString label;
        bool focusOnGrid = false;
        WithWindow([&](TFormFind& window) {
            window.CB_WordOnly->setChecked(c.wholeWords);
            Search(window, QString::fromUtf8(c.typed));
            rows = Rows(window);
            label = window.LabelResults->text();
            focusOnGrid =
                window.DBGrid1->hasFocus() || QApplication::focusWidget() == window.DBGrid1;
        });
        EXPECT_EQ(rows, c.rows);
        // The results label ends with the number of hits in parentheses, " (0)" when nothing was
        // found.
        EXPECT_TRUE(label.endsWith(QStringLiteral(" (%1)").arg(c.rows.size())))
            << label.toStdString();
        EXPECT_EQ(sounds, c.sound);
    }
    // The newest search text leads the history.
    EXPECT_EQ(form->FormFind->EditFind->itemText(0), QStringLiteral("||"));
    EXPECT_EQ(form->FormFind->EditFind->findText(QStringLiteral("house")), 4);
}

TEST_F(FormFindTest, ChoosingAHitJumpsToItsCard) {
    WithWindow([](TFormFind& window) {
        window.CB_WordOnly->setChecked(true);
        Search(window, QStringLiteral("house"));
        // Return on a hit closes the window and selects the hit's theme, card and pair in the main
        // form.
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    });
    // Home is theme row 1 and house is card row 1. The learning grid's row 1 is the card's first
    // pair, so "dog", the second pair of "cat", lands on row 2 below.
    EXPECT_EQ(state.db.ThemeRow(), 1);
    EXPECT_EQ(form->DBGrid2->CurrentRow(), 1);
    EXPECT_EQ(state.db.CardTitleAt(1), Cp1251("house"));
    // The learning grid shows the hit's pair, the first one of the card "house".
    EXPECT_EQ(form->StringGrid1->currentRow(), 1);
    WithWindow([](TFormFind& window) {
        Search(window, QStringLiteral("dog"));
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(state.db.ThemeRow(), 0);
    EXPECT_EQ(form->StringGrid1->currentRow(), 2);  // the card's second pair
    // The title row is no hit: the window stays open and warns.
    sounds.clear();
    bool stillOpen = false;
    WithWindow([&](TFormFind& window) {
        // Row 0 is the title row: Return there plays sound "3" and leaves the window open.
        window.DBGrid1->selectRow(0);
        QTest::keyClick(window.DBGrid1, Qt::Key_Return);
        stillOpen = window.isVisible();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(sounds, "3");
}

TEST_F(FormFindTest, RightClickEditsTheHitsLine) {
    struct Case {
        int column;
        std::optional<std::string> answer;
        const char* cellAfter;
        bool changed;
    };
    const Case cases[] = {
        {1, "hound", "hound", true},
        {0, Cp1251("пёс"), "пёс", true},
        {1, std::nullopt, "dog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case restarts the main form and clears unsaved changes, so the edit made in one
        // case does not carry into the next.
        form.reset();
        state.db.ClearUnsavedChanges();
        dialogs.texts = {c.answer};
        QString cell;
        WithWindow([&](TFormFind& window) {
            Search(window, QStringLiteral("dog"));
            QWidget* viewport = window.DBGrid1->viewport();
            const QRect rect =
                window.DBGrid1->visualRect(window.DBGrid1->model()->index(1, c.column));
            QTest::mouseClick(viewport, Qt::RightButton, {}, rect.center());
            if (const QTableWidgetItem* item = window.DBGrid1->item(1, c.column))
                cell = item->text();
        });
        EXPECT_EQ(cell.toStdString(), c.cellAfter);
        // The hit's card is on show: the learning grid shows the line as it is now.
        bool shown = false;
        // The learning grid keeps each line as CP1251 bytes under kMarkedTextRole, so the check
        // compares against the CP1251 form of the expected cell.
        for (int row = 0; row < form->StringGrid1->rowCount(); ++row)
            if (const QTableWidgetItem* item = form->StringGrid1->item(row, c.column))
                shown |=
                    item->data(kMarkedTextRole).toByteArray().toStdString() == Cp1251(c.cellAfter);
        EXPECT_TRUE(shown);
        EXPECT_EQ(state.db.UnsavedChanges(), c.changed);
        if (c.changed) {
            bool found = false;
            for (std::size_t i = 0; i < state.db.Lines().size(); ++i)
                found |= state.db.Lines()[i] == *c.answer;
            EXPECT_TRUE(found);
        }
    }
}

TEST_F(FormFindTest, HintsShowBothCellsOfTheRow) {
    for (bool hints : {true, false}) {
        SCOPED_TRACE(hints);
        state.settings.searchHints = hints;
        QString tip;
        WithWindow([&](TFormFind& window) {
            Search(window, QStringLiteral("dog"));
            tip = window.DBGrid1->item(1, 1)->toolTip();
        });
        // With hints on, the tooltip shows the Russian cell, a blank line and the English cell.
        // With hints off it is empty.
        EXPECT_EQ(tip.toStdString(), hints ? "собака\n\ndog" : "");
    }
}

TEST_F(FormFindTest, WindowKeepsItsPlaceAndSize) {
    // The size and position set while the window is open are stored in the settings when it
    // closes. The next opening uses the stored size and position.
    WithWindow([](TFormFind& window) { window.setGeometry(40, 50, 420, 460); });
    EXPECT_EQ(state.settings.searchWindowWidth, 420);
    EXPECT_EQ(state.settings.searchWindowHeight, 460);
    QRect again;
    WithWindow([&](TFormFind& window) { again = QRect(window.pos(), window.size()); });
    EXPECT_EQ(again.size(), QSize(420, 460));
    EXPECT_EQ(again.topLeft(),
              QPoint(state.settings.searchWindowLeft, state.settings.searchWindowTop));
}

TEST_F(FormFindTest, RowHeightFollowsTheSpinEdit) {
    for (int step : {1, 5}) {
        int height = 0;
        WithWindow([&](TFormFind& window) {
            window.CSpinEdit1->setValue(step);
            height = window.DBGrid1->verticalHeader()->defaultSectionSize();
        });
        // Each step adds 6 to a base of 20: step 1 gives 26 and step 5 gives 50. The step is also
        // stored in the settings.
        EXPECT_EQ(height, 20 + 6 * step);
        EXPECT_EQ(state.settings.searchRowHeightStep, step);
    }
}

TEST_F(FormFindTest, PrintingWritesTheHitsIntoTheSearchReport) {
    // The report is built from the tlpic.rtf template, which must sit in the folder next to the
    // data file.
    std::filesystem::copy_file(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / "tlpic.rtf",
                               folder / "tlpic.rtf");
    // The data file and the report are written in the current folder.
    std::filesystem::current_path(folder.path());
    // Fixed texts for these keys make the report's wording match the expected file byte for byte.
    for (auto [key, text] : {std::pair{180, "All themes"},
                             {181, "Whole words"},
                             {182, "Russian"},
                             {183, "English"},
                             {184, "Search results"},
                             {185, "Filter"},
                             {186, "Theme"}})
        state.texts.SetText(key, text);
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        // The launcher records each path it is asked to open and reports success or failure as
        // opens says.
        RecordingLauncher launcher(opens);
        dialogs.messages.clear();
        WithWindow([&](TFormFind& window) {
            window.launcher = &launcher;
            window.CB_WordOnly->setChecked(true);
            Search(window, QStringLiteral("dog||house"));
            // The options change after the search: printing searches again.
            window.CB_WordOnly->setChecked(false);
            QTest::mouseClick(window.bbPrint, Qt::LeftButton);
        });
        // In both cases the report is written and handed to the launcher once. When opening fails,
        // one message mentioning RTF is shown.
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0], folder / "TLrep.rtf");
        EXPECT_TRUE(std::filesystem::exists(folder / "TLdat.tmp"));
        const std::string report = ReadFile(folder / "TLrep.rtf");
        const auto expected =
            std::filesystem::path(TAMAREL_TESTS_DIR) / "ui/search/search_report_expected.rtf";
        EXPECT_EQ(report, ReadFile(expected));
        if (opens) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_NE(dialogs.messages[0].text.find("RTF"), std::string::npos)
                << dialogs.messages[0].text;
        }
    }
    // Moves the current directory out of the temporary folder that this test made current.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

}  // namespace
}  // namespace tamarel
