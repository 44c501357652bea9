// Where windows go: the placement of dialogs and the standard window sizes.
#pragma once

#include <vector>

namespace tamarel {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    long Area() const { return static_cast<long>(width) * height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int left = 0, top = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct OpenWindow {
    Rect rect;
    bool active = false;
};

// Centres a dialog of `width` x `height` on the reference window: the main window, or unless
// `mainWindowOnly`, the active window among `visible` (windows whose left or top is below -99
// are off screen and not counted), else the largest of them. Once the first activation is
// done, a dialog that would pass the desktop's right or bottom edge is moved inside it.
Point PlaceDialog(int width, int height, const Rect& mainWindow, const std::vector<OpenWindow>& visible,
                  bool mainWindowOnly, bool firstActivationPending, const Rect& desktop);

// The four standard sizes of the main window.
enum class StandardSize {
    Square470 = 1,     // 470 x 470
    Smallest = 2,      // as small as the window may be (296 x 470)
    ThreeQuarters = 3, // 3/4 of the screen, an eighth in from its top left
    Maximised = 4,
};

struct SizeChoice {
    bool maximised = false;
    Rect rect;  // when not maximised; a width or height of 1 means "the minimum"
    bool moves = false;  // whether rect.left and rect.top apply
};

SizeChoice StandardSizeOf(StandardSize size, const Rect& screen);

// The notes panel lies over the learning grid's lower part: its caption bar at the top stored
// in the settings, or at `defaultTop` while none is stored (0), raised when its bottom would
// pass the grid's bottom. Tops and bottoms are in the main window's coordinates.
int NotesBarTop(int storedTop, int defaultTop, int barHeight, int gridBottom);
// A drag may put the bar at `top` only while the bar stays within the grid's height.
bool NotesBarFits(int top, int barHeight, int gridTop, int gridBottom);

// The pause before a hint disappears, in milliseconds: longer hints stay longer.
int HintHidePause(int hintLength);

}  // namespace tamarel
