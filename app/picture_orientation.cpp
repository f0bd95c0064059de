#include "app/picture_orientation.h"

#include <algorithm>
#include <utility>

namespace oxbow {

namespace {

int Wrapped(int turns) {
  return ((turns % 4) + 4) % 4;
}

// A point of a picture of size (W, H) mirrored left to right.
ToxPoint Mirror(ToxPoint p, ToxPoint size) {
  return {size.X - p.X, p.Y};
}

// A point of a picture of size (W, H) turned clockwise once; the picture becomes H wide.
ToxPoint TurnRight(ToxPoint p, ToxPoint size) {
  return {size.Y - p.Y, p.X};
}

ToxPoint TurnLeft(ToxPoint p, ToxPoint size) {
  return {p.Y, size.X - p.X};
}

ToxRect Spanned(ToxPoint a, ToxPoint b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

}  // namespace

ToxPictureOrientation ToxPictureOrientation::TurnedRight() const {
  return {Wrapped(QuarterTurns + 1), Mirrored};
}

ToxPictureOrientation ToxPictureOrientation::TurnedLeft() const {
  return {Wrapped(QuarterTurns - 1), Mirrored};
}

// A mirror after q clockwise turns is the same as -q turns after a mirror.
ToxPictureOrientation ToxPictureOrientation::MirroredLeftRight() const {
  return {Wrapped(-QuarterTurns), !Mirrored};
}

// Top to bottom is left to right and a half turn.
ToxPictureOrientation ToxPictureOrientation::MirroredTopBottom() const {
  return {Wrapped(-QuarterTurns - 2), !Mirrored};
}

ToxPoint OrientedSize(ToxPoint upright, ToxPictureOrientation orientation) {
  return orientation.SwapsSides() ? ToxPoint{upright.Y, upright.X} : upright;
}

ToxRect OrientRect(const ToxRect& rect, ToxPoint upright, ToxPictureOrientation orientation) {
  ToxPoint a{rect.Left, rect.Top};
  ToxPoint b{rect.Right, rect.Bottom};
  ToxPoint size = upright;
  if (orientation.Mirrored) {
    a = Mirror(a, size);
    b = Mirror(b, size);
  }
  for (int i = 0; i < orientation.QuarterTurns; ++i) {
    a = TurnRight(a, size);
    b = TurnRight(b, size);
    std::swap(size.X, size.Y);
  }
  return Spanned(a, b);
}

ToxRect UprightRect(const ToxRect& rect, ToxPoint upright, ToxPictureOrientation orientation) {
  ToxPoint a{rect.Left, rect.Top};
  ToxPoint b{rect.Right, rect.Bottom};
  ToxPoint size = OrientedSize(upright, orientation);
  for (int i = 0; i < orientation.QuarterTurns; ++i) {
    a = TurnLeft(a, size);
    b = TurnLeft(b, size);
    std::swap(size.X, size.Y);
  }
  if (orientation.Mirrored) {
    a = Mirror(a, size);
    b = Mirror(b, size);
  }
  return Spanned(a, b);
}

void OrientBitmap(const ToxBitmap& upright, ToxPictureOrientation orientation, ToxBitmap& shown) {
  shown.Assign(upright);
  if (orientation.Mirrored) shown.FlipHorizontal();
  if (orientation.QuarterTurns != 0)
    shown.Rotate(90.0f * static_cast<float>(orientation.QuarterTurns));
}

}  // namespace oxbow
