/*
 * Tests the 1-based first and last card numbers that an exercise starts with, and the rule that
 * keeps last from falling below first.
 */
#include "model/exercises/card_range.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

TEST(CardRange, OpensFromTheCurrentCardOnlyWhenTheCardListHasTheFocus) {
    // With the card list focused the range starts at row + 1 (row 4 gives 5), otherwise at 1; row
    // 30 of 10 cards is held at 10; last is the card count in each case.
    const struct {
        const char* name;
        bool focused;
        int row, cards;
        int first, last;
    } cases[] = {
        {"card list focused", true, 4, 10, 5, 10},
        {"elsewhere", false, 4, 10, 1, 10},
        {"first card", true, 0, 10, 1, 10},
        {"row past the cards", true, 30, 10, 10, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CardRange range = InitialCardRange(c.focused, c.row, c.cards);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
}

TEST(CardRange, LastBelowFirstIsRaisedToTheFirst) {
    const struct {
        // A last below first is raised to first, 7..3 becomes 7..7, and other ranges stay as
        // given.
        CardRange given, kept;
    } cases[] = {{{7, 3}, {7, 7}}, {{3, 7}, {3, 7}}, {{5, 5}, {5, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.given.first) + ".." + std::to_string(c.given.last));
        const CardRange kept = RaisedCardRange(c.given);
        EXPECT_EQ(kept.first, c.kept.first);
        EXPECT_EQ(kept.last, c.kept.last);
    }
}

}  // namespace
}  // namespace tamarel
