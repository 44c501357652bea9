/*
 * Writes the database lines to P, the safety copy or the recovery copy, restores or clears the
 * lines, and saves what is needed before the database is closed or the session ends. Each write to
 * P through WriteDatabase or BackupAndWrite first goes through AskAboutChangeOnDisk, which
 * compares the file with the fingerprint last read or written and may save beside it, reload it or
 * cancel; WriteLines then writes and records the new fingerprint. SaveOrCopy is the shared path of
 * the save, safety copy, restore and clear commands, and SaveBeforeClosing and SaveAtSessionEnd
 * build on it and on BackupAndWrite. The Database's flags for unsaved changes, changes since the
 * safety copy and a taken recovery copy carry the state between these calls.
 */
#include "model/shell/database_saving.h"

#include <cerrno>
#include <cstdio>
#include <optional>

#include "model/database/database.h"
#include "model/language/language_texts.h"
#include "model/shell/dated_backups.h"
#include "model/shell/stored_paths.h"

namespace tamarel {

namespace {

std::string Text(const DatabaseFileContext& context, int key) {
    return std::string(context.texts.Text(key));
}

// The comparison is lexical only. The disk is not consulted, so the path text alone decides
// whether the change check and the fingerprint apply.
bool IsDatabasePath(const DatabaseFileContext& context, const std::filesystem::path& target) {
    return target.lexically_normal() == context.path.lexically_normal();
}

// Shows the wait message for as long as it lives.
class WaitMessage {
  public:
    explicit WaitMessage(UserDialogs& dialogs) : dialogs_(dialogs) {
        dialogs_.ShowWaitMessage(true);
    }
    // Being a destructor, this hides the message on every way out of the scope, a thrown exception
    // included.
    ~WaitMessage() { dialogs_.ShowWaitMessage(false); }
    WaitMessage(const WaitMessage&) = delete;
    WaitMessage& operator=(const WaitMessage&) = delete;

  private:
    UserDialogs& dialogs_;
};

// Every failed write marks the lines as changed since the safety copy, so SaveBeforeClosing still
// reaches its safety copy step afterwards. The result is always Failed.
WriteOutcome Fail(DatabaseFileContext& context, const std::filesystem::path& file, int error) {
    context.dialogs.ShowError(WriteErrorMessage(file, error));
    context.db.SetChangedSinceSafetyCopy(true);
    return WriteOutcome::Failed;
}

// Writes the lines to `target`, which needs no comparison with the disk.
WriteOutcome WriteLines(DatabaseFileContext& context, const std::filesystem::path& target) {
    Database& db = context.db;
    // An empty set of lines is given a default theme header before anything is written.
    if (db.Lines().empty()) {
        db.RebuildThemeList();
        db.AddThemeHeader("Noname", "Arial", false);
    }
    // The wait message is gone before a message about a failure comes up.
    DatabaseWrite write = [&] {
        WaitMessage wait(context.dialogs);
        return WriteDatabaseFileAndFingerprint(target, db.Lines());
    }();
    if (!write.ok()) return Fail(context, target, write.error);
    // Only a write of P itself updates the recorded fingerprint. Writes to other targets leave the
    // disk-change check comparing against P's last known state. The recovery copy is deleted only
    // here, once P holds the lines taken from it.
    if (IsDatabasePath(context, target)) {
        db.SetFileOnDisk(write.fingerprint);
        if (db.RecoveryCopyTaken()) {
            std::error_code ignored;
            std::filesystem::remove(RecoveryCopyPathOf(context.path), ignored);
            db.SetRecoveryCopyTaken(false);
        }
    }
    return WriteOutcome::Written;
}

// The lines go to a new file beside P, which keeps the other program's version.
WriteOutcome SaveAsCopyBeside(DatabaseFileContext& context) {
    constexpr int kMostAttempts = 100;  // names taken meanwhile by someone else
    // FreeCopyPathBeside is asked again on each attempt. CreateNew makes a name taken between the
    // choice and the write fail with EEXIST, and the loop tries the next free name.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const std::filesystem::path copy = FreeCopyPathBeside(context.path);
        DatabaseWrite write = [&] {
            WaitMessage wait(context.dialogs);
            return WriteDatabaseFileAndFingerprint(copy, context.db.Lines(), WriteMode::CreateNew);
        }();
        if (write.error == EEXIST) continue;
        if (!write.ok()) return Fail(context, copy, write.error);
        context.dialogs.ShowMessageText(
            Text(context, file_texts::kChangedOnDiskCaption),
            Text(context, file_texts::kSavedAsCopy) + "|" + ShownPathText(copy));
        return WriteOutcome::SavedAsCopy;
    }
    // After a hundred such collisions, the failure is reported against P with EEXIST.
    return Fail(context, context.path, EEXIST);
}

// The lines are replaced by P as it is on disk now; false when it cannot be read as a database.
bool Reload(DatabaseFileContext& context) {
    // The candidate check runs first, so a file that has become a folder, an empty file or a
    // non-database gets its own message rather than a read error.
    DatabaseCandidate candidate = CheckDatabaseCandidate(context.path);
    if (!candidate.ok()) {
        context.dialogs.ShowError(CandidateMessage(candidate, context.path, context.texts));
        return false;
    }
    LoadedDatabase loaded = ReadDatabaseFile(context.path);
    if (!loaded.ok()) {
        context.dialogs.ShowError(ReadErrorMessage(context.path));
        return false;
    }
    Database& db = context.db;
    db.ReplaceLines(std::move(loaded.lines));
    db.StartFile(true, loaded.fingerprint);
    db.RefreshViews();
    return true;
}

// Before P is written: when its file is not the one this program last read or wrote, asks what
// to do. Nothing when the file is unchanged or the answer is to overwrite it.
std::optional<WriteOutcome> AskAboutChangeOnDisk(DatabaseFileContext& context) {
    // An unchanged file lets the caller write at once.
    if (!ChangedOnDisk(context.path, context.db.FileOnDisk())) return std::nullopt;
    const std::string caption = Text(context, file_texts::kChangedOnDiskCaption);
    const std::string question = Text(context, file_texts::kChangedOnDisk) + "|" +
                                 ShownPathText(context.path) + "||" +
                                 Text(context, file_texts::kChangedSaveAsCopy) + "|" +
                                 ShownPathText(FreeCopyPathBeside(context.path)) + "||" +
                                 Text(context, file_texts::kChangedOtherChoices);
    // Yes saves beside P and leaves P alone. Closing the dialog cancels the save. No leads to the
    // second question.
    switch (context.dialogs.AskQuestion(caption, question, QuestionButtons::YesNoCancel)) {
        case Answer::Yes:
            return SaveAsCopyBeside(context);
        case Answer::Closed:
            return WriteOutcome::Cancelled;
        case Answer::No:
            break;
    }
    // Second question: No means overwrite P, so nothing is returned and the caller writes; Yes
    // leads to reloading.
    switch (context.dialogs.AskQuestion(caption,
                                        Text(context, file_texts::kChangedReloadOrOverwrite),
                                        QuestionButtons::YesNoCancel)) {
        case Answer::No:
            return std::nullopt;
        case Answer::Closed:
            return WriteOutcome::Cancelled;
        case Answer::Yes:
            break;
    }
    // Reloading drops the lines in memory, so it is confirmed once more with No focused. Anything
    // but Yes, or a reload that fails, cancels the save.
    if (context.dialogs.AskQuestion(caption, Text(context, file_texts::kChangedReallyReload),
                                    QuestionButtons::YesNoNoFocused) != Answer::Yes)
        return WriteOutcome::Cancelled;
    return Reload(context) ? WriteOutcome::Reloaded : WriteOutcome::Cancelled;
}

// A database whose file did not exist is written only once it holds at least one theme.
bool MayWriteDatabase(const Database& db) {
    return db.DatabaseExisted() || db.ThemeCount() > 0;
}

// Any other outcome, such as Reloaded or Cancelled, leaves the unsaved changes standing.
bool Stored(WriteOutcome outcome) {
    return outcome == WriteOutcome::Written || outcome == WriteOutcome::SavedAsCopy;
}

// The lines as they are before a command replaces them all, into the backups folder: a second
// name of the file when it holds them, else a write of the lines. The command goes on without
// the copy; the message says why there is none.
void BackUpLinesBefore(DatabaseFileContext& context, BackupReason reason) {
    if (!context.datedBackups) return;
    Database& db = context.db;
    const LocalDateTime now = db.DateSource().Now();
    // When P on disk is exactly what the lines hold (it exists, nothing is unsaved, and the
    // disk-change check finds it unchanged), the file itself is copied. Otherwise the lines in
    // memory are written, so the backup shows what the user had before the command.
    const bool fileHoldsTheLines = db.FileOnDisk().stamp.exists && !db.UnsavedChanges() &&
                                   !ChangedOnDisk(context.path, db.FileOnDisk());
    BackupAttempt attempt = fileHoldsTheLines
                                ? MakeFileBackup(reason, context.path, now)
                                : MakeBackupBefore(reason, context.path, db.Lines(), now);
    // A failed backup is reported but never stops the command.
    if (!attempt.message.empty()) context.dialogs.ShowError(attempt.message);
}

// Replaces the lines by the copy, after keeping them in the backups folder; false (after a
// message) when the copy cannot be read, which leaves the lines and the backups as they were.
bool RestoreFrom(DatabaseFileContext& context, const std::filesystem::path& copy) {
    // The copy is checked and read before the backup is made, so a copy that cannot be used leaves
    // both the lines and the backups folder untouched.
    DatabaseCandidate candidate = CheckDatabaseCandidate(copy);
    if (!candidate.ok()) {
        context.dialogs.ShowError(std::string(kIoError) + "|" +
                                  CandidateMessage(candidate, copy, context.texts));
        return false;
    }
    LoadedDatabase loaded = [&] {
        WaitMessage wait(context.dialogs);
        return ReadDatabaseFile(copy);
    }();
    if (!loaded.ok()) {
        context.dialogs.ShowError(ReadErrorMessage(copy));
        return false;
    }
    BackUpLinesBefore(context, BackupReason::Restore);
    context.db.ReplaceLines(std::move(loaded.lines));
    // Only the lines are replaced and marked changed; P itself is not written here.
    context.db.MarkChanged();
    return true;
}

// How the restore list shows a dated copy: its date (and time, for a copy before a command),
// "today" or "yesterday" when it is, and what it holds.
std::string DatedBackupLabel(const DatabaseFileContext& context, const DatedBackup& copy,
                             CivilDate today) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d", copy.date.year, copy.date.month,
                  copy.date.day);
    std::string label = stamp;
    // A negative secondOfDay gives the date alone. Example: 45296 seconds gives 12:34:56 (45296 /
    // 3600 = 12, 45296 / 60 % 60 = 34, 45296 % 60 = 56).
    if (copy.secondOfDay >= 0) {
        std::snprintf(stamp, sizeof stamp, " %02d:%02d:%02d", copy.secondOfDay / 3600,
                      copy.secondOfDay / 60 % 60, copy.secondOfDay % 60);
        label += stamp;
    }
    // The age in days decides the suffix: 0 adds today, 1 adds yesterday, and any other age adds
    // nothing.
    const long age = DaysFromCivil(today) - DaysFromCivil(copy.date);
    if (age == 0) label += ", " + Text(context, file_texts::kToday);
    if (age == 1) label += ", " + Text(context, file_texts::kYesterday);
    // An empty reason is the daily copy; a reason not in the table is shown as it is stored.
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {"", file_texts::kDailyCopyItem},
        {"import", file_texts::kBeforeImportItem},
        {"restore", file_texts::kBeforeRestoreItem},
        {"clear", file_texts::kBeforeClearItem},
        {"new", file_texts::kBeforeNewDatabaseItem},
    };
    std::string kind = copy.reason;
    for (const auto& [reason, key] : kKinds)
        if (copy.reason == reason) kind = Text(context, key);
    return label + ": " + kind;
}

// The restore command's choice between the safety copy (when there is one) and the dated
// copies, newest first; nothing when the user cancels.
std::optional<std::filesystem::path> ChooseCopyToRestore(DatabaseFileContext& context,
                                                         const CopyRequest& request) {
    std::vector<std::filesystem::path> files;
    std::vector<std::string> items;
    std::error_code ignored;
    // files and items are filled in step, so the index the dialog returns picks the matching file.
    // The safety copy comes first when it exists.
    if (std::filesystem::exists(SafetyCopyPathOf(context.path), ignored)) {
        files.push_back(SafetyCopyPathOf(context.path));
        items.push_back(Text(context, file_texts::kSafetyCopyItem));
    }
    const CivilDate today = context.db.DateSource().Today();
    for (const DatedBackup& copy : ListDatedBackups(context.path)) {
        files.push_back(copy.file);
        items.push_back(DatedBackupLabel(context, copy, today));
    }
    std::optional<std::size_t> chosen = context.dialogs.AskChoice(
        Text(context, request.captionText), Text(context, file_texts::kRestoreWhichCopy), items);
    // An index outside the list is treated like a cancel.
    if (!chosen || *chosen >= files.size()) return std::nullopt;
    return files[*chosen];
}

}  // namespace

void BackUpBeforeCommand(DatabaseFileContext& context, BackupReason reason) {
    BackUpLinesBefore(context, reason);
}

WriteOutcome WriteDatabase(DatabaseFileContext& context, const std::filesystem::path& target) {
    if (context.demoMode) return WriteOutcome::Skipped;
    // Only a write of P is checked against the disk; a safety copy or any other target is written
    // at once.
    if (IsDatabasePath(context, target)) {
        if (auto asked = AskAboutChangeOnDisk(context)) return *asked;
    }
    return WriteLines(context, target);
}

WriteOutcome BackupAndWrite(DatabaseFileContext& context) {
    if (context.demoMode) return WriteOutcome::Skipped;
    // The disk-change question comes before any backup, so a save that is cancelled, saved beside
    // P or replaced by a reload makes no B copy and no daily copy.
    if (auto asked = AskAboutChangeOnDisk(context)) return *asked;
    // A refused file keeps its backup turn for the save that will succeed.
    if (int refusal = WriteRefusal(context.path); refusal != 0)
        return Fail(context, context.path, refusal);
    Database& db = context.db;
    // FirstSaveOfRun and MarkSavedThisRun make P + "B" hold P as it was before this run's first
    // save; later saves leave it alone.
    const bool firstSave = db.FirstSaveOfRun(context.path);
    if (firstSave) {
        db.MarkSavedThisRun(context.path);
        std::error_code ignored;
        if (std::filesystem::exists(context.path, ignored))
            BackUpFile(context.path, BackupPathOf(context.path));  // a save goes on without it
    }
    if (context.datedBackups) {
        // A save goes on without it; a full disk is told once a run, not at every save.
        BackupAttempt daily = MakeDailyBackup(context.path, db.DateSource().Now());
        if (!daily.message.empty() && firstSave) context.dialogs.ShowError(daily.message);
    }
    return WriteLines(context, context.path);
}

CopyResult SaveOrCopy(DatabaseFileContext& context, const CopyRequest& request,
                      QuestionMode questionMode, bool askBeforeSafetyCopy) {
    CopyResult result;
    if (context.demoMode) return result;
    Database& db = context.db;
    CopyChoice choice = request.choice;
    std::filesystem::path target = context.path;
    // Any choice other than Database aims at the safety copy; the branches below may turn the
    // choice into SafetyCopy or Ask. In a question mode other than Ask, the request's own choice
    // stands, except in the save case that follows.
    if (choice != CopyChoice::Database) {
        target = SafetyCopyPathOf(context.path);
        // With askBeforeSafetyCopy false, a save writes the safety copy without a question,
        // whatever questionMode is.
        if (!askBeforeSafetyCopy && request.mode == CopyMode::Save) {
            choice = CopyChoice::SafetyCopy;
        } else if (questionMode == QuestionMode::Ask && request.mode == CopyMode::Restore &&
                   !ListDatedBackups(context.path).empty()) {
            std::optional<std::filesystem::path> chosen = ChooseCopyToRestore(context, request);
            choice = chosen ? CopyChoice::SafetyCopy : CopyChoice::Ask;
            result.dismissed = !chosen;
            if (chosen) target = *chosen;
        } else if (questionMode == QuestionMode::Ask) {
            Answer answer =
                context.dialogs.AskQuestion(Text(context, request.captionText),
                                            Text(context, request.questionText), request.buttons);
            // Anything but Yes stops the command. dismissed is set only when the dialog was
            // closed, which SaveBeforeClosing treats as cancelling the close.
            choice = answer == Answer::Yes ? CopyChoice::SafetyCopy : CopyChoice::Ask;
            result.dismissed = answer == Answer::Closed;
        }
    }
    // Every mode but WithoutAskingKeepFocus tells the caller to leave the training layout, even
    // when the command stops below.
    result.leaveTrainingLayout = questionMode != QuestionMode::WithoutAskingKeepFocus;
    if (choice == CopyChoice::Ask) {
        result.stopped = true;
        return result;
    }
    switch (request.mode) {
        case CopyMode::Save:
            // A database that may not be written is left as it is, with nothing stored and nothing
            // failed.
            if (!MayWriteDatabase(db)) return result;
            if (choice == CopyChoice::SafetyCopy) {
                // The safety copy goes through WriteDatabase, which skips the disk-change question
                // because the target is not P. Only a Written outcome clears the flag.
                WriteOutcome copy = WriteDatabase(context, target);
                result.failed = copy == WriteOutcome::Failed;
                if (copy == WriteOutcome::Written) {
                    db.SetChangedSinceSafetyCopy(false);
                    result.safetyCopyWritten = true;
                }
            } else if (db.UnsavedChanges()) {
                result.databaseWrite = BackupAndWrite(context);
                result.failed = result.databaseWrite == WriteOutcome::Failed;
                // A copy saved beside P also counts as stored, so the unsaved changes are cleared.
                if (Stored(result.databaseWrite)) db.ClearUnsavedChanges();
            }
            return result;
        case CopyMode::Restore:
            result.failed = !RestoreFrom(context, target);
            break;
        case CopyMode::Clear:
            // The backup is made before the lines are cleared. The views are refreshed on the
            // empty lines before a default theme header is added, and again after the switch.
            BackUpLinesBefore(context, BackupReason::Clear);
            db.MarkChanged();
            db.Lines().Clear();
            db.RefreshViews();
            db.AddThemeHeader("Noname", "Arial", false);
            break;
    }
    db.RefreshViews();
    return result;
}

CopyResult SaveDatabase(DatabaseFileContext& context, QuestionMode questionMode,
                        const EndPendingEdit& endPendingEdit) {
    if (context.demoMode) return {};
    // The pending edit is ended before the save; its result is not consulted here, unlike in
    // SaveBeforeClosing.
    if (endPendingEdit) endPendingEdit();
    return SaveOrCopy(context, kSaveCommand, questionMode, true);
}

CloseResult SaveBeforeClosing(DatabaseFileContext& context, QuestionMode questionMode,
                              bool askBeforeSafetyCopy, bool loadFailed,
                              const EndPendingEdit& endPendingEdit) {
    CloseResult result;
    Database& db = context.db;
    if (context.demoMode || loadFailed || !MayWriteDatabase(db)) return result;
    // A pending edit that cannot be ended cancels the close before anything is written.
    if (endPendingEdit && !endPendingEdit()) {
        result.cancelled = true;
        return result;
    }
    if (db.UnsavedChanges()) {
        result.databaseWrite = BackupAndWrite(context);
        // Cancelling the disk-change question cancels the close. A failed write does not, so the
        // safety copy step still follows.
        if (result.databaseWrite == WriteOutcome::Cancelled) {
            result.cancelled = true;
            return result;
        }
        if (Stored(result.databaseWrite)) db.ClearUnsavedChanges();
    }
    // The safety copy is offered only when the lines changed since the last one; closing that
    // question cancels the close too.
    if (db.ChangedSinceSafetyCopy()) {
        result.safetyCopy =
            SaveOrCopy(context, kSafetyCopyAtClose, questionMode, askBeforeSafetyCopy);
        result.cancelled = result.safetyCopy.dismissed;
    }
    return result;
}

int WriteRecoveryCopy(DatabaseFileContext& context) {
    // Having nothing to write returns 0; otherwise the write's error code is returned as it is.
    if (context.demoMode || context.db.Lines().empty()) return 0;
    return WriteDatabaseFileAndFingerprint(RecoveryCopyPathOf(context.path), context.db.Lines())
        .error;
}

SessionEndOutcome SaveAtSessionEnd(DatabaseFileContext& context, bool loadFailed,
                                   const EndPendingEdit& endPendingEdit) {
    if (context.demoMode || loadFailed) return SessionEndOutcome::NothingToSave;
    // The saving runs with a SilentDialogs object in place of the user's dialogs, with demo mode
    // off and the dated-backup setting kept.
    SilentDialogs nobody;
    DatabaseFileContext quiet{context.db,    context.path, nobody,
                              context.texts, false,        context.datedBackups};
    Database& db = context.db;
    const CloseResult closed =
        SaveBeforeClosing(quiet, QuestionMode::WithoutAsking, true, false, endPendingEdit);
    // When nothing unsaved is left, or the database may not be written, the outcome only tells
    // whether P was stored. Otherwise the lines still unsaved go to P + "R", which
    // CheckDatabaseFilesAtStartup offers at the next start.
    if (!db.UnsavedChanges() || !MayWriteDatabase(db))
        return Stored(closed.databaseWrite) ? SessionEndOutcome::Saved
                                            : SessionEndOutcome::NothingToSave;
    return WriteRecoveryCopy(quiet) == 0 ? SessionEndOutcome::RecoveryCopy
                                         : SessionEndOutcome::Lost;
}

}  // namespace tamarel
