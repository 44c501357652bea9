/*
 * Tests for bringing exchange files into a Database. The fixture parses bytes with ParseExchange
 * and merges them with MergeExchange under ImportOptions. ExportAll builds files from a database
 * by exporting each theme in turn, so round trips can be compared line for line. File-level entry
 * points run through a DatabaseFileContext with scripted dialogs and numbered texts in temporary
 * folders: ImportExchangeFile, MergePendingUpdateFile and ImportStarterFile. Their questions,
 * messages, dated backups and leftover files are checked as well. A fixed clock keeps date shifts
 * and backups repeatable.
 */
#include "model/exchange/exchange_import.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/exchange/exchange_writer.h"
#include "model/shell/clock.h"
#include "model/shell/database_files.h"
#include "model/shell/dated_backups.h"
#include "model/shell/file_io.h"
#include "support/model/db_builder.h"
#include "support/model/numbered_texts.h"
#include "support/model/scripted_dialogs.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::TempFolder;

constexpr CivilDate kToday{2026, 12, 12};

// The options of the import question with "take over" ticked.
ImportOptions TakeOver(bool contents) {
    // Default options leave existing cards untouched. takeOver copies their date and counters, and
    // `contents` also replaces their text lines.
    ImportOptions options;
    options.takeOver = true;
    options.contents = contents;
    return options;
}

std::vector<std::string> AllLines(const Database& db) {
    std::vector<std::string> out;
    // Copies each line into its own string, so whole databases compare with vector equality.
    for (std::size_t i = 0; i < db.Lines().size(); ++i) out.emplace_back(db.Lines()[i]);
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    // Every line, the last included, gets CR LF.
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

class ExchangeImportTest : public ::testing::Test {
  protected:
    // Declared before db and target because both are built with it, and members are initialised in
    // declaration order.
    FixedClock clock{kToday};
    Database db{clock};
    Database target{clock};

    static void Open(Database& d, BaseLines lines) {
        // Refreshing after replacing the lines keeps ThemeCount and theme selection consistent
        // with the new lines before any test queries them.
        d.ReplaceLines(std::move(lines));
        d.RefreshViews(true);
    }
    // Every theme of `d` through the writer, one after another, as one exchange file.
    static std::string ExportAll(Database& d, const ExportOptions& options = {}) {
        std::vector<std::string> lines;
        for (int row = 0; row < d.ThemeCount(); ++row) {
            // ExportScope::CurrentTheme writes only the selected theme, so each row is selected
            // and the views refreshed before its lines are taken.
            d.SelectThemeRow(row);
            d.RefreshViews(true);
            auto theme = ExchangeLines(d, ExportScope::CurrentTheme, options);
            lines.insert(lines.end(), theme.begin(), theme.end());
        }
        return Joined(lines);
    }
    ImportSummary Import(Database& d, const std::string& bytes, ImportOptions options = {}) {
        // Forcing today here makes date shifts from frozen files depend on kToday, whatever
        // options the caller passes.
        options.today = kToday;
        ExchangeFile file = ParseExchange(bytes);
        EXPECT_FALSE(file.damaged()) << DescribeProblem(file.problems[0]);
        return MergeExchange(d, file, options);
    }
};

TEST_F(ExchangeImportTest, SampleDatabaseComesBackWholeInAnEmptyOne) {
    LoadedDatabase sample = ReadDatabaseFile(std::string(TAMAREL_SOURCE_DATA_DIR) + "/DBEngl.tl");
    ASSERT_TRUE(sample.ok()) << sample.error;
    Open(db, std::move(sample.lines));
    ASSERT_GT(db.ThemeCount(), 1);
    // The original lines must come back unchanged as a prefix of the imported ones, and the target
    // is left with unsaved changes.
    ImportSummary summary = Import(target, ExportAll(db));
    EXPECT_EQ(static_cast<int>(summary.themes.size()), db.ThemeCount());
    const auto imported = AllLines(target), original = AllLines(db);
    for (std::size_t i = 0; i < original.size(); ++i) {
        ASSERT_LT(i, imported.size());
        SCOPED_TRACE(i);
        ASSERT_EQ(imported[i], original[i]);
    }
    EXPECT_TRUE(target.UnsavedChanges());
}

TEST_F(ExchangeImportTest, OnUpdateExportGivesBareCounters) {
    // The builder's theme header takes 12 lines, so this single card occupies indices 12 to 17, 18
    // lines in all.
    Open(db, Db().theme("Verbs").card("go", {"go", "идти"}, "26.11.30", "12", "1").lines());
    Import(target,
           ExportAll(
               db, {.freeze = false,
                    .onUpdate = true,
                    .today = kToday,
                    .rows = {},
                    .since = {},
                    .cardWritten = {}}));
    auto lines = AllLines(target);
    // With onUpdate the export leaves the date and both counters empty, so the imported card keeps
    // only its headword and contents.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()),
              (std::vector<std::string>{Cp1251("И:go"), Cp1251("Д:"), Cp1251("П:"), Cp1251("О:"),
                                        "go", Cp1251("идти")}));
}

TEST_F(ExchangeImportTest, DeletedThemeComesBackFromItsTrashFileLineForLine) {
    TempFolder folder;
    Open(db, Db().theme("Verbs")
                 .card("go", {"go", "идти"}, "26.11.30", "12", "1")
                 .card("run", {"run", "бежать"}, "26.12.01", "", "")
                 .theme("Nouns")
                 .card("cat", {"cat", "кот"})
                 .lines());
    const auto before = AllLines(db);
    // An empty returned string means the trash copy was written.
    ASSERT_EQ(WriteTrashCopy(db, ExportScope::CurrentTheme, folder.path(), "Verbs"), "");
    // 24 lines are 12 header lines plus two cards of 6 lines each.
    db.Lines().Erase(0, 24);  // the theme "Verbs" deleted
    db.RefreshViews(true);
    FileBytes trash = ReadWholeFile(folder.path() / "Trash" / "Verbs.tls");
    ASSERT_TRUE(trash.ok()) << trash.error;
    Import(db, std::string(trash.data.get(), trash.size));
    auto after = AllLines(db);
    // Nouns is left with 12 + 6 = 18 lines, so the restored Verbs lines start at index 18.
    ASSERT_EQ(after.size(), before.size());
    // The theme comes back at the end, line for line.
    EXPECT_EQ(std::vector<std::string>(after.begin() + 18, after.end()),
              std::vector<std::string>(before.begin(), before.begin() + 24));
}

TEST_F(ExchangeImportTest, ExistingCardsChangeOnlyAsTheOptionsAllow) {
    struct Case {
        std::string name;
        ImportOptions options;
        std::vector<std::string_view> go;  // the existing card's lines afterwards
        int updated;
    };
    const Case cases[] = {
        {"both off", {}, {"И:go", "Д:26.01.01", "П:1", "О:", "go", "идти"}, 0},
        {"take over", TakeOver(false), {"И:go", "Д:26.11.30", "П:12", "О:1", "go", "идти"}, 1},
        {"take over with contents",
         TakeOver(true),
         {"И:go", "Д:26.11.30", "П:12", "О:1", "go away", "уходить"},
         1},
    };
    const std::string file = Db().theme("Verbs")
                                 .card("go", {"go away", "уходить"}, "26.11.30", "12", "1")
                                 .card("new", {"new", "новый"}, "26.10.01", "2", "")
                                 .fileBytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The database is rebuilt for every case, so each case merges into the same starting
        // lines.
        Open(db, Db().theme("Verbs")
                     .card("go", {"go", "идти"}, "26.01.01", "1", "")
                     .theme("Nouns")
                     .lines());
        ImportSummary summary = Import(db, file, c.options);
        ASSERT_EQ(summary.themes.size(), 1u);
        // Verbs already exists, so the theme is not added, but "new" is added in every case. Only
        // the take-over cases count "go" as updated.
        EXPECT_FALSE(summary.themes[0].added);
        EXPECT_EQ(summary.themes[0].cardsAdded, 1);
        EXPECT_EQ(summary.themes[0].cardsUpdated, c.updated);
        auto lines = AllLines(db);
        std::vector<std::string> expected;
        for (auto l : c.go) expected.push_back(Cp1251(l));
        for (auto l : {"И:new", "Д:26.10.01", "П:2", "О:", "new", "новый"})
            expected.push_back(Cp1251(l));
        // The new card follows the last card of its theme, before the next theme.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 24), expected);
        EXPECT_EQ(lines[24], "L:Nouns");
    }
}

TEST_F(ExchangeImportTest, ImportIntoItsOwnDatabaseWithOptionsOffChangesNothing) {
    Open(db, Db().theme("Verbs").card("go", {"go", "идти"}, "26.11.30", "12", "1").lines());
    const auto before = AllLines(db);
    // Re-importing an unchanged export with default options reports no change, leaves the database
    // unmarked and yields an empty protocol.
    ImportSummary summary = Import(db, ExportAll(db));
    EXPECT_FALSE(summary.Changed());
    EXPECT_EQ(AllLines(db), before);
    EXPECT_FALSE(db.UnsavedChanges());
    EXPECT_TRUE(ImportProtocol(summary).empty());
}

TEST_F(ExchangeImportTest, RenameLineRenamesTheOldCardOrAddsTheNewOne) {
    struct Case {
        std::string name;
        std::vector<std::string_view> cards;     // headwords in the database
        std::vector<std::string_view> expected;  // headword lines afterwards
    };
    const Case cases[] = {
        {"old name present", {"old", "other"}, {"И:new", "И:other"}},
        {"only the new name present", {"new"}, {"И:new"}},
        {"neither present", {"other"}, {"И:other", "И:new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db builder;
        builder.theme("Verbs");
        for (auto headword : c.cards) builder.card(headword);
        Open(db, builder.lines());
        // The headword "-&old#new" renames "old" to "new" in place when "old" exists. It changes
        // nothing when only "new" exists, and appends "new" after the other cards otherwise.
        Import(db, Db().theme("Verbs").card("-&old#new").fileBytes());
        std::vector<std::string> headwords;
        for (const auto& line : AllLines(db))
            if (line.starts_with(Cp1251("И:"))) headwords.push_back(line);
        std::vector<std::string> expected;
        for (auto l : c.expected) expected.push_back(Cp1251(l));
        EXPECT_EQ(headwords, expected);
    }
}

TEST_F(ExchangeImportTest, FrozenExportMovesCardDatesByTheDaysSince) {
    testing::ThemeHeaderValues frozen;
    frozen.stamp = "26.12.02";  // ten days before kToday
    // Cards with empty content take four lines each, so the date lines of the three cards sit at
    // indices 13, 17 and 21.
    const std::string file = Db().theme("Verbs", frozen)
                                 .card("go", {}, "26.11.30")
                                 .card("run", {}, "")
                                 .card("odd", {}, "not a date")
                                 .fileBytes();
    Import(target, file);
    auto lines = AllLines(target);
    // The theme header line at index 1 arrives empty after the merge.
    EXPECT_EQ(lines[1], "I:");
    // The stamp lies ten days before today, so the first date moves ten days later. An empty date
    // stays empty, and an unreadable date is kept as it is.
    EXPECT_EQ(lines[13], Cp1251("Д:26.12.10"));
    EXPECT_EQ(lines[17], Cp1251("Д:"));
    EXPECT_EQ(lines[21], Cp1251("Д:not a date"));
}

TEST_F(ExchangeImportTest, ThemeSettingsAreTakenOnlyWhenAsked) {
    testing::ThemeHeaderValues other;
    other.interval = "9#from the file";
    other.size = "12";
    const std::string file = Db().theme("Verbs", other).fileBytes();
    for (bool take : {false, true}) {
        SCOPED_TRACE(take);
        Open(db, Db().theme("Verbs").lines());
        ImportOptions options;
        // Theme settings change only when both flags are set. Index 4 holds the size, and index 7
        // holds the interval, which is "S:8" and "R:0" from the builder otherwise.
        options.takeOver = options.themeSettings = take;
        Import(db, file, options);
        auto lines = AllLines(db);
        EXPECT_EQ(lines[4], take ? "S:12" : "S:8");
        EXPECT_EQ(lines[7], take ? "R:9#from the file" : "R:0");
    }
}

TEST_F(ExchangeImportTest, DamagedFileBringsItsWholeThemesOnlyWhenAgreed) {
    TempFolder folder;
    const std::string good = Db().theme("Good").card("a", {"a", "б"}).fileBytes();
    // This theme holds lines that do not make a whole card, so the file parses as damaged.
    const std::string broken = Db().theme("Broken").line("И:go").line("go").fileBytes();
    struct Case {
        std::string name;
        std::string bytes;
        std::deque<Answer> answers;
        bool ask;
        int themesAfter;
        bool backup;
    };
    const Case cases[] = {
        {"agreed", broken + good, {Answer::Yes}, true, 2, true},
        {"refused", broken + good, {Answer::No}, true, 1, false},
        {"a script never asks", broken + good, {}, false, 2, true},
        {"nothing whole", broken, {Answer::Yes}, true, 1, false},
        {"binary", good + std::string("\0", 1), {Answer::Yes}, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto database = folder.Write("DB.tl", Db().theme("Old").fileBytes());
        // Clearing the backup folder makes every case start with zero dated backups.
        std::filesystem::remove_all(DatedBackupFolderOf(database));
        Open(db, Db().theme("Old").lines());
        const auto before = AllLines(db);
        testing::ScriptedDialogs dialogs;
        dialogs.answers = c.answers;
        LanguageTexts texts = testing::NumberedTexts();
        DatabaseFileContext context{db, database, dialogs, texts};
        // The last argument allows a dialog. When a whole theme is merged, a dated backup of the
        // database is made first, and run.ok() is true only then.
        ImportRun run = ImportExchangeFile(context, folder.Write("in.tls", c.bytes), {}, c.ask);
        EXPECT_EQ(db.ThemeCount(), c.themesAfter);
        EXPECT_EQ(run.ok(), c.themesAfter == 2);
        if (c.themesAfter == 1) {
            EXPECT_EQ(AllLines(db), before);
        }
        EXPECT_EQ(ListDatedBackups(database).size(), c.backup ? 1u : 0u);
        // Exactly one dialog is shown when asking is allowed: a question when whole themes can be
        // offered, otherwise a message.
        if (c.ask)
            EXPECT_EQ(dialogs.questions.size() + dialogs.messages.size(), 1u);
        else
            EXPECT_TRUE(dialogs.questions.empty() && dialogs.messages.empty());
        if (!dialogs.questions.empty()) {
            // The question must name the imported file's path between numbered texts, and end with
            // the count of whole themes (1).
            const std::string told = testing::Key(483) + (folder / "in.tls").string() +
                                     testing::Key(484) + "14" + testing::Key(485) + "\xC4:/";
            EXPECT_NE(dialogs.questions[0].text.find(told), std::string::npos)
                << dialogs.questions[0].text;
            EXPECT_EQ(dialogs.questions[0].caption, testing::Key(1010));
            EXPECT_TRUE(dialogs.questions[0].text.ends_with(testing::Key(1011) + "1|" +
                                                            testing::Key(1012)));
        }
        if (!dialogs.messages.empty() && c.name == "nothing whole") {
            EXPECT_TRUE(dialogs.messages[0].text.ends_with(testing::Key(1013)));
        }
    }
}

TEST_F(ExchangeImportTest, MissingFileIsToldAndChangesNothing) {
    TempFolder folder;
    Open(db, Db().theme("Old").lines());
    testing::ScriptedDialogs dialogs;
    LanguageTexts texts = testing::NumberedTexts();
    DatabaseFileContext context{db, folder / "DB.tl", dialogs, texts};
    // A missing file gives one message and leaves the database as it was.
    ImportRun run = ImportExchangeFile(context, folder / "missing.tls", {}, true);
    EXPECT_FALSE(run.ok());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.starts_with("Can't open file "));
    EXPECT_EQ(db.ThemeCount(), 1);
}

TEST_F(ExchangeImportTest, UpdateFileIsMergedOnceOnlyWhenAgreedAndThenRemoved) {
    struct Case {
        Answer answer;
        std::vector<std::string_view> go;  // the card afterwards
    };
    const Case cases[] = {
        {Answer::Yes, {"И:go", "Д:26.11.30", "П:12", "О:", "go", "уйти"}},
        {Answer::No, {"И:go", "Д:26.01.01", "П:", "О:", "go", "идти"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        TempFolder folder;
        const auto database = folder / "DBEngl.tl";
        // The update file sits beside the database with the same stem and the "uf" extension.
        EXPECT_EQ(UpdateFilePathOf(database), folder / "DBEngl.uf");
        folder.Write("DBEngl.uf",
                     Db().theme("Verbs").card("go", {"go", "уйти"}, "26.11.30", "12").fileBytes());
        Open(db, Db().theme("Verbs").card("go", {"go", "идти"}, "26.01.01").lines());
        testing::ScriptedDialogs dialogs;
        // Only one question is asked, so the second answer is never used.
        dialogs.answers = {c.answer, Answer::Yes};
        LanguageTexts texts = testing::NumberedTexts();
        DatabaseFileContext context{db, database, dialogs, texts};
        context.datedBackups = false;
        // The file is removed whether or not the merge was agreed, so a second call finds nothing
        // and returns false.
        EXPECT_TRUE(MergePendingUpdateFile(context, kToday));
        EXPECT_FALSE(std::filesystem::exists(folder / "DBEngl.uf"));
        EXPECT_FALSE(MergePendingUpdateFile(context, kToday));
        EXPECT_EQ(dialogs.questions.size(), 1u);
        std::vector<std::string> expected;
        for (auto l : c.go) expected.push_back(Cp1251(l));
        auto lines = AllLines(db);
        // An agreed update takes over the date, the counter and the contents, and a refused one
        // leaves the card as built.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()), expected);
    }
}

TEST_F(ExchangeImportTest, StarterFileAddsItsThemesWithoutTheSafetyCopyQuestion) {
    TempFolder folder;
    const auto database = folder / "DBEngl.tl";
    // The starter file sits beside the database with the same stem and the "tls" extension.
    folder.Write("DBEngl.tls", Db().theme("Nouns").card("cat", {"cat", "кот"}).fileBytes());
    testing::ScriptedDialogs dialogs;
    LanguageTexts texts = testing::NumberedTexts();
    DatabaseFileContext context{db, database, dialogs, texts};
    context.datedBackups = false;
    Open(db, BaseLines{});
    EXPECT_FALSE(ImportStarterFile(context, kToday));  // an empty database takes nothing
    Open(db, Db().theme("Verbs").lines());
    auto run = ImportStarterFile(context, kToday);
    // Themes are added without any dialog. The database is left unsaved but not changed since its
    // safety copy.
    ASSERT_TRUE(run && run->ok());
    EXPECT_EQ(db.ThemeCount(), 2);
    EXPECT_TRUE(db.UnsavedChanges());
    EXPECT_FALSE(db.ChangedSinceSafetyCopy());
    EXPECT_TRUE(dialogs.questions.empty() && dialogs.messages.empty());
}

TEST(ExchangeProtocolTest, LinesAreRightAlignedCountsSortedAsText) {
    ImportSummary summary;
    // Each entry lists name, added, cards added and cards updated. A theme with zero in both
    // counts gets no protocol line.
    summary.themes = {{"Verbs", false, 12, 0}, {"Empty", true, 0, 0}, {"Adverbs", false, 0, 1}};
    // Each count is right-aligned to six places, and lines sort as text, so "     1" comes before
    // "    12" because a space sorts before '1'.
    EXPECT_EQ(ImportProtocol(summary),
              (std::vector<std::string>{"     1 -\tAdverbs", "    12 -\tVerbs"}));
    // 12 cards added plus 1 updated gives 13.
    EXPECT_EQ(summary.CardsImported(), 13);
}

}  // namespace
}  // namespace tamarel
