// First-letter jumps through a list: typing a letter selects the next row that begins with the
// letter on the same keyboard key, whichever of the two keyboard layouts (US or Russian) either
// was written in.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tamarel {

// The key a cp1251 character stands on: upper-cased, then a character of the Cyrillic short key
// table replaced by the Latin character at the same position (upper-cased); any other
// character stays itself. "й", "Й", "q" and "Q" all give 'Q'.
unsigned char InitialKeyOf(unsigned char c);

// The row that typing `typed` (a cp1251 byte) selects: from the row after `currentRow` to the
// end, then from row 0 on (one wrap), the first row not below `firstRow` whose text begins with
// a character on the same key. The text's first character is the first one a reader sees:
// leading inline markup toggles (bold, italic, red, second set) are passed over. A row whose
// text is empty never matches. Nothing when no row matches, or for "(" and the double quote,
// which never jump. `textOf(row)` is called for rows 0 .. rowCount - 1.
std::optional<int> JumpToInitial(char typed, int currentRow, int rowCount, int firstRow,
                                 const std::function<std::string_view(int row)>& textOf);

}  // namespace tamarel
