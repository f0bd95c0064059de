#include "encoders/ox_staged_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "encoders/ox_file_sync.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& where, int error) {
  throw ToxStreamError(std::string("Cannot ") + what + " " + where.string() + ": " +
                       std::strerror(error));
}

// The entries of a folder reach the disk only with the folder itself.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("write", folder, errno);
  const int error = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  if (error) Fail("write", folder, error);
}

bool IsPlainRelative(const fs::path& path) {
  if (path.empty() || path.is_absolute()) return false;
  for (const fs::path& part : path)
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

}  // namespace

ToxStagedFolder::ToxStagedFolder(const fs::path& parent)
    : parent_(parent.empty() ? fs::path(".") : parent) {
  // Short and fixed in length, so that the longest name the parent accepts still has room.
  std::string pattern = (parent_ / ".part-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("create a folder in", parent_, errno);
  hidden_ = fs::path(pattern).filename();
}

ToxStagedFolder::~ToxStagedFolder() {
  RemoveStaged();
}

void ToxStagedFolder::RemoveStaged() noexcept {
  if (hidden_.empty()) return;
  std::error_code ignored;
  fs::remove_all(parent_ / hidden_, ignored);
  hidden_.clear();
}

void ToxStagedFolder::AddFile(const fs::path& relative, std::span<const uint8_t> bytes) {
  if (hidden_.empty()) throw std::logic_error("a published folder takes no more files");
  if (!IsPlainRelative(relative)) throw std::invalid_argument("not a plain relative path");
  const fs::path file = parent_ / hidden_ / relative;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) Fail("create the folder", file.parent_path(), error.value());
  const int fd = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) Fail("create", file, errno);
  const int written = WriteAllAndSync(fd, bytes);
  close(fd);
  if (written) Fail("write", file, written);
}

bool ToxStagedFolder::PublishNew(const fs::path& name) {
  if (hidden_.empty()) throw std::logic_error("a staged folder is published once");
  const fs::path staged = parent_ / hidden_;
  for (const auto& entry : fs::recursive_directory_iterator(staged))
    if (entry.is_directory()) SyncFolder(entry.path());
  SyncFolder(staged);
  const fs::path target = parent_ / name;
  if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EEXIST) return false;
    Fail("write", target, errno);
  }
  hidden_.clear();
  SyncFolder(parent_);
  return true;
}

}  // namespace oxbow
