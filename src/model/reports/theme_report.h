// The data file of a theme print: the cards an export would take, as word records.
#pragma once

#include <string>

#include "model/exchange/exchange_writer.h"
#include "model/reports/report_data.h"

namespace tamarel {

class Database;

struct ThemeReportRequest {
    ExportScope scope = ExportScope::CurrentTheme;
    ExportOptions options;  // rows and the date of the scope; the export options are ignored
    bool columnSwap = false;
    int foreignCharset = 238;  // for themes without a "C:" value
    ReportTitleTexts titles;
};

struct ThemeReportResult {
    int records = 0;  // word records written
    bool ok = true;   // false when a write failed; the records before it are in the file
};

// Writes the title lines, a "|0:Theme:" line with the theme's name when the scope is one theme
// (its current theme, card or selected cards), then one word record per pair of every card the
// export of `scope` would take, in database order. The pairs are those the search lists for an
// empty text, so text cards print as the search shows them.
ThemeReportResult WriteThemeReportData(ReportDataOut& out, const Database& db,
                                       const ThemeReportRequest& request);

}  // namespace tamarel
