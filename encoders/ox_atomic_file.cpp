#include "encoders/ox_atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, const std::string& what, int error) {
  throw ToxStreamError("Cannot " + what + " " + file.string() + ": " + std::strerror(error));
}

// Creates a file of a new name beside Target ("x" refuses names that exist already).
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = target;
    temporary += ".tmp" + std::to_string(random());
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) Fail(target, "create a file beside", errno);
  }
  Fail(target, "create a file beside", EEXIST);
}

// Writes, flushes to the disk and closes; answers errno, 0 on success. The file is closed in
// every case.
int WriteAndClose(std::FILE* file, std::span<const uint8_t> bytes) {
  int error = 0;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
      fsync(fileno(file)) != 0)
    error = errno ? errno : EIO;
  if (std::fclose(file) != 0 && !error) error = errno ? errno : EIO;
  return error;
}

}  // namespace

void WriteFileAtomically(const fs::path& target, std::span<const uint8_t> bytes) {
  fs::path temporary;
  std::FILE* file = CreateTemporary(target, temporary);
  std::error_code ignored;
  if (const int error = WriteAndClose(file, bytes)) {
    fs::remove(temporary, ignored);
    Fail(target, "write", error);
  }
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    fs::remove(temporary, ignored);
    Fail(target, "replace", renamed.value());
  }
}

}  // namespace oxbow
