/*
 * Translates Windows virtual-key codes from the language files into Qt keys, then into key
 * sequences for menu shortcuts, and strips access-key markers from captions to make tool tips.
 * QtKeyOfVirtualKey tries the contiguous code ranges first, then the number-pad operators, then
 * the table of named keys. KeySequenceOf then adds the shortcut's Shift, Ctrl and Alt flags to
 * whatever modifier that lookup returned.
 */
#include "ui/shell/virtual_keys.h"

#include <array>
#include <utility>

namespace tamarel {
namespace {

struct VirtualKey {
    int code;
    Qt::Key key;
};

// Codes without a letter or digit of their own; letters, digits, F-keys and the number pad
// follow ranges (see QtKeyOfVirtualKey). The OEM codes are those of the US layout.
constexpr std::array kNamedKeys{
    VirtualKey{0x08, Qt::Key_Backspace},    VirtualKey{0x09, Qt::Key_Tab},
    VirtualKey{0x0C, Qt::Key_Clear},        VirtualKey{0x0D, Qt::Key_Return},
    VirtualKey{0x13, Qt::Key_Pause},        VirtualKey{0x14, Qt::Key_CapsLock},
    VirtualKey{0x1B, Qt::Key_Escape},       VirtualKey{0x20, Qt::Key_Space},
    VirtualKey{0x21, Qt::Key_PageUp},       VirtualKey{0x22, Qt::Key_PageDown},
    VirtualKey{0x23, Qt::Key_End},          VirtualKey{0x24, Qt::Key_Home},
    VirtualKey{0x25, Qt::Key_Left},         VirtualKey{0x26, Qt::Key_Up},
    VirtualKey{0x27, Qt::Key_Right},        VirtualKey{0x28, Qt::Key_Down},
    VirtualKey{0x2C, Qt::Key_Print},        VirtualKey{0x2D, Qt::Key_Insert},
    VirtualKey{0x2E, Qt::Key_Delete},       VirtualKey{0x2F, Qt::Key_Help},
    VirtualKey{0x5D, Qt::Key_Menu},         VirtualKey{0x90, Qt::Key_NumLock},
    VirtualKey{0x91, Qt::Key_ScrollLock},   VirtualKey{0xBA, Qt::Key_Semicolon},
    VirtualKey{0xBB, Qt::Key_Equal},        VirtualKey{0xBC, Qt::Key_Comma},
    VirtualKey{0xBD, Qt::Key_Minus},        VirtualKey{0xBE, Qt::Key_Period},
    VirtualKey{0xBF, Qt::Key_Slash},        VirtualKey{0xC0, Qt::Key_QuoteLeft},
    VirtualKey{0xDB, Qt::Key_BracketLeft},  VirtualKey{0xDC, Qt::Key_Backslash},
    VirtualKey{0xDD, Qt::Key_BracketRight}, VirtualKey{0xDE, Qt::Key_Apostrophe},
};

// Kept apart from kNamedKeys because these answers carry Qt::KeypadModifier; 0x6D here and 0xBD
// there both map to Qt::Key_Minus and differ only in that modifier.
constexpr std::array kNumberPadOperators{
    VirtualKey{0x6A, Qt::Key_Asterisk}, VirtualKey{0x6B, Qt::Key_Plus},
    VirtualKey{0x6D, Qt::Key_Minus},    VirtualKey{0x6E, Qt::Key_Period},
    VirtualKey{0x6F, Qt::Key_Slash},
};

// Inclusive bounds of the code ranges that map by offset onto Qt's consecutive key values.
constexpr int kVk0 = 0x30, kVk9 = 0x39, kVkA = 0x41, kVkZ = 0x5A;
constexpr int kVkNumPad0 = 0x60, kVkNumPad9 = 0x69;
constexpr int kVkF1 = 0x70, kVkF24 = 0x87;

}  // namespace

QKeyCombination QtKeyOfVirtualKey(int code) {
    // The offset arithmetic relies on Qt keeping 0-9, A-Z and F1-F24 consecutive: code 0x43 lies 2
    // past 0x41 and gives Qt::Key_A + 2, which is Qt::Key_C.
    if (code >= kVk0 && code <= kVk9) return Qt::Key(Qt::Key_0 + (code - kVk0));
    if (code >= kVkA && code <= kVkZ) return Qt::Key(Qt::Key_A + (code - kVkA));
    if (code >= kVkF1 && code <= kVkF24) return Qt::Key(Qt::Key_F1 + (code - kVkF1));
    // Number-pad digits reuse Qt::Key_0 to Qt::Key_9 and are told apart only by the keypad
    // modifier.
    if (code >= kVkNumPad0 && code <= kVkNumPad9)
        return QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_0 + (code - kVkNumPad0)));
    for (const auto& entry : kNumberPadOperators)
        if (entry.code == code) return QKeyCombination(Qt::KeypadModifier, entry.key);
    for (const auto& entry : kNamedKeys)
        if (entry.code == code) return entry.key;
    return Qt::Key_unknown;
}

QKeySequence KeySequenceOf(const MenuShortcut& shortcut) {
    if (shortcut.empty()) return {};
    QKeyCombination key = QtKeyOfVirtualKey(shortcut.virtualKey);
    // An unknown key yields no shortcut at all, rather than a sequence Qt could never match.
    if (key.key() == Qt::Key_unknown) return {};
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (shortcut.modifiers & kShortcutShift) modifiers |= Qt::ShiftModifier;
    if (shortcut.modifiers & kShortcutCtrl) modifiers |= Qt::ControlModifier;
    if (shortcut.modifiers & kShortcutAlt) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key.key()));
}

// A lone '&' is dropped, '&&' becomes one '&', and a '&' at the very end disappears: "Save &As"
// gives "Save As" and "R&&D" gives "R&D".
QString WithoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            plain += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            plain += u'&';
            ++i;
        }
    }
    return plain;
}

QString ToolTipOf(const QString& hint, const QKeySequence& shortcut) {
    QString tip = WithoutAccessKey(hint).trimmed();
    // A hint already ending in ')' is taken to show its key, so nothing is appended; otherwise the
    // shortcut's native text follows in brackets after a space.
    if (!shortcut.isEmpty() && !tip.endsWith(u')'))
        tip += QStringLiteral(" (") + shortcut.toString(QKeySequence::NativeText) + u')';
    return tip;
}

}  // namespace tamarel
