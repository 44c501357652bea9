#include "model/shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ScriptedDialogs;
using testing::TempFolder;

TEST(Startup, FileNamesFollowTheProgramPath) {
    ProgramFiles files = ProgramFilesIn("/opt/tl");
    EXPECT_EQ(files.settings, "/opt/tl/TLmain.tlp");
    EXPECT_EQ(files.companion, "/opt/tl/TLmain.tli");
    EXPECT_EQ(files.sample, "/opt/tl/TLmain.smp");
    EXPECT_EQ(files.webHelp, "/opt/tl/TLmaiL.htm");
    EXPECT_EQ(files.languageFlag, "/opt/tl/TLmain.ln2");
    EXPECT_EQ(files.Sound('3'), "/opt/tl/TLmai3.wav");
    EXPECT_EQ(files.Language(2), "/opt/tl/TL2.lng");
    EXPECT_EQ(files.DefaultDatabase(), "/opt/tl/DBEngl.tl");
}

TEST(Startup, StoredPathsAreMadeAbsolute) {
    EXPECT_EQ(AbsoluteIn("/home/u/tl", "DBEngl.tl"), "/home/u/tl/DBEngl.tl");
    EXPECT_EQ(AbsoluteIn("/home/u/tl", "BOOKS\\demo.txt"), "/home/u/tl/BOOKS/demo.txt");
    EXPECT_EQ(AbsoluteIn("/home/u/tl", "/data/x.tl"), "/data/x.tl");
    EXPECT_EQ(AbsoluteIn("/home/u/tl", "\\data\\x.tl"), "/data/x.tl");
    EXPECT_EQ(AbsoluteIn("/home/u/tl", "C:\\data\\x.tl"), "/data/x.tl");
}

TEST(Startup, CommandLine) {
    struct Case {
        std::vector<std::string> parameters;
        bool timer;
        int timerValue;
        bool quiet;
        std::optional<std::string> file;
        int fileIndex;
        bool demo;
    } cases[] = {
        {{}, false, 0, false, std::nullopt, 0, false},
        {{"/T="}, true, 1, true, std::nullopt, 2, false},
        {{"/T=abcd"}, false, 0, false, std::nullopt, 2, false},  // no number: a normal start
        {{"/T=0"}, false, 0, false, std::nullopt, 2, false},
        {{"/t=12"}, true, 12, false, std::nullopt, 2, false},
        {{"/T=123456"}, true, 1234, false, std::nullopt, 2, false},
        {{"/home/u/Other.tl"}, false, 0, false, "/home/u/Other.tl", 1, false},
        {{"my.tlp", "/T=3"}, true, 3, false, "my.tlp", 1, false},
        {{"C:\\TL\\Books\\Demo.tl", "/T=500"}, true, 500, false, "C:\\TL\\Books\\Demo.tl", 1, true},
        {{"books/demo.tl"}, false, 0, false, "books/demo.tl", 1, true},
        {{"books/demo.tlx"}, false, 0, false, "books/demo.tlx", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters.empty() ? "" : c.parameters[0]);
        CommandLine line = ParseCommandLine(c.parameters);
        EXPECT_EQ(line.hasTimerParameter, c.timer);
        EXPECT_EQ(line.timerParameter, c.timerValue);
        EXPECT_EQ(line.quiet, c.quiet);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.fileParameterIndex, c.fileIndex);
        EXPECT_EQ(line.demoMode, c.demo);
    }
}

class StartupLoadTest : public ::testing::Test {
protected:
    TempFolder folder;
    ProgramFiles files = ProgramFilesIn(folder.path());
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};
    ScriptedDialogs dialogs;
};

TEST_F(StartupLoadTest, ExistingDatabaseLoads) {
    auto path = folder.Write("Mine.tl", Db().theme("A").card("w").fileBytes());
    StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_TRUE(load.databaseExisted);
    EXPECT_EQ(load.databasePath, path);
    EXPECT_EQ(db.ThemeCount(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartupLoadTest, MissingDatabaseInWritableFolderStartsEmptyWithoutCreatingTheFile) {
    StartupLoad load = LoadDatabaseAtStartup(db, files.DefaultDatabase(), files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_FALSE(load.databaseExisted);
    EXPECT_EQ(db.Lines().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(files.DefaultDatabase()));
}

TEST_F(StartupLoadTest, FileWithoutThemesGivesAnEmptyDatabase) {
    auto path = folder.Write("junk.tl", std::string("\x01\x02garbage\0\xFF\r\nmore\n", 18));
    StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_TRUE(load.databaseExisted);
    EXPECT_EQ(db.Lines().size(), 0u);
}

TEST_F(StartupLoadTest, UnreachablePathFallsBackToTheDefaultDatabase) {
    folder.Write("DBEngl.tl", Db().theme("Default").fileBytes());
    auto path = folder / "no-such-folder/Mine.tl";
    StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_EQ(load.databasePath, files.DefaultDatabase());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Don't !");
    EXPECT_EQ(dialogs.messages[0].text,
              "Can't create the file|" + path.string() + "|Give the full path to the database!");
    EXPECT_EQ(db.ThemeNameAt(0), "Default");
}

TEST_F(StartupLoadTest, ThreeFailuresGiveUp) {
    StartupLoad load = LoadDatabaseAtStartup(db, folder / "nowhere/a.tl", ProgramFilesIn(folder / "nowhere"), dialogs);
    EXPECT_TRUE(load.loadFailed);
}

TEST_F(StartupLoadTest, UnreadableExistingPathIsNeverDeleted) {
    // Something that exists but cannot be read as a file (even by root): a folder with content.
    folder.Write("DBEngl.tl", Db().theme("Default").fileBytes());
    auto path = folder / "Mine.tl";
    std::filesystem::create_directories(path / "inside");
    StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_TRUE(std::filesystem::exists(path / "inside"));
    EXPECT_EQ(load.databasePath, files.DefaultDatabase());
    EXPECT_TRUE(load.databaseExisted);
}

TEST(Startup, OpenedDatabaseGoesToTheTopOfTheRecentList) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        List before;
        std::string path;
        bool demo;
        List after;
    } cases[] = {
        {"already there moves up", {"a", "b", "c"}, "c", false, {"c", "a", "b"}},
        {"already first stays", {"a", "b"}, "a", false, {"a", "b"}},
        {"new goes on top", {"a", "b"}, "n", false, {"n", "a", "b"}},
        {"new pushes the eighth out", {"1", "2", "3", "4", "5", "6", "7", "8"}, "n", false,
         {"n", "1", "2", "3", "4", "5", "6", "7"}},
        {"demo database is not added", {"a"}, "demo", true, {"a"}},
        {"empty list", {}, "n", false, {"n"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        List recent = c.before;
        RememberOpenedDatabase(recent, c.path, c.demo);
        EXPECT_EQ(recent, c.after);
    }
}

TEST(Startup, FirstStartMessageIsTakenOnce) {
    TempFolder folder;
    folder.Write("start_tl.1st", "Welcome   \r\nFirst line|second line  \r\nignored\r\n");
    auto message = TakeFirstStartMessage(folder.path());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->caption, "Welcome");
    EXPECT_EQ(message->text, "First line|second line");
    EXPECT_FALSE(std::filesystem::exists(folder / "start_tl.1st"));
    EXPECT_FALSE(TakeFirstStartMessage(folder.path()));
}

TEST(DatabaseFile, WritesThroughATemporaryFileAndKeepsBytes) {
    TempFolder folder;
    const std::string bytes = Db().theme("Тема").card("дом [haus]", {"дом", "house"}, "26.01.02").fileBytes();
    auto path = folder.Write("a.tl", bytes);
    LoadedDatabase loaded = ReadDatabaseFile(path);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(WriteDatabaseFile(path, loaded.lines), "");
    EXPECT_EQ(folder.Read("a.tl"), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // A failed write leaves the old file whole and says so.
    auto blocked = folder / "dir.tl";
    std::filesystem::create_directories(blocked / "x");
    EXPECT_NE(WriteDatabaseFile(blocked, loaded.lines), "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

}  // namespace
}  // namespace tamarel
