/*
 * Supplies the current local time from the computer, or from a clock shifted to a test start.
 * ShiftedClock stores, once at construction, the millisecond difference between the start and the
 * base clock's time. Each Now converts the base time to a flat millisecond count, adds that
 * difference and splits the sum back into fields. ParseTestClockStart checks the test hook's text
 * and builds the start that this constructor takes.
 */
#include "model/shell/clock.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace tamarel {

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted below. The milliseconds come
    // separately from the epoch count modulo 1000.
    localtime_r(&seconds, &local);
    LocalDateTime result;
    result.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

namespace {

constexpr long long kMillisecondsPerDay = 86'400'000;

// Local wall-clock fields are counted as if every day had exactly 24 hours.
long long MillisecondsOf(const LocalDateTime& t) {
    return DaysFromCivil(t.date) * kMillisecondsPerDay +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalDateTime LocalDateTimeOf(long long milliseconds) {
    using namespace std::chrono;
    long long days = milliseconds / kMillisecondsPerDay;
    long long rest = milliseconds % kMillisecondsPerDay;
    // Floor division for negative counts: -1 ms gives days -1 and rest 86,399,999, which is
    // 23:59:59.999 of the day before.
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    const year_month_day civil{sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.date = {static_cast<int>(civil.year()),
              static_cast<int>(static_cast<unsigned>(civil.month())),
              static_cast<int>(static_cast<unsigned>(civil.day()))};
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

// The number of `digits` digits at `at`, followed by `separator` (none: the end of `text`).
std::optional<int> NumberAt(std::string_view text, std::size_t at, std::size_t digits,
                            char separator) {
    // The text must hold exactly `digits` digits, followed by the separator or, with separator 0,
    // by the end of the text. Because every character is checked to be a digit first, from_chars
    // cannot fail.
    if (text.size() < at + digits) return std::nullopt;
    if (separator != 0 ? text.size() <= at + digits || text[at + digits] != separator
                       : text.size() != at + digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return value;
}

}  // namespace

// Example: base 10:00 and start 12:00 on the same day give a shift of 7,200,000; when the base
// later reads 10:05, Now gives 12:05.
ShiftedClock::ShiftedClock(const Clock& base, const LocalDateTime& start)
    : base_(base), shift_(MillisecondsOf(start) - MillisecondsOf(base.Now())) {}

LocalDateTime ShiftedClock::Now() const {
    return LocalDateTimeOf(MillisecondsOf(base_.Now()) + shift_);
}

std::optional<LocalDateTime> ParseTestClockStart(std::string_view text, const LocalDateTime& now) {
    // "YYYY-MM-DD" is exactly 10 characters, so any longer text must have "T" after the day or it
    // fails.
    const bool timeGiven = text.size() > 10;
    auto year = NumberAt(text, 0, 4, '-');
    auto month = NumberAt(text, 5, 2, '-');
    auto day = NumberAt(text, 8, 2, timeGiven ? 'T' : 0);
    if (!year || !month || !day) return std::nullopt;
    using namespace std::chrono;
    // Rejects impossible dates such as month 13 or February 30.
    if (!year_month_day{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                        std::chrono::day{static_cast<unsigned>(*day)}}
             .ok())
        return std::nullopt;
    // A date-only start keeps `now`'s time of day, milliseconds included; a given time sets
    // milliseconds to 0.
    LocalDateTime start = now;
    start.date = {*year, *month, *day};
    if (!timeGiven) return start;
    auto hour = NumberAt(text, 11, 2, ':');
    auto minute = NumberAt(text, 14, 2, ':');
    auto second = NumberAt(text, 17, 2, 0);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    start.hour = *hour;
    start.minute = *minute;
    start.second = *second;
    start.millisecond = 0;
    return start;
}

}  // namespace tamarel
