// What the desktop tells about the user, and what it opens for the program.
#pragma once

#include <filesystem>

#include "model/shell/startup.h"

namespace tamarel::platform {

// The interface language for a first start: Russian for a Russian desktop, Ukrainian for a
// Ukrainian one, English otherwise.
InterfaceLanguage DesktopLanguage();

enum class OpenOutcome {
    Opened,
    NoOpener,   // the "xdg-open" command is not installed, or does not start
    NotOpened,  // xdg-open found no program on this desktop that opens the file
};

// Hands `file` to the desktop's program for its type (xdg-open) and waits up to three seconds
// for xdg-open's verdict; when it is still running then, it has handed the file on (or runs the
// program itself) and is left running.
OpenOutcome OpenWithDesktopProgram(const std::filesystem::path& file);

}  // namespace tamarel::platform
