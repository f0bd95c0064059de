// ToxBitmapEditor: the modal dialog that takes a picture in. The user loads a picture file (or
// pastes one), looks at it at any scale, may crop it to a frame, resize it, clear it or save
// it, and confirms with "OK". The caller hands a picture in with AssignFromBitmap, shows the
// dialog with ShowModal and, after "OK", takes the result with AssignToBitmap.
//
// The dialog's layout is the stored form resources/forms/bitmap_editor.txt, read in the
// constructor; its handlers are published under the names the layout binds.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "oxbow/controls/ox_form.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_weak_ref.h"
#include "oxbow/scene/ox_input_types.h"

namespace oxbow {

class ToxBackground;
class ToxBitmap;
class ToxButton;
class ToxCanvas;
class ToxLabel;
class ToxLayout;
class ToxNumberBox;
class ToxPaintBox;
class ToxPathButton;
class ToxSaveDialog;
class ToxScrollBox;
class ToxSelection;
class ToxTrack;

class ToxBitmapEditor : public ToxForm {
  OX_CLASS(ToxBitmapEditor, ToxForm)

  // Reads the layout; EditBitmap is 1 × 1 and transparent, "OK" and the editing buttons are
  // disabled until a picture comes. Raises std::runtime_error when the embedded layout cannot
  // be read whole (a broken build).
  explicit ToxBitmapEditor(ToxComponent* owner);
  ~ToxBitmapEditor() override;

  // Takes a copy of Source (when given) as the picture to edit, with no file name, and enables
  // "OK" and the editing buttons.
  void AssignFromBitmap(const ToxBitmap* source);
  // The result: the region under the crop frame when one is shown with an area, otherwise the
  // whole picture.
  void AssignToBitmap(ToxBitmap& target) const;

  const ToxBitmap& EditBitmap() const { return *edit_bitmap_; }
  // The part of the picture the preview shows, in picture pixels: always all of it.
  const ToxRect& ViewRect() const { return view_rect_; }
  // The crop frame while cropping is on, else null.
  ToxSelection* CropFrame() const { return crop_frame_.Get(); }
  // The view scale: the scale track's value, within [0.1, 3].
  float ViewScale() const;
  float LastScale() const { return last_scale_; }
  // The file the picture came from (UTF-8); empty for a picture handed in or pasted.
  const std::string& EditFileName() const { return edit_file_name_; }

  std::any MethodAddress(std::string_view name) override;

  // The handlers the layout binds.
  void Button1Click(ToxObject* sender);
  void PreviewPaint(ToxObject* sender, ToxCanvas* canvas);
  void trackScaleChange(ToxObject* sender);
  void trackScaleMouseDown(ToxObject* sender, ToxMouseButton button, ToxShiftState shift, float x,
                           float y);
  void btnFitClick(ToxObject* sender);
  void btnOriginalClick(ToxObject* sender);
  void cropButtonClick(ToxObject* sender);
  void Button3Click(ToxObject* sender);
  void btnResizeClick(ToxObject* sender);
  void newWidthChange(ToxObject* sender);
  void newHeightChange(ToxObject* sender);
  void Button4Click(ToxObject* sender);
  void Button5Click(ToxObject* sender);
  void btnSaveClick(ToxObject* sender);
  void btnPasteClick(ToxObject* sender);

 private:
  // The named component of the layout; raises std::runtime_error when it is missing or of
  // another class.
  template <class T>
  T* Part(std::string_view name) const;
  void SetViewScale(float value);
  // Sizes the preview to the picture at the view scale.
  void ResizePreview();
  // The picture changed as a whole: view all of it and allow editing and "OK".
  void PictureChanged();
  void HideResizePanel();

  std::unique_ptr<ToxBitmap> edit_bitmap_;
  ToxRect view_rect_{0, 0, 1, 1};
  ToxWeakRef<ToxSelection> crop_frame_;
  float last_scale_ = 1;
  std::string edit_file_name_;
  // Parts of the layout, owned by the form; set once the layout is read.
  ToxButton* ok_button_ = nullptr;
  ToxLayout* edit_control_ = nullptr;
  ToxLabel* scale_label_ = nullptr;
  ToxTrack* scale_track_ = nullptr;
  ToxPathButton* crop_button_ = nullptr;
  ToxScrollBox* scroll_box_ = nullptr;
  ToxPaintBox* preview_ = nullptr;
  ToxBackground* resize_panel_ = nullptr;
  ToxNumberBox* new_width_ = nullptr;
  ToxNumberBox* new_height_ = nullptr;
  ToxSaveDialog* save_dialog_ = nullptr;
};

}  // namespace oxbow
