// The command line of glyphsmith-cli: options, their checks and the help text.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/export_naming.h"
#include "app/icon_export.h"
#include "app/icon_settings.h"

namespace oxbow {

// A command line that cannot be run; the message says what to change.
class ToxUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ToxCliOptions {
  std::vector<std::filesystem::path> Inputs;
  std::filesystem::path Output;
  // Format of icons written into a folder; a file output takes its extension's.
  ToxExportFormat FolderFormat = ToxExportFormat::Icns;
  ToxSizeSelection Sizes;
  std::optional<ToxRect> Crop;  // picture pixels; none = the largest centred square
  ToxIconSettings Settings;
  ToxBatchNaming Naming;  // Format is set from FolderFormat when the plan is made
  int Jobs = 0;           // 0 = one per core
  bool Quiet = false;
  bool Help = false;
  bool Version = false;
};

// Args excludes the program name. Raises ToxUsageError.
ToxCliOptions ParseCommandLine(std::span<const std::string_view> args);

std::string HelpText();
std::string VersionText();

}  // namespace oxbow
