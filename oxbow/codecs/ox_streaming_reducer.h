// Area-averaged reduction of a picture that arrives a row, or part of a row, at a time: each
// output pixel is the coverage-weighted mean of the source pixels under it, in premultiplied
// R, G, B, A, so a picture far larger than memory can be shown small. Only the output and a few
// rows of sums are held.
#pragma once

#include <cstdint>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

class ToxStreamingReducer {
 public:
  // Source Width × Height averaged into Width × Height (each side at least 1 and at most the
  // source's). With RowsInOrder every source row arrives whole, top to bottom, and two output
  // rows are summed at a time; without it, parts of rows arrive in any order (an interlaced
  // picture's passes) and every output row is summed until Finish.
  ToxStreamingReducer(int sourceWidth, int sourceHeight, int width, int height, bool rowsInOrder);

  // The bytes one of these holds, its output included.
  static int64_t HeldBytes(int sourceWidth, int width, int height, bool rowsInOrder);

  // Count straight-alpha pixels of source row Y at columns First, First + Step, ...; each has
  // Channels samples: 1 grey, 2 grey and alpha, 3 R G B, 4 R G B A.
  void AddPixels(int y, int first, int step, int count, const uint8_t* samples, int channels);
  void AddPixels(int y, int first, int step, int count, const uint16_t* samples, int channels);

  // The reduced picture, once every source pixel has arrived exactly once in the promised
  // order; false otherwise, leaving Out untouched.
  bool Finish(ToxDecodedImage& out);

 private:
  // Where source column X goes: Weight0 of it to output column Column, Weight1 to the next.
  struct ColumnShare {
    int column;
    float weight0, weight1;
  };

  template <class Sample, int Channels>
  void SumAcross(int first, int step, int count, const Sample* samples);
  template <class Sample>
  void Add(int y, int first, int step, int count, const Sample* samples, int channels);
  void SumDown(int y);
  void Emit(int row);

  int source_width_, source_height_, width_, height_;
  bool in_order_;
  std::vector<ColumnShare> columns_;
  std::vector<float> across_;  // one source row averaged across, four floats per output pixel
  std::vector<float> sums_;    // output rows being summed, each Width + 1 pixels of four floats
  ToxDecodedImage out_;
  int64_t pixels_added_ = 0;
  int next_row_ = 0;
  bool out_of_order_ = false;
};

}  // namespace oxbow
