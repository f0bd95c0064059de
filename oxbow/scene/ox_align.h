// How a parent places a visual child (see ToxVisualObject::Realign).
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

OX_ENUM(ToxAlign, vaNone, vaTopLeft, vaTopRight, vaBottomLeft, vaBottomRight, vaTop, vaLeft,
        vaRight, vaBottom, vaMostTop, vaMostBottom, vaMostLeft, vaMostRight, vaClient, vaContents,
        vaCenter, vaVertCenter, vaHorzCenter, vaHorizontal, vaVertical, vaScale, vaFit, vaFitLeft,
        vaFitRight)

}  // namespace oxbow
