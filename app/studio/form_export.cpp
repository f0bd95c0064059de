// Export: the icon as the previews show it, written as an icns, ico or PNG file chosen in a save
// dialog, or made the custom icon of a folder.
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "app/icon_export.h"
#include "app/icon_folder.h"
#include "app/studio/folder_icon.h"
#include "app/studio/glyphsmith_form.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_popup_box.h"

namespace oxbow {

namespace {

struct ToxSaveKind {
  ToxExportFormat format;
  const char* filter;
  const char* extension;
};

// By the format box's index; "Change Folder" writes no file of the user's.
constexpr ToxSaveKind kSaveKinds[] = {
    {ToxExportFormat::Icns, "Mac OS X Icons|*.icns", "icns"},
    {ToxExportFormat::Ico, "Windows Icons|*.ico", "ico"},
    {ToxExportFormat::Png, "PNG Files|*.png", "png"},
};
constexpr int kChangeFolder = 3;

constexpr char kNoImageMessage[] =
    "Switch on at least one size that this format holds (the eye under a preview).";

}  // namespace

ToxSizeSelection Tglyphsmithform::SelectedSizes() const {
  ToxSizeSelection sizes;
  for (size_t i = 0; i < kIconSizes.size(); ++i)
    sizes.Set(kIconSizes[i], size_checks_[i]->IsChecked());
  return sizes;
}

void Tglyphsmithform::btnExportClick(ToxObject*) {
  const int index = popup_format_->ItemIndex();
  if (index == kChangeFolder) {
    if (!services_.choose_folder) return;
    const std::string folder = services_.choose_folder();
    if (!folder.empty()) SetFolderIcon(folder);
    return;
  }
  if (index < 0 || index >= static_cast<int>(std::size(kSaveKinds)) || !services_.save_file) return;
  const ToxSaveKind& kind = kSaveKinds[index];
  const ToxSizeSelection sizes = SelectedSizes();
  // A file without a single image is no icon: say so rather than write one.
  if (!HoldsAnyImage(kind.format, sizes)) {
    Tell(kNoImageMessage);
    return;
  }
  std::string file = services_.save_file(kind.filter, std::string("myicon.") + kind.extension);
  if (file.empty()) return;
  // The name the user typed decides: an extension of a file format the window writes chooses
  // that format; any other name gets the chosen format's extension, so that the bytes always
  // match the name.
  ToxExportFormat format = kind.format;
  if (const std::optional<ToxExportFormat> typed = ExportFormatOfName(file);
      typed && !IsFolderFormat(*typed))
    format = *typed;
  else
    file += std::string(".") + kind.extension;
  if (format != kind.format && !HoldsAnyImage(format, sizes)) {
    Tell(kNoImageMessage);
    return;
  }
  try {
    WriteIconFile(icons_, format, sizes, std::filesystem::path(file));
  } catch (const std::exception& e) {
    Tell("The icon could not be written to " + file + ":\n" + e.what());
  }
}

void Tglyphsmithform::SetFolderIcon(const std::string& folder) {
  std::string problem;
  if (!ApplyFolderIcon(std::filesystem::path(folder), icons_, services_.set_custom_icon, problem))
    Tell(problem);
}

void Tglyphsmithform::rect256DragOver(ToxObject*, const ToxDragObject& data, ToxPoint,
                                      bool& accept) {
  std::error_code error;
  for (const WideString& path : data.Files)
    if (!path.empty() && std::filesystem::is_directory(PathFromText(path), error)) accept = true;
}

void Tglyphsmithform::rect256DragDrop(ToxObject*, const ToxDragObject& data, ToxPoint) {
  std::error_code error;
  for (const WideString& path : data.Files)
    if (!path.empty() && std::filesystem::is_directory(PathFromText(path), error))
      SetFolderIcon(Utf16ToFileName(path));
}

void Tglyphsmithform::Tell(const std::string& text) {
  if (services_.show_message) services_.show_message(text);
}

}  // namespace oxbow
