// The window system's colour dialog, with an alpha channel.
#pragma once

#include <cstdint>

namespace oxbow::platform {

// Shows the dialog with Argb (0xAARRGGBB) chosen and waits: true and the chosen colour in Argb
// on acceptance; false, Argb untouched, when cancelled, without a widget application or off
// the application's thread. Runs an event loop meanwhile.
bool ExecColorDialog(uint32_t& argb);

}  // namespace oxbow::platform
