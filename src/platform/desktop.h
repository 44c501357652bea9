// What the desktop tells about the user.
#pragma once

#include "model/shell/startup.h"

namespace tamarel::platform {

// The interface language for a first start: Russian for a Russian desktop, Ukrainian for a
// Ukrainian one, English otherwise.
InterfaceLanguage DesktopLanguage();

}  // namespace tamarel::platform
