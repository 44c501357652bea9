/*
 * Tests the exchange writer, which turns the selected themes and cards of a Database into exchange
 * lines for each ExportScope, and how ExportOptions change the header stamp, the notes and the
 * learning state. WriteExchangeFile writes those lines and gives a protocol of card counts per
 * theme, and must leave no file behind on failure. ExportTarget resolves a given name against the
 * database folder, and TrashFileName with WriteTrashCopy writes copies under a Trash folder that
 * ReadDatabaseFile reads back. Every test loads data from the Db builder through Open.
 */
#include "model/exchange/exchange_writer.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_file.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Cp1251;
using testing::Db;
using testing::TempFolder;

constexpr CivilDate kToday{2026, 12, 12};

// The clock is fixed to kToday, so stamps and date filters come out the same on any run day.
class ExchangeWriterTest : public ::testing::Test {
  protected:
    FixedClock clock{kToday};
    Database db{clock};

    // Loads the builder's lines, selects the theme row, refreshes the views and only then selects
    // the card row.
    void Open(const Db& builder, int themeRow = 0, int cardRow = 0) {
        db.ReplaceLines(builder.lines());
        db.SelectThemeRow(themeRow);
        db.RefreshViews(true);
        db.SelectCardRow(cardRow);
    }
    // Converts expected UTF-8 lines to Cp1251 so they compare with the writer's output byte for
    // byte.
    static std::vector<std::string> Lines(std::initializer_list<std::string_view> utf8) {
        std::vector<std::string> out;
        for (auto l : utf8) out.push_back(Cp1251(l));
        return out;
    }
};

// Verbs holds two cards, the second with empty repetitions and errors; Nouns is built with stamp
// "20.01.02" and notes "3#my notes".
Db TwoThemes() {
    testing::ThemeHeaderValues v;
    v.stamp = "20.01.02";
    v.interval = "3#my notes";
    return Db()
        .theme("Verbs")
        .card("go", {"go", "идти"}, "26.11.30", "12", "1")
        .card("Ёж", {"hedgehog", "ёж"}, "26.12.01", "", "")
        .theme("Nouns", v)
        .card("cat", {"cat", "кот"}, "26.10.01", "2", "");
}

TEST_F(ExchangeWriterTest, CurrentThemeIsItsHeaderAndEveryCard) {
    Open(TwoThemes(), 1);
    // Without freeze the I: line is written empty though Nouns was built with a stamp, and R:
    // keeps the full "3#my notes".
    EXPECT_EQ(ExchangeLines(db, ExportScope::CurrentTheme, {}),
              Lines({"L:Nouns", "I:", "T:0", "F:Verdana", "S:8", "C:204", "M:20", "R:3#my notes",
                     "A:0", "D:0", "P:#                    Arial#0#204Verdana#0919", "Y:0", "И:cat",
                     "Д:26.10.01", "П:2", "О:", "cat", "кот"}));
}

TEST_F(ExchangeWriterTest, CurrentCardWritesTheRepetitionCountAsANumber) {
    struct Case {
        int cardRow;
        std::vector<std::string> card;
    };
    const Case cases[] = {
        {0, Lines({"И:go", "Д:26.11.30", "П:12", "О:1", "go", "идти"})},
        {1, Lines({"И:Ёж", "Д:26.12.01", "П:0", "О:", "hedgehog", "ёж"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardRow);
        Open(TwoThemes(), 0, c.cardRow);
        auto lines = ExchangeLines(db, ExportScope::CurrentCard, {});
        ASSERT_EQ(lines.size(), 12u + c.card.size());
        EXPECT_EQ(lines[0], "L:Verbs");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.end()), c.card);
    }
}

TEST_F(ExchangeWriterTest, OptionsChangeStampNotesAndLearningState) {
    Open(TwoThemes(), 1);
    // Freeze writes today into I: in the yy.mm.dd layout: 2026-12-12 gives "I:26.12.12".
    ExportOptions freeze{
        .freeze = true, .onUpdate = false, .today = kToday, .rows = {}, .since = {}, .cardWritten = {}};
    auto frozen = ExchangeLines(db, ExportScope::CurrentCard, freeze);
    EXPECT_EQ(frozen[1], "I:26.12.12");
    // onUpdate writes R: without its "#my notes" part and empties the card's Д:, П: and О: lines.
    ExportOptions update{
        .freeze = false, .onUpdate = true, .today = kToday, .rows = {}, .since = {}, .cardWritten = {}};
    auto updated = ExchangeLines(db, ExportScope::CurrentCard, update);
    EXPECT_EQ(updated[1], "I:");
    EXPECT_EQ(updated[7], "R:3");
    EXPECT_EQ(std::vector<std::string>(updated.begin() + 12, updated.end()),
              Lines({"И:cat", "Д:", "П:", "О:", "cat", "кот"}));
}

TEST_F(ExchangeWriterTest, ScopesWriteTheirThemesAndCards) {
    struct Case {
        std::string name;
        ExportScope scope;
        std::vector<int> rows;
        CivilDate since;
        int themeRow, cardRow;
        std::vector<std::string_view> headwords;  // "L:" and "И:" lines written, in order
        std::vector<std::string> protocol;
    };
    // Since 1 Dec only Ёж (26.12.01) qualifies, go (26.11.30) and cat (26.10.01) drop, and Nouns
    // with no card left gets no L: line; selected themes follow the order of rows, Nouns before
    // Verbs; protocols are sorted by name.
    const Case cases[] = {
        {"all themes",
         ExportScope::AllThemes,
         {},
         {},
         1,
         0,
         {"L:Verbs", "И:go", "И:Ёж", "L:Nouns", "И:cat"},
         {"     1 -\tNouns", "     2 -\tVerbs"}},
        {"current card",
         ExportScope::CurrentCard,
         {},
         {},
         0,
         1,
         {"L:Verbs", "И:Ёж"},
         {"     1 -\tVerbs"}},
        {"selected themes",
         ExportScope::SelectedThemes,
         {1, 0},
         {},
         0,
         0,
         {"L:Nouns", "И:cat", "L:Verbs", "И:go", "И:Ёж"},
         {"     1 -\tNouns", "     2 -\tVerbs"}},
        {"selected cards",
         ExportScope::SelectedCards,
         {1},
         {},
         0,
         0,
         {"L:Verbs", "И:Ёж"},
         {"     1 -\tVerbs"}},
        {"repeated since 1 Dec drops a whole theme",
         ExportScope::RepeatedSince,
         {},
         {2026, 12, 1},
         0,
         0,
         {"L:Verbs", "И:Ёж"},
         {"     1 -\tVerbs"}},
        {"repeated since 1 Oct",
         ExportScope::RepeatedSince,
         {},
         {2026, 10, 1},
         0,
         0,
         {"L:Verbs", "И:go", "И:Ёж", "L:Nouns", "И:cat"},
         {"     1 -\tNouns", "     2 -\tVerbs"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(TwoThemes(), c.themeRow, c.cardRow);
        ExportOptions options{
            .freeze = false,
            .onUpdate = false,
            .today = kToday,
            .rows = c.rows,
            .since = c.since,
            .cardWritten = {}};
        std::vector<std::string> records;
        // Only L: and И: lines are kept, enough to show which themes and cards were written and in
        // what order.
        for (const auto& line : ExchangeLines(db, c.scope, options))
            if (line.starts_with("L:") || line.starts_with(Cp1251("И:"))) records.push_back(line);
        std::vector<std::string> expected;
        for (auto l : c.headwords) expected.push_back(Cp1251(l));
        EXPECT_EQ(records, expected);
        // Each case overwrites out.tls, and its protocol must match the counts of the lines
        // written above.
        ExportResult result = WriteExchangeFile(folder / "out.tls", db, c.scope, options);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(ExportProtocol(result), c.protocol);
    }
}

TEST_F(ExchangeWriterTest, FailedExportLeavesNoFileUnderTheTargetName) {
    TempFolder folder;
    Open(TwoThemes());
    std::filesystem::create_directory(folder / "ro");
    // The folder allows reading and searching but not writing, so creating x.tls fails; the error
    // must name the file, no theme is counted and nothing, not even a partial file, is left in the
    // folder.
    std::filesystem::permissions(
        folder / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ExportResult result =
        WriteExchangeFile(folder / "ro" / "x.tls", db, ExportScope::AllThemes, {});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("x.tls"), std::string::npos);
    EXPECT_TRUE(result.themes.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder / "ro"));
}

TEST_F(ExchangeWriterTest, ExportTargetPlacesBareNamesBesideTheDatabase) {
    struct Case {
        std::string given, target;
    };
    // A bare name goes beside the database, a name without an extension gets ".tls", and a name
    // with a folder keeps that folder, relative or not.
    const Case cases[] = {
        {"words", "/db/words.tls"},
        {"words.txt", "/db/words.txt"},
        {"/tmp/words", "/tmp/words.tls"},
        {"sub/words.tls", "sub/words.tls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(ExportTarget(c.given, "/db"), std::filesystem::path(c.target));
    }
}

TEST_F(ExchangeWriterTest, TrashFileNameReplacesPunctuationAndQuotes) {
    struct Case {
        std::string_view name, file;
    };
    const Case cases[] = {
        {"a/b", "a_b.tls"},
        {"to go: \"away\"", "to_go___away_.tls"},
        {".,;:/\\-!?%$* x", "_____________x.tls"},
        {"plain", "plain.tls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrashFileName(c.name), c.file);
    }
}

TEST_F(ExchangeWriterTest, TrashCopyCreatesTheFolderAndReadsBackWhole) {
    TempFolder folder;
    Open(TwoThemes(), 0, 1);
    // An empty message means success; the Trash folder is created, and "a/b" becomes a_b.tls
    // holding only the current card Ёж under its theme.
    ASSERT_EQ(WriteTrashCopy(db, ExportScope::CurrentCard, folder.path(), "a/b"), "");
    LoadedDatabase copy = ReadDatabaseFile(folder.path() / "Trash" / "a_b.tls");
    ASSERT_TRUE(copy.ok()) << copy.error;
    Database read(clock);
    read.ReplaceLines(std::move(copy.lines));
    read.RefreshViews(true);
    ASSERT_EQ(read.ThemeCount(), 1);
    EXPECT_EQ(read.ThemeNameAt(0), "Verbs");
    ASSERT_EQ(read.CardCount(), 1);
    EXPECT_EQ(read.CardTitleAt(0), Cp1251("Ёж"));

    // The theme scope copies both cards of Verbs.
    ASSERT_EQ(WriteTrashCopy(db, ExportScope::CurrentTheme, folder.path(), "Verbs"), "");
    LoadedDatabase theme = ReadDatabaseFile(folder.path() / "Trash" / "Verbs.tls");
    ASSERT_TRUE(theme.ok()) << theme.error;
    read.ReplaceLines(std::move(theme.lines));
    read.RefreshViews(true);
    EXPECT_EQ(read.ThemeCount(), 1);
    EXPECT_EQ(read.CardCount(), 2);
}

TEST_F(ExchangeWriterTest, TrashCopyThatCannotBeWrittenSaysWhy) {
    TempFolder folder;
    // A plain file named Trash stands where the folder must go, so a non-empty message is
    // expected.
    folder.Write("Trash", "a file where the folder should be");
    Open(TwoThemes());
    EXPECT_NE(WriteTrashCopy(db, ExportScope::CurrentCard, folder.path(), "go"), "");
}

}  // namespace
}  // namespace tamarel
