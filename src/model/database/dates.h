// Dates as the database stores them: "yy.mm.dd", two-digit years around a 50-year pivot.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamarel {

struct CivilDate {
    int year = 2000, month = 1, day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 (negative before); valid for any proleptic Gregorian date.
long DaysFromCivil(CivilDate date);
// The date `days` after 1970-01-01; DaysFromCivil undone.
CivilDate CivilFromDays(long days);

// Years below 100 are 20xx below 50, else 19xx.
int ExpandTwoDigitYear(int year);

// "yy.mm.dd" (also one-digit parts and four-digit years); nothing when it is not a real date.
std::optional<CivilDate> ParseStoredDate(std::string_view text);

// "dd.mm.yyyy" or "dd.mm.yy"; nothing when it is not a real date.
std::optional<CivilDate> ParseDayMonthYear(std::string_view text);

// A stored date, or `today` when the text does not parse (an unreadable date counts as today).
CivilDate StoredDateOr(std::string_view text, CivilDate today);

inline constexpr std::string_view kStoredDateLayout = "yy.mm.dd";
inline constexpr std::string_view kLongDateLayout = "dd.mm.yyyy";
inline constexpr std::string_view kShortDateLayout = "dd.mm.yy";

// "yy.mm.dd" -> "%02d.%02d.%02d" of year mod 100, month, day; "dd.mm.yyyy" -> day, month, year;
// any other layout -> day, month, year mod 100.
std::string FormatDate(std::string_view layout, CivilDate date);

// Today as the database stores it.
inline std::string TodayText(CivilDate today) { return FormatDate(kStoredDateLayout, today); }

}  // namespace tamarel
