// Searching the word pairs of the database for a text.
//
// A hit is two grid cells, as the search window shows them and the reports print them: each
// cell is the line's visible text (before its first "#") followed by hidden suffixes. Column 0
// carries chr(3) theme row chr(3) card number chr(3) line index; the foreign-word column then
// carries chr(2) and the theme's foreign character set. Searching reads the lines and never
// changes one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/language/codepage.h"

namespace tamarel {

class Database;

inline constexpr char kHitPlaceMark = '\3';
inline constexpr char kHitCharsetMark = '\2';

// Characters that end a word for whole-word matching. "(" and quotes are not among them.
inline constexpr std::string_view kWordSeparators = ".,;:/\\-!?%$* ";

// The typed search text trimmed of blanks and upper-cased in `page`. Characters the page
// cannot hold become chr(1), which no line holds, so such a term finds nothing in that page.
std::string SearchPattern(std::u16string_view typed, CodePage page);

// True when `text`, upper-cased in `page`, matches `pattern` (from SearchPattern in the same
// page). Terms are joined by "||" (or) and "&&" (and); the pattern is split at the first "||"
// before any "&&", so "a||b&&c" is a or (b and c) and "a&&b||c" is the literal "a&&b" or c.
// An empty term finds nothing. With `wholeWords` an occurrence counts only between separators
// or the text's ends.
bool MatchPattern(std::string_view text, std::string_view pattern, bool wholeWords, CodePage page);
// The same on a text that is upper-cased already.
bool MatchUpperPattern(std::string_view upperText, std::string_view pattern, bool wholeWords);

struct SearchRequest {
    std::u16string text;            // as typed; empty lists every pair
    bool currentThemeOnly = false;  // only the database's current theme
    bool wholeWords = false;
    bool sorted = true;        // sorted case-insensitively by column 0, duplicates dropped
    bool comments = false;     // also the comments after "#"
    bool columnSwap = false;   // the learning grid's column swap: foreign word in column 0
    int foreignCharset = 238;  // for themes without a "C:" value
};

struct SearchHit {
    std::string cell0;
    std::string cell1;
};

std::vector<SearchHit> RunSearch(const Database& db, const SearchRequest& request);

// What a cell shows: before the first "#", before chr(2), blanks at the start dropped, before
// chr(3).
std::string_view VisibleCellText(std::string_view cell);
// The cell after its visible text: its hidden suffixes (kept when an edited text replaces it).
std::string_view HiddenCellSuffix(std::string_view cell);

struct HitPlace {
    int themeRow = 0;    // row of the theme list
    int cardNumber = 0;  // 1 for the theme's first card
    long line = 0;       // the pair's first line in the line list
};
// The place in column 0's suffix; nothing when the cell has none (the header row).
std::optional<HitPlace> PlaceOfHit(std::string_view cell0);

// The character set number after chr(2), or -1 when the cell has none.
int CharsetOfCell(std::string_view cell);


// Editing a hit's line in place (right mouse button on a result cell).
struct HitEdit {
    long line = -1;        // the line edited; -1: the row points at no word line
    std::string initial;   // the text the input dialog starts from
    bool writable = false; // the clicked cell shows this line's text, so a change is stored
};
// `cell0` gives the pair's first line; when the line after it begins with the clicked cell's
// visible text, the clicked cell is the pair's second line. Tag lines are never edited. When the
// cell's text is not the line's text before "#" (a text card's filled template), the dialog gets
// the cell's text with the line's comment and a change is not stored.
HitEdit PrepareHitEdit(const Database& db, std::string_view cell0, std::string_view clickedCell);

// Stores the edited text of a hit's line: the line gets the text as content is stored, its card
// starts its repetitions again from today, and the database is marked changed. Returns the
// clicked cell's new text: the new text before "#" followed by the cell's old hidden suffix.
std::string StoreHitEdit(Database& db, long line, std::string_view newText, std::string_view clickedCell);

}  // namespace tamarel
