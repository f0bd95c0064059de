#include "oxbow/backend/ox_image_decoder.h"

#include <QFile>

#include "oxbow/backend/ox_qt_image_convert.h"
#include "oxbow/backend/ox_qt_image_reader.h"
#include "oxbow/codecs/ox_icns_reader.h"
#include "oxbow/codecs/ox_image_format.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "oxbow/codecs/ox_psd_reader.h"
#include "oxbow/codecs/ox_tga_reader.h"

namespace oxbow {
namespace {

// Qt reads the PNG elements of icon family files.
class ToxQtPngReader final : public IoxPngReader {
 public:
  bool Decode(const uint8_t* data, size_t size, ToxDecodedImage& out) const override {
    return DecodeWithQt(data, size, ToxImageFormat::Png, out);
  }
  bool ReadSize(const uint8_t* data, size_t size, int& width, int& height) const override {
    return ReadSizeWithQt(data, size, ToxImageFormat::Png, width, height);
  }
};

// A file's bytes, mapped rather than read so that a size query touches only the header.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& path)
      : file_(QFile::decodeName(path.native().c_str())) {
    if (!file_.open(QIODevice::ReadOnly) || file_.size() <= 0) return;
    data_ = file_.map(0, file_.size());
    if (data_) size_ = size_t(file_.size());
  }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool ok() const { return data_ != nullptr; }

 private:
  QFile file_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace

bool DecodeImageData(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  if (!data || size == 0) return false;
  const ToxImageFormat format = SniffImageFormat(data, size);
  switch (format) {
    case ToxImageFormat::Unknown:
      return false;
    case ToxImageFormat::Psd:
      return DecodePsd(data, size, out);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
      return DecodeJp2(data, size, out);
    case ToxImageFormat::Icns:
      return DecodeIcns(data, size, ToxQtPngReader(), out);
    case ToxImageFormat::Tga:
      return DecodeTga(data, size, out);
    default:
      return DecodeWithQt(data, size, format, out);
  }
}

bool DecodeImageFile(const std::filesystem::path& path, ToxDecodedImage& out) {
  const MappedFile file(path);
  return file.ok() && DecodeImageData(file.data(), file.size(), out);
}

bool DecodeThumbnail(const std::filesystem::path& path, int maxWidth, int maxHeight,
                     ToxDecodedImage& out) {
  const MappedFile file(path);
  if (!file.ok() || maxWidth <= 0 || maxHeight <= 0) return false;
  const ToxImageFormat format = SniffImageFormat(file.data(), file.size());
  switch (format) {
    case ToxImageFormat::Unknown:
      return false;
    case ToxImageFormat::Psd:
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
    case ToxImageFormat::Icns:
    case ToxImageFormat::Tga: {
      ToxDecodedImage full;
      int width = 0, height = 0;
      return DecodeImageData(file.data(), file.size(), full) &&
             FitInside(full.width, full.height, maxWidth, maxHeight, width, height) &&
             ScaleSmooth(std::move(full), width, height, out);
    }
    default:
      return DecodeThumbnailWithQt(file.data(), file.size(), format, maxWidth, maxHeight, out);
  }
}

bool ReadImageSize(const std::filesystem::path& path, int& width, int& height) {
  const MappedFile file(path);
  if (!file.ok()) return false;
  const ToxImageFormat format = SniffImageFormat(file.data(), file.size());
  switch (format) {
    case ToxImageFormat::Unknown:
      return false;
    case ToxImageFormat::Psd:
      return ReadPsdSize(file.data(), file.size(), width, height);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
      return ReadJp2Size(file.data(), file.size(), width, height);
    case ToxImageFormat::Icns:
      return ReadIcnsSize(file.data(), file.size(), ToxQtPngReader(), width, height);
    case ToxImageFormat::Tga:
      return ReadTgaSize(file.data(), file.size(), width, height);
    default:
      return ReadSizeWithQt(file.data(), file.size(), format, width, height);
  }
}

}  // namespace oxbow
