/*
 * Averages a picture down while its rows arrive. The constructor works out, for each source
 * column, the output column it starts in and the share it gives that column and the next. Add
 * checks each batch, SumAcross spreads the batch into one row of output-column sums, and SumDown
 * spreads that row over the one or two output rows it overlaps. Emit rounds a finished sum row
 * into bytes. In order, a row is emitted when the source row reaching its bottom edge arrives, and
 * two sum rows alternate; otherwise every row is kept until Finish.
 */
#include "oxbow/codecs/ox_streaming_reducer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace oxbow {
namespace {

// A straight-alpha pixel of Channels samples as premultiplied floats on the 0 … 255 scale,
// unrounded, so that averages lose nothing to per-pixel rounding.
template <class Sample, int Channels>
void Premultiply(const Sample* p, float out[4]) {
  constexpr float kMax = float(std::numeric_limits<Sample>::max());
  // Both scalings are folded into one factor: 8-bit colour 255 at alpha 128 gives 255 · 128 · 255
  // / (255 · 255) = 128.
  constexpr float kStraight = 255.0f / kMax, kPremultiplied = 255.0f / (kMax * kMax);
  if constexpr (Channels == 1) {
    out[0] = out[1] = out[2] = float(p[0]) * kStraight;
    out[3] = 255.0f;
  } else if constexpr (Channels == 2) {
    out[0] = out[1] = out[2] = float(p[0]) * float(p[1]) * kPremultiplied;
    out[3] = float(p[1]) * kStraight;
  } else if constexpr (Channels == 3) {
    for (int c = 0; c < 3; ++c) out[c] = float(p[c]) * kStraight;
    out[3] = 255.0f;
  } else {
    const float alpha = float(p[3]);
    for (int c = 0; c < 3; ++c) out[c] = float(p[c]) * alpha * kPremultiplied;
    out[3] = alpha * kStraight;
  }
}

uint8_t RoundedChannel(float sum, uint8_t limit) {
  // Rounds half up and caps, since float sums can end just above 255 or above the alpha.
  return uint8_t(std::min(std::floor(sum + 0.5f), float(limit)));
}

}  // namespace

ToxStreamingReducer::ToxStreamingReducer(int sourceWidth, int sourceHeight, int width, int height,
                                         bool rowsInOrder)
    : source_width_(sourceWidth),
      source_height_(sourceHeight),
      width_(width),
      height_(height),
      in_order_(rowsInOrder),
      columns_(size_t(sourceWidth)),
      across_((size_t(width) + 1) * 4),
      sums_((size_t(width) + 1) * 4 * size_t(rowsInOrder ? 2 : height)) {
  // Source column X spans [X·Width, (X + 1)·Width) and output column J spans
  // [J·SourceWidth, (J + 1)·SourceWidth) in units of 1 / (Width · SourceWidth) of the picture,
  // so the shares are exact. An output column is at least one source column wide, so a source
  // column reaches at most two.
  const int64_t span = sourceWidth;
  // With source width 5 and width 2, column 2 spans [4, 6), so it gives 1/5 to output column 0 and
  // 1/5 to column 1. Column 0 then receives 2/5 + 2/5 + 1/5 = 1 in all.
  for (int x = 0; x < sourceWidth; ++x) {
    const int64_t start = int64_t{x} * width, stop = start + width;
    const int64_t column = start / span, end = (column + 1) * span;
    columns_[size_t(x)] = {int(column), float(std::min(end, stop) - start) / float(span),
                           float(std::max<int64_t>(stop - end, 0)) / float(span)};
  }
  out_.width = width;
  out_.height = height;
  // Rows start at zero, and every row is written by Emit.
  out_.pixels.assign(size_t(width) * size_t(height) * 4, 0);
}

int64_t ToxStreamingReducer::HeldBytes(int sourceWidth, int width, int height, bool rowsInOrder) {
  // Each sum row has a spare pixel that takes the last column's zero-weight second share. Besides
  // the output, the share table and the across row, two sum rows are held in order, or Height rows
  // otherwise.
  const int64_t sumRow = (int64_t{width} + 1) * 4 * int64_t(sizeof(float));
  return int64_t{width} * height * 4 + int64_t{sourceWidth} * int64_t(sizeof(ColumnShare)) +
         sumRow * (1 + (rowsInOrder ? 2 : int64_t{height}));
}

template <class Sample, int Channels>
void ToxStreamingReducer::SumAcross(int first, int step, int count, const Sample* samples) {
  // Cleared for every batch, because only the batch's columns add to it.
  std::fill(across_.begin(), across_.end(), 0.0f);
  const ColumnShare* share = columns_.data() + first;
  for (int i = 0; i < count; ++i, share += step, samples += Channels) {
    float pixel[4];
    Premultiply<Sample, Channels>(samples, pixel);
    // The second share goes to the next output column; for the last source column its weight is 0
    // and it lands in the spare pixel.
    float* to = across_.data() + size_t(share->column) * 4;
    for (int c = 0; c < 4; ++c) {
      to[c] += share->weight0 * pixel[c];
      to[c + 4] += share->weight1 * pixel[c];
    }
  }
}

void ToxStreamingReducer::SumDown(int y) {
  // Rows are shared out as columns are.
  const int64_t span = source_height_;
  // With source height 5 and height 2, row 2 spans [4, 6): it gives 1/5 to output row 0 and 1/5 to
  // row 1.
  const int64_t start = int64_t{y} * height_, stop = start + height_;
  const int64_t row = start / span, end = (row + 1) * span;
  const float weights[2] = {float(std::min(end, stop) - start) / float(span),
                            float(std::max<int64_t>(stop - end, 0)) / float(span)};
  const size_t rowFloats = (size_t(width_) + 1) * 4;
  for (int k = 0; k < 2; ++k) {
    // Skipping zero weights keeps the last source row from reaching row Height, which is beyond
    // the sums held when rows come out of order.
    if (weights[k] == 0) continue;
    const int64_t target = row + k;
    // In order, output rows alternate between two buffers by parity.
    float* sum = sums_.data() + rowFloats * size_t(in_order_ ? target % 2 : target);
    for (size_t i = 0; i < rowFloats; ++i) sum[i] += weights[k] * across_[i];
  }
  // The row is complete once this source row reaches its bottom edge: source row 2 of 5 (end 5,
  // stop 6) emits output row 0, and row 4 (end 10, stop 10) emits row 1.
  if (in_order_ && end <= stop) Emit(int(row));
}

void ToxStreamingReducer::Emit(int row) {
  const size_t rowFloats = (size_t(width_) + 1) * 4;
  float* sum = sums_.data() + rowFloats * size_t(in_order_ ? row % 2 : row);
  uint8_t* out = out_.pixels.data() + size_t(row) * size_t(width_) * 4;
  for (int x = 0; x < width_; ++x, sum += 4, out += 4) {
    // Averages of premultiplied pixels keep colour within alpha; rounding must too.
    out[3] = RoundedChannel(sum[3], 255);
    // Each colour is capped at the rounded alpha.
    for (int c = 0; c < 3; ++c) out[c] = RoundedChannel(sum[c], out[3]);
  }
  // Clearing frees the buffer for the output row two further down.
  if (in_order_) std::fill_n(sums_.data() + rowFloats * size_t(row % 2), rowFloats, 0.0f);
}

template <class Sample>
void ToxStreamingReducer::Add(int y, int first, int step, int count, const Sample* samples,
                              int channels) {
  const bool inside = y >= 0 && y < source_height_ && first >= 0 && step >= 1 && count >= 1 &&
                      int64_t{first} + int64_t{count - 1} * step < source_width_ && channels >= 1 &&
                      channels <= 4;
  // In order, each batch must be a whole row, and the very next one, so each row arrives exactly
  // once from the top.
  const bool whole = first == 0 && step == 1 && count == source_width_ && y == next_row_;
  if (!inside || (in_order_ && !whole)) {
    // One bad batch is remembered and makes Finish fail; nothing from it is added.
    out_of_order_ = true;
    return;
  }
  switch (channels) {
    case 1:
      SumAcross<Sample, 1>(first, step, count, samples);
      break;
    case 2:
      SumAcross<Sample, 2>(first, step, count, samples);
      break;
    case 3:
      SumAcross<Sample, 3>(first, step, count, samples);
      break;
    default:
      SumAcross<Sample, 4>(first, step, count, samples);
      break;
  }
  SumDown(y);
  pixels_added_ += count;
  next_row_ = y + 1;
}

void ToxStreamingReducer::AddPixels(int y, int first, int step, int count, const uint8_t* samples,
                                    int channels) {
  Add(y, first, step, count, samples, channels);
}

void ToxStreamingReducer::AddPixels(int y, int first, int step, int count, const uint16_t* samples,
                                    int channels) {
  Add(y, first, step, count, samples, channels);
}

bool ToxStreamingReducer::Finish(ToxDecodedImage& out) {
  // Every source pixel must have been counted, so a picture cut short is refused.
  if (out_of_order_ || pixels_added_ != int64_t{source_width_} * source_height_) return false;
  if (!in_order_)
    for (int row = 0; row < height_; ++row) Emit(row);
  out = std::move(out_);
  out_ = {};
  return true;
}

}  // namespace oxbow
