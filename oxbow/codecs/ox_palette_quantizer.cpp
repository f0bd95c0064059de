#include "oxbow/codecs/ox_palette_quantizer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

using Rgb = std::array<uint8_t, 3>;
constexpr uint32_t kTransparent = 0xFFFFFFFF;  // never a 24-bit colour

// Straight 0xRRGGBB per pixel, kTransparent below the opacity threshold.
std::vector<uint32_t> StraightColours(const ToxDecodedImage& image) {
  std::vector<uint32_t> colours(image.pixels.size() / 4);
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint8_t* p = &image.pixels[i * 4];
    colours[i] = p[3] < kPaletteOpaqueAlpha ? kTransparent
                                            : uint32_t(UnpremultiplyChannel(p[0], p[3])) << 16 |
                                                  uint32_t(UnpremultiplyChannel(p[1], p[3])) << 8 |
                                                  UnpremultiplyChannel(p[2], p[3]);
  }
  return colours;
}

Rgb Channels(uint32_t colour) {
  return {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour)};
}

// The palette of every distinct opaque colour, or false when there are too many.
bool ExactPalette(const std::vector<uint32_t>& colours, ToxPalettedImage& result) {
  std::unordered_map<uint32_t, uint8_t> index;
  result.indices.resize(colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    if (colours[i] == kTransparent) continue;
    auto [at, added] = index.try_emplace(colours[i], uint8_t(index.size()));
    if (added && index.size() > size_t(kMaxPaletteColours)) return false;
    result.indices[i] = at->second;
  }
  result.palette.resize(index.size());
  for (const auto& [colour, i] : index) result.palette[i] = Channels(colour);
  return true;
}

// Median cut over a histogram of 5 bits per channel. Each bin keeps the sums of its exact
// colours so that palette entries are true means, not bin centres.
class MedianCut {
 public:
  explicit MedianCut(const std::vector<uint32_t>& colours) : bins_(1 << 15) {
    for (uint32_t colour : colours) {
      if (colour == kTransparent) continue;
      Bin& bin = bins_[(colour >> 9 & 0x7C00) | (colour >> 6 & 0x03E0) | (colour >> 3 & 0x001F)];
      if (bin.count++ == 0) used_.push_back(&bin);
      const Rgb c = Channels(colour);
      for (int a = 0; a < 3; ++a) bin.sum[a] += c[a];
    }
  }

  std::vector<Rgb> Palette() {
    std::vector<Box> boxes{MakeBox(0, used_.size())};
    while (boxes.size() < size_t(kMaxPaletteColours)) {
      const auto worst = std::max_element(
          boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
      if (worst->error <= 0) break;  // every box is one bin or one colour
      const Box box = *worst;
      const size_t middle = Split(box);
      *worst = MakeBox(box.begin, middle);
      boxes.push_back(MakeBox(middle, box.end));
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes) {
      uint64_t count = 0, sum[3] = {};
      for (size_t i = box.begin; i < box.end; ++i) {
        count += used_[i]->count;
        for (int a = 0; a < 3; ++a) sum[a] += used_[i]->sum[a];
      }
      palette.push_back(Mean(sum, count));
    }
    for (int round = 0; round < kRefinements; ++round) Refine(palette);
    return palette;
  }

 private:
  struct Bin {
    uint32_t count = 0;
    uint64_t sum[3] = {};
    double Mean(int axis) const { return double(sum[axis]) / count; }
  };
  struct Box {
    size_t begin, end;
    double error;  // weighted variance summed over the channels
    int axis;      // the channel of largest variance
  };

  Box MakeBox(size_t begin, size_t end) const {
    Box box{begin, end, 0, 0};
    if (end - begin < 2) return box;
    double count = 0, s1[3] = {}, s2[3] = {};
    for (size_t i = begin; i < end; ++i) {
      const Bin& bin = *used_[i];
      count += bin.count;
      for (int a = 0; a < 3; ++a) {
        s1[a] += double(bin.sum[a]);
        s2[a] += double(bin.sum[a]) * bin.Mean(a);
      }
    }
    double largest = -1;
    for (int a = 0; a < 3; ++a) {
      const double variance = s2[a] - s1[a] * s1[a] / count;
      box.error += variance;
      if (variance > largest) largest = variance, box.axis = a;
    }
    return box;
  }

  // Sorts the box's bins along its axis and answers the first bin of the upper half by count;
  // both halves keep at least one bin.
  size_t Split(const Box& box) {
    const int axis = box.axis;
    std::sort(used_.begin() + long(box.begin), used_.begin() + long(box.end),
              [axis](const Bin* a, const Bin* b) { return a->Mean(axis) < b->Mean(axis); });
    uint64_t total = 0, below = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += used_[i]->count;
    size_t middle = box.begin + 1;
    for (below = used_[box.begin]->count; middle < box.end - 1 && below * 2 < total; ++middle)
      below += used_[middle]->count;
    return middle;
  }

  // Median cut leaves entries at the means of boxes with straight edges; a few rounds of
  // moving each entry to the mean of the bins nearest to it lower the error markedly.
  static constexpr int kRefinements = 3;

  static Rgb Mean(const uint64_t sum[3], uint64_t count) {
    return {uint8_t((sum[0] + count / 2) / count), uint8_t((sum[1] + count / 2) / count),
            uint8_t((sum[2] + count / 2) / count)};
  }

  void Refine(std::vector<Rgb>& palette) const {
    struct Cluster {
      uint64_t count = 0, sum[3] = {};
    };
    std::vector<Cluster> clusters(palette.size());
    for (const Bin* bin : used_) {
      double best = std::numeric_limits<double>::max();
      size_t nearest = 0;
      for (size_t i = 0; i < palette.size(); ++i) {
        double distance = 0;
        for (int a = 0; a < 3; ++a) {
          const double d = bin->Mean(a) - palette[i][a];
          distance += d * d;
        }
        if (distance < best) best = distance, nearest = i;
      }
      Cluster& cluster = clusters[nearest];
      cluster.count += bin->count;
      for (int a = 0; a < 3; ++a) cluster.sum[a] += bin->sum[a];
    }
    for (size_t i = 0; i < palette.size(); ++i)
      if (clusters[i].count > 0) palette[i] = Mean(clusters[i].sum, clusters[i].count);
  }

  std::vector<Bin> bins_;
  std::vector<Bin*> used_;
};

// Nearest palette entry by squared distance, remembered per exact colour in a direct-mapped
// cache because neighbouring pixels mostly repeat.
class NearestColour {
 public:
  explicit NearestColour(const std::vector<Rgb>& palette) : palette_(palette), cache_(1 << 16) {}

  uint8_t operator()(int r, int g, int b) {
    const uint32_t key = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    Slot& slot = cache_[(key * 2654435761u) >> 16];
    if (slot.key != key) slot = {key, Search(r, g, b)};
    return slot.index;
  }

 private:
  struct Slot {
    uint32_t key = kTransparent;
    uint8_t index = 0;
  };

  uint8_t Search(int r, int g, int b) const {
    int best = std::numeric_limits<int>::max();
    uint8_t found = 0;
    for (size_t i = 0; i < palette_.size(); ++i) {
      const int dr = r - palette_[i][0], dg = g - palette_[i][1], db = b - palette_[i][2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < best) best = distance, found = uint8_t(i);
    }
    return found;
  }

  const std::vector<Rgb>& palette_;
  std::vector<Slot> cache_;
};

// Floyd–Steinberg: each opaque pixel's error goes 7/16 right, 3/16 down-left, 5/16 down and
// 1/16 down-right. Errors are kept in sixteenths. Where no palette entry comes near a colour,
// an unbounded error would smear bright specks across the neighbours, so it is capped.
constexpr int kMaxCarriedError = 32;

void DitherIntoPalette(const std::vector<uint32_t>& colours, int width, ToxPalettedImage& result) {
  NearestColour nearest(result.palette);
  const size_t row = size_t(width) + 2;  // a guard column on each side
  std::vector<std::array<int, 3>> here(row), below(row);
  result.indices.resize(colours.size());
  for (size_t start = 0; start < colours.size(); start += size_t(width)) {
    std::swap(here, below);
    std::fill(below.begin(), below.end(), std::array<int, 3>{});
    for (size_t x = 0; x < size_t(width); ++x) {
      const uint32_t colour = colours[start + x];
      if (colour == kTransparent) continue;
      const Rgb c = Channels(colour);
      int want[3];
      for (int a = 0; a < 3; ++a) want[a] = std::clamp(c[a] + here[x + 1][a] / 16, 0, 255);
      const uint8_t index = nearest(want[0], want[1], want[2]);
      result.indices[start + x] = index;
      for (int a = 0; a < 3; ++a) {
        const int error =
            std::clamp(want[a] - result.palette[index][a], -kMaxCarriedError, kMaxCarriedError);
        here[x + 2][a] += error * 7;
        below[x][a] += error * 3;
        below[x + 1][a] += error * 5;
        below[x + 2][a] += error;
      }
    }
  }
}

}  // namespace

ToxPalettedImage QuantizeToPalette(const ToxDecodedImage& image) {
  const std::vector<uint32_t> colours = StraightColours(image);
  ToxPalettedImage result;
  if (!ExactPalette(colours, result)) {
    result.palette = MedianCut(colours).Palette();
    DitherIntoPalette(colours, image.width, result);
  }
  if (std::find(colours.begin(), colours.end(), kTransparent) != colours.end()) {
    result.transparentIndex = int(result.palette.size());
    for (size_t i = 0; i < colours.size(); ++i)
      if (colours[i] == kTransparent) result.indices[i] = uint8_t(result.transparentIndex);
  }
  return result;
}

}  // namespace oxbow
