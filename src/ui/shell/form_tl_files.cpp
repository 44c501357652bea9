// The database file commands of the main window: Save, the safety copy with its restore, clearing
// the database, New and Open database, the eight recent databases, closing the database (also
// before another one opens), the checks after a database was loaded, and the end of the desktop
// session or a termination signal. The model decides and asks (database_saving.h,
// database_opening.h); these handlers run the file dialog, re-run the start-up sequence and keep
// the commands' states in step with the database's change flags.
#include <iostream>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QSessionManager>
#include <QTableView>

#include "model/shell/database_opening.h"
#include "model/shell/database_saving.h"
#include "model/shell/file_filters.h"
#include "model/shell/file_io.h"
#include "platform/termination_signals.h"
#include "ui/prompter/message_window.h"
#include "ui/shell/file_dialog_filters.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {

constexpr int kOpenDialogFilterText = 690;
constexpr const char* kSaveAction = "ActionSave";
constexpr const char* kSafetyCopyAction = "nmDBSaveClick";

std::filesystem::path PathOf(const QString& file) {
    return std::filesystem::absolute(QFile::encodeName(file).toStdString());
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return a.lexically_normal() == b.lexically_normal() ||
           (std::filesystem::equivalent(a, b, error) && !error);
}

}  // namespace

DatabaseFileContext TFormTL::FileContext() {
    return {state_.db,    state_.databasePath, dialogs_,
            state_.texts, state_.demoMode,     state_.datedBackups};
}

// ---- commands ----

void TFormTL::ActionSaveExecute() {
    DatabaseFileContext context = FileContext();
    AfterFileCommand(SaveDatabase(context, QuestionMode::Ask, {}));
    WriteSettingsFile();
}

void TFormTL::RunCopyCommand(const CopyRequest& request, QuestionMode mode) {
    DatabaseFileContext context = FileContext();
    AfterFileCommand(SaveOrCopy(context, request, mode, state_.settings.askBeforeSafetyCopy));
}

void TFormTL::nmDBSaveClick() { RunCopyCommand(kSaveCopyCommand, QuestionMode::Ask); }

void TFormTL::nmDBRestoreClick() { RunCopyCommand(kRestoreCopyCommand, QuestionMode::Ask); }

void TFormTL::nmDBClearClick() { RunCopyCommand(kClearDatabaseCommand, QuestionMode::Ask); }

void TFormTL::MakeSafetyCopyWithoutAsking() {
    RunCopyCommand(kSafetyCopyAtClose, QuestionMode::WithoutAskingKeepFocus);
}

void TFormTL::AfterFileCommand(const CopyResult& result) {
    if (result.safetyCopyWritten) Command(kSafetyCopyAction)->setEnabled(false);
    // Restore and clear replaced the lines: the theme list shows its rows afresh.
    if (!DBGrid1->currentIndex().isValid()) ShowThemeRow(state_.db.ThemeRow());
    ShowFileCommandStates();
}

void TFormTL::ShowFileCommandStates() {
    Command(kSaveAction)->setEnabled(state_.db.UnsavedChanges());
}

void TFormTL::ChangeFlagsChanged() {
    Command(kSafetyCopyAction)->setEnabled(true);
    ShowFileCommandStates();
}

void TFormTL::ShowThemeRow(int row) {
    const int rows = DBGrid1->model()->rowCount();
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(std::clamp(row, 0, std::max(0, rows - 1)), 0));
}

// ---- New, Open and the recent databases ----

QString TFormTL::RunDatabaseFileDialog(bool create) {
    QFileDialog dialog(this,
                       WithoutAccessKey(Command(create ? "nmNewBase" : "nmOpenBase")->text()));
    // Qt's own dialog accepts a name that does not exist yet, which Open offers to create.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("tl"));
    dialog.setDirectory(QString::fromStdString(state_.databasePath.parent_path().string()));
    const QStringList filters = NameFiltersOf(state_.texts.Text(kOpenDialogFilterText));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (filters.size() > kDatabaseFilterIndex)
        dialog.selectNameFilter(filters[kDatabaseFilterIndex]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void TFormTL::OpenDatabaseDialog(bool create) {
    if (state_.demoMode) return;
    const QString chosen = ChooseDatabaseFile(create);
    if (chosen.isEmpty()) return;
    DatabaseFileContext context = FileContext();
    const OpenDecision decision = PrepareOpenDatabase(
        context, PathOf(chosen), create, state_.companion.recentDatabases, state_.db.Theme());
    ShowRecentItems();
    if (!decision.open) return;
    if (decision.recentIndex >= 0) {
        OpenRecent(decision.recentIndex);
    } else if (!SamePath(decision.path, state_.databasePath)) {
        OpenChosenDatabase(decision.path, -1);
    }
}

void TFormTL::OpenRecent(int index) {
    if (state_.demoMode) return;
    DatabaseFileContext context = FileContext();
    const RecentDecision decision =
        DecideOpenRecent(context, state_.companion.recentDatabases, index, state_.files.folder);
    ShowRecentItems();
    if (decision.open) OpenChosenDatabase(decision.path, index);
}

void TFormTL::OpenChosenDatabase(const std::filesystem::path& path, int recentIndex) {
    DBGrid1->setFocus();
    if (!CloseDatabase()) return;
    auto& recent = state_.companion.recentDatabases;
    if (recentIndex >= 0 && static_cast<std::size_t>(recentIndex) < recent.size()) {
        const std::string name = recent[recentIndex];
        PushRecent(recent, name, recentIndex);
    }
    // The start-up sequence again, as if the chosen database had been the only parameter; its
    // whole path is opened also when the settings cannot store it.
    commandLineInForce_ = false;
    CommandLine line;
    line.file = path.string();
    line.fileParameterIndex = 1;
    state_.commandLine = std::move(line);
    firstTickPending_ = true;
    startupTicks_ = 0;
    Command(kSafetyCopyAction)->setEnabled(true);
    RunStartupSequence();
    state_.startupPending = true;
    const int remembered = state_.settings.currentThemeRow;
    ShowThemeRow(state_.rememberedRowsApply && remembered < state_.db.ThemeCount() ? remembered
                                                                                   : 0);
    DBGrid1->setFocus();
    ShowCurrentCard();
    const std::string notice = RememberOpenedDatabase(recent, state_.databasePath, state_.demoMode,
                                                      state_.unkeptDatabasePath);
    ShowRecentItems();
    ShowFileCommandStates();
    if (!notice.empty()) dialogs_.ShowError(notice);
}

void TFormTL::CheckDatabaseFiles() {
    if (state_.demoMode || state_.databaseLoadFailed) return;
    // The settings files are saved the same way as the database, in the program folder.
    if (!SamePath(state_.files.folder, state_.databasePath.parent_path()))
        RemoveSaveLeftovers(state_.files.folder);
    DatabaseFileContext context = FileContext();
    CheckDatabaseFilesAtStartup(context);
    ShowFileCommandStates();
}

// ---- closing ----

bool TFormTL::CloseDatabase() {
    if (sessionEnded_) return true;  // saved without asking already
    // The card in training keeps its answers, written into the database it belongs to; the
    // training of it must not go on over the lines of another database.
    if (StringGrid1->Training()) StringGrid1->LeaveTraining();
    QWidget* hadFocus = focusWidget() == DBGrid2 ? static_cast<QWidget*>(DBGrid2) : DBGrid1;
    messages_->CloseMessageWindow();
    // A question is open: a due safety copy is made without asking another one.
    const QuestionMode mode =
        QApplication::activeModalWidget() && state_.db.ChangedSinceSafetyCopy()
            ? QuestionMode::WithoutAsking
            : QuestionMode::Ask;
    WriteSettingsFile();
    SaveDictionary();
    DatabaseFileContext context = FileContext();
    const CloseResult result = SaveBeforeClosing(context, mode, state_.settings.askBeforeSafetyCopy,
                                                 state_.databaseLoadFailed, {});
    AfterFileCommand(result.safetyCopy);
    if (!result.cancelled) return true;
    hadFocus->setFocus();
    return false;
}

void TFormTL::InstallSessionEndHandlers() {
    auto* termination = new platform::TerminationSignals(this);
    connect(termination, &platform::TerminationSignals::TerminationRequested, this,
            [this](int) { EndSessionWithoutAsking(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { EndSessionWithoutAsking(); });
}

void TFormTL::EndSessionWithoutAsking() {
    if (sessionEnded_) return;
    sessionEnded_ = true;
    messages_->CloseMessageWindow();
    WriteSettingsFile();
    SaveDictionary();
    DatabaseFileContext context = FileContext();
    if (SaveAtSessionEnd(context, state_.databaseLoadFailed, {}) == SessionEndOutcome::Lost)
        std::cerr << "tamarel: the changes to " << state_.databasePath.string()
                  << " could not be saved, nor a recovery copy beside it\n";
    closingByProgram_ = true;
    close();
    QCoreApplication::quit();
}

}  // namespace tamarel
