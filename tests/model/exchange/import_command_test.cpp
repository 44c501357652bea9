/*
 * Tests RunImportCommand, which merges exchange files into a database file and reports each file
 * to out and errors to err. In these cases the exit code is 0 when every file was imported, 1 when
 * a damaged file was skipped and 2 when a file is missing or the database path cannot be used.
 * Without update an existing card is kept and only new cards are added; with update the imported
 * card replaces it. A missing database is created from the imported themes.
 */
#include "model/exchange/import_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::TempFolder;

TEST(ImportCommandTest, ExitCodeTellsWhatHappenedToEachFile) {
    struct Case {
        std::string name;
        std::vector<std::string> files;  // names in the folder; "missing" is never written
        bool update;
        int code;
        std::string database;  // expected file afterwards
        std::string printed;   // a part of the standard output
    };
    // The database already has "go" with date 26.01.01, so an import meets one existing card and
    // one new one.
    const std::string existing =
        Db().theme("Verbs").card("go", {"go", "идти"}, "26.01.01").fileBytes();
    const std::string good = Db().theme("Verbs")
                                 .card("go", {"go away", "уйти"}, "26.11.30", "12")
                                 .card("run", {"run", "бежать"})
                                 .fileBytes();
    const std::string broken = Db().theme("Broken").line("И:x").fileBytes();
    const std::string merged = Db().theme("Verbs")
                                   .card("go", {"go", "идти"}, "26.01.01")
                                   .card("run", {"run", "бежать"})
                                   .fileBytes();
    const std::string updated = Db().theme("Verbs")
                                    .card("go", {"go away", "уйти"}, "26.11.30", "12")
                                    .card("run", {"run", "бежать"})
                                    .fileBytes();
    // merged keeps the old "go" and adds "run"; updated takes the imported "go"; the broken file
    // alone leaves the database byte for byte as it was.
    const Case cases[] = {
        {"all imported", {"good.tls"}, false, 0, merged, "good.tls: Verbs: 1 added, 0 updated"},
        {"update", {"good.tls"}, true, 0, updated, "good.tls: Verbs: 1 added, 1 updated"},
        {"damaged file skipped", {"broken.tls", "good.tls"}, false, 1, merged, "1 added"},
        {"missing file", {"missing.tls", "good.tls"}, false, 2, merged, "1 added"},
        {"nothing to import", {"broken.tls"}, false, 1, existing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps one case's writes out of the next.
        TempFolder folder;
        const auto database = folder.Write("DB.tl", existing);
        folder.Write("good.tls", good);
        folder.Write("broken.tls", broken);
        std::vector<std::filesystem::path> files;
        for (const auto& name : c.files) files.push_back(folder / name);
        std::ostringstream out, err;
        FixedClock clock(CivilDate{2026, 12, 12});
        // The error stream is shown only when the code differs.
        EXPECT_EQ(RunImportCommand(files, database, c.update, clock, out, err), c.code)
            << err.str();
        EXPECT_EQ(folder.Read("DB.tl"), c.database);
        EXPECT_NE(out.str().find(c.printed), std::string::npos) << out.str();
        if (c.code == 1) {
            EXPECT_NE(err.str().find("broken.tls: line 14:"), std::string::npos);
        }
    }
}

TEST(ImportCommandTest, MissingDatabaseIsCreatedAndAnUnreadableOneRefused) {
    TempFolder folder;
    folder.Write("good.tls", Db().theme("Nouns").card("cat", {"cat", "кот"}).fileBytes());
    std::ostringstream out, err;
    FixedClock clock(CivilDate{2026, 12, 12});
    // A missing database path is created holding just the imported theme; a directory at the
    // database path gives code 2.
    EXPECT_EQ(RunImportCommand({folder / "good.tls"}, folder / "new.tl", false, clock, out, err),
              0);
    EXPECT_EQ(folder.Read("new.tl"), Db().theme("Nouns").card("cat", {"cat", "кот"}).fileBytes());
    std::filesystem::create_directory(folder / "folder.tl");
    EXPECT_EQ(RunImportCommand({folder / "good.tls"}, folder / "folder.tl", false, clock, out, err),
              2);
}

}  // namespace
}  // namespace tamarel
