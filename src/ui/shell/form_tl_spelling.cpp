// The spelling command: gap filling for a card that word order could train (outside run order
// 4), else the typed answer, over a run the training session prepares.
#include <QAction>
#include <QApplication>

#include "model/learning/training_session.h"
#include "ui/exercises/form_spel.h"
#include "ui/exercises/form_spel2.h"
#include "ui/exercises/main_window_away.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

namespace {
constexpr int kWordOrderRun = 4;  // run order whose cards word order trains as a whole run
}  // namespace

void TFormTL::ActionSpellExecute() {
    Database& db = state_.db;
    if (!DBGrid2->hasFocus()) {
        DBGrid2->setFocus();
        DBGrid2->SelectRow(0);
        FollowFocus();
    }
    const QAction* order = Command("ActionOrder");
    const bool gapFilling = order && order->isEnabled() && db.RunOrder() != kWordOrderRun;
    // A theme linked to a book asks the current card alone.
    TrainingSession& session = StringGrid1->Session();
    if (!session.PrepareExerciseRun(db.BookReaderAvailable())) {
        session.Reset();
        return;
    }
    int lastRow = -1;
    if (gapFilling) {
        TFormSpel window(state_, dialogs_, session, this);
        window.Speak = ExerciseSpeech();
        const MainWindowAway away(this, window);
        ExecSpellingWindow(window);
        lastRow = window.Run().LastCardRow();
    } else {
        TFormSpel2 window(state_, dialogs_, session, Command("ActionSpell")->text(), this);
        window.Speak = ExerciseSpeech();
        const MainWindowAway away(this, window);
        ExecSpellingWindow(window);
        lastRow = window.Run().LastCardRow();
    }
    if (session.RunPosition() > 0) session.ShowRunSummary();
    session.Reset();
    // The cards written show their new state.
    db.RefreshViews();
    DBGrid2->Reload();
    DBGrid2->setFocus();
    if (lastRow >= 0 && lastRow < db.CardCount()) DBGrid2->SelectRow(lastRow);
    FollowFocus();
}

}  // namespace tamarel
