/*
 * Runs the import from the command line. It loads the database or starts an empty one, backs it up
 * once, and imports each file through ImportExchangeFile. Every theme and problem is reported, and
 * the database is written at the end only when some file changed it. PrintedDialogs stands in for
 * the user and turns any message into a line on the error stream. The exit code rises to the worst
 * outcome over all files.
 */
#include "model/exchange/import_command.h"

#include <algorithm>
#include <system_error>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/exchange/exchange_import.h"
#include "model/language/codepage.h"
#include "model/language/language_texts.h"
#include "model/shell/clock.h"
#include "model/shell/database_files.h"
#include "model/shell/database_saving.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

// The command never asks; what the model would show goes to the error stream.
class PrintedDialogs : public SilentDialogs {
  public:
    // Built with Answer::No, so any question the import would ask is answered No.
    explicit PrintedDialogs(std::ostream& err) : SilentDialogs(Answer::No), err_(err) {}
    void ShowMessageText(std::string_view, std::string_view text) override {
        std::string shown = ToUtf8(CodePage::Cp1251, text);
        // A '|' in a message text is shown as a line break.
        std::replace(shown.begin(), shown.end(), '|', '\n');
        err_ << "tamarel: " << shown << "\n";
    }

  private:
    std::ostream& err_;
};

std::string Utf8(std::string_view cp1251) {
    return ToUtf8(CodePage::Cp1251, cp1251);
}

}  // namespace

int RunImportCommand(const std::vector<std::filesystem::path>& files,
                     const std::filesystem::path& database, bool update, const Clock& clock,
                     std::ostream& out, std::ostream& err, XmlReader xml) {
    Database db(clock);
    std::error_code ignored;
    // A failed existence check counts as a missing file, so a new empty database is started.
    const bool existed = std::filesystem::exists(database, ignored);
    if (existed) {
        LoadedDatabase loaded = ReadDatabaseFile(database);
        if (!loaded.ok()) {
            err << "tamarel: cannot read " << loaded.error << "\n";
            return kImportUnreadable;
        }
        db.ReplaceLines(std::move(loaded.lines));
        db.StartFile(true, loaded.fingerprint);
    } else {
        db.StartFile(false, {});
    }
    db.RefreshViews(true);

    PrintedDialogs dialogs(err);
    LanguageTexts texts;
    DatabaseFileContext context{db, std::filesystem::absolute(database, ignored), dialogs, texts};
    // One dated copy before the whole run, not one per file.
    if (existed) BackUpBeforeCommand(context, BackupReason::Import);
    context.datedBackups = false;

    ImportOptions options;
    // Both take-over and contents follow `update`; without it, existing cards stay untouched.
    options.takeOver = options.contents = update;
    options.today = clock.Today();
    options.xml = xml;
    int code = kImportAllDone;
    bool changed = false;
    for (const auto& file : files) {
        ImportRun run = ImportExchangeFile(context, file, options, false);
        for (const auto& problem : run.problems) {
            err << file.string() << ": " << Utf8(DescribeProblem(problem)) << " (skipped)\n";
        }
        // max keeps the worst code: after an unreadable file (2), a later damaged one (1) does not
        // lower it.
        if (!run.problems.empty()) code = std::max(code, kImportDamaged);
        // When problems were listed, they stand for the failure and run.error is not printed.
        if (!run.ok() && run.problems.empty()) {
            err << "tamarel: " << Utf8(run.error) << "\n";
            code = kImportUnreadable;
        }
        for (const ImportedTheme& theme : run.summary.themes) {
            out << file.string() << ": " << Utf8(theme.name) << (theme.added ? " (new theme)" : "")
                << ": " << theme.cardsAdded << " added, " << theme.cardsUpdated << " updated\n";
        }
        changed = changed || run.summary.Changed();
    }
    if (changed) {
        // A write failure returns 2 whatever earlier files gave; when nothing changed, the
        // database file is left as it was.
        if (std::string error = WriteDatabaseFile(database, db.Lines()); !error.empty()) {
            err << "tamarel: cannot write " << error << "\n";
            return kImportUnreadable;
        }
    }
    return code;
}

}  // namespace tamarel
