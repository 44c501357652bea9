// The Podkid mode in the main window: the command, the settings dialog before the first word,
// the words drawn from the current theme, the duties of the secondary timer (the automatic start
// from the command line among them) and the end of the mode when the program closes.
#include <QApplication>
#include <QSystemTrayIcon>

#include "model/database/text_fields.h"
#include "model/learning/card_rows.h"
#include "model/learning/training_session.h"
#include "model/prompter/podkid_settings.h"
#include "model/prompter/podkid_words.h"
#include "model/shell/user_dialogs.h"
#include "ui/database/card_list.h"
#include "ui/database/theme_list.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/learning/learning_grid.h"
#include "ui/prompter/form_sufler_tune.h"
#include "ui/prompter/podkid_driver.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

// Gathers every callback the Podkid driver needs from the main window into one PodkidHost and then
// creates the driver, so podkid_ exists only after this runs; ActionPodkidExecute,
// FillPodkidDuties and EndPodkid use podkid_ without checking it.
void TFormTL::BuildPodkid() {
    PodkidHost host;
    host.settings = [this] { return PodkidSettingsFrom(state_.settings, state_.companion); };
    host.editSettings = [this] {
        // Sound is offered only when the theme's speech command is non-empty after HeadOf and
        // TrimBlanks.
        const bool speechProgram =
            !std::string(TrimBlanks(HeadOf(state_.db.Theme().speechCommand))).empty();
        PodkidSettingsEdit edit{state_.settings, state_.companion, podkid_->Mode().List()};
        edit.title = std::string(HeadOf(state_.db.ThemeNameAt(state_.db.ThemeRow())));
        edit.titleCharset = DBGrid1->NameCharset(state_.db.ThemeRow());
        edit.soundAllowed = speechProgram;
        edit.program = QCoreApplication::applicationFilePath().toStdString();
        edit.database = state_.databasePath.string();
        // The dialog shows the theme as a 1-based number: theme row 0 appears as theme 1.
        edit.theme = state_.db.ThemeRow() + 1;
        std::string error;
        const bool confirmed =
            EditPodkidSettings(state_.texts, edit, error, this, ExecPodkidSettings);
        // A save error is shown, but the dialog's confirmation is still returned as it came.
        if (!error.empty()) dialogs_.ShowError(error);
        return confirmed;
    };
    host.chooseWord = [this] {
        Database& db = state_.db;
        // Cards are read one at a time through the loader, so only the cards ChooseThemeWord asks
        // for get their title and rows read.
        const PodkidChoice choice = ChooseThemeWord(
            db.CardCount(),
            [&db](int row) {
                return PodkidCard{std::string(db.CardTitleAt(row)),
                                  ReadCardRows(db, db.CardLineOf(row))};
            },
            StringGrid1->Session().WholeCardMode(), state_.random);
        // A negative cardRow means no card was chosen, and the card grid then keeps its selection.
        if (choice.cardRow >= 0) DBGrid2->SelectRow(choice.cardRow);
        return choice;
    };
    // The words are spoken as the prompter speaks any word.
    SpeakPodkidWord = [this](const std::string& word) { Speak(word); };
    host.chooseDictionaryWord = [this] {
        // Dictionary words are drawn from the stretch in podkidDictionary_, and each chosen line
        // number is read from drillDictionary.
        return podkidDictionary_.Take(
            [this](long line) { return drillDictionary.Line(static_cast<std::size_t>(line)); },
            state_.random);
    };
    // The dictionary drill's Podkid choice: its stretch gives the words.
    PodkidDictionaryStretch = [this](long firstLine, long lastLine) {
        // The new stretch replaces any earlier one even when it is empty; an empty stretch only
        // stops the dictionary variant from starting.
        podkidDictionary_ = PodkidDictionaryWords(firstLine, lastLine);
        if (podkidDictionary_.Empty()) return;
        // With voiceOnly cleared, the prompter shows the words instead of only speaking them.
        if (FormSufler) FormSufler->Prompter().voiceOnly = false;
        podkid_->Mode().StartDictionaryVariant();
    };
    host.speak = [this](const std::string& word) {
        // The call goes through SpeakPodkidWord, so an empty SpeakPodkidWord makes the mode
        // silent.
        if (SpeakPodkidWord) SpeakPodkidWord(word);
    };
    host.minimiseMainWindow = [this] {
        if (!isVisible()) return;
        // With a tray icon to come back from, the window hides; without a tray it is only
        // minimised.
        if (QSystemTrayIcon::isSystemTrayAvailable())
            hide();
        else
            showMinimized();
    };
    host.showMainWindow = [this] {
        WakeUp();
        DBGrid2->setFocus();
    };
    // The icon also stays visible whenever the window's y() is negative, even while the mode is
    // inactive.
    host.setTrayActive = [this](bool active) { RxTrayIcon1->setVisible(active || y() < 0); };
    host.setTrayResponsive = [this](bool responsive) {
        // A null menu leaves the tray icon with no context menu until it becomes responsive again.
        RxTrayIcon1->setContextMenu(responsive ? PopupMenu2 : nullptr);
    };
    host.lockInputUntilNextTick = [this] {
        heartbeat_.LockUntilNextTick();
        SyncSecondaryTimer();
    };
    host.dictionaryWindowVisible = [this] { return FormDct2 && FormDct2->isVisible(); };
    host.refreshListCommands = [this] { RefreshTrayMenu(); };
    host.promptersMenuOnly = [] { return !QSystemTrayIcon::isSystemTrayAvailable(); };
    host.listFile = [this] { return PodkidList::FileFor(state_.databasePath); };
    // The prompter is passed as a getter, so PrompterWindow creates it only when the driver first
    // needs it.
    podkid_ = new PodkidDriver(
        state_.clock, std::move(host), [this]() -> TFormSufler& { return PrompterWindow(); }, this);
}

void TFormTL::ActionPodkidExecute() {
    podkid_->Mode().PodkidCommand();
}

bool TFormTL::PodkidRunning() const {
    // This is the one method here that allows podkid_ to be null, so it can be asked before
    // BuildPodkid.
    return podkid_ && podkid_->Mode().Running();
}

void TFormTL::FillPodkidDuties(TickDuties& duties) {
    PodkidMode& mode = podkid_->Mode();
    // Each duty keeps a reference to the driver's mode, so it stays valid only while podkid_
    // lives.
    duties.automaticStart = [this, &mode] {
        if (!automaticStartPending_) return;
        // The flag is cleared before the checks, so a start refused for any reason is never tried
        // again.
        automaticStartPending_ = false;
        const CommandLine& line = state_.commandLine;
        if (!line.hasTimerParameter || state_.demoMode || state_.db.ThemeCount() == 0) return;
        // "/t=" without a number asks for the dictionary's words; until the dictionary drill
        // prepares them, the first theme's words come instead.
        const int theme = std::min(line.timerParameter, state_.db.ThemeCount());
        DBGrid1->SelectRow(theme - 1);
        mode.StartAutomatically(false);
    };
    duties.podkidKeyGuard = [&mode] { mode.KeyGuardTick(); };
    duties.podkidRunning = [&mode] { return mode.Running(); };
    duties.checkStopTimes = [&mode](const std::string& hhmm) { mode.CheckStopTimes(hhmm); };
    duties.podkidClock = [&mode] { mode.ClockTick(); };
}

void TFormTL::EndPodkid() {
    PodkidMode& mode = podkid_->Mode();
    if (mode.Running()) mode.End(false);
    // The list is saved whether or not the mode was running; a failed save is reported and does
    // not stop the end.
    const std::string error = mode.List().Save(PodkidList::FileFor(state_.databasePath));
    if (!error.empty()) dialogs_.ShowError(error);
}

}  // namespace tamarel
