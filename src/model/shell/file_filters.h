// The filter list of a file dialog as the language file writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamarel {

struct FileFilterEntry {
    std::string description;            // as written, e.g. "Exchange files (*.tls)"
    std::vector<std::string> patterns;  // e.g. "*.tls"; never empty
};

// "Exchange files (*.tls)|*.tls|All files (*.*)|*.*": a description and its patterns in turn,
// the patterns of one entry separated by ";" (blanks around them are dropped). An entry
// without patterns is left out. "*.*" meant every file where it was written; here a file
// needs no extension, so it reads as "*".
std::vector<FileFilterEntry> ParseFileFilter(std::string_view text);

// The entry a dialog selects first: the third of the main window's open dialog is the
// databases' one.
inline constexpr int kDatabaseFilterIndex = 2;

// The language text of the exchange window's file filter.
inline constexpr int kExchangeFileFilter = 690;

// The exchange window's open dialog, lent to pick a file of any kind (a speech program, a
// card's external file), selects its fourth entry; a list without one selects the entry that
// takes every file ("*"), else the first.
inline constexpr int kAnyFileFilterIndex = 3;
int AnyFileFilterEntry(const std::vector<FileFilterEntry>& entries);

}  // namespace tamarel
