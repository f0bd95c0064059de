#include "oxbow/drawing/ox_bitmap_reduce.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

namespace {

// The source pixels under each target pixel along one axis: target pixel i takes Taps pixels
// from First[i], weighted by Weights[i·Taps …] (normalised to sum 1, zero where a shorter span
// is padded). One fixed tap count keeps the inner loops simple and branch-free.
struct AxisTaps {
  int taps = 1;
  std::vector<int> first;
  std::vector<float> weights;
};

// Target pixel i of Count covers [Start + i·Step, Start + (i + 1)·Step) of a Limit-pixel axis.
AxisTaps MakeAxisTaps(double start, double length, int count, int limit) {
  struct Span {
    int first, last;
    double a, b;
  };
  std::vector<Span> spans(static_cast<size_t>(count));
  const double step = length / count;
  AxisTaps axis;
  for (int i = 0; i < count; ++i) {
    const double a = std::clamp(start + i * step, 0.0, static_cast<double>(limit));
    const double b = std::clamp(start + (i + 1) * step, 0.0, static_cast<double>(limit));
    const int first = std::min(static_cast<int>(std::floor(a)), limit - 1);
    const int last = std::max(static_cast<int>(std::ceil(b)) - 1, first);
    spans[static_cast<size_t>(i)] = {first, last, a, b};
    axis.taps = std::max(axis.taps, last - first + 1);
  }
  axis.first.resize(static_cast<size_t>(count));
  axis.weights.assign(static_cast<size_t>(count) * axis.taps, 0.0f);
  for (int i = 0; i < count; ++i) {
    const Span& span = spans[static_cast<size_t>(i)];
    // Spans near the far edge start early enough that all taps stay inside the axis.
    const int first = std::min(span.first, limit - axis.taps);
    axis.first[static_cast<size_t>(i)] = first;
    float* w = axis.weights.data() + static_cast<size_t>(i) * axis.taps + (span.first - first);
    const auto cover = [&span](int k) {
      return std::max(0.0, std::min(span.b, k + 1.0) - std::max(span.a, static_cast<double>(k)));
    };
    double total = 0;
    for (int k = span.first; k <= span.last; ++k) total += cover(k);
    // A span of no width (a sliver at the edge) takes its one pixel whole.
    for (int k = span.first; k <= span.last; ++k)
      *w++ = total > 0 ? static_cast<float>(cover(k) / total) : 1.0f;
  }
  return axis;
}

// Row (four floats per source pixel from column From on) averaged across Columns into Out (four
// bytes per target pixel). The weights are positive and sum to 1, so each mean stays in 0 … 255.
void HorizontalPass(const float* row, int from, const AxisTaps& columns, uint8_t* out) {
  const int taps = columns.taps;
  const float* w = columns.weights.data();
  for (int first : columns.first) {
    float acc[4] = {0, 0, 0, 0};
    const float* p = row + static_cast<size_t>(first - from) * 4;
    for (int k = 0; k < taps; ++k, p += 4, ++w)
      for (int c = 0; c < 4; ++c) acc[c] += *w * p[c];
    for (int c = 0; c < 4; ++c) *out++ = static_cast<uint8_t>(std::min(acc[c] + 0.5f, 255.0f));
  }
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

  const AxisTaps columns = MakeAxisTaps(left, right - left, width, source.Width());
  const AxisTaps rows = MakeAxisTaps(top, bottom - top, height, source.Height());
  auto result = std::make_unique<ToxBitmap>(width, height);

  // Each target row first sums its source rows (the part under the columns) into one float row,
  // then averages that across: both loops run over contiguous memory, and the working memory is
  // one row whatever the picture's height.
  const int from = columns.first.front();
  const auto row_floats = static_cast<size_t>(columns.first.back() + columns.taps - from) * 4;
  std::vector<float> summed(row_floats);
  const float* w = rows.weights.data();
  for (int y = 0; y < height; ++y) {
    std::fill(summed.begin(), summed.end(), 0.0f);
    for (int k = 0; k < rows.taps; ++k, ++w) {
      if (*w == 0) continue;
      const int source_row = rows.first[static_cast<size_t>(y)] + k;
      const uint8_t* in =
          source.Bits() +
          (static_cast<size_t>(source_row) * source.Width() + static_cast<size_t>(from)) * 4;
      const float weight = *w;
      for (size_t i = 0; i < row_floats; ++i) summed[i] += weight * static_cast<float>(in[i]);
    }
    HorizontalPass(summed.data(), from, columns,
                   result->Bits() + static_cast<size_t>(y) * width * 4);
  }
  return result;
}

const ToxBitmap* ToxReducedBitmapCache::Get(const ToxBitmap& source, const ToxRect& rect, int width,
                                            int height) {
  const bool same = reduced_ && source_ == &source && source_width_ == source.Width() &&
                    source_height_ == source.Height() && rect_ == rect && width_ == width &&
                    height_ == height;
  if (!same) {
    reduced_ = ReduceBitmapArea(source, rect, width, height);
    source_ = &source;
    source_width_ = source.Width();
    source_height_ = source.Height();
    rect_ = rect;
    width_ = width;
    height_ = height;
  }
  return reduced_.get();
}

}  // namespace oxbow
