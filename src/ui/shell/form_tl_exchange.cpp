// Export and import of the main window: the import command, the update file beside the
// database, the starter exchange file of the first start, and the results window.
#include <QFileDialog>

#include "model/exchange/exchange_results.h"
#include "model/exchange/exchange_writer.h"
#include "model/shell/database_files.h"
#include "model/shell/user_dialogs.h"
#include "platform/xml_reader.h"
#include "ui/exchange/form_exres.h"
#include "ui/prompter/message_window.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

namespace {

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

}  // namespace

QString TFormTL::RunExchangeFileDialog() {
    QFileDialog dialog(this, FromBytes(Text(kImportDialogTitle)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("tls"));
    dialog.setDirectory(QString::fromStdString(state_.databasePath.parent_path().string()));
    const QStringList filters = ImportNameFiltersOf(state_.texts.Text(kExchangeFilterText));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void TFormTL::RunResultsWindow(const std::string& title, const std::vector<std::string>& report,
                               const std::filesystem::path& protocol) {
    TFormExRes window(report, protocol, state_.texts.Text(kProtocolBoxText), protocolChecked_,
                      this);
    window.setWindowTitle(FromBytes(title));
    window.exec();
    protocolChecked_ = window.Checked();
    if (!window.ProtocolError().empty()) dialogs_.ShowError(window.ProtocolError());
}

std::optional<ExportChoice> TFormTL::RunExportDialog(bool selection, bool themes) {
    TFormExport dialog(state_.texts, exportFileName_, selection, themes, state_.db.Today(), this);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

void TFormTL::ActionExportExecute() {
    if (!UnlockEditing()) return;
    const auto [firstTheme, lastTheme] = DBGrid1->SelectedRows();
    const auto [firstCard, lastCard] = DBGrid2->SelectedRows();
    const bool themes = lastTheme > firstTheme;
    const bool selection = themes || lastCard > firstCard;
    const int themeRow = state_.db.ThemeRow();
    const int cardRow = state_.db.CurrentCardRow();
    std::optional<ExportChoice> choice = AskExportChoice(selection, themes);
    if (!choice || choice->fileName.isEmpty()) return;
    exportFileName_ = choice->fileName;
    const std::filesystem::path file =
        ExportTarget(std::filesystem::path(choice->fileName.toLocal8Bit().toStdString()),
                     state_.databasePath.parent_path());
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored) &&
        dialogs_.AskQuestion(Text(kFileExistsCaption),
                             Text(kFileExistsQuestion) + file.stem().string() + " ?",
                             QuestionButtons::YesNoYesFocused) != Answer::Yes)
        return;
    ExportOptions options;
    options.freeze = choice->freeze;
    options.onUpdate = choice->onUpdate;
    options.today = state_.db.Today();
    options.since = choice->since;
    const ExportScope scope = ScopeOf(choice->mode, themes);
    const auto [first, last] =
        themes ? std::pair(firstTheme, lastTheme) : std::pair(firstCard, lastCard);
    if (choice->mode == 4) {
        for (int row = first; row <= last; ++row) options.rows.push_back(row);
    }
    messages_->BeginProgress();
    ExportResult result = WriteExchangeFile(file, state_.db, scope, options);
    messages_->HideWaitMessage();
    show();
    if (playSound_) playSound_('2');
    if (choice->mode != 4) {
        ShowThemeRow(themeRow);
        DBGrid2->SelectRow(cardRow);
    }
    if (!result.ok()) {
        dialogs_.ShowError("I/O error of creation of " + file.string() + "|" + result.error);
        return;
    }
    const std::string head = ResultsHeadLine(state_.db.Today(), Text(kExportResultsHead),
                                             file.string(), state_.databasePath.string());
    ShowExchangeResults(
        Text(kExportResultsTitle),
        ResultsLines(head, ExportProtocol(result), Text(kExportedTotal), result.cards),
        state_.databasePath.parent_path() / kExportProtocolFile);
}

void TFormTL::ActionImportExecute() {
    if (!UnlockEditing()) return;
    const QString chosen = ChooseExchangeFile();
    ImportRequest initial{chosen.toLocal8Bit().toStdString(), importTakeOver_, true};
    std::optional<ImportRequest> request;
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
    options.contents = request->takeOver && request->contents;
    options.themeSettings = request->takeOver;
    options.today = state_.db.Today();
    options.xml = &platform::ReadXmlTree;
    ImportAndReport(std::filesystem::path(request->fileName), options, true);
}

void TFormTL::ImportAndReport(const std::filesystem::path& file, const ImportOptions& options,
                              bool ask) {
    DatabaseFileContext context = FileContext();
    const int themeRow = state_.db.ThemeRow();
    messages_->BeginProgress();
    ImportRun run = ImportExchangeFile(context, file, options, ask);
    messages_->HideWaitMessage();
    ReportImport(run, file, themeRow);
}

void TFormTL::ReportImport(const ImportRun& run, const std::filesystem::path& file, int themeRow) {
    show();
    if (playSound_) playSound_('2');
    ShowFileCommandStates();
    ShowThemeRow(themeRow);
    DBGrid1->setFocus();
    if (!run.ok() && run.summary.themes.empty()) return;
    const std::string head = ResultsHeadLine(state_.db.Today(), Text(kImportResultsHead),
                                             file.string(), state_.databasePath.string());
    ShowExchangeResults(Text(kImportResultsTitle),
                        ResultsLines(head, ImportProtocol(run.summary), Text(kImportedTotal),
                                     run.summary.CardsImported()),
                        state_.databasePath.parent_path() / kImportProtocolFile);
}

void TFormTL::ImportFirstStartExchangeFile() {
    DatabaseFileContext context = FileContext();
    if (ImportStarterFile(context, state_.db.Today())) {
        ShowFileCommandStates();
        ShowThemeRow(state_.db.ThemeRow());
    }
}

void TFormTL::CheckPendingUpdateFile() {
    if (state_.startupPending || (!DBGrid1->hasFocus() && !DBGrid2->hasFocus())) return;
    const std::filesystem::path file = UpdateFilePathOf(state_.databasePath);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    SyncSecondaryTimer();
    DatabaseFileContext context = FileContext();
    const int themeRow = state_.db.ThemeRow();
    if (auto run = MergePendingUpdateFile(context, state_.db.Today()))
        ReportImport(*run, file, themeRow);
}

}  // namespace tamarel
