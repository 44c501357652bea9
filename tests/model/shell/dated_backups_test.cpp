/*
 * Checks the dated backup copies kept beside a database. It covers which copies thinning keeps as
 * days pass, how copy names are built and parsed back, how the backups folder is listed, and the
 * low-space check. It also covers how saving and the restore and clear commands write and use
 * copies. The pure functions are driven with hand-made DatedBackup lists. The saving tests run a
 * Database on a fixed clock against files in a temporary folder, with scripted dialog answers and
 * choices, so copy names carry predictable dates and times.
 */
#include "model/shell/dated_backups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "model/database/database.h"
#include "model/language/language_texts.h"
#include "model/shell/database_saving.h"
#include "model/shell/startup.h"
#include "support/model/db_builder.h"
#include "support/model/numbered_texts.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;
using testing::Key;
using testing::NumberedTexts;
using testing::ScriptedDialogs;
using testing::TempFolder;
namespace fs = std::filesystem;

// Advances a date by one day under Gregorian leap rules: 2028-02-28 gives 2028-02-29, 2100-02-28
// gives 2100-03-01, and 2026-12-31 rolls to 2027-01-01; the month must be 1 to 12 to index the
// table.
CivilDate NextDay(CivilDate date) {
    const bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
    const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (++date.day > length[date.month - 1]) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

// A learner who saves once every day from 2026-01-01 (a Thursday) on, thinning after each copy
// as the program does: how many days old are the copies that are left?
std::vector<long> AgesLeftAfterDailyUse(int days) {
    std::vector<DatedBackup> copies;  // newest first
    CivilDate today{2026, 1, 1};
    for (int day = 0; day < days; ++day) {
        // Day 0 stays on 2026-01-01, so after n days today is n-1 days later; 40 days end on
        // Monday 2026-02-09.
        if (day > 0) today = NextDay(today);
        DatedBackup copy;
        copy.date = today;
        // Inserting at the front keeps the list newest first, the order DatedBackupsToKeep reads.
        copies.insert(copies.begin(), copy);
        // Thinning runs after every new copy, as a save would, so a copy dropped one day never
        // comes back; keep has one flag per entry of copies, in the same order.
        const std::vector<bool> keep = DatedBackupsToKeep(copies, today);
        std::vector<DatedBackup> kept;
        for (std::size_t i = 0; i < copies.size(); ++i)
            if (keep[i]) kept.push_back(copies[i]);
        copies = std::move(kept);
    }
    std::vector<long> ages;
    for (const DatedBackup& copy : copies)
        ages.push_back(DaysFromCivil(today) - DaysFromCivil(copy.date));
    return ages;
}

TEST(DatedBackups, ThinningKeepsDaysThenWeeksThenMonthsOfDailyUse) {
    struct Case {
        int days;
        std::vector<long> ages;
    };
    // Ages ascend because the list is newest first; after 8 days ages 0 to 6 remain and the copy
    // of 2026-01-01, age 7, is gone; for 400 days, age 35 is 2026-12-31 and 66 is 2026-11-30.
    const Case cases[] = {
        {1, {0}},
        {8, {0, 1, 2, 3, 4, 5, 6}},  // the week of day 7 keeps its Sunday, age 4
        // Monday 2026-02-09: the Sundays of the 4 weeks before and the last day of January.
        {40, {0, 1, 2, 3, 4, 5, 6, 8, 9, 15, 22}},
        // Thursday 2027-02-04: a week of days, Sundays of three weeks (the fourth is in the
        // week of days), then the last day of each month back to February 2026.
        {400,
         {0, 1, 2, 3, 4, 5, 6, 11, 18, 25, 35, 66, 96, 127, 157, 188, 219, 249, 280, 310, 341}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(AgesLeftAfterDailyUse(c.days), c.ages);
    }
}

TEST(DatedBackups, CopiesBeforeCommandsStayAWeekThenThinLikeTheOthers) {
    const fs::path database = "/data/Mine.tl";
    const CivilDate today{2026, 3, 18};  // a Wednesday
    std::vector<DatedBackup> copies;     // newest first
    // Listed newest first, with the timed import copy of the 18th before that day's plain daily
    // copy, the order the listing test expects.
    for (const char* name : {"Mine.2026-03-18-101500-import.tl", "Mine.2026-03-18.tl",
                             "Mine.2026-03-12-090000-clear.tl", "Mine.2026-03-10-230000-restore.tl",
                             "Mine.2026-03-10.tl"}) {
        // The database path is passed so only copies of Mine.tl match; the assertion stops at a
        // name that fails to parse.
        auto copy = ParseDatedBackupName(database, name);
        ASSERT_TRUE(copy) << name;
        copies.push_back(*copy);
    }
    // The 10th is 8 days old: of its week (9th to 15th) only the clear of the 12th stays.
    EXPECT_EQ(DatedBackupsToKeep(copies, today),
              (std::vector<bool>{true, true, true, false, false}));
}

TEST(DatedBackups, NamesAreReadBackAndForeignFilesAreNotCopies) {
    const fs::path database = "/data/Mine.tl";
    const LocalDateTime at{{2026, 5, 7}, 9, 3, 4};
    struct Case {
        std::string name;
        bool copy;
        int secondOfDay;
        std::string reason;
    };
    // The first two names come from DatedBackupName, so they must also parse back; a daily copy
    // has no time and reads back with secondOfDay -1 and an empty reason, while 09:03:04 is stored
    // as 9*3600+3*60+4 = 32584 seconds.
    const Case cases[] = {
        {DatedBackupName(database, at, BackupReason::Daily), true, -1, ""},
        {DatedBackupName(database, at, BackupReason::Import), true, 9 * 3600 + 3 * 60 + 4,
         "import"},
        {"Mine.tl", false, 0, ""},
        {"Other.2026-05-07.tl", false, 0, ""},
        {"Mine.2026-05-07.txt", false, 0, ""},
        {"Mine.2026-13-07.tl", false, 0, ""},
        {"Mine.notes.tl", false, 0, ""},
    };
    EXPECT_EQ(cases[0].name, "Mine.2026-05-07.tl");
    EXPECT_EQ(cases[1].name, "Mine.2026-05-07-090304-import.tl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto copy = ParseDatedBackupName(database, c.name);
        // The other names differ in base name, extension, a month of 13 or a middle part that is
        // no date, so none parses; the loop skips the field checks for them.
        ASSERT_EQ(copy.has_value(), c.copy);
        if (!copy) continue;
        EXPECT_EQ(copy->date, (CivilDate{2026, 5, 7}));
        EXPECT_EQ(copy->secondOfDay, c.secondOfDay);
        EXPECT_EQ(copy->reason, c.reason);
        // The parsed path is the backups folder beside the database joined with the name, though
        // no file exists here.
        EXPECT_EQ(copy->file, fs::path("/data/backups") / c.name);
    }
}

TEST(DatedBackups, ListIsNewestFirst) {
    TempFolder folder;
    // Copies are written in a mixed order, and notes.txt must be left out of the list.
    fs::create_directories(folder / "backups");
    for (const char* name : {"Mine.2026-05-07.tl", "Mine.2025-12-31.tl",
                             "Mine.2026-05-07-120000-clear.tl", "Mine.2026-05-06.tl", "notes.txt"})
        folder.Write(std::string("backups/") + name, "x");
    std::vector<std::string> names;
    for (const DatedBackup& copy : ListDatedBackups(folder / "Mine.tl"))
        names.push_back(copy.file.filename().string());
    // Newest date first, and within 2026-05-07 the timed clear copy precedes the daily copy.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Mine.2026-05-07-120000-clear.tl", "Mine.2026-05-07.tl",
                                        "Mine.2026-05-06.tl", "Mine.2025-12-31.tl"}));
}

TEST(DatedBackups, LowSpaceSkipsTheCopy) {
    TempFolder folder;
    // The backups folder is never created; zero bytes needed gives an empty message, while a
    // quarter of the largest uintmax_t, beyond any disk, gives a non-empty one.
    EXPECT_EQ(LowSpaceMessage(folder / "backups/x.tl", 0), "");
    EXPECT_NE(
        LowSpaceMessage(folder / "backups/x.tl", std::numeric_limits<std::uintmax_t>::max() / 4),
        "");
}

// Two different database files: kVersion0 is what the tests open, kSafetyCopy is written as
// Mine.tlS for the restore tests.
const std::string kVersion0 = Db().theme("Verbs").card("go", {"идти", "go"}).fileBytes();
const std::string kSafetyCopy = Db().theme("Saved").card("be", {"быть", "be"}).fileBytes();

class DatedBackupSavingTest : public ::testing::Test {
  protected:
    // Writes the bytes as Mine.tl and loads them as at program start, then selects the first theme
    // row and refreshes views before any edit.
    void Open(const std::string& bytes) {
        folder.Write("Mine.tl", bytes);
        StartupLoad load = LoadDatabaseAtStartup(db, path, ProgramFilesIn(folder.path()), dialogs);
        ASSERT_FALSE(load.loadFailed);
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }
    // Stores a new name in the current theme's settings, so each save writes different bytes; the
    // assertion requires the database file was actually written.
    void EditAndSave(std::string_view name) {
        db.LoadCurrentTheme();
        db.StoreThemeSettings(name, "Verdana");
        ASSERT_EQ(SaveDatabase(context, QuestionMode::Ask, {}).databaseWrite,
                  WriteOutcome::Written);
    }
    std::string Backup(const std::string& name) const { return folder.Read("backups/" + name); }

    // Members initialize in declaration order: path needs folder, db needs clock, and context
    // refers to db, path, dialogs and texts, so this order must be kept.
    TempFolder folder;
    // Until Set is called, timed copies are stamped 14:30:00 on 2026-01-02, giving names with
    // 143000.
    FixedClock clock{LocalDateTime{{2026, 1, 2}, 14, 30, 0}};
    Database db{clock};
    ScriptedDialogs dialogs;
    LanguageTexts texts = NumberedTexts();
    fs::path path = folder / "Mine.tl";
    DatabaseFileContext context{db, path, dialogs, texts};
};

TEST_F(DatedBackupSavingTest, CopyOfTheDayHoldsTheFileFromBeforeThatDaysFirstSave) {
    Open(kVersion0);
    EditAndSave("First");
    const std::string first = folder.Read("Mine.tl");
    EditAndSave("Second");
    // The second save that day leaves the day's copy as the file first opened, not the file the
    // first save wrote.
    EXPECT_EQ(Backup("Mine.2026-01-02.tl"), kVersion0);
    // The next day's first save copies the file as the second save left it.
    clock.Set({{2026, 1, 3}, 8, 0, 0});
    const std::string second = folder.Read("Mine.tl");
    EditAndSave("Third");
    EXPECT_EQ(Backup("Mine.2026-01-02.tl"), kVersion0);
    EXPECT_EQ(Backup("Mine.2026-01-03.tl"), second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatedBackupSavingTest, RestoreAndClearKeepTheLinesFromBeforeThem) {
    struct Case {
        CopyRequest command;
        bool unsavedEdit;  // the copy must hold the lines, not the file
        std::string copy;
    };
    const Case cases[] = {
        {kRestoreCopyCommand, true, "Mine.2026-01-02-143000-restore.tl"},
        {kClearDatabaseCommand, true, "Mine.2026-01-02-143000-clear.tl"},
        {kRestoreCopyCommand, false, "Mine.2026-01-02-143001-restore.tl"},
        {kClearDatabaseCommand, false, "Mine.2026-01-02-143001-clear.tl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        // Passes with and without an unsaved edit use different seconds, so their copies get
        // distinct names in the backups folder that persists across passes.
        clock.Set({{2026, 1, 2}, 14, 30, c.unsavedEdit ? 0 : 1});
        Open(kVersion0);
        // Gives the restore command a safety copy to choose.
        folder.Write("Mine.tlS", kSafetyCopy);
        if (c.unsavedEdit) {
            db.LoadCurrentTheme();
            db.StoreThemeSettings("Unsaved", "Verdana");
        }
        // Captured from memory, unsaved edit included, so the copy is checked against the lines
        // rather than the file.
        const std::string before = db.Lines().ToFileBytes();
        dialogs.answers = {Answer::Yes};
        dialogs.choices = {0};  // the safety copy, once the backups folder offers its copies
        EXPECT_FALSE(SaveOrCopy(context, c.command, QuestionMode::Ask, true).failed);
        EXPECT_EQ(Backup(c.copy), before);
        // Both commands replace the lines, so the copy is the only place the earlier lines remain.
        EXPECT_NE(db.Lines().ToFileBytes(), before);
    }
}

TEST_F(DatedBackupSavingTest, RestoreOffersTheSafetyCopyThenTheDatedCopiesNewestFirst) {
    Open(kVersion0);
    EditAndSave("First");
    // Saves on two days leave two daily copies: 2026-01-02 holds kVersion0 and 2026-01-03 holds
    // the file after the first save.
    clock.Set({{2026, 1, 3}, 8, 0, 0});
    EditAndSave("Second");
    const std::string second = folder.Read("Mine.tl");
    folder.Write("Mine.tlS", kSafetyCopy);
    // The safety copy comes first, then the dated copies newest first, each labelled with its
    // date.
    const std::vector<std::string> items = {Key(931), "2026-01-03, " + Key(937) + ": " + Key(932),
                                            "2026-01-02, " + Key(938) + ": " + Key(932)};

    // With no choice scripted the command stops, and the lines still match the file on disk.
    EXPECT_TRUE(SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true).stopped);
    EXPECT_EQ(db.Lines().ToFileBytes(), second);

    // Index 2 is the 2026-01-02 copy, so the lines become kVersion0 and count as unsaved, while
    // the lines held before go to a restore copy stamped 08:00:00.
    dialogs.choices = {2};
    EXPECT_FALSE(SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true).failed);
    EXPECT_EQ(db.Lines().ToFileBytes(), kVersion0);
    EXPECT_TRUE(db.UnsavedChanges());
    EXPECT_EQ(Backup("Mine.2026-01-03-080000-restore.tl"), second);
    // Both calls showed the list, so two choice lists are recorded.
    ASSERT_EQ(dialogs.choiceLists.size(), 2u);
    EXPECT_EQ(dialogs.choiceLists[0], items);
    EXPECT_EQ(dialogs.questions.back().caption, Key(472));
    EXPECT_EQ(dialogs.questions.back().text, Key(930));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DatedBackupSavingTest, UnreadableChosenCopyKeepsTheLinesAndTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"empty", [&](const fs::path& copy) { std::ofstream(copy, std::ios::binary); }},
        {"not a database",
         [&](const fs::path& copy) { std::ofstream(copy, std::ios::binary) << "hello\r\n"; }},
        {"a picture",
         [&](const fs::path& copy) {
             // The explicit length of 10 keeps the two trailing zero bytes, which constructing
             // from the literal alone would cut off.
             std::ofstream(copy, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0", 10);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the folder each pass leaves the bad copy as the only dated copy, dated a day
        // before the clock.
        fs::remove_all(folder / "backups");
        Open(kVersion0);
        db.LoadCurrentTheme();
        db.StoreThemeSettings("Unsaved", "Verdana");
        const std::string lines = db.Lines().ToFileBytes();
        fs::create_directories(folder / "backups");
        c.make(folder / "backups/Mine.2026-01-01.tl");
        // Clears messages from earlier passes so the last check sees only this pass.
        dialogs.messages.clear();
        dialogs.choices = {0};
        // The chosen copy cannot be read, so the restore fails: the unsaved lines and Mine.tl stay
        // as they were, no restore copy is left and a message is shown.
        EXPECT_TRUE(SaveOrCopy(context, kRestoreCopyCommand, QuestionMode::Ask, true).failed);
        EXPECT_EQ(db.Lines().ToFileBytes(), lines);
        EXPECT_EQ(folder.Read("Mine.tl"), kVersion0);
        EXPECT_FALSE(fs::exists(folder / "backups/Mine.2026-01-02-143000-restore.tl"));
        EXPECT_FALSE(dialogs.messages.empty());
    }
}

TEST_F(DatedBackupSavingTest, SwitchedOffMakesNoCopies) {
    // With dated backups off in the context, neither a save nor the clear command creates the
    // backups folder.
    context.datedBackups = false;
    Open(kVersion0);
    EditAndSave("First");
    dialogs.answers = {Answer::Yes};
    SaveOrCopy(context, kClearDatabaseCommand, QuestionMode::Ask, true);
    EXPECT_FALSE(fs::exists(folder / "backups"));
}

}  // namespace
}  // namespace tamarel
