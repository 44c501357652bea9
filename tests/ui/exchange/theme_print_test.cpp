// The theme print: the export dialog in print mode and the report of the chosen cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "model/shell/settings_file.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/recording_launcher.h"
#include "ui/exchange/form_export.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ReadFile;
using testing::RecordingLauncher;
namespace fs = std::filesystem;

// Fixture for the print command: SetUp writes a data file with two themes, Animals with two cards
// and Home with one, then starts the main window. Report opening, printing and viewing go to a
// RecordingLauncher, so no outside program runs. Tests then check the launcher's lists and
// state.settings.
class ThemePrintTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;
    // Set as form->reportLauncher right after Start, before any Print, so every report action
    // lands in its opened, printed or viewed lists.
    RecordingLauncher launcher;

    void SetUp() override {
        CopyLanguageFiles();
        fs::copy_file(fs::path(TAMAREL_SOURCE_DATA_DIR) / "tlpic.rtf", folder / "tlpic.rtf");
        SaveQuietSettings();
        folder.Write("DBEngl.tl", Db().theme("Animals")
                                      .card("cat", {"кошка", "cat#a pet", "собака", "dog"})
                                      .card("horse", {"лошадь", "horse"})
                                      .theme("Home")
                                      .card("house", {"дом", "house"})
                                      .fileBytes());
        // The data file and the report are written in the current folder.
        fs::current_path(folder.path());
        form = Start();
        form->reportLauncher = &launcher;
    }
    // SetUp made the test folder current; moving back to the temp directory keeps the next test
    // from starting inside this one's folder.
    void TearDown() override { fs::current_path(fs::temp_directory_path()); }

    // Runs the print command; `answer` sees the dialog and closes it.
    void Print(const std::function<void(TFormExport&)>& answer) {
        // trigger() blocks while the modal dialog runs. A zero-delay timer fires once its event
        // loop spins, which is when activeModalWidget can find the dialog for `answer`.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<TFormExport*>(QApplication::activeModalWidget());
            // If no modal dialog is up, the check fails and `answer` is not called.
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
        form->Command("nmPrintClick")->trigger();
    }
};

// The steps run in sequence, and each step's offered values come from the step before. Step one
// (no viewer, not at once) opens the report. Step two prints it straight away. Step three sees "at
// once" still checked, clears it and gives a viewer. Step four is offered that viewer again. That
// yields one open, one print and two viewer runs.
TEST_F(ThemePrintTest, TheDialogRemembersTheModeAndTheViewer) {
    struct Step {
        const char* name;
        const char* viewer;
        bool printAtOnce;
        const char* offeredViewer;  // what the dialog shows when it opens
        bool offeredAtOnce;
    };
    const Step steps[] = {
        {"first print opens the report", "", false, "", false},
        {"straight to the printer", "", true, "", false},
        {"a viewer program", "okular --unique", false, "", true},
        {"the viewer is offered again", "okular --unique", false, "okular --unique", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Print([&](TFormExport& dialog) {
            // In print mode the dialog hides its on-update box and relabels the file field as the
            // viewer field.
            EXPECT_FALSE(dialog.CheckBoxOnupdate->isVisible());
            EXPECT_EQ(dialog.Label1->text().toStdString(),
                      "Viewer program (empty: open the report)");
            EXPECT_EQ(dialog.EditFileName->text().toStdString(), step.offeredViewer);
            EXPECT_EQ(dialog.CheckBoxFreeze->isChecked(), step.offeredAtOnce);
            dialog.RadioButtonExp2->setChecked(true);
            dialog.EditFileName->setText(QString::fromUtf8(step.viewer));
            dialog.CheckBoxFreeze->setChecked(step.printAtOnce);
            QTest::mouseClick(dialog.bbExport, Qt::LeftButton);
        });
    }
    const fs::path report = fs::current_path() / "TLrep.rtf";
    EXPECT_EQ(launcher.opened, std::vector<fs::path>{report});
    EXPECT_EQ(launcher.printed, std::vector<fs::path>{report});
    EXPECT_EQ(launcher.viewed, std::vector<std::string>(2, "okular --unique " + report.string()));
    // Choosing RadioButtonExp2 is saved as printOption 1.
    EXPECT_EQ(state.settings.printOption, 1);
}

// The report must match the stored expected file byte for byte, and no message may be shown.
TEST_F(ThemePrintTest, TheReportListsThePairsOfTheChosenCards) {
    Print([](TFormExport& dialog) {
        dialog.RadioButtonExp2->setChecked(true);
        QTest::mouseClick(dialog.bbExport, Qt::LeftButton);
    });
    EXPECT_TRUE(dialogs.messages.empty());
    const auto expected = fs::path(TAMAREL_TESTS_DIR) / "ui/exchange/theme_report_expected.rtf";
    EXPECT_EQ(ReadFile(fs::current_path() / "TLrep.rtf"), ReadFile(expected));
}

TEST_F(ThemePrintTest, CancellingPrintsNothing) {
    Print([](TFormExport& dialog) { QTest::mouseClick(dialog.bbCancel, Qt::LeftButton); });
    EXPECT_TRUE(launcher.opened.empty() && launcher.printed.empty() && launcher.viewed.empty());
    // Cancelling leaves printOption at 0, because nothing chosen in the dialog is saved.
    EXPECT_EQ(state.settings.printOption, 0);
}

}  // namespace
}  // namespace tamarel
