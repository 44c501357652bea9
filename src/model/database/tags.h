// The two-character tags that open the lines of a theme header and of a card.
#pragma once

#include <array>
#include <string_view>

#include "model/language/cp1251_literal.h"

namespace tamarel::tags {

inline constexpr std::string_view kName = "L:";        // theme start: name [#text files]
inline constexpr std::string_view kStamp = "I:";       // exchange stamp
inline constexpr std::string_view kRunOrder = "T:";
inline constexpr std::string_view kFont = "F:";
inline constexpr std::string_view kFontSize = "S:";
inline constexpr std::string_view kCharset = "C:";
inline constexpr std::string_view kGridRows = "M:";
inline constexpr std::string_view kInterval = "R:";    // interval [# notes]
inline constexpr std::string_view kIncrement = "A:";
inline constexpr std::string_view kToLearn = "D:";     // repetitions until learned
inline constexpr std::string_view kPacked = "P:";
inline constexpr std::string_view kRemoveLearned = "Y:";
inline constexpr std::string_view kHeadword = "И:"_cp1251;  // card start
inline constexpr std::string_view kDate = "Д:"_cp1251;
inline constexpr std::string_view kPassed = "П:"_cp1251;
inline constexpr std::string_view kErrors = "О:"_cp1251;

// The twelve header lines of a theme, in their fixed order.
inline constexpr std::array<std::string_view, 12> kThemeHeader = {
    kName, kStamp, kRunOrder, kFont, kFontSize, kCharset,
    kGridRows, kInterval, kIncrement, kToLearn, kPacked, kRemoveLearned};

// The four lines that open every card, in their fixed order.
inline constexpr std::array<std::string_view, 4> kCardHead = {kHeadword, kDate, kPassed, kErrors};

// Every tag letter; its length is also the number of lines of a new database file.
inline constexpr std::string_view kAllLetters = "LITFSCMRADPYИОПД"_cp1251;

inline bool IsCardTag(std::string_view tag) {
    return tag == kDate || tag == kPassed || tag == kErrors;
}

}  // namespace tamarel::tags
