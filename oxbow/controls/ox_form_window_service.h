// The windows forms show their scenes in, as a service the program installs (it gives
// platform::FormWindow), so that forms open modally without knowing about the window system.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene_surface.h"

namespace oxbow {

// Makes a window for Input (the form's scene) with a client area of Width × Height pixels and
// the Title (UTF-8); it is shown later. Null when no window can be made.
using ToxFormWindowService = std::function<std::unique_ptr<platform::IFormWindow>(
    platform::ISceneInput* input, int width, int height, const std::string& title)>;

// Null removes the service: modal forms then end at once with "cancel".
void SetFormWindowService(ToxFormWindowService service);
// Null without a service.
std::unique_ptr<platform::IFormWindow> CreateFormWindow(platform::ISceneInput* input, int width,
                                                        int height, const std::string& title);

}  // namespace oxbow
