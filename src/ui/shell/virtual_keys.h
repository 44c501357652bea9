// Menu shortcuts of the language files (Windows virtual-key codes) as Qt keys, and the
// captions and tool tips that show them.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

#include "model/language/language_texts.h"

namespace tamarel {

// The Qt key of a Windows virtual-key code, with Qt::KeypadModifier for the number-pad keys;
// Qt::Key_unknown for a code that has no key on a Linux keyboard.
QKeyCombination QtKeyOfVirtualKey(int virtualKey);

// The key combination of a shortcut; an empty QKeySequence when the shortcut is none or its
// key is unknown.
QKeySequence KeySequenceOf(const MenuShortcut& shortcut);

// A menu caption as plain text: a single "&" marks the access key and goes, "&&" stands for "&".
QString WithoutAccessKey(const QString& caption);

// A tool tip from a hint or caption: without its access key, followed by the shortcut in
// brackets unless the hint already ends with its key in brackets, as "Train (Enter)" does.
QString ToolTipOf(const QString& hint, const QKeySequence& shortcut);

}  // namespace tamarel
