#include "oxbow/drawing/ox_bitmap_reduce.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

namespace {

// The source pixels under one target pixel along one axis, with their coverage.
struct Span {
  int first = 0;
  std::vector<float> weights;  // normalised to sum 1
};

// Target pixel i of Count covers [Start + i·Step, Start + (i + 1)·Step) of a Limit-pixel axis.
std::vector<Span> AxisSpans(double start, double length, int count, int limit) {
  std::vector<Span> spans(static_cast<size_t>(count));
  const double step = length / count;
  for (int i = 0; i < count; ++i) {
    const double a = std::clamp(start + i * step, 0.0, static_cast<double>(limit));
    const double b = std::clamp(start + (i + 1) * step, 0.0, static_cast<double>(limit));
    int first = std::min(static_cast<int>(std::floor(a)), limit - 1);
    int last = std::max(static_cast<int>(std::ceil(b)) - 1, first);
    Span& span = spans[static_cast<size_t>(i)];
    span.first = first;
    double total = 0;
    for (int k = first; k <= last; ++k) {
      const double w = std::max(0.0, std::min(b, k + 1.0) - std::max(a, static_cast<double>(k)));
      span.weights.push_back(static_cast<float>(w));
      total += w;
    }
    // A span of no width (a sliver at the edge) takes its one pixel whole.
    for (float& w : span.weights) w = total > 0 ? static_cast<float>(w / total) : 1.0f;
  }
  return spans;
}

}  // namespace

std::unique_ptr<ToxBitmap> ReduceBitmapArea(const ToxBitmap& source, const ToxRect& rect, int width,
                                            int height) {
  const ToxRect r = NormalizeRect(rect);
  const float left = std::max(r.Left, 0.0f), top = std::max(r.Top, 0.0f);
  const float right = std::min(r.Right, static_cast<float>(source.Width()));
  const float bottom = std::min(r.Bottom, static_cast<float>(source.Height()));
  if (!(right > left && bottom > top)) return nullptr;
  width = std::max(width, 1);
  height = std::max(height, 1);

  const auto columns = AxisSpans(left, right - left, width, source.Width());
  const auto rows = AxisSpans(top, bottom - top, height, source.Height());
  auto result = std::make_unique<ToxBitmap>(width, height);

  // Horizontal pass into float rows, then the vertical pass over the rows each target row needs.
  const int src_top = rows.front().first;
  const int src_rows = rows.back().first + static_cast<int>(rows.back().weights.size()) - src_top;
  std::vector<float> horizontal(static_cast<size_t>(src_rows) * width * 4);
  for (int y = 0; y < src_rows; ++y) {
    const uint8_t* in = source.Bits() + static_cast<size_t>(src_top + y) * source.Width() * 4;
    float* out = horizontal.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const Span& span = columns[static_cast<size_t>(x)];
      float acc[4] = {0, 0, 0, 0};
      const uint8_t* p = in + static_cast<size_t>(span.first) * 4;
      for (float w : span.weights) {
        for (int c = 0; c < 4; ++c) acc[c] += w * p[c];
        p += 4;
      }
      std::copy_n(acc, 4, out + static_cast<size_t>(x) * 4);
    }
  }
  std::vector<float> acc(static_cast<size_t>(width) * 4);
  for (int y = 0; y < height; ++y) {
    const Span& span = rows[static_cast<size_t>(y)];
    std::fill(acc.begin(), acc.end(), 0.0f);
    const float* in = horizontal.data() + static_cast<size_t>(span.first - src_top) * acc.size();
    for (float w : span.weights) {
      for (size_t i = 0; i < acc.size(); ++i) acc[i] += w * in[i];
      in += acc.size();
    }
    uint8_t* out = result->Bits() + static_cast<size_t>(y) * acc.size();
    for (size_t i = 0; i < acc.size(); ++i)
      out[i] = static_cast<uint8_t>(std::clamp(std::lround(acc[i]), 0L, 255L));
  }
  return result;
}

}  // namespace oxbow
