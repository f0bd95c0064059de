/*
 * Implements the stream helpers and three streams. ReadBuffer and WriteBuffer turn short transfers
 * into ToxStreamError, and CopyFrom moves data through them in fixed chunks. The memory streams
 * clamp each read to the bytes left past the position, and the file stream maps onto C stdio.
 * WriteFileReplacing writes through a temporary file and a rename.
 */
#include "oxbow/classes/ox_stream.h"

#include <algorithm>
#include <cstring>

namespace oxbow {

void ToxStream::ReadBuffer(void* buffer, size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw ToxStreamError("Stream read error");
}

void ToxStream::WriteBuffer(const void* buffer, size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw ToxStreamError("Stream write error");
}

void ToxStream::CopyFrom(ToxStream& source, int64_t count) {
  if (count < 0) count = source.Remaining();
  // 64 KiB on the stack per call; a source shorter than count fails in ReadBuffer after the chunks
  // before it have been written.
  uint8_t chunk[65536];
  while (count > 0) {
    size_t n = static_cast<size_t>(std::min<int64_t>(count, sizeof chunk));
    source.ReadBuffer(chunk, n);
    WriteBuffer(chunk, n);
    count -= static_cast<int64_t>(n);
  }
}

size_t ToxMemoryStream::Read(void* buffer, size_t count) {
  // The position may lie past the end, since SetPosition only clamps below zero, so available is
  // floored at 0 and such a read returns 0.
  int64_t available = std::max<int64_t>(0, Size() - position_);
  size_t n = static_cast<size_t>(std::min<int64_t>(available, static_cast<int64_t>(count)));
  if (n) std::memcpy(buffer, data_.data() + position_, n);
  position_ += static_cast<int64_t>(n);
  return n;
}

size_t ToxMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  // Writing past the end grows the block and zero-fills any gap: at position 10 in a 4-byte block,
  // a 2-byte write resizes to 12 and leaves bytes 4 to 9 zero.
  size_t end = static_cast<size_t>(position_) + count;
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ = static_cast<int64_t>(end);
  return count;
}

void ToxMemoryStream::SetPosition(int64_t position) {
  position_ = std::max<int64_t>(0, position);
}

void ToxMemoryStream::Clear() {
  data_.clear();
  // Releases the capacity as well as the contents.
  data_.shrink_to_fit();
  position_ = 0;
}

size_t ToxReadOnlyMemoryStream::Read(void* buffer, size_t count) {
  int64_t available = std::max<int64_t>(0, Size() - position_);
  size_t n = static_cast<size_t>(std::min<int64_t>(available, static_cast<int64_t>(count)));
  if (n) std::memcpy(buffer, data_ + position_, n);
  position_ += static_cast<int64_t>(n);
  return n;
}

void ToxReadOnlyMemoryStream::SetPosition(int64_t position) {
  position_ = std::max<int64_t>(0, position);
}

ToxFileStream::ToxFileStream(const std::filesystem::path& path, Mode mode) {
  // Create mode opens with "w+b", which creates or truncates the file and allows reading as well.
  file_ = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "w+b");
  if (!file_) throw ToxStreamError("Cannot open file \"" + path.string() + "\"");
}

ToxFileStream::~ToxFileStream() {
  if (file_) std::fclose(file_);
}

size_t ToxFileStream::Read(void* buffer, size_t count) {
  return std::fread(buffer, 1, count, file_);
}

size_t ToxFileStream::Write(const void* buffer, size_t count) {
  return std::fwrite(buffer, 1, count, file_);
}

int64_t ToxFileStream::Position() const {
  return ftello(file_);
}

void ToxFileStream::SetPosition(int64_t position) {
  fseeko(file_, position, SEEK_SET);
}

int64_t ToxFileStream::Size() const {
  // Measures by seeking to the end and back, so the file position moves while this runs.
  off_t here = ftello(file_);
  fseeko(file_, 0, SEEK_END);
  off_t size = ftello(file_);
  fseeko(file_, here, SEEK_SET);
  return size;
}

void WriteFileReplacing(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temp = path;
  temp += ".saving~";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) throw ToxStreamError("Cannot create file \"" + temp.string() + "\"");
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Each step runs even after an earlier one failed, so fclose is always reached; ok records
  // whether all of them succeeded.
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  std::error_code error;
  // On any failure the temporary file is removed and the file at path is not touched.
  if (ok) std::filesystem::rename(temp, path, error);
  if (!ok || error) {
    std::filesystem::remove(temp, error);
    throw ToxStreamError("Cannot write file \"" + path.string() + "\"");
  }
}

}  // namespace oxbow
