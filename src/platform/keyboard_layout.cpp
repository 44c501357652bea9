/*
 * Records the requested keyboard layout in a process-wide string and, on X11, locks the XKB group
 * whose name matches US English or Russian. The groups are looked up once, on the first SetLayout
 * call, through a display connection kept in a function-local static. Requested and Forget only
 * touch the recorded string.
 */
#include "platform/keyboard_layout.h"

#include <cstdlib>
#include <optional>

#include <QGuiApplication>

#ifdef TAMAREL_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace tamarel::platform {

namespace {

// A function-local static, so the string exists before any caller first uses it.
std::string& Request() {
    static std::string request;
    return request;
}

#ifdef TAMAREL_HAVE_X11
// The XKB groups of the user's layouts that are US English and Russian; found once.
struct Groups {
    Display* display = nullptr;
    std::optional<int> us;
    std::optional<int> russian;
};

Groups FindGroups() {
    Groups groups;
    // Outside an xcb session, or without DISPLAY, no display is opened, and LockGroup then does
    // nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !std::getenv("DISPLAY"))
        return groups;
    groups.display = XOpenDisplay(nullptr);
    if (!groups.display) return groups;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard) return groups;
    if (XkbGetNames(groups.display, XkbGroupNamesMask, keyboard) == Success && keyboard->names) {
        for (int group = 0; group < XkbNumKbdGroups; ++group) {
            const Atom atom = keyboard->names->groups[group];
            if (atom == None) continue;
            char* name = XGetAtomName(groups.display, atom);
            if (!name) continue;
            const std::string text(name);
            XFree(name);
            // The first group whose name contains "Russian" is taken; a name is tested for US only
            // when it was not taken as Russian, and only the first match of each kind is kept.
            if (!groups.russian && text.find("Russian") != std::string::npos)
                groups.russian = group;
            else if (!groups.us && (text.find("English (US)") != std::string::npos ||
                                    text == "English" || text == "USA" || text == "us"))
                groups.us = group;
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return groups;
}

void LockGroup(bool latin) {
    // Initialized on the first call only. When either group is missing, every later call leaves
    // the real layout alone.
    static const Groups groups = FindGroups();
    if (!groups.display || !groups.us || !groups.russian) return;
    XkbLockGroup(groups.display, XkbUseCoreKbd, latin ? *groups.us : *groups.russian);
    XFlush(groups.display);
}
#endif

}  // namespace

void KeyboardLayout::SetLayout(bool latin) {
    Request() = latin ? kUsLayout : kRussianLayout;
#ifdef TAMAREL_HAVE_X11
    LockGroup(latin);
#endif
}

std::string KeyboardLayout::Requested() {
    return Request();
}

void KeyboardLayout::Forget() {
    Request().clear();
}

}  // namespace tamarel::platform
