/*
 * Checks the extra settings kept in an .ini file beside the main settings file. It covers where
 * that file lies, how its text is read over earlier values, that writing and reading return the
 * same settings, and that demo mode writes nothing.
 */
#include "model/shell/extra_settings.h"

#include <gtest/gtest.h>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// Dated backups off, an empty print viewer and the last flag false.
const ExtraSettings kWithoutDatedBackups{false, "", false};

TEST(ExtraSettings, FileLiesBesideTheSettingsFile) {
    // The extension is swapped for .ini, a name without one gets .ini added, an .ini name gets a
    // second .ini, and an empty path stays empty.
    EXPECT_EQ(ExtraSettingsPathOf("/p/TLmain.tlp"), fs::path("/p/TLmain.ini"));
    EXPECT_EQ(ExtraSettingsPathOf("/p/mine"), fs::path("/p/mine.ini"));
    EXPECT_EQ(ExtraSettingsPathOf("/p/mine.ini"), fs::path("/p/mine.ini.ini"));
    EXPECT_EQ(ExtraSettingsPathOf(""), fs::path());
}

TEST(ExtraSettings, ReadKeepsWhatItCannotRead) {
    const ExtraSettings off = kWithoutDatedBackups;
    struct Case {
        const char* bytes;
        bool datedBackups;  // read over `off`
    };
    // Reading starts from off, whose flag is false, so a line that cannot be read shows as false;
    // only the value 1 sets the flag, with spaces, comments and CRLF tolerated.
    const Case cases[] = {
        {"DatedBackups=1\n", true},
        {"# comment\r\n DatedBackups = 1 \r\n", true},
        {"DatedBackups=0\n", false},
        {"DatedBackups=yes\n", false},
        {"Other=1\n", false},
        {"", false},
        {"\xEF\xBB\xBF garbage without a line end", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ReadExtraSettings(c.bytes, off).datedBackups, c.datedBackups);
    }
}

TEST(ExtraSettings, TheWordOrderListStateIsReadBesideTheOthers) {
    const ExtraSettings read = ReadExtraSettings("DatedBackups=0\nWordOrderListHidden=1\n", {});
    EXPECT_FALSE(read.datedBackups);
    EXPECT_TRUE(read.wordOrderListHidden);
    // Writing the settings and reading them back with the one-argument form gives equal settings.
    EXPECT_EQ(ReadExtraSettings(WriteExtraSettings(read)), read);
    // Only 1 turns the flag on; 2 leaves it false.
    EXPECT_FALSE(ReadExtraSettings("WordOrderListHidden=2\n", {}).wordOrderListHidden);
}

TEST(ExtraSettings, RoundTripsThroughTheFile) {
    TempFolder folder;
    const fs::path settings = folder / "TLmain.tlp";
    // The viewer command holds quotes, a space and an =1, which must survive the write and read
    // unchanged.
    ExtraSettings viewerAndHiddenList{true, "okular --unique \"a b\"=1", true};
    const ExtraSettings cases[] = {kWithoutDatedBackups, viewerAndHiddenList};
    for (const ExtraSettings& extra : cases) {
        SCOPED_TRACE(extra.printViewer);
        // An empty string returned means the save went through.
        ASSERT_EQ(SaveExtraSettings(settings, extra, false), "");
        // Loading over values that differ in every field shows each field comes from the file.
        ExtraSettings before{!extra.datedBackups, "old viewer", false};
        EXPECT_EQ(LoadExtraSettings(settings, before), extra);
    }
    // A missing file leaves the given settings as they are.
    EXPECT_EQ(LoadExtraSettings(folder / "none.tlp", kWithoutDatedBackups),
              kWithoutDatedBackups);
    // Removed first so the check below shows whether demo mode wrote it.
    fs::remove(folder / "TLmain.ini");
    SaveExtraSettings(settings, kWithoutDatedBackups, true);  // demo mode writes nothing
    EXPECT_FALSE(fs::exists(folder / "TLmain.ini"));
}

}  // namespace
}  // namespace tamarel
