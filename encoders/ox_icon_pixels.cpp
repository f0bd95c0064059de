/*
 * Prepares pixels for the icon encoders: MakeWorkingBitmap returns a size × size bitmap, either
 * copied or reduced by area, and StraightPixels undoes the alpha multiplication into R, G, B, A
 * bytes.
 */
#include "encoders/ox_icon_pixels.h"

#include <cstring>

#include "oxbow/drawing/ox_bitmap_reduce.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

std::unique_ptr<ToxBitmap> MakeWorkingBitmap(const ToxBitmap& source, int size) {
  if (source.Width() != size || source.Height() != size)
    return ReduceBitmapArea(source, MakeRect(0, 0, source.Width(), source.Height()), size, size);
  auto target = std::make_unique<ToxBitmap>(size, size);
  // With matching sizes the source holds exactly size × size pixels of four bytes each.
  std::memcpy(target->Bits(), source.Bits(), size_t(size) * size * 4);
  return target;
}

std::vector<uint8_t> StraightPixels(const ToxBitmap& bitmap) {
  const size_t count = size_t(bitmap.Width()) * bitmap.Height();
  std::vector<uint8_t> pixels(count * 4);
  const uint8_t* in = bitmap.Bits();
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = in + i * 4;
    // The unpremultiplied colour is read as a packed word with alpha in the top byte, then red,
    // green and blue, and the shifts lay it out as R, G, B, A.
    const ToxColor color = UnpremultiplyColor(MakeColor(p[0], p[1], p[2], p[3]));
    uint8_t* out = &pixels[i * 4];
    out[0] = uint8_t(color >> 16);
    out[1] = uint8_t(color >> 8);
    out[2] = uint8_t(color);
    out[3] = uint8_t(color >> 24);
  }
  return pixels;
}

}  // namespace oxbow
