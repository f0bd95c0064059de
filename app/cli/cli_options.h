// The command line of glyphsmith-cli: options, their checks and the help text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/export/export_plan.h"
#include "app/export/usage_error.h"
#include "app/icon_settings.h"

namespace oxbow {

// The export the command line asks for (PlanExport reads it), and how to run it.
struct ToxCliOptions : ToxExportRequest {
  std::optional<ToxRect> Crop;  // picture pixels; none = the largest centred square
  ToxIconSettings Settings;
  int Jobs = 0;  // 0 = one per core
  bool Quiet = false;
  bool Help = false;
  bool Version = false;
};

// Args excludes the program name. Raises ToxUsageError.
ToxCliOptions ParseCommandLine(std::span<const std::string_view> args);

std::string HelpText();
std::string VersionText();

}  // namespace oxbow
