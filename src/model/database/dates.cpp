/*
 * Converts calendar dates to a day count and back, parses dates from text and formats them. The
 * day count makes date differences plain subtraction. Parsing splits text into three dot-separated
 * numbers, expands a two-digit year and rejects impossible days; stored dates put the year first,
 * typed ones the day first. FormatDate writes either order.
 */
#include "model/database/dates.h"

#include <array>
#include <cstdio>

#include "model/database/text_fields.h"

namespace tamarel {

long DaysFromCivil(CivilDate date) {
    // Howard Hinnant's days_from_civil.
    long y = date.year - (date.month <= 2 ? 1 : 0);
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long mp = (date.month + 9) % 12;
    long doy = (153 * mp + 2) / 5 + date.day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long days) {
    // Howard Hinnant's civil_from_days.
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int ExpandTwoDigitYear(int year) {
    if (year >= 100) return year;
    // 49 becomes 2049 and 50 becomes 1950; a year of 100 or more is kept as it is.
    return year < 50 ? 2000 + year : 1900 + year;
}

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Three numbers separated by ".", each of 1..maxDigits digits; nothing else.
std::optional<std::array<int, 3>> ThreeNumbers(std::string_view text) {
    std::array<int, 3> numbers{};
    std::size_t pos = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.') return std::nullopt;
            ++pos;
        }
        int digits = 0, value = 0;
        // Each number takes at most four digits; a fifth is left over and fails the '.' or end
        // check, so "12345.1.1" is rejected.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 4) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        numbers[part] = value;
    }
    // Trailing text after the third number rejects the whole date.
    if (pos != text.size()) return std::nullopt;
    return numbers;
}

std::optional<CivilDate> Validated(int year, int month, int day) {
    year = ExpandTwoDigitYear(year);
    // The leap-year check uses the expanded year, so 29 February of year 0 is checked against
    // 2000, a leap year.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    return CivilDate{year, month, day};
}

}  // namespace

std::optional<CivilDate> ParseStoredDate(std::string_view text) {
    auto n = ThreeNumbers(TrimBlanks(text));
    if (!n) return std::nullopt;
    return Validated((*n)[0], (*n)[1], (*n)[2]);
}

std::optional<CivilDate> ParseDayMonthYear(std::string_view text) {
    auto n = ThreeNumbers(TrimBlanks(text));
    if (!n) return std::nullopt;
    // The same numbers in reverse order: "5.3.24" is day 5, month 3, 2024.
    return Validated((*n)[2], (*n)[1], (*n)[0]);
}

CivilDate StoredDateOr(std::string_view text, CivilDate today) {
    auto date = ParseStoredDate(text);
    return date ? *date : today;
}

std::string FormatDate(std::string_view layout, CivilDate date) {
    char buffer[32];
    // The stored layout puts the year first, so a date of year 2024, month 3, day 5 gives
    // "24.03.05", which ParseStoredDate reads back; the long layout gives "05.03.2024", any other
    // layout "05.03.24".
    if (layout == kStoredDateLayout)
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", date.year % 100, date.month, date.day);
    else if (layout == kLongDateLayout)
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
    else
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", date.day, date.month, date.year % 100);
    return buffer;
}

}  // namespace tamarel
