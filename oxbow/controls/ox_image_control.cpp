/*
 * Implements the picture field. Every change to Bitmap goes through BitmapChanged, which redraws
 * the look's image part and fires OnChange. Pictures reach Bitmap from the open-file dialog on
 * click, from a dropped ToxImage or file, and from SetData, which takes either an object value or
 * a file path. File types come from a default filter that is created anew for each query. The
 * image part is found in ApplyStyle and cleared in FreeStyle; without it, ShowPicture does
 * nothing.
 */
#include "oxbow/controls/ox_image_control.h"

#include <cmath>
#include <string_view>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_filter.h"
#include "oxbow/drawing/ox_variant_refs.h"
#include "oxbow/objects/ox_image.h"

namespace oxbow {
namespace {

// An empty string when no filter can be made, and then IsPictureFile rejects every file.
std::string FileTypes() {
  const std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  return filter ? filter->GetFileTypes() : std::string();
}

ToxRect WholeRect(const ToxBitmap& bitmap) {
  return {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

// Addresses are trusted only when a picture of this tree lives there: a text proves nothing.
const ToxBitmap* FindBitmapAt(ToxObject& object, const void* address) {
  // A ToxImage or an image control of the tree offers its bitmap. Matching is by address only,
  // never by reading the value.
  const ToxBitmap* own = nullptr;
  if (auto* image = dynamic_cast<ToxImage*>(&object)) own = &image->Bitmap();
  if (auto* control = dynamic_cast<ToxImageControl*>(&object)) own = &control->Bitmap();
  if (own && own == address) return own;
  // Depth first; the first match wins.
  for (ToxObject* child : object.ChildList())
    if (const ToxBitmap* found = FindBitmapAt(*child, address)) return found;
  return nullptr;
}

}  // namespace

const ToxClassInfo& ToxImageControl::StaticClass() {
  using I = ToxImageControl;
  // The CanFocused default true matches the constructor's SetCanFocused(true).
  static const auto info = ToxClassBuilder<I>()
                               .Creatable()
                               .Event("OnChange", &I::OnChange)
                               .Object("Bitmap", [](I& i) { return &i.Bitmap(); })
                               .Boolean("CanFocused", &I::CanFocused, &I::SetCanFocused)
                               .Default(true)
                               .Build();
  return *info;
}

ToxImageControl::ToxImageControl(ToxComponent* owner) : ToxControl(owner) {
  SetCanFocused(true);
  // Every change of bitmap_ goes to BitmapChanged. The handler captures this, which holds because
  // bitmap_ is a member and dies with the control.
  bitmap_.OnChange = [this](ToxBitmap*) { BitmapChanged(); };
}

bool ToxImageControl::IsPictureFile(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // Rejects a missing extension or one that is only a dot.
  if (extension.size() < 2) return false;
  const std::string types = FileTypes();
  // Each pattern is "*" and an extension with its dot.
  for (size_t start = 0; start <= types.size();) {
    size_t end = types.find(';', start);
    if (end == std::string::npos) end = types.size();
    const std::string_view pattern(types.data() + start, end - start);
    if (pattern.size() > 1 && pattern[0] == '*' && SameText(pattern.substr(1), extension))
      return true;
    start = end + 1;
  }
  return false;
}

void ToxImageControl::ApplyStyle() {
  ToxControl::ApplyStyle();
  // Null when the look has no "image" part or that part is not a ToxImage.
  image_ = dynamic_cast<ToxImage*>(FindResource("image"));
  ShowPicture();
}

void ToxImageControl::FreeStyle() {
  // Cleared before the base call, so no pointer into the look outlives the look.
  image_ = nullptr;
  ToxControl::FreeStyle();
}

void ToxImageControl::ShowPicture() {
  if (!image_) return;
  ToxRect fitted = WholeRect(bitmap_);
  RectFit(fitted, {0, 0, image_->Width(), image_->Height()});
  ToxBitmap& shown = image_->Bitmap();
  // The fitted size is rounded to whole pixels, e.g. 99.6 becomes 100.
  shown.SetSize(static_cast<int>(std::nearbyint(fitted.Right - fitted.Left)),
                static_cast<int>(std::nearbyint(fitted.Bottom - fitted.Top)));
  // The shown bitmap is cleared first, so nothing of an earlier picture remains.
  shown.Clear(0);
  if (ToxCanvas* canvas = shown.Canvas()) {
    // The guard restores the canvas state at scope end, also when BeginScene fails.
    ToxCanvasSaveGuard saved(*canvas);
    if (canvas->BeginScene()) {
      // The identity matrix maps the whole source onto the whole shown bitmap, with no transform
      // left from other drawing.
      canvas->SetMatrix(IdentityMatrix);
      canvas->DrawBitmap(bitmap_, WholeRect(bitmap_), WholeRect(shown), 1, false);
      canvas->EndScene();
    }
  }
  // Marks the image's effect bitmap stale after its picture changed.
  image_->SetEffectBitmapStale(true);
  image_->Repaint();
}

void ToxImageControl::BitmapChanged() {
  ShowPicture();
  OnChange(this);
}

void ToxImageControl::Click() {
  // The weak reference notices if a handler run by the base Click frees the control. It is checked
  // again after the dialog, which can run events too.
  ToxWeakRef<ToxImageControl> self(this);
  ToxControl::Click();
  if (!self) return;
  const std::optional<std::string> file = ExecOpenFileDialog(FileTypes());
  if (self && file) bitmap_.LoadFromFile(std::filesystem::path(*file), 0);
}

void ToxImageControl::DragOver(const ToxDragObject& data, ToxPoint point, bool& accept) {
  ToxControl::DragOver(data, point, accept);
  // Any ToxImage source is accepted, whatever files come with it.
  if (dynamic_cast<ToxImage*>(data.Source)) {
    accept = true;
    return;
  }
  if (data.Files.empty()) return;
  // Only the first file is checked. The error_code form of exists does not throw, so an unreadable
  // path is simply not accepted.
  const std::filesystem::path first = PathFromText(data.Files.front());
  std::error_code error;
  if (std::filesystem::exists(first, error) && IsPictureFile(first)) accept = true;
}

void ToxImageControl::DragDrop(const ToxDragObject& data, ToxPoint point) {
  ToxWeakRef<ToxImageControl> self(this);
  ToxControl::DragDrop(data, point);
  if (!self) return;
  // An image source wins over dropped files, as in DragOver.
  if (auto* image = dynamic_cast<ToxImage*>(data.Source))
    bitmap_.Assign(image->Bitmap());
  else if (!data.Files.empty())
    bitmap_.LoadFromFile(PathFromText(data.Files.front()), 0);
}

std::string ToxImageControl::GetData() {
  return ObjectToVariant(&bitmap_);
}

void ToxImageControl::SetData(const std::string& value) {
  if (VariantIsObject(value)) {
    // Walks up to the root, so any picture of the whole tree can be found.
    ToxObject* root = this;
    while (root->Parent()) root = root->Parent();
    const void* address = VariantToObject(value);
    // The address is used only if FindBitmapAt finds it in the tree; otherwise the value is
    // ignored. Copying bitmap_ onto itself is skipped.
    const ToxBitmap* source = address ? FindBitmapAt(*root, address) : nullptr;
    if (source && source != &bitmap_) bitmap_.Assign(*source);
    return;
  }
  // Any other text is taken as a file path.
  bitmap_.LoadFromFile(std::filesystem::path(value), 0);
}

}  // namespace oxbow
