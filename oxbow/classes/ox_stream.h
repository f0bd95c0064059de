// Byte streams: the abstract stream, a growable memory stream and a file stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace oxbow {

// Raised by the Read/WriteBuffer helpers when fewer bytes than asked for could be moved.
class ToxStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ToxStream {
 public:
  virtual ~ToxStream() = default;

  // Moves up to Count bytes; answers how many were moved.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t position) = 0;
  virtual int64_t Size() const = 0;

  int64_t Remaining() const { return Size() - Position(); }

  // Exactly Count bytes or ToxStreamError.
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count);

  // Copies Count bytes (all remaining when Count is negative) from Source.
  void CopyFrom(ToxStream& source, int64_t count = -1);
};

// Owns a growable block of bytes.
class ToxMemoryStream : public ToxStream {
 public:
  ToxMemoryStream() = default;
  explicit ToxMemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override;
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }

  void Clear();
  const std::vector<uint8_t>& Bytes() const { return data_; }
  std::vector<uint8_t>& Bytes() { return data_; }

 private:
  std::vector<uint8_t> data_;
  int64_t position_ = 0;
};

// Reads a borrowed block of bytes without copying; the block must outlive the stream.
class ToxReadOnlyMemoryStream : public ToxStream {
 public:
  ToxReadOnlyMemoryStream(const void* data, size_t size)
      : data_(static_cast<const uint8_t*>(data)), size_(size) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void*, size_t) override { return 0; }
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override;
  int64_t Size() const override { return static_cast<int64_t>(size_); }

 private:
  const uint8_t* data_;
  size_t size_;
  int64_t position_ = 0;
};

class ToxFileStream : public ToxStream {
 public:
  enum class Mode { Read, Create };
  // Raises ToxStreamError when the file cannot be opened.
  ToxFileStream(const std::filesystem::path& path, Mode mode);
  ~ToxFileStream() override;
  ToxFileStream(const ToxFileStream&) = delete;
  ToxFileStream& operator=(const ToxFileStream&) = delete;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  int64_t Size() const override;

 private:
  std::FILE* file_ = nullptr;
};

// Writes Bytes to a temporary file beside Path and renames it over Path, so that a failure
// leaves the old file untouched. Raises ToxStreamError.
void WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace oxbow
