// The pixels an icon encoder writes for one image size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// Source as a new Size × Size bitmap: a copy when the sizes match, otherwise scaled (not
// keeping the aspect ratio) by averaging the covered source area, so large reductions keep
// every source pixel's share.
std::unique_ptr<ToxBitmap> MakeWorkingBitmap(const ToxBitmap& source, int size);

// The bitmap's pixels as straight R, G, B, A bytes, top row first: icon readers take colour
// without the alpha multiplied in.
std::vector<uint8_t> StraightPixels(const ToxBitmap& bitmap);

}  // namespace oxbow
