/*
 * Tests the text of an export report: a head line with the date in dd.mm.yyyy and both paths, the
 * protocol lines sorted by theme name between two rules of 100 underscores, then the total, and
 * the protocol file that each report is appended to.
 */
#include "model/exchange/exchange_results.h"

#include <gtest/gtest.h>

#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

using testing::TempFolder;

TEST(ExchangeResultsTest, ReportHasHeadRulesSortedLinesAndTotal) {
    const std::string head =
        ResultsHeadLine({2026, 12, 2}, "export to %s from", "/tmp/x.tls", "/db/DBEngl.tl");
    EXPECT_EQ(head, "02.12.2026 export to /tmp/x.tls from /db/DBEngl.tl");
    const std::string rule(100, '_');
    // The lines are passed Verbs first but come out sorted by name, each count right-aligned in
    // six characters and followed by " -\t".
    EXPECT_EQ(ResultsLines(head, {ProtocolLine(12, "Verbs"), ProtocolLine(3, "Adverbs")},
                           "Cards exported: ", 15),
              (std::vector<std::string>{head, rule, "     3 -\tAdverbs", "    12 -\tVerbs", rule,
                                        "Cards exported: 15"}));
}

TEST(ExchangeResultsTest, ProtocolFileGrowsByEachReport) {
    TempFolder folder;
    const auto file = folder / std::string(kExportProtocolFile);
    ASSERT_EQ(AppendToProtocolFile(file, {"first"}), "");
    ASSERT_EQ(AppendToProtocolFile(file, {"second", "line"}), "");
    // Each report's lines end in CRLF and four empty lines follow, so the second report is
    // appended after the first rather than replacing it.
    EXPECT_EQ(folder.Read(std::string(kExportProtocolFile)),
              "first\r\n\r\n\r\n\r\n\r\nsecond\r\nline\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace tamarel
