// ToxImageControl: a picture field. It shows Bitmap fitted into the look's "image" part, asks
// for a picture file when clicked, and takes pictures dropped on it: files of a type the
// active picture filter reads (extensions in any letter case) or another ToxImage.
#pragma once

#include <filesystem>

#include "oxbow/controls/ox_control.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

class ToxImage;

class ToxImageControl : public ToxControl {
  OX_CLASS(ToxImageControl, ToxControl)

  explicit ToxImageControl(ToxComponent* owner);

  // After every change of Bitmap.
  ToxNotifyEvent OnChange;

  // 1 × 1 at first.
  ToxBitmap& Bitmap() { return bitmap_; }
  // The look's "image" part, null without one; not owned.
  ToxImage* Image() const { return image_; }

  // A file the active filter can read by its extension, compared ignoring letter case.
  static bool IsPictureFile(const std::filesystem::path& file);

  // The bitmap as an object value; an object value is copied in, any other text loaded as a
  // file.
  std::string GetData() override;
  void SetData(const std::string& value) override;
  void ApplyStyle() override;
  void FreeStyle() override;
  // Opens the open-file dialog with the filter's file types.
  void Click() override;
  void DragOver(const ToxDragObject& data, ToxPoint point, bool& accept) override;
  void DragDrop(const ToxDragObject& data, ToxPoint point) override;

 private:
  // Draws Bitmap into the image part, fitted to the part's size.
  void ShowPicture();
  void BitmapChanged();

  ToxBitmap bitmap_{1, 1};
  ToxImage* image_ = nullptr;  // inside the look; dropped in FreeStyle
};

}  // namespace oxbow
