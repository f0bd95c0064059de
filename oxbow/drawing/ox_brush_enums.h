// The enumerations of brushes and gradients with their stream value names.
#pragma once

#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

enum ToxBrushStyle {
  oxBrushNone,
  oxBrushSolid,
  oxBrushGradient,
  oxBrushBitmap,
  oxBrushResource,
  oxBrushVisual
};

enum ToxGradientStyle { oxLinearGradient, oxRadialGradient };

enum ToxWrapMode { oxWrapTile, oxWrapTileOriginal, oxWrapTileStretch };

const ToxEnumInfo& BrushStyleNames();
const ToxEnumInfo& GradientStyleNames();
const ToxEnumInfo& WrapModeNames();

}  // namespace oxbow
