#include "encoders/ox_staged_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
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

// What /proc says of a process: its state letter and when it started, in clock ticks after
// the boot. Nothing where /proc cannot tell.
struct ProcessFacts {
  char state = '?';
  unsigned long long started = 0;
};

std::optional<ProcessFacts> FactsOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // "pid (name) state ppid ...": the name may hold spaces and parentheses, the fields after
  // the last ")" cannot; the start time is the 20th of them.
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(name_end + 1));
  ProcessFacts facts;
  std::string skipped;
  fields >> facts.state;
  for (int field = 2; field < 20 && fields >> skipped; ++field) {
  }
  if (!(fields >> facts.started)) return std::nullopt;
  return facts;
}

// The boot time of the clock that /proc's start times count from, in seconds.
std::optional<long long> BootTime() {
  std::ifstream in("/proc/stat");
  std::string key;
  long long value = 0;
  while (in >> key)
    if (key == "btime" && in >> value) return value;
  return std::nullopt;
}

// Whether the process Pid may still be building the hidden folder Folder. Signal 0 checks
// without sending anything (a process of another user answers EPERM). A process that has died
// but was not yet waited for (a zombie) builds nothing, and neither does one that started
// after the folder last changed: its id was given again.
bool MayBeBuilding(pid_t pid, const fs::path& folder) {
  if (kill(pid, 0) != 0 && errno != EPERM) return false;
  const std::optional<ProcessFacts> facts = FactsOf(pid);
  if (!facts) return true;
  if (facts->state == 'Z' || facts->state == 'X') return false;
  struct stat status {};
  const std::optional<long long> boot = BootTime();
  const long ticks = sysconf(_SC_CLK_TCK);
  if (!boot || ticks <= 0 || lstat(folder.c_str(), &status) != 0) return true;
  // A second of slack for the clock's steps.
  const long long started = *boot + static_cast<long long>(facts->started / ticks);
  return started <= status.st_mtim.tv_sec + 1;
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
      if (owner && entry.is_directory(error) && !entry.is_symlink(error) &&
          !MayBeBuilding(*owner, entry.path()))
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
