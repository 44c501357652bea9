/*
 * Checks the parsing of filter strings made of descriptions and pattern lists alternating between
 * bars, and which entry a dialog for any file starts on.
 */
#include "model/shell/file_filters.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

TEST(FileFilterTest, EntriesAreDescriptionAndPatternsInTurn) {
    struct Case {
        const char* text;
        // Patterns are split at semicolons with spaces trimmed, and *.* is turned into *.
        std::vector<std::pair<std::string, std::vector<std::string>>> entries;
    } cases[] = {
        {"Exchange files (*.tls)|*.tls|All files (*.*)|*.*|Databases (*.tl)|*.tl",
         {{"Exchange files (*.tls)", {"*.tls"}},
          {"All files (*.*)", {"*"}},
          {"Databases (*.tl)", {"*.tl"}}}},
        {"Pictures|*.png; *.jpg", {{"Pictures", {"*.png", "*.jpg"}}}},
        // A description without patterns, or patterns left empty, give no entry.
        {"Lonely", {}},
        {"Empty||Texts|*.txt", {{"Texts", {"*.txt"}}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<FileFilterEntry> entries = ParseFileFilter(c.text);
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].description, c.entries[i].first);
            EXPECT_EQ(entries[i].patterns, c.entries[i].second);
        }
    }
}

TEST(FileFilterTest, AnyFileDialogSelectsTheFourthEntryElseTheOneForEveryFile) {
    // With five entries the fourth, index 3, is picked; with three, the one whose pattern is *,
    // index 1; with neither, or no entries at all, index 0.
    struct Case {
        const char* text;
        int selected;
    } cases[] = {
        {"A|*.a|B|*.b|C|*.c|D|*.d|E|*.e", 3},
        {"Exchange files (*.tls)|*.tls|All files (*.*)|*.*|Databases (*.tl)|*.tl", 1},
        {"A|*.a|B|*.b", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AnyFileFilterEntry(ParseFileFilter(c.text)), c.selected);
    }
}

}  // namespace
}  // namespace tamarel
