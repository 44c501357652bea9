/*
 * Tests the database format checker through three entry points. CheckDatabaseFormat turns database
 * lines into a report: problems as line number and message, each theme with its start line and
 * card count, and a total card count. RunFormatCheck reads a file and writes its summary to one
 * stream and read failures to the other, returning 0, 1 or 2. DamageNotice condenses a report into
 * a short cp1251 message whose lines are joined by "|". Databases come from testing::Db, so every
 * expected line number follows from how many lines the builder writes per theme and card.
 */
#include "model/database/format_check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/model/db_builder.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::Db;

// Flattens a report to (line, message) pairs in report order, so a whole expected list is compared
// with one EXPECT_EQ.
std::vector<std::pair<std::size_t, std::string>> Problems(const Db& db) {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& p : CheckDatabaseFormat(db.lines()).problems) found.emplace_back(p.line, p.message);
    return found;
}

TEST(FormatCheck, CleanDatabaseCountsThemesAndCards) {
    auto report = CheckDatabaseFormat(
        Db().theme("A").card("a", {"а", "a"}, "26.01.02").card("b").theme("B").card("c").lines());
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(report.themes.size(), 2u);
    EXPECT_EQ(report.themes[0].cards, 2);
    EXPECT_EQ(report.themes[1].line, 23u);
    EXPECT_EQ(report.cards, 3);
}

TEST(FormatCheck, ReportsEveryBrokenRuleByLine) {
    using P = std::vector<std::pair<std::size_t, std::string>>;
    struct Case {
        const char* name;
        Db db;
        P problems;
    } cases[] = {
        {"text before the first theme", Db().line("junk").theme("A"), P{{1, "text before the first theme"}}},
        {"header line missing",
         Db().line("L:A").line("I:").line("F:x"),
         P{{3, "theme header line \"T:\" missing or out of order"}}},
        {"card without its counters",
         Db().theme("A").line("И:w").line("Д:").line("text"),
         P{{13, "card without its \"П:\" line"}, {13, "card without its \"О:\" line"}}},
        {"colon in position 2", Db().theme("A").card("w", {"a:b"}), P{{17, "content line with \":\" in position 2"}}},
        {"unreadable date", Db().theme("A").card("w", {}, "26.02.30"), P{{14, "unreadable date"}}},
        {"stray line after the header", Db().theme("A").line("stray").line("more").card("w"),
         P{{13, "line outside any card"}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Problems(c.db), c.problems);
    }
}

TEST(FormatCheck, ExitCodes) {
    // The process id in the folder name keeps parallel test runs out of each other's files. Only
    // EXPECT macros follow, so remove_all at the end is always reached.
    auto folder = std::filesystem::temp_directory_path() / ("tamarel-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&](const char* name, const std::string& bytes) {
        // Binary mode writes the builder's bytes unchanged, line endings included.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    std::ostringstream out, err;
    // A clean file gives 0 and a file with a problem gives 1. The check after both shows that
    // problems go to the out stream and err stays empty.
    EXPECT_EQ(RunFormatCheck(write("clean.tl", Db().theme("A").card("w").fileBytes()), out, err),
              0);
    EXPECT_EQ(
        RunFormatCheck(write("bad.tl", Db().theme("A").card("w", {"x:y"}).fileBytes()), out, err),
        1);
    EXPECT_EQ(err.str(), "");
    // A missing file and a directory are both unreadable: exit code 2, nothing on out, and err
    // starting with "Cannot read <path>: ".
    for (const auto& unreadable : {folder / "missing.tl", folder}) {
        SCOPED_TRACE(unreadable.string());
        std::ostringstream none, why;
        EXPECT_EQ(RunFormatCheck(unreadable, none, why), 2);
        EXPECT_EQ(none.str(), "");
        // rfind with position 0 only matches at the start, so this is a prefix test; the reason
        // after the colon is left open.
        EXPECT_EQ(why.str().rfind("Cannot read " + unreadable.string() + ": ", 0), 0u) << why.str();
    }
    std::filesystem::remove_all(folder);
}

// Each expected text is searched for as a substring of the output. Counts take the singular for
// one ("1 card") and the plural otherwise, including "0 cards". Control bytes, tab included, are
// shown as \x and two upper-case hex digits.
TEST(FormatCheck, OutputReadsNaturallyAndEscapesControlCharacters) {
    testing::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> shown;
    } cases[] = {
        {"one of each",
         Db().theme("A").card("w", {"x:y"}).fileBytes(),
         {": 1 theme, 1 card, 17 lines\n", "  line 1: A (1 card)\n", "1 problem found.\n"}},
        {"several",
         Db().theme("A").card("v").card("w").theme("B").fileBytes(),
         {": 2 themes, 2 cards, 32 lines\n", "  line 1: A (2 cards)\n",
          "  line 21: B (0 cards)\n"}},
        {"control characters in a name",
         Db().theme("Bad\x1B[2J\tname\x7F").fileBytes(),
         {"  line 1: Bad\\x1B[2J\\x09name\\x7F (0 cards)\n"}},
        {"a byte cp1251 leaves to the control range",
         Db().line("L:a\xC2\x98z").fileBytes(),
         {"  line 1: a\\x98z (0 cards)\n"}},
    };
    // The exit code is ignored here; only the text written to out is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        RunFormatCheck(folder.Write("a.tl", c.bytes), out, err);
        for (const auto& text : c.shown)
            EXPECT_NE(out.str().find(text), std::string::npos) << text << "in\n" << out.str();
    }
}

// A clean report gives an empty notice. The second report has four problems, and all four are
// listed.
TEST(FormatCheck, DamageNoticeListsTheFirstProblemsAndCountsTheRest) {
    EXPECT_EQ(DamageNotice(CheckDatabaseFormat(Db().theme("A").card("w").lines()), "x.tl"), "");
    EXPECT_EQ(
        DamageNotice(CheckDatabaseFormat(Db().theme("A").line("И:w").line("a:b").lines()),
                     "/home/u/x.tl"),
        testing::Cp1251(
            "/home/u/x.tl|is damaged. The first problems (\"tamarel --check\" lists them all):"
            "|line 13: card without its \"Д:\" line|line 13: card without its \"П:\" line"
            "|line 13: card without its \"О:\" line|line 14: content line with \":\" in position 2"
            "|You can go on working: the damaged lines are kept as they are."));
    struct Case {
        int badLines;
        std::string_view rest;
    } cases[] = {{5, "|line 37: content line with \":\" in position 2|You can go on"},
                 {6, "|... and 1 more problem|"},
                 {8, "|... and 3 more problems|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badLines);
        Db db;
        db.theme("A");
        for (int i = 0; i < c.badLines; ++i) db.card("w", {"a:b"});
        const std::string notice = DamageNotice(CheckDatabaseFormat(db.lines()), "x.tl");
        EXPECT_NE(notice.find(c.rest), std::string::npos) << notice;
    }
}

}  // namespace
}  // namespace tamarel
