// How a picture is turned and mirrored on show. The file's pixels are never turned: the
// orientation is applied to the reduced copies the window shows and renders from, and to the
// mapping of the crop between what is shown and the picture the right way up.
#pragma once

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Mirrored left to right first (when Mirrored), then turned clockwise by QuarterTurns.
struct ToxPictureOrientation {
  int QuarterTurns = 0;  // 0 to 3
  bool Mirrored = false;

  ToxPictureOrientation TurnedRight() const;
  ToxPictureOrientation TurnedLeft() const;
  // Mirrored as shown: left to right, or top to bottom.
  ToxPictureOrientation MirroredLeftRight() const;
  ToxPictureOrientation MirroredTopBottom() const;

  bool IsUpright() const { return QuarterTurns == 0 && !Mirrored; }
  // Width and height change places.
  bool SwapsSides() const { return QuarterTurns % 2 != 0; }
  bool operator==(const ToxPictureOrientation&) const = default;
};

// The size shown for a picture of Upright size (X width, Y height).
ToxPoint OrientedSize(ToxPoint upright, ToxPictureOrientation orientation);

// A rectangle of the upright picture of size Upright as it lies in the picture shown, and back.
ToxRect OrientRect(const ToxRect& rect, ToxPoint upright, ToxPictureOrientation orientation);
ToxRect UprightRect(const ToxRect& rect, ToxPoint upright, ToxPictureOrientation orientation);

// Upright's pixels as shown, into Shown.
void OrientBitmap(const ToxBitmap& upright, ToxPictureOrientation orientation, ToxBitmap& shown);

}  // namespace oxbow
