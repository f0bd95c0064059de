// Which picture becomes which icon file: the output file, names in the output folder, or the
// standard output.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/export/usage_error.h"
#include "app/export_naming.h"
#include "app/icon_export.h"

namespace oxbow {

// What to export: the pictures, where their icons go and how new files there are named.
struct ToxExportRequest {
  std::vector<std::filesystem::path> Inputs;
  std::filesystem::path Output;
  // Format of icons written into a folder; a file output takes its extension's.
  ToxExportFormat FolderFormat = ToxExportFormat::Icns;
  ToxSizeSelection Sizes;
  ToxBatchNaming Naming;  // Format is set from FolderFormat when the plan is made
};

// The name that stands for the standard input (as a picture) or output (as OUTPUT).
inline constexpr std::string_view kStandardStream = "-";

enum class ToxOutputKind {
  File,            // the one file named, replaced when it exists; an iconset never is
  Folder,          // new files only, never replacing anything
  StandardOutput,  // the one icon, written to the standard output
};

struct ToxExportItem {
  std::filesystem::path Input;   // kStandardStream: the standard input
  std::filesystem::path Output;  // the file; in a folder, the free name found when planning
  // In a folder, and for an iconset: the name before any "-1", "-2", ..., counted on from when
  // Output is taken by the time the icon is written. Hicolor files are named after it.
  std::filesystem::path WantedName = {};
  // This picture's own crop, in its pixels; none takes the work's.
  std::optional<ToxRect> Crop = {};
};

struct ToxExportPlan {
  ToxExportFormat Format = ToxExportFormat::Icns;
  ToxOutputKind Kind = ToxOutputKind::File;
  // Set when the icons go into a folder, which is made before the first is written.
  std::optional<std::filesystem::path> Folder;
  std::vector<ToxExportItem> Items;
};

// OUTPUT "-" is the standard output. Otherwise an output ending in ".iconset" is that iconset,
// an output that is an existing folder, ends in "/" or has no extension is a folder; else it is
// one file whose extension (.icns, .ico, .png) gives the format. Folder names follow the batch
// naming rules and never repeat an existing or planned file. Raises ToxUsageError for plans that
// cannot write anything: an output file that is one of the pictures, several pictures into one
// file, the standard input named twice, a folder format to the standard output, or sizes the format
// cannot hold.
ToxExportPlan PlanExport(const ToxExportRequest& request);

}  // namespace oxbow
