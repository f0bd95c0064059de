#include "oxbow/objects/ox_blur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace oxbow {
namespace {

// The bytes one column pass handles side by side: a cache line, so that every row it reads
// is used whole instead of once per channel and column.
constexpr int kMaxLanes = 64;

// Floor division of a window sum by the tent's fixed divisor. Up to radius 255 (every shadow and
// glow in practice) it is a multiply and a shift, exact because Sum ≤ 255 × Divisor and
// 255 × Divisor² ≤ 2⁴⁰; larger radii divide.
class TentDivider {
 public:
  explicit TentDivider(int64_t divisor)
      : divisor_(divisor),
        reciprocal_(divisor <= kExactLimit ? ((uint64_t{1} << kShift) + divisor - 1) / divisor
                                           : 0) {}
  uint8_t operator()(int64_t sum) const {
    return static_cast<uint8_t>(reciprocal_ ? static_cast<uint64_t>(sum) * reciprocal_ >> kShift
                                            : sum / divisor_);
  }

 private:
  static constexpr int kShift = 40;
  static constexpr int64_t kExactLimit = 256 * 256;
  int64_t divisor_;
  uint64_t reciprocal_;
};

// Tent-filters Lanes interleaved lines at once: byte j of sample i of them is Src[i × Step + j],
// written to the same place in Dst. Running sums per lane: Sum is the weighted window, Out the
// centre and left half, In the right half. Samples outside the lines repeat the edge ones, so
// the start-up window is summed in closed form beyond them instead of sample by sample, which
// keeps the cost independent of the radius.
void BlurLines(const uint8_t* src, uint8_t* dst, ptrdiff_t step, int count, int lanes,
               int64_t radius) {
  const auto sample = [&](int64_t i) { return src + std::clamp<int64_t>(i, 0, count - 1) * step; };
  const TentDivider divide((radius + 1) * (radius + 1));
  const int64_t inside = std::min<int64_t>(radius, count - 1);
  const int64_t beyond = radius - inside;
  int64_t sum[kMaxLanes], out[kMaxLanes], in[kMaxLanes];

  // Window at 0: offsets -radius … 0 all read the first sample; offsets inside + 1 … radius
  // read the last one with weights radius - inside … 1.
  const uint8_t* first = sample(0);
  const uint8_t* last = sample(count - 1);
  for (int j = 0; j < lanes; ++j) {
    out[j] = (radius + 1) * first[j];
    sum[j] = (radius + 1) * (radius + 2) / 2 * first[j] + beyond * (beyond + 1) / 2 * last[j];
    in[j] = beyond * last[j];
  }
  for (int64_t k = 1; k <= inside; ++k) {
    const uint8_t* s = sample(k);
    for (int j = 0; j < lanes; ++j) {
      in[j] += s[j];
      sum[j] += (radius + 1 - k) * s[j];
    }
  }

  for (int64_t x = 0; x < count; ++x) {
    uint8_t* target = dst + x * step;
    const uint8_t* leaving = sample(x - radius);
    const uint8_t* entering = sample(x + radius + 1);
    const uint8_t* next = sample(x + 1);
    for (int j = 0; j < lanes; ++j) {
      target[j] = divide(sum[j]);
      sum[j] += in[j] + entering[j] - out[j];
      out[j] += next[j] - leaving[j];
      in[j] += entering[j] - next[j];
    }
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
    BlurLines(bits + y * row_bytes, rows.data() + y * row_bytes, 4, width, 4, r);
  for (ptrdiff_t x = 0; x < row_bytes; x += kMaxLanes)
    BlurLines(rows.data() + x, bits + x, row_bytes, height,
              static_cast<int>(std::min<ptrdiff_t>(kMaxLanes, row_bytes - x)), r);
  bitmap.SetNeedUpdate(true);
  bitmap.OnChange(&bitmap);
}

}  // namespace oxbow
