// Taking an exchange file into a database: themes matched by name, cards by headword, new ones
// added, existing ones changed only as far as the options allow.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/dates.h"
#include "model/exchange/exchange_reader.h"
#include "model/exchange/xml_tree.h"

namespace tamarel {

class Database;
struct DatabaseFileContext;

// A card headword "-&old#new" renames the card "old" to "new".
inline constexpr std::string_view kRenamePrefix = "-&";

struct ImportOptions {
    // Existing cards take the file's date, repetition count and error count.
    bool takeOver = false;
    // Together with takeOver: existing cards also take the file's content lines.
    bool contents = true;
    // Existing themes take the file's settings (lines "T:" to "Y:"); only the interactive
    // import with takeOver offers it, an automatic one never does.
    bool themeSettings = false;
    // The card dates of a frozen export move by the days from its export date to `today`.
    CivilDate today;
    // Reads KVTML files; without it they are refused as unreadable.
    XmlReader xml = nullptr;
    // Called after every card of the file is merged (the progress title counts them).
    std::function<void()> cardMerged;
};

// Language texts 483, 484 and 485 frame the file, line number and expected tag of a line that
// does not begin with its tag.
inline constexpr int kUnexpectedLineText = 483;
// Language texts of a damaged file: the question's caption, its two lines around the count of
// whole themes, and the message when none is whole.
inline constexpr int kDamagedFileText = 1010;
inline constexpr int kWholeThemesText = 1011;
inline constexpr int kImportWholeThemesText = 1012;
inline constexpr int kNothingImportedText = 1013;

// Language texts of the import question: caption, heading, the two check boxes.
inline constexpr int kImportCaptionText = 494;
inline constexpr int kImportHeadingText = 495;
inline constexpr int kTakeOverText = 620;
inline constexpr int kContentsText = 621;

// What the import question gives: the file and the two options of the input dialog.
struct ImportRequest {
    std::string fileName;   // as typed (the local path's bytes)
    bool takeOver = false;  // check box "take over", as left last time
    bool contents = true;   // check box "contents", checked at every import
};

struct ImportedTheme {
    std::string name;  // as matched (without "#" and what follows)
    bool added = false;
    int cardsAdded = 0;
    int cardsUpdated = 0;  // existing cards whose state or content was taken, or renamed
    int Imported() const { return cardsAdded + cardsUpdated; }
};

struct ImportSummary {
    std::vector<ImportedTheme> themes;  // in file order; a theme met twice is listed twice
    int CardsImported() const;
    bool Changed() const;
};

// Merges every theme of `file` into `db` in one pass over its lines: a theme whose name is new
// is added at the end with the file's header (its "I:" empty) and cards; in an existing theme
// a new card is added after its last card. Card headwords and theme names are compared as their
// part before "#" without trailing blanks; the first match counts. When anything changed the
// change flags go on and the views are refreshed; otherwise the database is left untouched.
ImportSummary MergeExchange(Database& db, const ExchangeFile& file, const ImportOptions& options);

inline constexpr std::string_view kCantOpenFile = "Can't open file ";

struct ImportRun {
    ImportSummary summary;
    std::vector<ExchangeProblem> problems;  // the broken parts, left out
    // "" or why nothing was imported: the file could not be read, held no whole theme, or the
    // learner did not want the rest of a damaged file.
    std::string error;
    bool ok() const { return error.empty(); }
};

// Imports one exchange file into the context's database. The whole file is read and parsed
// before anything changes, so a broken part never leaves a theme half merged. With `ask`, a
// damaged file's problems are shown and the learner decides whether its whole themes still come
// in; without it (a script) they do. Before the first change the lines are kept in the backups
// folder (BackupReason::Import). Messages go to the context's dialogs only with `ask`.
ImportRun ImportExchangeFile(DatabaseFileContext& context, const std::filesystem::path& file,
                             const ImportOptions& options, bool ask);

// ---- files that lie beside the database ----

// Language texts of the update question.
inline constexpr int kUpdateFileCaption = 405;
inline constexpr int kUpdateFileQuestion = 496;

// The update file another tool leaves for the database: its path with the last two characters
// replaced by "uf" (DBEngl.tl gives DBEngl.uf).
std::filesystem::path UpdateFilePathOf(const std::filesystem::path& database);
// The exchange file imported at the very first start: the database path with "s" appended.
std::filesystem::path StarterFilePathOf(const std::filesystem::path& database);

// When the update file exists: asks whether to add its themes (language texts 405 and 496) and
// on Yes imports it with take over and contents, without the damaged-file question; the file is
// removed either way, so it is merged at most once. Nothing when there is no such file.
std::optional<ImportRun> MergePendingUpdateFile(DatabaseFileContext& context, CivilDate today);

// At the very first start, when the starter file exists and the database has a theme: imports it
// (new themes and cards only, without questions) and clears changed-since-the-safety-copy,
// since the learner changed nothing yet.
std::optional<ImportRun> ImportStarterFile(DatabaseFileContext& context, CivilDate today);

// The protocol lines (ProtocolLine) of the themes that imported at least one card, sorted.
std::vector<std::string> ImportProtocol(const ImportSummary& summary);

}  // namespace tamarel
