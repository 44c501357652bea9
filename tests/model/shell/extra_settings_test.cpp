#include "model/shell/extra_settings.h"

#include <gtest/gtest.h>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(ExtraSettings, FileLiesBesideTheSettingsFile) {
    EXPECT_EQ(ExtraSettingsPathOf("/p/TLmain.tlp"), fs::path("/p/TLmain.ini"));
    EXPECT_EQ(ExtraSettingsPathOf("/p/mine"), fs::path("/p/mine.ini"));
    EXPECT_EQ(ExtraSettingsPathOf("/p/mine.ini"), fs::path("/p/mine.ini.ini"));
    EXPECT_EQ(ExtraSettingsPathOf(""), fs::path());
}

TEST(ExtraSettings, ReadKeepsWhatItCannotRead) {
    const ExtraSettings off{false};
    struct Case {
        const char* bytes;
        bool datedBackups;  // read over `off`
    };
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
    EXPECT_EQ(ReadExtraSettings(WriteExtraSettings(read)), read);
    EXPECT_FALSE(ReadExtraSettings("WordOrderListHidden=2\n", {}).wordOrderListHidden);
}

TEST(ExtraSettings, RoundTripsThroughTheFile) {
    TempFolder folder;
    const fs::path settings = folder / "TLmain.tlp";
    const ExtraSettings cases[] = {{false, "", false}, {true, "okular --unique \"a b\"=1", true}};
    for (const ExtraSettings& extra : cases) {
        SCOPED_TRACE(extra.printViewer);
        ASSERT_EQ(SaveExtraSettings(settings, extra, false), "");
        EXPECT_EQ(LoadExtraSettings(settings, {!extra.datedBackups, "old viewer"}), extra);
    }
    EXPECT_EQ(LoadExtraSettings(folder / "none.tlp", {false}), ExtraSettings{false});
    fs::remove(folder / "TLmain.ini");
    SaveExtraSettings(settings, {false}, true);  // demo mode writes nothing
    EXPECT_FALSE(fs::exists(folder / "TLmain.ini"));
}

}  // namespace
}  // namespace tamarel
