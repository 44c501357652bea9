/*
 * Writes the data file of a theme print. The title lines come first and give the prefix each word
 * record uses; a one-theme scope adds a "|0:Theme:" line with the current theme's name. The cards
 * are taken as the export of the scope would take them, loaded into a separate Database and run
 * through RunSearch unsorted, so each pair reaches WriteWordRecord in database order.
 */
#include "model/reports/theme_report.h"

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/search/search.h"

namespace tamarel {

namespace {

bool IsOneTheme(ExportScope scope) {
    return scope == ExportScope::CurrentTheme || scope == ExportScope::CurrentCard ||
           scope == ExportScope::SelectedCards;
}

// The chosen cards under their theme headers, as a database of their own: the search's pair
// scan then reads them exactly as it reads the whole database.
std::vector<SearchHit> PairsOfScope(const Database& db, const ThemeReportRequest& request) {
    ExportOptions options = request.options;
    options.freeze = false;
    options.onUpdate = false;
    Database chosen(db.DateSource());
    BaseLines& lines = chosen.Lines();
    for (const std::string& line : ExchangeLines(db, request.scope, options)) lines.Append(line);
    SearchRequest search;
    // Unsorted keeps database order and keeps duplicate pairs.
    search.sorted = false;
    search.columnSwap = request.columnSwap;
    search.foreignCharset = request.foreignCharset;
    return RunSearch(chosen, search);
}

}  // namespace

ThemeReportResult WriteThemeReportData(ReportDataOut& out, const Database& db,
                                       const ThemeReportRequest& request) {
    ThemeReportResult result;
    const std::string prefix = WriteReportTitles(out, request.columnSwap, request.titles);
    if (IsOneTheme(request.scope) && db.CurrentThemeLine() >= 0) {
        const std::string_view name = HeadOf(db.ThemeNameAt(db.ThemeRow()));
        if (!out.Write("|0:Theme:" + std::string(name) + "\n")) result.ok = false;
    }
    int number = 1;
    const WordRecordSettings settings{request.columnSwap, request.foreignCharset};
    for (const SearchHit& hit : PairsOfScope(db, request)) {
        // A failed theme line stops the loop before any record is written.
        if (!result.ok) break;
        if (WriteWordRecord(out, hit.cell0, hit.cell1, prefix, number, settings) != 0) {
            result.ok = false;
            break;
        }
        ++result.records;
    }
    return result;
}

}  // namespace tamarel
