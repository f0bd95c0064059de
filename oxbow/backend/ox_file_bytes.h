// Reading a picture file into memory with plain reads. A mapping would let a file that another
// program shortens meanwhile kill the process (the lost pages raise SIGBUS); a read just comes
// back short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "oxbow/codecs/ox_byte_source.h"

namespace oxbow {

// Reads at most MaxBytes from the start of File into Bytes; Whole says whether that was all of
// it. Answers 0, or the system's error number (Bytes then empty): EISDIR for a folder, ENODEV
// for anything else that is not a regular file. Any name the file system holds is opened,
// valid text or not.
int ReadFileBytes(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                  bool& whole);

// A file read in place, a block at a time where it is asked for, for readers that stream
// pictures of any size.
class ToxFileByteSource final : public IoxByteSource {
 public:
  ToxFileByteSource() = default;
  ~ToxFileByteSource();
  ToxFileByteSource(const ToxFileByteSource&) = delete;
  ToxFileByteSource& operator=(const ToxFileByteSource&) = delete;

  // Answers 0 or the system's error number, refusing what ReadFileBytes refuses.
  int Open(const std::filesystem::path& file);
  uint64_t Size() const override { return size_; }
  size_t ReadAt(uint64_t offset, uint8_t* into, size_t count) override;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace oxbow
