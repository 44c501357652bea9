#include "model/database/format_check.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/model/db_builder.h"

namespace tamarel {
namespace {

using testing::Db;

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
    auto folder = std::filesystem::temp_directory_path() / ("tamarel-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    std::ostringstream out;
    EXPECT_EQ(RunFormatCheck(write("clean.tl", Db().theme("A").card("w").fileBytes()), out), 0);
    EXPECT_NE(out.str().find("1 themes, 1 cards"), std::string::npos);
    EXPECT_EQ(RunFormatCheck(write("bad.tl", Db().theme("A").card("w", {"x:y"}).fileBytes()), out), 1);
    EXPECT_EQ(RunFormatCheck(folder / "missing.tl", out), 2);
    EXPECT_EQ(RunFormatCheck(folder, out), 2);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tamarel
