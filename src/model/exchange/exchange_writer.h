// Writing exchange files: themes and cards in the database's own line format, so another
// database can take them in. The same writer keeps the copy of every deleted theme or card in
// the folder "Trash" beside the database.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/dates.h"

namespace tamarel {

class Database;

// What an export writes.
enum class ExportScope {
    CurrentTheme = 1,    // the current theme's header and all its cards
    CurrentCard = 2,     // the current theme's header and its current card
    AllThemes = 3,       // every theme with all its cards
    SelectedThemes = 4,  // the themes of ExportOptions::rows (theme list rows), in that order
    SelectedCards = 5,   // the current theme's header and the cards of `rows` (card list rows)
    RepeatedSince = 6,   // every card whose "Д:" is on or after `since`, under its theme's header;
                         // a theme without such a card is left out
};

struct ExportOptions {
    // "I:" carries the export date, so an import can move the card dates by the time passed.
    bool freeze = false;
    // The learning state and the theme notes are left out (an update for other learners).
    bool onUpdate = false;
    CivilDate today;        // the export date written with `freeze`
    std::vector<int> rows;  // SelectedThemes, SelectedCards
    CivilDate since;        // RepeatedSince
    // Called after every card written (the progress title counts them).
    std::function<void()> cardWritten;
};

// A theme that had cards written, for the export protocol.
struct ExportedTheme {
    std::string name;  // the "L:" value before "#"
    int cards = 0;
};

// The lines of the exchange file for `scope` (current theme and card as selected in the
// database's lists), cp1251 without line ends. Nothing when there is no current theme.
std::vector<std::string> ExchangeLines(const Database& db, ExportScope scope,
                                       const ExportOptions& options);

struct ExportResult {
    int cards = 0;                      // cards written
    std::vector<ExportedTheme> themes;  // in file order
    std::string error;                  // "" or the file's name and the system's reason
    bool ok() const { return error.empty(); }
};

// Writes ExchangeLines to `file` (replacing it; CR LF after every line) through a temporary file
// renamed to `file` at the end: a full disk or a read-only folder leaves no half-written file
// under that name, and an older file stays whole. (A plain truncating write would keep the part
// written so far; a partial exchange file is worse than none, since it imports without error up
// to where it was cut.)
ExportResult WriteExchangeFile(const std::filesystem::path& file, const Database& db,
                               ExportScope scope, const ExportOptions& options);

// The file an export writes for the name given in the export dialog: a name without a folder is
// placed in `databaseFolder`, and one without an extension gets ".tls".
std::filesystem::path ExportTarget(const std::filesystem::path& given,
                                   const std::filesystem::path& databaseFolder);

// The protocol lines (ProtocolLine) of the themes written, sorted as text.
std::vector<std::string> ExportProtocol(const ExportResult& result);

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
