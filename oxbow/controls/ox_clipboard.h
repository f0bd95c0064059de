// The clipboard the program installs (the window system's, through the platform layer): the
// scene library itself never sees the window system. Without a service the clipboard is a text
// kept in this process, so cut, copy and paste still work between the program's own fields.
#pragma once

#include <functional>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

struct ToxClipboardService {
  std::function<WideString()> get_text;
  std::function<void(const WideString& text)> set_text;
};

// A service missing either function counts as none.
void SetClipboardService(ToxClipboardService service);
WideString ClipboardText();
void SetClipboardText(const WideString& text);

}  // namespace oxbow
