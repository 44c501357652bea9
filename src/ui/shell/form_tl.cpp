#include "ui/shell/form_tl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include "model/database/database_file.h"
#include "model/database/text_fields.h"
#include "model/shell/close_query.h"
#include "model/shell/extra_settings.h"
#include "model/shell/user_dialogs.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "ui/prompter/message_window.h"
#include "ui/database/notes_panel.h"
#include "ui/shell/form_scrn.h"
#include "ui/shell/text_edge.h"
#include "ui/shell/virtual_keys.h"

namespace tamarel {

namespace {

constexpr int kMinimumWidth = 296;
constexpr int kMinimumHeight = 470;
constexpr int kOffScreenTop = -9999;
constexpr int kLowestVisibleTop = -100;  // a window above this is off screen
constexpr int kUpdateCloseAt = 2;  // the update countdown closes the program at this second
constexpr int kEmptyDatabaseQuestion = 491;
constexpr int kQuitQuestion = 82;

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

TFormTL::TFormTL(AppState& state, UserDialogs& dialogs, PlaySound playSound, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      dialogs_(dialogs),
      playSound_(std::move(playSound)),
      heartbeat_(state.clock) {
    setObjectName(QStringLiteral("FormTL"));
    setWindowTitle(QStringLiteral("Tamarel"));
    BuildControls();
    BuildCommands();
    WireLearningGrid();
    WireMessageWindow();
    WirePrompter();
    BuildPodkid();
    resize(550, kMinimumHeight);
    state_.db.SetViews(this);
    FormCreate();
}

TFormTL::~TFormTL() { state_.db.SetViews(nullptr); }

void TFormTL::FormCreate() {
    state_.demoMode = state_.commandLine.demoMode;
    RunStartupSequence();
    ApplyColourScheme();
    if (state_.demoMode && !LoadDemonstrationScript()) state_.demoMode = false;
    heartbeat_.SetDemoMode(state_.demoMode, DemoStepIntervalMs(state_.commandLine.demoStepParameter));
    heartbeat_.Start();
    SyncSecondaryTimer();
    if (state_.commandLine.hasTimerParameter) {
        // Started for the prompter: stay out of sight until the prompter shows itself.
        move(x(), kOffScreenTop);
        // The icon in the notification area brings the window back.
        RxTrayIcon1->show();
        Timer1->stop();
        EvaluateEditingLock();
        state_.startupPending = false;
    }
}

void TFormTL::RunStartupSequence() {
    platform::RegisterFontFile(state_.files.phoneticFont);
    StartupSettings read = ReadSettingsAtStartup(state_.files, state_.commandLine, commandLineInForce_,
                                                 platform::DesktopLanguage(), state_.settings, state_.companion);
    state_.settings = std::move(read.settings);
    state_.companion = std::move(read.companion);
    state_.settingsFile = read.settingsFile;
    const ExtraSettings extra =
        LoadExtraSettings(state_.settingsFile, CurrentExtraSettings());
    state_.datedBackups = extra.datedBackups;
    state_.printViewer = extra.printViewer;
    wordOrderListHidden_ = extra.wordOrderListHidden;
    state_.settingsFileRead = read.settingsFileRead;
    state_.rememberedRowsApply = read.rememberedRowsApply;
    state_.databasePath = read.databasePath;
    state_.unkeptDatabasePath = read.unkeptDatabasePath;
    if (!read.notice.empty()) dialogs_.ShowError(read.notice);
    rememberedThemeRowAtStart_ = state_.settings.currentThemeRow;
    rememberedCardRowAtStart_ = state_.settings.currentCardRow;
    greetingTicks_ = state_.settingsFileRead ? kTicksPerGreetingUnit * state_.settings.greetingDuration : 0;
    if (state_.settingsFileRead && state_.settings.greetingDuration != 0 &&
        (state_.settings.prompterStartOption != 0 || !state_.commandLine.hasTimerParameter))
        ShowGreeting();
    ShowNotesAsSet(false);
    PlaceFromSettings();
    if (playSound_) playSound_('1');
    if (state_.databasePath.has_parent_path()) QDir::setCurrent(PathText(state_.databasePath.parent_path()));
    // Another database opened from the menu: the wait message while it loads, unless the
    // greeting is showing (a wait message would close it).
    const bool waitMessage = !state_.firstActivationPending && !messages_->Visible();
    if (waitMessage) dialogs_.ShowWaitMessage(true);
    StartupLoad load = LoadDatabaseAtStartup(state_.db, state_.databasePath, state_.files, dialogs_);
    if (waitMessage) dialogs_.ShowWaitMessage(false);
    state_.databasePath = load.databasePath;
    state_.databaseLoadFailed = load.loadFailed;
    state_.db.SelectThemeRow(0);
    state_.db.RefreshViews(true);
    if (!load.damageNotice.empty()) dialogs_.ShowError(load.damageNotice);
    CheckDatabaseFiles();
    Timer1->start();
}

bool TFormTL::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    // While the window is inactive its shortcuts must not take keys from other windows.
    if (e->type() == QEvent::WindowDeactivate && !state_.databaseLoadFailed) LoadLanguage(-1, true);
    return QMainWindow::event(e);
}

void TFormTL::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    ArrangeOnResize();
}

void TFormTL::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    FormActivate();
}

void TFormTL::FormActivate() {
    if (state_.databaseLoadFailed) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    LoadLanguage(-1);
    // The message window stays above the main window also where the desktop does not keep
    // windows on top.
    if (messages_->Visible()) messages_->Window()->raise();
    if (!state_.firstActivationPending) {
        CheckPendingUpdateFile();
        return;
    }
    ApplyColourScheme();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    DBGrid1->Reload();
    const int remembered = state_.settings.currentThemeRow;
    const int row = state_.rememberedRowsApply && remembered > 0 && remembered < state_.db.ThemeCount() ? remembered : 0;
    DBGrid1->scrollToBottom();  // the remembered row comes into view from below
    DBGrid1->SelectRow(row);
    // The theme list starts with the focus, also when the window was shown without being
    // activated (the start-up timer hands it to the card list).
    DBGrid1->setFocus();
    FollowFocus();
    ShowCurrentCard();
    const std::string notice =
        RememberOpenedDatabase(state_.companion.recentDatabases, state_.databasePath,
                               state_.demoMode, state_.unkeptDatabasePath);
    ShowRecentItems();
    if (!notice.empty()) dialogs_.ShowError(notice);
}

void TFormTL::Timer1Timer() {
    if (firstTickPending_) {
        firstTickPending_ = false;
        EvaluateEditingLock();
    }
    if (++startupTicks_ <= greetingTicks_) return;
    Timer1->stop();
    if (FormScrn) FormScrn->close();
    messages_->CloseMessageWindow();
    if (state_.demoMode) state_.startupPending = false;
    if (state_.startupPending && !state_.commandLine.hasTimerParameter) {
        if (auto message = TakeFirstStartMessage(std::filesystem::current_path())) {
            if (state_.db.ThemeCount() > 0) DBGrid2->setFocus();
            DBGrid1->setFocus();
            FollowFocus();
            dialogs_.ShowMessageText(message->caption, message->text);
            state_.startupPending = false;
            CheckPendingUpdateFile();
            ImportFirstStartExchangeFile();
        } else {
            const int card = state_.settings.currentCardRow;
            // The window's focus widget, so that a window the user has left meanwhile gets
            // the card list back when the user returns.
            if (state_.rememberedRowsApply && card >= 0 && card < state_.db.CardCount() &&
                focusWidget() == DBGrid1) {
                DBGrid2->setFocus();
                FollowFocus();
                DBGrid2->SelectRow(card);
            }
            state_.startupPending = false;
            CheckPendingUpdateFile();
        }
    }
    state_.startupPending = false;
}

void TFormTL::Timer2Timer() {
    TickDuties duties;
    duties.refreshTrayHint = [this] { RefreshTrayHint(); };
    // At the first start with an empty database, offer the web page that explains how to begin.
    duties.emptyDatabaseQuestion = [this] {
        if (state_.db.ThemeCount() != 0 || !state_.startupPending ||
            QApplication::activeModalWidget())
            return;
        state_.startupPending = false;
        const auto& entries = state_.texts.Block(300, 0);
        const std::string caption = entries.empty() ? std::string() : entries[std::min<std::size_t>(5, entries.size() - 1)];
        if (dialogs_.AskQuestion(caption, Text(kEmptyDatabaseQuestion), QuestionButtons::YesNoYesFocused) == Answer::Yes)
            OpenWithDesktop(state_.files.webHelp);
    };
    duties.closeCountdown = [this] {
        if (updateCountdown_ > 0 && --updateCountdown_ <= kUpdateCloseAt) {
            updateCountdown_ = 0;
            closingByProgram_ = true;
            close();
        }
    };
    duties.closeCountdownRunning = [this] { return updateCountdown_ > 0; };
    duties.showTitle = [this](const std::string& title) {
        setWindowTitle(FromBytes(title));
        RefreshCardStatesOnANewDay();
    };
    duties.answerTimeLimit = [this] { StringGrid1->TimeTick(); };
    duties.freeClosedMessageWindow = [this] {
        if (messages_->Exists() && !messages_->Visible()) messages_->CloseMessageWindow();
    };
    FillPodkidDuties(duties);
    // A duty that asks something holds the tick until the answer comes.
    Timer2->stop();
    heartbeat_.Tick(duties);
    SyncSecondaryTimer();
}

std::string TFormTL::Text(int key) const { return std::string(state_.texts.Text(key)); }

void TFormTL::ShowCounters() {
    const CounterTexts& counters = state_.db.Counters();
    FitToText(LabelErr, QString::fromLatin1(counters.errors));
    FitToText(LabelDated, QString::fromLatin1(counters.overdue));
    FitToText(LabelTotal, QString::fromLatin1(counters.total));
    ShowEnterErrorsState();
}

void TFormTL::ShowEnterErrorsState() {
    // Training keeps the command off until it is left; then the counters decide again.
    if (StringGrid1 && !StringGrid1->Training())
        Command("ActionEnterErr")->setEnabled(state_.db.EnterErrorsAvailable());
}

void TFormTL::ThemeListChanged() { DBGrid1->Reload(); }

void TFormTL::CardListChanged() {
    cardStatesDay_ = state_.db.Today();
    DBGrid2->Reload();
    ShowCounters();
    ShowDrillCommandStates();
    // A theme was loaded: the notes panel shows its notes.
    notesPanel_->ShowThemeNotes();
}

void TFormTL::RefreshCardStatesOnANewDay() {
    // Cards fall due at midnight. A list loaded the day before would keep them from the marks,
    // the counters and a run of run order 0. Not while a card is trained or edited or a window
    // stands over the lists: the next minute tries again.
    if (state_.db.Today() == cardStatesDay_ || StringGrid1->Training() ||
        StringGrid1->Editing() || QApplication::activeModalWidget() || !isEnabled())
        return;
    const int row = DBGrid2->CurrentCardRow();
    state_.db.RefreshViews();
    DBGrid2->Reload();
    if (state_.db.CardCount() > 0) DBGrid2->SelectRow(std::min(row, state_.db.CardCount() - 1));
}

void TFormTL::ShowCurrentCard() {
    state_.firstActivationPending = false;
    const long card = state_.db.CardLineOf(DBGrid2->CurrentCardRow());
    state_.db.SetLastShownCard(card);
    if (!StringGrid1->Training()) ShowHeadword(state_.db, card, *LabelTopWord);
    StringGrid1->ShowCard();
    ShowPrompterCommandState();
    StatusPanel0->setText(FromBytes(state_.db.StatusText(), DBGrid1->NameCharset(state_.db.ThemeRow())));
}

void TFormTL::PlaceFromSettings() {
    Settings& s = state_.settings;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        KeepMainWindowOnScreen(s, screen->availableGeometry().width(), screen->availableGeometry().height());
    resize(std::max(kMinimumWidth, s.mainWindowWidth), std::max(kMinimumHeight, s.mainWindowHeight));
    move(std::max(0, s.mainWindowLeft), std::max(0, s.mainWindowTop));
}

void TFormTL::closeEvent(QCloseEvent* event) {
    messages_->CloseMessageWindow();
    const bool byUser = !closingByProgram_;
    closingByProgram_ = false;
    // The card in training keeps the answers given: they are written before the database is.
    if (StringGrid1->Training()) StringGrid1->LeaveTraining();
    if (!sessionEnded_ && !state_.databaseLoadFailed && !CloseQuery(byUser)) {
        event->ignore();
        return;
    }
    if (!CloseDatabase()) {
        event->ignore();
        return;
    }
    EndPodkid();
    if (RxTrayIcon1) RxTrayIcon1->hide();
    if (FormScrn) FormScrn->close();
    QMainWindow::closeEvent(event);
}

bool TFormTL::CloseQuery(bool requestedByUser) {
    CloseSituation situation;
    situation.lastRunMonth = state_.settings.lastRunMonth;
    situation.thisMonth = state_.clock.Today().month;
    situation.newsReminder = state_.settings.newsReminder;
    situation.demoMode = state_.demoMode;
    situation.askBeforeQuit = state_.settings.askBeforeQuit;
    situation.prompterInTray = PodkidRunning();
    situation.requestedByUser = requestedByUser;
    situation.updateCountdownRunning = updateCountdown_ > 0;
    CloseSteps steps = CloseStepsFor(situation);
    if (steps.showNews) {
        OpenWithDesktop(state_.files.news);
        MakeSafetyCopyWithoutAsking();
    } else if (steps.askToQuit) {
        std::string caption = ToBytes(WithoutAccessKey(Command("NM_Close")->text())).value_or("");
        if (dialogs_.AskQuestion(caption, Text(kQuitQuestion), QuestionButtons::YesNoYesFocused) != Answer::Yes)
            return false;
    }
    return true;
}

void TFormTL::WriteSettingsFile() {
    Settings& s = state_.settings;
    if (state_.db.ThemeRow() != s.currentThemeRow) s.currentCardRow = 0;
    s.currentThemeRow = state_.db.ThemeRow();
    s.currentCardRow = DBGrid2->RowForSettings();
    if (!isMinimized() && !isMaximized()) {
        s.mainWindowTop = y();
        s.mainWindowLeft = x();
        s.mainWindowHeight = height();
        s.mainWindowWidth = width();
    }
    // Another database's rows are not ours to overwrite.
    if (!state_.rememberedRowsApply && state_.settingsFileRead) {
        s.currentThemeRow = rememberedThemeRowAtStart_;
        s.currentCardRow = rememberedCardRowAtStart_;
    }
    if (!std::filesystem::is_directory(state_.databasePath.parent_path()))
        return;
    QDir::setCurrent(QString::fromStdString(state_.databasePath.parent_path().string()));
    SaveSettingsFiles(state_.settingsFile, state_.files.companion, s, state_.companion,
                      state_.clock.Today().month, state_.demoMode);
    SaveExtraSettings(state_.settingsFile, CurrentExtraSettings(),
                      state_.demoMode);
}

ExtraSettings TFormTL::CurrentExtraSettings() const {
    ExtraSettings extra;
    extra.datedBackups = state_.datedBackups;
    extra.printViewer = state_.printViewer;
    extra.wordOrderListHidden = wordOrderListHidden_;
    return extra;
}

void TFormTL::WakeUp() {
    if (y() < kLowestVisibleTop) move(x(), std::max(0, state_.settings.mainWindowTop));
    showMinimized();
    showNormal();
    raise();
    activateWindow();
}

}  // namespace tamarel
