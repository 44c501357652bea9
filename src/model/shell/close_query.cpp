#include "model/shell/close_query.h"

namespace tamarel {

CloseSteps CloseStepsFor(const CloseSituation& s) {
    CloseSteps steps;
    if (s.lastRunMonth != s.thisMonth && s.newsReminder && !s.demoMode) {
        steps.showNews = true;
        return steps;
    }
    steps.askToQuit = s.askBeforeQuit && !s.prompterInTray && s.requestedByUser && !s.updateCountdownRunning;
    return steps;
}

}  // namespace tamarel
