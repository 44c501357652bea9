/*
 * Tests the writers that turn search results into report data lines: the title lines, the search
 * header and the word record. Each writer sends its text through a ReportDataOut, which the test
 * implements as a buffer that can be told to fail. The title writer returns the record prefix that
 * the word records then use, and a word record moves the running number on only when its write
 * succeeds.
 */
#include "model/reports/report_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {
namespace {

using namespace std::string_literals;

// Keeps all written text in order; when failing is set, every Write is refused and nothing is
// added.
class DataBuffer : public ReportDataOut {
  public:
    bool Write(std::string_view bytes) override {
        if (failing) return false;
        text.append(bytes);
        return true;
    }
    std::string text;
    bool failing = false;
};

// A cell of the foreign column as the search keeps it: text, hidden position, character set.
std::string ForeignCell(std::string_view text, int charset) {
    return std::string(text) +
           "\x03"
           "1\x03"
           "2\x03"
           "345\x02" +
           std::to_string(charset);
}

// Without the swap the prefix is "|1"; with it the prefix is "|2" and the left and right column
// titles trade places.
TEST(WriteReportTitles, TitlesFollowTheColumnSwap) {
    const ReportTitleTexts texts{std::string("Перевод"_cp1251), std::string("Слово"_cp1251),
                                 std::string("Фильтр"_cp1251), std::string("Тема"_cp1251)};
    struct Case {
        bool swap;
        std::string prefix, left, right;
    } cases[] = {
        {false, "|1", texts.column0Title, texts.column1Title},
        {true, "|2", texts.column1Title, texts.column0Title},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.swap);
        DataBuffer out;
        EXPECT_EQ(WriteReportTitles(out, c.swap, texts), c.prefix);
        EXPECT_EQ(out.text, "|0:TtlLeft:" + c.left + "\n|0:TtlRight:" + c.right +
                                "\n|0:filterttl:" + texts.filterTitle +
                                "\n|0:themettl:" + texts.themeTitle + "\n");
    }
}

// Cyrillic search text goes to the Filter field. Other text, and text mixing both scripts, goes to
// FilterF.
TEST(WriteSearchReportHeader, TheSearchTextTakesTheFieldOfItsFont) {
    const std::string dom(std::string("дом"_cp1251));
    struct Case {
        std::string searchText, field;
    } cases[] = {
        {dom, "Filter"},
        {"Stra\337e", "FilterF"},  // "Straße" in cp1250
        {"house||" + dom, "FilterF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchText);
        DataBuffer out;
        WriteSearchReportHeader(out, {"Found", c.searchText, "Home", "words"});
        EXPECT_EQ(out.text, "|0:Ttl:Found\n|0:" + c.field + ":" + c.searchText +
                                "\n|0:Theme:Home\n|0:WordOnly:words\n");
    }
}

TEST(WriteWordRecord, WritesOneLinePerPair) {
    const std::string dom(std::string("дом"_cp1251));
    const std::string kot(std::string("кот"_cp1251));
    struct Case {
        std::string name;
        std::string cell0, cell1;
        bool swap;
        int foreignCharset;
        std::string expected;
    };
    // A second text goes to NR2 when its character set differs from the settings' foreign one,
    // when it has no character set, or when it is Cyrillic. Inside a text, the comment after '#'
    // and a leading '|' are dropped, markup is removed, and any other '|' becomes "|EOL:".
    const std::vector<Case> cases = {
        {"native first, foreign word with transcription", dom, ForeignCell("house [haus]", 0),
         false, 0, "|1:P:7|1:NR:" + dom + "|1:NF:house|1:T:[haus]\n"},
        {"column swap: the native text is the second cell", ForeignCell("house [haus]", 0), dom,
         true, 0, "|2:P:7|2:NR:" + dom + "|2:NF:house|2:T:[haus]\n"},
        {"another character set than the settings' foreign one gives NR2", dom,
         ForeignCell("house", 238), false, 0, "|1:P:7|1:NR:" + dom + "|1:NR2:house|1:T:\n"},
        {"a cell without a character set gives NR2", dom, "house", false, 0,
         "|1:P:7|1:NR:" + dom + "|1:NR2:house|1:T:\n"},
        {"Cyrillic in the other column gives NR2", dom, ForeignCell(kot, 0), false, 0,
         "|1:P:7|1:NR:" + dom + "|1:NR2:" + kot + "|1:T:\n"},
        {"accented Latin in character set 238", dom, ForeignCell("\x9Akola", 238), false, 238,
         "|1:P:7|1:NR:" + dom + "|1:NF:\x9Akola|1:T:\n"},
        {"markup removed, | becomes |EOL:, comment and a leading | dropped",
         "|`big` \\house\\|@red@ ^x^#comment", "b", false, 0,
         "|1:P:7|1:NR:big house|EOL:red x|1:NR2:b|1:T:\n"},
        {"the first text's transcription wins; the second keeps its own", "a [x] b",
         ForeignCell("c [y]", 0), false, 0, "|1:P:7|1:NR:a b|1:NF:c [y]|1:T:[x]\n"},
        {"several groups of the second text", dom, ForeignCell("to read [ri:d] [red]", 0), false, 0,
         "|1:P:7|1:NR:" + dom + "|1:NF:to read|1:T:[ri:d][red]\n"},
        {"RTF characters are left to the engine", "a{b}", "c", false, 0,
         "|1:P:7|1:NR:a{b}|1:NR2:c|1:T:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataBuffer out;
        int number = 7;
        // The result is 0 on success, and the number goes from 7 to 8 after the record.
        EXPECT_EQ(WriteWordRecord(out, c.cell0, c.cell1, c.swap ? "|2" : "|1", number,
                                  {c.swap, c.foreignCharset}),
                  0);
        EXPECT_EQ(out.text, c.expected);
        EXPECT_EQ(number, 8);
    }
}

TEST(WriteWordRecord, AFailedWriteKeepsTheRunningNumber) {
    DataBuffer out;
    out.failing = true;
    int number = 3;
    // A failed write returns kWordRecordWriteFailed and leaves the number at 3, so the next record
    // reuses it.
    EXPECT_EQ(WriteWordRecord(out, "a", "b", "|1", number, {}), kWordRecordWriteFailed);
    EXPECT_EQ(number, 3);
}

}  // namespace
}  // namespace tamarel
