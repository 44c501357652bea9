// What happens when the user closes the main window, before the database is saved.
#pragma once

namespace tamarel {

struct CloseSituation {
    int lastRunMonth = 0;  // from the settings file: 1..12; 0 when no file recorded a run
    int thisMonth = 0;
    bool newsReminder = false;
    bool demoMode = false;
    bool askBeforeQuit = false;
    bool prompterInTray = false;
    bool requestedByUser = false;  // Esc in the theme list, or the window's close box
    bool updateCountdownRunning = false;
};

struct CloseSteps {
    // First close in another month than the run the settings file recorded: open the news page
    // and make the safety copy without asking. A first run has no month to compare.
    bool showNews = false;
    // Ask whether to quit; No cancels the close.
    bool askToQuit = false;
};

CloseSteps CloseStepsFor(const CloseSituation& situation);

}  // namespace tamarel
