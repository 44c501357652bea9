/*
 * Tests Heartbeat, which on each Tick calls a set of callback duties in a fixed order and compares
 * the time with stop times. It rebuilds the window title when the clock's minute changes. After a
 * wait message it may switch to a short interval and lock input until a tick. A Recorder fills
 * every duty with a lambda that notes its name, while two flags answer the running checks. Tests
 * set a FixedClock between ticks, so results depend on the order of calls on one Heartbeat.
 */
#include "model/prompter/heartbeat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamarel {
namespace {

LocalDateTime At(int year, int month, int day, int hour, int minute) {
    return {{year, month, day}, hour, minute, 0, 0};
}

// Every duty notes its name when it runs.
struct Recorder {
    std::vector<std::string> ran;
    std::vector<std::string> titles;
    std::vector<std::string> stopTimesCompared;
    // These flags answer podkidRunning and closeCountdownRunning, which decide whether stop times
    // are compared.
    bool podkid = true;
    bool closing = false;

    TickDuties Duties() {
        // note turns a name into a duty that appends that name to ran.
        auto note = [this](const char* name) { return [this, name] { ran.emplace_back(name); }; };
        TickDuties d;
        d.refreshTrayHint = note("tray hint");
        d.bookmarkBlink = note("bookmark blink");
        d.automaticStart = note("automatic start");
        d.emptyDatabaseQuestion = note("empty database");
        d.podkidKeyGuard = note("key guard");
        d.closeCountdown = note("close countdown");
        d.closeCountdownRunning = [this] { return closing; };
        d.podkidRunning = [this] { return podkid; };
        d.checkStopTimes = [this](const std::string& hhmm) {
            ran.emplace_back("stop times");
            stopTimesCompared.push_back(hhmm);
        };
        d.showTitle = [this](const std::string& title) {
            ran.emplace_back("title");
            titles.push_back(title);
        };
        d.bookFrontCounter = note("book front");
        d.freeClosedMessageWindow = note("message window");
        d.answerTimeLimit = note("answer time limit");
        d.podkidClock = note("podkid clock");
        d.demoStep = note("demo step");
        d.minimiseArming = note("minimise arming");
        return d;
    }
};

TEST(Heartbeat, RunsTheDutiesInTheirOrder) {
    FixedClock clock(At(2026, 12, 12, 9, 30));
    Heartbeat heartbeat(clock);
    heartbeat.SetDemoMode(true, 500);
    Recorder recorder;
    heartbeat.Tick(recorder.Duties());
    const std::vector<std::string> expected = {
        "tray hint",      "bookmark blink",    "automatic start",
        "empty database", "key guard",         "close countdown",
        "title",          "stop times",        "book front",
        "message window", "answer time limit", "podkid clock",
        "demo step",      "minimise arming"};
    EXPECT_EQ(recorder.ran, expected);
}

// All cases share one heartbeat and clock, so "the same minute again" relies on the case before
// it. The title holds "Tamarel", the date and the time, and is rebuilt only when the minute
// changes. Stop times get "HH:MM" only while podkid runs, nothing is closing, and the time is not
// 00:00.
TEST(Heartbeat, TitleFollowsTheMinuteAndStopTimesSkipMidnight) {
    struct Case {
        const char* name;
        LocalDateTime now;
        bool podkid, closing;
        std::string title;  // empty: the title does not change
        std::vector<std::string> compared;
    } cases[] = {
        {"the first tick",
         At(2026, 12, 31, 23, 58),
         true,
         false,
         "Tamarel   31.12.2026  23:58   ",
         {"23:58"}},
        {"the same minute again", At(2026, 12, 31, 23, 58), true, false, "", {}},
        {"the last minute of the year",
         At(2026, 12, 31, 23, 59),
         true,
         false,
         "Tamarel   31.12.2026  23:59   ",
         {"23:59"}},
        {"midnight: the new date, no stop time",
         At(2027, 1, 1, 0, 0),
         true,
         false,
         "Tamarel   01.01.2027  00:00   ",
         {}},
        {"without the Podkid mode",
         At(2027, 1, 1, 0, 1),
         false,
         false,
         "Tamarel   01.01.2027  00:01   ",
         {}},
        {"while the program is closing",
         At(2027, 1, 1, 0, 2),
         true,
         true,
         "Tamarel   01.01.2027  00:02   ",
         {}},
    };
    FixedClock clock(cases[0].now);
    Heartbeat heartbeat(clock);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock.Set(c.now);
        Recorder recorder;
        recorder.podkid = c.podkid;
        recorder.closing = c.closing;
        heartbeat.Tick(recorder.Duties());
        EXPECT_EQ(recorder.titles,
                  c.title.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.title});
        EXPECT_EQ(recorder.stopTimesCompared, c.compared);
    }
}

// The suffix shows in full at once. At the next minute the rebuilt title keeps only its first 10
// characters here, "123/456789".
TEST(Heartbeat, ALongSuffixIsCutAtTheNextMinute) {
    FixedClock clock(At(2026, 12, 12, 10, 0));
    Heartbeat heartbeat(clock);
    Recorder recorder;
    heartbeat.Tick(recorder.Duties());
    EXPECT_EQ(heartbeat.SetTitleSuffix("123/4567890123"),
              "Tamarel   12.12.2026  10:00   123/4567890123");
    heartbeat.Tick(recorder.Duties());  // the same minute: the whole suffix stays
    EXPECT_EQ(recorder.titles.size(), 1u);
    clock.Set(At(2026, 12, 12, 10, 1));
    heartbeat.Tick(recorder.Duties());
    EXPECT_EQ(recorder.titles.back(), "Tamarel   12.12.2026  10:01   123/456789");
}

// Normally a wait message switches to a 10 ms interval, stops the timer and locks input. Closing
// the message restarts the timer, and the first tick unlocks and goes back to 1000 ms. In demo
// mode the 500 ms demo interval stays and input is never locked.
TEST(Heartbeat, OneQuickTickAfterAWaitMessageReleasesTheLock) {
    struct Step {
        const char* what;
        int interval;
        bool running, locked;
    };
    struct Case {
        const char* name;
        bool demo;
        std::vector<Step> steps;
    } cases[] = {
        {"normal",
         false,
         {{"wait message", 10, false, true},
          {"closed", 10, true, true},
          {"tick", 1000, true, false},
          {"tick", 1000, true, false}}},
        {"demo mode at 500 ms",
         true,
         {{"wait message", 500, false, false},
          {"closed", 500, true, false},
          {"tick", 500, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixedClock clock(At(2026, 12, 12, 10, 0));
        Heartbeat heartbeat(clock);
        heartbeat.SetDemoMode(c.demo, 500);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            const std::string what = step.what;
            if (what == "wait message") heartbeat.WaitMessageActivated();
            if (what == "closed") heartbeat.MessageWindowClosed();
            // An empty TickDuties is enough here; the tick runs with no callbacks set.
            if (what == "tick") heartbeat.Tick({});
            EXPECT_EQ(heartbeat.IntervalMs(), step.interval);
            EXPECT_EQ(heartbeat.Running(), step.running);
            EXPECT_EQ(heartbeat.InputLocked(), step.locked);
        }
    }
}

// The number is read after "/T=". Zero, nothing or a non-number gives 100 ms.
TEST(Heartbeat, DemoStepComesFromTheFourthCharacterOn) {
    struct Case {
        const char* parameter;
        int expected;
    } cases[] = {{"/T=500", 500}, {"/T=0", 100}, {"/T=", 100}, {"/T=abc", 100}, {"", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(DemoStepIntervalMs(c.parameter), c.expected);
    }
}

// Closing a message that was never a wait message, such as the greeting, leaves the normal
// interval and no lock.
TEST(Heartbeat, AGreetingClosingLeavesNoLock) {
    FixedClock clock(At(2026, 12, 12, 10, 0));
    Heartbeat heartbeat(clock);
    heartbeat.MessageWindowClosed();
    EXPECT_FALSE(heartbeat.InputLocked());
    EXPECT_EQ(heartbeat.IntervalMs(), Heartbeat::kNormalMs);
}

}  // namespace
}  // namespace tamarel
