#include "encoders/ox_atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

#include "encoders/ox_file_sync.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

// Short and fixed in length, so that the longest name a folder accepts still has room.
fs::path RandomHiddenName() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, ".part-%012llx",
                static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFFull));
  return name;
}

// Nameless files are published through /proc, which an unprivileged process needs for that.
bool CanLinkUnnamedFiles() {
  return access("/proc/self/fd", X_OK) == 0;
}

std::string ProcPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

ToxStagedFile::ToxStagedFile(const fs::path& folder, std::span<const uint8_t> bytes,
                             Staging staging, unsigned mode)
    : folder_(folder.empty() ? fs::path(".") : folder), mode_(mode & 0777) {
  try {
    folderFd_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) Fail({}, "create a file in", errno);
    if (staging == Staging::Unnamed && CanLinkUnnamedFiles()) {
      fileFd_ = openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_);
      // Only a file system (or kernel) without nameless files falls back to a hidden name.
      if (fileFd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        Fail({}, "create a file in", errno);
    }
    if (fileFd_ < 0) StageHidden();
    if (const int error = WriteAllAndSync(fileFd_, bytes)) Fail({}, "write a file in", error);
  } catch (...) {
    Release();
    throw;
  }
}

ToxStagedFile::~ToxStagedFile() {
  Release();
}

void ToxStagedFile::Release() noexcept {
  if (fileFd_ >= 0) close(fileFd_);
  if (!hidden_.empty()) unlinkat(folderFd_, hidden_.c_str(), 0);
  if (folderFd_ >= 0) close(folderFd_);
  fileFd_ = folderFd_ = -1;
  hidden_.clear();
}

void ToxStagedFile::StageHidden() {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path name = RandomHiddenName();
    fileFd_ = openat(folderFd_, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode_);
    if (fileFd_ >= 0) {
      hidden_ = name;
      return;
    }
    if (errno != EEXIST) Fail({}, "create a file in", errno);
  }
  Fail({}, "create a file in", EEXIST);
}

void ToxStagedFile::LinkUnnamedToHidden() {
  const std::string source = ProcPath(fileFd_);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path name = RandomHiddenName();
    if (linkat(AT_FDCWD, source.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      hidden_ = name;
      return;
    }
    if (errno != EEXIST) Fail({}, "create a file in", errno);
  }
  Fail({}, "create a file in", EEXIST);
}

bool ToxStagedFile::PublishNew(const fs::path& name) {
  if (published_) throw std::logic_error("a staged file is published once");
  if (hidden_.empty()) {
    if (linkat(AT_FDCWD, ProcPath(fileFd_).c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) !=
        0) {
      if (errno == EEXIST) return false;
      Fail(name, "write", errno);
    }
  } else if (renameat2(folderFd_, hidden_.c_str(), folderFd_, name.c_str(), RENAME_NOREPLACE) !=
             0) {
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) Fail(name, "write", errno);
    // A file system without that rename: a hard link refuses an existing name just as well.
    if (linkat(folderFd_, hidden_.c_str(), folderFd_, name.c_str(), 0) != 0) {
      if (errno == EEXIST) return false;
      Fail(name, "write", errno);
    }
    unlinkat(folderFd_, hidden_.c_str(), 0);
  }
  hidden_.clear();
  published_ = true;
  return true;
}

void ToxStagedFile::TakeOwnerAndModeOf(const fs::path& name) {
  struct stat old {};
  if (fstatat(folderFd_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
    return;
  // Only root may give a file away; other users keep it but may still give it a group of
  // theirs. The owner goes first, as a change of owner may clear mode bits.
  const bool owner_kept = fchown(fileFd_, old.st_uid, old.st_gid) == 0;
  const bool group_kept = owner_kept || fchown(fileFd_, static_cast<uid_t>(-1), old.st_gid) == 0;
  // The old group's rights are not handed to another group.
  const mode_t mode = old.st_mode & (group_kept ? 0777 : 0707);
  if (fchmod(fileFd_, mode) != 0) Fail(name, "replace", errno);
}

void ToxStagedFile::PublishReplacing(const fs::path& name) {
  if (published_) throw std::logic_error("a staged file is published once");
  TakeOwnerAndModeOf(name);
  // Only a name can be renamed over another.
  if (hidden_.empty()) LinkUnnamedToHidden();
  if (renameat(folderFd_, hidden_.c_str(), folderFd_, name.c_str()) != 0) {
    const int error = errno;
    unlinkat(folderFd_, hidden_.c_str(), 0);
    hidden_.clear();
    Fail(name, "replace", error);
  }
  hidden_.clear();
  published_ = true;
}

void ToxStagedFile::Fail(const fs::path& name, const char* what, int error) const {
  const fs::path where = name.empty() ? folder_ : folder_ / name;
  throw ToxStreamError(std::string("Cannot ") + what + " " + where.string() + ": " +
                       std::strerror(error));
}

void WriteFileAtomically(const fs::path& target, std::span<const uint8_t> bytes) {
  // While it is written, only the owner may open the file that takes an existing one's place;
  // publishing gives it the old file's rights.
  struct stat old {};
  const bool replaces = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  ToxStagedFile(target.parent_path(), bytes, ToxStagedFile::Staging::Unnamed,
                replaces ? 0600 : 0666)
      .PublishReplacing(target.filename());
}

}  // namespace oxbow
