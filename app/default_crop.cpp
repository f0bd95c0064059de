#include "app/default_crop.h"

#include <algorithm>

namespace oxbow {

ToxRect DefaultCrop(float width, float height) {
  // RectFit leaves the square untouched for an empty picture; a crop larger than nothing is
  // never wanted.
  if (!(width > 0 && height > 0)) return {};
  const ToxRect picture{0, 0, width, height};
  ToxRect square{0, 0, 256, 256};
  if (RectFit(square, picture) < 1) {
    // RectFit never enlarges, so a square that fits already is redone from the longer side,
    // which it then shrinks to the shorter one.
    const float side = std::max(width, height);
    square = {0, 0, side, side};
    RectFit(square, picture);
  }
  return square;
}

}  // namespace oxbow
