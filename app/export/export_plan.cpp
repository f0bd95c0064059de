/*
 * Decides where each picture's icon goes and refuses command lines that cannot work, all before
 * any picture is read. PlanExport first picks one of three output kinds: the standard output, a
 * single file, or a folder. It then checks that the format holds at least one image at the
 * selected sizes. For a folder it builds one name per input with FirstFreePath, passing the names
 * already taken in this run. Each item carries the input, the output path, and for folder formats
 * the wanted name from which a free name is counted.
 */
#include "app/export/export_plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "app/icon_folder.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

namespace {

std::string LowerExtension(const std::filesystem::path& output) {
  std::string extension = output.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// "x.iconset" names the icon itself, even when a folder of that name exists already.
bool IsIconsetOutput(const std::filesystem::path& output) {
  // A trailing '/' makes 'x.iconset/' a folder that receives icons rather than the icon itself.
  // The extension test ignores case.
  return !output.string().ends_with('/') && LowerExtension(output) == ".iconset";
}

bool IsFolderOutput(const std::filesystem::path& output) {
  // Tested first, so an existing 'x.iconset' directory is still one icon output, not a folder to
  // fill.
  if (IsIconsetOutput(output)) return false;
  std::error_code error;
  const std::string text = output.string();
  return std::filesystem::is_directory(output, error) || text.ends_with('/') ||
         output.extension().empty();
}

ToxExportFormat FormatOfFile(const std::filesystem::path& output) {
  // Unknown extensions, and none at all, end in a usage error naming the extension.
  if (const std::optional<ToxExportFormat> format = ExportFormatOfName(output)) return *format;
  throw ToxUsageError("unknown output extension '" + output.extension().string() +
                      "': use .icns, .ico, .png or .iconset, or name a folder");
}

bool IsStandardStream(const std::filesystem::path& path) {
  return path == kStandardStream;
}

// Through links of both kinds: the same device and inode.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat first {};
  struct stat second {};
  // stat follows symbolic links, and hard links share an inode, so both kinds are caught. If
  // either path cannot be stat'd, for example an output not yet made, they count as different.
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void RefuseOverwritingAPicture(const ToxExportRequest& request) {
  // '-' inputs are skipped, since they name no file.
  for (const std::filesystem::path& input : request.Inputs)
    if (!IsStandardStream(input) && SameFile(input, request.Output))
      throw ToxUsageError("the output '" + request.Output.string() + "' is the picture '" +
                          input.string() + "' itself: name another output file");
}

void RefuseEmptyIcons(ToxExportFormat format, const ToxSizeSelection& sizes) {
  if (HoldsAnyImage(format, sizes)) return;
  // Only icns gets a reason of its own, because its sizes are limited: --sizes=64 alone leaves an
  // icns with no image.
  const std::string why =
      format == ToxExportFormat::Icns
          ? "an icns file holds only the sizes 16, 32, 48, 128, 256, 512 and 1024"
          : "no size is selected";
  throw ToxUsageError(why + ": the icon would hold no image (see --sizes)");
}

void RefuseSeveralStandardInputs(const ToxExportRequest& request) {
  // More than one '-' among the inputs is refused.
  if (std::count_if(request.Inputs.begin(), request.Inputs.end(), IsStandardStream) > 1)
    throw ToxUsageError("the standard input ('-') can be read only once");
}

// The standard input has no file name; its name part is the one of a nameless icon.
ToxPictureFacts FactsOf(const std::filesystem::path& input, int index, ToxNameRule rule) {
  const bool standard = IsStandardStream(input);
  ToxPictureFacts facts;
  // The standard input takes kFallbackStem as its file name, and with the date rule its date is
  // read from '/dev/stdin'.
  facts.FileName =
      standard ? WideString(kFallbackStem) : FileNameToUtf16(input.filename().string());
  facts.Index = index;
  if (rule == ToxNameRule::Date)
    facts.Modified = FileModificationDate(standard ? "/dev/stdin" : input).value_or(ToxDate{});
  return facts;
}

}  // namespace

ToxExportPlan PlanExport(const ToxExportRequest& request) {
  // Runs before the output kind is chosen, so it holds for every kind.
  RefuseSeveralStandardInputs(request);
  ToxExportPlan plan;
  if (IsStandardStream(request.Output)) {
    plan.Kind = ToxOutputKind::StandardOutput;
    // For the standard output, as for a folder, the format comes from --format.
    plan.Format = request.FolderFormat;
    if (request.Inputs.size() > 1)
      throw ToxUsageError("several pictures cannot go to the standard output: name a folder");
    if (IsFolderFormat(plan.Format))
      throw ToxUsageError(
          "an iconset or hicolor icon is a folder and cannot go to the standard "
          "output: name a folder");
    // No output path and no wanted name: the icon goes to the stream.
    plan.Items.push_back({request.Inputs.front(), {}, {}});
  } else if (!IsFolderOutput(request.Output)) {
    plan.Kind = ToxOutputKind::File;
    plan.Format = FormatOfFile(request.Output);
    if (request.Inputs.size() > 1)
      throw ToxUsageError("several pictures need an output folder, not the file '" +
                          request.Output.string() + "'");
    // Checked only for a file output.
    RefuseOverwritingAPicture(request);
    // A folder icon is never replaced: its name is where the next free one is counted from.
    const std::filesystem::path wanted =
        IsFolderFormat(plan.Format) ? request.Output.filename() : std::filesystem::path();
    plan.Items.push_back({request.Inputs.front(), request.Output, wanted});
  } else {
    plan.Kind = ToxOutputKind::Folder;
    plan.Format = request.FolderFormat;
    plan.Folder = request.Output;
  }
  // Checked for all three kinds once the format is known.
  RefuseEmptyIcons(plan.Format, request.Sizes);
  // Standard output and file plans already hold their one item.
  if (!plan.Folder) return plan;

  ToxBatchNaming naming = request.Naming;
  // Names use the plan's format, not whatever format the request's Naming holds.
  naming.Format = plan.Format;
  std::set<std::filesystem::path> planned;
  const auto isPlanned = [&](const std::filesystem::path& path) { return planned.contains(path); };
  for (size_t i = 0; i < request.Inputs.size(); ++i) {
    const std::filesystem::path& input = request.Inputs[i];
    const WideString name =
        BuildOutputName(naming, FactsOf(input, static_cast<int>(i), naming.Rule));
    const std::filesystem::path output = FirstFreePath(*plan.Folder, name, isPlanned);
    planned.insert(output);
    // The name without its folder is stored as the wanted name, next to the free path chosen now.
    plan.Items.push_back({input, output, Utf16ToFileName(name)});
  }
  return plan;
}

}  // namespace oxbow
