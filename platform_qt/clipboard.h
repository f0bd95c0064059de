// The window system's clipboard: plain text, and the picture it holds.
#pragma once

#include <string>

#include "platform/clipboard_picture.h"

namespace oxbow::platform {

// Empty without a GUI application, off the application's thread or without text.
std::u16string ClipboardText();
// Does nothing without a GUI application or off the application's thread.
void SetClipboardText(const std::u16string& text);
// The clipboard's picture; empty without one, beyond kMaxPixels, without a GUI application or
// off the application's thread.
ClipboardPicture ClipboardImage();

}  // namespace oxbow::platform
