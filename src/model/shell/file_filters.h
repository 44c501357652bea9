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

}  // namespace tamarel
