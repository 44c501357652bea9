// The data file of the Podkid list print: one word record per list entry.
#pragma once

#include <deque>
#include <string>

#include "model/reports/report_data.h"

namespace tamarel {

struct PodkidReportRequest {
    bool columnSwap = false;   // the learning grid's column swap
    int foreignCharset = 238;  // the foreign character set of the settings
    ReportTitleTexts titles;
};

struct PodkidReportResult {
    int records = 0;  // word records written
    bool ok = true;   // false when a write failed; the records before it are in the file
};

// Writes the title lines, then one word record per entry "word#transcription#translation":
// the translation is the native cell and the word followed directly by its transcription the
// foreign cell, passed as columns 0 and 1 (1 and 0 while the columns are swapped) as the
// learning grid would hold them. The foreign cell carries the foreign character set, so a
// word of Latin letters prints in the foreign font; a transcription in "[...]" goes to the
// transcription field. Stops at the first failed write.
PodkidReportResult WritePodkidReportData(ReportDataOut& out, const std::deque<std::string>& entries,
                                         const PodkidReportRequest& request);

}  // namespace tamarel
