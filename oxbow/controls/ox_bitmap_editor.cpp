/*
 * Builds the picture dialog from an embedded layout, looks up its named parts and implements the
 * handlers the layout binds through MethodAddress. The preview paint box is sized to edit_bitmap_
 * times the scale track's value and draws it in PreviewPaint. The crop frame is a child of the
 * preview measured in view units; AssignToBitmap divides it by the scale to cut out whole picture
 * pixels. A scale change rescales the frame by its ratio to last_scale_, which is then updated.
 */
#include "oxbow/controls/ox_bitmap_editor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_bitmap_editor_layout.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_number_box.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/controls/ox_path_button.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/controls/ox_track.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_filter.h"
#include "oxbow/objects/ox_paint_box.h"
#include "oxbow/objects/ox_selection.h"

namespace oxbow {
namespace {

// Time in seconds for the resize panel to slide in from above and back out.
constexpr float kSlideSeconds = 0.3f;

ToxRect WholeRect(const ToxBitmap& bitmap) {
  return {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

// Whole picture pixels from view units divided by the scale, which carry float rounding: a
// frame that lies on whole pixels must give exactly those back.
int WholePixels(float value) {
  // For example 99.99997 gives 100 rather than 99; a value a thousandth or more below a whole
  // number still rounds down.
  return static_cast<int>(std::floor(value + 1e-3f));
}

}  // namespace

const ToxClassInfo& ToxBitmapEditor::StaticClass() {
  static const auto info = ToxClassBuilder<ToxBitmapEditor>().Build();
  return *info;
}

ToxBitmapEditor::ToxBitmapEditor(ToxComponent* owner)
    : ToxForm(owner), edit_bitmap_(std::make_unique<ToxBitmap>(1, 1)) {
  InitializeControls();
  std::string error;
  std::string skipped;
  // The callback keeps only the first skipped property; any skip is then treated as fatal, like a
  // read error.
  if (!ReadLayout(BitmapEditorLayout(), error, [&skipped](const ToxReadSkip& skip) {
        if (skipped.empty()) skipped = skip.class_name + "." + skip.property + ": " + skip.reason;
      }))
    throw std::runtime_error("bitmap editor layout: " + error);
  if (!skipped.empty()) throw std::runtime_error("bitmap editor layout skips " + skipped);
  // Handlers the layout binds can run while it is read, and they test these pointers for null,
  // which is why the lookups come only after ReadLayout.
  ok_button_ = Part<ToxButton>("btnOk");
  edit_control_ = Part<ToxLayout>("editControl");
  scale_label_ = Part<ToxLabel>("labelScale");
  scale_track_ = Part<ToxTrack>("trackScale");
  crop_button_ = Part<ToxPathButton>("cropButton");
  scroll_box_ = Part<ToxScrollBox>("ScrollBox1");
  preview_ = Part<ToxPaintBox>("Preview");
  resize_panel_ = Part<ToxBackground>("resizeLayout");
  new_width_ = Part<ToxNumberBox>("newWidth");
  new_height_ = Part<ToxNumberBox>("newHeight");
  save_dialog_ = Part<ToxSaveDialog>("SaveDialog1");
  resize_panel_->SetVisible(false);
  last_scale_ = 1;
  ResizePreview();
}

ToxBitmapEditor::~ToxBitmapEditor() {
  // The layout's handlers use the picture: the layout goes first.
  FreeComponents();
}

template <class T>
T* ToxBitmapEditor::Part(std::string_view name) const {
  auto* part = dynamic_cast<T*>(FindComponent(name));
  if (!part) throw std::runtime_error("bitmap editor layout lacks " + std::string(name));
  return part;
}

std::any ToxBitmapEditor::MethodAddress(std::string_view name) {
  using E = ToxBitmapEditor;
  // Built once on first use; each name must match the name the stored layout binds.
  static const auto methods = ToxMethodTable<E>()
                                  .Add("Button1Click", &E::Button1Click)
                                  .Add("PreviewPaint", &E::PreviewPaint)
                                  .Add("trackScaleChange", &E::trackScaleChange)
                                  .Add("trackScaleMouseDown", &E::trackScaleMouseDown)
                                  .Add("btnFitClick", &E::btnFitClick)
                                  .Add("btnOriginalClick", &E::btnOriginalClick)
                                  .Add("cropButtonClick", &E::cropButtonClick)
                                  .Add("Button3Click", &E::Button3Click)
                                  .Add("btnResizeClick", &E::btnResizeClick)
                                  .Add("newWidthChange", &E::newWidthChange)
                                  .Add("newHeightChange", &E::newHeightChange)
                                  .Add("Button4Click", &E::Button4Click)
                                  .Add("Button5Click", &E::Button5Click)
                                  .Add("btnSaveClick", &E::btnSaveClick)
                                  .Add("btnPasteClick", &E::btnPasteClick);
  return methods.Find(*this, name);
}

float ToxBitmapEditor::ViewScale() const {
  // Before the track has been looked up, as while the layout is read, the scale is 1.
  return scale_track_ ? scale_track_->Value() : 1;
}

void ToxBitmapEditor::SetViewScale(float value) {
  scale_track_->SetValue(value);
}

void ToxBitmapEditor::ResizePreview() {
  const float scale = ViewScale();
  preview_->SetWidth(static_cast<float>(edit_bitmap_->Width()) * scale);
  preview_->SetHeight(static_cast<float>(edit_bitmap_->Height()) * scale);
  scroll_box_->Realign();
}

void ToxBitmapEditor::PictureChanged() {
  // view_rect_ is only ever set to the whole picture.
  view_rect_ = WholeRect(*edit_bitmap_);
  ResizePreview();
  preview_->Repaint();
  edit_control_->SetEnabled(true);
  ok_button_->SetEnabled(true);
}

void ToxBitmapEditor::AssignFromBitmap(const ToxBitmap* source) {
  edit_file_name_.clear();
  if (source) edit_bitmap_->Assign(*source);
  PictureChanged();
}

void ToxBitmapEditor::AssignToBitmap(ToxBitmap& target) const {
  ToxSelection* frame = crop_frame_.Get();
  // With no frame, or a frame with zero width or height, the whole picture is returned.
  if (!frame || frame->Width() <= 0 || frame->Height() <= 0) {
    target.Assign(*edit_bitmap_);
    return;
  }
  // Example: at scale 2, a frame at (20, 10) sized 100 × 60 copies the 50 × 30 pixels that start
  // at picture pixel (10, 5).
  const float scale = ViewScale();
  const float left = frame->Position().X() / scale;
  const float top = frame->Position().Y() / scale;
  const int width = std::max(1, WholePixels(frame->Width() / scale));
  const int height = std::max(1, WholePixels(frame->Height() / scale));
  ToxBitmap region(width, height);
  // A frame placed by code may reach beyond the picture: only pixels of the picture are copied,
  // the rest stays transparent.
  const int x0 = WholePixels(left);
  const int y0 = WholePixels(top);
  // The frame's columns are clipped to the picture: x0 = -5 and width 20 on a 10-wide picture give
  // from 0 and to 10, written at region column 5.
  const int from = std::clamp(x0, 0, edit_bitmap_->Width());
  const int to = std::clamp(x0 + width, 0, edit_bitmap_->Width());
  for (int y = 0; y < height && to > from; ++y) {
    const uint32_t* source = edit_bitmap_->Scanline(y0 + y);
    // A row for which the picture gives no scanline stays transparent in the region.
    if (!source) continue;
    std::memcpy(region.Scanline(y) + (from - x0), source + from,
                static_cast<size_t>(to - from) * 4);
  }
  target.Assign(region);
}

void ToxBitmapEditor::Button1Click(ToxObject*) {
  const std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  // With no default filter the open dialog gets an empty file-type list.
  const std::optional<std::string> file =
      ExecOpenFileDialog(filter ? filter->GetFileTypes() : std::string());
  if (!file) return;
  // A picture that cannot be read leaves everything as it was.
  if (!edit_bitmap_->LoadFromFile(std::filesystem::path(*file), 0)) return;
  PictureChanged();
  // Only a picture loaded from a file keeps a name; AssignFromBitmap clears it.
  edit_file_name_ = *file;
}

void ToxBitmapEditor::PreviewPaint(ToxObject*, ToxCanvas* canvas) {
  if (!canvas) return;
  const float scale = ViewScale();
  // The target is the view rectangle at the view scale, the preview's own size while view_rect_
  // covers the whole picture.
  const ToxRect target{0, 0, RectWidth(view_rect_) * scale, RectHeight(view_rect_) * scale};
  canvas->DrawBitmap(*edit_bitmap_, view_rect_, target, 1, false);
}

void ToxBitmapEditor::trackScaleChange(ToxObject*) {
  if (!preview_) return;  // the layout is still being read
  const float scale = ViewScale();
  ResizePreview();
  if (ToxSelection* frame = crop_frame_.Get()) {
    // The frame keeps framing the same part of the picture.
    const float factor = scale / last_scale_;
    frame->SetBounds(frame->Position().X() * factor, frame->Position().Y() * factor,
                     frame->Width() * factor, frame->Height() * factor);
  }
  last_scale_ = scale;
  // The label shows a rounded percentage, e.g. 0.456 gives "Scale: 46%".
  scale_label_->SetText(u"Scale: " + Utf8ToUtf16(std::to_string(std::lround(scale * 100))) + u"%");
}

void ToxBitmapEditor::trackScaleMouseDown(ToxObject*, ToxMouseButton, ToxShiftState shift, float,
                                          float) {
  // A double-click on the track resets the view to 100%.
  if (shift & ssDouble) SetViewScale(1);
}

void ToxBitmapEditor::btnFitClick(ToxObject*) {
  // The viewport comes with the scroll box's look, which a dialog not painted yet lacks.
  if (IsRectEmpty(scroll_box_->ViewportRect())) scroll_box_->ApplyResource();
  ToxRect picture = WholeRect(*edit_bitmap_);
  const float ratio = RectFit(picture, scroll_box_->ViewportRect());
  // A ratio of zero or less leaves the scale as it was; otherwise its inverse becomes the view
  // scale.
  if (ratio > 0) SetViewScale(1 / ratio);
}

void ToxBitmapEditor::btnOriginalClick(ToxObject*) {
  SetViewScale(1);
}

void ToxBitmapEditor::cropButtonClick(ToxObject*) {
  if (ToxSelection* frame = crop_frame_.Get()) {
    // The weak reference then gives null, which is how the next click knows cropping is off.
    delete frame;
    preview_->Repaint();
    crop_button_->SetText(u"Crop");
    return;
  }
  // The picture is fitted to the viewport first, so the whole new frame can be seen.
  btnFitClick(nullptr);
  auto* frame = new ToxSelection(nullptr);
  frame->SetParent(preview_);
  crop_frame_.Reset(frame);
  crop_button_->SetText(u"Full");
  const float width = static_cast<float>(edit_bitmap_->Width()) * ViewScale();
  const float height = static_cast<float>(edit_bitmap_->Height()) * ViewScale();
  // The frame starts inset 10% on each side: a 100 × 50 picture at scale 1 gives a frame at (10,
  // 5) sized 80 × 40.
  frame->SetBounds(width * 0.1f, height * 0.1f, width * 0.8f, height * 0.8f);
}

void ToxBitmapEditor::Button3Click(ToxObject*) {
  edit_control_->SetEnabled(false);
  // The editing buttons go off but "OK" stays on: accepting then hands back the 1 × 1 cleared
  // picture.
  ok_button_->SetEnabled(true);
  // The crop frame is removed first, so AssignToBitmap afterwards returns the whole cleared
  // picture.
  if (crop_frame_) cropButtonClick(nullptr);
  SetViewScale(1);
  edit_bitmap_->SetSize(1, 1);
  edit_bitmap_->Clear(0);
  view_rect_ = WholeRect(*edit_bitmap_);
  ResizePreview();
  preview_->Repaint();
}

void ToxBitmapEditor::btnResizeClick(ToxObject*) {
  new_width_->SetValue(static_cast<float>(edit_bitmap_->Width()));
  new_height_->SetValue(static_cast<float>(edit_bitmap_->Height()));
  resize_panel_->SetVisible(true);
  resize_panel_->BringToFront();
  // The panel starts one panel height above its parent's top and slides down to y = 0.
  resize_panel_->Position().SetY(-resize_panel_->Height());
  resize_panel_->AnimateFloat("Position.Y", 0, kSlideSeconds);
}

void ToxBitmapEditor::newWidthChange(ToxObject*) {
  if (!new_height_) return;  // the layout is still being read
  // Keeps the aspect ratio: for a 400 × 300 picture, a width of 200 sets the height to 150.
  const float ratio = static_cast<float>(edit_bitmap_->Height()) / edit_bitmap_->Width();
  new_height_->SetValue(std::round(ratio * new_width_->Value()));
}

void ToxBitmapEditor::newHeightChange(ToxObject*) {
  if (!new_width_) return;  // the layout is still being read
  const float ratio = static_cast<float>(edit_bitmap_->Width()) / edit_bitmap_->Height();
  new_width_->SetValue(std::round(ratio * new_height_->Value()));
}

void ToxBitmapEditor::Button4Click(ToxObject*) {
  // Values below 1 become 1, and fractions are cut off.
  const int width = std::max(1, static_cast<int>(new_width_->Value()));
  const int height = std::max(1, static_cast<int>(new_height_->Value()));
  ToxBitmap resized(width, height);
  // If the canvas cannot begin a scene, nothing is drawn, but the new size is still taken.
  if (ToxCanvas* canvas = resized.Canvas(); canvas && canvas->BeginScene()) {
    canvas->DrawBitmap(*edit_bitmap_, WholeRect(*edit_bitmap_), WholeRect(resized), 1, false);
    canvas->EndScene();
  }
  // AssignFromBitmap clears the file name, so it is saved here and restored, and a resized picture
  // from a file keeps its name for saving.
  const std::string file_name = edit_file_name_;
  AssignFromBitmap(&resized);
  edit_file_name_ = file_name;
  HideResizePanel();
}

void ToxBitmapEditor::Button5Click(ToxObject*) {
  HideResizePanel();
}

void ToxBitmapEditor::HideResizePanel() {
  // The panel may be freed while the animation is awaited; the weak reference tells whether it
  // still exists before it is hidden.
  const ToxWeakRef<ToxObject> panel(resize_panel_);
  resize_panel_->AnimateFloatWait("Position.Y", -resize_panel_->Height(), kSlideSeconds);
  if (panel) resize_panel_->SetVisible(false);
}

void ToxBitmapEditor::btnSaveClick(ToxObject*) {
  // The save dialog starts at the picture's file, which is empty for a picture handed in or
  // pasted.
  save_dialog_->SetFileName(edit_file_name_);
  if (save_dialog_->Execute())
    edit_bitmap_->SaveToFile(std::filesystem::path(save_dialog_->FileName()));
}

void ToxBitmapEditor::btnPasteClick(ToxObject*) {
  ToxBitmap pasted;
  // If no picture can be read from the clipboard, the current picture stays as it was.
  if (ClipboardPictureTo(pasted)) AssignFromBitmap(&pasted);
}

}  // namespace oxbow
