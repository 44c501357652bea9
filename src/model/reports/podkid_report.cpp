/*
 * Prints the Podkid list. Each "word#transcription#translation" entry is split back into a native
 * and a foreign cell, and the cells are handed to WriteWordRecord after the title lines, in the
 * grid's column order.
 */
#include "model/reports/podkid_report.h"

#include <string_view>

namespace tamarel {

namespace {

struct PodkidCells {
    std::string native;
    std::string foreign;
};

PodkidCells CellsOf(std::string_view entry, int foreignCharset) {
    // Example: "house#[haus]#dom" gives word "house", transcription "[haus]" and translation
    // "dom"; without a second "#" the translation stays empty.
    const std::size_t first = entry.find('#');
    const std::string_view word = entry.substr(0, first);
    std::string_view transcription, translation;
    if (first != std::string_view::npos) {
        const std::size_t second = entry.find('#', first + 1);
        transcription =
            entry.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                     : second - first - 1);
        if (second != std::string_view::npos) translation = entry.substr(second + 1);
    }
    PodkidCells cells;
    cells.native.assign(translation);
    cells.foreign.assign(word).append(transcription);
    // ReadCell reads this chr(2) suffix with the charset digits to judge the cell foreign.
    cells.foreign.append("\x02").append(std::to_string(foreignCharset));
    return cells;
}

}  // namespace

PodkidReportResult WritePodkidReportData(ReportDataOut& out, const std::deque<std::string>& entries,
                                         const PodkidReportRequest& request) {
    PodkidReportResult result;
    const std::string prefix = WriteReportTitles(out, request.columnSwap, request.titles);
    const WordRecordSettings settings{request.columnSwap, request.foreignCharset};
    int number = 1;
    for (const std::string& entry : entries) {
        const PodkidCells cells = CellsOf(entry, request.foreignCharset);
        const std::string& column0 = request.columnSwap ? cells.foreign : cells.native;
        const std::string& column1 = request.columnSwap ? cells.native : cells.foreign;
        // WriteWordRecord advances number itself; records counts only the lines written before a
        // failure.
        if (WriteWordRecord(out, column0, column1, prefix, number, settings) != 0) {
            result.ok = false;
            break;
        }
        ++result.records;
    }
    return result;
}

}  // namespace tamarel
