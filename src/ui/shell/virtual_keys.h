// Menu shortcuts of the language files (Windows virtual-key codes) as Qt keys.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>

#include "model/language/language_texts.h"

namespace tamarel {

// The Qt key of a Windows virtual-key code, with Qt::KeypadModifier for the number-pad keys;
// Qt::Key_unknown for a code that has no key on a Linux keyboard.
QKeyCombination QtKeyOfVirtualKey(int virtualKey);

// The key combination of a shortcut; an empty QKeySequence when the shortcut is none or its
// key is unknown.
QKeySequence KeySequenceOf(const MenuShortcut& shortcut);

}  // namespace tamarel
