// The window system's clipboard: plain text, and the picture it holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oxbow::platform {

// A picture as the scene library keeps its bitmaps: Width × Height 32-bit pixels, bytes R, G, B,
// A, premultiplied, row 0 on top, no row padding. Empty (0 × 0) for none.
struct ClipboardPicture {
  // Larger pictures are not taken (1 GiB of pixels).
  static constexpr int64_t kMaxPixels = int64_t{1} << 28;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// Empty without a GUI application, off the application's thread or without text.
std::u16string ClipboardText();
// Does nothing without a GUI application or off the application's thread.
void SetClipboardText(const std::u16string& text);
// The clipboard's picture; empty without one, beyond kMaxPixels, without a GUI application or
// off the application's thread.
ClipboardPicture ClipboardImage();

}  // namespace oxbow::platform
