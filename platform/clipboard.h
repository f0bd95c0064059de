// The window system's clipboard, as plain text.
#pragma once

#include <string>

namespace oxbow::platform {

// Empty without a GUI application, off the application's thread or without text.
std::u16string ClipboardText();
// Does nothing without a GUI application or off the application's thread.
void SetClipboardText(const std::u16string& text);

}  // namespace oxbow::platform
