// The desktop as the main window reaches it: the services of the scene library (popup windows,
// menus, dialogs, the clipboard) and of the form (file choice, messages, the browser).
#pragma once

#include <functional>

#include "app/studio/glyphsmith_form.h"

namespace oxbow {

// Installs the library's services on the window system; RemoveDesktopServices takes them away
// before the application object ends.
void InstallDesktopServices();
void RemoveDesktopServices();

// The form's services on the window system; Quit ends the program.
ToxStudioServices DesktopStudioServices(std::function<void()> quit);

}  // namespace oxbow
