#include "app/export/stdin_picture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/export/usage_error.h"

namespace oxbow {

namespace {

// An open descriptor, closed with its owner.
class ToxOwnedDescriptor {
 public:
  explicit ToxOwnedDescriptor(int fd) : fd_(fd) {}
  ~ToxOwnedDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  ToxOwnedDescriptor(ToxOwnedDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ToxOwnedDescriptor& operator=(ToxOwnedDescriptor&&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void FailReading(const char* what) {
  throw ToxPictureError(std::string(what) + ": " + std::strerror(errno));
}

void WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) FailReading("cannot keep the standard input in memory");
    data += written;
    size -= static_cast<size_t>(written);
  }
}

// The standard input copied to its end into a nameless file in memory, so that it is read like
// a picture file (its size first, then decoded at the scale the crop needs, or drawn at the
// master's size when it is a drawing).
ToxOwnedDescriptor CopyStandardInput() {
  ToxOwnedDescriptor copy(memfd_create("glyphsmith-stdin", MFD_CLOEXEC));
  if (copy.Get() < 0) FailReading("cannot keep the standard input in memory");
  std::vector<uint8_t> chunk(size_t{1} << 20);
  size_t total = 0;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FailReading("cannot read the standard input");
    if (got == 0) break;
    total += static_cast<size_t>(got);
    if (total > kMaxStandardInputBytes)
      throw ToxPictureError("the standard input holds more than " +
                            std::to_string(kMaxStandardInputBytes >> 20) + " MiB");
    WriteAll(copy.Get(), chunk.data(), static_cast<size_t>(got));
  }
  if (total == 0) throw ToxPictureError("the standard input is empty");
  return copy;
}

}  // namespace

void RefuseTerminalInput() {
  if (isatty(STDIN_FILENO))
    throw ToxUsageError("the standard input is a terminal: pipe a picture into it for '-'");
}

ToxIconSource LoadStandardInputSource(const std::optional<ToxRect>& crop, ToxResample resample,
                                      int masterSize) {
  const ToxOwnedDescriptor copy = CopyStandardInput();
  try {
    return LoadIconSource("/proc/self/fd/" + std::to_string(copy.Get()), crop, resample,
                          masterSize);
  } catch (const ToxPictureError& error) {
    // The descriptor's path means nothing to the user.
    const std::string reason = error.what();
    if (reason == "not a picture that can be read")
      throw ToxPictureError("the standard input holds no picture that can be read");
    throw;
  }
}

}  // namespace oxbow
