// A new card from two texts the book reader selected: the foreign text of its left pane and
// the native text of its right pane. The pick dialog shows the choices; this is what they mean.
//
// The card goes at the end of the chosen theme with a card type marker on its headword, or, in
// the book's own theme whose last card is a fragment card, as a new fragment card that starts
// at the two selections while the previous fragment is closed just before them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

class Database;

// Language texts of the card types (the run-order box of the theme dialog).
inline constexpr int kWordsOnScheduleText = 107;
inline constexpr int kPhrasesShuffledText = 108;
inline constexpr int kPhrasesInOrderText = 109;
inline constexpr int kBookWithTranslationText = 110;
inline constexpr int kWordOrderText = 139;

// The names of the theme box: HeadOf each theme's name, in theme-list order.
std::vector<std::string> PickThemeNames(const Database& db);

// The card types a theme offers.
struct PickCardTypes {
    std::vector<int> texts;         // language texts of the rows; empty: no type
    int selectedRow = -1;           // -1 when the list is empty
    bool forgetRemembered = false;  // the remembered type has been used up
    bool headwordNative = false;    // the native text must become the headword
};
// `themeName` is the stored name ("L:" value), `runOrder` the theme's "T:" number,
// `rememberedType` the remembered type row + 1 (0: none).
PickCardTypes PickCardTypesFor(std::string_view themeName, int runOrder, int rememberedType);

// The headword field keeps only what stands before its first "#".
std::string_view PickHeadwordText(std::string_view text);

// The marker a plain picked card's headword gets from its type row: row 0 "#" unless the run
// order is 0, row 1 "#" or (run order 0) "#t", row 2 "#1"; nothing with fewer than two rows.
std::string_view PickTypeMarker(int typeRows, int typeRow, int runOrder);

struct PickRequest {
    int themeRow = 0;      // the theme the card goes into
    std::string headword;  // the headword field (cp1251), already cut before any "#"
    std::string content;   // the content field (cp1251)
    int typeRows = 0;      // rows of the type list
    int typeRow = -1;      // its selected row
    long leftStart = 0;    // selection start of the left (foreign) pane, from 0
    long rightStart = 0;   // selection start of the right (native) pane, from 0
};

enum class PickOutcome {
    Refused,        // the new fragment would not start after the previous one; nothing changed
    CardAdded,      // a plain card was added
    FragmentAdded,  // a fragment card was added and the previous fragment closed
};

// Adds the card to the database (dated today, the views refreshed, the change flags set).
PickOutcome AddPickedCard(Database& db, const PickRequest& request);

// The dialog's result tag: 0 nothing added, 1 a card, 2 a card and the previous fragment closed.
int PickResultTag(PickOutcome outcome);

}  // namespace tamarel
