/*
 * Checks the open and new database commands, the recent-file list and the checks run at startup.
 * It uses a temporary folder, a fixed clock and scripted dialogs that record each question and
 * message and play back queued answers. PrepareOpenDatabase handles a chosen path, and
 * DecideOpenRecent handles an entry in the recent list. Both first check that the file really is a
 * database, ask or report through the dialogs, then update the recent list and return whether and
 * what to open. Message texts are compared through numbered keys, so a test pins which message was
 * shown and not its wording.
 */
#include "model/shell/database_opening.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "model/database/database.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/stored_paths.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/numbered_texts.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::ScriptedDialogs;
using testing::TempFolder;
namespace fs = std::filesystem;

using testing::Key;
using testing::NumberedTexts;

// Each test starts with Open.tl in a temporary folder as the open database, and that file as the
// only recent entry.
class DatabaseOpeningTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FixedClock clock{CivilDate{2026, 1, 2}};
    Database db{clock};
    ScriptedDialogs dialogs;
    LanguageTexts texts = NumberedTexts();
    fs::path open = folder.Write("Open.tl", Db().theme("Open").fileBytes());
    // The context ties the database, its path, the dialogs and the texts together, and the opening
    // functions read and report through it.
    DatabaseFileContext context{db, open, dialogs, texts};
    std::vector<std::string> recent{ShownPathText(open)};
};

// The sixteen lines end in CRLF and are encoded as Cp1251, since some line keys are Cyrillic. The
// charset and the packed options come from the current theme settings, and every other line has a
// fixed value.
TEST(NewDatabase, HasTheSixteenLinesOfOneThemeAndOneCard) {
    ThemeSettings current;
    current.wordCharset = 238;
    current.packedOptions = "#  Arial#0#204Verdana#0919";
    EXPECT_EQ(
        NewDatabaseFileBytes(current),
        Cp1251("L:Noname\r\nI:\r\nT:0\r\nF:Verdana\r\nS:8\r\nC:238\r\nM:20\r\nR:0\r\nA:0\r\nD:0\r\n"
               "P:#  Arial#0#204Verdana#0919\r\nY:0\r\nИ:Noname\r\nД:\r\nП:\r\nО:\r\n"));
}

// The new entry goes on top, and the entry at the index is removed, so everything above it moves
// down one place. An index past the end removes nothing. Each case keeps at most eight entries:
// with eight, index 7 drops the last one.
TEST(RecentList, PushMovesTheEntriesAboveDown) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        List before;
        int index;
        List after;
    };
    const Case cases[] = {
        {"new on top", {"a", "b"}, 7, {"n", "a", "b"}},
        {"entry 1 overwritten", {"a", "b", "c"}, 1, {"n", "a", "c"}},
        {"entry 0 overwritten", {"a", "b"}, 0, {"n", "b"}},
        {"the eighth falls out",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         7,
         {"n", "1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.before;
        PushRecent(list, "n", c.index);
        EXPECT_EQ(list, c.after);
    }
}

TEST_F(DatabaseOpeningTest, NewOnAnExistingFileOpensItUnchanged) {
    // Both answers are tried in turn: the question is asked each time, and only Yes opens. An
    // existing file is never overwritten by the new command.
    for (Answer answer : {Answer::Yes, Answer::No}) {
        const std::string bytes = Db().theme("Theirs").card("go").fileBytes();
        const fs::path chosen = folder.Write("Theirs.tl", bytes);
        dialogs.questions.clear();
        dialogs.answers = {answer};
        OpenDecision decision = PrepareOpenDatabase(context, chosen, true, recent, ThemeSettings{});
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].caption, Key(405));
        EXPECT_EQ(dialogs.questions[0].text, Key(811));
        EXPECT_EQ(decision.open, answer == Answer::Yes);
        EXPECT_EQ(folder.Read("Theirs.tl"), bytes);
    }
    // After the loop, Theirs sits at the top of the recent list.
    EXPECT_EQ(recent.at(0), ShownPathText(folder / "Theirs.tl"));
}

// A non-ASCII name and a 90-character name are both opened. Each comes back with recentIndex -1
// and leaves the list as it was.
TEST_F(DatabaseOpeningTest, PathsTheRecentListCannotHoldAreOpenedWholeAndNotListed) {
    for (const fs::path& chosen : {folder / "Wörter.tl", folder / (std::string(90, 'a') + ".tl")}) {
        SCOPED_TRACE(chosen.string());
        std::ofstream(chosen) << "L:Theirs\r\n";
        const std::vector<std::string> before = recent;
        OpenDecision decision = PrepareOpenDatabase(context, chosen, false, recent, ThemeSettings{});
        ASSERT_TRUE(decision.open);
        EXPECT_EQ(decision.recentIndex, -1);
        EXPECT_EQ(decision.path, chosen);
        EXPECT_EQ(recent, before);
    }
}

TEST_F(DatabaseOpeningTest, OpenOfAMissingFileCreatesItWhenAnsweredYes) {
    const fs::path chosen = folder / "Новая.tl";
    // No creates nothing. Yes writes the default new-database bytes and puts the file on top of
    // the list, so recentIndex is 0.
    dialogs.answers = {Answer::No};
    EXPECT_FALSE(PrepareOpenDatabase(context, chosen, false, recent, ThemeSettings{}).open);
    EXPECT_FALSE(fs::exists(chosen));
    dialogs.answers = {Answer::Yes};
    OpenDecision decision = PrepareOpenDatabase(context, chosen, false, recent, ThemeSettings{});
    // The first No answer took question 0, so this run's question is at index 1.
    EXPECT_EQ(dialogs.questions.at(1).text, Key(812));
    ASSERT_TRUE(decision.open);
    EXPECT_EQ(decision.recentIndex, 0);
    EXPECT_EQ(recent, (std::vector<std::string>{ShownPathText(chosen), ShownPathText(open)}));
    ThemeSettings defaults;
    EXPECT_EQ(folder.Read("Новая.tl"), NewDatabaseFileBytes(defaults));
    EXPECT_EQ(BaseLines::FromFileBytes(folder.Read("Новая.tl")).size(), 16u);
}

// The same file already listed under an upper-case name is found in place, so the list neither
// grows nor reorders.
TEST_F(DatabaseOpeningTest, ChosenFileAlreadyInTheListKeepsItsPlace) {
    const fs::path chosen = folder.Write("Other.tl", Db().theme("Other").fileBytes());
    recent = {ShownPathText(open), "/elsewhere/x.tl", ShownPathText(folder / "OTHER.TL")};
    OpenDecision decision = PrepareOpenDatabase(context, chosen, false, recent, ThemeSettings{});
    EXPECT_TRUE(decision.open);
    EXPECT_EQ(decision.recentIndex, 2);  // compared upper-cased, as the list always was
    EXPECT_EQ(recent.size(), 3u);
}

// The folder is made read-only, so creating the new file fails. That is reported with message 188
// and the path, and nothing is opened or left behind.
TEST_F(DatabaseOpeningTest, NewDatabaseThatCannotBeCreatedSaysSo) {
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path chosen = folder / "New.tl";
    OpenDecision decision = PrepareOpenDatabase(context, chosen, true, recent, ThemeSettings{});
    EXPECT_FALSE(decision.open);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, Key(188) + "|" + ShownPathText(chosen));
    EXPECT_FALSE(fs::exists(chosen));
}

TEST_F(DatabaseOpeningTest, RecentEntryOfTheOpenDatabaseAsksToDropIt) {
    // No keeps the entry and Yes drops it. In neither case is the open database opened again. No
    // runs first so that Yes still has an entry to drop.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        dialogs.questions.clear();
        dialogs.answers = {answer};
        RecentDecision decision = DecideOpenRecent(context, recent, 0, folder.path());
        EXPECT_FALSE(decision.open);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].text, Key(807));
        EXPECT_EQ(recent.empty(), answer == Answer::Yes);
    }
}

// A missing file is removed from the list without a question.
TEST_F(DatabaseOpeningTest, RecentEntryWhoseFileIsGoneIsDropped) {
    recent = {"gone.tl", ShownPathText(open)};
    RecentDecision decision = DecideOpenRecent(context, recent, 0, folder.path());
    EXPECT_FALSE(decision.open);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(recent, std::vector<std::string>{ShownPathText(open)});
}

TEST_F(DatabaseOpeningTest, RecentEntryThatIsADatabaseOpens) {
    const fs::path other = folder.Write("Other.tl", Db().theme("Other").fileBytes());
    recent = {ShownPathText(open), "Other.tl"};  // relative entries belong to the program folder
    RecentDecision decision = DecideOpenRecent(context, recent, 1, folder.path());
    EXPECT_TRUE(decision.open);
    // The relative entry comes back as a path inside the folder passed in.
    EXPECT_EQ(decision.path, other);
}

// Whatever the user picks, the database now open and its unsaved changes stay as they are
// unless the file is a database.
TEST_F(DatabaseOpeningTest, WhatIsNotADatabaseIsRefusedBeforeAnythingCloses) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        CandidateProblem problem;
        std::string why;
    };
    // Each candidate is tried three ways: as a recent entry, and through open and new. Each way
    // must show the same message, built from key 907, the path and the reason, and must ask
    // nothing.
    const Case cases[] = {
        {"a picture",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "\x89PNG\r\n\x1a\n"; },
         CandidateProblem::NotDatabase, Key(911)},
        {"an empty file", [](const fs::path& p) { std::ofstream(p, std::ios::binary); },
         CandidateProblem::Empty, Key(909)},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         CandidateProblem::Folder, Key(908)},
        {"settings", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "0  \r\n"; },
         CandidateProblem::NotDatabase, Key(911)},
        {"unreadable",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << "L:x\r\n";
             fs::permissions(p, fs::perms::none);
         },
         CandidateProblem::Unreadable, Key(910) + "Permission denied"},
    };
    // The open database is given unsaved changes first, so the test can show that a refused file
    // never closes it or discards them.
    db.ReplaceLines(BaseLines::FromFileBytes(Db().theme("Open").fileBytes()));
    db.MarkChanged();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.problem == CandidateProblem::Unreadable && ::geteuid() == 0)
            continue;  // root reads it
        const fs::path chosen = folder / (std::string(c.name) + ".tl");
        c.make(chosen);
        EXPECT_EQ(CheckDatabaseCandidate(chosen).problem, c.problem);
        const std::string message = Key(907) + "|" + ShownPathText(chosen) + "|" + c.why;

        dialogs.messages.clear();
        recent = {ShownPathText(open), ShownPathText(chosen)};
        EXPECT_FALSE(DecideOpenRecent(context, recent, 1, folder.path()).open);
        // Unlike a missing file, a file that is not a database keeps its recent entry.
        EXPECT_EQ(recent.size(), 2u);
        for (bool create : {false, true})
            EXPECT_FALSE(
                PrepareOpenDatabase(context, chosen, create, recent, ThemeSettings{}).open);
        ASSERT_EQ(dialogs.messages.size(), 3u);
        for (const auto& shown : dialogs.messages) EXPECT_EQ(shown.text, message);
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_TRUE(db.UnsavedChanges());
        EXPECT_EQ(db.Lines().ToFileBytes(), Db().theme("Open").fileBytes());
    }
}

TEST_F(DatabaseOpeningTest, StartupRemovesLeftoversOfKilledSaves) {
    fs::path leftover = open;
    // A leftover temporary name is the database path, the save marker, the process id and a
    // counter.
    leftover += std::string(kSaveTemporaryMarker) + std::to_string(::getpid()) + "-0";
    folder.Write(leftover.filename().string(), "half");
    // Startup deletes the leftover without asking, keeps the database file, and returns false
    // because nothing was taken over.
    EXPECT_FALSE(CheckDatabaseFilesAtStartup(context));
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(open));
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(DatabaseOpeningTest, DemoModeOpensAndCreatesNothing) {
    // The answers are queued so that any question would be answered Yes. Even so, no question is
    // asked, nothing is created or opened, and the recent list stays as it was.
    context.demoMode = true;
    dialogs.answers = {Answer::Yes, Answer::Yes};
    EXPECT_FALSE(
        PrepareOpenDatabase(context, folder / "New.tl", true, recent, ThemeSettings{}).open);
    EXPECT_FALSE(DecideOpenRecent(context, recent, 0, folder.path()).open);
    EXPECT_FALSE(fs::exists(folder / "New.tl"));
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(recent.size(), 1u);
}

}  // namespace
}  // namespace tamarel
