/*
 * Checks how ExistingFileIn finds a stored file name inside a folder.
 */
#include "model/shell/stored_paths.h"

#include <gtest/gtest.h>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;

// Backslashes become separators. A name not found as written is matched part by part ignoring
// case, so "dict/DICT1.TXTS" finds DICT/dict1.txts. When nothing matches, the name is joined as
// written, and an absolute path is returned unchanged even if missing.
TEST(ExistingFileIn, RelativeNamesMatchAnyCaseWhenNotFoundAsWritten) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "DICT");
    folder.Write("DICT/dict1.txts", "x");
    folder.Write("TLpic.rtf", "x");
    struct Case {
        std::string stored;
        std::filesystem::path found;  // relative to the folder
    } cases[] = {
        {"DICT\\dict1.txts", "DICT/dict1.txts"},
        {"dict/DICT1.TXTS", "DICT/dict1.txts"},
        {"tlpic.rtf", "TLpic.rtf"},
        {"DICT\\missing.txt", "DICT/missing.txt"},  // nothing matches: as written
        {"nodir\\dict1.txts", "nodir/dict1.txts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ExistingFileIn(folder.path(), c.stored), folder.path() / c.found);
    }
    EXPECT_EQ(ExistingFileIn(folder.path(), "/no/such/file"),
              std::filesystem::path("/no/such/file"));
}

}  // namespace
}  // namespace tamarel
