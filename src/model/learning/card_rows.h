// The rows of a card as the learning grid shows them: its content lines read in pairs.
#pragma once

#include <string>
#include <vector>

namespace tamarel {

class Database;

// Most rows the learning grid holds; further rows of a card are not shown.
inline constexpr int kMaxCardRows = 99;

struct CardRow {
    std::string first;   // first side (column 0)
    std::string second;  // second side (column 1)
    bool operator==(const CardRow&) const = default;
};

// The content lines after the card's "О:" line, taken strictly in alternation; reading stops at
// an empty line, at the next card or theme, or at the end, and after kMaxCardRows rows. A last
// first side without its second side makes a row with an empty second side. A line holding
// only kEmptySideLine is an empty side.
std::vector<CardRow> ReadCardRows(const Database& db, long cardLine);
// How many content lines ReadCardRows takes for the card: what storing edited rows replaces.
// Lines after them (past an empty line, or past kMaxCardRows rows) are never shown, so an
// edit must leave them where they are.
std::size_t CardRowLineCount(const Database& db, long cardLine);

}  // namespace tamarel
