/*
 * Computes the range a training run opens with, and keeps its last card from falling below its
 * first.
 */
#include "model/exercises/card_range.h"

#include <algorithm>

namespace tamarel {

CardRange InitialCardRange(bool cardListFocused, int currentRow, int cardCount) {
    const int last = std::max(1, cardCount);
    // For example, row 4 of 10 cards gives first 5, and any row past the end is clamped to the
    // last card.
    const int first = cardListFocused ? std::clamp(currentRow + 1, 1, last) : 1;
    return {first, last};
}

CardRange RaisedCardRange(CardRange range) {
    if (range.last < range.first) range.last = range.first;
    return range;
}

}  // namespace tamarel
