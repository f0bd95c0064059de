// Popup menus of the window system: captioned entries shown at a screen point.
#pragma once

#include <string>
#include <vector>

namespace oxbow::platform {

struct MenuEntry {
  std::u16string caption;
  bool enabled = true;
  // Shown with a check mark (the current one of a choice).
  bool checked = false;
};

// Shows Entries at the screen point (an entry captioned "-" is a separator line) and waits for the
// choice: the index of the chosen entry, or -1 when the menu was dismissed. Runs an event loop
// meanwhile. Answers -1 at once without entries, without a widget application, or off the
// application's thread.
int ExecPopupMenu(const std::vector<MenuEntry>& entries, int screen_x, int screen_y);

}  // namespace oxbow::platform
