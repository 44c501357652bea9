// The card range of a training run: the first and the last card (1-based card rows of the
// current theme) that the run takes in order.
#pragma once

namespace tamarel {

struct CardRange {
    int first = 1;
    int last = 1;
};

// What the range dialog opens with: from the card list's current row (0-based) when the card
// list has the focus, else from the first card; to the last card. Both are at most
// `cardCount`, which the command requires to be above 0.
CardRange InitialCardRange(bool cardListFocused, int currentRow, int cardCount);

// The range as the dialog keeps it whenever the focus moves: a last card below the first is
// raised to it.
CardRange RaisedCardRange(CardRange range);

}  // namespace tamarel
