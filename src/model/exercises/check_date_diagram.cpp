#include "model/exercises/check_date_diagram.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/tags.h"

namespace tamarel {

namespace {
// The limits are first + span × k / 31, the fraction of the step written out as the program
// always used it, so that a date lands in the same interval on every run.
constexpr double kIntervalFraction = 0.032258064516129032;
// Dates further than this from today do not move the first and the last date.
constexpr long kFarDays = 2000;
// Limits at these intervals carry a date label.
constexpr int kLabelStep = 10;
}  // namespace

CheckDateDiagram BuildCheckDateDiagram(const std::vector<CivilDate>& dates, CivilDate today) {
    CheckDateDiagram d;
    const long todayDays = DaysFromCivil(today);
    long first = todayDays + kFarDays, last = todayDays - kFarDays;
    std::vector<long> days;
    days.reserve(dates.size());
    for (const CivilDate& date : dates) {
        const long day = DaysFromCivil(date);
        days.push_back(day);
        first = std::min(first, day);
        last = std::max(last, day);
    }
    if (last < first) first = last = todayDays;
    d.first = CivilFromDays(first);
    d.last = CivilFromDays(last);
    d.spanDays = static_cast<double>(last - first);
    std::array<long, kDiagramIntervals> limit{};
    for (int k = 0; k < kDiagramIntervals - 1; ++k)
        limit[k] = first + static_cast<long>(k * d.spanDays * kIntervalFraction);
    limit[kDiagramIntervals - 1] = last;
    for (long day : days) {
        // The limits never fall, so the first one not below the date is its interval.
        const auto at = std::lower_bound(limit.begin(), limit.end(), day);
        const int k =
            at == limit.end() ? kDiagramIntervals - 1 : static_cast<int>(at - limit.begin());
        ++d.counts[k];
        ++d.cards;
    }
    if (d.cards > 0) d.average = d.cards / (d.spanDays + 1);
    int total = 0;
    for (int k = 0; k < kDiagramIntervals; ++k) {
        d.limits[k] = CivilFromDays(limit[k]);
        total += d.counts[k];
        d.runningTotals[k] = total;
        if (k % kLabelStep == 0) d.labels[k] = FormatDate(kShortDateLayout, d.limits[k]);
    }
    return d;
}

std::vector<CivilDate> CheckDatesOfTheme(const Database& db) {
    const CivilDate today = db.Today();
    std::vector<CivilDate> dates;
    dates.reserve(db.CardRows().size());
    for (const CardListRow& row : db.CardRows())
        dates.push_back(StoredDateOr(db.TagValue(row.line, tags::kDate), today));
    return dates;
}

}  // namespace tamarel
