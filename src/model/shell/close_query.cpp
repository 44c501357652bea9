/*
 * Turns the close situation into its steps: the news page, shown in a new month, replaces the quit
 * question.
 */
#include "model/shell/close_query.h"

namespace tamarel {

namespace {
constexpr int kNoRunRecorded = 0;
}  // namespace

CloseSteps CloseStepsFor(const CloseSituation& s) {
    CloseSteps steps;
    if (s.lastRunMonth != kNoRunRecorded && s.lastRunMonth != s.thisMonth && s.newsReminder &&
        !s.demoMode) {
        steps.showNews = true;
        return steps;
    }
    // Asks only on a user's own close with the setting on and no tray prompter or update
    // countdown.
    steps.askToQuit = s.askBeforeQuit && !s.prompterInTray && s.requestedByUser && !s.updateCountdownRunning;
    return steps;
}

}  // namespace tamarel
