// Bounds-checked big-endian reading over a borrowed block of bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace oxbow {

class ToxByteReader {
 public:
  ToxByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return size_ - position_; }
  const uint8_t* Current() const { return data_ + position_; }

  // Each answers false, and moves nothing, when fewer bytes remain than asked for.
  bool Skip(uint64_t count) {
    if (count > Remaining()) return false;
    position_ += static_cast<size_t>(count);
    return true;
  }
  bool ReadU16(uint32_t& value) {
    if (Remaining() < 2) return false;
    value = uint32_t{data_[position_]} << 8 | data_[position_ + 1];
    position_ += 2;
    return true;
  }
  bool ReadU32(uint32_t& value) {
    if (Remaining() < 4) return false;
    const uint8_t* p = data_ + position_;
    value = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    position_ += 4;
    return true;
  }
  // Skips a block preceded by its 32-bit length.
  bool SkipSection() {
    uint32_t length = 0;
    return ReadU32(length) && Skip(length);
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

}  // namespace oxbow
