// FormTL: the word-order exercise and the check-date diagram.
#include <algorithm>

#include <QToolButton>

#include "model/exercises/word_order.h"
#include "model/learning/training_session.h"
#include "ui/exercises/form_diag.h"
#include "ui/exercises/form_order.h"
#include "ui/exercises/main_window_away.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

namespace {
constexpr int kMostTries = 3;
}  // namespace

void TFormTL::RunWordOrder(const std::vector<int>& cards) {
    TrainingSession& session = StringGrid1->Session();
    const bool wholeRun = session.WordOrderRunStarting();
    OrderOptions options;
    options.tries = std::clamp(state_.settings.wordOrderTries, 1, kMostTries);
    options.hints = state_.settings.orderHints;
    options.practice = session.Practice();
    options.singleCard = !wholeRun;
    options.commandRun = session.WordOrderRun();
    WordOrderExercise exercise(state_.db, session, state_.random, state_.texts, cards, options);
    const QToolButton* button = ToolButton("ToolButtonOrder");
    TFormOrder form(state_, exercise, dialogs_, button ? button->toolTip() : QString(),
                    wordOrderListHidden_);
    form.Speak = ExerciseSpeech();
    {
        const MainWindowAway away(this, form);
        if (ExecOrderDialog)
            ExecOrderDialog(form);
        else
            form.exec();
    }
    wordOrderListHidden_ = form.ListHidden();
    // The skipped cards go back to the run.
    if (wholeRun) session.SetRunPosition(exercise.Position() - exercise.Skipped());
    const int row = state_.db.CurrentCardRow();
    state_.db.RefreshViews();
    DBGrid2->Reload();
    if (state_.db.CardCount() > 0) DBGrid2->SelectRow(std::min(row, state_.db.CardCount() - 1));
    ShowFileCommandStates();
    // A run that the exercise took whole leaves no training behind to count its cards.
    if (!StringGrid1->Training()) SetTitleSuffix(QString());
    if (wholeRun) session.ShowRunSummary();
}

void TFormTL::ActionOrderExecute() {
    if (StringGrid1->Training() || StringGrid1->Editing()) return;
    // With run order 0 there is no run to hand over: the command trains as Enter does.
    if (state_.db.RunOrder() != 0) StringGrid1->Session().SetWordOrderRun(true);
    StartTraining(ListKind::Cards, false);
}

void TFormTL::ActionDiagExecute() {
    TFormDiag form(state_, this);
    if (ExecDiagDialog)
        ExecDiagDialog(form);
    else
        form.exec();
}

}  // namespace tamarel
