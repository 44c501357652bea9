/*
 * Maps a key and its modifiers to one ListKeyAction for either list. ListKeyActionOf first
 * normalises: only Shift, Ctrl and Alt count, Backtab becomes Shift+Tab, Left and Right become Up
 * and Down. It then tries Home and End, the modifier table, each list's own Enter, Escape and Alt
 * rules, plain movement, editing keys, and treats any other key as a jump. ListTakesKeyFirst tells
 * ListGrid which actions to claim before window shortcuts.
 */
#include "ui/database/list_keys.h"

namespace tamarel {
namespace {

using A = ListKeyAction;

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The modifier combinations of both lists: the key with `held` down and `free` up.
struct Combination {
    int key;
    Qt::KeyboardModifiers held;
    Qt::KeyboardModifiers free;
    ListKeyAction action;
};
// Every modifier in held must be down and every one in free up; any other may be either. Example:
// Ctrl+Shift+S still saves, since Shift is in neither set.
constexpr Combination kCombinations[] = {
    {Qt::Key_S, kCtrl, {}, A::Save},
    {Qt::Key_T, kCtrl, {}, A::BookReader},
    {Qt::Key_I, kCtrl, {}, A::Statistics},
    {Qt::Key_W, kCtrl, {}, A::WordOrder},
    {Qt::Key_Up, kAlt | kCtrl, kShift, A::MoveTextUp},
    {Qt::Key_Down, kAlt | kCtrl, kShift, A::MoveTextDown},
    {Qt::Key_Up, kAlt, kShift | kCtrl, A::MoveUp},
    {Qt::Key_Down, kAlt, kShift | kCtrl, A::MoveDown},
};

bool IsEnterKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
           key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

bool IsMoveKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

// Any modifier left after the table makes a key an editing key, so Ctrl+letter never becomes a
// jump.
bool IsEditingKey(int key, Qt::KeyboardModifiers modifiers) {
    return (key >= Qt::Key_F1 && key <= Qt::Key_F12) || key == Qt::Key_Insert ||
           key == Qt::Key_Delete || modifiers != Qt::NoModifier;
}

}  // namespace

ListKeyAction ListKeyActionOf(ListKind list, int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= kShift | kCtrl | kAlt;
    if (key == Qt::Key_Backtab) {  // Shift+Tab
        key = Qt::Key_Tab;
        modifiers |= kShift;
    }
    if (key == Qt::Key_Left) key = Qt::Key_Up;
    if (key == Qt::Key_Right) key = Qt::Key_Down;
    if (IsModifierKey(key)) return A::Nothing;
    const bool alt = modifiers & kAlt, shift = modifiers & kShift;
    if (key == Qt::Key_Home) return A::First;
    if (key == Qt::Key_End) return A::Last;
    for (const Combination& c : kCombinations)
        if (c.key == key && (modifiers & c.held) == c.held && !(modifiers & c.free))
            return c.action;
    // The theme list checks Alt before Enter and Escape, the card list after them: Alt+Enter
    // trains in the card list but does nothing in the theme list.
    if (list == ListKind::Themes) {
        if (alt && key != Qt::Key_Insert) return A::Nothing;
        if (key == Qt::Key_Escape) return A::Escape;
        if (IsEnterKey(key)) return shift ? A::ShiftEnter : A::Enter;
    } else {
        // Shift with Enter or Space is a practice start; Shift+Tab trains as Tab does.
        if (IsEnterKey(key)) return shift && key != Qt::Key_Tab ? A::ShiftEnter : A::Enter;
        if (key == Qt::Key_Escape) return A::Escape;
        if (alt && key != Qt::Key_Insert) return A::Nothing;
    }
    // Moves go to the view only bare or with Shift; with Ctrl they fall to the editing keys.
    if (IsMoveKey(key) && (modifiers & ~kShift) == Qt::NoModifier) return A::View;
    if (IsEditingKey(key, modifiers)) return A::EditingKey;
    return A::Jump;
}

// EditingKey and Nothing are left to window shortcuts; every other action is claimed by the list.
bool ListTakesKeyFirst(ListKeyAction action) {
    return action != A::EditingKey && action != A::Nothing;
}

}  // namespace tamarel
