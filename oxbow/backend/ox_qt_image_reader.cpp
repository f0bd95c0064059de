#include "oxbow/backend/ox_qt_image_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <mutex>

#include "oxbow/backend/ox_qt_image_convert.h"

namespace oxbow {
namespace {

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
    case ToxImageFormat::Tga:
      return "tga";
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

// A reader over the caller's bytes, restricted to one format.
class BorrowedReader {
 public:
  BorrowedReader(const uint8_t* data, size_t size, const char* format)
      : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))),
        buffer_(&bytes_) {
    buffer_.open(QIODevice::ReadOnly);
    reader_.setDevice(&buffer_);
    reader_.setFormat(format);
    reader_.setDecideFormatFromContent(false);
    reader_.setAutoTransform(false);
  }
  QImageReader& reader() { return reader_; }

  // The declared size when it is within the limit.
  bool Size(int& width, int& height) {
    const QSize size = reader_.size();
    if (!size.isValid() || !ImageSizeAllowed(size.width(), size.height())) return false;
    width = size.width();
    height = size.height();
    return true;
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  QImageReader reader_;
};

}  // namespace

bool ReadSizeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int& width,
                    int& height) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  BorrowedReader in(data, size, name);
  return in.Size(width, height);
}

bool DecodeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, ToxDecodedImage& out) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  RaiseQtAllocationLimit();
  BorrowedReader in(data, size, name);
  int width = 0, height = 0;
  if (!in.Size(width, height)) return false;
  QImage image;
  if (!in.reader().read(&image)) return false;
  return CopyFromQImage(std::move(image), out);
}

bool DecodeThumbnailWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int maxWidth,
                           int maxHeight, ToxDecodedImage& out) {
  const char* name = QtFormatName(format);
  if (!name || size == 0) return false;
  RaiseQtAllocationLimit();
  BorrowedReader in(data, size, name);
  int width = 0, height = 0, fitWidth = 0, fitHeight = 0;
  if (!in.Size(width, height) ||
      !FitInside(width, height, maxWidth, maxHeight, fitWidth, fitHeight))
    return false;
  if (format == ToxImageFormat::Jpeg) {
    // The JPEG reader decodes at 1/2, 1/4 or 1/8 scale to at least this size and scales the
    // rest smoothly (smooth scaling needs a quality of 50 or more).
    in.reader().setScaledSize(QSize(fitWidth, fitHeight));
    in.reader().setQuality(100);
  }
  QImage image;
  ToxDecodedImage decoded;
  if (!in.reader().read(&image) || !CopyFromQImage(std::move(image), decoded)) return false;
  return ScaleSmooth(std::move(decoded), fitWidth, fitHeight, out);
}

}  // namespace oxbow
