#include "oxbow/objects/ox_blur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace oxbow {
namespace {

// Tent-filters Count samples read at Src[i × Step] into Dst[i × Step] with running sums: Sum is
// the weighted window, Out the centre and left half, In the right half. Samples outside the
// line repeat the edge ones, so the start-up window is summed in closed form beyond the line
// instead of sample by sample, which keeps the cost independent of the radius.
void BlurLine(const uint8_t* src, uint8_t* dst, ptrdiff_t step, int count, int64_t radius) {
  const auto at = [&](int64_t i) -> int64_t {
    return src[std::clamp<int64_t>(i, 0, count - 1) * step];
  };
  const int64_t divisor = (radius + 1) * (radius + 1);

  // Window at 0: offsets -radius … 0 all read the first sample.
  int64_t out = (radius + 1) * at(0);
  int64_t sum = (radius + 1) * (radius + 2) / 2 * at(0);
  int64_t in = 0;
  const int64_t inside = std::min<int64_t>(radius, count - 1);
  for (int64_t k = 1; k <= inside; ++k) {
    in += at(k);
    sum += (radius + 1 - k) * at(k);
  }
  // Offsets inside + 1 … radius read the last sample with weights radius - inside … 1.
  const int64_t beyond = radius - inside;
  in += beyond * at(count - 1);
  sum += beyond * (beyond + 1) / 2 * at(count - 1);

  for (int64_t x = 0; x < count; ++x) {
    dst[x * step] = static_cast<uint8_t>(sum / divisor);
    sum -= out;
    out -= at(x - radius);
    in += at(x + radius + 1);
    sum += in;
    in -= at(x + 1);
    out += at(x + 1);
  }
}

}  // namespace

void BlurBitmap(ToxBitmap& bitmap, int radius) {
  if (radius < 1) return;
  const int64_t r = std::min(radius, kMaxBlurRadius);
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  const ptrdiff_t row_bytes = ptrdiff_t{width} * 4;
  uint8_t* bits = bitmap.Bits();
  // The row pass's results, kept apart so that it reads only original pixels.
  std::vector<uint8_t> rows(static_cast<size_t>(row_bytes) * height);

  for (int y = 0; y < height; ++y)
    for (int channel = 0; channel < 4; ++channel)
      BlurLine(bits + y * row_bytes + channel, rows.data() + y * row_bytes + channel, 4, width, r);
  for (int x = 0; x < width; ++x)
    for (int channel = 0; channel < 4; ++channel)
      BlurLine(rows.data() + x * 4 + channel, bits + x * 4 + channel, row_bytes, height, r);
  bitmap.SetNeedUpdate(true);
  bitmap.OnChange(&bitmap);
}

}  // namespace oxbow
