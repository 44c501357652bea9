// The keys of the theme list and the card list: one table decides what each key does.
#pragma once

#include <Qt>

namespace tamarel {

// Which list a key was typed in; also the mode the editing commands are run in.
enum class ListKind { Themes = 1, Cards = 2 };

enum class ListKeyAction {
    View,        // the view's own move (Up, Down, page keys; Shift extends the selection)
    First,       // Home: the first row (Shift extends)
    Last,        // End: the last row (Shift extends)
    Enter,       // Tab, Enter, Space: the theme list hands over to the card list, which trains
    ShiftEnter,  // the same with Shift: a run over the theme, or a practice start on the card
    Escape,      // theme list: close the window; card list: back to the theme list
    Save,        // Ctrl+S
    BookReader,  // Ctrl+T
    Statistics,  // Ctrl+I: statistics of the selected themes, then the theme's settings
    WordOrder,   // Ctrl+W
    MoveUp,      // Alt+Up: the selected rows one up
    MoveDown,    // Alt+Down
    MoveTextUp,  // Alt+Ctrl+Up: a text of the current card into the card above
    MoveTextDown,
    EditingKey,  // F1-F12, Insert, Delete, any key with Shift, Ctrl or Alt: the editing commands
    Jump,        // a character: the next row beginning with it (JumpToInitial)
    Nothing,     // with Alt held, the key is left to the menus
};

// What `key` typed with `modifiers` does in the list. Left counts as Up and Right as Down.
ListKeyAction ListKeyActionOf(ListKind list, int key, Qt::KeyboardModifiers modifiers);

// True when the list takes the key before the window's menu shortcuts do: every key it handles
// itself. Editing keys reach the editing commands through the shortcuts first.
bool ListTakesKeyFirst(ListKeyAction action);

}  // namespace tamarel
