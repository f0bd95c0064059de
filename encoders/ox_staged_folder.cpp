#include "encoders/ox_staged_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

constexpr std::string_view kHiddenPrefix = ".part-";

// The process id in a hidden name ".part-PID-XXXXXX"; nothing for other names.
std::optional<pid_t> OwnerOf(std::string_view name) {
  if (!name.starts_with(kHiddenPrefix)) return std::nullopt;
  name.remove_prefix(kHiddenPrefix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  const std::string_view rest(end, static_cast<size_t>(name.data() + name.size() - end));
  if (error != std::errc() || pid <= 0 || rest.size() != 7 || rest[0] != '-') return std::nullopt;
  return pid;
}

// Signal 0 checks without sending anything; a process of another user answers EPERM.
bool IsRunning(pid_t pid) {
  return kill(pid, 0) == 0 || errno == EPERM;
}

// The folder opened (never through a link) and locked without waiting; -1 when it cannot be
// opened or somebody holds its lock.
int LockFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  close(fd);
  return -1;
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
  // Short, so that the longest name the parent accepts still has room.
  std::string pattern =
      (parent_ / (std::string(kHiddenPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) Fail("create a folder in", parent_, errno);
  hidden_ = fs::path(pattern).filename();
  lock_ = LockFolder(parent_ / hidden_);
  if (lock_ < 0) {
    const int error = errno;
    RemoveStaged();
    Fail("create a folder in", parent_, error);
  }
}

ToxStagedFolder::~ToxStagedFolder() {
  RemoveStaged();
  if (lock_ >= 0) close(lock_);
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

void RemoveAbandonedStagedFolders(const fs::path& parent) noexcept {
  try {
    std::vector<fs::path> abandoned;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
      const std::optional<pid_t> owner = OwnerOf(entry.path().filename().string());
      if (owner && !IsRunning(*owner) && entry.is_directory(error) && !entry.is_symlink(error))
        abandoned.push_back(entry.path());
    }
    for (const fs::path& folder : abandoned) {
      const int lock = LockFolder(folder);
      if (lock < 0) continue;
      fs::remove_all(folder, error);
      close(lock);
    }
  } catch (const std::exception&) {
    // Tidying up is a courtesy: the run goes on without it.
  }
}

}  // namespace oxbow
