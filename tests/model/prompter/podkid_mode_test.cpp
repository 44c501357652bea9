/*
 * Tests the mode that brings words up one at a time, showing each briefly, hiding it and showing
 * the next after a pause. The mode runs against a fixed clock, a recording view and a host of
 * lambdas that point back into the fixture, so each test can steer settings, answers and time
 * directly. Time moves only through Fixture::Second, which advances the clock and fires both timer
 * entry points. Waits the mode asks for are only queued, so a test chooses when they run. A
 * closing test drives the alarm flash sequence on its own.
 */
#include "model/prompter/podkid_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamarel {
namespace {

// The prompter window as a list of what it was asked to do.
struct FakeView : PodkidView {
    // Every call that shows, hides or raises an alarm adds one entry, so tests can check the order
    // of view calls.
    std::vector<std::string> log;
    // Every set of lines passed to ShowLines, oldest first; tests read back() for the word now on
    // screen.
    std::vector<PrompterLines> lines;
    bool visible = false;
    // Starts at -1, which means no alarm has set a colour yet.
    int colour = -1;
    bool lastListFull = false;
    void ShowPrompter(const std::string& title) override {
        visible = true;
        log.push_back("show " + title);
    }
    void ShowLines(const PrompterLines& l, bool listFull) override {
        lines.push_back(l);
        lastListFull = listFull;
    }
    void HidePrompter() override {
        visible = false;
        log.emplace_back("hide");
    }
    void StartAlarm(int c) override {
        colour = c;
        log.push_back("alarm " + std::to_string(c));
    }
    // Changes the colour without adding to the log, so after an alarm starts the log's last entry
    // stays the alarm start until it ends.
    void SetAlarmColour(int c) override { colour = c; }
    void EndAlarm() override { log.emplace_back("alarm end"); }
    void Beep() override { log.emplace_back("beep"); }
};

// Declaration order matters: mode is declared last, so the clock, view and fields its host reads
// are built before it.
struct Fixture {
    FixedClock clock{LocalDateTime{{2026, 12, 13}, 12, 28, 0, 0}};
    FakeView view;
    PodkidSettings settings;
    std::vector<std::string> spoken;
    std::vector<std::pair<int, std::function<void()>>> pending;  // waits asked for
    // Counts the times the settings dialog was opened.
    int dialogs = 0;
    // What the settings dialog answers; false acts as a cancelled dialog.
    bool confirm = true;
    bool mainVisible = true;
    bool locked = false;
    // Keeps growing, and chooseWord takes it modulo 3, so the words run "one", "two", "three",
    // "one" and so on.
    int nextWord = 0;
    PodkidMode mode;

    // The settings are changed after mode is built, but the host lambdas read the fixture through
    // this at call time, so the mode still sees a 2 second show and a 2 second pause with no
    // sound.
    Fixture() : mode(clock, view, Host()) {
        settings.showMinutes = 0;
        settings.showSeconds = 2;
        settings.pauseMinutes = 0;
        settings.pauseSeconds = 2;
        settings.sound = false;
    }
    PodkidHost Host() {
        PodkidHost h;
        h.settings = [this] { return settings; };
        h.editSettings = [this] {
            ++dialogs;
            return confirm;
        };
        h.chooseWord = [this] {
            // Post-increment: the first call gives 0 → "one" and leaves nextWord at 1.
            const int n = nextWord++ % 3;
            const char* words[] = {"one", "two", "three"};
            // The translation is "t" plus the word, so "two" gets "ttwo".
            return PodkidChoice{n, words[n], std::string("t") + words[n]};
        };
        h.speak = [this](const std::string& w) { spoken.push_back(w); };
        h.minimiseMainWindow = [this] { mainVisible = false; };
        h.showMainWindow = [this] { mainVisible = true; };
        h.lockInputUntilNextTick = [this] { locked = true; };
        // Queues the wait without running it; a test runs the step itself by calling
        // pending[i].second().
        h.after = [this](int ms, std::function<void()> step) {
            pending.emplace_back(ms, std::move(step));
        };
        return h;
    }
    // One second of the secondary timer.
    void Second() {
        LocalDateTime now = clock.Now();
        // Carries seconds into minutes only, which is enough because no test runs past the hour.
        if (++now.second == 60) {
            now.second = 0;
            ++now.minute;
        }
        clock.Set(now);
        // The key guard ticks before the clock tick, and each simulated second calls both in that
        // order.
        mode.KeyGuardTick();
        mode.ClockTick();
    }
};

// With a 2 second show and a 2 second pause, 30 seconds is plenty for three words.
TEST(PodkidMode, ThreeDifferentWordsComeAndGo) {
    Fixture f;
    f.mode.PodkidCommand();
    ASSERT_EQ(f.dialogs, 1);
    EXPECT_FALSE(f.mainVisible);
    std::vector<std::string> shown;
    std::vector<std::string> hides;
    for (int second = 0; second < 30 && shown.size() < 3; ++second) {
        // A word counts when the prompter is visible and its word differs from the last one
        // recorded, so one word seen over several seconds is recorded once.
        if (f.view.visible && (shown.empty() || shown.back() != f.view.lines.back().word))
            shown.push_back(f.view.lines.back().word);
        f.Second();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(f.dialogs, 1) << "the settings are asked for only when the mode starts";
    // The log shows the prompter titled with a running number, then hidden, then shown again with
    // the next number.
    EXPECT_EQ(f.view.log[0], "show TL-1");
    EXPECT_EQ(f.view.log[1], "hide");
    EXPECT_EQ(f.view.log[2], "show TL-2");
}

TEST(PodkidMode, WordHidesAfterTheShowTimeAndComesBackAfterThePause) {
    Fixture f;
    f.settings.showSeconds = 20;
    f.settings.pauseMinutes = 10;
    f.settings.pauseSeconds = 0;
    f.mode.PodkidCommand();
    // The word is still shown after exactly 20 ticks and is hidden on the 21st, so the show ends
    // only once more than the show time has passed.
    for (int s = 0; s < 20; ++s) f.Second();
    EXPECT_TRUE(f.mode.Shown()) << "still inside its 20 seconds";
    f.Second();
    EXPECT_TRUE(f.mode.Waiting());
    // A 10 minute pause is 600 ticks; the word returns on tick 601, counted from the hide and not
    // from the show.
    for (int s = 0; s < 600; ++s) f.Second();
    EXPECT_TRUE(f.mode.Waiting()) << "the pause counts from the hiding";
    f.Second();
    EXPECT_TRUE(f.mode.Shown());
}

TEST(PodkidMode, CancelledSettingsLeaveTheModeOff) {
    Fixture f;
    f.confirm = false;
    f.mode.PodkidCommand();
    EXPECT_FALSE(f.mode.Running());
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_TRUE(f.mainVisible);
}

TEST(PodkidMode, AutomaticStartShowsAWordWithoutTheDialog) {
    Fixture f;
    f.mode.StartAutomatically(false);
    EXPECT_EQ(f.dialogs, 0);
    EXPECT_TRUE(f.mode.Shown());
}

TEST(PodkidMode, RepetitionsWaitByTheWordsLengthAndLockInputAfterwards) {
    Fixture f;
    f.settings.sound = true;
    f.settings.repetitions = 3;
    f.mode.PodkidCommand();
    EXPECT_EQ(f.spoken, (std::vector<std::string>{"one"}));
    ASSERT_EQ(f.pending.size(), 1u);
    // The first repeat waits 150 ms for each letter of the word: "one" has 3 letters, so 3 * 150 =
    // 450.
    EXPECT_EQ(f.pending[0].first, 3 * 150);
    EXPECT_FALSE(f.locked);
    for (int s = 0; s < 5; ++s) f.Second();
    EXPECT_TRUE(f.mode.Shown()) << "no hiding while repetitions are still to come";
    // Running the first wait speaks the word a second time and queues the next wait.
    f.pending[0].second();
    ASSERT_EQ(f.pending.size(), 2u);
    // The last of the three repetitions locks input until the next tick.
    f.pending[1].second();
    EXPECT_EQ(f.spoken, (std::vector<std::string>{"one", "one", "one"}));
    EXPECT_TRUE(f.locked);
}

TEST(PodkidMode, KeysAreSwallowedDuringTheFirstThirdOfTheShowTime) {
    Fixture f;
    f.settings.showSeconds = 9;
    f.mode.PodkidCommand();
    // A true result means the key was swallowed. With 9 seconds of show time a third is 3 seconds,
    // so keys are swallowed at 0 and 2 seconds and let through at 3.
    EXPECT_TRUE(f.mode.KeyPressed());
    f.Second();
    f.Second();
    EXPECT_TRUE(f.mode.KeyPressed());
    f.Second();
    EXPECT_FALSE(f.mode.KeyPressed());
}

TEST(PodkidMode, PausedModeShowsNothingAndResumingShowsAtOnce) {
    Fixture f;
    f.mode.PodkidCommand();
    // A click on a shown word hides it and starts the pause.
    f.mode.Clicked();
    EXPECT_TRUE(f.mode.Waiting());
    f.mode.SetPaused(true);
    for (int s = 0; s < 10; ++s) f.Second();
    EXPECT_TRUE(f.mode.Waiting());
    // Resuming does not wait out the rest of the pause: the next word, "two", appears at once.
    f.mode.SetPaused(false);
    EXPECT_TRUE(f.mode.Shown());
    EXPECT_EQ(f.view.lines.back().word, "two");
}

// Without a notification area the prompter's menu is the way back: the paused word stays.
TEST(PodkidMode, PausedWithoutATrayKeepsTheLastWordOnScreenUntilResumed) {
    Fixture f;
    f.settings.sound = true;
    PodkidHost host = f.Host();
    host.promptersMenuOnly = [] { return true; };
    // Its own mode, built on a host copy that answers promptersMenuOnly with true; the fixture's
    // mode is left alone.
    PodkidMode mode(f.clock, f.view, host);
    mode.PodkidCommand();
    mode.Clicked();
    ASSERT_FALSE(f.view.visible);
    mode.SetPaused(true);
    EXPECT_TRUE(f.view.visible) << "the word came back to carry the menu";
    EXPECT_EQ(f.view.lines.back().word, "one");
    EXPECT_EQ(f.spoken, (std::vector<std::string>{"one"})) << "silently";
    // Only ClockTick runs here, with the clock set straight to each second, so no key guard ticks
    // happen while paused.
    for (int s = 0; s < 10; ++s) {
        f.clock.Set({{2026, 12, 13}, 12, 28, s + 1, 0});
        mode.ClockTick();
    }
    EXPECT_TRUE(f.view.visible);
    EXPECT_TRUE(mode.Shown());
    mode.SetPaused(false);
    EXPECT_EQ(f.view.lines.back().word, "two");
}

// Sound is on, so each show of the word can be counted in spoken.
TEST(PodkidMode, ShowAgainBringsBackTheLastWordForAFullShowTime) {
    Fixture f;
    f.settings.sound = true;
    f.mode.PodkidCommand();
    f.mode.Clicked();
    f.Second();
    // ShowAgain shows "one" again and speaks it again, instead of choosing a new word.
    f.mode.ShowAgain();
    EXPECT_TRUE(f.view.visible);
    EXPECT_EQ(f.view.lines.back().word, "one");
    EXPECT_EQ(f.spoken, (std::vector<std::string>{"one", "one"}));
    // The 2 second show time counts again from ShowAgain: still shown after 2 ticks, waiting after
    // the 3rd.
    f.Second();
    f.Second();
    EXPECT_TRUE(f.mode.Shown());
    f.Second();
    EXPECT_TRUE(f.mode.Waiting());
}

TEST(PodkidMode, ClickWithoutAWordEndsTheMode) {
    Fixture f;
    f.mode.PodkidCommand();
    f.mode.Clicked();
    // The first click hid the word, so this second click, made with no word on screen, ends the
    // mode.
    f.mode.Clicked();
    EXPECT_FALSE(f.mode.Running());
    EXPECT_TRUE(f.mainVisible);
    f.mode.PodkidCommand();
    EXPECT_EQ(f.dialogs, 2) << "a new start asks for the settings again";
}

TEST(PodkidMode, ProgramCloseEndsTheModeWithoutBringingTheMainWindowBack) {
    Fixture f;
    f.mode.PodkidCommand();
    // With false, End leaves the main window minimised.
    f.mode.End(false);
    EXPECT_FALSE(f.mode.Running());
    EXPECT_FALSE(f.view.visible);
    EXPECT_FALSE(f.mainVisible);
}

// stopTimes[2] is the third slot, so the alarm number reported is 3, one more than the index.
TEST(PodkidMode, StopTimeAMinuteAheadRaisesTheAlarmThatOnlyTheCloseBoxEnds) {
    Fixture f;
    f.settings.stopTimes[2] = "12:29";
    f.mode.PodkidCommand();
    f.mode.Clicked();  // waiting for the next word
    // A stop time rings only when the minute matches exactly, so 12:28 gives no alarm.
    f.mode.CheckStopTimes("12:28");
    EXPECT_EQ(f.mode.Alarm(), 0);
    f.mode.CheckStopTimes("12:29");
    // A stop time in slot 2 starts the alarm with the default colour of slot 2, which is why the
    // log's last entry is the alarm start with that colour.
    EXPECT_EQ(f.mode.Alarm(), 3);
    EXPECT_TRUE(f.mode.Shown()) << "the alarm shows a word first";
    EXPECT_EQ(f.view.log.back(), "alarm " + std::to_string(kDefaultStopColours[2]));
    for (int s = 0; s < 30; ++s) f.Second();
    EXPECT_TRUE(f.mode.Shown()) << "the show time does not hide an alarm";
    f.mode.Clicked();
    EXPECT_EQ(f.mode.Alarm(), 3) << "clicks do nothing during an alarm";
    // Only AlarmClosed ends the alarm; it clears the alarm number and logs "alarm end".
    f.mode.AlarmClosed();
    EXPECT_EQ(f.mode.Alarm(), 0);
    EXPECT_EQ(f.view.log.back(), "alarm end");
}

TEST(PodkidMode, StopTimesAreNotComparedWhileTheModeIsOff) {
    Fixture f;
    f.settings.stopTimes[0] = "12:29";
    f.mode.CheckStopTimes("12:29");
    EXPECT_EQ(f.mode.Alarm(), 0);
    EXPECT_TRUE(f.view.log.empty());
}

// Each case starts from its own colour and passes the current colour into every Tick, so a
// recolour feeds into the next step.
TEST(AlarmFlash, SteadyForThirtySecondsThenFlashesSixTimes) {
    struct Case {
        const char* name;
        int colour;
        int flash;
    };
    const Case cases[] = {{"green alarm flashes red", 0x008000, kRed},
                          {"red alarm flashes blue", kRed, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlarmFlash flash;
        flash.Start();
        std::vector<int> colours;
        int beeps = 0;
        int current = c.colour;
        // Runs 252 ticks, twice the 126 the counter shows at the end.
        for (int tick = 1; tick <= 2 * 126; ++tick) {
            const AlarmFlash::Step step = flash.Tick(current, true);
            if (step.recolour) {
                current = step.colour;
                colours.push_back(step.colour);
            }
            beeps += step.beep;
        }
        // One cycle is three flash/black pairs and then a return to the alarm's own colour.
        const std::vector<int> cycle{c.flash, kBlack, c.flash, kBlack, c.flash, kBlack, c.colour};
        std::vector<int> expected = cycle;
        // The second cycle leaves out the final restore, so 13 colour changes are expected in all.
        expected.insert(expected.end(), cycle.begin(), cycle.end() - 1);
        EXPECT_EQ(colours, expected);
        EXPECT_EQ(beeps, 12);
        // After 252 ticks the counter reads 126, and there were 12 beeps, one for each flash and
        // each black.
        EXPECT_EQ(flash.Counter(), 126);
    }
}

}  // namespace
}  // namespace tamarel
