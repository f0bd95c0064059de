// Makes the scene's classes known to streams (and the designer categories).
#pragma once

namespace oxbow {

// Safe to call more than once.
void RegisterSceneClasses();

}  // namespace oxbow
