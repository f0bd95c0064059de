#include "oxbow/backend/ox_image_encoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <string>

#include "oxbow/backend/ox_qt_image_convert.h"
#include "oxbow/codecs/ox_bmp_writer.h"
#include "oxbow/codecs/ox_gif_writer.h"
#include "oxbow/codecs/ox_jp2_codec.h"

namespace oxbow {
namespace {

enum class OutputFormat { Unknown, Png, Jpeg, Jp2, Bmp, Tiff, Gif };

OutputFormat ParseFormat(std::string_view text) {
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  std::string name(text);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  if (name == "png") return OutputFormat::Png;
  if (name == "jpg" || name == "jpeg") return OutputFormat::Jpeg;
  if (name == "jp2") return OutputFormat::Jp2;
  if (name == "bmp") return OutputFormat::Bmp;
  if (name == "tif" || name == "tiff") return OutputFormat::Tiff;
  if (name == "gif") return OutputFormat::Gif;
  return OutputFormat::Unknown;
}

// Qt writes these; a name that Qt does not offer here fails the write.
const char* QtWriterName(OutputFormat format) {
  switch (format) {
    case OutputFormat::Png:
      return "png";
    case OutputFormat::Jpeg:
      return "jpeg";
    case OutputFormat::Tiff:
      return "tiff";
    default:
      return nullptr;
  }
}

// Our own writers: Qt has no GIF or JPEG 2000 encoder, and its BMP writer drops alpha.
using OwnEncoder = bool (*)(const ToxDecodedImage&, std::vector<uint8_t>&);

OwnEncoder OwnEncoderFor(OutputFormat format) {
  switch (format) {
    case OutputFormat::Jp2:
      return EncodeJp2;
    case OutputFormat::Gif:
      return EncodeGif;
    case OutputFormat::Bmp:
      return EncodeBmp;
    default:
      return nullptr;
  }
}

bool CanWrite(OutputFormat format) {
  const char* name = QtWriterName(format);
  if (OwnEncoderFor(format)) return true;
  if (!name) return false;
  // Asking one writer loads at most the plugin of its format; listing the supported formats
  // would load every image plugin Qt has.
  QBuffer probe;
  probe.open(QIODevice::WriteOnly);
  return QImageWriter(&probe, name).canWrite();
}

bool Valid(const ToxDecodedImage& image) {
  return ImageSizeAllowed(image.width, image.height) &&
         image.pixels.size() == size_t(image.width) * size_t(image.height) * 4;
}

// Qt's PNG writer maps 0..100 onto zlib levels as value × 9 / 91: 41 is level 4. On a 256 icon
// drawn from a photo, level 4 wrote the same bytes as the default level 6 in a third of the
// time (12 ms against 42); level 1 was faster still but 20 % larger.
constexpr int kPngCompression = 41;

// Encodes Image into Device, which is open for writing.
bool WriteTo(QIODevice& device, const ToxDecodedImage& image, OutputFormat format, int quality) {
  if (!Valid(image)) return false;
  if (const OwnEncoder encode = OwnEncoderFor(format)) {
    std::vector<uint8_t> bytes;
    return encode(image, bytes) && device.write(reinterpret_cast<const char*>(bytes.data()),
                                                qint64(bytes.size())) == qint64(bytes.size());
  }
  if (!CanWrite(format)) return false;
  // Writers take straight colour; JPEG has no alpha and keeps the colour as composed on black.
  const QImage source = BorrowAsQImage(image).convertToFormat(
      format == OutputFormat::Jpeg ? QImage::Format_RGB32 : QImage::Format_RGBA8888);
  QImageWriter writer(&device, QtWriterName(format));
  if (format == OutputFormat::Jpeg && quality >= 0) writer.setQuality(std::min(quality, 100));
  if (format == OutputFormat::Png) writer.setCompression(kPngCompression);
  return !source.isNull() && writer.write(source);
}

}  // namespace

bool EncodeImageData(const ToxDecodedImage& image, std::vector<uint8_t>& out,
                     std::string_view formatOrExtension, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!WriteTo(buffer, image, ParseFormat(formatOrExtension), quality)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

bool EncodeImageFile(const ToxDecodedImage& image, const std::filesystem::path& path,
                     std::string_view formatOrExtension, int quality) {
  const OutputFormat format = ParseFormat(formatOrExtension);
  if (!CanWrite(format) || !Valid(image)) return false;
  QSaveFile file(QFile::decodeName(path.native().c_str()));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!WriteTo(file, image, format, quality)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace oxbow
