/*
 * Sends finished icons to where the plan says. PrepareDestination runs once per plan before any
 * item is exported. It refuses a terminal as the standard output, checks or makes the output
 * folder, probes it with a throwaway staged file and clears abandoned staged folders. PublishIcon
 * and PublishIconFolder then write each item. The standard output gets the bytes directly, and a
 * file output is written atomically over the named file. Folder outputs are staged beside the
 * target and published under Output or, when that name is taken, under the next numbered name from
 * FirstFreePath.
 */
#include "app/export/icon_output.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "app/export_naming.h"
#include "encoders/ox_atomic_file.h"
#include "encoders/ox_staged_folder.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {

namespace {

namespace fs = std::filesystem;

// Each attempt only fails when another process took the free name in the meantime.
constexpr int kNameAttempts = 100;

// A bare file name has an empty parent; "." stands for the current folder in that case.
fs::path FolderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Writing and discarding an empty file is the one test that covers permissions, read-only
// mounts and full inode tables alike (and holds for root too).
void ProbeFolder(const fs::path& folder) {
  try {
    ToxStagedFile probe(folder, {});
  } catch (const ToxStreamError& error) {
    std::string message = error.what();
    // Lowers the first letter so the message reads as part of a sentence; an empty message stays
    // empty, since its terminating null maps to itself.
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    throw ToxDestinationError(message);
  }
}

// write may take only part of the bytes, so the loop resumes after what was written and retries on
// EINTR; the reader gets every byte, or the call throws.
void WriteToStandardOutput(std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw ToxStreamError(std::string("Cannot write to the standard output: ") +
                           std::strerror(errno));
    }
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

// Staged publishes a staged file or folder under a name unless it is taken.
template <typename Staged>
fs::path PublishUnderFreeName(Staged& staged, const ToxExportItem& item) {
  // The first attempt is Output itself, the name found when planning. Each later attempt asks
  // FirstFreePath afresh from WantedName, so a name taken since the plan leads to the next "-N".
  // PublishNew gets only the file name; the staged object was made in FolderOf(Output).
  const fs::path folder = FolderOf(item.Output);
  fs::path candidate = item.Output;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    if (staged.PublishNew(candidate.filename())) return candidate;
    // No alsoTaken callback is passed, so only names that exist now count as taken.
    candidate = FirstFreePath(folder, FileNameToUtf16(item.WantedName.string()));
  }
  throw ToxStreamError("Cannot find a free name for " + item.Output.string());
}

}  // namespace

void PrepareDestination(const ToxExportPlan& plan) {
  std::error_code error;
  switch (plan.Kind) {
    case ToxOutputKind::StandardOutput:
      // isatty is false for files and pipes, so only an interactive terminal is refused.
      if (isatty(STDOUT_FILENO))
        throw ToxUsageError(
            "the standard output is a terminal: send the icon into a file or a pipe");
      return;
    case ToxOutputKind::File: {
      const fs::path folder = FolderOf(plan.Items.front().Output);
      // Unlike a folder output, a missing folder for a file output is an error and is not made.
      if (!fs::is_directory(folder, error))
        throw ToxDestinationError("the folder '" + folder.string() +
                                  "' of the output file does not exist: make it first");
      ProbeFolder(folder);
      RemoveAbandonedStagedFolders(folder);
      return;
    }
    case ToxOutputKind::Folder:
      // create_directories reports no error when the folder already exists as a directory, so an
      // existing output folder goes on to the probe.
      fs::create_directories(*plan.Folder, error);
      if (error)
        throw ToxDestinationError("cannot make the folder '" + plan.Folder->string() +
                                  "': " + error.message());
      ProbeFolder(*plan.Folder);
      RemoveAbandonedStagedFolders(*plan.Folder);
      return;
  }
}

fs::path PublishIcon(std::span<const uint8_t> bytes, const ToxExportItem& item,
                     ToxOutputKind kind) {
  switch (kind) {
    case ToxOutputKind::StandardOutput:
      WriteToStandardOutput(bytes);
      return {};
    case ToxOutputKind::File:
      // Replaced in one step by WriteFileAtomically; item.Output is answered as given.
      WriteFileAtomically(item.Output, bytes);
      return item.Output;
    case ToxOutputKind::Folder:
      break;
  }
  // The bytes are staged beside the target first; a name is claimed only afterwards.
  ToxStagedFile staged(FolderOf(item.Output), bytes);
  return PublishUnderFreeName(staged, item);
}

fs::path PublishIconFolder(std::span<const ToxIconFolderFile> files, const ToxExportItem& item) {
  ToxStagedFolder staged(FolderOf(item.Output));
  // Every file is added before any name is claimed, so the folder appears under its name complete.
  for (const ToxIconFolderFile& file : files) staged.AddFile(file.Path, file.Bytes);
  return PublishUnderFreeName(staged, item);
}

}  // namespace oxbow
