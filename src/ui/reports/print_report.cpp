/*
 * Produces a report and hands it on. PrintReport runs the report engine over the data file and a
 * template, then views, prints or opens the result through a ReportLauncher, and reports failures
 * through UserDialogs. OpenReportDataFile and ReportRequestFor prepare the data file and the
 * request that a print command passes in. Names stored by the program are cp1251 and are converted
 * wherever they meet the file system or Qt.
 */
#include "ui/reports/print_report.h"

#include <QString>

#include "model/language/codepage.h"
#include "model/reports/report_engine.h"
#include "model/shell/app_state.h"
#include "model/shell/startup.h"
#include "platform/report_launcher.h"

namespace tamarel {
namespace {

constexpr int kReportFailedText = 187;
constexpr int kCannotCreateDataText = 188;
constexpr int kCannotOpenText = 700;

QString FromCp1251(std::string_view bytes) {
    return QString::fromStdU16String(DecodeToUtf16(CodePage::Cp1251, bytes));
}

std::string ToCp1251(const QString& text) {
    return EncodeFromUtf16(CodePage::Cp1251, text.toStdU16String()).bytes;
}

// Names the program stores are cp1251; the file system speaks UTF-8.
std::filesystem::path ProgramFile(const std::filesystem::path& folder, std::string_view name) {
    // The name is converted to UTF-8, made absolute in folder, then looked up ignoring case, so a
    // stored name whose case differs from the file's is still found.
    return platform::FindIgnoringCase(AbsoluteIn(folder, ToUtf8(CodePage::Cp1251, name)));
}

}  // namespace

bool PrintReport(const PrintReportRequest& request, UserDialogs& dialogs,
                 const LanguageText& languageText, platform::ReportLauncher& launcher) {
    const auto report = request.workFolder / kReportFileName;
    ReportOptions options;
    options.date = ReportDateText(request.now);
    options.time = ReportTimeText(request.now);
    options.charsets = ThemeCharsetLists(request.translationCharset, request.foreignCharset);
    // The engine calls this with a font file name, which is resolved in the program folder like
    // the template.
    options.installFont = [&](std::string_view fontFile) {
        launcher.InstallFontForViewers(ProgramFile(request.programFolder, fontFile));
    };
    // By the rules of path's operator/, an absolute dataFile replaces workFolder; a relative one
    // is joined to it.
    auto made =
        MakeReportFiles(request.workFolder / ToUtf8(CodePage::Cp1251, request.dataFile),
                        ProgramFile(request.programFolder, request.templateName), report, options);
    // On an engine error, linesRead, the count of data lines the engine read, is appended as
    // digits to text 187.
    if (!made.ok()) {
        dialogs.ShowWaitMessage(false);
        dialogs.ShowError(languageText(kReportFailedText) + std::to_string(made.linesRead));
        return false;
    }

    platform::LaunchOutcome launched;
    std::string shownName(kReportFileName);
    // A viewer command wins over print, and the name shown in errors is then the command rather
    // than TLrep.rtf.
    if (!request.viewerCommand.empty()) {
        launched = launcher.View(FromCp1251(request.viewerCommand), report);
        shownName = request.viewerCommand;
    } else if (request.print) {
        launched = launcher.Print(report);
    } else {
        launched = launcher.Open(report);
    }
    dialogs.ShowWaitMessage(false);
    if (launched.ok) return true;
    // Only a direct print shows the launcher's message alone, converted to cp1251. View and open
    // failures lead with text 700 and the name, and add "|" and the message when there is one.
    if (request.print && request.viewerCommand.empty())
        dialogs.ShowError(ToCp1251(launched.message));
    else if (launched.message.isEmpty())
        dialogs.ShowError(languageText(kCannotOpenText) + shownName);
    else  // what is missing, and where the report and its data wait
        dialogs.ShowError(languageText(kCannotOpenText) + shownName + "|" +
                          ToCp1251(launched.message));
    return false;
}

bool PrintReport(const PrintReportRequest& request, UserDialogs& dialogs,
                 const LanguageText& languageText, platform::ReportLauncher* launcher) {
    // A desktop launcher is built on every call, even when one is given, and lives only for this
    // call.
    platform::ReportLauncher desktop;
    return PrintReport(request, dialogs, languageText, launcher ? *launcher : desktop);
}

std::optional<std::filesystem::path> OpenReportDataFile(ReportDataFile& file, UserDialogs& dialogs,
                                                        const LanguageText& languageText) {
    // The error_code overload keeps a missing current folder from throwing, and it takes the same
    // error path as a failed open.
    std::error_code noFolder;
    std::filesystem::path workFolder = std::filesystem::current_path(noFolder);
    if (noFolder || !file.Open(workFolder / kReportDataFile)) {
        dialogs.ShowError(languageText(kCannotCreateDataText) + "|" + kReportDataFile);
        return std::nullopt;
    }
    return workFolder;
}

PrintReportRequest ReportRequestFor(const AppState& state, const std::filesystem::path& workFolder,
                                    std::string templateName) {
    PrintReportRequest request;
    request.workFolder = workFolder;
    request.programFolder = state.files.folder;
    request.templateName = std::move(templateName);
    // The theme's native set goes to the translation column and its word set to the foreign one;
    // dataFile, viewerCommand and print keep their defaults.
    request.translationCharset = state.db.Theme().nativeCharset;
    request.foreignCharset = state.db.Theme().wordCharset;
    request.now = state.clock.Now();
    return request;
}

}  // namespace tamarel
