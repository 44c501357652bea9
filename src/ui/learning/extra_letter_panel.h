// The special-letter panel (PanelSpec) under the learning grid: up to 16 labels Button1sp ..
// Button16sp, each showing one special letter of the theme; a click or a double click on a
// label types its letter.
#pragma once

#include <functional>

class QWidget;

namespace tamarel {

struct ThemeSettings;

// Label i gets the theme's i-th special letter as caption and hint, in the letters' font and
// character set, and shows only when the letter is not blank; the panel shows when the theme
// defines special letters and `shown`.
void FillExtraLetterPanel(QWidget* panel, const ThemeSettings& theme, bool shown);

// `typed` receives the letter (cp1251 byte) of a clicked label.
void WatchSpecialLetterClicks(QWidget* panel, std::function<void(char letter)> typed);

}  // namespace tamarel
