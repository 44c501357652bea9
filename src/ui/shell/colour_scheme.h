// The two colours of the settings applied to every open window: the window background and
// the selection of lists and grids.
#pragma once

class QWidget;

namespace tamarel {

struct ColourScheme {
    int background;          // Windows colour number
    int selection;           // Windows colour number
    int previousBackground;  // what the last application set; 0 before the first
};

// Every visible top-level window except the about window ("FormScrn") and the message window
// ("FormMess").
void ApplyColourSchemeToOpenWindows(const ColourScheme& scheme);

// A window and its controls: edit fields, combo boxes and spin boxes always take the background;
// the window, rich edits and grids only while they still show the design colour or the previous
// background (a control with a colour of its own keeps it); grids select with the selection colour.
void ApplyColourScheme(QWidget* window, const ColourScheme& scheme);

// A rich edit or grid that paints itself by its own state is left alone by ApplyColourScheme.
void KeepOwnColour(QWidget* control);

// The window's edit fields and memos show the button face while they are disabled, not the
// colour they have when they can be used. Call it after ApplyColourScheme.
void ShowDisabledFieldsInButtonFace(QWidget* window);

}  // namespace tamarel
