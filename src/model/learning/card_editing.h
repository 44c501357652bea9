// The learning grid as the editor of a card's texts: a fixed number of rows, each holding the
// two sides of one row of the card, moved, inserted and deleted as whole rows; and what
// leaving the editor keeps or undoes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/learning/card_rows.h"

namespace tamarel {

class Database;

using EditorRows = std::vector<CardRow>;

// The editor's row count for a theme's grid-rows value: 3..99, 20 when the value is not set.
int RowsOffered(int gridRows);

// The editor's row count for a card with `cardRows` rows: the rows offered, or more when the
// card has more, so that keeping an edit never drops a row the editor did not show.
int EditorRowCount(int gridRows, int cardRows);

// The card's rows padded with empty rows (or cut) to `count` rows.
EditorRows MakeEditorRows(std::vector<CardRow> cardRows, int count);

// The row exchanges both texts with its neighbour `step` (-1 or 1) rows away; false when there
// is no such neighbour.
bool MoveEditorRow(EditorRows& rows, int row, int step);
// An empty row at `row`; the rows from there move down and the last row's texts are dropped.
void InsertEditorRow(EditorRows& rows, int row);
// The row is deleted; the rows below move up and the last row becomes empty.
void DeleteEditorRow(EditorRows& rows, int row);
// The two sides of every row change places.
void ExchangeEditorSides(EditorRows& rows);

// Cards trained as a whole are edited one text a row, in one column; word-order cards (kind 2)
// keep their pairs of texts in two columns.
bool EditedInOneColumn(bool wholeCardMode, int cardKind);
// The rows laid out for the one-column editor: the first cell takes `firstText` when the card
// dialog gave one; then, when some row has an empty first text, the second texts of the rows up
// to that row follow each other from that row on, then any texts below it, and the second column
// is emptied. The editor grows (up to the most rows a card holds) rather than drop a text; a
// card whose texts would not fit in one column keeps its two columns.
void LayOutOneColumn(EditorRows& rows, const std::optional<std::string>& firstText);

// The keyboard a text was typed on: true when its first character is on a Latin key.
bool StartsWithLatinKey(std::string_view text);

// The card's content as the editor's rows leave it: rows with both sides empty are left out
// (the editor's spare rows), the order of the others stays.
std::vector<std::pair<std::string, std::string>> RowsToStore(const EditorRows& rows);

// A card edit begun from the card dialog (a new card, or a changed headword): what leaving the
// editor without keeping must put back.
struct PendingCardEdit {
    bool active = false;
    bool dialogChange = false;     // the dialog created the card or changed its headword or text
    bool headwordChanged = false;  // the headword was replaced by the dialog
    std::string oldHeadword;       // the "И:" value before the dialog
    bool unsavedChanges = false;   // the change flags before the edit began
    bool changedSinceSafetyCopy = false;
    // The card's first text as the dialog gave it; it opens the one-column editor.
    std::optional<std::string> firstText;
};

// The current card's rows become `rows`; its content lines the editor did not show stay.
void StoreEditedRows(Database& db, const EditorRows& rows);
// Keeping an edit: the card's learning starts over today, then its content becomes `rows`.
// The current card is the edited one.
void KeepCardEdit(Database& db, const EditorRows& rows);
// Leaving without keeping: a headword the dialog replaced is written back and the change flags
// are those from before the edit. The current card is the edited one.
void DiscardCardEdit(Database& db, const PendingCardEdit& pending);

}  // namespace tamarel
