// Saving the database file: the Save command, the safety copy and its restore, clearing the
// database, the saving half of closing it, and the recovery copy.
//
// Every operation works on the context's database path P and returns at once in demo mode.
// Saving never overwrites a file that another program changed since this program read or wrote
// it without asking first (language texts 900-906): the lines can go to a copy beside it, the
// file can be reloaded (after a second question, losing the changes made here), or it can be
// overwritten. A file or folder without write permission is refused with the message, also for
// the superuser.
//
// What the windows do around these calls: change to the database's folder and write the
// settings file (the Save command and closing); enable the Save command while
// Database::UnsavedChanges() is set; enable the safety-copy command `nmDBSave` on every
// DatabaseViews::ChangeFlagsChanged and after opening, disable it when `safetyCopyWritten`.
#pragma once

#include <functional>

#include "model/shell/database_files.h"
#include "model/shell/dated_backups.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

enum class WriteOutcome {
    Written,      // the file holds the lines now
    SavedAsCopy,  // P had changed on disk: the lines went to a new file beside it (message shown)
    Reloaded,     // P had changed on disk: the lines were replaced by it, the change flags cleared
    Cancelled,    // the question about the changed file was not answered: nothing happened
    Failed,       // the message was shown; changed-since-the-safety-copy is set
    Skipped,      // demo mode
};

// Writes the lines to `target` with the wait message shown. An empty database first gets the
// theme header "Noname" / "Arial", so an empty file is never written. When `target` is P, the
// file is first compared with what this program last read or wrote (see above), and a
// successful write remembers it and removes a recovery copy that was taken into the lines. On
// failure: "I/O error occurred processing " + target + "|" + the reason, and
// changed-since-the-safety-copy is set. The unsaved-changes flag is left to the caller.
WriteOutcome WriteDatabase(DatabaseFileContext& context, const std::filesystem::path& target);

// The lines as they are now into the backups folder, before a command changes many of them (an
// import): a second name of the file when it holds them, else a write of the lines. Without the
// dated backups of the context nothing happens; a copy that cannot be made is told, and the
// command goes on.
void BackUpBeforeCommand(DatabaseFileContext& context, BackupReason reason);

// WriteDatabase to P with the once-per-run backup: at the first save of P in this run, P + "B"
// becomes the file as it is before the write (it is never missing, nor is P, at any moment).
WriteOutcome BackupAndWrite(DatabaseFileContext& context);

enum class CopyMode { Save, Restore, Clear };
enum class CopyChoice { Ask = 0, SafetyCopy = 1, Database = 2 };

// How the questions of closing and of the safety copy behave.
enum class QuestionMode {
    Ask = 0,                     // ask before the safety copy
    WithoutAsking = 1,           // make it without asking
    WithoutAskingKeepFocus = 2,  // make it without asking and leave the lists' focus alone
};

struct CopyRequest {
    CopyMode mode = CopyMode::Save;
    int captionText = 0;   // language text of the question's caption
    int questionText = 0;  // language text of the question
    QuestionButtons buttons = QuestionButtons::YesNoYesFocused;
    CopyChoice choice = CopyChoice::Database;
};

// The menu commands, the Save command and the safety copy at closing.
inline constexpr CopyRequest kSaveCopyCommand{
    CopyMode::Save, file_texts::kSafetyCopyCaption, file_texts::kSafetyCopyQuestion,
    QuestionButtons::YesNoYesFocused, CopyChoice::SafetyCopy};
inline constexpr CopyRequest kRestoreCopyCommand{CopyMode::Restore, file_texts::kRestoreCaption,
                                                 file_texts::kRestoreQuestion,
                                                 QuestionButtons::YesNoNoFocused, CopyChoice::Ask};
inline constexpr CopyRequest kClearDatabaseCommand{
    CopyMode::Clear, file_texts::kClearCaption, file_texts::kClearQuestion,
    QuestionButtons::YesNoNoFocused, CopyChoice::Ask};
inline constexpr CopyRequest kSaveCommand{CopyMode::Save, 0, 0, QuestionButtons::YesNoYesFocused,
                                          CopyChoice::Database};
inline constexpr CopyRequest kSafetyCopyAtClose{
    CopyMode::Save, file_texts::kSafetyCopyCaption, file_texts::kSafetyCopyQuestion,
    QuestionButtons::YesNoCancel, CopyChoice::SafetyCopy};

struct CopyResult {
    bool stopped = false;    // the answer was not Yes: nothing was done
    bool dismissed = false;  // the question was closed without an answer (Answer::Closed)
    // The question mode was not WithoutAskingKeepFocus: the caller leaves the training layout
    // when it shows, selects theme row 0 and focuses the theme list (whatever the answer).
    bool leaveTrainingLayout = false;
    bool safetyCopyWritten = false;  // P + "S" was written: disable `nmDBSave`
    bool failed = false;             // a message was shown; the lines are as they were
    WriteOutcome databaseWrite = WriteOutcome::Skipped;  // of P, when the Save mode wrote it
};

// One routine for the safety copy, the Save command, restore and clear. Choice Database saves
// P (BackupAndWrite, only while there are unsaved changes); any other choice works on P + "S":
// with `askBeforeSafetyCopy` off a safety copy is made without asking, else in question mode
// Ask the question decides (Yes: go on). Save writes only a database that existed or has a
// theme; a written P clears unsaved-changes, a written P + "S" clears changed-since-the-safety-
// copy. Restore reads P + "S" into the lines and marks them changed (a failed or wrong read
// shows a message and keeps the lines). Clear empties the lines and adds the theme "Noname".
// Restore and clear refresh the views.
// When the backups folder holds dated copies of P (dated_backups.h), the restore command in
// question mode Ask offers them, newest first, after P + "S" (when it exists) instead of its
// question (language texts 930-938), and restores the one chosen. Restore and clear keep the
// lines in the backups folder first, when the dated copies are on (restore only once the copy
// was read).
CopyResult SaveOrCopy(DatabaseFileContext& context, const CopyRequest& request,
                      QuestionMode questionMode, bool askBeforeSafetyCopy);

// Ends a pending edit of the learning grid, writing it into the card; false when the edit stays
// open (the grid refuses its contents), which stops closing. An empty function means none.
using EndPendingEdit = std::function<bool()>;

// The Save command (Ctrl+S): the pending edit (one that stays open is left open; the rest is
// saved), then SaveOrCopy with kSaveCommand. The caller writes the settings file afterwards.
CopyResult SaveDatabase(DatabaseFileContext& context, QuestionMode questionMode,
                        const EndPendingEdit& endPendingEdit);

struct CloseResult {
    // Stop closing (or opening another database): a question was dismissed by its close box,
    // or the pending edit stayed open. The caller focuses the list that had the focus.
    bool cancelled = false;
    WriteOutcome databaseWrite = WriteOutcome::Skipped;
    CopyResult safetyCopy;
};

// The saving half of closing the database (at the end of the program and before another one
// is opened), after the caller wrote the settings file. Unless loading failed or the database
// did not exist and has no theme: the pending edit; BackupAndWrite when there are unsaved
// changes (a failed write keeps the flag set and makes the safety copy due); then, when
// changed-since-the-safety-copy is set, the safety copy with kSafetyCopyAtClose (buttons Yes,
// No, Cancel). The caller passes question mode WithoutAsking when the input dialog was open.
CloseResult SaveBeforeClosing(DatabaseFileContext& context, QuestionMode questionMode,
                              bool askBeforeSafetyCopy, bool loadFailed,
                              const EndPendingEdit& endPendingEdit);

// Writes the lines to the recovery copy P + "R", without any question or message, for the end
// of a session when the database cannot be saved (its file changed on disk, it is read-only, or
// a question would be needed). Returns 0 or the system's error number. The next start offers
// the copy (CheckDatabaseFilesAtStartup).
int WriteRecoveryCopy(DatabaseFileContext& context);

enum class SessionEndOutcome {
    NothingToSave,  // no unsaved changes, demo mode, a failed load, or a database never written
    Saved,          // the database file holds the lines
    RecoveryCopy,   // the database could not be saved: the lines went to P + "R"
    Lost,           // neither the database nor the recovery copy could be written
};

// The end of the desktop session or a termination signal, when nothing may wait for the user:
// what closing does (SaveBeforeClosing; the due safety copy is made without asking), with every
// question taken as dismissed and no message shown. When the database is not saved (its file
// changed on disk, it is refused, the write fails, or the pending edit stays open), the lines
// go to the recovery copy. The caller writes the settings file first.
SessionEndOutcome SaveAtSessionEnd(DatabaseFileContext& context, bool loadFailed,
                                   const EndPendingEdit& endPendingEdit);

}  // namespace tamarel
