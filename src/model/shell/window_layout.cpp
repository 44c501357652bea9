/*
 * Geometry for window placement, with no shared state between its functions. PlaceDialog picks a
 * reference rectangle, centres a dialog on it and, once the first activation is done, keeps it
 * inside the desktop. StandardSizeOf turns a size choice into a rectangle or a maximise flag.
 * NotesBarTop and NotesBarFits keep the notes bar within the learning grid. HintHidePause derives
 * how long a hint stays.
 */
#include "model/shell/window_layout.h"

#include <algorithm>

namespace tamarel {

namespace {
constexpr int kOffScreen = -99;
constexpr int kSquareSide = 470;
}  // namespace

Point PlaceDialog(int width, int height, const Rect& mainWindow, const std::vector<OpenWindow>& visible,
                  bool mainWindowOnly, bool firstActivationPending, const Rect& desktop) {
    Rect reference = mainWindow;
    if (!mainWindowOnly) {
        // Starting at -1 lets the first on-screen window be taken even when its area is 0.
        long largest = -1;
        for (const OpenWindow& window : visible) {
            if (window.rect.left < kOffScreen || window.rect.top < kOffScreen) continue;
            // The active window wins at once, even over a larger window listed before it.
            if (window.active) {
                reference = window.rect;
                break;
            }
            if (window.rect.Area() > largest) {
                largest = window.rect.Area();
                reference = window.rect;
            }
        }
    }
    Point place;
    // Example: reference left 100, width 800, dialog width 300 gives 100 + 250 + 1 = 351; a
    // negative result becomes 0.
    place.left = std::max(0, reference.left + (reference.width - width) / 2 + 1);
    place.top = std::max(0, reference.top + (reference.height - height) / 2);
    if (!firstActivationPending) {
        // Example: desktop at 0 with width 1024, dialog 300 wide at 900, moves to 724.
        if (place.left + width > desktop.left + desktop.width) place.left = std::max(0, desktop.width - width);
        if (place.top + height > desktop.top + desktop.height) place.top = std::max(0, desktop.height - height);
    }
    return place;
}

SizeChoice StandardSizeOf(StandardSize size, const Rect& screen) {
    SizeChoice choice;
    switch (size) {
        case StandardSize::ThreeQuarters:
            // Example: a 1600 x 900 screen gives left 200, top 112, size 1200 x 675.
            choice.rect = {screen.width / 8, screen.height / 8, screen.width * 3 / 4, screen.height * 3 / 4};
            choice.moves = true;
            break;
        case StandardSize::Smallest:
            choice.rect = {0, 0, 1, 1};
            break;
        case StandardSize::Maximised:
            choice.maximised = true;
            break;
        case StandardSize::Square470:
            choice.rect = {0, 0, kSquareSide, kSquareSide};
            break;
    }
    return choice;
}

int NotesBarTop(int storedTop, int defaultTop, int barHeight, int gridBottom) {
    const int top = storedTop != 0 ? storedTop : defaultTop;
    // Example: stored 0, default 400, bar 30, grid bottom 420 gives min(400, 390) = 390.
    return std::min(top, gridBottom - barHeight);
}

bool NotesBarFits(int top, int barHeight, int gridTop, int gridBottom) {
    return top >= gridTop && top + barHeight <= gridBottom;
}

// Integer division steps the pause: 0 to 14 characters give 2500 ms, 15 to 29 give 5000, and 30
// give 7500.
int HintHidePause(int hintLength) { return 2500 + 2500 * (hintLength / 15); }

}  // namespace tamarel
