// The enumerations of brushes and gradients with their stream value names.
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

OX_ENUM(ToxBrushStyle, oxBrushNone, oxBrushSolid, oxBrushGradient, oxBrushBitmap, oxBrushResource,
        oxBrushVisual)

OX_ENUM(ToxGradientStyle, oxLinearGradient, oxRadialGradient)

OX_ENUM(ToxWrapMode, oxWrapTile, oxWrapTileOriginal, oxWrapTileStretch)

}  // namespace oxbow
