// The commands whose state follows the current card of the card list.
#pragma once

#include <array>

namespace tamarel {

// Language texts of the items of the settings dialog's card-type list (run order / theme
// kind), in item order; the status bar shows the current card's item.
inline constexpr std::array<int, 5> kCardTypeCaptionKeys = {107, 108, 109, 110, 139};

struct CardCommandStates {
    bool wordOrder = false;  // the word-order exercise command
    bool spelling = false;   // the spelling exercise command
    int typeIndex = 0;       // item of the card-type list, 0..4
};

struct CurrentCardFacts {
    int runOrder = 0;             // "T:" of the current theme
    int cardKind = 0;             // CardKind of the current card
    bool textLinked = false;      // the theme's name holds "#"
    bool firstCardLatin = false;  // the theme's first headword has a Latin majority
    int cardCount = 0;
};

// Word order: for a card of kind 2, or in a theme of run order 1 or 4 for a card of its own
// kind (not 0) whose theme's first headword has no Latin majority. Type index: 3 for a
// text-linked theme, 0 for kind 1, 4 for kind 2, the run order itself when it is 2 or 4, 1 for
// kind 3, 1 when the run order applies (kind 0) and is not 0, else 0. Spelling: when the theme
// has cards and either word order is enabled outside run order 4, or the type index is 0 or 3.
CardCommandStates CardCommandStatesOf(const CurrentCardFacts& facts);

}  // namespace tamarel
