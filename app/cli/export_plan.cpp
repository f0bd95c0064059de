/*
 * Maps the parsed options to a list of input and output paths. The output is either one file whose
 * extension picks the format, or a folder with one generated name per picture. Names in a folder
 * follow the batch naming rules, and every path chosen is remembered so that FirstFreePath skips
 * it for later pictures.
 */
#include "app/cli/export_plan.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

namespace {

// A path is a folder when it is an existing directory, ends in '/', or has no extension, so
// 'icons' counts as a folder even before it exists.
bool IsFolderOutput(const std::filesystem::path& output) {
  std::error_code error;
  const std::string text = output.string();
  return std::filesystem::is_directory(output, error) || text.ends_with('/') ||
         output.extension().empty();
}

ToxExportFormat FormatOfFile(const std::filesystem::path& output) {
  // The extension is compared in lower case, so '.ICNS' is accepted.
  std::string extension = output.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".icns") return ToxExportFormat::Icns;
  if (extension == ".ico") return ToxExportFormat::Ico;
  if (extension == ".png") return ToxExportFormat::Png;
  throw ToxUsageError("unknown output extension '" + output.extension().string() +
                      "': use .icns, .ico or .png, or name a folder");
}

}  // namespace

ToxExportPlan PlanExport(const ToxCliOptions& options) {
  ToxExportPlan plan;
  if (!IsFolderOutput(options.Output)) {
    plan.Format = FormatOfFile(options.Output);
    if (options.Inputs.size() > 1)
      throw ToxUsageError("several pictures need an output folder, not the file '" +
                          options.Output.string() + "'");
    // front() needs at least one input, which ParseCommandLine enforces before a non-help run.
    plan.Items.push_back({options.Inputs.front(), options.Output});
    return plan;
  }

  plan.Format = options.FolderFormat;
  plan.Folder = options.Output;
  ToxBatchNaming naming = options.Naming;
  naming.Format = plan.Format;
  // Holds the paths given to earlier pictures in this run, so two pictures with the same name
  // still get distinct outputs.
  std::set<std::filesystem::path> planned;
  const auto isPlanned = [&](const std::filesystem::path& path) { return planned.contains(path); };
  for (size_t i = 0; i < options.Inputs.size(); ++i) {
    const std::filesystem::path& input = options.Inputs[i];
    ToxPictureFacts facts;
    facts.FileName = Utf8ToUtf16(input.filename().string());
    facts.Index = static_cast<int>(i);
    if (naming.Rule == ToxNameRule::Date)
      facts.Modified = FileModificationDate(input).value_or(ToxDate{});
    const std::filesystem::path output =
        FirstFreePath(*plan.Folder, BuildOutputName(naming, facts), isPlanned);
    planned.insert(output);
    plan.Items.push_back({input, output});
  }
  return plan;
}

}  // namespace oxbow
