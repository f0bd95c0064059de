// Where finished icons go: the output checked once before any picture is read, then each icon
// published without a reader ever seeing part of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "app/export/export_plan.h"
#include "app/icon_folder.h"

namespace oxbow {

// An output that cannot take any icon; the message says why.
class ToxDestinationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes a missing output folder (with its parents) and checks that the folder of the output
// takes new files: a file output's folder must exist already. Removes the hidden folders that
// killed runs of the folder formats left there (RemoveAbandonedStagedFolders), whatever this
// run writes. Raises ToxDestinationError.
// Refuses with ToxUsageError to write an icon to a terminal.
void PrepareDestination(const ToxExportPlan& plan);

// Puts the icon file's Bytes where Item says and answers the file written (nothing for the
// standard output). A file output is replaced as a whole; in a folder nothing is ever replaced,
// not even a file another process made since the plan: the next "-1", "-2", ... name is taken
// then. Raises ToxStreamError.
std::filesystem::path PublishIcon(std::span<const uint8_t> bytes, const ToxExportItem& item,
                                  ToxOutputKind kind);

// Puts the folder of Files at Item's Output, built beside it under a hidden name and renamed
// into place complete; an existing entry is never replaced, the next "-1", "-2", ... name is
// taken then. Answers the folder written. Raises ToxStreamError, leaving nothing behind.
std::filesystem::path PublishIconFolder(std::span<const ToxIconFolderFile> files,
                                        const ToxExportItem& item);

}  // namespace oxbow
