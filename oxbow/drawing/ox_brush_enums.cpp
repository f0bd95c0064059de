/*
 * Returns the stream value names of each brush enumeration, each list built once on first use and
 * written in the order its enumerators are declared.
 */
#include "oxbow/drawing/ox_brush_enums.h"

namespace oxbow {

const ToxEnumInfo& BrushStyleNames() {
  static const ToxEnumInfo names{{"oxBrushNone", "oxBrushSolid", "oxBrushGradient", "oxBrushBitmap",
                                  "oxBrushResource", "oxBrushVisual"}};
  return names;
}

const ToxEnumInfo& GradientStyleNames() {
  static const ToxEnumInfo names{{"oxLinearGradient", "oxRadialGradient"}};
  return names;
}

const ToxEnumInfo& WrapModeNames() {
  static const ToxEnumInfo names{{"oxWrapTile", "oxWrapTileOriginal", "oxWrapTileStretch"}};
  return names;
}

}  // namespace oxbow
