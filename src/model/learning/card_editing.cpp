#include "model/learning/card_editing.h"

#include <algorithm>
#include <utility>

#include "model/database/database.h"
#include "model/database/dates.h"

namespace tamarel {

namespace {
constexpr int kLeastRowsOffered = 3;
constexpr int kDefaultRowsOffered = 20;
}  // namespace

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

void InsertEditorRow(EditorRows& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows.pop_back();
    rows.insert(rows.begin() + row, CardRow{});
}

void DeleteEditorRow(EditorRows& rows, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    rows.erase(rows.begin() + row);
    rows.push_back(CardRow{});
}

void ExchangeEditorSides(EditorRows& rows) {
    for (CardRow& row : rows) std::swap(row.first, row.second);
}

std::vector<std::pair<std::string, std::string>> RowsToStore(const EditorRows& rows) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (const CardRow& row : rows)
        if (!row.first.empty() || !row.second.empty()) stored.emplace_back(row.first, row.second);
    return stored;
}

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

void DiscardCardEdit(Database& db, const PendingCardEdit& pending) {
    if (!pending.active) return;
    if (pending.headwordChanged) db.SetCardHeadword(pending.oldHeadword);
    db.SetChangedSinceSafetyCopy(pending.changedSinceSafetyCopy);
    if (!pending.unsavedChanges) db.ClearUnsavedChanges();
}

}  // namespace tamarel
