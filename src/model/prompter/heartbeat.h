// The secondary timer's logic: one tick runs the small duties of several parts of the program
// in a fixed order, keeps the clock in the main window's title, and holds the input lock that
// the wait message sets (keys typed during lengthy work must not act afterwards).
//
// The window (TFormTL) owns the QTimer and copies `IntervalMs()` and `Running()` to it after
// every call here; the duties are callbacks, an empty one is skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/shell/clock.h"

namespace tamarel {

// "dd.mm.yyyy  hh:mm   ": changes once a minute.
std::string DateTimeText(const LocalDateTime& now);
// "Tamarel   " + the date-and-time text + the status suffix.
std::string MainWindowTitle(std::string_view dateTimeText, std::string_view suffix);
// "hh:mm" to compare with the stop times of the day; empty at midnight ("00:00"): a stop time
// of "00:00" never rings.
std::string StopTimeToCompare(const LocalDateTime& now);

// The demonstration step in milliseconds: the number in the start parameter from its fourth
// character on ("/T=500" gives 500); 100 when there is none or it is below 1.
int DemoStepIntervalMs(std::string_view parameter);

// The duties of one tick, in the order they run. Each may be empty.
struct TickDuties {
    std::function<void()> refreshTrayHint;
    std::function<void()> bookmarkBlink;  // the book reader's bookmark button
    std::function<void()> automaticStart;
    std::function<void()> emptyDatabaseQuestion;
    std::function<void()> podkidKeyGuard;
    std::function<void()> closeCountdown;
    std::function<bool()> closeCountdownRunning;
    std::function<bool()> podkidRunning;
    std::function<void(const std::string& hhmm)> checkStopTimes;
    std::function<void(const std::string& title)> showTitle;
    std::function<void()> bookFrontCounter;
    std::function<void()> freeClosedMessageWindow;
    std::function<void()> answerTimeLimit;
    std::function<void()> podkidClock;
    std::function<void()> demoStep;  // only in demo mode
    std::function<void()> minimiseArming;
};

class Heartbeat {
  public:
    static constexpr int kNormalMs = 1000;
    static constexpr int kQuickMs = 10;  // one tick right after a wait message closed
    static constexpr std::size_t kSuffixLength = 10;

    explicit Heartbeat(const Clock& clock) : clock_(clock) {}

    // In demo mode the interval is the demonstration step, which nothing here changes.
    void SetDemoMode(bool demo, int stepMs);
    bool DemoMode() const { return demo_; }

    int IntervalMs() const { return intervalMs_; }
    bool Running() const { return running_; }
    void Start() { running_ = true; }
    void Stop() { running_ = false; }

    // Input to the program is dropped while this is true.
    bool InputLocked() const { return locked_; }
    // A wait message came up: the timer waits, input is dropped (not in demo mode).
    void WaitMessageActivated();
    // A message window closed: the timer runs again; a set lock ends with the next tick, which
    // comes quickly.
    void MessageWindowClosed();
    // The lock until the next tick (after a spoken word of the Podkid mode).
    void LockUntilNextTick();
    void ReleaseInputLock();

    // Rebuilds the title from the present date and time and `suffix` (kept whole until the
    // minute changes, then cut to kSuffixLength characters).
    std::string SetTitleSuffix(std::string suffix);
    std::string Title() const;

    void Tick(const TickDuties& duties);

  private:
    const Clock& clock_;
    bool demo_ = false;
    int intervalMs_ = kNormalMs;
    bool running_ = true;
    bool locked_ = false;
    int unlockCountdown_ = 0;    // ticks until the lock ends; 0: no release pending
    std::string shownDateTime_;  // of the last tick that changed the title
    std::string suffix_;
};

}  // namespace tamarel
