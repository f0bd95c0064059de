// QImage views over a bitmap's own pixel block (premultiplied R, G, B, A): no pixels are copied.
#pragma once

#include <QImage>

namespace oxbow {

class ToxBitmap;

// Images over bitmaps are 72 dpi, so a font of N points is N pixels high, as the canvas expects.
inline constexpr int kDotsPerMeter72Dpi = 2835;

// The bitmap's native handle: a QImage over its pixels, made on first need and released through
// the bitmap's OnDestroyHandle when the pixels go away. Never copy it: a copy would detach the
// painter's writes from the bitmap.
QImage& BitmapTargetImage(ToxBitmap& bitmap);

// A read-only QImage over the bitmap's pixels, valid while the bitmap keeps them.
QImage BitmapSourceImage(const ToxBitmap& bitmap);

}  // namespace oxbow
