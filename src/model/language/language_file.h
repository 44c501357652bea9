// Reading a language file into the interface texts.
//
// A language file is cp1251 text, one numbered line per text ("35.&New_card<TAB>45"), with plain
// blocks after keys 300 and 710. Reading never clears the store: a key the file lacks keeps its
// previous text and shortcut, and a file that cannot be read leaves every text as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/language/language_texts.h"

namespace tamarel {

inline constexpr std::size_t kLanguageLineLimit = 5000;

struct LanguageLoadOptions {
    // Every key loses its shortcut (main window inactive, notes editor focused, text-order
    // exercise running); key 30 is not read at all, so the Enter command keeps what it shows.
    bool shortcutsOff = false;
    // The learning grid is editing a card: keys 36 and 37 get no shortcut, so that the grid
    // editor keeps its keys.
    bool gridEditing = false;
};

struct LanguageLoad {
    // The keys read, in file order; a key read twice is listed twice. The main window applies
    // exactly these, in this order (the later of two keys sharing a control wins).
    std::vector<int> keys;
    std::string error;  // why the file could not be read; empty when it was read
    bool ok() const { return error.empty(); }
};

// Reads the bytes of a language file (CR LF or LF line ends) over `texts`.
LanguageLoad LoadLanguage(std::string_view bytes, const LanguageLoadOptions& options,
                          LanguageTexts& texts);

// The same for a file on disk; a missing or unreadable file changes nothing and says why.
LanguageLoad LoadLanguageFile(const std::filesystem::path& file, const LanguageLoadOptions& options,
                              LanguageTexts& texts);

// One line's key, text and shortcut, as the loader reads it (the key is 0 when the line has no
// leading number). Exposed for the tests and for tools that check language files.
struct LanguageLine {
    int key = 0;
    std::string text;
    MenuShortcut shortcut;
};
LanguageLine ParseLanguageLine(std::string_view line);

}  // namespace tamarel
