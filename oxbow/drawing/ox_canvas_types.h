// The enumerations (with their stream value names) and small value types of the canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

OX_ENUM(ToxCorner, oxCornerTopLeft, oxCornerTopRight, oxCornerBottomLeft, oxCornerBottomRight)
// A set of corners: bit i for corner i.
using ToxCorners = uint8_t;
inline constexpr ToxCorners AllCorners = 0x0F;
constexpr ToxCorners CornerBit(ToxCorner corner) {
  return static_cast<ToxCorners>(1u << corner);
}

OX_ENUM(ToxCornerType, oxCornerRound, oxCornerBevel, oxCornerInnerRound, oxCornerInnerLine)

OX_ENUM(ToxSide, oxSideTop, oxSideLeft, oxSideBottom, oxSideRight)
// A set of sides: bit i for side i.
using ToxSides = uint8_t;
inline constexpr ToxSides AllSides = 0x0F;
constexpr ToxSides SideBit(ToxSide side) {
  return static_cast<ToxSides>(1u << side);
}

OX_ENUM(ToxStrokeCap, oxCapFlat, oxCapRound)
OX_ENUM(ToxStrokeJoin, oxJoinMiter, oxJoinRound, oxJoinBevel)
OX_ENUM(ToxStrokeDash, oxDashSolid, oxDashDash, oxDashDot, oxDashDashDot, oxDashDashDotDot,
        oxDashCustom)
// Near is left or top, far is right or bottom.
OX_ENUM(ToxTextAlign, oxTextAlignCenter, oxTextAlignNear, oxTextAlignFar)

// Everything a back end needs to stroke a figure: colour with opacity applied (straight alpha),
// absolute dash lengths (empty for a solid line) and phase.
struct ToxStrokeStyle {
  ToxColor color = 0;
  float width = 1;
  ToxStrokeCap cap = oxCapFlat;
  ToxStrokeJoin join = oxJoinMiter;
  std::vector<float> dashes;
  float dash_offset = 0;
};

// One laid-out line of a paragraph: a range of its UTF-16 units and its advance width.
struct ToxTextLine {
  size_t start = 0;
  size_t length = 0;
  float advance = 0;
};

}  // namespace oxbow
