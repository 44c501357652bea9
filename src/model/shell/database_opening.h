// Creating and opening database files, the list of recent databases, and the checks of the
// database's folder at start-up.
//
// The windows run the file dialog and the re-start; these functions decide. Opening another
// database goes: PrepareOpenDatabase (New / Open database) or the recent item's index ->
// DecideOpenRecent -> when it says open: SaveBeforeClosing (database_saving.h; stop when it
// is cancelled) -> PushRecent(recent, caption, index) -> the start-up sequence again, which
// loads the chosen file (LoadDatabaseAtStartup) -> CheckDatabaseFilesAtStartup.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/theme_settings.h"
#include "model/shell/database_files.h"

namespace tamarel {

// The sixteen lines of a new database file, each followed by CR LF: one theme "Noname" holding
// one card "Noname" with empty date, repetitions and errors and no content line. "C:" and "P:"
// take the current theme's word character set and packed options.
std::string NewDatabaseFileBytes(const ThemeSettings& current);

// `recent` holds the visible entries of the recent list (stored paths, cp1251), entry 0 first,
// at most kRecentDatabaseCount. Entries 0 .. index-1 move one place down, entry `index` (when
// there is one) is overwritten, and `name` becomes entry 0; the list keeps its limit.
void PushRecent(std::vector<std::string>& recent, const std::string& name, int index);

struct OpenDecision {
    bool open = false;           // go on with DecideOpenRecent(recentIndex)
    int recentIndex = 0;         // the entry of the chosen file in the recent list; -1 when its
                                 // path cannot be stored there: then open `path` directly
    std::filesystem::path path;  // the chosen file, absolute
};

// New database (`create`) or Open database, once the file dialog gave `chosen` (absolute). An
// existing file that is not a database is refused with a message. New on an existing file asks
// text 811, Open on a missing file asks 812 (caption 405, Yes focused); No ends the command.
// A file to be created gets the sixteen lines, never replacing a file that appeared meanwhile;
// when that fails: text 188 + "|" + the file. The chosen file is found in `recent` (compared
// upper-cased) or pushed on top of it.
OpenDecision PrepareOpenDatabase(DatabaseFileContext& context, const std::filesystem::path& chosen,
                                 bool create, std::vector<std::string>& recent,
                                 const ThemeSettings& current);

struct RecentDecision {
    bool open = false;           // close the current database and open `path`
    std::filesystem::path path;  // absolute
};

// The recent item `index` was chosen. Its path is the database already open: text 807 asks
// whether to drop the entry (Yes drops it). Its file is gone: the entry is dropped. It is not a
// database (a folder, an empty or unreadable file, anything else): a message, the entry stays.
// In none of these cases is the current database touched. Relative entries are taken in
// `programFolder`.
RecentDecision DecideOpenRecent(DatabaseFileContext& context, std::vector<std::string>& recent,
                                int index, const std::filesystem::path& programFolder);

// Once the database is loaded at start-up (also after opening another one): removes the
// leftovers of killed saves beside it (file_io.h, kSaveTemporaryMarker), then, when a recovery
// copy P + "R" is there, asks (texts 913-915) whether to take it into the lines (Yes: the lines
// are replaced and marked changed, and the next successful save removes the copy), to delete it
// (No) or to keep it for the next start (Cancel). True when the copy was taken.
bool CheckDatabaseFilesAtStartup(DatabaseFileContext& context);

}  // namespace tamarel
