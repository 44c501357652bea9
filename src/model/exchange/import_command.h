// `tamarel --import FILE... --into DATABASE [--update]`: the import without a window, for
// learners who bring many files at once and for scripts.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "model/exchange/xml_tree.h"

namespace tamarel {

class Clock;

// Exit codes of the command.
inline constexpr int kImportAllDone = 0;
inline constexpr int kImportDamaged = 1;     // a file had broken parts; they were skipped
inline constexpr int kImportUnreadable = 2;  // a file or the database could not be read or written

// Imports every file in turn into `database` (an empty one when the file is missing), then
// writes it through a temporary file and a rename when anything changed; a dated copy of an
// existing database is kept in its backups folder first. Never asks: existing cards stay as
// they are unless `update`, which takes their learning state and contents from the file.
// Prints to `out` one line per theme with the cards added and updated, and to `err` every
// broken part (file and line) and every file that cannot be read, all in UTF-8. KVTML files are
// parsed with `xml`.
int RunImportCommand(const std::vector<std::filesystem::path>& files,
                     const std::filesystem::path& database, bool update, const Clock& clock,
                     std::ostream& out, std::ostream& err, XmlReader xml = nullptr);

}  // namespace tamarel
