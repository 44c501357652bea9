// The Podkid list print: the words the Podkid mode collected, as a report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAction>

#include "model/prompter/podkid_mode.h"
#include "model/shell/settings_file.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/recording_launcher.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ReadFile;
using testing::RecordingLauncher;
namespace fs = std::filesystem;

class PodkidPrintTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;

    // The main window over a database whose Podkid list file holds `entries` (UTF-8; none: no
    // file), with a list of up to 10 words.
    void Begin(const std::vector<std::string>& entries) {
        CopyLanguageFiles();
        fs::copy_file(fs::path(TAMAREL_SOURCE_DATA_DIR) / "TLpic4.rtf", folder / "TLpic4.rtf");
        SaveQuietSettings([](Settings& s) { s.prompterListPrint = 10; });
        folder.Write("DBEngl.tl", Db().theme("Home").card("house", {"дом", "house"}).fileBytes());
        std::string list;
        for (const std::string& entry : entries) list += Cp1251(entry) + "\r\n";
        if (!entries.empty()) folder.Write("DBEngl.pi1", list);
        // The data file and the report are written in the current folder.
        fs::current_path(folder.path());
        form = Start();
    }
    void TearDown() override { fs::current_path(fs::temp_directory_path()); }

    const std::deque<std::string>& List() { return form->Podkid().Mode().List().Entries(); }
};

TEST_F(PodkidPrintTest, TheReportListsTheWordsAndTheListStartsAfresh) {
    Begin({"house#[haus]#дом", "cat##кошка"});
    RecordingLauncher launcher;
    form->reportLauncher = &launcher;
    form->mn_PodkPrintClick();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(launcher.opened, std::vector<fs::path>{fs::current_path() / "TLrep.rtf"});
    const auto expected = fs::path(TAMAREL_TESTS_DIR) / "ui/shell/podkid_report_expected.rtf";
    const std::string report = ReadFile(fs::current_path() / "TLrep.rtf");
    EXPECT_EQ(report, ReadFile(expected));
    if (report != ReadFile(expected))
        std::ofstream(fs::temp_directory_path() / "podkid_report_expected.rtf", std::ios::binary)
            << report;  // to compare by eye
    EXPECT_TRUE(List().empty());
    EXPECT_TRUE(form->Podkid().Mode().List().InUse());
}

TEST_F(PodkidPrintTest, AnEmptyListPrintsNothing) {
    Begin({});
    RecordingLauncher launcher;
    form->reportLauncher = &launcher;
    form->mn_PodkPrintClick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "The pop-up list is empty.");
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_FALSE(fs::exists(folder / "TLdat.tmp"));
}

TEST_F(PodkidPrintTest, AReportThatCannotBeShownKeepsTheList) {
    Begin({"house#[haus]#дом", "cat##кошка"});
    RecordingLauncher launcher(false);
    form->reportLauncher = &launcher;
    form->mn_PodkPrintClick();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(List().size(), 2u);
    // The next try, on a desktop that opens the report, empties it.
    RecordingLauncher opens;
    form->reportLauncher = &opens;
    form->mn_PodkPrintClick();
    EXPECT_FALSE(opens.opened.empty());
    EXPECT_TRUE(List().empty());
}

}  // namespace
}  // namespace tamarel
