/*
 * Reads the orientation tag from the first directory of a TIFF-structured block and turns decoded
 * RGBA pixels to match it. TiffBytes reads 16- and 32-bit values in the block's byte order with
 * bounds checks. ApplyOrientation builds a new picture by asking StoredPosition, for each output
 * pixel, which stored pixel to copy.
 */
#include "oxbow/codecs/ox_orientation.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace oxbow {
namespace {

constexpr uint32_t kOrientationTag = 0x0112;
constexpr uint32_t kShortType = 3;

class TiffBytes {
 public:
  TiffBytes(const uint8_t* data, size_t size, bool bigEndian)
      : data_(data), size_(size), big_(bigEndian) {}
  bool U16(size_t at, uint32_t& value) const {
    // The test is written as At beyond Size or fewer than two bytes left, so a huge offset cannot
    // wrap the sum.
    if (at > size_ || size_ - at < 2) return false;
    const uint8_t* p = data_ + at;
    value = big_ ? uint32_t{p[0]} << 8 | p[1] : uint32_t{p[1]} << 8 | p[0];
    return true;
  }
  bool U32(size_t at, uint32_t& value) const {
    uint32_t first = 0, second = 0;
    if (!U16(at, first) || !U16(at + 2, second)) return false;
    value = big_ ? first << 16 | second : second << 16 | first;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  bool big_;
};

// Where pixel (x, y) of the turned picture comes from, in a stored picture of Width × Height.
std::pair<int, int> StoredPosition(int orientation, int x, int y, int width, int height) {
  // Example: orientation 6 on a stored 4 × 3 picture gives a 3 × 4 result whose pixel (0, 0) comes
  // from stored (0, 2), the stored bottom-left corner.
  switch (orientation) {
    case 2:
      return {width - 1 - x, y};
    case 3:
      return {width - 1 - x, height - 1 - y};
    case 4:
      return {x, height - 1 - y};
    case 5:
      return {y, x};
    case 6:
      return {y, height - 1 - x};
    case 7:
      return {width - 1 - y, height - 1 - x};
    case 8:
      return {width - 1 - y, x};
    default:
      return {x, y};
  }
}

}  // namespace

int OrientationFromTiffBlock(const uint8_t* data, size_t size) {
  if (size < 8) return kOrientationUpright;
  // Only the big-endian and little-endian TIFF headers are accepted; anything else counts as
  // upright.
  const bool big = std::memcmp(data, "MM\0*", 4) == 0;
  if (!big && std::memcmp(data, "II*\0", 4) != 0) return kOrientationUpright;
  const TiffBytes tiff(data, size, big);
  uint32_t directory = 0, count = 0;
  if (!tiff.U32(4, directory) || !tiff.U16(directory, count)) return kOrientationUpright;
  for (uint32_t i = 0; i < count; ++i) {
    // Each entry is 12 bytes long and follows the 2-byte count. A SHORT value sits in the first
    // two bytes of the entry's last four, at Entry + 8.
    const size_t entry = size_t{directory} + 2 + size_t{i} * 12;
    uint32_t tag = 0, type = 0, value = 0;
    if (!tiff.U16(entry, tag) || !tiff.U16(entry + 2, type)) break;
    if (tag != kOrientationTag) continue;
    if (type == kShortType && tiff.U16(entry + 8, value) && value >= 1 && value <= 8)
      return static_cast<int>(value);
    // The first orientation entry decides. A wrong type or an out-of-range value ends the search
    // as upright, as does running out of bytes.
    break;
  }
  return kOrientationUpright;
}

void ApplyOrientation(ToxDecodedImage& image, int orientation) {
  if (orientation < 2 || orientation > 8) return;
  const int width = image.width, height = image.height;
  ToxDecodedImage turned;
  turned.width = OrientationSwapsSides(orientation) ? height : width;
  turned.height = OrientationSwapsSides(orientation) ? width : height;
  turned.pixels.resize(image.pixels.size());
  // Pixels are moved as 4-byte units. The buffer size is the same for both shapes, since only the
  // sides swap.
  uint32_t* out = reinterpret_cast<uint32_t*>(turned.pixels.data());
  const uint32_t* in = reinterpret_cast<const uint32_t*>(image.pixels.data());
  for (int y = 0; y < turned.height; ++y)
    for (int x = 0; x < turned.width; ++x) {
      const auto [sx, sy] = StoredPosition(orientation, x, y, width, height);
      // The source index uses the stored width, not the turned one.
      std::memcpy(out++, in + size_t(sy) * width + sx, 4);
    }
  image = std::move(turned);
}

}  // namespace oxbow
