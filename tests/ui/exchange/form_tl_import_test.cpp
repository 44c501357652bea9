// The import command of the main window and the update file beside the database, on real files
// in the test's program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QTest>

#include "model/shell/dated_backups.h"
#include "model/shell/settings_file.h"
#include "platform/keyboard_layout.h"
#include "support/model/db_builder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::WaitUntil;
namespace fs = std::filesystem;

// The database: theme "Mine" holding one card, "go", with its date.
const std::string kMine = Db().theme("Mine").card("go", {"идти", "go"}, "26.01.01").fileBytes();
// The exchange file adds a new theme "Other" and a new card "run" to "Mine", and brings "go" with
// other sides, a later date and a further field.
const std::string kExchange = Db().theme("Other")
                                  .card("be", {"быть", "be"})
                                  .theme("Mine")
                                  .card("go", {"уйти", "go away"}, "26.12.01", "4")
                                  .card("run", {"бежать", "run"})
                                  .fileBytes();

class FormTLImportTest : public testing::FormTLFixture {
  protected:
    std::unique_ptr<TFormTL> form;
    struct Shown {
        std::string title;
        std::vector<std::string> report;
        fs::path protocol;
    };
    // Each call of ShowExchangeResults is recorded here instead of showing the results window.
    std::vector<Shown> results;

    void SetUp() override {
        CopyLanguageFiles();
        SaveQuietSettings();
        folder.Write("DBEngl.tl", kMine);
        folder.Write("in.tls", kExchange);
    }
    // The hook is set only after Start, so results shown during the start itself are not recorded.
    void StartForm() {
        form = Start();
        form->ShowExchangeResults = [this](const std::string& title,
                                           const std::vector<std::string>& report,
                                           const fs::path& protocol) {
            results.push_back({title, report, protocol});
        };
    }
    std::string Text(int key) const { return std::string(state.texts.Text(key)); }
    // Selects the theme row and collects six lines for each card from its first line; index 1 is
    // thus the date line of the theme's first card.
    std::vector<std::string> CardLines(int themeRow) {
        state.db.SelectThemeRow(themeRow);
        state.db.RefreshViews(true);
        std::vector<std::string> lines;
        for (int row = 0; row < state.db.CardCount(); ++row) {
            const long card = state.db.CardLineOf(row);
            for (long i = card; i < card + 6; ++i) lines.emplace_back(state.db.Lines()[i]);
        }
        return lines;
    }
};

TEST_F(FormTLImportTest, ImportAddsWhatIsNewTakesOverWhenAskedAndShowsTheReport) {
    struct Case {
        std::string name;
        bool takeOver;
        std::string goDate;
    };
    // The date of "go" tells whether the exchange file's card replaced the one in the database.
    const Case cases[] = {{"options off", false, "26.01.01"}, {"take over", true, "26.12.01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("DBEngl.tl", kMine);
        results.clear();
        StartForm();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->ChooseExchangeFile = [this] {
            return QString::fromStdString((folder / "in.tls").string());
        };
        ImportRequest asked;
        form->AskImportRequest = [&](const ImportRequest& initial) {
            asked = initial;
            // The question's answer keeps the offered file name and sets take-over from the case.
            return ImportRequest{initial.fileName, c.takeOver, true};
        };
        form->Command("ActionImport")->trigger();
        EXPECT_EQ(asked.fileName, (folder / "in.tls").string());
        ASSERT_EQ(state.db.ThemeCount(), 2);
        EXPECT_EQ(state.db.ThemeNameAt(1), "Other");
        // "Other" is added after "Mine", and in both cases "run" joins "go" in theme 0.
        EXPECT_EQ(CardLines(0)[1], Cp1251("Д:") + c.goDate);
        EXPECT_EQ(state.db.CardCount(), 2);
        EXPECT_TRUE(form->Command("ActionSave")->isEnabled());
        EXPECT_FALSE(ListDatedBackups(folder / "DBEngl.tl").empty());
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].title, Text(750));
        EXPECT_EQ(results[0].protocol, folder / "Prot_Imp.txt");
        const auto& report = results[0].report;
        // With take-over, "Mine" counts two cards, the replaced "go" and the new "run", so the
        // total in the last line is 3 instead of 2.
        ASSERT_EQ(report.size(), 6u);
        // Sorted as text: the counts come first.
        EXPECT_EQ(std::vector<std::string>(report.begin() + 2, report.begin() + 4),
                  (c.takeOver ? std::vector<std::string>{"     1 -\tOther", "     2 -\tMine"}
                              : std::vector<std::string>{"     1 -\tMine", "     1 -\tOther"}));
        EXPECT_EQ(report[5], Text(752) + (c.takeOver ? "3" : "2"));
        // Ends the run and clears the backups and start flags, so the next case starts as a first
        // start on a fresh database.
        form.reset();
        fs::remove_all(folder / "backups");
        state.firstActivationPending = state.startupPending = true;
    }
}

TEST_F(FormTLImportTest, CancelledQuestionImportsNothing) {
    StartForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ChooseExchangeFile = [this] {
        return QString::fromStdString((folder / "in.tls").string());
    };
    // An empty optional stands for a cancelled question: nothing is imported and no report is
    // shown.
    form->AskImportRequest = [](const ImportRequest&) { return std::optional<ImportRequest>(); };
    form->Command("ActionImport")->trigger();
    EXPECT_EQ(state.db.ThemeCount(), 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(form->Command("ActionSave")->isEnabled());
}

TEST_F(FormTLImportTest, AFileThatCannotBeReadIsToldOverTheMainWindowAndChangesNothing) {
    // NUL and control bytes after a theme line make a file that cannot be read; the loop also
    // tries a file that does not exist.
    folder.Write("binary.tls", std::string("L:x\0\1\2", 6));
    StartForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const char* name : {"binary.tls", "missing.tls"}) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        form->ChooseExchangeFile = [this, name] {
            return QString::fromStdString((folder / name).string());
        };
        form->AskImportRequest = [](const ImportRequest& initial) { return initial; };
        bool mainWindowShown = false;
        // Records, at the moment the message is up, whether the main window is visible behind it.
        dialogs.whileShown = [&](const auto&) { mainWindowShown = form->isVisible(); };
        form->Command("ActionImport")->trigger();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].text.find(name), std::string::npos);
        EXPECT_TRUE(mainWindowShown);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(state.db.ThemeCount(), 1);
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(form->Command("ActionSave")->isEnabled());
    }
}

TEST_F(FormTLImportTest, UpdateFileIsOfferedAfterTheStartAndRemoved) {
    folder.Write("DBEngl.uf", kExchange);
    dialogs.answers = {Answer::Yes};
    StartForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The update file is taken in after the start, so the test waits for it to be removed before
    // checking.
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(folder / "DBEngl.uf"); }));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, Text(496));
    EXPECT_EQ(state.db.ThemeCount(), 2);
    // The start-up import takes over, as the later date on "go" shows.
    EXPECT_EQ(CardLines(0)[1], Cp1251("Д:26.12.01"));  // taken over
    ASSERT_EQ(results.size(), 1u);
}

TEST_F(FormTLImportTest, ExportOfTwoSelectedThemesComesBackAfterOneIsDeleted) {
    folder.Write("DBEngl.tl", Db().theme("Mine")
                                  .card("go", {"идти", "go"}, "26.01.01", "3")
                                  .theme("Other")
                                  .card("be", {"быть", "be"})
                                  .card("do", {"делать", "do"})
                                  .fileBytes());
    StartForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Both themes selected, so the dialog is offered a selection of themes.
    form->DBGrid1->SelectAllRows();
    bool offeredSelection = false, offeredThemes = false;
    form->AskExportChoice = [&](bool selection, bool themes) {
        offeredSelection = selection;
        offeredThemes = themes;
        ExportChoice choice;
        choice.fileName = QStringLiteral("two");
        choice.mode = 4;
        return std::optional<ExportChoice>(choice);
    };
    form->Command("ActionExport")->trigger();
    EXPECT_TRUE(offeredSelection && offeredThemes);
    ASSERT_TRUE(fs::exists(folder / "two.tls"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].title, Text(753));
    EXPECT_EQ(results[0].protocol, folder / "Prot_Exp.txt");
    // Two lines of counts, then a line of 100 underscores, then the total of three cards.
    EXPECT_EQ(std::vector<std::string>(results[0].report.begin() + 2, results[0].report.end()),
              (std::vector<std::string>{"     1 -\tMine", "     2 -\tOther", std::string(100, '_'),
                                        Text(756) + "3"}));

    const std::string before = state.db.Lines().ToFileBytes();
    // Removing the first 18 lines must remove exactly the block of "Mine", since the comparison
    // below takes "before" up to "L:Other" as that block.
    state.db.Lines().Erase(0, 18);  // the theme "Mine" deleted
    state.db.RefreshViews();
    form->ChooseExchangeFile = [this] {
        return QString::fromStdString((folder / "two.tls").string());
    };
    // The offered request is taken unchanged.
    form->AskImportRequest = [](const ImportRequest& initial) { return std::optional(initial); };
    form->Command("ActionImport")->trigger();
    ASSERT_EQ(state.db.ThemeCount(), 2);
    EXPECT_EQ(state.db.ThemeNameAt(1), "Mine");
    // "Mine" comes back at the end, line for line.
    const std::string after = state.db.Lines().ToFileBytes();
    // The block of "Mine" before the deletion must equal the tail of the database after the
    // import.
    const std::string mine = before.substr(0, before.find("L:Other"));
    EXPECT_EQ(after.substr(after.size() - mine.size()), mine);

    // A second export to the same name asks first; No leaves the file as it was.
    const std::string exported = folder.Read("two.tls");
    dialogs.answers = {Answer::No};
    form->Command("ActionExport")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].caption, Text(481));
    EXPECT_EQ(folder.Read("two.tls"), exported);
}

TEST_F(FormTLImportTest, AnExchangeBringsTheLatinLayoutBackUnlessItBeganInRussian) {
    StartForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->AskExportChoice = [](bool, bool) {
        ExportChoice choice;
        choice.fileName = QStringLiteral("out");
        choice.mode = 1;
        return std::optional<ExportChoice>(choice);
    };
    dialogs.answers.assign(4, Answer::Yes);  // the file exists from the second export on
    struct Case {
        bool russianAtStart;
        const char* after;
    };
    // After each export the requested layout is the US one, unless the run began in the Russian
    // one.
    for (const Case& c : {Case{false, platform::kUsLayout}, Case{true, platform::kRussianLayout}}) {
        SCOPED_TRACE(c.russianAtStart);
        // Forget clears the recorded layout; SetLayout(false) then sets up the case that begins in
        // Russian.
        platform::KeyboardLayout::Forget();
        if (c.russianAtStart) platform::KeyboardLayout::SetLayout(false);
        form->Command("ActionExport")->trigger();
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(platform::KeyboardLayout::Requested(), c.after);
    }
    // Forgets again so later tests start with no layout recorded.
    platform::KeyboardLayout::Forget();
}

}  // namespace
}  // namespace tamarel
