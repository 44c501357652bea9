/*
 * Checks saving, safety copies, restore, clear, closing, recovery copies and the session end for
 * one database file, Mine.tl, in a temporary folder. The fixture loads the file as the program
 * does at startup, edits it by renaming the current theme, and saves through a shared context.
 * Next to the file are a backup (tlB), a safety copy (tlS) and a recovery copy (tlR). Before
 * writing, a save checks whether another program changed the file since it was read. Scripted
 * dialogs play back the answers, and each test checks what was asked, the file bytes, the lines in
 * memory and the unsaved and safety-copy flags.
 */
#include "model/shell/database_saving.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "model/database/database.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/database_opening.h"
#include "model/shell/startup.h"
#include "model/shell/stored_paths.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/numbered_texts.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ScriptedDialogs;
using testing::TempFolder;
namespace fs = std::filesystem;

using testing::Key;
using testing::NumberedTexts;

// These contents are built once and shared: version 0 is the file every test starts from, and the
// other is the safety copy that a restore reads.
const std::string kVersion0 = Db().theme("Verbs").card("go", {"идти", "go"}).fileBytes();
const std::string kSafetyCopy = Db().theme("Saved").card("be", {"быть", "be"}).fileBytes();

class DatabaseSavingTest : public ::testing::Test {
  protected:
    // Writes the file first and then loads it, so the database's record of what it read matches
    // the file on disk.
    void Open(const std::string& bytes) {
        folder.Write("Mine.tl", bytes);
        Load();
    }
    void Load() {
        // The load goes through the startup path, so its fingerprint of the file is what the
        // changed-on-disk check later compares against.
        StartupLoad load = LoadDatabaseAtStartup(db, path, ProgramFilesIn(folder.path()), dialogs);
        ASSERT_FALSE(load.loadFailed);
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    // A content edit: the current theme gets a new name.
    void Edit(std::string_view name) {
        db.LoadCurrentTheme();
        db.StoreThemeSettings(name, "Verdana");
    }
    std::string Lines() const { return db.Lines().ToFileBytes(); }
    // Saves in Ask mode with no close callback.
    CopyResult Save() { return SaveDatabase(context, QuestionMode::Ask, {}); }

    TempFolder folder;
    FixedClock clock{CivilDate{2026, 1, 2}};
    Database db{clock};
    ScriptedDialogs dialogs;
    LanguageTexts texts = NumberedTexts();
    fs::path path = folder / "Mine.tl";
    DatabaseFileContext context{db, path, dialogs, texts};
};

// The backup is made only from the file as it was before the first save. The second save leaves
// tlB holding version 0 and does not replace it with the first save's bytes.
TEST_F(DatabaseSavingTest, BackupAfterTwoSavesHoldsTheFileFromBeforeTheFirst) {
    Open(kVersion0);
    Edit("First");
    EXPECT_EQ(Save().databaseWrite, WriteOutcome::Written);
    const std::string first = Lines();
    EXPECT_EQ(folder.Read("Mine.tl"), first);
    Edit("Second");
    EXPECT_EQ(Save().databaseWrite, WriteOutcome::Written);
    EXPECT_EQ(folder.Read("Mine.tl"), Lines());
    EXPECT_NE(first, Lines());
    EXPECT_EQ(folder.Read("Mine.tlB"), kVersion0);
    EXPECT_FALSE(db.UnsavedChanges());
    EXPECT_TRUE(dialogs.questions.empty());  // the program's own saves are not "changes on disk"
}

// A database whose file never existed and which has no content is never written. That holds even
// when it is marked changed and a safety copy is due, whether it is saved directly or while
// closing without asking.
TEST_F(DatabaseSavingTest, EmptyDatabaseThatDidNotExistIsNeverWritten) {
    Load();  // no file: an empty database starts
    ASSERT_FALSE(db.DatabaseExisted());
    db.MarkChanged();
    db.SetChangedSinceSafetyCopy(true);
    Save();
    CloseResult close = SaveBeforeClosing(context, QuestionMode::WithoutAsking, true, false, {});
    EXPECT_FALSE(close.cancelled);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(SafetyCopyPathOf(path)));
}

// Cleared lines are saved as the twelve lines of one Noname theme with font Arial and no card
// lines.
TEST_F(DatabaseSavingTest, SavingAnEmptyDatabaseWritesOneNonameThemeWithoutCards) {
    Open(kVersion0);
    db.Lines().Clear();
    db.MarkChanged();
    ASSERT_EQ(Save().databaseWrite, WriteOutcome::Written);
    BaseLines written = BaseLines::FromFileBytes(folder.Read("Mine.tl"));
    ASSERT_EQ(written.size(), 12u);
    EXPECT_EQ(written[0], "L:Noname");
    EXPECT_EQ(written[3], "F:Arial");
    EXPECT_EQ(written[11], "Y:0");
}

TEST_F(DatabaseSavingTest, SafetyCopyWithTheAskOptionOffIsWrittenAtOnce) {
    Open(kVersion0);
    Edit("Copied");
    // The last argument turns the ask option off, so the copy is written without a question. The
    // main file and the unsaved flag stay as they were.
    CopyResult result = SaveOrCopy(context, kSaveCopyCommand, QuestionMode::Ask, false);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(result.safetyCopyWritten);
    EXPECT_EQ(folder.Read("Mine.tlS"), Lines());
    EXPECT_EQ(folder.Read("Mine.tl"), kVersion0);
    EXPECT_FALSE(db.ChangedSinceSafetyCopy());
    EXPECT_TRUE(db.UnsavedChanges());  // the database itself is still to be saved
}

// Yes writes the safety copy and No does not. The copy is removed after each case so that the next
// case starts without one.
TEST_F(DatabaseSavingTest, SafetyCopyQuestionDecides) {
    struct Case {
        const char* name;
        Answer answer;
        bool written;
    };
    for (const Case& c : {Case{"yes", Answer::Yes, true}, Case{"no", Answer::No, false}}) {
        SCOPED_TRACE(c.name);
        Open(kVersion0);
        Edit("Copied");
        dialogs.questions.clear();
        dialogs.answers = {c.answer};
        CopyResult result = SaveOrCopy(context, kSaveCopyCommand, QuestionMode::Ask, true);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].caption, Key(470));
        EXPECT_EQ(dialogs.questions[0].text, Key(471));
        EXPECT_EQ(result.safetyCopyWritten, c.written);
        EXPECT_EQ(fs::exists(SafetyCopyPathOf(path)), c.written);
        fs::remove(SafetyCopyPathOf(path));
    }
}

TEST_F(DatabaseSavingTest, RestoreThenCloseWritesTheRestoredContent) {
    Open(kVersion0);
    folder.Write("Mine.tlS", kSafetyCopy);
    dialogs.answers = {Answer::Yes};
    // A confirmed restore replaces the lines with the safety copy and leaves them unsaved, so
    // closing writes them to Mine.tl.
    CopyResult restore = SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true);
    EXPECT_FALSE(restore.failed);
    EXPECT_EQ(dialogs.questions.at(0).text, Key(473));
    EXPECT_EQ(db.ThemeNameAt(0), "Saved");
    CloseResult close = SaveBeforeClosing(context, QuestionMode::Ask, true, false, {});
    EXPECT_FALSE(close.cancelled);
    EXPECT_EQ(folder.Read("Mine.tl"), kSafetyCopy);
}

TEST_F(DatabaseSavingTest, RestoreOfAMissingOrWrongCopyKeepsTheLines) {
    // The empty entry writes no copy, so a missing copy is tested. The other writes bytes that are
    // not a database. Either way the restore reports one I/O error and the lines and flags stay as
    // they were.
    for (const char* copy : {"", "\x89PNG\r\n"}) {
        SCOPED_TRACE(copy);
        Open(kVersion0);
        if (*copy) folder.Write("Mine.tlS", copy);
        dialogs.messages.clear();
        dialogs.answers = {Answer::Yes};
        CopyResult restore = SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true);
        EXPECT_TRUE(restore.failed);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text.rfind("I/O error occurred|", 0), 0u);
        EXPECT_EQ(Lines(), kVersion0);
        EXPECT_FALSE(db.UnsavedChanges());
    }
}

TEST_F(DatabaseSavingTest, ClearLeavesOneEmptyNonameTheme) {
    Open(kVersion0);
    // After question 493 is confirmed, clearing leaves twelve lines for one Noname theme and marks
    // the database unsaved.
    dialogs.answers = {Answer::Yes};
    SaveOrCopy(context, kClearDatabaseCommand, QuestionMode::Ask, true);
    EXPECT_EQ(dialogs.questions.at(0).text, Key(493));
    EXPECT_EQ(db.Lines().size(), 12u);
    EXPECT_EQ(db.ThemeNameAt(0), "Noname");
    EXPECT_TRUE(db.UnsavedChanges());
}

// A save refused by a read-only file or a read-only folder must leave the disk untouched: the old
// bytes, no backup and no temporary file. It must also keep both flags set, so the changes are not
// taken as saved.
TEST_F(DatabaseSavingTest, SaveThatIsRefusedKeepsTheFileAndTheFlags) {
    struct Case {
        const char* name;
        bool readOnlyFile;
        bool readOnlyFolder;
    };
    for (const Case& c :
         {Case{"read-only file", true, false}, Case{"read-only folder", false, true}}) {
        SCOPED_TRACE(c.name);
        // A case can leave the folder read-only, so write access is restored before the next case
        // uses it.
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder / "Mine.tlB");
        Open(kVersion0);
        Edit("Changed");
        // The safety flag is cleared here, and the failed save must set it again.
        db.SetChangedSinceSafetyCopy(false);
        dialogs.messages.clear();
        if (c.readOnlyFile) fs::permissions(path, fs::perms::owner_read);
        if (c.readOnlyFolder)
            fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
        CopyResult result = Save();
        EXPECT_EQ(result.databaseWrite, WriteOutcome::Failed);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text,
                  "I/O error occurred processing " + ShownPathText(path) + "|Permission denied");
        EXPECT_EQ(folder.Read("Mine.tl"), kVersion0);
        EXPECT_FALSE(fs::exists(folder / "Mine.tlB"));
        // Mine.tl is the only entry in the folder, so the failed write left no temporary file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
        EXPECT_TRUE(db.UnsavedChanges());
        EXPECT_TRUE(db.ChangedSinceSafetyCopy());
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// Another program wrote the file after it was read. Each case: the answers given, what the
// file and the lines hold afterwards.
TEST_F(DatabaseSavingTest, FileChangedOnDiskAsksFirstAndEachAnswerDoesWhatItSays) {
    const std::string theirs = Db().theme("Theirs").card("go", {"идти", "go"}).fileBytes();
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        WriteOutcome outcome;
        bool fileIsOurs;
        bool linesAreTheirs;
        bool copyBeside;
    };
    // The first question offers a copy beside the file: Yes saves as "Mine (1).tl". No asks
    // whether to reload instead, and No to that overwrites. Yes then asks to confirm the reload.
    // Closing any question cancels, and each answer given matches exactly one question asked.
    const Case cases[] = {
        {"closed", {Answer::Closed}, WriteOutcome::Cancelled, false, false, false},
        {"save as a copy", {Answer::Yes}, WriteOutcome::SavedAsCopy, false, false, true},
        {"overwrite", {Answer::No, Answer::No}, WriteOutcome::Written, true, false, false},
        {"second question closed",
         {Answer::No, Answer::Closed},
         WriteOutcome::Cancelled,
         false,
         false,
         false},
        {"reload",
         {Answer::No, Answer::Yes, Answer::Yes},
         WriteOutcome::Reloaded,
         false,
         true,
         false},
        {"reload not confirmed",
         {Answer::No, Answer::Yes, Answer::No},
         WriteOutcome::Cancelled,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy from an earlier case is removed so that "Mine (1).tl" is the name offered
        // again.
        fs::remove_all(folder / "Mine (1).tl");
        Open(kVersion0);
        Edit("Ours");
        const std::string ours = Lines();
        // Another program's bytes are written after the load and the edit, so the file on disk no
        // longer matches what was read.
        folder.Write("Mine.tl", theirs);
        dialogs.questions.clear();
        dialogs.messages.clear();
        dialogs.answers.assign(c.answers.begin(), c.answers.end());

        CopyResult result = Save();
        EXPECT_EQ(result.databaseWrite, c.outcome);
        ASSERT_EQ(dialogs.questions.size(), c.answers.size());
        EXPECT_EQ(dialogs.questions[0].caption, Key(900));
        EXPECT_EQ(dialogs.questions[0].text,
                  Key(901) + "|" + ShownPathText(path) + "||" + Key(902) + "|" +
                      ShownPathText(folder / "Mine (1).tl") + "||" + Key(903));
        EXPECT_EQ(folder.Read("Mine.tl"), c.fileIsOurs ? ours : theirs);
        EXPECT_EQ(Lines(), c.linesAreTheirs ? theirs : ours);
        EXPECT_EQ(fs::exists(folder / "Mine (1).tl"), c.copyBeside);
        if (c.copyBeside) {
            EXPECT_EQ(folder.Read("Mine (1).tl"), ours);
            EXPECT_EQ(dialogs.messages.at(0).text,
                      Key(906) + "|" + ShownPathText(folder / "Mine (1).tl"));
        }
        // Every outcome except Cancelled clears the unsaved flag, including a reload and a save as
        // a copy.
        const bool saved = c.outcome != WriteOutcome::Cancelled;
        EXPECT_EQ(db.UnsavedChanges(), !saved);
    }
}

// The clock of the file system may not have moved between the read and the other program's
// write: same size, same time, only the bytes differ.
TEST_F(DatabaseSavingTest, ChangeWithinTheSameFileTimeIsNoticed) {
    folder.Write("Mine.tl", kVersion0);
    // A time the file system's clock has not passed: the fingerprint needs the content.
    timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 7}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    Load();
    Edit("Ours");
    std::string sameSize = kVersion0;
    // One byte is changed and the size is kept, so only the content can show the change.
    sameSize[2] = 'X';
    // Opening with in and out together does not truncate the file, so the same-size bytes
    // overwrite it in place.
    std::ofstream(path, std::ios::binary | std::ios::in) << sameSize;
    // The same time is set again after the write, so the size and the time both match what was
    // read.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    dialogs.answers = {Answer::Closed};
    // The change is still noticed, so the question is asked. Closing it cancels the save and
    // leaves the other program's bytes.
    EXPECT_EQ(Save().databaseWrite, WriteOutcome::Cancelled);
    EXPECT_EQ(folder.Read("Mine.tl"), sameSize);
}

// Closing saves the database before it asks about the safety copy. Dismissing that question
// cancels the close, but the file has already been written.
TEST_F(DatabaseSavingTest, CloseIsCancelledByADismissedQuestion) {
    Open(kVersion0);
    Edit("Ours");
    dialogs.answers = {Answer::Closed};  // the safety copy question, after the database was saved
    CloseResult close = SaveBeforeClosing(context, QuestionMode::Ask, true, false, {});
    EXPECT_TRUE(close.cancelled);
    EXPECT_EQ(dialogs.questions.at(0).text, Key(471));
    EXPECT_EQ(folder.Read("Mine.tl"), Lines());

    Edit("Pending");
    // A close callback that returns false cancels the close and keeps the pending changes unsaved.
    CloseResult refused =
        SaveBeforeClosing(context, QuestionMode::Ask, true, false, [] { return false; });
    EXPECT_TRUE(refused.cancelled);
    EXPECT_TRUE(db.UnsavedChanges());
}

// The recovery copy is offered with question 913. Yes takes it and marks the lines unsaved, and
// the copy stays until the next save removes it. No deletes the copy. Closing the question keeps
// the copy but not its lines.
TEST_F(DatabaseSavingTest, RecoveryCopyIsOfferedAtTheNextStart) {
    struct Case {
        const char* name;
        Answer answer;
        bool taken;
        bool copyKept;
    };
    for (const Case& c :
         {Case{"take it", Answer::Yes, true, true}, Case{"delete it", Answer::No, false, false},
          Case{"keep it", Answer::Closed, false, true}}) {
        SCOPED_TRACE(c.name);
        Open(kVersion0);
        Edit("Recovered");
        const std::string recovered = Lines();
        // A return value of 0 is what this test expects from a recovery copy that was written.
        ASSERT_EQ(WriteRecoveryCopy(context), 0);
        // Loading again brings back version 0 from disk, as a new start would.
        Load();  // the next start
        dialogs.questions.clear();
        dialogs.answers = {c.answer};
        EXPECT_EQ(CheckDatabaseFilesAtStartup(context), c.taken);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].caption, Key(913));
        EXPECT_EQ(Lines(), c.taken ? recovered : kVersion0);
        EXPECT_EQ(db.UnsavedChanges(), c.taken);
        EXPECT_EQ(fs::exists(RecoveryCopyPathOf(path)), c.copyKept);
        if (c.taken) {
            Save();
            EXPECT_EQ(folder.Read("Mine.tl"), recovered);
            EXPECT_FALSE(fs::exists(RecoveryCopyPathOf(path)));
        }
        // Any copy left by this case is removed before the next one.
        fs::remove(RecoveryCopyPathOf(path));
    }
}

// The session ends while nobody can answer: each case says why the database can or cannot be
// saved, and where the lines end up. Nothing is asked or shown.
TEST_F(DatabaseSavingTest, SessionEndSavesOrWritesTheRecoveryCopyWithoutAsking) {
    const std::string theirs = Db().theme("Theirs").fileBytes();
    struct Case {
        const char* name;
        bool edit;
        std::function<void()> before;
        SessionEndOutcome outcome;
        bool fileIsOurs;
        bool safetyCopy;  // the due safety copy is made without asking where it can be
    };
    // With nothing changed, nothing is written. A plain save also makes the due safety copy. A
    // file changed on disk is left alone and the lines go to a recovery copy. A read-only file
    // still lets the folder take both copies, but a read-only folder takes nothing, so the lines
    // are lost.
    const Case cases[] = {
        {"nothing changed", false, [] {}, SessionEndOutcome::NothingToSave, false, false},
        {"saved", true, [] {}, SessionEndOutcome::Saved, true, true},
        {"changed on disk", true, [&] { folder.Write("Mine.tl", theirs); },
         SessionEndOutcome::RecoveryCopy, false, false},
        {"read-only file", true, [&] { fs::permissions(path, fs::perms::owner_read); },
         SessionEndOutcome::RecoveryCopy, false, true},
        {"read-only folder", true,
         [&] { fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec); },
         SessionEndOutcome::Lost, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case can leave the folder read-only, so write access comes back before its
        // files are removed.
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
        for (const char* name : {"Mine.tl", "Mine.tlB", "Mine.tlS", "Mine.tlR"})
            fs::remove(folder / name);
        Open(kVersion0);
        if (c.edit) Edit("Ours");
        const std::string ours = Lines();
        c.before();
        // The file is read after the case's preparation, so "before" already holds any other
        // program's bytes.
        const std::string before = folder.Read("Mine.tl");
        dialogs.questions.clear();
        dialogs.messages.clear();

        EXPECT_EQ(SaveAtSessionEnd(context, false, {}), c.outcome);
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(folder.Read("Mine.tl"), c.fileIsOurs ? ours : before);
        const bool recovery = c.outcome == SessionEndOutcome::RecoveryCopy;
        EXPECT_EQ(fs::exists(RecoveryCopyPathOf(path)), recovery);
        if (recovery) {
            EXPECT_EQ(folder.Read("Mine.tlR"), ours);
        }
        EXPECT_EQ(fs::exists(SafetyCopyPathOf(path)), c.safetyCopy);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(DatabaseSavingTest, DemoModeTouchesNoFile) {
    Open(kVersion0);
    Edit("Demo");
    context.demoMode = true;
    // Yes is queued for every question, yet each command in demo mode asks nothing. No file is
    // created or changed, and only the edit in memory remains.
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    Save();
    SaveOrCopy(context, kSaveCopyCommand, QuestionMode::Ask, false);
    SaveOrCopy(context, kClearDatabaseCommand, QuestionMode::Ask, true);
    SaveBeforeClosing(context, QuestionMode::Ask, false, false, {});
    WriteRecoveryCopy(context);
    EXPECT_EQ(WriteDatabase(context, path), WriteOutcome::Skipped);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(folder.Read("Mine.tl"), kVersion0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(db.ThemeNameAt(0), "Demo");
}

TEST_F(DatabaseSavingTest, LengthyFileWorkShowsTheWaitMessage) {
    struct Case {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"save",
         [&] {
             Edit("Changed");
             Save();
         }},
        {"restore",
         [&] {
             folder.Write("Mine.tlS", kSafetyCopy);
             // The save before left a dated copy, so restore offers a list: the safety copy first.
             dialogs.answers = {Answer::Yes};
             dialogs.choices = {0};
             SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kVersion0);
        // The counter is reset after Open, so only the work done by the case itself counts.
        dialogs.waitMessagesShown = 0;
        c.run();
        EXPECT_GE(dialogs.waitMessagesShown, 1);
    }
}

}  // namespace
}  // namespace tamarel
