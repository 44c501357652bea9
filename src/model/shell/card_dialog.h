// What the card dialog shows and what it hands back: a card's headword value taken apart into
// the dialog's fields, and the fields put together again on OK.
//
// A headword value is: the headword text, then an optional type marker ("#", "#1", "#t"),
// for a text-linked theme "#F1-F2#R1-R2" and "#" with the fragment's translation, then an
// optional external file "`'`" + name + the window state (0x01 normal, 0x02 minimised, 0x03
// maximised), then an optional bookmark "~...". Texts are cp1251.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tamarel {

// Longest headword value the dialog hands back.
inline constexpr std::size_t kHeadwordValueLimit = 5000;

enum class ExternalWindow { Normal = 1, Minimised = 2, Maximised = 3 };

struct CardDialogFields {
    std::string headword;      // Memo1
    std::string secondText;    // Memo2 ("|" for a line break)
    std::string externalFile;  // EditExt
    ExternalWindow window = ExternalWindow::Minimised;
    bool fragments = false;               // the fragment fields are enabled (a text-linked theme)
    std::array<std::string, 4> fragment;  // EditF1, EditF2, EditR1, EditR2
};

// The book reader's current selection, as far as the card dialog needs it.
struct BookSelection {
    long foreignStart = 0, foreignEnd = -1;  // -1: no end
    long translationStart = 0, translationEnd = -1;
};

// The fields for `headwordValue`: the bookmark is cut off; for a text-linked theme the external
// file, its window state and (for an edit) the fragment translation are taken out, and the
// fragment positions come from `selection` (a new card: starts plus 1, ends or start + 10000)
// or from the stored value (an edit). The headword keeps its type marker; CardTypeList takes
// it out.
CardDialogFields FillCardDialog(std::string_view headwordValue, bool edit, bool textLinked,
                                const BookSelection& selection);

// The card-type list of the dialog: the indexes of the settings dialog's card-type captions
// (0..4) its items show, and the item selected for `headword`.
struct CardTypeList {
    std::array<int, 3> captions{};
    int count = 0;
    int selected = 0;
};
// `runOrder` is the theme's; a text-linked theme lists only its own type.
CardTypeList CardTypeListFor(int runOrder, bool textLinked, std::string_view headword);

struct AssembledCard {
    std::string headwordValue;  // at most kHeadwordValueLimit characters
    std::string secondText;     // Memo2 with trailing "|" removed when it is enabled
};
// What OK hands back: the headword with the type marker of the selected item of
// CardTypeListFor(runOrder, textLinked, ...), the fragment positions and translation of a
// text-linked theme and the external file. `secondTextEnabled` says whether Memo2 counts.
AssembledCard AssembleHeadword(const CardDialogFields& fields, int runOrder, bool textLinked,
                               int selectedItem, bool secondTextEnabled);

// F4 in the card dialog: the text as if typed on the other keyboard layout, Latin keys to
// Cyrillic when the text has a Latin majority (LatinMajority), else Cyrillic to Latin.
std::string ConvertKeyboardLayout(std::string_view text);

// A "#" typed into the headword that already holds one becomes a blank.
char TypedHeadwordCharacter(std::string_view headword, char typed);

// The external file as the dialog stores it: inside `databaseFolder` relative, "." followed by
// the rest of the path from the folder's last separator; elsewhere as it is; in double quotes.
std::string ExternalFileReference(std::string_view chosen, std::string_view databaseFolder);

}  // namespace tamarel
