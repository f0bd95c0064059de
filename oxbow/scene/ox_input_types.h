// Input parameters and event signatures of visual objects.
#pragma once

#include <cstdint>
#include <vector>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxObject;
class ToxCanvas;

enum ToxMouseButton { mbLeft, mbRight, mbMiddle };

// Bits of ToxShiftState.
enum ToxShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
  ssMeta = 128,  // the command key
};
using ToxShiftState = unsigned;

OX_ENUM(ToxDragMode, oxDragManual, oxDragAutomatic)

// What a drag carries: the dragged scene object (null for drags from other applications), the
// dropped file paths in pasteboard order, and the first path.
struct ToxDragObject {
  ToxObject* Source = nullptr;
  std::vector<WideString> Files;
  WideString Data;
};

using ToxNotifyEvent = ToxEvent<ToxObject*>;
using ToxMouseEvent = ToxEvent<ToxObject*, ToxMouseButton, ToxShiftState, float, float>;
using ToxMouseMoveEvent = ToxEvent<ToxObject*, ToxShiftState, float, float, float, float>;
using ToxMouseWheelEvent = ToxEvent<ToxObject*, ToxShiftState, int32_t, ToxPoint, bool&>;
// Key, KeyChar and Shift; no sender.
using ToxKeyEvent = ToxEvent<uint16_t&, char16_t&, ToxShiftState>;
using ToxDragEnterEvent = ToxEvent<ToxObject*, const ToxDragObject&, ToxPoint>;
using ToxDragDropEvent = ToxEvent<ToxObject*, const ToxDragObject&, ToxPoint>;
using ToxDragOverEvent = ToxEvent<ToxObject*, const ToxDragObject&, ToxPoint, bool&>;
using ToxPaintEvent = ToxEvent<ToxObject*, ToxCanvas*, const ToxRect&>;

}  // namespace oxbow
