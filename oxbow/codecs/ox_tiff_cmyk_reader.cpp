#include "oxbow/codecs/ox_tiff_cmyk_reader.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "oxbow/codecs/ox_colour_profile.h"
#include "oxbow/codecs/ox_orientation.h"
#include "oxbow/codecs/ox_pixel_alpha.h"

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
  // The embedded colour profile, held by libtiff while the file is open.
  const uint8_t* profile = nullptr;
  uint32_t profileSize = 0;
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
  void* profile = nullptr;
  if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &layout.profileSize, &profile) && profile)
    layout.profile = static_cast<const uint8_t*>(profile);
  else
    layout.profileSize = 0;
  return layout.width > 0 && layout.height > 0;
}

uint8_t Byte(double value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5);
}

// The inks C, M, Y, K of samples whose colour may be premultiplied by alpha (Ink[4]).
void Unassociate(double (&ink)[5], bool associated) {
  if (!associated || ink[4] <= 0) return;
  for (int s = 0; s < 4; ++s) ink[s] = std::min(ink[s] / ink[4], 1.0);
}

// One picture pixel from unassociated inks without a profile.
void PutPixel(const double (&ink)[5], uint8_t* pixel) {
  const double alpha = ink[4];
  const double c = ink[0], m = ink[1], y = ink[2], k = ink[3];
  const double white = 1 - std::min(k, 1.0);
  pixel[0] = Byte((1 - std::min(c, 1.0)) * white * alpha);
  pixel[1] = Byte((1 - std::min(m, 1.0)) * white * alpha);
  pixel[2] = Byte((1 - std::min(y, 1.0)) * white * alpha);
  pixel[3] = Byte(alpha);
}

// The samples of a strip of scanlines or of a tile: one buffer holding every sample of each
// pixel, or one buffer per sample (separate planes).
class Samples {
 public:
  Samples(const Layout& layout, size_t pixels)
      : layout_(layout),
        separate_(layout.planar == PLANARCONFIG_SEPARATE),
        pixelBytes_(size_t(layout.bits / 8) * (separate_ ? 1 : layout.samples)),
        planes_(separate_ ? layout.samples : 1, std::vector<uint8_t>(pixels * pixelBytes_)) {}

  // The bytes one plane of the buffer holds.
  size_t PlaneBytes() const { return planes_.front().size(); }
  int Planes() const { return int(planes_.size()); }
  uint8_t* Plane(int plane) { return planes_[size_t(plane)].data(); }

  // Count pixels of the buffer from pixel First on, converted from the inks into Pixels, through
  // Profile when there is one.
  void Put(size_t first, size_t count, const ToxCmykToSrgb* profile, uint8_t* pixels) {
    if (profile) {
      inks_.resize(count * 4);
      rgb_.resize(count * 3);
    }
    for (size_t i = 0; i < count; ++i) {
      double ink[5] = {0, 0, 0, 0, 1};
      for (int s = 0; s < 4; ++s) ink[s] = Sample(first + i, s);
      if (layout_.alpha >= 0) ink[4] = Sample(first + i, layout_.alpha);
      Unassociate(ink, layout_.associated);
      if (!profile) {
        PutPixel(ink, pixels + i * 4);
        continue;
      }
      for (int s = 0; s < 4; ++s) inks_[i * 4 + size_t(s)] = uint16_t(ink[s] * 65535.0 + 0.5);
      pixels[i * 4 + 3] = uint8_t(ink[4] * 255.0 + 0.5);
    }
    if (!profile) return;
    profile->Convert(inks_.data(), rgb_.data(), count);
    for (size_t i = 0; i < count; ++i)
      StorePremultiplied(pixels + i * 4, rgb_[i * 3], rgb_[i * 3 + 1], rgb_[i * 3 + 2],
                         pixels[i * 4 + 3]);
  }

 private:
  // Sample S of the pixel, scaled to 0 … 1.
  double Sample(size_t index, int s) const {
    const std::vector<uint8_t>& bytes = planes_[separate_ ? size_t(s) : 0];
    const size_t at = separate_ ? index : index * layout_.samples + size_t(s);
    if (layout_.bits == 8) return bytes[at] / 255.0;
    uint16_t value = 0;
    std::memcpy(&value, &bytes[at * 2], 2);
    return value / 65535.0;
  }

  const Layout& layout_;
  bool separate_;
  size_t pixelBytes_;
  std::vector<std::vector<uint8_t>> planes_;
  std::vector<uint16_t> inks_;  // a span's inks and their colour through a profile
  std::vector<uint8_t> rgb_;
};

bool ReadRows(TIFF* tiff, const Layout& layout, const ToxCmykToSrgb* profile,
              ToxDecodedImage& image) {
  Samples line(layout, layout.width);
  // Whole bytes per sample, so a row is exactly its samples.
  if (TIFFScanlineSize(tiff) != tmsize_t(line.PlaneBytes())) return false;
  for (uint32_t y = 0; y < layout.height; ++y) {
    for (int plane = 0; plane < line.Planes(); ++plane)
      if (TIFFReadScanline(tiff, line.Plane(plane), y, uint16_t(plane)) < 0) return false;
    line.Put(0, layout.width, profile, &image.pixels[size_t(y) * layout.width * 4]);
  }
  return true;
}

// Tiles no larger than this (all planes together) are read; writers make them a few hundred
// pixels a side.
constexpr size_t kMaxTileBytes = size_t{64} << 20;

bool ReadTiles(TIFF* tiff, const Layout& layout, const ToxCmykToSrgb* profile,
               ToxDecodedImage& image) {
  uint32_t tileWidth = 0, tileHeight = 0;
  if (!TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth) ||
      !TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight) || tileWidth == 0 || tileHeight == 0 ||
      uint64_t{tileWidth} * tileHeight * 2 * layout.samples > kMaxTileBytes)
    return false;
  Samples tile(layout, size_t(tileWidth) * tileHeight);
  if (TIFFTileSize(tiff) != tmsize_t(tile.PlaneBytes())) return false;
  for (uint32_t top = 0; top < layout.height; top += tileHeight)
    for (uint32_t left = 0; left < layout.width; left += tileWidth) {
      for (int plane = 0; plane < tile.Planes(); ++plane)
        if (TIFFReadTile(tiff, tile.Plane(plane), left, top, 0, uint16_t(plane)) < 0) return false;
      // Tiles on the right and bottom edges reach past the picture.
      const uint32_t width = std::min(tileWidth, layout.width - left);
      const uint32_t height = std::min(tileHeight, layout.height - top);
      for (uint32_t y = 0; y < height; ++y)
        tile.Put(size_t(y) * tileWidth, width, profile,
                 &image.pixels[(size_t(top + y) * layout.width + left) * 4]);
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
  ToxDecodedImage image;
  image.width = int(layout.width);
  image.height = int(layout.height);
  image.pixels.assign(size_t(layout.width) * layout.height * 4, 0);
  // Without a usable profile the inks are turned into light by the plain formula.
  const ToxCmykToSrgb converter(layout.profile, layout.profileSize);
  const ToxCmykToSrgb* profile = converter.Usable() ? &converter : nullptr;
  const bool read = TIFFIsTiled(tiff.get()) ? ReadTiles(tiff.get(), layout, profile, image)
                                            : ReadRows(tiff.get(), layout, profile, image);
  if (!read) return false;
  ApplyOrientation(image, layout.orientation);
  out = std::move(image);
  return true;
}

}  // namespace oxbow
