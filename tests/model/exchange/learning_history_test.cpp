/*
 * Tests the conversion of ISO dates to the stored yy.mm.dd layout, and how SetLearningHistory
 * turns a grade, a practice count and a date into a card's repetitions, errors and date.
 */
#include "model/exchange/learning_history.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

TEST(LearningHistoryTest, IsoDatesInTheStoredLayout) {
    // yyyy-mm-dd is read, optionally followed by 'T' or a blank and a time; an impossible day or
    // month, another layout or stray characters give "".
    struct Case {
        std::string_view text, stored;
    } cases[] = {
        {"2008-04-17", "08.04.17"},
        {"2008-04-17T10:00:00", "08.04.17"},
        {"1999-12-31 23:59", "99.12.31"},
        {"2008-13-01", ""},   // no month 13
        {"2008-02-30", ""},
        {"17.04.2008", ""},   // another layout is not guessed
        {"2008-04-1x", ""},
        {"2008-04-17x", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoredDateOfIsoDate(c.text), c.stored);
    }
}

TEST(LearningHistoryTest, GradeCountAndDateBecomeTheCardState) {
    // Repetitions take the grade but never go below 0; errors become 1 only when the card was
    // practised and its grade is 0 or below; the date is copied as it is.
    struct Case {
        std::string name;
        LearningHistory history;
        int repetitions, errors;
    } cases[] = {
        {"learned to grade 3", {3, 5, "08.04.17"}, 3, 0},
        {"practised and back at grade 0", {0, 2, "08.04.17"}, 0, 1},
        {"never practised", {0, 0, ""}, 0, 0},
        {"a negative grade reads as 0", {-2, 1, ""}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeTexts texts;
        ExchangeCard card;
        SetLearningHistory(card, c.history, texts);
        EXPECT_EQ(card.repetitions, c.repetitions);
        EXPECT_EQ(card.errors, c.errors);
        EXPECT_EQ(card.date, c.history.date);
    }
}

}  // namespace
}  // namespace tamarel
