/*
 * Checks the text that the test reports are built from. The results report is built from the
 * entries' attempt and success counts and the card texts of their lines. The protocol report is
 * built from the answers given. Both reports are strings of "|section:key:value" fields, and the
 * expected strings fix their order, their number formats and which rows appear.
 */
#include "model/exercises/test_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/base_lines.h"

namespace tamarel {
namespace {

// Rows at lines 0, 2 and 4: side 0 first, side 1 second, with markup, comments and
// transcriptions that the reports leave out.
const BaseLines kLines = {"`aa`#note", "bb [bi:]", "cc|dd", "ee", "ff", "gg"};

TestEntry Row(int line, int attempts, int successes) {
    return {"1 " + std::to_string(line + 1), line, attempts, successes};
}

// A row's score is 5 × successes / attempts. In the third case 5 × 1 / 4 = 1.25 falls under
// wPassed2 and 5 × 1 / 2 = 2.5 under wPassed3, and only those rows get a row list; the overall
// mark is 5 × 4 / 8 = 2.50. Rows never answered count in wTotal but not in wPassed. The listed
// texts lose their markup, the #comment and the bracketed transcription, and the "|" in "cc|dd" is
// split off into an EOL field.
TEST(TestReportsTest, ResultsLeaveOutTheMarkAndTheWeakRowsWhenThereAreNone) {
    CardTestTexts texts(kLines);
    struct Case {
        const char* name;
        std::vector<TestEntry> entries;
        std::string data;
    } cases[] = {
        {"nothing answered: no mark line, no row list",
         {Row(0, 0, 0), Row(2, 0, 0), Row(4, 0, 0)},
         "|0:Ttl:Test : One\n|0:wTotal:3\n|0:wPassed:0  /   0.0%\n|0:wPassed2:0\n"
         "|0:wPassed3:0\n|0:wPassed4:0\n|0:wPassed5:0\n|0:Attempts:0\n|0:Successes:0\n"},
        {"only marks 4 and 5: no row list",
         {Row(0, 4, 4), Row(2, 0, 0), Row(4, 10, 8)},
         "|0:Mark4:4.29\n|0:Ttl:Test : One\n|0:wTotal:3\n|0:wPassed:2  /  66.7%\n"
         "|0:wPassed2:0\n|0:wPassed3:0\n|0:wPassed4:1\n|0:wPassed5:1\n|0:Attempts:14\n"
         "|0:Successes:12\n"},
        {"rows of marks 2 and 3 are listed, in list order",
         {Row(0, 4, 1), Row(2, 2, 2), Row(4, 2, 1)},
         "|0:Mark3:2.50\n|0:Ttl:Test : One\n|0:wTotal:3\n|0:wPassed:3  / 100.0%\n"
         "|0:wPassed2:1\n|0:wPassed3:1\n|0:wPassed4:0\n|0:wPassed5:1\n|0:Attempts:8\n"
         "|0:Successes:4\n|1:\n"
         "|2:NF:bb|2:NR:aa|2:p1:4|2:p2:1|2:p3:1.25\n"
         "|2:NF:gg|2:NR:ff|2:p1:2|2:p2:1|2:p3:2.50\n"},
        // 5 * 107 / 200 is 2.675, which single precision holds as 2.67499995.
        {"scores in single precision",
         {Row(2, 200, 107)},
         "|0:Mark3:2.67\n|0:Ttl:Test : One\n|0:wTotal:1\n|0:wPassed:1  / 100.0%\n"
         "|0:wPassed2:0\n|0:wPassed3:1\n|0:wPassed4:0\n|0:wPassed5:0\n|0:Attempts:200\n"
         "|0:Successes:107\n|1:\n|2:NF:ee|2:NR:cc|EOL:dd|2:p1:200|2:p2:107|2:p3:2.67\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestResultsReportData(c.entries, texts, "Test : One"), c.data);
    }
}

// The first protocol entry lists side 1's text (NF) before side 0's (NR), and the second entry the
// other way round, each led by the word passed for its verdict. The closing line sums all entries:
// 2 attempts and 1 success give 5 × 1 / 2 = 2.50.
TEST(TestReportsTest, ProtocolListsTheAnswersWithTheSideAskedFirst) {
    CardTestTexts texts(kLines);
    const std::vector<TestEntry> entries = {Row(0, 1, 1), Row(2, 1, 0), Row(4, 0, 0)};
    TestProtocolEntry right;
    right.question = {1, 2, 0, {1, 2, 0, 0, 0}};
    right.chosen = 2;
    right.right = true;
    TestProtocolEntry wrong;
    wrong.question = {0, 0, 1, {1, 0, 2, 0, 0}};
    wrong.chosen = 3;
    EXPECT_EQ(TestProtocolReportData({right, wrong}, entries, texts, "Yes", "No"),
              "|1:est3:  Yes  |1:NF:bb|1:NR:aa\n"
              "|1:est2:  No  |1:NR:cc|EOL:dd|1:NF:ee\n"
              "|0:Mark3:2.50\n|0:Attempts:2\n|0:Successes:1\n");
    // With no answers the report is empty, even though the entries hold counts.
    EXPECT_EQ(TestProtocolReportData({}, entries, texts, "Yes", "No"), "");
}

}  // namespace
}  // namespace tamarel
