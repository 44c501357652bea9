// Writing exchange files: themes and cards in the database's own line format, so another
// database can take them in. The same writer keeps the copy of every deleted theme or card in
// the folder "Trash" beside the database.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/dates.h"

namespace tamarel {

class Database;

// What an export writes. The interactive export's other scopes (all themes, selections, the
// date filter) are added to this writer, never to a second one.
enum class ExportScope {
    CurrentTheme = 1,  // the current theme's header and all its cards
    CurrentCard = 2,   // the current theme's header and its current card
};

struct ExportOptions {
    // "I:" carries the export date, so an import can move the card dates by the time passed.
    bool freeze = false;
    // The learning state and the theme notes are left out (an update for other learners).
    bool onUpdate = false;
    CivilDate today;  // the export date written with `freeze`
};

// The lines of the exchange file for `scope` of the database's current theme (as selected in
// its lists), cp1251 without line ends. Nothing when there is no current theme.
std::vector<std::string> ExchangeLines(const Database& db, ExportScope scope,
                                       const ExportOptions& options);

struct ExportResult {
    int cards = 0;      // cards written
    std::string error;  // "" or the file's name and the system's reason
    bool ok() const { return error.empty(); }
};

// Writes ExchangeLines to `file` (replacing it; CR LF after every line) through a temporary file,
// so a failed write leaves an older file whole.
ExportResult WriteExchangeFile(const std::filesystem::path& file, const Database& db,
                               ExportScope scope, const ExportOptions& options);

// ---- the trash copy ----

inline constexpr std::string_view kTrashFolderName = "Trash";
inline constexpr std::string_view kExchangeExtension = ".tls";

// The file name a deleted theme or card is kept under: its name with every double quote and
// every character of ".,;:/\-!?%$* " replaced by "_", then ".tls" ("a/b" gives "a_b.tls").
std::string TrashFileName(std::string_view name);

// Exports the current theme or card as `name` into the folder "Trash" of `databaseFolder`,
// creating the folder when it is missing. Returns "" or why the copy could not be written; the
// deletion that asked for it goes on either way.
std::string WriteTrashCopy(const Database& db, ExportScope scope,
                           const std::filesystem::path& databaseFolder, std::string_view name);

}  // namespace tamarel
