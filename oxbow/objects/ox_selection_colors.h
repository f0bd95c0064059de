// The colours of the selection frame and its handles.
#pragma once

#include "oxbow/drawing/ox_color.h"

namespace oxbow {

inline constexpr ToxColor kSelectionStrokeColor = 0xFF1072C5;
inline constexpr ToxColor kSelectionGripColor = 0xFFFFFFFF;
// A grip under the pointer.
inline constexpr ToxColor kSelectionHotGripColor = 0xFFFF0000;

}  // namespace oxbow
