// Moves pixels between QImage and the decoded-image type, and scales them down smoothly.
#pragma once

#include <QColorSpace>
#include <QImage>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// Converts Image to premultiplied R, G, B, A and copies it row by row; false for a null image.
bool CopyFromQImage(QImage image, ToxDecodedImage& out);

// Brings Image, whose colour the profile embedded in its file describes (as Qt read it into
// Space), to sRGB in place; an invalid Space (no profile) is taken as sRGB already. False when
// the conversion fails, leaving Image as it was.
bool ConvertToSrgb(const QColorSpace& space, ToxDecodedImage& image);

// A QImage that borrows Image's pixels; valid while Image lives unchanged.
QImage BorrowAsQImage(const ToxDecodedImage& image);

// The largest size inside MaxWidth × MaxHeight with the aspect ratio of Width × Height, never
// larger than Width × Height and at least 1 × 1; false when the box is empty.
bool FitInside(int width, int height, int maxWidth, int maxHeight, int& fitWidth, int& fitHeight);

// Area-averaged scaling of Source to Width × Height.
bool ScaleSmooth(ToxDecodedImage source, int width, int height, ToxDecodedImage& out);

}  // namespace oxbow
