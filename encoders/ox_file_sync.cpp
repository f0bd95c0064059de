/*
 * Writes a buffer through a descriptor, moving past each partial write and retrying on EINTR, then
 * fsyncs; it returns the first other errno, or 0.
 */
#include "encoders/ox_file_sync.h"

#include <unistd.h>

#include <cerrno>

namespace oxbow {

int WriteAllAndSync(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
  return fsync(fd) == 0 ? 0 : errno;
}

}  // namespace oxbow
