/*
 * Makes QImage views over a bitmap's premultiplied RGBA rows of Width × 4 bytes: the writable view
 * is cached as the handle; each read-only view is fresh.
 */
#include "oxbow/backend/ox_qt_bitmap_image.h"

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

QImage& BitmapTargetImage(ToxBitmap& bitmap) {
  // Only the first call makes the image, so every painter shares one.
  if (!bitmap.Handle()) {
    auto* image = new QImage(bitmap.Bits(), bitmap.Width(), bitmap.Height(),
                             qsizetype{bitmap.Width()} * 4, QImage::Format_RGBA8888_Premultiplied);
    image->setDotsPerMeterX(kDotsPerMeter72Dpi);
    image->setDotsPerMeterY(kDotsPerMeter72Dpi);
    bitmap.SetHandle(image);
    bitmap.OnDestroyHandle = [](ToxBitmap& b) {
      delete static_cast<QImage*>(b.Handle());
      b.SetHandle(nullptr);
    };
  }
  return *static_cast<QImage*>(bitmap.Handle());
}

QImage BitmapSourceImage(const ToxBitmap& bitmap) {
  return QImage(bitmap.Bits(), bitmap.Width(), bitmap.Height(), qsizetype{bitmap.Width()} * 4,
                QImage::Format_RGBA8888_Premultiplied);
}

}  // namespace oxbow
