// Where a dialog of the program opens: centred on the main window or on the window the user
// is working in, and inside the desktop.
#pragma once

#include "model/shell/window_layout.h"

class QWidget;

namespace tamarel {

// `mainWindowOnly` centres on the main window even when another window is active.
Point PlaceDialogOver(QWidget* dialog, int width, int height, bool mainWindowOnly, bool firstActivationPending);

}  // namespace tamarel
