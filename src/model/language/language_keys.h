// Which control or text every key of a language file stands for.
//
// The main window applies a loaded file with one loop: for every key the loader read (in file
// order, `LanguageLoad::keys`), take the rows of `TargetsOfKey` whose `when` is empty and set the
// named property of the named control. Rows with a `when` belong to a state (training display,
// column swap, pause ...); the code that enters that state reads the text. Windows that are
// created when their command runs (the Podkid settings dialog, the about window) read the rows
// of their form when they open. `Text` rows name texts that the program reads where it needs
// them (messages, questions, report titles).
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tamarel {

enum class LanguageRole {
    Caption,      // text of a menu item, action, label, check box, button or tab page
    Hint,         // tool tip
    Shortcut,     // menu shortcut: LanguageTexts::Shortcut(key)
    Item,         // item `index` of a combo box
    CurrentText,  // the current (edit) text of a combo box
    WindowTitle,  // title of the form itself (`control` is empty)
    FileFilter,   // filter of a file dialog
    DialogTitle,  // title of a file dialog
    AxisTitle,    // title of a chart's bottom axis
    Text,         // read by the program where it needs it
};

struct LanguageTarget {
    int key = 0;
    std::string_view form;     // "FormTL", "Form_InpL", ...; empty for a Text row
    std::string_view control;  // the control's objectName; empty for the form itself
    LanguageRole role = LanguageRole::Text;
    int index = 0;          // item index of an Item row
    std::string_view when;  // empty: applied on every load; else the state it belongs to
};

// Every row of the key table, ordered by key; a key has one row per effect.
std::span<const LanguageTarget> LanguageTargets();

std::vector<LanguageTarget> TargetsOfKey(int key);
std::vector<LanguageTarget> TargetsOfForm(std::string_view form);

// The keys a language file defines, ascending. A line with any other key is ignored.
const std::vector<int>& LanguageKeys();
bool IsLanguageKey(int key);

// Keys that take their text before "_" and "|" are replaced (file dialog filter and pattern).
bool IsRawTextKey(int key);

}  // namespace tamarel
