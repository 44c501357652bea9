// The Podkid list print of the main window: the words the Podkid mode showed, as the report
// "TLpic4.rtf"; the list starts afresh once the report is out.
#include <system_error>

#include "model/prompter/podkid_mode.h"
#include "model/prompter/podkid_settings.h"
#include "model/prompter/podkid_words.h"
#include "model/reports/podkid_report.h"
#include "model/shell/user_dialogs.h"
#include "platform/report_launcher.h"
#include "ui/prompter/form_sufler.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/reports/print_report.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

namespace {

constexpr int kEmptyListText = 619;
constexpr int kColumn0Title = 182;
constexpr int kColumn1Title = 183;
constexpr int kFilterTitle = 185;
constexpr int kThemeTitle = 186;
constexpr char kPodkidTemplate[] = "TLpic4.rtf";

}  // namespace

void TFormTL::mn_PodkPrintClick() {
    PodkidList& list = podkid_->Mode().List();
    const int limit = PodkidSettingsFrom(state_.settings, state_.companion).listSize;
    const std::string loadError =
        list.LoadIfNeeded(PodkidList::FileFor(state_.databasePath), limit);
    if (!loadError.empty()) dialogs_.ShowError(loadError);
    if (list.Entries().empty()) {
        dialogs_.ShowError(Text(kEmptyListText));
        return;
    }
    if (FormSufler && FormSufler->isVisible()) FormSufler->hide();

    const LanguageText text = [this](int key) { return Text(key); };
    ReportDataFile file;
    const std::optional<std::filesystem::path> workFolder =
        OpenReportDataFile(file, dialogs_, text);
    if (!workFolder) return;
    PodkidReportRequest report;
    report.columnSwap = state_.settings.columnSwap;
    report.foreignCharset = state_.settings.wordCharset;
    report.titles = {Text(kColumn0Title), Text(kColumn1Title), Text(kFilterTitle),
                     Text(kThemeTitle)};
    dialogs_.ShowWaitMessage(true);
    WritePodkidReportData(file, list.Entries(), report);
    file.Close();

    const bool printed = PrintReport(ReportRequestFor(state_, *workFolder, kPodkidTemplate),
                                     dialogs_, text, reportLauncher);
    // A failed report keeps the words for the next try. The list file follows when the program
    // writes it at its end.
    if (printed) list.Clear();
    RefreshTrayMenu();
    RefreshTrayHint();
}

}  // namespace tamarel
