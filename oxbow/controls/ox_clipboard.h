// The clipboard the program installs (the window system's, through the platform layer): the
// scene library itself never sees the window system. Without a service the clipboard is a text
// kept in this process, so cut, copy and paste still work between the program's own fields.
#pragma once

#include <functional>

#include "oxbow/classes/ox_unicode.h"
#include "platform/clipboard_picture.h"

namespace oxbow {

class ToxBitmap;

struct ToxClipboardService {
  std::function<WideString()> get_text;
  std::function<void(const WideString& text)> set_text;
  // Optional: the clipboard's picture (platform::ClipboardImage).
  std::function<platform::ClipboardPicture()> get_picture;
};

// A service missing either text function counts as none.
void SetClipboardService(ToxClipboardService service);
WideString ClipboardText();
void SetClipboardText(const WideString& text);
// Copies the clipboard's picture into Target. False, leaving Target as it was, when the
// clipboard holds none (or no service gives pictures) or the picture is malformed or too large
// for a bitmap.
bool ClipboardPictureTo(ToxBitmap& target);

}  // namespace oxbow
