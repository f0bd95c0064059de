// The source list: pictures come in by the open dialog, drops and the command line, and the one
// selected is on show.
#include <filesystem>
#include <system_error>

#include "app/studio/glyphsmith_form.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/controls/ox_ani_indicator.h"
#include "oxbow/controls/ox_bitmap_editor.h"
#include "oxbow/controls/ox_image_control.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/drawing/ox_filter.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {

namespace {

// Only existing regular files that the image filter reads by their extension; folders, other
// addresses and files without a picture extension are passed over.
bool IsPictureFile(const WideString& path) {
  if (path.empty()) return false;
  const std::filesystem::path file = PathFromText(path);
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && ToxImageControl::IsPictureFile(file);
}

std::string ShownName(const WideString& path) {
  // A dragged web address or the like arrives without a local path.
  if (path.empty()) return "(an address that is not a file)";
  const std::filesystem::path file = PathFromText(path);
  return Utf16ToUtf8(PathText(file.has_filename() ? file.filename() : file));
}

}  // namespace

std::string Tglyphsmithform::PictureTypes() {
  const std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  return filter ? filter->GetFileTypes() : std::string();
}

void Tglyphsmithform::AddPictureFiles(const std::vector<WideString>& paths) {
  std::vector<std::string> refused;
  for (const WideString& path : paths) {
    if (IsPictureFile(path))
      image_list_->AddFile(path);
    else
      refused.push_back(ShownName(path));
  }
  UpdateExportButtons();
  ReportUnreadable(refused);
}

void Tglyphsmithform::ReportUnreadable(const std::vector<std::string>& names) {
  if (names.empty() || !services_.show_message) return;
  std::string text = names.size() == 1 ? "This is not a picture Glyphsmith can read:\n"
                                       : "These are not pictures Glyphsmith can read:\n";
  constexpr size_t kShown = 8;  // a drop of thousands must not make a message taller than a screen
  for (size_t i = 0; i < names.size() && i < kShown; ++i) text += "\n" + names[i];
  if (names.size() > kShown) text += "\n… and " + std::to_string(names.size() - kShown) + " more";
  services_.show_message(text);
}

void Tglyphsmithform::btnLoadClick(ToxObject*) {
  if (!services_.open_files) return;
  const std::vector<std::string> chosen = services_.open_files(PictureTypes());
  if (chosen.empty()) return;  // cancelled: nothing changes, not even the buttons
  std::vector<WideString> paths;
  for (const std::string& file : chosen) paths.push_back(FileNameToUtf16(file));
  AddPictureFiles(paths);
}

void Tglyphsmithform::layoutControlsDragOver(ToxObject*, const ToxDragObject& data, ToxPoint,
                                             bool& accept) {
  // The first file decides, as the pointer cannot tell which of many files it carries.
  accept = !data.Files.empty() && IsPictureFile(data.Files.front());
}

void Tglyphsmithform::layoutControlsDragDrop(ToxObject*, const ToxDragObject& data, ToxPoint) {
  AddPictureFiles(data.Files);
}

void Tglyphsmithform::ImageListChange(ToxObject*) {
  auto* item = dynamic_cast<ToxImageListBoxItem*>(image_list_->Selected());
  const WideString path = item ? item->FileName() : WideString();
  if (path.empty()) {
    ResetSourceView();
    return;
  }
  const std::filesystem::path file = PathFromText(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    PictureFailed("no longer exists");
    ResetSourceView();
    return;
  }
  // The list's thumbnail stands in while the picture decodes away from this thread. What its
  // header rules out leaves the picture on show.
  const ToxImage* thumbnail = item->Image();
  const ToxBitmap none;
  const ToxBitmap& stand_in = thumbnail && !item->ThumbnailPending() ? thumbnail->Bitmap() : none;
  const std::string refused = picture_->ShowFile(file, orientations_[item], stand_in);
  if (!refused.empty()) {
    PictureFailed(refused);
    ResetSourceView();
    return;
  }
  image_source_->SetBitmap(picture_->ViewBitmap());
  ResetSourceView();
}

void Tglyphsmithform::PictureViewChanged() {
  image_source_->SetBitmap(picture_->ViewBitmap());
  RefreshPreviews();
}

void Tglyphsmithform::PictureFailed(const std::string& reason) {
  const WideString path = image_list_->SelectedFileName();
  Tell((path.empty() ? std::string("The picture") : ShownName(path)) + ": " + reason + ".");
  ShowLoading();
}

void Tglyphsmithform::ShowLoading() {
  const bool loading = picture_->Loading();
  loading_indicator_->SetVisible(loading);
  loading_indicator_->SetEnabled(loading);
}

void Tglyphsmithform::btnRemoveClick(ToxObject*) {
  if (ToxListBoxItem* selected = image_list_->Selected()) {
    orientations_.erase(selected);
    delete selected;
  }
  if (image_list_->Count() > 0) return;
  UpdateExportButtons();
  picture_->Clear();
  image_source_->SetBitmap(picture_->ViewBitmap());
  crop_ = ToxRect(0, 0, 1, 1);
  selection_source_->SetHideSelection(true);
  drag_layout_->SetVisible(true);
  RefreshPreviews();
}

void Tglyphsmithform::dragLayoutMouseUp(ToxObject*, ToxMouseButton button, ToxShiftState, float,
                                        float) {
  if (button != mbLeft || !drag_label_->Visible() || rect_about_->Visible()) return;
  // A picture taken in through the editor has no file: it gets no list item.
  ToxBitmapEditor editor(nullptr);
  if (ToxCustomScene* scene = editor.Scene()) scene->SetStyle(editor_style_);
  if (editor.ShowModal() != ToxForm::kModalResultOk) return;
  ToxBitmap picture;
  editor.AssignToBitmap(picture);
  picture_->ShowBitmap(picture);
  image_source_->SetBitmap(picture_->ViewBitmap());
  ResetSourceView();
}

}  // namespace oxbow
