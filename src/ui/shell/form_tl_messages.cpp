// The main window's message window and secondary timer: the greeting at start and from the
// menu, the wait message the input dialog hands over, the input lock, Timer2 kept in step with
// its Heartbeat, and the window title with the date, the time and the learning grid's position.
#include <QAction>
#include <QTimer>

#include "model/prompter/heartbeat.h"
#include "model/shell/stored_paths.h"
#include "ui/learning/learning_grid.h"
#include "ui/prompter/message_window.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

void TFormTL::WireMessageWindow() {
    messages_ = new MessageWindow(
        state_.settings, state_.texts, heartbeat_, [this](int n) { return state_.random.Below(n); },
        [this] {
            return state_.settings.sampleFile.empty()
                       ? state_.files.sample
                       : AbsoluteIn(state_.files.folder, state_.settings.sampleFile);
        },
        this);
    MessageWindowHost& host = messages_->host;
    host.firstActivationPending = [this] { return state_.firstActivationPending; };
    // A greeting closed during start-up lets the start-up go on at its next tick.
    host.closing = [this] {
        if (state_.startupPending) startupTicks_ = greetingTicks_;
    };
    host.repaintMainWindow = [this] { repaint(); };
    host.repaintLearningGrid = [this] { StringGrid1->viewport()->update(); };
    host.showMainWindow = [this](bool shown) { setVisible(shown); };
    host.timerChanged = [this] { SyncSecondaryTimer(); };
    messages_->CloseOnKeysIn({DBGrid1, DBGrid2, StringGrid1});
    inputLock_ = new InputLockFilter([this] { return heartbeat_.InputLocked(); }, this);
    setWindowTitle(FromBytes(heartbeat_.Title()));
}

void TFormTL::ShowGreeting() {
    messages_->ShowGreeting();
    Command("NM_HelloClick")->setEnabled(true);
}

void TFormTL::NM_HelloClick() {
    ShowGreeting();
    heartbeat_.ReleaseInputLock();
}

void TFormTL::ShowWaitMessage(bool shown) {
    if (shown)
        messages_->ShowWaitMessage();
    else
        messages_->HideWaitMessage();
}

void TFormTL::SyncSecondaryTimer() {
    if (!heartbeat_.Running()) {
        Timer2->stop();
        return;
    }
    if (Timer2->interval() != heartbeat_.IntervalMs()) Timer2->setInterval(heartbeat_.IntervalMs());
    if (!Timer2->isActive()) Timer2->start();
}

void TFormTL::SetTitleSuffix(const QString& suffix) {
    setWindowTitle(FromBytes(heartbeat_.SetTitleSuffix(ToBytes(suffix).value_or(std::string()))));
}

}  // namespace tamarel
