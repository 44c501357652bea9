// Export and import of the main window: the import command, the update file beside the
// database, the starter exchange file of the first start, and the results window; and the
// theme print, which borrows the export dialog.
#include <QFileDialog>

#include "model/exchange/exchange_results.h"
#include "model/exchange/exchange_writer.h"
#include "model/reports/theme_report.h"
#include "model/shell/database_files.h"
#include "model/shell/user_dialogs.h"
#include "platform/keyboard_layout.h"
#include "platform/report_launcher.h"
#include "platform/xml_reader.h"
#include "ui/exchange/form_exres.h"
#include "ui/prompter/message_window.h"
#include "ui/reports/print_report.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

// These are keys into the language texts, looked up through Text.
constexpr int kExchangeFilterText = 690;
constexpr int kImportDialogTitle = 691;
constexpr int kImportResultsTitle = 750;
constexpr int kImportResultsHead = 751;
constexpr int kImportedTotal = 752;
constexpr int kProtocolBoxText = 755;
constexpr int kExportResultsTitle = 753;
constexpr int kExportResultsHead = 754;
constexpr int kExportedTotal = 756;
constexpr int kFileExistsCaption = 481;
constexpr int kFileExistsQuestion = 482;
constexpr int kPrintCaption = 585;
constexpr int kColumn0Title = 182;
constexpr int kColumn1Title = 183;
constexpr int kThemeTitle = 186;
// The remembered print mode: 1 the viewer or the desktop, 2 straight to the printer.
constexpr int kPrintToViewer = 1;
constexpr int kPrintAtOnce = 2;
// This template file name is handed to ReportRequestFor for the theme print.
constexpr char kThemeTemplate[] = "tlpic.rtf";

// The rows selected in the two lists when the export dialog opens.
struct ListSelection {
    // Each pair holds the first and last selected row.
    std::pair<int, int> themeRows, cardRows;
    // A selection counts only when it spans more than one row. For example, first 2 and last 2 is
    // no selection, while 2 and 4 is.
    bool Themes() const { return themeRows.second > themeRows.first; }
    bool Any() const { return Themes() || cardRows.second > cardRows.first; }
};

// Export modes 1 to 4 map to fixed scopes, and any other mode, 0 included, means the cards
// repeated since a date. Mode 4 picks themes when the theme selection spans rows; otherwise it
// picks cards.
ExportScope ScopeOf(int mode, bool themes) {
    switch (mode) {
        case 1:
            return ExportScope::AllThemes;
        case 2:
            return ExportScope::CurrentTheme;
        case 3:
            return ExportScope::CurrentCard;
        case 4:
            return themes ? ExportScope::SelectedThemes : ExportScope::SelectedCards;
        default:
            return ExportScope::RepeatedSince;
    }
}

// The scope of the dialog's choice; fills the rows and the date of `options`.
ExportScope ScopeOfChoice(const ExportChoice& choice, const ListSelection& selection,
                          ExportOptions& options) {
    // The date is copied for every mode; the rows are filled only for mode 4.
    options.since = choice.since;
    if (choice.mode == 4) {
        // The theme selection wins when it spans rows; otherwise the card rows are taken, first to
        // last inclusive.
        const auto [first, last] = selection.Themes() ? selection.themeRows : selection.cardRows;
        for (int row = first; row <= last; ++row) options.rows.push_back(row);
    }
    return ScopeOf(choice.mode, selection.Themes());
}

}  // namespace

QString TFormTL::RunExchangeFileDialog() {
    QFileDialog dialog(this, FromBytes(Text(kImportDialogTitle)));
    // The Qt dialog is used in place of the platform's own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("tls"));
    dialog.setDirectory(QString::fromStdString(state_.databasePath.parent_path().string()));
    const QStringList filters = ImportNameFiltersOf(state_.texts.Text(kExchangeFilterText));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A cancel, or no file chosen, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void TFormTL::RunResultsWindow(const std::string& title, const std::vector<std::string>& report,
                               const std::filesystem::path& protocol) {
    // protocolChecked_ carries the protocol box's state from one results window to the next.
    TFormExRes window(report, protocol, state_.texts.Text(kProtocolBoxText), protocolChecked_,
                      this);
    window.setWindowTitle(FromBytes(title));
    window.exec();
    protocolChecked_ = window.Checked();
    // A protocol error is shown after the window has closed.
    if (!window.ProtocolError().empty()) dialogs_.ShowError(window.ProtocolError());
}

std::optional<ExportChoice> TFormTL::RunExportDialog(bool selection, bool themes, bool print) {
    TFormExport dialog(state_.texts, exportFileName_, selection, themes, state_.db.Today(), this);
    // In print mode the dialog shows the print caption, the stored viewer command, and whether the
    // last print went straight to the printer.
    if (print)
        dialog.UsePrintMode(FromBytes(Text(kPrintCaption)), FromBytes(state_.printViewer),
                            state_.settings.printOption == kPrintAtOnce);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

void TFormTL::NoteExchangeLayout() {
    // The layout is noted before the exchange, so it can be restored afterwards.
    exchangeLayout_ = platform::KeyboardLayout::Requested();
}

void TFormTL::RestoreExchangeLayout() {
    // The keyboard is switched to Latin only when the noted layout was not Russian; otherwise it
    // is left as it is.
    if (exchangeLayout_ != platform::kRussianLayout) platform::KeyboardLayout::SetLayout(true);
}

void TFormTL::ActionExportExecute() {
    if (!UnlockEditing()) return;
    NoteExchangeLayout();
    // The selections are read before the dialog opens, as first and last rows of each list.
    const ListSelection selection{DBGrid1->SelectedRows(), DBGrid2->SelectedRows()};
    // The current theme and card are kept so they can be shown again after the export, unless mode
    // 4 was chosen.
    const int themeRow = state_.db.ThemeRow();
    const int cardRow = state_.db.CurrentCardRow();
    std::optional<ExportChoice> choice = AskExportChoice(selection.Any(), selection.Themes());
    // A cancelled dialog or an empty file name ends the command; the name is remembered only when
    // one is given.
    if (!choice || choice->fileName.isEmpty()) return;
    exportFileName_ = choice->fileName;
    const std::filesystem::path file =
        ExportTarget(std::filesystem::path(choice->fileName.toLocal8Bit().toStdString()),
                     state_.databasePath.parent_path());
    std::error_code ignored;
    // An error while checking counts as no file. For an existing file, any answer but Yes stops
    // the export.
    if (std::filesystem::exists(file, ignored) &&
        dialogs_.AskQuestion(Text(kFileExistsCaption),
                             Text(kFileExistsQuestion) + file.stem().string() + " ?",
                             QuestionButtons::YesNoYesFocused) != Answer::Yes)
        return;
    ExportOptions options;
    options.freeze = choice->freeze;
    options.onUpdate = choice->onUpdate;
    options.today = state_.db.Today();
    // Each card written steps the progress of the wait message.
    options.cardWritten = [this] { messages_->StepProgress(); };
    const ExportScope scope = ScopeOfChoice(*choice, selection, options);
    messages_->BeginProgress();
    ExportResult result = WriteExchangeFile(file, state_.db, scope, options);
    // The wait message is hidden and the main window shown again whether the write succeeded or
    // not.
    messages_->HideWaitMessage();
    show();
    if (playSound_) playSound_('2');
    if (choice->mode != 4) {
        ShowThemeRow(themeRow);
        DBGrid2->SelectRow(cardRow);
    }
    if (!result.ok()) {
        // The path and the writer's error are joined with a bar.
        dialogs_.ShowError("I/O error of creation of " + file.string() + "|" + result.error);
        return;
    }
    const std::string head = ResultsHeadLine(state_.db.Today(), Text(kExportResultsHead),
                                             file.string(), state_.databasePath.string());
    ShowExchangeResults(
        Text(kExportResultsTitle),
        ResultsLines(head, ExportProtocol(result), Text(kExportedTotal), result.cards),
        state_.databasePath.parent_path() / kExportProtocolFile);
    RestoreExchangeLayout();
}

void TFormTL::nmPrintClick() {
    if (!UnlockEditing()) return;
    const ListSelection selection{DBGrid1->SelectedRows(), DBGrid2->SelectedRows()};
    const std::optional<ExportChoice> choice = AskPrintChoice(selection.Any(), selection.Themes());
    if (!choice) return;
    // The dialog's freeze flag serves as the print-at-once choice, and its file name as the viewer
    // command.
    state_.settings.printOption = choice->freeze ? kPrintAtOnce : kPrintToViewer;
    // When ToBytes gives nothing, the viewer command falls back to the string's own conversion.
    state_.printViewer = ToBytes(choice->fileName).value_or(choice->fileName.toStdString());

    const LanguageText text = [this](int key) { return Text(key); };
    ReportDataFile file;
    const std::optional<std::filesystem::path> workFolder =
        OpenReportDataFile(file, dialogs_, text);
    // Without a work folder nothing is written or printed.
    if (!workFolder) return;
    ThemeReportRequest report;
    report.scope = ScopeOfChoice(*choice, selection, report.options);
    report.columnSwap = state_.settings.columnSwap;
    report.foreignCharset = state_.settings.wordCharset;
    // The word-list template serves the search too; a theme print has no search text, so its
    // filter line stays without a caption.
    report.titles = {Text(kColumn0Title), Text(kColumn1Title), "", Text(kThemeTitle)};
    dialogs_.ShowWaitMessage(true);
    WriteThemeReportData(file, state_.db, report);
    // The data file is closed before the report is printed.
    file.Close();

    PrintReportRequest request = ReportRequestFor(state_, *workFolder, kThemeTemplate);
    request.viewerCommand = state_.printViewer;
    request.print = choice->freeze;
    PrintReport(request, dialogs_, text, reportLauncher);
}

void TFormTL::ActionImportExecute() {
    if (!UnlockEditing()) return;
    NoteExchangeLayout();
    const QString chosen = ChooseExchangeFile();
    // The chosen file and the remembered take-over choice seed the request.
    ImportRequest initial{chosen.toLocal8Bit().toStdString(), importTakeOver_, true};
    std::optional<ImportRequest> request;
    // When AskImportRequest is set, it decides the whole request. Otherwise a text prompt asks
    // only for the file name, and the other fields stay as initially set.
    if (AskImportRequest) {
        request = AskImportRequest(initial);
    } else if (auto name = dialogs_.AskText(Text(kImportCaptionText), Text(kImportHeadingText),
                                            initial.fileName, false)) {
        request = initial;
        request->fileName = *name;
    }
    if (!request || request->fileName.empty()) return;
    importTakeOver_ = request->takeOver;
    ImportOptions options;
    options.takeOver = request->takeOver;
    // Contents and theme settings are only taken over when take-over is on.
    options.contents = request->takeOver && request->contents;
    options.themeSettings = request->takeOver;
    options.today = state_.db.Today();
    options.xml = &platform::ReadXmlTree;
    ImportAndReport(std::filesystem::path(request->fileName), options, true);
}

void TFormTL::ImportAndReport(const std::filesystem::path& file, ImportOptions options,
                              bool ask) {
    DatabaseFileContext context = FileContext();
    const int themeRow = state_.db.ThemeRow();
    // The progress (the main window away, the wait message counting the cards) begins with the
    // first card merged, so that a file that cannot be read is told over the main window.
    bool progressShown = false;
    // progressShown is captured by reference and lives in this frame while ImportExchangeFile
    // calls the callback.
    options.cardMerged = [this, &progressShown] {
        if (!progressShown) messages_->BeginProgress();
        progressShown = true;
        messages_->StepProgress();
    };
    ImportRun run = ImportExchangeFile(context, file, options, ask);
    // The wait message is hidden only if the first merged card had shown it.
    if (progressShown) messages_->HideWaitMessage();
    ReportImport(run, file, themeRow);
}

void TFormTL::ReportImport(const ImportRun& run, const std::filesystem::path& file, int themeRow) {
    show();
    if (playSound_) playSound_('2');
    ShowFileCommandStates();
    ShowThemeRow(themeRow);
    DBGrid1->setFocus();
    // A failed import with no themes shows no results. A failed run that did reach themes still
    // reports them.
    if (!run.ok() && run.summary.themes.empty()) return;
    const std::string head = ResultsHeadLine(state_.db.Today(), Text(kImportResultsHead),
                                             file.string(), state_.databasePath.string());
    ShowExchangeResults(Text(kImportResultsTitle),
                        ResultsLines(head, ImportProtocol(run.summary), Text(kImportedTotal),
                                     run.summary.CardsImported()),
                        state_.databasePath.parent_path() / kImportProtocolFile);
    RestoreExchangeLayout();
}

void TFormTL::ImportFirstStartExchangeFile() {
    DatabaseFileContext context = FileContext();
    // The file commands and the theme list are refreshed only when the starter file was imported.
    if (ImportStarterFile(context, state_.db.Today())) {
        ShowFileCommandStates();
        ShowThemeRow(state_.db.ThemeRow());
    }
}

void TFormTL::CheckPendingUpdateFile() {
    // Nothing happens during startup, or while neither list has focus.
    if (state_.startupPending || (!DBGrid1->hasFocus() && !DBGrid2->hasFocus())) return;
    const std::filesystem::path file = UpdateFilePathOf(state_.databasePath);
    std::error_code ignored;
    // A missing path, or one that is not a regular file, means there is no update.
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    SyncSecondaryTimer();
    NoteExchangeLayout();
    DatabaseFileContext context = FileContext();
    const int themeRow = state_.db.ThemeRow();
    // A result is reported only when the merge returns a run.
    if (auto run = MergePendingUpdateFile(context, state_.db.Today()))
        ReportImport(*run, file, themeRow);
}

}  // namespace tamarel
