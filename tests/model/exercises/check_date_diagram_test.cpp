/*
 * Tests BuildCheckDateDiagram, which spreads check dates over kDiagramIntervals limits between the
 * earliest and latest date and counts the dates per interval, with running totals, labels and an
 * average, and CheckDatesOfTheme, which reads the current theme's card dates. All dates are
 * offsets from a fixed today, so the expected values don't depend on the run day.
 */
#include "model/exercises/check_date_diagram.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Db;

constexpr CivilDate kToday{2026, 12, 12};

// Going through day numbers makes offsets cross month and year ends correctly.
CivilDate Day(long offsetFromToday) {
    return CivilFromDays(DaysFromCivil(kToday) + offsetFromToday);
}

TEST(CheckDateDiagram, IntervalsCountsAndAverageFollowTheSpan) {
    // The average is cards divided by the days in the span: four dates over 31 days give 4 / 32;
    // with no card the ends are today and the average 0.
    struct Case {
        const char* name;
        std::vector<long> days;  // offsets from today
        CivilDate first, last;
        std::vector<std::pair<int, int>> counts;  // interval, count; all others 0
        double average;
    } cases[] = {
        {"no cards: every limit is today", {}, kToday, kToday, {}, 0.0},
        {"one date: all in interval 0", {-5}, Day(-5), Day(-5), {{0, 1}}, 1.0},
        {"all the same date: all in interval 0", {-3, -3, -3, -3}, Day(-3), Day(-3), {{0, 4}}, 4.0},
        // Span 31: limit k is first + k, limit 30 the last date.
        {"span 31: one day per interval, the last two days share interval 30",
         {-31, -30, -1, 0},
         Day(-31),
         Day(0),
         {{0, 1}, {1, 1}, {30, 2}},
         4.0 / 32},
        // Span 62: limit k is first + 2k; the day between two limits goes to the later one.
        {"span 62: a day after a limit counts in the next interval",
         {-62, -61, -60, 0},
         Day(-62),
         Day(0),
         {{0, 1}, {1, 2}, {30, 1}},
         4.0 / 63},
        // Span 10: limits 0,0,0,0,1,1,1,... a date equal to several limits takes the first.
        {"span 10: repeated limits take the date at the first of them",
         {-10, -9, 0},
         Day(-10),
         Day(0),
         {{0, 1}, {4, 1}, {30, 1}},
         3.0 / 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CivilDate> dates;
        for (long d : c.days) dates.push_back(Day(d));
        const CheckDateDiagram d = BuildCheckDateDiagram(dates, kToday);
        EXPECT_EQ(d.first, c.first);
        EXPECT_EQ(d.last, c.last);
        EXPECT_EQ(d.limits[0], c.first);
        EXPECT_EQ(d.limits[30], c.last);
        // Every interval not listed in the case must count 0.
        std::array<int, kDiagramIntervals> expected{};
        for (auto [k, n] : c.counts) expected[k] = n;
        EXPECT_EQ(d.counts, expected);
        EXPECT_EQ(d.cards, static_cast<int>(c.days.size()));
        // Running totals reach the card count at the last interval, so every date falls into
        // exactly one interval.
        EXPECT_EQ(d.runningTotals[30], static_cast<int>(c.days.size()));
        EXPECT_DOUBLE_EQ(d.average, c.average);
    }
}

TEST(CheckDateDiagram, LabelsStandAtEveryTenthLimit) {
    const CheckDateDiagram d = BuildCheckDateDiagram({Day(-62), Day(0)}, kToday);
    for (int k = 0; k < kDiagramIntervals; ++k) {
        SCOPED_TRACE(k);
        // With a span of 62 days limit k lies at first + 2k, and only every tenth limit carries a
        // label.
        if (k % 10 != 0) {
            EXPECT_EQ(d.labels[k], "");
        } else if (k < 30) {
            EXPECT_EQ(d.labels[k], FormatDate(kShortDateLayout, Day(-62 + 2 * k)));
        }
    }
    EXPECT_EQ(d.labels[30], "12.12.26");  // the last date itself
}

TEST(CheckDateDiagram, DatesFarFromTodayStillSetTheEnds) {
    // The starting values of the scan lie 2000 days around today; real dates outside them win.
    const CheckDateDiagram d = BuildCheckDateDiagram({Day(-2500), Day(-2400)}, kToday);
    EXPECT_EQ(d.first, Day(-2500));
    // The latest end starts 2000 days before today and only a later date replaces it, so -2500
    // sets first while -2400 leaves last at -2000.
    EXPECT_EQ(d.last, Day(-2000));
}

TEST(CheckDateDiagram, ThemeDatesReadEmptyAndBrokenDatesAsToday) {
    FixedClock clock{kToday};
    Database db{clock};
    // An empty date and the impossible "26.13.40" both read as today; theme U's card is not
    // returned because only the current theme T is read.
    db.ReplaceLines(Db().theme("T")
                        .card("a", {"x", "y"}, "26.12.01")
                        .card("b", {"x", "y"}, "")
                        .card("c", {"x", "y"}, "26.13.40")
                        .theme("U")
                        .card("d", {"x", "y"}, "20.01.01")
                        .lines());
    // The theme list is rebuilt, row 0 selected and its theme loaded before its dates are read.
    db.RebuildThemeList();
    db.SelectThemeRow(0);
    db.LoadCurrentTheme();
    EXPECT_EQ(CheckDatesOfTheme(db), (std::vector<CivilDate>{{2026, 12, 1}, kToday, kToday}));
}

}  // namespace
}  // namespace tamarel
