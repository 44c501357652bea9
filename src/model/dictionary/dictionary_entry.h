// A dictionary entry as the window shows it, and a new entry as the word entry dialog makes it.
#pragma once

#include <string>
#include <string_view>

#include "model/dictionary/dictionary.h"
#include "model/dictionary/dictionary_search.h"

namespace tamarel {

struct EntryParts {
    std::string_view headword;  // headword, its two blanks and transcription as written
    std::string_view article;   // the rest, untrimmed
};

// The two panes of a line: the headword part runs to the first "]" when a "[" comes before
// it, else to the two blanks; a "_" in that part cuts it there and starts the article. Both
// empty for a line without a headword.
EntryParts SplitEntry(std::string_view line);

// The article conventions as card-text markup: "_word." becomes red ("@word.@"), "_word "
// bold, a sense number "1)" at the start or after a blank bold, "{...}" italic.
std::string ConvertEntryMarkup(std::string_view text);

// The markup of the two panes of a line: the headword part with its double blanks made single,
// and the trimmed article.
struct EntryMarkup {
    std::string headword;
    std::string article;
};
EntryMarkup EntryMarkupOf(std::string_view line);

// The line of a new entry: word, two blanks, the transcription in "[...]" when there is one
// (brackets typed by the user are dropped first), one blank, the translation. The three
// texts are trimmed.
std::string BuildEntryLine(std::string_view word, std::string_view transcription,
                           std::string_view translation);

// The word entry dialog's OK button.
enum class EntryDialogTag { Nothing = 0, Add = 1, SaveOnly = 2 };
// The tag a caller sets before showing the dialog for a book's fragment card; entering the
// transcription or translation then changes it to kFragmentModeEntered.
inline constexpr int kFragmentModeTag = -123;
inline constexpr int kFragmentModeEntered = -124;

struct EntryOkDecision {
    bool closes = false;
    int tag = 0;
    enum class Focus { None, Word, Translation } focus = Focus::None;  // with a warning sound
};
// `word` and `translation` trimmed; `tag` as the caller set it.
EntryOkDecision DecideEntryOk(std::string_view word, std::string_view translation,
                              bool saveBoxTicked, int tag);

// What the word entry dialog copies from the entry the dictionary shows when it serves a
// book's fragment card: the word without its transcription, the transcription without its
// brackets, and the article as the pane shows it (labels and notes without their marks), cut
// to kFragmentTranslationLimit characters when `shortTranslation` is set.
inline constexpr std::size_t kFragmentTranslationLimit = 256;
struct FragmentEntry {
    std::string word, transcription, translation;
};
FragmentEntry EntryForFragment(std::string_view line, bool shortTranslation);

enum class AddOutcome { Added, AlreadyThere };

// Adds the entry unless a prefix search for the trimmed word lists as its first row a headword
// that is exactly the word (case-sensitive). The search state ends with a fresh prefix search
// for the word, so the new entry shows.
AddOutcome AddToDictionary(Dictionary& dictionary, DictionarySearch& search, std::string_view word,
                           std::string_view transcription, std::string_view translation);

}  // namespace tamarel
