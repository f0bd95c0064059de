// Writing a whole file so that readers see either nothing (or the old file) or the complete new
// one, never a part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace oxbow {

// A complete file in a folder that nobody sees until it is given a name. Where the file system
// allows, the file has no name at all while it waits, so a killed process leaves nothing behind;
// elsewhere it waits under a short hidden name that the destructor removes. Temporary names stay
// short, so any name the folder accepts can be published.
class ToxStagedFile {
 public:
  enum class Staging {
    Unnamed,     // nameless where the file system allows it, else HiddenName
    HiddenName,  // always a hidden temporary name
  };

  // Writes Bytes to a new file in Folder and flushes them to the disk; the file is made with
  // Mode (less the umask). Raises ToxStreamError when the folder is missing or takes no new
  // files.
  ToxStagedFile(const std::filesystem::path& folder, std::span<const uint8_t> bytes,
                Staging staging = Staging::Unnamed, unsigned mode = 0666);
  ~ToxStagedFile();
  ToxStagedFile(const ToxStagedFile&) = delete;
  ToxStagedFile& operator=(const ToxStagedFile&) = delete;

  // Gives the file Name (one path component) in the folder unless an entry of that name exists,
  // even one made a moment ago by another process; answers false then and the file keeps
  // waiting. Raises ToxStreamError on other failures. Publish once only.
  bool PublishNew(const std::filesystem::path& name);
  // Gives the file Name, atomically replacing a file of that name; the file takes the permission
  // bits of a replaced regular file, and its owner and group where the process may give them.
  // Raises ToxStreamError.
  void PublishReplacing(const std::filesystem::path& name);

 private:
  void StageHidden();
  void LinkUnnamedToHidden();
  void TakeOwnerAndModeOf(const std::filesystem::path& name);
  void Release() noexcept;
  [[noreturn]] void Fail(const std::filesystem::path& name, const char* what, int error) const;

  std::filesystem::path folder_;
  int folderFd_ = -1;
  int fileFd_ = -1;
  unsigned mode_ = 0666;
  std::filesystem::path hidden_;  // the temporary name while there is one
  bool published_ = false;
};

// Writes Bytes to a new file in Target's folder and gives it Target's name when complete,
// replacing an existing file, whose permissions (and owner, where allowed) it keeps: the new
// file is never readable by more users than the old one, not even while it is written. On failure
// an existing Target stays as it was, no temporary file is left and ToxStreamError is raised.
void WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace oxbow
