// Dated copies of the database in a "backups" folder beside it, so a learner's history can be
// got back days or months later: one a day, and one before every command that replaces the
// lines as a whole (import, restore, clear).
//
// Names: "<stem>.<yyyy-mm-dd><extension>" for the copy of the day (the file as it was before
// that day's first save), "<stem>.<yyyy-mm-dd>-<hhmmss>-<reason><extension>" for a copy before
// a command. Other files in the folder are never touched.
//
// Thinning keeps every copy of the last 7 days, the newest copy of each of the last 4 calendar
// weeks (Monday to Sunday) before this one, the newest of this calendar month and of each of the
// 12 before it, and removes the rest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/database/base_lines.h"
#include "model/shell/clock.h"

namespace tamarel {

enum class BackupReason { Daily, Import, Restore, Clear, NewDatabase };

// <database's folder>/backups
std::filesystem::path DatedBackupFolderOf(const std::filesystem::path& database);

// The name of a copy of `database` made at `now` for `reason` (no folder).
std::string DatedBackupName(const std::filesystem::path& database, const LocalDateTime& now,
                            BackupReason reason);

struct DatedBackup {
    std::filesystem::path file;
    CivilDate date;
    int secondOfDay = -1;  // -1 for the copy of the day, which comes before the day's commands
    std::string reason;    // "" for the copy of the day, else "import", "restore" ...
};

// The copy a file name stands for, when it is one of `database`'s.
std::optional<DatedBackup> ParseDatedBackupName(const std::filesystem::path& database,
                                                const std::string& fileName);

// The copies of `database` in its backups folder, newest first (for the restore command).
std::vector<DatedBackup> ListDatedBackups(const std::filesystem::path& database);

// For copies listed newest first: which of them thinning keeps on `today` (same order).
std::vector<bool> DatedBackupsToKeep(const std::vector<DatedBackup>& newestFirst, CivilDate today);

// Removes the copies that thinning does not keep on `today`.
void ThinDatedBackups(const std::filesystem::path& database, CivilDate today);

struct BackupAttempt {
    bool made = false;
    std::string message;  // why no copy was made, when that is worth telling; else ""
    std::filesystem::path file;
};

// The copy of the day: when none of today is there yet, the file `database` as it is now (a
// second name where the file system allows it, so it costs neither time nor space until the
// next save replaces the file), then thinning. Nothing when the file does not exist.
BackupAttempt MakeDailyBackup(const std::filesystem::path& database, const LocalDateTime& now);

// A copy of the file `database` as it is now, the same way, for `reason` (no copy when the file
// does not exist). Before a command, when the file holds the lines: it costs no waiting.
BackupAttempt MakeFileBackup(BackupReason reason, const std::filesystem::path& database,
                             const LocalDateTime& now);

// A copy of `lines` (what the user has now, saved or not) before a command replaces them, then
// thinning. A full write of the lines: when they are saved, MakeFileBackup does the same.
BackupAttempt MakeBackupBefore(BackupReason reason, const std::filesystem::path& database,
                               const BaseLines& lines, const LocalDateTime& now);

// "" when the folder of `target` has room for `size` bytes twice over, else the message telling
// that the copy was skipped. A copy never fills the disk.
std::string LowSpaceMessage(const std::filesystem::path& target, std::uintmax_t size);

}  // namespace tamarel
