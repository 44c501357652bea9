/*
 * Runs the secondary timer's tick and keeps the title and input-lock state around it. Each Tick
 * calls the given duties in a fixed order, rebuilds the title only when the minute text changes,
 * and ends the input lock on the tick after a wait message. Callers report wait messages and
 * closed message windows, which stop or restart the timer and, outside demo mode, shorten the
 * interval to kQuickMs for one tick.
 */
#include "model/prompter/heartbeat.h"

#include <algorithm>
#include <cstdio>

namespace tamarel {

namespace {

constexpr std::string_view kProductName = "Tamarel";
constexpr std::string_view kMidnight = "00:00";
constexpr int kSmallestDemoStepMs = 100;

template <typename Duty>
void Run(const Duty& duty) {
    if (duty) duty();
}

std::string HoursAndMinutes(const LocalDateTime& now) {
    char text[8];
    // The remainders keep each field to two digits so the text fits the eight-byte buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", now.hour % 100, now.minute % 100);
    return text;
}

}  // namespace

std::string DateTimeText(const LocalDateTime& now) {
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", now.date.day % 100, now.date.month % 100,
                  now.date.year % 10000);
    return std::string(date) + "  " + HoursAndMinutes(now) + "   ";
}

std::string MainWindowTitle(std::string_view dateTimeText, std::string_view suffix) {
    return std::string(kProductName) + "   " + std::string(dateTimeText) + std::string(suffix);
}

std::string StopTimeToCompare(const LocalDateTime& now) {
    std::string hhmm = HoursAndMinutes(now);
    return hhmm == kMidnight ? std::string() : hhmm;
}

int DemoStepIntervalMs(std::string_view parameter) {
    constexpr std::size_t kNumberStart = 3;
    constexpr int kMostMs = 1000000;
    int ms = 0;
    // Digits are read from the fourth character up to the first non-digit, and the value is capped
    // at 1000000 at each step so it cannot overflow; "/T=abc" reads 0 and so gives 100.
    for (std::size_t i = kNumberStart; i < parameter.size(); ++i) {
        const char c = parameter[i];
        if (c < '0' || c > '9') break;
        ms = std::min(kMostMs, ms * 10 + (c - '0'));
    }
    return ms < 1 ? kSmallestDemoStepMs : ms;
}

void Heartbeat::SetDemoMode(bool demo, int stepMs) {
    demo_ = demo;
    if (demo) intervalMs_ = stepMs < 1 ? kSmallestDemoStepMs : stepMs;
}

void Heartbeat::WaitMessageActivated() {
    running_ = false;
    // In demo mode neither the lock nor the interval changes.
    locked_ = !demo_;
    if (!demo_) intervalMs_ = kQuickMs;
}

void Heartbeat::MessageWindowClosed() {
    running_ = true;
    // With no lock set, closing only restarts the timer.
    if (!locked_) return;
    if (!demo_) intervalMs_ = kQuickMs;
    unlockCountdown_ = 1;
}

void Heartbeat::LockUntilNextTick() {
    locked_ = true;
    unlockCountdown_ = 1;
}

void Heartbeat::ReleaseInputLock() {
    locked_ = false;
    unlockCountdown_ = 0;
}

std::string Heartbeat::SetTitleSuffix(std::string suffix) {
    suffix_ = std::move(suffix);
    return Title();
}

std::string Heartbeat::Title() const {
    return MainWindowTitle(DateTimeText(clock_.Now()), suffix_);
}

void Heartbeat::Tick(const TickDuties& duties) {
    const LocalDateTime now = clock_.Now();
    const std::string dateTime = DateTimeText(now);
    Run(duties.refreshTrayHint);
    Run(duties.bookmarkBlink);
    if (!demo_ && intervalMs_ == kQuickMs) intervalMs_ = kNormalMs;
    // The quick interval lasts one tick, and a pending unlock counted down from 1 ends here,
    // before the duties that follow run.
    if (!demo_ && unlockCountdown_ != 0 && --unlockCountdown_ == 0) locked_ = false;
    Run(duties.automaticStart);
    Run(duties.emptyDatabaseQuestion);
    Run(duties.podkidKeyGuard);
    Run(duties.closeCountdown);
    // Once a minute the title is rebuilt and the suffix cut to kSuffixLength. Stop times are
    // checked only while Podkid runs, no close countdown is running and it is not midnight.
    if (dateTime != shownDateTime_) {
        shownDateTime_ = dateTime;
        if (suffix_.size() > kSuffixLength) suffix_.resize(kSuffixLength);
        if (duties.showTitle) duties.showTitle(MainWindowTitle(dateTime, suffix_));
        const bool closing = duties.closeCountdownRunning && duties.closeCountdownRunning();
        const bool podkid = duties.podkidRunning && duties.podkidRunning();
        const std::string hhmm = StopTimeToCompare(now);
        if (!closing && podkid && !hhmm.empty() && duties.checkStopTimes)
            duties.checkStopTimes(hhmm);
    }
    Run(duties.bookFrontCounter);
    Run(duties.freeClosedMessageWindow);
    Run(duties.answerTimeLimit);
    Run(duties.podkidClock);
    if (demo_) Run(duties.demoStep);
    Run(duties.minimiseArming);
}

}  // namespace tamarel
