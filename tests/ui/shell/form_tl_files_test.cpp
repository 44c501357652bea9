// The database file commands of the main window, on real files in the test's program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "model/shell/database_files.h"
#include "model/shell/file_io.h"
#include "model/shell/settings_file.h"
#include "model/shell/stored_paths.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"
#include "support/ui/form_tl_fixture.h"
#include "support/ui/wait.h"
#include "ui/shell/form_tl.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::WaitUntil;
namespace fs = std::filesystem;

// The three database contents are built once and shared by all tests. kMine is the open database,
// kOther is a second database file, and kSafetyCopy is the content of a safety copy.
const std::string kMine = Db().theme("Mine").card("go", {"идти", "go"}).fileBytes();
const std::string kOther = Db().theme("Other").card("be", {"быть", "be"}).fileBytes();
const std::string kSafetyCopy = Db().theme("Saved").fileBytes();

class FormTLFilesTest : public testing::FormTLFixture {
  protected:
    // The database path is built from the fixture's folder, which already exists when this member
    // is initialized.
    fs::path path = folder / "DBEngl.tl";
    std::unique_ptr<TFormTL> form;

    void SetUp() override {
        // SetUp does not start the window. Each test first adds its own files or settings and then
        // calls Start(), so the start-up sees them.
        CopyLanguageFiles();
        SaveQuietSettings();
        folder.Write("DBEngl.tl", kMine);
    }
    void TearDown() override {
        // Some tests remove write permission from the folder or the database. Adding it back lets
        // later file operations on them go through.
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists(path)) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }

    // A second window in the same test starts as the program does.
    void StartAgain() {
        // The old window is destroyed before the new one is created. Both flags are then set as at
        // a real program start, so the start-up steps run again.
        form.reset();
        state.firstActivationPending = state.startupPending = true;
        form = Start();
    }
    std::string Text(int key) const { return std::string(state.texts.Text(key)); }
    // A content edit: the current theme gets a new name.
    void Edit(std::string_view name) {
        // Renaming the current theme is a content change that the tests then see as unsaved, with
        // Save enabled.
        state.db.LoadCurrentTheme();
        state.db.StoreThemeSettings(name, "Verdana");
    }
    bool Enabled(const char* command) const { return form->Command(command)->isEnabled(); }
    std::string ThemeShown(int row = 0) const {
        return form->DBGrid1->model()->index(row, 0).data().toString().toStdString();
    }
    QAction* Recent(int i) const {
        // The recent-entry actions are numbered from 1 while the index is 0-based, so Recent(0)
        // finds "RecentDatabase1".
        return form->findChild<QAction*>(QStringLiteral("RecentDatabase%1").arg(i + 1));
    }
    // Answers the file dialog of New and Open database with `file`.
    void Choose(const fs::path& file) {
        // This replaces the file dialog for both New and Open. The bool argument is ignored and
        // the same file is always returned.
        form->ChooseDatabaseFile = [file](bool) { return QString::fromStdString(file.string()); };
    }
};

TEST_F(FormTLFilesTest, CtrlSSavesAndMakesTheBackupOnce) {
    form = Start();
    // The settings file is removed after start, so the check at the end shows that saving wrote it
    // again.
    fs::remove(state.files.settings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Saving twice shows the backup is taken only once. After the second save the .tlB file still
    // holds the content from before the first save, not the first save's result.
    for (const char* name : {"First", "Second"}) {
        SCOPED_TRACE(name);
        Edit(name);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(folder.Read("DBEngl.tl"), state.db.Lines().ToFileBytes());
        EXPECT_NE(folder.Read("DBEngl.tl").find(name), std::string::npos);
        EXPECT_EQ(folder.Read("DBEngl.tlB"), kMine);  // as it was before the run's first save
        EXPECT_FALSE(Enabled("ActionSave"));
    }
    EXPECT_TRUE(fs::exists(state.files.settings));
    EXPECT_TRUE(dialogs.questions.empty());
}

// The Save command follows the unsaved changes, the Save-copy command the safety copy.
TEST_F(FormTLFilesTest, SaveAndSaveCopyCommandsFollowTheChangeFlags) {
    form = Start();
    state.settings.askBeforeSafetyCopy = false;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool save;
        bool saveCopy;
    } steps[] = {
        {"at start", [] {}, false, true},
        {"safety copy", [&] { form->Command("nmDBSave")->trigger(); }, false, false},
        {"an edit", [&] { Edit("Changed"); }, true, true},
        {"save", [&] { form->Command("nmCtrlS")->trigger(); }, false, true},
        {"safety copy again", [&] { form->Command("nmDBSave")->trigger(); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(Enabled("ActionSave"), step.save);
        EXPECT_EQ(Enabled("nmCtrlS"), step.save);
        EXPECT_EQ(form->ToolButton("ToolButton_Save")->isEnabled(), step.save);
        EXPECT_EQ(Enabled("nmDBSave"), step.saveCopy);
    }
}

TEST_F(FormTLFilesTest, SaveCopyAsksOnlyWhenTheOptionSaysSo) {
    form = Start();
    struct Case {
        const char* name;
        bool ask;
        std::deque<Answer> answers;
        bool written;
    } cases[] = {{"option off", false, {}, true},
                 {"asked, Yes", true, {Answer::Yes}, true},
                 {"asked, No", true, {Answer::No}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy is removed before each case, so its presence afterwards shows this case wrote
        // it.
        fs::remove(folder / "DBEngl.tlS");
        Edit(c.name);  // the command waits for a change after each copy
        dialogs.questions.clear();
        dialogs.answers = c.answers;
        state.settings.askBeforeSafetyCopy = c.ask;
        form->Command("nmDBSave")->trigger();
        EXPECT_EQ(fs::exists(folder / "DBEngl.tlS"), c.written);
        if (c.written) {
            EXPECT_EQ(folder.Read("DBEngl.tlS"), state.db.Lines().ToFileBytes());
        }
        // A question is asked exactly when the option is on. Answering No skips the copy but still
        // counts as one question.
        EXPECT_EQ(dialogs.questions.empty(), !c.ask);
        if (c.ask) {
            EXPECT_EQ(dialogs.questions[0].caption, Text(470));
            EXPECT_EQ(dialogs.questions[0].text, Text(471));
            EXPECT_EQ(dialogs.questions[0].buttons, QuestionButtons::YesNoYesFocused);
        }
    }
}

TEST_F(FormTLFilesTest, RestoreThenExitWritesTheRestoredContent) {
    folder.Write("DBEngl.tlS", kSafetyCopy);
    form = Start();
    dialogs.answers = {Answer::Yes};
    // Yes restores the safety copy into the open database only. The file on disk keeps kMine,
    // while Save becomes enabled.
    form->Command("nmDBRestore")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, Text(473));
    EXPECT_EQ(dialogs.questions[0].buttons, QuestionButtons::YesNoNoFocused);
    EXPECT_EQ(ThemeShown(), "Saved");
    EXPECT_TRUE(Enabled("ActionSave"));
    EXPECT_EQ(folder.Read("DBEngl.tl"), kMine);
    // Closing saves the pending change, so the restored content reaches the database file only
    // now.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(folder.Read("DBEngl.tl"), kSafetyCopy);
}

TEST_F(FormTLFilesTest, RestoreOffersTheDatedCopiesAndTakesTheOneChosen) {
    fs::create_directories(folder / "backups");
    folder.Write("backups/DBEngl.2026-12-11.tl", kOther);
    form = Start();
    // The scripted choice picks the first entry, which is the only dated copy in the backups
    // folder.
    dialogs.choices = {0};
    form->Command("nmDBRestore")->trigger();
    ASSERT_EQ(dialogs.choiceLists.size(), 1u);
    EXPECT_EQ(dialogs.choiceLists[0],
              std::vector<std::string>{"2026-12-11, " + Text(938) + ": " + Text(932)});
    EXPECT_EQ(ThemeShown(), "Other");
    EXPECT_TRUE(Enabled("ActionSave"));
    EXPECT_EQ(folder.Read("DBEngl.tl"), kMine);
    // Before restoring, the database as it was is written into the backups folder as a restore
    // copy.
    EXPECT_EQ(folder.Read("backups/DBEngl.2026-12-12-000000-restore.tl"), kMine);
}

TEST_F(FormTLFilesTest, ClearAsksWithNoFocused) {
    form = Start();
    struct Case {
        Answer answer;
        std::string theme;
        bool unsaved;
    } cases[] = {{Answer::No, "Mine", false}, {Answer::Yes, "Noname", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        dialogs.questions.clear();
        dialogs.answers = {c.answer};
        form->Command("nmDBClear")->trigger();
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].caption, Text(492));
        EXPECT_EQ(dialogs.questions[0].text, Text(493));
        EXPECT_EQ(dialogs.questions[0].buttons, QuestionButtons::YesNoNoFocused);
        EXPECT_EQ(ThemeShown(), c.theme);
        EXPECT_EQ(form->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(Enabled("ActionSave"), c.unsaved);
    }
    EXPECT_EQ(folder.Read("DBEngl.tl"), kMine);  // until it is saved
}

struct NewOpenCase {
    const char* name;
    bool create;      // New database, else Open database
    bool fileExists;  // "Other.tl" holds a database
    Answer answer;
    int question;  // language text of the question asked
    bool opens;
};

class FormTLNewOpenTest : public FormTLFilesTest,
                          public ::testing::WithParamInterface<NewOpenCase> {};

TEST_P(FormTLNewOpenTest, NewAndOpenAskAboutTheFileThenOpenIt) {
    const NewOpenCase& c = GetParam();
    const fs::path other = folder / "Other.tl";
    if (c.fileExists) folder.Write("Other.tl", kOther);
    form = Start();
    Choose(other);
    dialogs.answers = {c.answer};
    // The create flag picks between the New and Open commands. Both go through the same chooser
    // set by Choose().
    form->Command(c.create ? "nmNewBase" : "nmOpenBase")->trigger();
    ASSERT_FALSE(dialogs.questions.empty());
    EXPECT_EQ(dialogs.questions[0].caption, Text(file_texts::kQuestionCaption));
    EXPECT_EQ(dialogs.questions[0].text, Text(c.question));
    // The open database changes only when the answer allowed it. Otherwise the first database
    // stays open.
    EXPECT_EQ(state.databasePath, c.opens ? other : path);
    if (c.fileExists) {
        EXPECT_EQ(folder.Read("Other.tl"), kOther);  // opened unchanged
    } else {
        EXPECT_EQ(fs::exists(other), c.opens);
    }
    if (!c.opens) {
        EXPECT_EQ(ThemeShown(), "Mine");
        return;
    }
    EXPECT_EQ(ThemeShown(), c.fileExists ? "Other" : "Noname");
    if (!c.fileExists) {
        // A newly created database file starts with its "Noname" theme line, written with CRLF
        // endings.
        EXPECT_TRUE(folder.Read("Other.tl").starts_with("L:Noname\r\n"));
    }
    // The newly opened database becomes the first recent entry, and the one opened before moves
    // down to the second.
    EXPECT_EQ(Recent(0)->text().toStdString(), other.string());
    EXPECT_EQ(Recent(1)->text().toStdString(), path.string());
    EXPECT_FALSE(Enabled("ActionSave"));
}

// Each command gets a Yes and a No case. New is asked about an existing file and Open about a
// missing one, and the case name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Files, FormTLNewOpenTest,
    ::testing::Values(
        NewOpenCase{"NewOnAnExistingFileOpensIt", true, true, Answer::Yes, 811, true},
        NewOpenCase{"NewOnAnExistingFileAnsweredNo", true, true, Answer::No, 811, false},
        NewOpenCase{"OpenOfAMissingFileCreatesIt", false, false, Answer::Yes, 812, true},
        NewOpenCase{"OpenOfAMissingFileAnsweredNo", false, false, Answer::No, 812, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that is no database is refused before anything is closed.
TEST_F(FormTLFilesTest, OpeningSomethingElseKeepsTheDatabaseAndItsUnsavedChange) {
    const fs::path picture =
        folder.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // An empty file and a folder named like a database are the other two kinds of non-database
    // input.
    folder.Write("empty.tl", "");
    fs::create_directory(folder / "folder.tl");
    // The settings are read and saved again with a companion whose recent list holds the picture.
    // After start the picture appears under the open database's entry.
    CompanionSettings companion;
    companion.recentDatabases = {picture.string()};
    Settings saved = LoadSettingsFiles(state.files.settings, state.files.companion,
                                       SettingsReadMode::TakeDatabasePath, true, {}, {})
                         .settings;
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, companion, 12, false);
    form = Start();
    // The unsaved edit is made before any attempt, so every case can show it survives the refusal.
    Edit("Unsaved");
    struct Case {
        const char* file;
        bool fromRecentList;  // the entry under the open database's
        int why;              // language text of the reason
    } cases[] = {{"picture.png", false, file_texts::kNoThemeLine},
                 {"empty.tl", false, file_texts::kIsEmpty},
                 {"folder.tl", false, file_texts::kIsAFolder},
                 {"picture.png", true, file_texts::kNoThemeLine}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.fromRecentList ? " from the recent list" : ""));
        dialogs.messages.clear();
        if (c.fromRecentList) {
            ASSERT_EQ(Recent(1)->text().toStdString(), picture.string());
            Recent(1)->trigger();
        } else {
            Choose(folder / c.file);
            form->Command("nmOpenBase")->trigger();
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The scripted dialog records the message as three parts joined by "|": the not-a-database
        // text, the shown path, and the reason.
        EXPECT_EQ(dialogs.messages[0].text, Text(file_texts::kNotADatabase) + "|" +
                                                ShownPathText(folder / c.file) + "|" + Text(c.why));
        EXPECT_EQ(state.databasePath, path);
        EXPECT_EQ(state.db.ThemeNameAt(0), "Unsaved");
        EXPECT_TRUE(state.db.UnsavedChanges());
        EXPECT_TRUE(Enabled("ActionSave"));
        // The file on disk still holds kMine, so no refused open saved or closed the old database
        // first.
        EXPECT_EQ(folder.Read("DBEngl.tl"), kMine);
    }
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(FormTLFilesTest, RecentListReopensTheFirstDatabase) {
    const fs::path other = folder.Write("Other.tl", kOther);
    form = Start();
    EXPECT_EQ(Recent(0)->text().toStdString(), path.string());
    EXPECT_FALSE(Recent(1)->isVisible());
    Choose(other);
    form->Command("nmOpenBase")->trigger();
    ASSERT_EQ(ThemeShown(), "Other");
    EXPECT_EQ(Recent(1)->text().toStdString(), path.string());

    // The flag is cleared first, so finding it set again proves that reopening through the recent
    // list ran the start-up.
    state.startupPending = false;
    Recent(1)->trigger();
    EXPECT_EQ(state.databasePath, path);
    EXPECT_TRUE(state.startupPending);  // the start-up ran again
    EXPECT_EQ(ThemeShown(), "Mine");
    EXPECT_EQ(form->DBGrid2->model()->index(0, 0).data().toString(), QStringLiteral("go"));
    EXPECT_EQ(Recent(0)->text().toStdString(), path.string());
    EXPECT_EQ(Recent(1)->text().toStdString(), other.string());
    EXPECT_TRUE(dialogs.questions.empty());

    // The entry of the database that is open asks whether to drop it.
    dialogs.answers = {Answer::Yes};
    // The first entry is now the open database. Yes removes it from the list without reopening, so
    // the other database moves to the top and the second entry is hidden.
    Recent(0)->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, Text(file_texts::kAlreadyOpen));
    EXPECT_EQ(state.databasePath, path);
    EXPECT_EQ(Recent(0)->text().toStdString(), other.string());
    EXPECT_FALSE(Recent(1)->isVisible());
}

TEST_F(FormTLFilesTest, AnotherDatabaseLoadsUnderTheWaitMessage) {
    const fs::path other = folder.Write("Other.tl", kOther);
    form = Start();
    // The counter must stay at zero after Start(). It rises only when a database is opened later.
    EXPECT_EQ(dialogs.waitMessagesShown, 0);  // not at start: the greeting may be showing
    Choose(other);
    form->Command("nmOpenBase")->trigger();
    ASSERT_EQ(ThemeShown(), "Other");
    EXPECT_GT(dialogs.waitMessagesShown, 0);
}

TEST_F(FormTLFilesTest, SaveIntoAReadOnlyFolderSaysSoAndKeepsSaveEnabled) {
    form = Start();
    Edit("Unsaved");
    // Without write permission on the folder, the save cannot write there. The database file
    // itself stays writable, and TearDown restores the folder's permission.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    form->Command("ActionSave")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("I/O error occurred processing " +
                                                     ShownPathText(path)));
    // After the failed save, both Save and Save-copy stay enabled, so the user can try again.
    EXPECT_TRUE(Enabled("ActionSave"));
    EXPECT_TRUE(Enabled("nmDBSave"));
    EXPECT_EQ(folder.Read("DBEngl.tl"), kMine);
}

TEST_F(FormTLFilesTest, DismissedQuestionAtTheCloseCancelsItAndGivesTheListItsFocus) {
    form = Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->DBGrid2->setFocus();
    Edit("Unsaved");
    // The close first saves and then asks about the safety copy. Dismissing that question cancels
    // the close but not the save already done.
    dialogs.answers = {Answer::Closed};  // the safety copy's question, after the save
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, Text(471));
    EXPECT_EQ(dialogs.questions[0].buttons, QuestionButtons::YesNoCancel);
    EXPECT_TRUE(form->isVisible());
    // After the cancelled close, the focus returns to the card list that had it before.
    EXPECT_EQ(form->focusWidget(), form->DBGrid2);
    EXPECT_EQ(folder.Read("DBEngl.tl"), state.db.Lines().ToFileBytes());
    EXPECT_FALSE(Enabled("ActionSave"));
}

// Temporary files of saves that were killed halfway, beside the database and beside the
// settings in the program folder.
TEST_F(FormTLFilesTest, LeftoversOfKilledSavesAreRemovedAtStart) {
    fs::create_directory(folder / "sub");
    folder.Write("sub/Mine.tl", kMine);
    Settings saved = LoadSettingsFiles(state.files.settings, state.files.companion,
                                       SettingsReadMode::TakeDatabasePath, true, {}, {})
                         .settings;
    // A relative database path is stored, which the start-up resolves against the program folder,
    // as checked after Start().
    saved.databasePath = "sub/Mine.tl";
    SaveSettingsFiles(state.files.settings, state.files.companion, saved, {}, 12, false);
    // The leftovers are named with the save marker, this process's id and a counter. One sits
    // beside the settings and one beside the database. The unmarked notes file must survive,
    // showing only marked files are removed.
    const std::string marker = std::string(kSaveTemporaryMarker) + std::to_string(::getpid());
    const fs::path leftovers[] = {folder.Write("TLmain.tlp" + marker + "-1", "x"),
                                  folder.Write("sub/Mine.tl" + marker + "-2", "x")};
    const fs::path notes = folder.Write("sub/notes.txt", "x");
    form = Start();
    ASSERT_EQ(state.databasePath, folder / "sub/Mine.tl");
    for (const fs::path& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(fs::exists(notes));
}

struct SignalCase {
    const char* name;
    std::function<void(const fs::path& database)> before;
    // When saving fails, the unsaved lines are written to the .tlR recovery copy instead.
    bool saved;  // else the lines go to the recovery copy
};

class FormTLSignalTest : public FormTLFilesTest,
                         public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FormTLSignalTest, TerminationSavesWithoutAnyQuestion) {
    const SignalCase& c = GetParam();
    form = Start();
    // The session-end handlers must be installed before the signal is raised, or SIGTERM is not
    // handled by the window.
    form->InstallSessionEndHandlers();
    // The settings file is removed, so its presence afterwards shows the termination wrote the
    // settings too.
    fs::remove(state.files.settings);
    Edit("Unsaved");
    const std::string lines = state.db.Lines().ToFileBytes();
    // The case's setup runs after the edit and before the file is read, so "before" holds what the
    // file contains at the moment of the signal.
    c.before(path);
    const std::string before = folder.Read("DBEngl.tl");
    std::raise(SIGTERM);
    // The window is not checked right after the raise. The test waits until it is hidden before
    // looking at the files.
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::exists(state.files.settings));
    // A writable, unchanged file receives the unsaved lines. Otherwise it keeps what it held and
    // the lines go only to the .tlR recovery copy.
    EXPECT_EQ(folder.Read("DBEngl.tl"), c.saved ? lines : before);
    EXPECT_EQ(fs::exists(folder / "DBEngl.tlR"), !c.saved);
    if (!c.saved) {
        EXPECT_EQ(folder.Read("DBEngl.tlR"), lines);
    }
}

// The cases are a writable file, a read-only file, and a file rewritten by another program since
// it was opened. Only the first allows a normal save.
INSTANTIATE_TEST_SUITE_P(Files, FormTLSignalTest,
                         ::testing::Values(SignalCase{"Writable", [](const fs::path&) {}, true},
                                           SignalCase{"ReadOnlyFile",
                                                      [](const fs::path& database) {
                                                          fs::permissions(database,
                                                                          fs::perms::owner_read);
                                                      },
                                                      false},
                                           SignalCase{"ChangedByAnotherProgram",
                                                      [](const fs::path& database) {
                                                          std::ofstream(database, std::ios::binary)
                                                              << kOther;
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTLFilesTest, RecoveryCopyOfTheLastSessionIsOfferedAtTheNextStart) {
    form = Start();
    form->InstallSessionEndHandlers();
    Edit("Recovered");
    const std::string recovered = state.db.Lines().ToFileBytes();
    // Making the database read-only before SIGHUP forces the lines into the recovery copy.
    // Permission is restored afterwards, so the next run can save.
    fs::permissions(path, fs::perms::owner_read);
    std::raise(SIGHUP);
    ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    dialogs.answers = {Answer::Yes};
    // The next start asks one question about the recovery copy. Yes loads it as an unsaved change.
    StartAgain();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].caption, Text(file_texts::kRecoveryCaption));
    EXPECT_EQ(ThemeShown(), "Recovered");
    EXPECT_TRUE(Enabled("ActionSave"));
    form->Command("ActionSave")->trigger();
    EXPECT_EQ(folder.Read("DBEngl.tl"), recovered);
    // Saving the recovered lines writes them to the database and removes the recovery copy.
    EXPECT_FALSE(fs::exists(folder / "DBEngl.tlR"));
}

}  // namespace
}  // namespace tamarel
