/*
 * Reads a card's content lines in pairs for the learning grid. One private pass finds the headword
 * line, skips the date, passed and errors lines after it, then takes lines two at a time until the
 * content ends. Both public readers return one half of that pass's result, so the rows and the
 * count of lines they came from always agree.
 */
#include "model/learning/card_rows.h"

#include "model/database/database.h"
#include "model/database/tags.h"

namespace tamarel {

namespace {

// The rows, and the number of content lines they were read from.
std::pair<std::vector<CardRow>, std::size_t> ReadRowsAndLineCount(const Database& db,
                                                                   long cardLine) {
    std::vector<CardRow> rows;
    const BaseLines& lines = db.Lines();
    const long count = static_cast<long>(lines.size());
    // An index out of range, or a line that is not a headword, gives no rows and a line count of
    // zero.
    if (cardLine < 0 || cardLine >= count || !lines.StartsWith(cardLine, tags::kHeadword))
        return {};
    long q = cardLine + 1;
    while (q < count && (lines.StartsWith(q, tags::kDate) || lines.StartsWith(q, tags::kPassed) ||
                         lines.StartsWith(q, tags::kErrors)))
        ++q;
    const long first = q;
    auto ends = [&](long i) { return i >= count || lines[i].empty() || db.IsRecordStart(i); };
    auto side = [&](long i) {
        return lines[i] == kEmptySideLine ? std::string() : std::string(lines[i]);
    };
    // Each pass takes up to two lines, so after kMaxCardRows rows the count stops there and any
    // further lines stay outside it.
    while (!ends(q) && static_cast<int>(rows.size()) < kMaxCardRows) {
        CardRow row{side(q), {}};
        ++q;
        // A first side with no line after it keeps an empty second side; q is already past it, so
        // the count includes that line.
        if (!ends(q)) row.second = side(q++);
        rows.push_back(std::move(row));
        if (ends(q)) break;
    }
    return {std::move(rows), static_cast<std::size_t>(q - first)};
}

}  // namespace

std::vector<CardRow> ReadCardRows(const Database& db, long cardLine) {
    return ReadRowsAndLineCount(db, cardLine).first;
}

std::size_t CardRowLineCount(const Database& db, long cardLine) {
    return ReadRowsAndLineCount(db, cardLine).second;
}

}  // namespace tamarel
