#include "oxbow/backend/ox_file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace oxbow {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int ReadFileBytes(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                  bool& whole) {
  bytes.clear();
  whole = false;
  // Not blocking: a pipe or a device is refused below instead of waiting for a writer.
  const FileDescriptor fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return errno;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  if (!S_ISREG(info.st_mode)) return ENODEV;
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

}  // namespace oxbow
