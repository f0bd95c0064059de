// One entry of a popup menu as the window system shows it; what the scene's menus hand over.
#pragma once

#include <string>

namespace oxbow::platform {

struct MenuEntry {
  std::u16string caption;
  bool enabled = true;
  // Shown with a check mark (the current one of a choice).
  bool checked = false;
};

}  // namespace oxbow::platform
