// Which way a value control runs.
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

OX_ENUM(ToxOrientation, oxHorizontal, oxVertical)

}  // namespace oxbow
