/*
 * Drives the main form's test window through its set-up and asking modes, and checks what the
 * window leaves behind: the statistics file beside the database, the reports it opens, and the
 * messages and questions it asks. Begin writes a database, starts the form and replaces the
 * window's modal run with a hook that takes one queued step for each showing. RunTest triggers the
 * test command and checks that every queued step ran. Statistics lines hold a row key and two
 * counts, which the tests below take as answers given and right answers.
 */
#include "ui/exercises/form_target.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/report_launcher.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/recording_launcher.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ReadFile;

// Two cards of three text pairs in one theme. The statistics checks below take its six rows as the
// keys "1 1", "1 3" up to "1 11", in database order.
const std::string kSixRows = Db().theme("Animals")
                                 .card("cat", {"кошка", "cat", "собака", "dog", "корова", "cow"})
                                 .card("bird", {"птица", "bird", "рыба", "fish", "лошадь", "horse"})
                                 .fileBytes();

// Holds the form, a launcher that records the reports opened, and the queue of steps shared by
// Begin and RunTest. Begin must come first in each test.
class FormTargetTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;
    // Records each report the form opens instead of opening it. The reports test expects two
    // entries.
    testing::RecordingLauncher launcher;
    // Each showing of the test window in turn: the set-up, then the asking.
    std::vector<std::function<void(TFormTarget&)>> steps;

    void Begin(const std::string& database) {
        folder.Write("DBEngl.tl", database);
        form = Start();
        // These are the texts the assertions compare against: the padded verdict "  Wrong  ", the
        // "All rows?" question, and "Only %d rows" filled in with a count such as 2.
        for (auto [key, text] : {std::pair{405, "Right"},
                                 {406, "Wrong"},
                                 {730, "&Test"},
                                 {741, "All rows?"},
                                 {960, "Only %d rows"}})
            state.texts.SetText(key, text);
        form->testReportLauncher = &launcher;
        // Stands in for the window's modal run. Each showing takes the front step, so the queue's
        // order must match the order in which the form shows the window: for example set-up, then
        // asking.
        form->ExecTestWindow = [this](TFormTarget& window) {
            // An ASSERT inside a lambda returning void leaves only this lambda. The failure is
            // still recorded, and the window is never shown.
            ASSERT_FALSE(steps.empty()) << "the test window came once more than expected";
            // With no pause after an answer, each step can check the answer's effect on its very
            // next line.
            window.answerPauseMs = 0;
            // The window is shown before the step runs, because the steps check isVisible and
            // click its widgets.
            window.show();
            // The step is copied out before erase, which would otherwise destroy the function
            // about to be called.
            auto step = steps.front();
            steps.erase(steps.begin());
            step(window);
            window.hide();
        };
    }
    void RunTest() {
        // Every showing runs inside this call through the hook above. By the time it returns, all
        // steps that will run have run.
        form->Command("ActionCorr")->trigger();
        EXPECT_TRUE(steps.empty()) << "the test window was not shown as often as expected";
    }
    // Ticks the first set-up option, which the set-up test shows to be all rows, then starts. That
    // showing ends, and the next one asks.
    static void ChooseAllRows(TFormTarget& window) {
        QTest::mouseClick(window.AnswerLabels[0], Qt::LeftButton);  // the label toggles its box
        ASSERT_TRUE(window.AnswerChecks[0]->isChecked());
        QTest::mouseClick(window.ButtonResults, Qt::LeftButton);
    }
    static int RightRow(const TFormTarget& window) { return window.Session()->Current().rightRow; }
    // Picks any row but the right one: the next row, wrapping at five, so right row 4 gives 0.
    // This holds only while the right row lies in 0 to 4.
    static int WrongRow(const TFormTarget& window) { return (RightRow(window) + 1) % 5; }
    static void AnswerByKey(TFormTarget& window, int row) {
        // Focus comes first so that the Space reaches this box. The window takes the answer even
        // though the box itself does not toggle.
        window.AnswerChecks[row]->setFocus();
        QTest::keyClick(window.AnswerChecks[row], Qt::Key_Space);
    }
};

TEST_F(FormTargetTest, SetUpOptionsFollowEachOtherAndAreKept) {
    Begin(kSixRows);
    steps.push_back([](TFormTarget& window) {
        EXPECT_EQ(window.CurrentMode(), TFormTarget::Mode::SetUp);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Test"));
        EXPECT_FALSE(window.ButtonResults->isEnabled());  // no option yet
        EXPECT_FALSE(window.ButtonNext->isVisible());
        QTest::mouseClick(window.AnswerLabels[2], Qt::LeftButton);  // mark 3
        EXPECT_TRUE(window.ButtonResults->isEnabled());
        // "Start afresh" takes all rows, which turns the mark options off.
        QTest::mouseClick(window.Label2, Qt::LeftButton);
        EXPECT_TRUE(window.AnswerChecks[0]->isChecked());
        EXPECT_FALSE(window.AnswerChecks[2]->isChecked());
        EXPECT_FALSE(window.AnswerChecks[2]->isEnabled());
        // The theme option can be disabled, so its title check runs only when the option is
        // offered.
        if (window.CheckBoxTheme->isEnabled()) {
            QTest::mouseClick(window.Label1, Qt::LeftButton);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Test : Animals"));
        }
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    // Cancelling the set-up writes no statistics file.
    EXPECT_FALSE(std::filesystem::exists(folder / "DBEngl._0"));
    // Cancelled: the options stay as they were.
    EXPECT_EQ(state.settings.testSelection, (std::array<bool, 6>{}));
}

TEST_F(FormTargetTest, AnswersByMouseAndKeyStepBackAndReanswerWithoutTouchingTheDatabase) {
    Begin(kSixRows);
    const std::string before = state.db.Lines().ToFileBytes();
    // These are the question numbers of the first two questions, kept so the expected statistics
    // can be worked out after the window is gone.
    int first = -1, second = -1;
    steps.push_back(ChooseAllRows);
    steps.push_back([&](TFormTarget& window) {
        ASSERT_EQ(window.CurrentMode(), TFormTarget::Mode::Asking);
        EXPECT_FALSE(window.ButtonPrevious->isEnabled());
        EXPECT_FALSE(window.ButtonProtocol->isEnabled());
        first = window.Session()->Current().question;
        // A right answer moves straight on, which enables going back and the protocol.
        QTest::mouseClick(window.AnswerLabels[RightRow(window)], Qt::LeftButton);
        EXPECT_TRUE(window.ButtonPrevious->isEnabled());
        EXPECT_TRUE(window.ButtonProtocol->isEnabled());
        // Read after the right answer, so this is the second question.
        second = window.Session()->Current().question;
        const int wrong = WrongRow(window);
        AnswerByKey(window, wrong);
        EXPECT_FALSE(window.AnswerChecks[wrong]->isChecked());  // the hidden box never toggles
        // Back to the wrong answer: its verdict and row show again.
        QTest::mouseClick(window.ButtonPrevious, Qt::LeftButton);
        EXPECT_TRUE(window.Label1->isVisible());
        EXPECT_EQ(window.Label1->text(), QStringLiteral("  Wrong  "));
        EXPECT_TRUE(window.Bevel1->isVisible());
        EXPECT_EQ(window.Session()->Current().question, second);
        // Re-answered right: it counts, and the window moves on to a new question.
        AnswerByKey(window, RightRow(window));
        EXPECT_FALSE(window.Session()->Browsing());
        // Back twice to the first answer, answered right again: nothing changes.
        QTest::mouseClick(window.ButtonPrevious, Qt::LeftButton);
        QTest::mouseClick(window.ButtonPrevious, Qt::LeftButton);
        // The first entry has nothing before it.
        EXPECT_FALSE(window.ButtonPrevious->isEnabled());
        EXPECT_EQ(window.Session()->Current().question, first);
        QTest::mouseClick(window.AnswerLabels[RightRow(window)], Qt::LeftButton);
        EXPECT_EQ(window.Session()->Position(), 1);  // the next protocol entry shows
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    // Answering writes only the statistics file, never the database lines.
    EXPECT_EQ(state.db.Lines().ToFileBytes(), before);
    EXPECT_FALSE(state.db.UnsavedChanges());
    // Rows are "1 1", "1 3", ... in database order: row i has the key "1 (2i+1)". The same row
    // may come twice in a row.
    std::map<int, std::pair<int, int>> counts;
    counts[first] = {1, 1};     // right; right again while browsing does not count
    // The counts are added, not assigned, because second may equal first; that row then ends as
    // {3, 2}.
    counts[second].first += 2;  // wrong, then right while browsing
    counts[second].second += 1;
    const std::string statistics = ReadFile(folder / "DBEngl._0");
    for (auto [row, count] : counts) {
        // For row 2 with counts {2, 1}, the expected line is "1 5#2#1\r\n".
        const std::string line = "1 " + std::to_string(2 * row + 1) + "#" +
                                 std::to_string(count.first) + "#" + std::to_string(count.second) +
                                 "\r\n";
        EXPECT_NE(statistics.find(line), std::string::npos) << line << statistics;
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(FormTargetTest, ATestOfTooFewRowsSaysSoAndComesBackToTheSetUp) {
    // The message below shows that the form counts only two rows here, which is too few for a
    // test.
    Begin(Db().theme("Few").card("a", {"один", "one", "два", "two", "x", "three"}).fileBytes());
    steps.push_back(ChooseAllRows);
    steps.push_back([](TFormTarget& window) {
        // After the message, the window shows again for a fresh set-up instead of asking.
        EXPECT_EQ(window.CurrentMode(), TFormTarget::Mode::SetUpAgain);
        EXPECT_TRUE(window.AnswerChecks[0]->isVisible());
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Only 2 rows");
    EXPECT_FALSE(std::filesystem::exists(folder / "DBEngl._0"));
}

TEST_F(FormTargetTest, WhenNoRowFitsAnyMoreTheLearnerIsAskedAndTheSetUpComesAgain) {
    Begin(kSixRows);
    // Row 0 starts at one answer and one right. After the wrong answer below it reads "1 1#2#1":
    // one more answer, the same right count.
    folder.Write("DBEngl._0", "1 1#1#1\r\n");
    state.settings.testSelection = {false, false, false, false, true, false};  // mark 5
    steps.push_back(
        [](TFormTarget& window) { QTest::mouseClick(window.ButtonResults, Qt::LeftButton); });
    steps.push_back([this](TFormTarget& window) {
        ASSERT_EQ(window.Session()->Current().question, 0);  // the only row of mark 5
        QTest::mouseClick(window.AnswerLabels[WrongRow(window)], Qt::LeftButton);
        ASSERT_EQ(dialogs.questions.size(), 1u);  // all rows? No
        EXPECT_EQ(dialogs.questions[0].text, "All rows?");
        // Declining goes back to the set-up, with the previous selection kept.
        EXPECT_EQ(window.CurrentMode(), TFormTarget::Mode::SetUpAgain);
        EXPECT_TRUE(window.AnswerChecks[4]->isChecked());
        // The verdict's label is the theme option's label again, in its place.
        EXPECT_EQ(window.Label1->geometry(), window.Label2->geometry().translated(0, -26));
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    // Only row 0's line is checked; it comes first in database order.
    EXPECT_EQ(ReadFile(folder / "DBEngl._0").substr(0, 9), "1 1#2#1\r\n");
}

TEST_F(FormTargetTest, DamagedStatisticsAreToldOnceAndRewrittenInOrder) {
    Begin(kSixRows);
    // The file holds two good lines out of order, a line that is no record, and a third good line.
    // The form reports 2 in the message below.
    folder.Write("DBEngl._0", "1 3#4#2\r\n1 1#2#2\r\ngarbage\r\n1 5#1#0\r\n");
    state.texts.SetText(961, "Lost in %s: %d");
    steps.push_back(ChooseAllRows);
    steps.push_back([](TFormTarget& window) {
        QTest::mouseClick(window.AnswerLabels[RightRow(window)], Qt::LeftButton);
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Lost in " + (folder / "DBEngl._0").string() + ": 2");
    // Every row once, in database order.
    std::string keys;
    std::istringstream statistics(ReadFile(folder / "DBEngl._0"));
    // The first four characters of each line are its key, plus the "#" after it for short keys: "1
    // 1#" but "1 11".
    for (std::string line; std::getline(statistics, line);) keys += line.substr(0, 4);
    EXPECT_EQ(keys, "1 1#1 3#1 5#1 7#1 9#1 11");
}

TEST_F(FormTargetTest, BothReportsOfAShortTestMatchTheirExpectedFiles) {
    for (const char* name : {"tlpic2.rtf", "tlpic3.rtf"})
        std::filesystem::copy_file(std::filesystem::path(TAMAREL_SOURCE_DATA_DIR) / name,
                                   folder / name);
    // Beside this file; __FILE__ may be relative to the build folder, which is not the current one.
    const auto here =
        std::filesystem::path(TAMAREL_SOURCE_DATA_DIR).parent_path() / "tests" / "ui" / "exercises";
    // Both reports are written as TLrep.rtf in the current folder, so the test folder must be the
    // current folder before the form starts.
    std::filesystem::current_path(folder.path());
    Begin(kSixRows);
    steps.push_back(ChooseAllRows);
    steps.push_back([](TFormTarget& window) {
        QTest::mouseClick(window.AnswerLabels[RightRow(window)], Qt::LeftButton);
        QTest::mouseClick(window.AnswerLabels[WrongRow(window)], Qt::LeftButton);
        QTest::mouseClick(window.ButtonResults, Qt::LeftButton);
        // Both reports land in TLrep.rtf, so the results are copied aside before the protocol
        // overwrites that file.
        std::filesystem::copy_file("TLrep.rtf", "results.rtf");
        QTest::mouseClick(window.ButtonProtocol, Qt::LeftButton);
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    RunTest();
    // One opened report is expected for each button.
    ASSERT_EQ(launcher.opened.size(), 2u);
    for (auto [made, expected] : {std::pair{"results.rtf", "test_results_expected.rtf"},
                                  {"TLrep.rtf", "test_protocol_expected.rtf"}}) {
        SCOPED_TRACE(expected);
        const std::string report = ReadFile(folder / made);
        EXPECT_EQ(report, ReadFile(here / expected));
        if (report != ReadFile(here / expected))
            std::ofstream(std::filesystem::temp_directory_path() / expected, std::ios::binary)
                << report;  // to compare by eye
    }
    // Moves the current folder out of the test folder again.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
}

TEST_F(FormTargetTest, TheDictionaryTestAsksAtOnceAndKeepsItsResultsBesideTheDictionary) {
    Begin(kSixRows);
    std::filesystem::create_directories(folder / "DICT");
    const std::vector<std::string> lines = {"a  1",  "bb  2", "cc  3", "dd  4",
                                            "ee  5", "ff  6", "gg  7"};
    // The form reads dictionary lines through this accessor, by index.
    auto line = [&](std::size_t i) { return std::string_view(lines[i]); };
    int asked = -1;
    // The dictionary test has no set-up showing. Its only showing asks at once, with an empty
    // title.
    steps.push_back([&](TFormTarget& window) {
        EXPECT_EQ(window.CurrentMode(), TFormTarget::Mode::Asking);
        EXPECT_EQ(window.windowTitle(), QString());
        asked = window.Session()->Current().question;
        AnswerByKey(window, RightRow(window));
        QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    });
    form->RunDictionaryStretchTest(line, lines.size(), 1, 5, folder / "DICT" / "dict1.txt");
    EXPECT_TRUE(steps.empty());
    std::string expected;
    for (std::size_t i = 0; i < lines.size(); ++i)
        expected += (i == static_cast<std::size_t>(asked) + 1 ? "#1#1" : "#") + std::string("\r\n");
    // The results are kept beside the dictionary, as dict1._0 for dict1.txt.
    EXPECT_EQ(ReadFile(folder / "DICT" / "dict1._0"), expected);

    // A stretch of fewer than five lines cannot be tested: no window, one message.
    dialogs.messages.clear();
    form->RunDictionaryStretchTest(line, lines.size(), 5, 9, folder / "DICT" / "dict1.txt");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Only 2 rows");
}

}  // namespace
}  // namespace tamarel
