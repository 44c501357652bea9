// PrintReport: every print command's last step. Fills a template with the data file the
// command wrote, then shows, prints or opens the report.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/reports/report_data.h"
#include "model/shell/clock.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

struct AppState;

namespace platform {
class ReportLauncher;
}

// Every print command writes its data here, in the current folder.
inline constexpr char kReportDataFile[] = "TLdat.tmp";

struct PrintReportRequest {
    std::filesystem::path workFolder;        // the current directory: the data file and "TLrep.rtf"
    std::filesystem::path programFolder;     // where template and font names are looked up
    std::string dataFile = kReportDataFile;  // relative names are in workFolder
    std::string templateName;                // cp1251, as the command names it ("tlpic.rtf")
    std::string viewerCommand;               // cp1251; empty: print or open
    bool print = false;                      // print at once (when there is no viewer command)
    int translationCharset = 204;            // the current theme's character sets
    int foreignCharset = 238;
    LocalDateTime now;  // for the DATE and TIME markers
};

// The text of a language key in the current language (cp1251).
using LanguageText = std::function<std::string(int key)>;

inline constexpr char kReportFileName[] = "TLrep.rtf";

// Hides the wait message in every case. On an engine error shows language text 187 with the
// count of data lines read; when the report cannot be shown, language text 700 with the name,
// or what printing lacks. True only when the report was made and handed on.
bool PrintReport(const PrintReportRequest& request, UserDialogs& dialogs,
                 const LanguageText& languageText, platform::ReportLauncher& launcher);
// The same through `launcher`, or the desktop's when it is null.
bool PrintReport(const PrintReportRequest& request, UserDialogs& dialogs,
                 const LanguageText& languageText, platform::ReportLauncher* launcher);

// Creates or empties the data file "TLdat.tmp" in the current folder and returns that folder.
// When it cannot be created, language text 188, "|" and the file's name are shown and nothing
// is returned.
std::optional<std::filesystem::path> OpenReportDataFile(ReportDataFile& file, UserDialogs& dialogs,
                                                        const LanguageText& languageText);

// A request for `templateName` over the data file in `workFolder`, with the program folder,
// the current theme's character sets and the time of `state`.
PrintReportRequest ReportRequestFor(const AppState& state, const std::filesystem::path& workFolder,
                                    std::string templateName);

}  // namespace tamarel
