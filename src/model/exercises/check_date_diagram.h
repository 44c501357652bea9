// The check-date diagram: how the cards of the current theme are spread over time by the date
// of their last check ("Д:"), counted in 31 equal intervals between the earliest and the latest
// date.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/database/dates.h"

namespace tamarel {

class Database;

inline constexpr int kDiagramIntervals = 31;

struct CheckDateDiagram {
    CivilDate first, last;  // earliest and latest date; both today when there is no card
    double spanDays = 0;    // last - first
    // Interval k holds the dates after limit k-1 up to limit k; limit 30 is `last`.
    std::array<CivilDate, kDiagramIntervals> limits{};
    std::array<int, kDiagramIntervals> counts{};
    std::array<int, kDiagramIntervals> runningTotals{};  // counts of intervals 0..k
    int cards = 0;
    double average = 0;  // cards per day over span + 1 days; 0 without cards
    // "dd.mm.yy" of the limit at k = 0, 10, 20 and 30, else "".
    std::array<std::string, kDiagramIntervals> labels{};
};

// The diagram of `dates` (an empty or unreadable "Д:" value counts as `today`).
CheckDateDiagram BuildCheckDateDiagram(const std::vector<CivilDate>& dates, CivilDate today);

// The dates of the cards of the current theme, in list order.
std::vector<CivilDate> CheckDatesOfTheme(const Database& db);

}  // namespace tamarel
