/*
 * Checks the startup path of the program against files in temporary folders. File names come from
 * the program folder, and command-line parameters are parsed and classified. The settings file or
 * named database is then chosen and a database is loaded, with fallbacks when the path fails. The
 * database's path is also placed on the recent list. Last come the one-time welcome message and
 * writing database files through a temporary file and through symbolic links.
 */
#include "model/shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/database/format_check.h"
#include "model/language/cp1251_literal.h"
#include "model/shell/clock.h"
#include "model/shell/settings_file.h"
#include "support/model/db_builder.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::ScriptedDialogs;
using testing::TempFolder;

// ProgramFilesIn builds every file from the folder. Settings, companion, sample and language flag
// share the TLmain base with their own extensions. Sound and the web help replace the last letter
// of the base, so '3' gives TLmai3.wav and help gives TLmaiL.htm. Language(2) gives TL2.lng.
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

// AbsoluteIn joins a relative stored path to the folder and turns backslashes into slashes. A
// rooted path, with either separator or with a drive letter, keeps only its root path, so
// "C:\data\x.tl" becomes "/data/x.tl" and the folder is ignored.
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
    // "/T=" alone means timer 1 and quiet. "/T=0" and "/T=abcd" give a normal start, the option
    // letter matches in either case, and "/T=123456" is read as 1234. A file first gives index 1,
    // and a timer first gives 2. Demo mode follows a path ending in books/demo.tl, with either
    // separator and any letter case, but not .tlx.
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

// ClassifyCommandLine answers options before startup. "--help" after a file still gives Help.
// "--check" must come first with exactly one file. Unknown dash options and a lone "-" refuse, but
// "./-odd name.tl" is a file. "--import" needs sources and exactly one target after "--into", with
// "--update" allowed before the sources.
TEST(Startup, OptionsAreAnsweredBeforeTheProgramStarts) {
    using A = ProgramAction;
    struct Case {
        std::vector<std::string> parameters;
        ProgramAction action;
        std::string file;
    } cases[] = {
        {{}, A::Start, ""},
        {{"/T=", "/home/u/x.tl"}, A::Start, ""},
        {{"./-odd name.tl"}, A::Start, ""},
        {{"--help"}, A::Help, ""},
        {{"-h"}, A::Help, ""},
        {{"/home/u/x.tl", "--help"}, A::Help, ""},
        {{"--version"}, A::Version, ""},
        {{"--check", "/home/u/x.tl"}, A::Check, "/home/u/x.tl"},
        {{"--check"}, A::Refuse, ""},
        {{"--check", "a.tl", "b.tl"}, A::Refuse, ""},
        {{"a.tl", "--check", "b.tl"}, A::Refuse, ""},
        {{"--frobnicate"}, A::Refuse, ""},
        {{"/home/u/x.tl", "-platform"}, A::Refuse, ""},
        {{"-"}, A::Refuse, ""},
        {{"--import", "a.tls", "b.tls", "--into", "x.tl"}, A::Import, "x.tl"},
        {{"--import", "--update", "a.tls", "--into", "x.tl"}, A::Import, "x.tl"},
        {{"--import", "a.tls"}, A::Refuse, ""},
        {{"--import", "--into", "x.tl"}, A::Refuse, ""},
        {{"--import", "a.tls", "--into"}, A::Refuse, ""},
        {{"--import", "a.tls", "--into", "x.tl", "y.tl"}, A::Refuse, ""},
        {{"--import", "a.tls", "--frobnicate", "--into", "x.tl"}, A::Refuse, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.parameters));
        ProgramRequest request = ClassifyCommandLine(c.parameters);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.file, c.file);
        // Only Refuse carries error text; every other action leaves it empty.
        EXPECT_EQ(request.error.empty(), c.action != A::Refuse);
        // In each import case the first source is "a.tls", and update is set only when "--update"
        // is the second parameter.
        if (c.action == A::Import) {
            EXPECT_EQ(request.imports.front(), "a.tls");
            EXPECT_EQ(request.update, c.parameters[1] == "--update");
        }
    }
}

// StorablePathText gives text only when the settings reader, with width columns, would read the
// same path back; otherwise the text is empty and fits() is false. Cyrillic passes, while umlaut,
// Greek and Japanese names do not.
TEST(Startup, PathsAreStoredOnlyWhenTheyReadBackTheSame) {
    // A slash plus 98 letters is 99 characters, exactly width 99. One letter more, or width 80, no
    // longer fits.
    const std::string longest = "/" + std::string(98, 'd');
    struct Case {
        std::string path;
        std::size_t width;
        bool fits;
    } cases[] = {
        {"/home/u/DBEngl.tl", 99, true},
        {"/home/я/База.tl", 99, true},
        {"/home/u/Wörter.tl", 99, false},
        {"/home/u/Ελληνικά/x.tl", 99, false},
        {"/home/u/日本語/x.tl", 99, false},
        {"/home/u/\xC0\xAF"
         "x.tl",
         99, false},  // not UTF-8: never read as "/"
        {longest, 99, true},
        {longest + "d", 99, false},
        {longest, 80, false},
        {"/home/u/x.tl ", 99, false},  // the reader trims blanks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        StorablePath stored = StorablePathText(c.path, c.width);
        EXPECT_EQ(stored.fits(), c.fits);
        EXPECT_EQ(stored.text.empty(), !c.fits);
        if (c.fits) {
            // Stored text is absolute, so resolving it in an unrelated folder must give back the
            // original path.
            EXPECT_EQ(AbsoluteIn("/elsewhere", stored.text), c.path);
        }
    }
}

// Uses a temporary folder as the program folder. Read parses the parameters and reads settings
// with a fixed flag, the English interface and empty lists.
class StartupSettingsTest : public ::testing::Test {
  protected:
    TempFolder folder;
    ProgramFiles files = ProgramFilesIn(folder.path());

    StartupSettings Read(std::vector<std::string> parameters) {
        return ReadSettingsAtStartup(files, ParseCommandLine(parameters), true,
                                     InterfaceLanguage::English, {}, {});
    }
    // What the window does at the end of a run.
    void Save(const StartupSettings& read) {
        // Writes to read.settingsFile, the file chosen at startup, which may be the named file.
        // That lets the cases see whether a named file was overwritten.
        SaveSettingsFiles(read.settingsFile, files.companion, read.settings, read.companion, 12,
                          false);
    }
};

// A file named on the command line becomes the settings file only when it is missing or already
// holds settings. A database is recognised even after a byte-order mark or leading blank lines and
// blanks; the database path is then taken and the program's own settings (limit 17) are kept. An
// empty file or other text stays byte for byte, with a notice.
TEST_F(StartupSettingsTest, NamedFileIsWrittenOnlyWhenItWasMissingOrReadAsSettings) {
    Settings own;
    own.messageFontSizeLimit = 17;
    Settings named = own;
    named.messageFontSizeLimit = 12;
    const std::string database = Db().theme("Named").card("x").fileBytes();
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no such file
        bool database;
        bool writtenAsSettings;
    } cases[] = {
        {"missing file", std::nullopt, false, true},
        {"settings file", WriteSettings(named, 1), false, true},
        {"database", database, true, false},
        {"database after a byte-order mark", "\xEF\xBB\xBF" + database, true, false},
        {"database after blank lines and blanks", "\r\n\r\n  " + database, true, false},
        {"empty file", "", false, false},
        {"another document", "Dear John,\r\nsee you.\r\n", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restores the program's own settings and removes named.x, so no case sees what
        // the previous one wrote.
        SaveSettingsFiles(files.settings, files.companion, own, {}, 12, false);
        const auto path = folder / "named.x";
        std::filesystem::remove(path);
        if (c.bytes) folder.Write("named.x", *c.bytes);

        StartupSettings read = Read({path.string()});
        Save(read);
        EXPECT_EQ(read.databasePath == path, c.database);
        // After Save, named.x equals freshly written settings only in the cases where it was taken
        // as the settings file.
        EXPECT_EQ(folder.Read("named.x") == WriteSettings(read.settings, 12), c.writtenAsSettings);
        if (!c.writtenAsSettings && c.bytes) {
            EXPECT_EQ(folder.Read("named.x"), *c.bytes);
        }
        // A named file that is neither is said to be left alone.
        EXPECT_EQ(read.notice.empty(), c.writtenAsSettings || c.database);
        if (c.database) {
            EXPECT_EQ(read.settings.messageFontSizeLimit, 17);
        }
    }
}

// A named database always opens at its full path. When the settings text cannot hold that path,
// unkeptDatabasePath records it, and the next start without parameters opens Old.tl in the program
// folder instead.
TEST_F(StartupSettingsTest, NamedDatabaseOpensWholeAndIsStoredOnlyWhenTheSettingsCanHoldIt) {
    Settings own;
    own.databasePath = "Old.tl";
    struct Case {
        std::string name;  // inside the test folder
        bool stored;
    } cases[] = {
        {"Words.tl", true},
        {"Wörter.tl", false},
        {"Ελληνικά.tl", false},
        {"日本語.tl", false},
        {std::string(100, 'd') + ".tl", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSettingsFiles(files.settings, files.companion, own, {}, 12, false);
        const auto path = folder.Write(c.name, Db().theme("Named").fileBytes());

        StartupSettings read = Read({path.string()});
        EXPECT_EQ(read.databasePath, path);
        EXPECT_EQ(read.unkeptDatabasePath, c.stored ? std::filesystem::path() : path);
        Save(read);
        // The next start opens the named database, or the one the settings had: never a
        // path that lost characters.
        EXPECT_EQ(Read({}).databasePath, c.stored ? path : folder / "Old.tl");
    }
}

// The database runs on a fixed clock, and ScriptedDialogs records each message instead of showing
// it.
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
    EXPECT_EQ(load.damageNotice, "");
}

// A damaged file still loads as it is. The notice starts with the shown path and "|is damaged."
// and contains the first problem in cp1251 text. No dialog appears during loading.
TEST_F(StartupLoadTest, DamagedDatabaseLoadsAsItIsWithANoticeOfItsFirstProblems) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string_view firstProblem;
        int themes;
    } cases[] = {
        {"card without its lines", Db().theme("A").line("И:w").card("v").fileBytes(),
         "|line 13: card without its \"Д:\" line|", 1},
        {"no theme at all", "junk\r\n", "|line 1: text before the first theme|", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = folder.Write("Mine.tl", c.bytes);
        StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
        // rfind with position 0 equal to 0 checks that the notice starts with this text.
        EXPECT_EQ(load.damageNotice.rfind(ShownPathText(path) + "|is damaged.", 0), 0u)
            << load.damageNotice;
        EXPECT_NE(load.damageNotice.find(testing::Cp1251(c.firstProblem)), std::string::npos)
            << load.damageNotice;
        EXPECT_EQ(db.ThemeCount(), c.themes);
        EXPECT_TRUE(dialogs.messages.empty());  // the window shows it once it is up
    }
    // Loading a damaged file and writing its lines back gives the same bytes, so loading repairs
    // nothing.
    auto path = folder.Write("Mine.tl", Db().theme("A").line("И:w").card("v").fileBytes());
    LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_EQ(db.Lines().ToFileBytes(), folder.Read("Mine.tl"));
}

// A missing database in a writable folder gives an empty database and no file on disk until
// something is saved.
TEST_F(StartupLoadTest, MissingDatabaseInWritableFolderStartsEmptyWithoutCreatingTheFile) {
    StartupLoad load = LoadDatabaseAtStartup(db, files.DefaultDatabase(), files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_FALSE(load.databaseExisted);
    EXPECT_EQ(db.Lines().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(files.DefaultDatabase()));
}

// The length 18 is given because the literal holds a zero byte, which would otherwise end the
// string early.
TEST_F(StartupLoadTest, FileWithoutThemesGivesAnEmptyDatabase) {
    auto path = folder.Write("junk.tl", std::string("\x01\x02garbage\0\xFF\r\nmore\n", 18));
    StartupLoad load = LoadDatabaseAtStartup(db, path, files, dialogs);
    EXPECT_FALSE(load.loadFailed);
    EXPECT_TRUE(load.databaseExisted);
    EXPECT_EQ(db.Lines().size(), 0u);
}

// When the path's folder does not exist, one "Don't !" message names the path. The default
// database in the program folder is then loaded in its place.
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

// The requested path and the program folder are both inside a missing folder, so the default
// database cannot be reached either and loading fails.
TEST_F(StartupLoadTest, ThreeFailuresGiveUp) {
    StartupLoad load = LoadDatabaseAtStartup(db, folder / "nowhere/a.tl", ProgramFilesIn(folder / "nowhere"), dialogs);
    EXPECT_TRUE(load.loadFailed);
}

// A folder with content exists but cannot be read as a file. The loader falls back to the default
// database and leaves the folder in place, while databaseExisted still reports that the path
// existed.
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

// RememberOpenedDatabase moves an opened path to the top and keeps at most eight entries. It skips
// the demo database and stores paths as cp1251 text. A path outside cp1251, or too long for a list
// entry (81 characters here), is not added and yields a notice.
TEST(Startup, OpenedDatabaseGoesToTheTopOfTheRecentList) {
    using List = std::vector<std::string>;
    struct Case {
        const char* name;
        List before;
        std::string path;
        bool demo;
        List after;
        bool told = false;
    } cases[] = {
        {"already there moves up", {"a", "b", "c"}, "c", false, {"c", "a", "b"}},
        {"already first stays", {"a", "b"}, "a", false, {"a", "b"}},
        {"new goes on top", {"a", "b"}, "n", false, {"n", "a", "b"}},
        {"new pushes the eighth out",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         "n",
         false,
         {"n", "1", "2", "3", "4", "5", "6", "7"}},
        {"demo database is not added", {"a"}, "demo", true, {"a"}},
        {"empty list", {}, "n", false, {"n"}},
        {"cyrillic path", {"a"}, "/б/База.tl", false, {std::string("/б/База.tl"_cp1251), "a"}},
        {"path outside cp1251 is not added", {"a"}, "/u/Wörter.tl", false, {"a"}, true},
        {"path longer than the list holds is not added",
         {"a"},
         "/" + std::string(80, 'd'),
         false,
         {"a"},
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        List recent = c.before;
        std::string notice = RememberOpenedDatabase(recent, c.path, c.demo);
        EXPECT_EQ(recent, c.after);
        EXPECT_EQ(!notice.empty(), c.told);
    }
    // A named database whose path the settings could not keep: told once, about the settings.
    List recent = {"a"};
    // When the same path is passed as the unkept settings path, the single notice speaks of the
    // settings, and the character outside cp1251 is shown as '?'.
    std::string notice = RememberOpenedDatabase(recent, "/u/Wörter.tl", false, "/u/Wörter.tl");
    EXPECT_EQ(recent, List{"a"});
    EXPECT_EQ(notice.rfind("The path|/u/W?rter.tl|can't be kept in the settings:", 0), 0u)
        << notice;
}

// The first line of start_tl.1st, trimmed, becomes the caption and the second the text; later
// lines are ignored. The file is deleted, so a second call returns nothing.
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

// WriteDatabaseFile returns an empty string on success and error text otherwise. A round trip
// keeps the bytes exactly, and only a.tl remains, so no temporary file is left behind.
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
    // The path is a folder with content, so the write must fail and leave it as it was.
    std::filesystem::create_directories(blocked / "x");
    EXPECT_NE(WriteDatabaseFile(blocked, loaded.lines), "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

// The byte-order mark is skipped before the format check, so the first theme and its card are
// counted with no problems.
TEST(DatabaseFile, ByteOrderMarkDoesNotHideTheFirstTheme) {
    TempFolder folder;
    const std::string bytes = Db().theme("Тема").card("дом", {"дом", "house"}).fileBytes();
    LoadedDatabase loaded = ReadDatabaseFile(folder.Write("bom.tl", "\xEF\xBB\xBF" + bytes));
    ASSERT_TRUE(loaded.ok());
    const FormatReport report = CheckDatabaseFormat(loaded.lines);
    ASSERT_EQ(report.themes.size(), 1u);
    EXPECT_EQ(report.cards, 1);
    EXPECT_TRUE(report.problems.empty());
}

// Relative, chained, absolute and up-folder links all stay links after a save, while the target
// receives the new bytes.
TEST(DatabaseFile, SavingThroughASymbolicLinkKeepsTheLink) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    std::filesystem::create_symlink("data/real.tl", folder / "link.tl");
    std::filesystem::create_symlink("link.tl", folder / "chain.tl");
    std::filesystem::create_symlink(folder / "data/real.tl", folder / "absolute.tl");
    std::filesystem::create_directories(folder / "links");
    std::filesystem::create_symlink("../data/real.tl", folder / "links/up.tl");
    for (const char* link : {"link.tl", "chain.tl", "absolute.tl", "links/up.tl"}) {
        SCOPED_TRACE(link);
        folder.Write("data/real.tl", "old\r\n");
        const std::string bytes = Db().theme(link).fileBytes();
        EXPECT_EQ(WriteDatabaseFile(folder / link, BaseLines::FromFileBytes(bytes)), "");
        EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
        EXPECT_EQ(folder.Read("data/real.tl"), bytes);
        // Only real.tl remains in data, and the top folder keeps its five entries: data, links and
        // three links. No temporary file remains in either.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "data"), {}), 1);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
    }
}

}  // namespace
}  // namespace tamarel
