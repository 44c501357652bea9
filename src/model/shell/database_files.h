// What the database file operations share: the context they work on, the names of the files
// derived from the database path P, and the messages about files.
//
// The operations themselves: database_saving.h (save, safety copy, restore, clear, the saving
// half of closing, the recovery copy) and database_opening.h (new and open, the recent list,
// the start-up checks).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/database/database_file.h"

namespace tamarel {

class Database;
class LanguageTexts;
class UserDialogs;

// Everything a database file operation works on; the caller owns all of it and keeps it alive
// for the call. Texts are cp1251.
struct DatabaseFileContext {
    Database& db;
    std::filesystem::path path;  // P: the database now open, absolute
    UserDialogs& dialogs;
    const LanguageTexts& texts;
    bool demoMode = false;  // every operation returns at once without touching a file
    // Dated copies in the backups folder (dated_backups.h): the copy of the day at a save, and
    // a copy before restore and clear.
    bool datedBackups = true;
};

// P + "B": the database as it was before this run's first save of it.
std::filesystem::path BackupPathOf(const std::filesystem::path& database);
// P + "S": the safety copy the user makes and restores.
std::filesystem::path SafetyCopyPathOf(const std::filesystem::path& database);
// P + "R": the recovery copy written when a session ends while the database cannot be saved.
std::filesystem::path RecoveryCopyPathOf(const std::filesystem::path& database);

// The first free name "<stem> (n)<extension>" beside `file` (n = 1, 2 ...).
std::filesystem::path FreeCopyPathBeside(const std::filesystem::path& file);

inline constexpr std::string_view kIoError = "I/O error occurred";

// "I/O error occurred processing " + the file + "|" + the system's reason.
std::string WriteErrorMessage(const std::filesystem::path& file, int error);
// "I/O error occurred" + "|" + the file.
std::string ReadErrorMessage(const std::filesystem::path& file);

// What to tell the user about a file that cannot be opened as a database (language texts
// 907-912), naming the file; "" when the candidate is fine.
std::string CandidateMessage(const DatabaseCandidate& candidate, const std::filesystem::path& file,
                             const LanguageTexts& texts);

// Language texts of the database file operations.
namespace file_texts {
inline constexpr int kCannotCreate = 188;
inline constexpr int kQuestionCaption = 405;
inline constexpr int kSafetyCopyCaption = 470;
inline constexpr int kSafetyCopyQuestion = 471;
inline constexpr int kRestoreCaption = 472;
inline constexpr int kRestoreQuestion = 473;
inline constexpr int kClearCaption = 492;
inline constexpr int kClearQuestion = 493;
inline constexpr int kAlreadyOpen = 807;
inline constexpr int kFileExistsOpenIt = 811;
inline constexpr int kNoSuchFileCreateIt = 812;
inline constexpr int kChangedOnDiskCaption = 900;
inline constexpr int kChangedOnDisk = 901;
inline constexpr int kChangedSaveAsCopy = 902;
inline constexpr int kChangedOtherChoices = 903;
inline constexpr int kChangedReloadOrOverwrite = 904;
inline constexpr int kChangedReallyReload = 905;
inline constexpr int kSavedAsCopy = 906;
inline constexpr int kNotADatabase = 907;
inline constexpr int kIsAFolder = 908;
inline constexpr int kIsEmpty = 909;
inline constexpr int kCannotRead = 910;
inline constexpr int kNoThemeLine = 911;
inline constexpr int kNoSuchFile = 912;
inline constexpr int kRecoveryCaption = 913;
inline constexpr int kRecoveryFound = 914;
inline constexpr int kRecoveryChoices = 915;
// The restore command's list of copies.
inline constexpr int kRestoreWhichCopy = 930;
inline constexpr int kSafetyCopyItem = 931;
inline constexpr int kDailyCopyItem = 932;
inline constexpr int kBeforeImportItem = 933;
inline constexpr int kBeforeRestoreItem = 934;
inline constexpr int kBeforeClearItem = 935;
inline constexpr int kBeforeNewDatabaseItem = 936;
inline constexpr int kToday = 937;
inline constexpr int kYesterday = 938;
}  // namespace file_texts

}  // namespace tamarel
