// The commands that change the vocabulary from the main window: new and edited themes and
// cards, deleting with a copy in the trash, clearing results, moving themes, cards and texts.
//
// Each takes the database with its lists as the windows show them (current theme row, current
// card row) and ends with the change flags set and the lists rebuilt; a command that is refused
// (a duplicate name, nothing to move, the user said No) changes neither the lines nor the flags.
// The caller has checked the editing lock before calling.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

class Database;
class LanguageTexts;
class UserDialogs;
struct ThemeSettings;

// ---- themes and cards ----

// The settings a theme created in an empty database starts its schedule with.
inline constexpr int kFirstThemeSchedule = 7;
void ApplyFirstThemeSchedule(ThemeSettings& theme);

// True when a theme's name matches `name`, both compared on HeadOf with trailing blanks cut.
bool ThemeNameTaken(const Database& db, std::string_view name);
// True when a card of the current theme other than the one at `exceptRow` (-1: none excepted)
// has a headword whose HeadOf, trailing blanks cut, equals that of `headword`.
bool HeadwordTaken(const Database& db, std::string_view headword, int exceptRow);

// A new theme (`insert`, before the current one when `insertBefore`) or the current theme
// edited, from the name and font given and the settings already in db.Theme(). A new theme
// whose name is taken gets language text 454 and nothing changes. False when refused or the
// name is empty.
bool StoreTheme(Database& db, UserDialogs& dialogs, const LanguageTexts& texts, bool insert,
                std::string_view name, std::string_view font, bool insertBefore);

// A new card (`insert`, before the current card when `insertBefore`, else at the end of the
// current theme) or the current card's headword replaced. Trailing blanks are cut from the
// headword; a headword another card already has gets language text 453 and nothing changes.
// Returns the card's row, or -1 when refused or the headword is empty.
int StoreCard(Database& db, UserDialogs& dialogs, const LanguageTexts& texts, bool insert,
              std::string_view headword, bool insertBefore);

// ---- deleting ----

enum class DeleteTarget { Theme, Card };

// Deletes the current theme (from its "L:" line up to the next) or the current card (from its
// "И:" line up to the next card or theme), after asking when `ask` (caption "Don't !", No
// focused). A copy goes to the trash folder beside the database first; when it cannot be
// written the deletion still goes on. Nothing to delete gives language text 410. Afterwards the
// first theme, or the card now at the deleted row (the last one when it was the last), is
// current. True when something was deleted.
bool DeleteEntry(Database& db, UserDialogs& dialogs, const LanguageTexts& texts,
                 DeleteTarget target, bool ask, const std::filesystem::path& databaseFolder);

// The name a card is asked about and kept in the trash under: the card list's text of its
// headword, cut to 80 characters followed by "..." when longer.
std::string DeletedCardName(std::string_view headwordValue);

// ---- results ----

// Clears date, passed repetitions and errors of the cards at `rows` of the current theme after
// asking (language text 49, the count, ") ?"). True when cleared.
bool ClearResults(Database& db, UserDialogs& dialogs, const LanguageTexts& texts,
                  const std::vector<int>& rows);

// ---- moving ----

// Moves the block of theme rows first..last (or card rows of the current theme) one row up or
// down by exchanging its lines with the neighbour's; the current row moves with it. False when
// the block already touches the first (up) or last (down) row.
bool MoveThemes(Database& db, int first, int last, bool up);
bool MoveCards(Database& db, int first, int last, bool up);

// Moves the current card's first content line to the end of the card above (`up`) or its last
// content line to the start of the card below. False when there is no such card in the theme
// or the current card has no content line.
bool MoveTextBetweenCards(Database& db, bool up);

// ---- theme notes ----

// The current theme's notes as the notes panel shows them: each "|" a line break ("\n").
std::string NotesShown(std::string_view stored);
// "#" and "|" would end the notes inside the "R:" line or break them: typed, they give a blank.
char TypedNotesCharacter(char typed);
// The notes panel's text becomes the current theme's notes (line breaks as "|", trailing
// blanks cut) when it differs from them; the "R:" line is written and the change flags set.
// True when the notes changed.
bool StoreNotesText(Database& db, std::string_view text);

}  // namespace tamarel
