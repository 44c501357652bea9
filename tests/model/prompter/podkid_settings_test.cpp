/*
 * Tests the prompter settings: storing and reading them back, the fallback to default stop
 * colours, defaults for all-zero times, the stop time matcher and the autostart desktop entry with
 * its quoting. The settings are split between Settings and CompanionSettings, and the round-trip
 * test writes and reads both before rebuilding the settings from the pair.
 */
#include "model/prompter/podkid_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shell/settings.h"

namespace tamarel {
namespace {

// Every field is set to a value unlike its default, so a field lost in either file shows up as a
// mismatch.
TEST(PodkidSettings, SurviveTheSettingsFilesWithEveryField) {
    PodkidSettings p;
    p.showMinutes = 2;
    p.showSeconds = 7;
    p.pauseMinutes = 1234;
    p.pauseSeconds = 59;
    p.repetitions = 10;
    p.sound = false;
    p.translationWidth = 37;
    p.widthStored = true;
    p.splashAtAutomaticStart = true;
    p.stopTimes = {"12:30", "00:00", "23:59", "07:05", "00:00"};
    p.stopColours = {0, 0x123456, 0xFF0000, 1, 2};
    p.listSize = 999;
    Settings settings;
    CompanionSettings companion;
    StorePodkidSettings(p, settings, companion);
    const Settings read = ReadSettings(WriteSettings(settings, 5));
    const CompanionSettings readCompanion =
        ReadCompanionSettings(WriteCompanionSettings(companion));
    EXPECT_EQ(PodkidSettingsFrom(read, readCompanion), p);
}

// Stored colours are used only if at least one is nonzero; all -1 or all 0 falls back to
// kDefaultStopColours.
TEST(PodkidSettings, StoredColoursAreTakenOnlyWhenOneIsSet) {
    struct Case {
        const char* name;
        std::array<int, 5> stored;
        std::array<int, 5> expected;
    };
    const Case cases[] = {
        {"never stored", {-1, -1, -1, -1, -1}, kDefaultStopColours},
        {"all black", {0, 0, 0, 0, 0}, kDefaultStopColours},
        {"one set", {0, 5, 0, 0, 0}, {0, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionSettings companion;
        companion.prompterValues = c.stored;
        EXPECT_EQ(PodkidSettingsFrom(Settings{}, companion).stopColours, c.expected);
    }
}

// Only the all-zero case changes: it becomes a 15 second show and a 5 minute pause. Any nonzero
// show or pause time is kept as given.
TEST(PodkidSettings, OpeningTurnsZeroTimesIntoShortDefaults) {
    struct Case {
        int showMin, showSec, pauseMin, pauseSec;
        int expShowMin, expShowSec, expPauseMin, expPauseSec;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 15, 5, 0},
        {0, 3, 0, 4, 0, 3, 0, 4},
        {1, 0, 2, 0, 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // Packs the four inputs into one number so that each case has its own label in the trace.
        SCOPED_TRACE(c.showMin * 1000 + c.showSec * 100 + c.pauseMin * 10 + c.pauseSec);
        PodkidSettings p;
        p.showMinutes = c.showMin;
        p.showSeconds = c.showSec;
        p.pauseMinutes = c.pauseMin;
        p.pauseSeconds = c.pauseSec;
        ApplyOpeningDefaults(p);
        EXPECT_EQ(p.showMinutes, c.expShowMin);
        EXPECT_EQ(p.showSeconds, c.expShowSec);
        EXPECT_EQ(p.pauseMinutes, c.expPauseMin);
        EXPECT_EQ(p.pauseSeconds, c.expPauseSec);
    }
}

// The result is the 1-based slot of the first matching time. "12:30" sits in slots 2 and 4 and
// gives 2; "00:00" never rings, even though slot 1 holds it.
TEST(PodkidSettings, StopTimeRingsOnlyForItsMinuteAndNeverAtMidnight) {
    const std::array<std::string, 5> times{"00:00", "12:30", "  :  ", "12:30", "07:05"};
    struct Case {
        const char* hhmm;
        int expected;
    };
    const Case cases[] = {{"12:30", 2}, {"07:05", 5}, {"00:00", 0}, {"12:31", 0}, {"  :  ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hhmm);
        EXPECT_EQ(RingingStopTime(times, c.hhmm), c.expected);
    }
    // The times are joined with no separator, and the blank slot is written as "00:00".
    EXPECT_EQ(JoinStopTimes(times), "00:0012:3000:0012:3007:05");
}

// Each argument is wrapped in double quotes. Inside, a quote, backslash, dollar or backtick gets a
// backslash, and that backslash is doubled again, so a quote becomes \\" and a backslash becomes
// four backslashes. A % becomes %%.
TEST(PodkidSettings, ExecArgumentsFollowTheDesktopEntryQuoting) {
    struct Case {
        const char* argument;
        const char* expected;
    };
    const Case cases[] = {
        {"/usr/bin/tamarel", R"("/usr/bin/tamarel")"},
        {"/home/a b/x.tl", R"("/home/a b/x.tl")"},
        {R"(/home/it's "mine".tl)", R"("/home/it's \\"mine\\".tl")"},
        {R"(/a\b)", R"("/a\\\\b")"},
        {"/a$b`c", R"("/a\\$b\\`c")"},
        {"/50%.tl", R"("/50%%.tl")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(ExecArgument(c.argument), c.expected);
    }
}

// The Exec line is the quoted program, the quoted document and /t= followed by the number.
TEST(PodkidSettings, AutostartEntryStartsTheThemeInThePodkidMode) {
    const std::string entry =
        AutostartEntryText("/opt/tamarel/bin/tamarel", R"(/home/ann/My "words".tl)", 3);
    EXPECT_NE(entry.find("[Desktop Entry]\n"), std::string::npos);
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(
        entry.find(
            "\nExec=\"/opt/tamarel/bin/tamarel\" \"/home/ann/My \\\\\"words\\\\\".tl\" /t=3\n"),
        std::string::npos)
        << entry;
    // A number of 0 leaves /t= empty.
    EXPECT_NE(AutostartEntryText("/p", "/d.tl", 0).find("\"/d.tl\" /t=\n"), std::string::npos);
}

}  // namespace
}  // namespace tamarel
