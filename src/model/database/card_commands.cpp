/*
 * Derives the state of the exercise commands from the facts about the current card. Spelling reads
 * wordOrder and typeIndex, so those two must be set first.
 */
#include "model/database/card_commands.h"

namespace tamarel {

CardCommandStates CardCommandStatesOf(const CurrentCardFacts& facts) {
    const int r = facts.runOrder;
    const int c = facts.cardKind;
    CardCommandStates states;
    states.wordOrder = c == 2 || ((r == 1 || r == 4) && c != 0 && !facts.firstCardLatin);
    if (facts.textLinked)
        states.typeIndex = 3;
    else if (c == 1)
        states.typeIndex = 0;
    else if (c == 2)
        states.typeIndex = 4;
    else if (r == 2 || r == 4)
        states.typeIndex = r;
    else if (c == 3)
        states.typeIndex = 1;
    else
        states.typeIndex = c == 0 && r != 0 ? 1 : 0;
    // For run order 4, kind 3 and a non-Latin first card, wordOrder is true and typeIndex is 4,
    // since the run-order branch comes before kind 3; spelling is still false.
    states.spelling = facts.cardCount > 0 && ((states.wordOrder && r != 4) ||
                                              states.typeIndex == 0 || states.typeIndex == 3);
    return states;
}

}  // namespace tamarel
