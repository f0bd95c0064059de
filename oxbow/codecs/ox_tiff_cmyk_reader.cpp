#include "oxbow/codecs/ox_tiff_cmyk_reader.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "oxbow/codecs/ox_orientation.h"

namespace oxbow {
namespace {

// The bytes libtiff reads, as a file it cannot write.
struct MemoryFile {
  const uint8_t* data;
  toff_t size;
  toff_t at = 0;
};

tmsize_t ReadMemory(thandle_t handle, void* buffer, tmsize_t count) {
  auto* file = static_cast<MemoryFile*>(handle);
  if (count < 0) return -1;
  const toff_t left = file->at < file->size ? file->size - file->at : 0;
  const toff_t n = std::min<toff_t>(left, static_cast<toff_t>(count));
  std::memcpy(buffer, file->data + file->at, n);
  file->at += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t WriteNothing(thandle_t, void*, tmsize_t) {
  return -1;
}

toff_t SeekMemory(thandle_t handle, toff_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(handle);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = file->at;
  if (whence == SEEK_END) base = file->size;
  file->at = base + offset;
  return file->at;
}

int CloseNothing(thandle_t) {
  return 0;
}

toff_t SizeOfMemory(thandle_t handle) {
  return static_cast<MemoryFile*>(handle)->size;
}

int MapNothing(thandle_t, void**, toff_t*) {
  return 0;
}

void UnmapNothing(thandle_t, void*, toff_t) {}

// Handled, so libtiff does not pass it on to its process-wide handler.
int Quiet(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

// No single buffer libtiff makes for a picture within the size limit needs more.
constexpr tmsize_t kMaxSingleAllocation = tmsize_t{1} << 30;

struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffClose>;

TiffHandle Open(MemoryFile& file) {
  SilenceLibtiffMessages();
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
  // "m": never map the bytes, they are in memory already.
  TIFF* tiff = TIFFClientOpenExt("picture", "rm", &file, ReadMemory, WriteNothing, SeekMemory,
                                 CloseNothing, SizeOfMemory, MapNothing, UnmapNothing, options);
  TIFFOpenOptionsFree(options);
  return TiffHandle(tiff);
}

struct Layout {
  uint32_t width = 0, height = 0;
  uint16_t bits = 0, samples = 0, planar = PLANARCONFIG_CONTIG;
  int alpha = -1;  // index of the alpha sample, if any
  bool associated = false;
  int orientation = kOrientationUpright;
};

bool ReadLayout(TIFF* tiff, Layout& layout) {
  uint16_t photometric = 0, inks = INKSET_CMYK;
  if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) ||
      photometric != PHOTOMETRIC_SEPARATED)
    return false;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_INKSET, &inks);
  uint16_t extraCount = 0;
  uint16_t* extras = nullptr;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extras);
  uint16_t orientation = ORIENTATION_TOPLEFT;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
  if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout.width) ||
      !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout.height))
    return false;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout.bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &layout.planar);
  // Four inks and at most a few extra samples (alpha, spot masks).
  if (inks != INKSET_CMYK || layout.samples < 4 || layout.samples > 8 ||
      layout.samples - extraCount != 4 || (layout.bits != 8 && layout.bits != 16))
    return false;
  for (uint16_t i = 0; i < extraCount; ++i)
    if (extras[i] == EXTRASAMPLE_ASSOCALPHA || extras[i] == EXTRASAMPLE_UNASSALPHA) {
      layout.alpha = 4 + i;
      layout.associated = extras[i] == EXTRASAMPLE_ASSOCALPHA;
      break;
    }
  layout.orientation = orientation >= 1 && orientation <= 8 ? orientation : kOrientationUpright;
  return layout.width > 0 && layout.height > 0;
}

// Sample S of pixel X in a row of one plane or of all samples, scaled to 0 … 1.
class Row {
 public:
  explicit Row(const Layout& layout) : layout_(layout) {}
  double Sample(const std::vector<uint8_t>& bytes, uint32_t x, int s, bool planar) const {
    const size_t index = planar ? x : size_t(x) * layout_.samples + size_t(s);
    if (layout_.bits == 8) return bytes[index] / 255.0;
    uint16_t value = 0;
    std::memcpy(&value, &bytes[index * 2], 2);
    return value / 65535.0;
  }

 private:
  const Layout& layout_;
};

uint8_t Byte(double value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
}

// One picture row from the samples C, M, Y, K and alpha (1 when there is none).
void PutPixel(const double (&ink)[5], bool associated, uint8_t* pixel) {
  const double alpha = ink[4];
  double c = ink[0], m = ink[1], y = ink[2], k = ink[3];
  if (associated && alpha > 0) {
    c /= alpha;
    m /= alpha;
    y /= alpha;
    k /= alpha;
  }
  const double white = 1 - std::min(k, 1.0);
  pixel[0] = Byte((1 - std::min(c, 1.0)) * white * alpha);
  pixel[1] = Byte((1 - std::min(m, 1.0)) * white * alpha);
  pixel[2] = Byte((1 - std::min(y, 1.0)) * white * alpha);
  pixel[3] = Byte(alpha);
}

bool ReadRows(TIFF* tiff, const Layout& layout, ToxDecodedImage& image) {
  const Row row(layout);
  const bool separate = layout.planar == PLANARCONFIG_SEPARATE;
  const int planes = separate ? layout.samples : 1;
  // Whole bytes per sample, so a row is exactly its samples.
  const size_t lineBytes =
      size_t(layout.width) * (layout.bits / 8) * (separate ? 1 : layout.samples);
  if (TIFFScanlineSize(tiff) != tmsize_t(lineBytes)) return false;
  const std::vector<uint8_t> line(lineBytes);
  std::vector<std::vector<uint8_t>> lines(static_cast<size_t>(planes), line);
  for (uint32_t y = 0; y < layout.height; ++y) {
    for (int plane = 0; plane < planes; ++plane)
      if (TIFFReadScanline(tiff, lines[size_t(plane)].data(), y, uint16_t(plane)) < 0) return false;
    uint8_t* pixel = &image.pixels[size_t(y) * layout.width * 4];
    for (uint32_t x = 0; x < layout.width; ++x, pixel += 4) {
      double ink[5] = {0, 0, 0, 0, 1};
      for (int s = 0; s < 4; ++s)
        ink[s] = row.Sample(lines[separate ? size_t(s) : 0], x, s, separate);
      if (layout.alpha >= 0)
        ink[4] = row.Sample(lines[separate ? size_t(layout.alpha) : 0], x, layout.alpha, separate);
      PutPixel(ink, layout.associated, pixel);
    }
  }
  return true;
}

}  // namespace

void SilenceLibtiffMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
  });
}

bool ReadCmykTiffHeader(const uint8_t* data, size_t size, int& width, int& height,
                        int& orientation) {
  MemoryFile file{data, size};
  const TiffHandle tiff = Open(file);
  Layout layout;
  if (!tiff || !ReadLayout(tiff.get(), layout) || layout.width > uint32_t(INT32_MAX) ||
      layout.height > uint32_t(INT32_MAX))
    return false;
  width = int(layout.width);
  height = int(layout.height);
  orientation = layout.orientation;
  return true;
}

bool DecodeCmykTiff(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  MemoryFile file{data, size};
  const TiffHandle tiff = Open(file);
  Layout layout;
  if (!tiff || !ReadLayout(tiff.get(), layout) || !ImageSizeAllowed(layout.width, layout.height))
    return false;
  // Tiles hold no scanlines; none of the writers in use make tiled CMYK.
  if (TIFFIsTiled(tiff.get())) return false;
  ToxDecodedImage image;
  image.width = int(layout.width);
  image.height = int(layout.height);
  image.pixels.assign(size_t(layout.width) * layout.height * 4, 0);
  if (!ReadRows(tiff.get(), layout, image)) return false;
  ApplyOrientation(image, layout.orientation);
  out = std::move(image);
  return true;
}

}  // namespace oxbow
