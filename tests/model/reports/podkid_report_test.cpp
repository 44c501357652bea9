/*
 * Tests the report built from the prompter's list. Each stored word#transcription#translation
 * entry becomes one numbered record after the four title lines, and the column swap changes both
 * the titles and the record prefix. Entries go in as cp1251 and the output is read back as UTF-8
 * lines for comparison.
 */
#include "model/reports/podkid_report.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/language/codepage.h"
#include "support/model/db_builder.h"
#include "support/model/report_buffer.h"

namespace tamarel {
namespace {

using testing::Cp1251;

// The data lines, in UTF-8.
std::vector<std::string> Lines(const std::string& text) {
    // Only lines ending in '\n' are kept; text after the last newline is dropped.
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(ToUtf8(CodePage::Cp1251, text.substr(from, end - from)));
    return lines;
}

TEST(PodkidReportTest, EachListEntryIsOneWordRecord) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // UTF-8
        bool columnSwap;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> titles = {"|0:TtlLeft:Native", "|0:TtlRight:Foreign",
                                             "|0:filterttl:", "|0:themettl:Theme"};
    const std::vector<std::string> swappedTitles = {"|0:TtlLeft:Foreign", "|0:TtlRight:Native",
                                                    "|0:filterttl:", "|0:themettl:Theme"};
    auto with = [](std::vector<std::string> head, std::vector<std::string> records) {
        head.insert(head.end(), records.begin(), records.end());
        return head;
    };
    // A transcription in brackets goes to T; one without brackets is joined to the word with no
    // blank, giving "catket". A word of Cyrillic letters goes to NR2 instead of NF.
    const Case cases[] = {
        {"a transcription in brackets goes to its own field",
         {"house#[haus]#дом"},
         false,
         with(titles, {"|1:P:1|1:NR:дом|1:NF:house|1:T:[haus]"})},
        {"a transcription without brackets stays with the word",
         {"cat#ket#кошка", "go##идти"},
         false,
         with(titles, {"|1:P:1|1:NR:кошка|1:NF:catket|1:T:", "|1:P:2|1:NR:идти|1:NF:go|1:T:"})},
        {"the column swap puts the foreign word first",
         {"house#[haus]#дом"},
         true,
         with(swappedTitles, {"|2:P:1|2:NR:дом|2:NF:house|2:T:[haus]"})},
        {"a word of Cyrillic letters keeps the native font",
         {"собака##dog"},
         false,
         with(titles, {"|1:P:1|1:NR:dog|1:NR2:собака|1:T:"})},
        {"an empty list prints only the titles", {}, false, titles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::deque<std::string> entries;
        for (const std::string& entry : c.entries) entries.push_back(Cp1251(entry));
        PodkidReportRequest request;
        request.columnSwap = c.columnSwap;
        request.titles = {"Native", "Foreign", "", "Theme"};
        testing::ReportBuffer out;
        const PodkidReportResult result = WritePodkidReportData(out, entries, request);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(Lines(out.text), c.expected);
    }
}

TEST(PodkidReportTest, AFailedWriteStopsTheRecords) {
    const std::deque<std::string> entries = {"one##1", "two##2", "three##3"};
    testing::ReportBuffer out;
    // Each record is written in one call, so five writes cover the four titles and exactly one
    // record.
    out.writesLeft = 5;  // four titles, one record
    const PodkidReportResult result = WritePodkidReportData(out, entries, {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.records, 1);
}

}  // namespace
}  // namespace tamarel
