// Random access to a picture's bytes wherever they are, so that a reader can stream a file far
// larger than it would hold in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace oxbow {

class IoxByteSource {
 public:
  // The length when opened; the bytes may still run out earlier (a file shortened meanwhile).
  virtual uint64_t Size() const = 0;
  // Copies up to Count bytes from Offset into Into; answers how many, fewer only at the end of
  // the bytes or on a read error.
  virtual size_t ReadAt(uint64_t offset, uint8_t* into, size_t count) = 0;

 protected:
  ~IoxByteSource() = default;
};

// A borrowed block of bytes.
class ToxMemoryByteSource final : public IoxByteSource {
 public:
  ToxMemoryByteSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint64_t Size() const override { return size_; }
  size_t ReadAt(uint64_t offset, uint8_t* into, size_t count) override {
    if (offset >= size_) return 0;
    count = std::min<size_t>(count, size_ - size_t(offset));
    std::memcpy(into, data_ + offset, count);
    return count;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace oxbow
