/*
 * Moves pixels between QImage and the decoded-image type, whose rows are packed tightly as
 * premultiplied R, G, B, A bytes. ConvertToSrgb and ScaleSmooth both wrap the decoded pixels with
 * BorrowAsQImage, let Qt make a new image, and bring it back through CopyFromQImage; FitInside
 * picks the size ScaleSmooth is given.
 */
#include "oxbow/backend/ox_qt_image_convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace oxbow {

bool CopyFromQImage(QImage image, ToxDecodedImage& out) {
  if (image.isNull() || !ImageSizeAllowed(image.width(), image.height())) return false;
  image.convertTo(QImage::Format_RGBA8888_Premultiplied);
  // Checked again because the conversion can fail, leaving a null image or another format.
  if (image.isNull() || image.format() != QImage::Format_RGBA8888_Premultiplied) return false;
  ToxDecodedImage decoded;
  decoded.width = image.width();
  decoded.height = image.height();
  const size_t rowBytes = size_t(decoded.width) * 4;
  decoded.pixels.resize(rowBytes * size_t(decoded.height));
  // Copied row by row since a QImage row may span more bytes than width times four.
  for (int y = 0; y < decoded.height; ++y)
    std::memcpy(decoded.pixels.data() + rowBytes * size_t(y), image.constScanLine(y), rowBytes);
  // Out is replaced only on success.
  out = std::move(decoded);
  return true;
}

bool ConvertToSrgb(const QColorSpace& space, ToxDecodedImage& image) {
  if (!space.isValid() || space == QColorSpace::SRgb) return true;
  QImage converted = BorrowAsQImage(image);  // copied on the first change
  converted.setColorSpace(space);
  converted.convertToColorSpace(QColorSpace::SRgb);
  return CopyFromQImage(std::move(converted), image);
}

QImage BorrowAsQImage(const ToxDecodedImage& image) {
  return QImage(image.pixels.data(), image.width, image.height, qsizetype(image.width) * 4,
                QImage::Format_RGBA8888_Premultiplied);
}

bool FitInside(int width, int height, int maxWidth, int maxHeight, int& fitWidth, int& fitHeight) {
  if (width <= 0 || height <= 0 || maxWidth <= 0 || maxHeight <= 0) return false;
  if (width <= maxWidth && height <= maxHeight) {
    fitWidth = width;
    fitHeight = height;
    return true;
  }
  // The smaller ratio bounds both sides: 4000 × 3000 into 400 × 400 gives 0.1, so 400 × 300; the
  // clamp keeps 10000 × 1 into 100 × 100 at 100 × 1 instead of zero height.
  const double scale = std::min(double(maxWidth) / width, double(maxHeight) / height);
  fitWidth = std::clamp(int(std::lround(width * scale)), 1, maxWidth);
  fitHeight = std::clamp(int(std::lround(height * scale)), 1, maxHeight);
  return true;
}

bool ScaleSmooth(ToxDecodedImage source, int width, int height, ToxDecodedImage& out) {
  // Same size: the source is moved out unscaled.
  if (width == source.width && height == source.height) {
    out = std::move(source);
    return true;
  }
  return CopyFromQImage(
      BorrowAsQImage(source).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
      out);
}

}  // namespace oxbow
