// A picture taken from the clipboard, as the scene library keeps its bitmaps.
#pragma once

#include <cstdint>
#include <vector>

namespace oxbow::platform {

// Width × Height 32-bit pixels, bytes R, G, B, A, premultiplied, row 0 on top, no row padding.
// Empty (0 × 0) for none.
struct ClipboardPicture {
  // Larger pictures are not taken (1 GiB of pixels).
  static constexpr int64_t kMaxPixels = int64_t{1} << 28;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace oxbow::platform
