// A folder of files that appears complete or not at all: built under a hidden name beside its
// destination and then renamed into place, never over anything.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace oxbow {

class ToxStagedFolder {
 public:
  // Makes a new hidden folder in Parent. Raises ToxStreamError when Parent is missing or takes
  // no new entries.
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
};

}  // namespace oxbow
