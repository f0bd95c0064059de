// Popup menus of the window system: captioned entries shown at a screen point.
#pragma once

#include <vector>

#include "platform/menu_entry.h"

namespace oxbow::platform {

// Shows Entries at the screen point (an entry captioned "-" is a separator line) and waits for the
// choice: the index of the chosen entry, or -1 when the menu was dismissed. Runs an event loop
// meanwhile. Answers -1 at once without entries, without a widget application, or off the
// application's thread.
int ExecPopupMenu(const std::vector<MenuEntry>& entries, int screen_x, int screen_y);

}  // namespace oxbow::platform
