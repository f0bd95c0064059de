// ToxOrientation: the direction in which a control lays out or moves.
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

OX_ENUM(ToxOrientation, oxHorizontal, oxVertical)

}  // namespace oxbow
