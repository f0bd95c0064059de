// The colour dialog the program installs (the window system's, through the platform layer):
// the scene library itself never sees the window system.
#pragma once

#include <functional>

#include "oxbow/classes/ox_color_text.h"

namespace oxbow {

// Shows the dialog with Color (#AARRGGBB) chosen; on acceptance sets Color and answers true.
using ToxColorDialogService = std::function<bool(ToxColor& color)>;
// Until one is installed, no colour dialog opens.
void SetColorDialogService(ToxColorDialogService service);
// False without a service or when the dialog was cancelled; Color is then unchanged.
bool ExecColorDialog(ToxColor& color);

}  // namespace oxbow
