#include "oxbow/backend/ox_qt_image_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

#include "oxbow/backend/ox_qt_image_convert.h"
#include "oxbow/codecs/ox_ico_directory.h"
#include "oxbow/codecs/ox_orientation.h"
#include "oxbow/codecs/ox_pixel_alpha.h"
#include "oxbow/codecs/ox_png_chunks.h"

namespace oxbow {
namespace {

static_assert(std::endian::native == std::endian::little, "32-bit Qt formats are read as bytes");

const char* QtFormatName(ToxImageFormat format) {
  switch (format) {
    case ToxImageFormat::Png:
      return "png";
    case ToxImageFormat::Jpeg:
      return "jpeg";
    case ToxImageFormat::Gif:
      return "gif";
    case ToxImageFormat::Bmp:
      return "bmp";
    case ToxImageFormat::Tiff:
      return "tiff";
    case ToxImageFormat::Webp:
      return "webp";
    case ToxImageFormat::Ico:
      return "ico";
    default:
      return nullptr;
  }
}

// Qt's own allocation cap (128 MiB by default) would refuse large photos; our size limit is
// checked before every read, so Qt's is raised once to what that limit can need (8 bytes a
// pixel for 16-bit formats).
void RaiseQtAllocationLimit() {
  static std::once_flag once;
  std::call_once(
      once, [] { QImageReader::setAllocationLimit(int(kMaxImagePixels * 8 / (1024 * 1024))); });
}

// The orientation tag as Qt reports it: mirroring or flipping first, then a quarter turn.
int OrientationOf(QImageIOHandler::Transformations transformation) {
  switch (int(transformation)) {
    case QImageIOHandler::TransformationMirror:
      return 2;
    case QImageIOHandler::TransformationRotate180:
      return 3;
    case QImageIOHandler::TransformationFlip:
      return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
      return 5;
    case QImageIOHandler::TransformationRotate90:
      return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
      return 7;
    case QImageIOHandler::TransformationRotate270:
      return 8;
    default:
      return kOrientationUpright;
  }
}

// A reader over the caller's bytes, restricted to one format; orientation is applied by us.
class BorrowedReader {
 public:
  BorrowedReader(const uint8_t* data, size_t size, const char* format)
      : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))),
        buffer_(&bytes_) {
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setFormat(format);
    // The format is ours to name (we sniff it): Qt then loads that format's plugin alone
    // instead of asking every image plugin it has.
    reader_.setAutoDetectImageFormat(false);
    reader_.setDecideFormatFromContent(false);
    reader_.setAutoTransform(false);
  }
  QImageReader& reader() { return reader_; }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QImageReader reader_;
};

bool IsFourByteFormat(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGBX8888 ||
         format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied;
}

// Qt's reader takes no transparency mask from an icon's bitmaps: applied here.
void ApplyLargestIconMask(const uint8_t* data, size_t size, ToxDecodedImage& image) {
  ToxIcoEntry largest;
  if (ReadIcoDirectory(data, size, largest)) ApplyIcoMask(data, size, largest, image);
}

bool ReadHeader(const uint8_t* data, size_t size, ToxImageFormat format, BorrowedReader& in,
                ToxQtHeader& header) {
  // An icon file holds one picture at several sizes: the largest is read.
  ToxIcoEntry largest;
  if (format == ToxImageFormat::Ico &&
      (!ReadIcoDirectory(data, size, largest) || !in.reader().jumpToImage(largest.index)))
    return false;
  int orientation = kOrientationUpright;
  // Qt reads no orientation from PNG files; the walk finds it and refuses overlong chunks.
  if (format == ToxImageFormat::Png && !WalkPngChunks(data, size, orientation, &header.profiled))
    return false;
  QSize stored = in.reader().size();
  // Qt's BMP reader answers a top-down picture's negative height as its size, and then decodes
  // it the right way up at the positive one.
  if (format == ToxImageFormat::Bmp && stored.height() < 0 &&
      stored.height() > std::numeric_limits<int>::min())
    stored.setHeight(-stored.height());
  if (!stored.isValid() || stored.isEmpty()) return false;
  if (format == ToxImageFormat::Jpeg || format == ToxImageFormat::Tiff)
    orientation = OrientationOf(in.reader().transformation());
  const QImage::Format native = in.reader().imageFormat();
  header.storedWidth = stored.width();
  header.storedHeight = stored.height();
  header.orientation = orientation;
  // A four-byte image is decoded straight into the result; others are converted from a copy.
  header.bytesPerPixel = native == QImage::Format_Invalid ? 8
                         : IsFourByteFormat(native)
                             ? 0
                             : int((QImage::toPixelFormat(native).bitsPerPixel() + 7) / 8);
  return true;
}

template <class Convert>
void ForEachPixel(uint8_t* pixels, size_t count, Convert convert) {
  for (uint8_t* p = pixels; p != pixels + count * 4; p += 4) convert(p);
}

// The four-byte formats to premultiplied R, G, B, A bytes, in place.
void ToPremultipliedRgba(uint8_t* pixels, size_t count, QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:  // B, G, R, unused
      return ForEachPixel(pixels, count, [](uint8_t* p) {
        std::swap(p[0], p[2]);
        p[3] = 255;
      });
    case QImage::Format_ARGB32:  // B, G, R, A
      return ForEachPixel(pixels, count,
                          [](uint8_t* p) { StorePremultiplied(p, p[2], p[1], p[0], p[3]); });
    case QImage::Format_ARGB32_Premultiplied:
      return ForEachPixel(pixels, count, [](uint8_t* p) { std::swap(p[0], p[2]); });
    case QImage::Format_RGBX8888:
      return ForEachPixel(pixels, count, [](uint8_t* p) { p[3] = 255; });
    case QImage::Format_RGBA8888:
      return ForEachPixel(pixels, count,
                          [](uint8_t* p) { StorePremultiplied(p, p[0], p[1], p[2], p[3]); });
    default:  // already premultiplied R, G, B, A
      return;
  }
}

// Decodes into memory filled with zeros first: Qt's readers write into an image of the size
// and format they would make, and some leave pixels unwritten (a file that ends early, runs
// that skip pixels). A 32-bit image is decoded straight into Out's pixels. Space is the
// colour space the file declares.
bool ReadZeroFilled(BorrowedReader& in, int width, int height, ToxDecodedImage& out,
                    QColorSpace& space) {
  const QImage::Format native = in.reader().imageFormat();
  if (IsFourByteFormat(native)) {
    ToxDecodedImage decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.pixels.assign(size_t(width) * size_t(height) * 4, 0);
    QImage image(decoded.pixels.data(), width, height, qsizetype(width) * 4, native);
    if (!in.reader().read(&image)) return false;
    space = image.colorSpace();
    if (image.constBits() != decoded.pixels.data() || image.format() != native)
      return CopyFromQImage(std::move(image), out);
    ToPremultipliedRgba(decoded.pixels.data(), size_t(width) * size_t(height), native);
    out = std::move(decoded);
    return true;
  }
  QImage image;
  if (native != QImage::Format_Invalid) {
    image = QImage(width, height, native);
    if (image.isNull()) return false;
    image.fill(0);
  }
  if (!in.reader().read(&image)) return false;
  space = image.colorSpace();
  return CopyFromQImage(std::move(image), out);
}

}  // namespace

bool ReadHeaderWithQt(const uint8_t* data, size_t size, ToxImageFormat format,
                      ToxQtHeader& header) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  BorrowedReader in(data, size, name);
  return ReadHeader(data, size, format, in, header);
}

bool ReadSizeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int& width,
                    int& height) {
  ToxQtHeader header;
  if (!ReadHeaderWithQt(data, size, format, header)) return false;
  const bool swap = OrientationSwapsSides(header.orientation);
  width = swap ? header.storedHeight : header.storedWidth;
  height = swap ? header.storedWidth : header.storedHeight;
  return true;
}

bool DecodeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, ToxDecodedImage& out) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  RaiseQtAllocationLimit();
  BorrowedReader in(data, size, name);
  ToxQtHeader header;
  if (!ReadHeader(data, size, format, in, header) ||
      !ImageSizeAllowed(header.storedWidth, header.storedHeight))
    return false;
  ToxDecodedImage decoded;
  QColorSpace space;
  if (!ReadZeroFilled(in, header.storedWidth, header.storedHeight, decoded, space) ||
      !ConvertToSrgb(header.profiled ? space : QColorSpace(), decoded))
    return false;
  if (format == ToxImageFormat::Ico) ApplyLargestIconMask(data, size, decoded);
  ApplyOrientation(decoded, header.orientation);
  out = std::move(decoded);
  return true;
}

bool DecodeThumbnailWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int maxWidth,
                           int maxHeight, ToxDecodedImage& out) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  RaiseQtAllocationLimit();
  BorrowedReader in(data, size, name);
  ToxQtHeader header;
  if (!ReadHeader(data, size, format, in, header) ||
      !ImageSizeAllowed(header.storedWidth, header.storedHeight))
    return false;
  const bool swap = OrientationSwapsSides(header.orientation);
  int fitWidth = 0, fitHeight = 0;
  if (!FitInside(swap ? header.storedHeight : header.storedWidth,
                 swap ? header.storedWidth : header.storedHeight, maxWidth, maxHeight, fitWidth,
                 fitHeight))
    return false;
  ToxDecodedImage decoded;
  QColorSpace space;
  if (format == ToxImageFormat::Jpeg) {
    // The JPEG reader decodes at 1/2, 1/4 or 1/8 scale to at least this size (as stored) and
    // scales the rest smoothly (smooth scaling needs a quality of 50 or more). It writes every
    // row it makes.
    in.reader().setScaledSize(swap ? QSize(fitHeight, fitWidth) : QSize(fitWidth, fitHeight));
    in.reader().setQuality(100);
    QImage image;
    if (!in.reader().read(&image)) return false;
    space = image.colorSpace();
    if (!CopyFromQImage(std::move(image), decoded)) return false;
  } else if (!ReadZeroFilled(in, header.storedWidth, header.storedHeight, decoded, space)) {
    return false;
  }
  if (format == ToxImageFormat::Ico) ApplyLargestIconMask(data, size, decoded);
  ApplyOrientation(decoded, header.orientation);
  // The colour is converted last, in the thumbnail: far cheaper than in the whole picture.
  ToxDecodedImage scaled;
  if (!ScaleSmooth(std::move(decoded), fitWidth, fitHeight, scaled) ||
      !ConvertToSrgb(header.profiled ? space : QColorSpace(), scaled))
    return false;
  out = std::move(scaled);
  return true;
}

}  // namespace oxbow
