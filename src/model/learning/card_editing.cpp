/*
 * Edits a card as a fixed-length list of rows, each holding two texts. The row count comes from
 * the grid size and the card's own rows, and moving, inserting and deleting rows keep that length.
 * A one-column layout folds the second texts into the first column. RowsToStore drops wholly empty
 * rows before the card is rewritten in the database, and DiscardCardEdit restores the database
 * flags recorded in a PendingCardEdit.
 */
#include "model/learning/card_editing.h"

#include <algorithm>
#include <utility>

#include "model/database/database.h"
#include "model/database/dates.h"
#include "model/language/key_tables.h"

namespace tamarel {

namespace {
constexpr int kLeastRowsOffered = 3;
constexpr int kDefaultRowsOffered = 20;
}  // namespace

// A grid of 0 or fewer rows offers 20. Otherwise the count is held between 3 and kMaxCardRows, so
// a one-row grid offers 3.
int RowsOffered(int gridRows) {
    if (gridRows <= 0) return kDefaultRowsOffered;
    return std::clamp(gridRows, kLeastRowsOffered, kMaxCardRows);
}

int EditorRowCount(int gridRows, int cardRows) {
    return std::max(RowsOffered(gridRows), std::min(cardRows, kMaxCardRows));
}

EditorRows MakeEditorRows(std::vector<CardRow> cardRows, int count) {
    cardRows.resize(static_cast<std::size_t>(std::max(0, count)));
    return cardRows;
}

bool MoveEditorRow(EditorRows& rows, int row, int step) {
    const int other = row + step;
    const int count = static_cast<int>(rows.size());
    if (row < 0 || row >= count || other < 0 || other >= count) return false;
    std::swap(rows[row], rows[other]);
    return true;
}

// Dropping the last row before inserting keeps the count fixed; whatever the bottom row held is
// removed.
void InsertEditorRow(EditorRows& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows.pop_back();
    rows.insert(rows.begin() + row, CardRow{});
}

// Appending an empty row after erasing keeps the count fixed.
void DeleteEditorRow(EditorRows& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows.erase(rows.begin() + row);
    rows.push_back(CardRow{});
}

void ExchangeEditorSides(EditorRows& rows) {
    for (CardRow& row : rows) std::swap(row.first, row.second);
}

bool EditedInOneColumn(bool wholeCardMode, int cardKind) {
    return wholeCardMode && cardKind != 2;
}

// Example: rows (a,x), (,y), (,) give from = 1 and a column of x, y, so the first column becomes
// a, x, y and every second text is cleared. firstText, when given, is written before either early
// return.
void LayOutOneColumn(EditorRows& rows, const std::optional<std::string>& firstText) {
    if (rows.empty()) return;
    if (firstText) rows[0].first = *firstText;
    const auto empty = std::find_if(rows.begin(), rows.end(),
                                    [](const CardRow& row) { return row.first.empty(); });
    if (empty == rows.end()) return;
    const std::size_t from = static_cast<std::size_t>(empty - rows.begin());
    std::vector<std::string> column;  // column 0 from row `from` down
    for (std::size_t r = 0; r <= from; ++r) column.push_back(rows[r].second);
    // Texts below that row (a row without its first text in the middle of the card) follow,
    // so that the layout never writes over a text or empties one away.
    for (std::size_t r = from + 1; r < rows.size(); ++r)
        for (std::string* text : {&rows[r].first, &rows[r].second})
            if (!text->empty()) column.push_back(*text);
    while (!column.empty() && column.back().empty()) column.pop_back();
    const std::size_t needed = from + column.size();
    if (needed > static_cast<std::size_t>(kMaxCardRows)) return;  // stays in two columns, whole
    if (rows.size() < needed) rows.resize(needed);
    for (std::size_t r = from; r < rows.size(); ++r)
        rows[r].first = r - from < column.size() ? column[r - from] : std::string();
    for (CardRow& row : rows) row.second.clear();
}

bool StartsWithLatinKey(std::string_view text) {
    return !text.empty() && key_tables::kLatinShort.find(text.front()) != std::string_view::npos;
}

// A row with only one of its two texts is kept; only rows empty on both sides are dropped.
std::vector<std::pair<std::string, std::string>> RowsToStore(const EditorRows& rows) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const CardRow& row : rows)
        if (!row.first.empty() || !row.second.empty()) stored.emplace_back(row.first, row.second);
    return stored;
}

// Does nothing without a current card. Otherwise the card's progress is reset to today's date and
// two zeros before the rows are rewritten.
void KeepCardEdit(Database& db, const EditorRows& rows) {
    const long card = db.CurrentCardLine();
    if (card < 0) return;
    db.SetCardProgress(card, TodayText(db.Today()), 0, 0);
    StoreEditedRows(db, rows);
}

void StoreEditedRows(Database& db, const EditorRows& rows) {
    const long card = db.CurrentCardLine();
    if (card < 0) return;
    db.RewriteCardContent(RowsToStore(rows), CardRowLineCount(db, card));
}

// The unsaved-changes flag is only ever cleared here, never set, so changes recorded before the
// edit stay recorded.
void DiscardCardEdit(Database& db, const PendingCardEdit& pending) {
    if (!pending.active) return;
    if (pending.headwordChanged) db.SetCardHeadword(pending.oldHeadword);
    db.SetChangedSinceSafetyCopy(pending.changedSinceSafetyCopy);
    if (!pending.unsavedChanges) db.ClearUnsavedChanges();
}

}  // namespace tamarel
