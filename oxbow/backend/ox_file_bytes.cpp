#include "oxbow/backend/ox_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace oxbow {
namespace {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(-1); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// Opens File for reading when it is a regular file: 0, or the system's error number.
int OpenRegularFile(const std::filesystem::path& file, FileDescriptor& fd, struct stat& info) {
  // Not blocking: a pipe or a device is refused below instead of waiting for a writer.
  fd.reset(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return errno;
  if (fstat(fd.get(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return ENODEV;
  return 0;
}

}  // namespace

int ReadFileBytes(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                  bool& whole) {
  bytes.clear();
  whole = false;
  FileDescriptor fd;
  struct stat info {};
  if (const int error = OpenRegularFile(file, fd, info)) return error;
  // The size is a first guess only: the file may change while it is read.
  std::vector<uint8_t> read(std::min<size_t>(maxBytes, size_t(std::max<off_t>(info.st_size, 0))));
  size_t filled = 0;
  for (;;) {
    if (filled == read.size()) {
      if (read.size() >= maxBytes) break;
      read.resize(std::min(maxBytes, std::max<size_t>(read.size() * 2, 65536)));
    }
    const ssize_t got = ::read(fd.get(), read.data() + filled, read.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) {
      whole = true;
      break;
    }
    filled += size_t(got);
  }
  // At the limit, one more byte tells whether there is more.
  if (!whole) {
    uint8_t probe = 0;
    ssize_t got;
    do got = ::read(fd.get(), &probe, 1);
    while (got < 0 && errno == EINTR);
    whole = got == 0;
  }
  read.resize(filled);
  bytes = std::move(read);
  return 0;
}

ToxFileByteSource::~ToxFileByteSource() {
  if (fd_ >= 0) close(fd_);
}

int ToxFileByteSource::Open(const std::filesystem::path& file) {
  FileDescriptor fd;
  struct stat info {};
  if (const int error = OpenRegularFile(file, fd, info)) return error;
  if (fd_ >= 0) close(fd_);
  fd_ = fd.release();
  size_ = uint64_t(std::max<off_t>(info.st_size, 0));
  return 0;
}

size_t ToxFileByteSource::ReadAt(uint64_t offset, uint8_t* into, size_t count) {
  size_t filled = 0;
  while (fd_ >= 0 && filled < count) {
    const ssize_t got = pread(fd_, into + filled, count - filled, off_t(offset + filled));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += size_t(got);
  }
  return filled;
}

}  // namespace oxbow
