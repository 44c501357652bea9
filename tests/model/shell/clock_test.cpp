/*
 * Checks how a test start time is read from text and how a shifted clock runs on from that start
 * as its base clock moves.
 */
#include "model/shell/clock.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

// LocalDateTime is compared field by field down to the millisecond.
bool Same(const LocalDateTime& a, const LocalDateTime& b) {
    return a.date == b.date && a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
           a.millisecond == b.millisecond;
}

// A date on its own keeps the time of day from now, including the 250 ms. A full date and time
// sets the milliseconds to 0. Impossible dates or hours, a missing seconds field, single-digit
// fields, trailing characters and empty text are all refused.
TEST(TestClockStart, ReadsADateOrADateAndTime) {
    const LocalDateTime now{{2026, 12, 13}, 3, 20, 5, 250};
    struct Case {
        const char* text;
        std::optional<LocalDateTime> start;
    };
    const Case cases[] = {
        {"2027-01-05", LocalDateTime{{2027, 1, 5}, 3, 20, 5, 250}},
        {"2024-02-29T23:59:58", LocalDateTime{{2024, 2, 29}, 23, 59, 58, 0}},
        {"2025-02-29", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"2027-01-05T24:00:00", std::nullopt},
        {"2027-01-05T10:00", std::nullopt},
        {"2027-1-5", std::nullopt},
        {"2027-01-05x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto start = ParseTestClockStart(c.text, now);
        ASSERT_EQ(start.has_value(), c.start.has_value());
        if (start) {
            EXPECT_TRUE(Same(*start, *c.start));
        }
    }
}

// The shifted clock adds the base clock's elapsed time to its start. One second on the base
// carries 23:59:59.500 into the new year. The second clock was made at 03:00:01, so moving the
// base to 04:30:01 adds 1 h 30 min to 1969-12-31 23:00.
TEST(ShiftedClock, RunsOnFromItsStartAcrossMidnightAndYears) {
    FixedClock base(LocalDateTime{{2026, 12, 13}, 3, 0, 0, 0});
    ShiftedClock clock(base, {{2026, 12, 31}, 23, 59, 59, 500});
    EXPECT_TRUE(Same(clock.Now(), {{2026, 12, 31}, 23, 59, 59, 500}));
    base.Set({{2026, 12, 13}, 3, 0, 1, 0});
    EXPECT_TRUE(Same(clock.Now(), {{2027, 1, 1}, 0, 0, 0, 500}));
    ShiftedClock back(base, {{1969, 12, 31}, 23, 0, 0, 0});
    base.Set({{2026, 12, 13}, 4, 30, 1, 0});
    EXPECT_TRUE(Same(back.Now(), {{1970, 1, 1}, 0, 30, 0, 0}));
}

}  // namespace
}  // namespace tamarel
