#include "oxbow/codecs/ox_gif_writer.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "oxbow/codecs/ox_palette_quantizer.h"

namespace oxbow {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// Packs codes least significant bit first and cuts the bytes into data sub-blocks of at most
// 255 bytes.
class CodeStream {
 public:
  explicit CodeStream(std::vector<uint8_t>& out) : out_(out) {}

  void Put(int code, int bits) {
    pending_ |= uint32_t(code) << pendingBits_;
    for (pendingBits_ += bits; pendingBits_ >= 8; pendingBits_ -= 8, pending_ >>= 8)
      PutByte(uint8_t(pending_));
  }

  void Finish() {
    if (pendingBits_ > 0) PutByte(uint8_t(pending_));
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  void PutByte(uint8_t byte) {
    block_[blockSize_++] = byte;
    if (blockSize_ == 255) FlushBlock();
  }

  void FlushBlock() {
    if (blockSize_ == 0) return;
    out_.push_back(uint8_t(blockSize_));
    out_.insert(out_.end(), block_, block_ + blockSize_);
    blockSize_ = 0;
  }

  std::vector<uint8_t>& out_;
  uint32_t pending_ = 0;
  int pendingBits_ = 0;
  uint8_t block_[255] = {};
  int blockSize_ = 0;
};

// The string table maps (prefix code, next index) to a code through open addressing; twice
// the table's size keeps probe runs short.
class StringTable {
 public:
  StringTable() : keys_(kSlots), codes_(kSlots) { Clear(); }

  void Clear() { std::fill(keys_.begin(), keys_.end(), kEmpty); }

  // The slot for the key: holding it, or empty where it belongs.
  size_t Find(uint32_t key) const {
    size_t slot = (key * 2654435761u) >> (32 - kSlotBits);
    while (keys_[slot] != kEmpty && keys_[slot] != key) slot = (slot + 1) & (kSlots - 1);
    return slot;
  }
  bool Holds(size_t slot) const { return keys_[slot] != kEmpty; }
  int Code(size_t slot) const { return codes_[slot]; }
  void Add(size_t slot, uint32_t key, int code) {
    keys_[slot] = key;
    codes_[slot] = uint16_t(code);
  }

 private:
  static constexpr int kSlotBits = kMaxCodeBits + 1;
  static constexpr size_t kSlots = size_t(1) << kSlotBits;
  static constexpr uint32_t kEmpty = 0xFFFFFFFF;
  std::vector<uint32_t> keys_;
  std::vector<uint16_t> codes_;
};

// Variable-length LZW as GIF decoders expect it: a clear code first, the code width grown
// when the decoder's next free code reaches the current width's limit, a clear code when all
// 4096 codes are taken, the end code last.
void CompressIndices(const std::vector<uint8_t>& indices, int minCodeBits,
                     std::vector<uint8_t>& out) {
  const int clearCode = 1 << minCodeBits, endCode = clearCode + 1;
  StringTable table;
  CodeStream stream(out);
  int codeBits = minCodeBits + 1, nextCode = endCode + 1;
  stream.Put(clearCode, codeBits);
  int prefix = indices.front();
  for (size_t i = 1; i < indices.size(); ++i) {
    const uint32_t key = uint32_t(prefix) << 8 | indices[i];
    const size_t slot = table.Find(key);
    if (table.Holds(slot)) {
      prefix = table.Code(slot);
      continue;
    }
    stream.Put(prefix, codeBits);
    if (nextCode < kTableSize) {
      table.Add(slot, key, nextCode++);
      if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
    } else {
      stream.Put(clearCode, codeBits);
      table.Clear();
      codeBits = minCodeBits + 1;
      nextCode = endCode + 1;
    }
    prefix = indices[i];
  }
  stream.Put(prefix, codeBits);
  // The decoder adds an entry for that last code too before it reads the end code.
  if (nextCode == (1 << codeBits) && codeBits < kMaxCodeBits) ++codeBits;
  stream.Put(endCode, codeBits);
  stream.Finish();
}

}  // namespace

bool EncodeGif(const ToxDecodedImage& image, std::vector<uint8_t>& out) {
  if (!ImageSizeAllowed(image.width, image.height) ||
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    return false;
  const ToxPalettedImage paletted = QuantizeToPalette(image);
  const size_t entries = paletted.palette.size() + (paletted.transparentIndex >= 0 ? 1 : 0);
  int tableBits = 1;  // the colour table holds 2^tableBits entries
  while ((size_t(1) << tableBits) < entries) ++tableBits;

  std::vector<uint8_t> bytes{'G', 'I', 'F', '8', '9', 'a'};
  Put16(bytes, uint32_t(image.width));
  Put16(bytes, uint32_t(image.height));
  // Global colour table present, 8 bits of colour resolution, its size.
  bytes.insert(bytes.end(), {uint8_t(0xF0 | (tableBits - 1)), 0, 0});
  for (const auto& colour : paletted.palette)
    bytes.insert(bytes.end(), colour.begin(), colour.end());
  bytes.resize(bytes.size() + 3 * ((size_t(1) << tableBits) - paletted.palette.size()), 0);

  if (paletted.transparentIndex >= 0)
    bytes.insert(bytes.end(), {0x21, 0xF9, 4, 0x01, 0, 0, uint8_t(paletted.transparentIndex), 0});

  bytes.insert(bytes.end(), {0x2C, 0, 0, 0, 0});
  Put16(bytes, uint32_t(image.width));
  Put16(bytes, uint32_t(image.height));
  bytes.push_back(0);  // no local table, not interlaced

  const int minCodeBits = tableBits < 2 ? 2 : tableBits;
  bytes.push_back(uint8_t(minCodeBits));
  CompressIndices(paletted.indices, minCodeBits, bytes);
  bytes.push_back(0x3B);
  out = std::move(bytes);
  return true;
}

}  // namespace oxbow
