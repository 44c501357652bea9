/*
 * Tests WriteThemeReportData, which writes the data lines of a theme print-out into a
 * ReportBuffer. The fixture loads two themes through the Db builder, selects the first one and
 * refreshes the views under a clock fixed at 2026-12-12. Each scope case checks the lines after
 * the four title lines, decoded from cp1251 to UTF-8, against Record lines built here. A second
 * test limits how many writes succeed and checks that the record count stops at the failure.
 */
#include "model/reports/theme_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/language/codepage.h"
#include "model/shell/clock.h"
#include "support/model/db_builder.h"
#include "support/model/report_buffer.h"

namespace tamarel {
namespace {

using testing::Db;

// A word record of a foreign word in the theme's own character set, as the report reads it.
std::string Record(int number, std::string_view native, std::string_view foreign) {
    const std::string n = std::to_string(number);
    // The transcription field stays empty, and a comment after "#" in a card line is not part of
    // the pair, so "cat#a pet" prints as "cat".
    return "|1:P:" + n + "|1:NR:" + std::string(native) + "|1:NF:" + std::string(foreign) + "|1:T:";
}

class ThemeReportTest : public ::testing::Test {
  protected:
    // A fixed clock keeps the date filter results reproducible.
    FixedClock clock{CivilDate{2026, 12, 12}};
    Database db{clock};

    void SetUp() override {
        // The cat card holds two pairs, and the third argument is the card's date. RepeatedSince
        // 2026-12-01 keeps "26.12.01" and "26.12.05" but drops the horse card at "26.11.20", while
        // 2027-01-01 drops every card.
        db.ReplaceLines(Db().theme("Animals")
                            .card("cat", {"кошка", "cat#a pet", "собака", "dog"}, "26.12.01")
                            .card("horse", {"лошадь#большая", "horse"}, "26.11.20")
                            .theme("Home")
                            .card("house", {"дом", "house"}, "26.12.05")
                            .lines());
        // Rebuild, select and refresh run in the same order as in the search tests, so the report
        // reads a current view of theme 0.
        db.RebuildThemeList();
        db.SelectThemeRow(0);
        db.RefreshViews(true);
    }

    // The data lines after the four title lines, in UTF-8.
    static std::vector<std::string> BodyLines(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t from = 0;
        // Skips the four title lines. A last line without a line feed is not collected.
        for (int skipped = 0; skipped < 4; ++skipped) from = text.find('\n', from) + 1;
        for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            lines.push_back(ToUtf8(CodePage::Cp1251, text.substr(from, end - from)));
        return lines;
    }
};

TEST_F(ThemeReportTest, TheScopeChoosesThePrintedPairs) {
    struct Case {
        const char* name;
        ExportScope scope;
        std::vector<int> rows;
        CivilDate since;
        std::vector<std::string> expected;
    };
    // rows {1} selects the second pair of the current theme, the horse card. AllThemes omits the
    // theme line and numbers the records across both themes, from 1 to 4.
    const Case cases[] = {
        {"current theme",
         ExportScope::CurrentTheme,
         {},
         {},
         {"|0:Theme:Animals", Record(1, "кошка", "cat"), Record(2, "собака", "dog"),
          Record(3, "лошадь", "horse")}},
        {"selected cards",
         ExportScope::SelectedCards,
         {1},
         {},
         {"|0:Theme:Animals", Record(1, "лошадь", "horse")}},
        {"all themes, no theme line",
         ExportScope::AllThemes,
         {},
         {},
         {Record(1, "кошка", "cat"), Record(2, "собака", "dog"), Record(3, "лошадь", "horse"),
          Record(4, "дом", "house")}},
        {"the date filter drops a card",
         ExportScope::RepeatedSince,
         {},
         CivilDate{2026, 12, 1},
         {Record(1, "кошка", "cat"), Record(2, "собака", "dog"), Record(3, "дом", "house")}},
        {"the date filter drops every card",
         ExportScope::RepeatedSince,
         {},
         CivilDate{2027, 1, 1},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeReportRequest request;
        request.scope = c.scope;
        request.foreignCharset = 204;
        request.options.rows = c.rows;
        request.options.since = c.since;
        testing::ReportBuffer out;
        const ThemeReportResult result = WriteThemeReportData(out, db, request);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(BodyLines(out.text), c.expected);
    }
}

TEST_F(ThemeReportTest, AFailedWriteStopsTheRecords) {
    ThemeReportRequest request;
    request.scope = ExportScope::CurrentTheme;
    testing::ReportBuffer out;
    out.writesLeft = 6;  // four titles, the theme line, one record
    const ThemeReportResult result = WriteThemeReportData(out, db, request);
    EXPECT_FALSE(result.ok);
    // Only the record written before the seventh write failed is counted.
    EXPECT_EQ(result.records, 1);
}

}  // namespace
}  // namespace tamarel
