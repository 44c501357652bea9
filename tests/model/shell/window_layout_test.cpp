/*
 * Tests the pure layout rules of the shell: where a dialog is centred and kept on the desktop, the
 * standard window sizes worked out from the screen, how long a hint stays up, where the notes bar
 * sits over the grid, and which steps run when the window closes. Each test runs a table of named
 * cases, and SCOPED_TRACE puts the case name on any failure. The functions are called only with
 * plain numbers and rectangles, so no window is created.
 */
#include "model/shell/window_layout.h"

#include <gtest/gtest.h>

#include "model/shell/close_query.h"

namespace tamarel {
namespace {

// The desktop that every PlaceDialog case is clamped to: 1024 wide and 768 high, starting at the
// origin.
const Rect kDesktop{0, 0, 1024, 768};
// The main window as left, top, width and height. It spans x 100 to 600 and y 50 to 520.
const Rect kMain{100, 50, 500, 470};

// Dialog sizes and window rectangles are chosen so the expected corners can be checked by hand.
TEST(PlaceDialog, CentresOnTheRightWindowAndStaysOnTheDesktop) {
    // Each OpenWindow in `visible` is a rectangle and a flag. In the "active window wins" case the
    // flagged window is centred on, even though the other one is larger.
    struct Case {
        const char* name;
        int width, height;
        std::vector<OpenWindow> visible;
        bool mainOnly, firstActivation;
        // The top-left corner PlaceDialog should return. In "past the right and bottom edges" it
        // is 1024-400=624 and 768-400=368. In "not moved inside before the first activation" y is
        // 600+(300-400)/2=550, left outside the desktop.
        Point expected;
    } cases[] = {
        {"main window", 300, 170, {}, false, false, {201, 200}},
        {"active window wins", 100, 100, {{{0, 0, 900, 700}, false}, {{600, 400, 200, 200}, true}}, false, false, {651, 450}},
        {"else the largest", 100, 100, {{{0, 0, 900, 700}, false}, {{600, 400, 200, 200}, false}}, false, false, {401, 300}},
        {"off-screen windows do not count", 100, 100, {{{-9999, 0, 900, 700}, true}}, false, false, {301, 235}},
        {"main window only", 100, 100, {{{600, 400, 200, 200}, true}}, true, false, {301, 235}},
        {"past the right and bottom edges", 400, 400, {{{800, 600, 300, 300}, true}}, false, false, {624, 368}},
        {"not moved inside before the first activation", 400, 400, {{{800, 600, 300, 300}, true}}, false, true, {751, 550}},
        {"never left of or above the desktop", 900, 900, {{{0, 0, 100, 100}, true}}, false, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceDialog(c.width, c.height, kMain, c.visible, c.mainOnly, c.firstActivation, kDesktop), c.expected);
    }
}

// On a 1600x1200 screen, three quarters is 1200x900, centred at ((1600-1200)/2, (1200-900)/2) =
// (200, 150). The `moves` flag is set for this size.
TEST(StandardSizes, OfTheScreen) {
    Rect screen{0, 0, 1600, 1200};
    auto quarters = StandardSizeOf(StandardSize::ThreeQuarters, screen);
    EXPECT_EQ(quarters.rect, (Rect{200, 150, 1200, 900}));
    EXPECT_TRUE(quarters.moves);
    EXPECT_EQ(StandardSizeOf(StandardSize::Smallest, screen).rect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(StandardSizeOf(StandardSize::Square470, screen).rect, (Rect{0, 0, 470, 470}));
    EXPECT_TRUE(StandardSizeOf(StandardSize::Maximised, screen).maximised);
    // Expected pauses for two inputs only: 14 gives 2500 and 30 gives 7500.
    EXPECT_EQ(HintHidePause(14), 2500);
    EXPECT_EQ(HintHidePause(30), 7500);
}

TEST(NotesBar, StandsAtTheStoredOrDefaultTopAndStaysOverTheGrid) {
    // A grid from 60 to 400 and a bar 11 high; the default top is 200.
    struct Case {
        const char* name;
        int stored;
        int top;
    } cases[] = {
        {"nothing stored", 0, 200},
        {"stored", 300, 300},
        {"lowest place that fits", 389, 389},
        {"raised when it would pass the grid's bottom", 395, 389},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are the stored top, default top, bar height and grid bottom. The lowest
        // top that fits is 400-11=389, so a stored 395 is raised to 389, and a stored 0 falls back
        // to the default 200.
        EXPECT_EQ(NotesBarTop(c.stored, 200, 11, 400), c.top);
    }
    // The arguments are top, height, grid top and grid bottom. 59 lies above the grid's top.
    // 390+11=401 passes the bottom at 400, while 389+11=400 still fits.
    EXPECT_TRUE(NotesBarFits(60, 11, 60, 400));
    EXPECT_FALSE(NotesBarFits(59, 11, 60, 400));
    EXPECT_TRUE(NotesBarFits(389, 11, 60, 400));
    EXPECT_FALSE(NotesBarFits(390, 11, 60, 400));
}

// Going by the case names, news shows only when all its conditions hold. Each other case changes
// one condition and expects either the quit question alone or neither step.
TEST(CloseQuery, NewsInANewMonthElseTheQuitQuestion) {
    struct Case {
        const char* name;
        CloseSituation situation;
        bool news, ask;
    } cases[] = {
        {"new month with reminder", {11, 12, true, false, true, false, true, false}, true, false},
        {"first run: no month recorded",
         {0, 12, true, false, true, false, true, false},
         false,
         true},
        {"new month in demo mode", {11, 12, true, true, true, false, true, false}, false, true},
        {"reminder off", {11, 12, false, false, true, false, true, false}, false, true},
        {"ask off", {12, 12, true, false, false, false, true, false}, false, false},
        {"closed by the program, not the user",
         {12, 12, true, false, true, false, false, false},
         false,
         false},
        {"prompter in the tray", {12, 12, true, false, true, true, true, false}, false, false},
        {"update countdown", {12, 12, true, false, true, false, true, true}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the two decisions are checked. The remaining members of CloseSteps are not looked
        // at here.
        CloseSteps steps = CloseStepsFor(c.situation);
        EXPECT_EQ(steps.showNews, c.news);
        EXPECT_EQ(steps.askToQuit, c.ask);
    }
}

}  // namespace
}  // namespace tamarel
