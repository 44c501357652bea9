/*
 * Fixes text typed in the wrong layout by finding each character in one key table and taking the
 * character at the same position in its partner table. Also decides which layout a grid column
 * wants and which special letters label a theme's panel.
 */
#include "model/language/keyboard_conversion.h"

#include "model/database/text_fields.h"
#include "model/database/theme_settings.h"
#include "model/language/key_tables.h"

namespace tamarel {

std::string ConvertByKeys(std::string_view text, std::string_view from, std::string_view to) {
    std::string converted(text);
    for (char& c : converted)
        if (const auto at = from.find(c); at != std::string_view::npos && at < to.size())
            c = to[at];
    return converted;
}

LayoutCorrection CorrectWrongLayout(std::string_view text) {
    if (LatinMajority(text))
        return {ConvertByKeys(text, key_tables::kLatinLong, key_tables::kCyrillicLong), false};
    return {ConvertByKeys(text, key_tables::kCyrillicShort, key_tables::kLatinShort), true};
}

bool LatinLayoutForColumn(int column, bool sidesSwapped) {
    const int firstTexts = sidesSwapped ? 1 : 0;
    return column != firstTexts;
}

std::vector<char> SpecialLetterLabels(const ThemeSettings& theme) {
    // A negative charset means the theme has no panel. Fewer than 16 letters leave the remaining
    // labels blank, and letters past 16 are ignored.
    if (theme.specialLetterCharset < 0) return {};
    std::vector<char> letters(kSpecialLetterLabels, ' ');
    for (int i = 0; i < kSpecialLetterLabels && i < static_cast<int>(theme.specialLetters.size());
         ++i)
        letters[i] = theme.specialLetters[i];
    return letters;
}

}  // namespace tamarel
