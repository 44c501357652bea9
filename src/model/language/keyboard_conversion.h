// Text typed in the wrong keyboard layout, converted by key position (see key_tables.h), and
// which layout a text or a column of the learning grid wants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

struct ThemeSettings;

// Every character of `text` found in `from` becomes the character at the same position in `to`
// (the first occurrence in `from` counts); others stay. The tables are partners of one length.
std::string ConvertByKeys(std::string_view text, std::string_view from, std::string_view to);

// A cell typed in the wrong layout: a text with a Latin majority (LatinMajority) goes from the
// Latin long table to the Cyrillic long one, any other from the Cyrillic short table to the
// Latin short one. `latinLayout` is the layout the converted text wants (US when true).
struct LayoutCorrection {
    std::string text;
    bool latinLayout = false;
};
LayoutCorrection CorrectWrongLayout(std::string_view text);

// While a card is edited, the column holding the rows' first texts (column 1 when the sides are
// swapped) wants the Russian layout, the other the US one.
bool LatinLayoutForColumn(int column, bool sidesSwapped);

// The special letters of a theme's panel: the first 16 of its letters, one label each (label
// i shows letter i); a blank letter's label is hidden. Empty when the theme defines none.
inline constexpr int kSpecialLetterLabels = 16;
std::vector<char> SpecialLetterLabels(const ThemeSettings& theme);

}  // namespace tamarel
