#include "encoders/ox_icon_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "oxbow/drawing/ox_color.h"

namespace oxbow {
namespace {

struct Tap {
  int index;
  float weight;
};

// For each target position the source positions that its cell covers and their shares.
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  const double scale = double(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * scale, end = (i + 1) * scale;
    for (int s = int(std::floor(start)); s < std::min(from, int(std::ceil(end))); ++s) {
      const double covered = std::min<double>(end, s + 1) - std::max<double>(start, s);
      if (covered > 0) taps[i].push_back({s, float(covered / scale)});
    }
  }
  return taps;
}

// Averages premultiplied channels, which weighs each colour by its opacity.
void ScaleByArea(const ToxBitmap& source, ToxBitmap& target) {
  const int sw = source.Width(), sh = source.Height(), n = target.Width();
  const auto columns = AreaTaps(sw, n), rows = AreaTaps(sh, n);
  std::vector<float> horizontal(size_t(n) * sh * 4);
  const uint8_t* in = source.Bits();
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < n; ++x) {
      float* out = &horizontal[(size_t(y) * n + x) * 4];
      for (const Tap& tap : columns[x]) {
        const uint8_t* p = in + (size_t(y) * sw + tap.index) * 4;
        for (int c = 0; c < 4; ++c) out[c] += p[c] * tap.weight;
      }
    }
  }
  uint8_t* bits = target.Bits();
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (const Tap& tap : rows[y]) {
        const float* p = &horizontal[(size_t(tap.index) * n + x) * 4];
        for (int c = 0; c < 4; ++c) sum[c] += p[c] * tap.weight;
      }
      uint8_t* out = bits + (size_t(y) * n + x) * 4;
      for (int c = 0; c < 4; ++c) out[c] = uint8_t(std::clamp(std::lround(sum[c]), 0L, 255L));
    }
  }
}

}  // namespace

std::unique_ptr<ToxBitmap> MakeWorkingBitmap(const ToxBitmap& source, int size) {
  auto target = std::make_unique<ToxBitmap>(size, size);
  if (source.Width() == size && source.Height() == size) {
    std::memcpy(target->Bits(), source.Bits(), size_t(size) * size * 4);
  } else {
    ScaleByArea(source, *target);
  }
  return target;
}

std::vector<uint8_t> StraightPixels(const ToxBitmap& bitmap) {
  const size_t count = size_t(bitmap.Width()) * bitmap.Height();
  std::vector<uint8_t> pixels(count * 4);
  const uint8_t* in = bitmap.Bits();
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = in + i * 4;
    const ToxColor color = UnpremultiplyColor(MakeColor(p[0], p[1], p[2], p[3]));
    uint8_t* out = &pixels[i * 4];
    out[0] = uint8_t(color >> 16);
    out[1] = uint8_t(color >> 8);
    out[2] = uint8_t(color);
    out[3] = uint8_t(color >> 24);
  }
  return pixels;
}

}  // namespace oxbow
