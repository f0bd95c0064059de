// A folder of files that appears complete or not at all: built under a hidden name beside its
// destination and then renamed into place, never over anything. The hidden name carries the
// builder's process id, and the builder holds a lock on the folder, so that what a killed
// process left is told from what a live one is building.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace oxbow {

class ToxStagedFolder {
 public:
  // Makes a new hidden folder ".part-PID-XXXXXX" in Parent. Raises ToxStreamError when Parent
  // is missing or takes no new entries.
  explicit ToxStagedFolder(const std::filesystem::path& parent);
  // Removes the hidden folder and everything in it unless it was published.
  ~ToxStagedFolder();
  ToxStagedFolder(const ToxStagedFolder&) = delete;
  ToxStagedFolder& operator=(const ToxStagedFolder&) = delete;

  // Writes Bytes to the file at Relative (plain components, no ".."), making its folders, and
  // flushes it to the disk. Raises ToxStreamError.
  void AddFile(const std::filesystem::path& relative, std::span<const uint8_t> bytes);

  // Gives the folder Name (one path component) in Parent unless an entry of that name exists,
  // even one made a moment ago by another process; answers false then and the folder keeps
  // waiting. Raises ToxStreamError on other failures. Publish once only.
  bool PublishNew(const std::filesystem::path& name);

 private:
  void RemoveStaged() noexcept;

  std::filesystem::path parent_;
  std::filesystem::path hidden_;  // in Parent, while not published
  int lock_ = -1;                 // the hidden folder, locked while this object lives
};

// Removes the hidden folders in Parent that staged folders of processes no longer running left
// behind (a killed run): only those whose lock nobody holds and whose process id names no
// process that may be building them: none, one that died and was not yet waited for, or one
// that started after the folder last changed (the id was given again). So nothing a live
// process builds, even one in another process namespace, is touched. Failures are ignored.
void RemoveAbandonedStagedFolders(const std::filesystem::path& parent) noexcept;

}  // namespace oxbow
