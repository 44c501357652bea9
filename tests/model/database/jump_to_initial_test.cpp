/*
 * Tests jumping to a list row by its first letter. InitialKeyOf maps a cp1251 byte to the Latin
 * capital on the same keyboard key, so Russian-layout and Latin-layout letters share a key.
 * JumpToInitial searches the rows after the current one, wrapping once back to firstRow, and reads
 * row text through the textOf callback. A row matches when its first letter has the typed key.
 */
#include "model/database/jump_to_initial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Cp1251;

TEST(JumpToInitial, TheKeyOfACharacterIsTheLatinCapitalOnTheSameKey) {
    struct Case {
        const char* typed;
        char key;
    } cases[] = {
        {"q", 'Q'}, {"Q", 'Q'},  {"й", 'Q'}, {"Й", 'Q'}, {"ф", 'A'}, {"я", 'Z'},
        {"ж", ';'}, {"э", '\''}, {"х", '['}, {"1", '1'}, {"-", '-'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = Cp1251(c.typed);
        // Each typed character must be exactly one cp1251 byte, since only typed[0] is passed on.
        ASSERT_EQ(typed.size(), 1u);
        EXPECT_EQ(InitialKeyOf(static_cast<unsigned char>(typed[0])),
                  static_cast<unsigned char>(c.key));
    }
}

// The row list mixes layouts, a markup toggle before the first letter, an empty row and a row
// opening with "(". "й" from row 3 ("йод") skips the current row and lands on row 4 ("queen"). "a"
// from row 0 finds "Фара" because ф sits on the A key.
TEST(JumpToInitial, SelectsTheNextRowOnTheTypedKeyInEitherLayout) {
    const std::vector<std::string> rows = {Cp1251("apple"),
                                           Cp1251("Quick"),
                                           Cp1251("dog"),
                                           Cp1251("йод"),
                                           Cp1251("queen"),
                                           Cp1251("`quiet` bold"),
                                           "",
                                           Cp1251("(note)"),
                                           Cp1251("Фара")};
    auto textOf = [&rows](int row) -> std::string_view {
        return rows[static_cast<std::size_t>(row)];
    };
    const int count = static_cast<int>(rows.size());
    struct Case {
        const char* name;
        const char* typed;
        int current;
        int firstRow;
        std::optional<int> row;
    } cases[] = {
        {"Latin key finds a Latin word", "q", 0, 0, 1},
        {"from the row after the current one", "q", 1, 0, 3},
        {"Cyrillic key finds the Latin word on its key", "й", 3, 0, 4},
        {"markup toggles before the first letter are passed over", "Q", 4, 0, 5},
        {"wraps to the start once", "q", 5, 0, 1},
        {"Cyrillic word found from the Latin key", "a", 0, 0, 8},
        {"wrapping lands on the first match", "a", 8, 0, 0},
        {"rows before the first row are left out", "q", 5, 2, 3},
        {"no row on that key", "x", 2, 0, std::nullopt},
        {"an opening parenthesis never jumps", "(", 0, 0, std::nullopt},
        {"a double quote never jumps", "\"", 0, 0, std::nullopt},
        {"no current row: from the first row", "d", -1, 0, 2},
    };
    // With firstRow 2 and current row 5, "q" finds nothing in rows 6 to 8 and wraps to row 2,
    // finding "йод" at row 3, never rows 0 and 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string typed = Cp1251(c.typed);
        EXPECT_EQ(JumpToInitial(typed[0], c.current, count, c.firstRow, textOf), c.row);
    }
    // A count of 0 gives no row without calling textOf.
    EXPECT_EQ(JumpToInitial('a', 0, 0, 0, textOf), std::nullopt);  // an empty list
}

}  // namespace
}  // namespace tamarel
