/*
 * Maps each cp1251 byte to a keyboard key through a 256-entry table built once, so a Latin letter
 * and the Cyrillic letter on the same key compare equal. JumpToInitial compares the key of the
 * typed byte with the key of each row's first visible character, going once round the rows from
 * just after the current one.
 */
#include "model/database/jump_to_initial.h"

#include <array>

#include "model/language/codepage.h"
#include "model/language/key_tables.h"
#include "model/learning/markup_characters.h"

namespace tamarel {
namespace {

std::array<unsigned char, 256> MakeInitialKeys() {
    std::array<unsigned char, 256> keys{};
    for (int c = 0; c < 256; ++c) {
        unsigned char upper = UpperCp1251(static_cast<unsigned char>(c));
        auto at = key_tables::kCyrillicShort.find(static_cast<char>(upper));
        keys[c] = at == std::string_view::npos
                      ? upper
                      : UpperCp1251(static_cast<unsigned char>(key_tables::kLatinShort[at]));
    }
    return keys;
}

const std::array<unsigned char, 256>& InitialKeys() {
    // Built on first use; a function-local static is initialised only once.
    static const std::array<unsigned char, 256> keys = MakeInitialKeys();
    return keys;
}

}  // namespace

unsigned char InitialKeyOf(unsigned char c) {
    return InitialKeys()[c];
}

std::optional<int> JumpToInitial(char typed, int currentRow, int rowCount, int firstRow,
                                 const std::function<std::string_view(int row)>& textOf) {
    if (typed == '(' || typed == '"' || rowCount <= 0) return std::nullopt;
    const auto& keys = InitialKeys();
    const unsigned char key = keys[static_cast<unsigned char>(typed)];
    // Example: five rows with row 3 current try rows 4, 0, 1, 2, 3, the current row last, so
    // typing the same letter again cycles through the matches. An out-of-range current row starts
    // the scan at 0.
    const int start = currentRow < 0 || currentRow >= rowCount ? 0 : currentRow + 1;
    for (int i = 0; i < rowCount; ++i) {
        const int row = (start + i) % rowCount;
        // Rows below firstRow are skipped but still count toward the single round.
        if (row < firstRow) continue;
        std::string_view text = textOf(row);
        std::size_t first = 0;
        while (first < text.size() && markup::IsHiddenMarkup(text[first])) ++first;
        if (first < text.size() && keys[static_cast<unsigned char>(text[first])] == key) return row;
    }
    return std::nullopt;
}

}  // namespace tamarel
