// The keyboard layout the program asks for while text is typed: US English ("00000409") for
// Latin text, Russian ("00000419") for Cyrillic text. On X11, when the user's layouts have
// both a US and a Russian group, the group is really switched (an XKB group lock); elsewhere
// only the request is remembered. Tests read the request.
#pragma once

#include <string>

namespace tamarel::platform {

inline constexpr const char* kUsLayout = "00000409";
inline constexpr const char* kRussianLayout = "00000419";

class KeyboardLayout {
  public:
    // Activates the US layout when `latin`, else the Russian one.
    static void SetLayout(bool latin);
    // The identifier last asked for; "" before the first request.
    static std::string Requested();
    // Forgets the request (tests start from nothing).
    static void Forget();
};

}  // namespace tamarel::platform
