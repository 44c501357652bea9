/*
 * Builds, lists, thins and makes the dated copies of a database in the backups folder beside it.
 * Names are made by DatedBackupName and read back by ParseDatedBackupName, so listing and thinning
 * see only files whose names parse as copies of this database. ListDatedBackups sorts them newest
 * first, which DatedBackupsToKeep needs to pick the newest copy of each week and month.
 * MakeDailyBackup, MakeFileBackup and MakeBackupBefore all go through Prepared for the space check
 * and the folder before copying or writing, and thin only after a copy was made.
 */
#include "model/shell/dated_backups.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <tuple>

#include "model/database/database_file.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace fs = std::filesystem;

namespace {

// The word ends a command copy's name and comes back as DatedBackup::reason; the daily name never
// uses it.
const char* ReasonWord(BackupReason reason) {
    switch (reason) {
        case BackupReason::Daily:
            return "";
        case BackupReason::Import:
            return "import";
        case BackupReason::Restore:
            return "restore";
        case BackupReason::Clear:
            return "clear";
        case BackupReason::NewDatabase:
            return "new";
    }
    return "";
}

// Fails when the field runs past the end or holds a non-digit, so from_chars only ever sees
// digits; "07" at its place with 2 digits gives 7.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    return true;
}

// Rounds toward minus infinity where "/" truncates toward zero: -1 / 7 gives 0 - 1 = -1, so the
// day before day 0 falls in week -1 rather than week 0.
long FloorDivide(long value, long by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

// Calendar weeks begin on Monday; day 0 (1970-01-01) was a Thursday.
long WeekOf(CivilDate date) {
    // Adding 3 makes each week number begin on a Monday: day 3 (a Sunday) gives 6 / 7 = 0, day 4
    // (a Monday) gives 7 / 7 = 1.
    return FloorDivide(DaysFromCivil(date) + 3, 7);
}
long MonthOf(CivilDate date) {
    // Consecutive calendar months get consecutive numbers across a year's end: January of year y
    // is 12y, December before it 12y - 1.
    return date.year * 12L + (date.month - 1);
}

// Limits of thinning: every copy younger than 7 days, the newest of this week and each of the 4
// before, the newest of this month and each of the 12 before.
constexpr long kDailyDays = 7;
constexpr long kWeeklyWeeks = 4;
constexpr long kMonthlyMonths = 12;

// The folder whose file system a copy into `target` lands on (the backups folder may not exist
// yet).
fs::path ExistingFolderOf(const fs::path& target) {
    std::error_code ignored;
    fs::path folder = target.parent_path();
    while (!folder.empty() && !fs::is_directory(folder, ignored)) {
        // The root is its own parent; without this check a path whose folders all are missing
        // would loop forever.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return folder;
}

// Names the copy, refuses when the disk is short of room and then creates the folder; a non-empty
// message tells the caller to stop. Space is checked first, so a full disk gets no new folder.
BackupAttempt Prepared(const fs::path& database, const LocalDateTime& now, BackupReason reason,
                       std::uintmax_t size) {
    BackupAttempt attempt;
    attempt.file = DatedBackupFolderOf(database) / DatedBackupName(database, now, reason);
    attempt.message = LowSpaceMessage(attempt.file, size);
    if (!attempt.message.empty()) return attempt;
    std::error_code error;
    fs::create_directories(attempt.file.parent_path(), error);
    if (error) attempt.message = attempt.file.parent_path().string() + ": " + error.message();
    return attempt;
}

}  // namespace

fs::path DatedBackupFolderOf(const fs::path& database) {
    return database.parent_path() / "backups";
}

std::string DatedBackupName(const fs::path& database, const LocalDateTime& now,
                            BackupReason reason) {
    char stamp[48];
    if (reason == BackupReason::Daily) {
        std::snprintf(stamp, sizeof stamp, ".%04d-%02d-%02d", now.date.year, now.date.month,
                      now.date.day);
    } else {
        std::snprintf(stamp, sizeof stamp, ".%04d-%02d-%02d-%02d%02d%02d-%s", now.date.year,
                      now.date.month, now.date.day, now.hour, now.minute, now.second,
                      ReasonWord(reason));
    }
    // The stamp goes between stem and extension: "words.db" becomes "words" + stamp + ".db", so
    // copies keep the database's extension.
    return database.stem().string() + stamp + database.extension().string();
}

std::optional<DatedBackup> ParseDatedBackupName(const fs::path& database,
                                                const std::string& fileName) {
    // The dot that starts every stamp belongs to the prefix, so "wordsX.db" is not taken for a
    // copy of "words.db".
    const std::string stem = database.stem().string() + ".";
    const std::string extension = database.extension().string();
    // Ten characters are the date "yyyy-mm-dd"; with this length check every later index into the
    // middle up to 9 is in range.
    if (fileName.size() < stem.size() + 10 + extension.size() || !fileName.starts_with(stem) ||
        !fileName.ends_with(extension))
        return std::nullopt;
    const std::string_view middle = std::string_view(fileName).substr(
        stem.size(), fileName.size() - stem.size() - extension.size());
    DatedBackup backup;
    CivilDate& date = backup.date;
    // Only the fields' ranges are checked, so day 31 passes in any month.
    if (!ReadNumber(middle, 0, 4, date.year) || middle[4] != '-' ||
        !ReadNumber(middle, 5, 2, date.month) || middle[7] != '-' ||
        !ReadNumber(middle, 8, 2, date.day) || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31)
        return std::nullopt;
    // A longer middle is a command copy: "-hhmmss-reason" after the date, with dashes at 10 and 17
    // and the reason from 18; it needs at least one reason character, and the hour fields are not
    // range-checked.
    if (middle.size() > 10) {
        int hour = 0, minute = 0, second = 0;
        if (middle.size() < 19 || middle[10] != '-' || !ReadNumber(middle, 11, 2, hour) ||
            !ReadNumber(middle, 13, 2, minute) || !ReadNumber(middle, 15, 2, second) ||
            middle[17] != '-')
            return std::nullopt;
        // 01:02:03 gives 3723; a daily copy keeps -1 and so counts as older than every command
        // copy of its day.
        backup.secondOfDay = hour * 3600 + minute * 60 + second;
        backup.reason = std::string(middle.substr(18));
    }
    backup.file = DatedBackupFolderOf(database) / fileName;
    return backup;
}

std::vector<DatedBackup> ListDatedBackups(const fs::path& database) {
    std::vector<DatedBackup> backups;
    std::error_code error;
    // With the error_code overload a missing backups folder gives no entries instead of throwing,
    // so the list is empty.
    for (const auto& entry : fs::directory_iterator(DatedBackupFolderOf(database), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (auto backup = ParseDatedBackupName(database, entry.path().filename().string()))
            backups.push_back(std::move(*backup));
    }
    // Descending by day, second, then file name, which makes the order total; equal stamps with
    // different reasons still sort the same way each time.
    std::sort(backups.begin(), backups.end(), [](const DatedBackup& a, const DatedBackup& b) {
        return std::tuple(DaysFromCivil(a.date), a.secondOfDay, a.file.filename()) >
               std::tuple(DaysFromCivil(b.date), b.secondOfDay, b.file.filename());
    });
    return backups;
}

// A copy is kept when any of three rules picks it. Since the list is newest first, the first copy
// met in a week or month is that period's newest, and the maps mark the period taken. Today day
// 100: a copy of day 94 is kept as daily (6 < 7), one of day 93 only if it is the newest of its
// week or month. Differences below zero (copies dated after today) pass every test.
std::vector<bool> DatedBackupsToKeep(const std::vector<DatedBackup>& newestFirst, CivilDate today) {
    std::vector<bool> keep(newestFirst.size(), false);
    const long day = DaysFromCivil(today), week = WeekOf(today), month = MonthOf(today);
    // operator[] inserts false for a period not met yet.
    std::map<long, bool> weekTaken, monthTaken;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const CivilDate date = newestFirst[i].date;
        if (day - DaysFromCivil(date) < kDailyDays)
            keep[i] = true;  // also a copy "from the future"
        const long copyWeek = WeekOf(date), copyMonth = MonthOf(date);
        if (week - copyWeek <= kWeeklyWeeks && !weekTaken[copyWeek]) {
            weekTaken[copyWeek] = true;
            keep[i] = true;
        }
        if (month - copyMonth <= kMonthlyMonths && !monthTaken[copyMonth]) {
            monthTaken[copyMonth] = true;
            keep[i] = true;
        }
    }
    return keep;
}

void ThinDatedBackups(const fs::path& database, CivilDate today) {
    const std::vector<DatedBackup> backups = ListDatedBackups(database);
    const std::vector<bool> keep = DatedBackupsToKeep(backups, today);
    for (std::size_t i = 0; i < backups.size(); ++i) {
        std::error_code ignored;
        // A copy that cannot be removed stays until the next thinning.
        if (!keep[i]) fs::remove(backups[i].file, ignored);
    }
}

BackupAttempt MakeDailyBackup(const fs::path& database, const LocalDateTime& now) {
    std::error_code error;
    // An empty attempt (not made, no message) means there is nothing to tell; an error checking
    // existence counts as missing.
    if (!fs::exists(database, error)) return {};  // nothing saved yet: nothing to keep
    const fs::path today =
        DatedBackupFolderOf(database) / DatedBackupName(database, now, BackupReason::Daily);
    // Only the first call of a day copies, so the copy holds the file as it was before that day's
    // first save.
    if (fs::exists(today, error)) return {};
    return MakeFileBackup(BackupReason::Daily, database, now);
}

BackupAttempt MakeFileBackup(BackupReason reason, const fs::path& database,
                             const LocalDateTime& now) {
    BackupAttempt attempt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(database, error);
    // When the size cannot be read no copy is tried and nothing is told.
    if (error) return attempt;
    attempt = Prepared(database, now, reason, size);
    if (!attempt.message.empty()) return attempt;
    // BackUpFile returns 0 or a system error number, which becomes the message after the copy's
    // path.
    if (int failed = BackUpFile(database, attempt.file); failed != 0) {
        attempt.message = attempt.file.string() + ": " + SystemErrorText(failed);
        return attempt;
    }
    attempt.made = true;
    // Thinning runs only after a copy was made, with the date of `now` as today.
    ThinDatedBackups(database, now.date);
    return attempt;
}

BackupAttempt MakeBackupBefore(BackupReason reason, const fs::path& database,
                               const BaseLines& lines, const LocalDateTime& now) {
    // Empty lines have nothing worth keeping, so no copy and no message.
    if (lines.empty()) return {};
    std::error_code error;
    std::uintmax_t size = fs::file_size(database, error);
    // With an unknown size the space check is against 0 bytes and passes.
    if (error) size = 0;
    BackupAttempt attempt = Prepared(database, now, reason, size);
    if (!attempt.message.empty()) return attempt;
    // WriteDatabaseFile returns "" on success, else the error as text, which becomes the message.
    if (std::string failed = WriteDatabaseFile(attempt.file, lines); !failed.empty()) {
        attempt.message = failed;
        return attempt;
    }
    attempt.made = true;
    ThinDatedBackups(database, now.date);
    return attempt;
}

std::string LowSpaceMessage(const fs::path& target, std::uintmax_t size) {
    std::error_code error;
    const fs::space_info space = fs::space(ExistingFolderOf(target), error);
    // The copy needs twice its size free: 300 bytes available allow a size of 150 but not 151.
    // When the free space cannot be read the copy goes ahead.
    if (error || space.available / 2 >= size) return {};
    return "No backup copy was made: less than twice the database's size is free on the disk "
           "of|" +
           target.parent_path().string();
}

}  // namespace tamarel
