// Which picture becomes which icon file: the output file, or names in the output folder.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/cli/cli_options.h"

namespace oxbow {

struct ToxExportItem {
  std::filesystem::path Input;
  std::filesystem::path Output;
};

struct ToxExportPlan {
  ToxExportFormat Format = ToxExportFormat::Icns;
  // Set when the icons go into a folder, which is made before the first is written.
  std::optional<std::filesystem::path> Folder;
  std::vector<ToxExportItem> Items;
};

// An output that is an existing folder, ends in "/" or has no extension is a folder; otherwise
// it is one file whose extension (.icns, .ico, .png) gives the format. Folder names follow the
// batch naming rules and never repeat an existing or planned file. Raises ToxUsageError.
ToxExportPlan PlanExport(const ToxCliOptions& options);

}  // namespace oxbow
