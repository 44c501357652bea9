// What a row of the theme list and of the card list shows, decided from the stored values.
// The windows draw; the decisions are made here.
#pragma once

#include <string>
#include <string_view>

#include "model/database/dates.h"

namespace tamarel {

class LanguageTexts;

// ---- theme list ----

// A theme whose name begins with "-" only separates groups of themes: its row is drawn empty
// and cannot be selected.
bool IsSeparatorTheme(std::string_view name);

// The name a theme row shows: of a text-linked theme ("name#file#file#...") the trimmed part
// before the "#" (a "#" in the first position is part of the name); else the trimmed name.
std::string_view ThemeListName(std::string_view name);

// ---- card list ----

// Opens the reference to an external file near the end of a headword value.
inline constexpr std::string_view kExternalFileMark = "`'`";
// Opens a bookmark of the book reader ("~" and a caret position) at the end of a headword value.
inline constexpr char kBookmarkMark = '~';

// The headword as the card list and the word label show it: HeadOf the value, ended before the
// external-file reference and before a bookmark ("~" followed by digits up to the end).
// Transcriptions "[...]" stay; TakeBrackets takes them out where the word is shown alone.
std::string_view ShownHeadword(std::string_view headwordValue);

bool HasExternalFile(std::string_view headwordValue);
// The card list draws a headword value holding "~" in blue bold.
bool IsBookmarked(std::string_view headwordValue);

// The Windows character set a list row or the word label shows `text` in: the theme's word set
// when the text has a Latin majority, else the native set. Two refinements keep foreign and
// Russian letters readable where the majority alone would not:
// - a Latin-majority text whose upper-half characters all stand in words without ASCII letters,
//   one of them three characters or longer, is Latin words beside Russian ones ("Чтение. A
//   Weekend"): native;
// - the majority test counts every upper-half letter as Cyrillic, so it cannot tell Greek,
//   Hebrew, Arabic or Thai letters from Russian ones: a theme with such a word set reads every
//   text with it.
int ShownCharset(std::string_view text, int wordCharset, int nativeCharset);

// The hint of the card list's current row: row + 1, ". ", the word with every "|" as a blank;
// when the card has a date, a line break, language text 722 (the card has passed repetitions)
// or 803 (it has none) and the date as "dd.mm.yyyy" (an unreadable date counts as today); when
// the card has errors, language text 723 (its "|" is a line break). Line breaks are "\n".
std::string CardRowHint(int row, std::string_view word, std::string_view storedDate,
                        int passedRepetitions, int errors, CivilDate today,
                        const LanguageTexts& texts);

}  // namespace tamarel
