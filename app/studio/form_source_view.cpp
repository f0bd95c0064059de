// The source view: the picture on show at a zoom, the square crop frame over it, turning and
// mirroring. The crop is kept in the selected list item, in picture pixels.
#include <cmath>
#include <string>

#include "app/default_crop.h"
#include "app/studio/glyphsmith_form.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_text_forms.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_selection.h"

namespace oxbow {

namespace {

// View pixels per picture pixel of the image as it is laid out; 1 while either has no width.
float ShownScale(const ToxImage& image, ToxPoint picture_size) {
  const float width = image.Width();
  return width > 0 && picture_size.X > 0 ? width / picture_size.X : 1.0f;
}

}  // namespace

void Tglyphsmithform::SetScaleText(const std::string& text) {
  // Shown as written, even when no item has that text; no item is chosen and nothing fires.
  label_scale_->ToxTextControl::SetText(Utf8ToUtf16(text));
}

ToxRect Tglyphsmithform::FrameCrop() const {
  ToxRect crop = selection_source_->ParentedRect();
  const float k = 1.0f / ShownScale(*image_source_, PictureSize());
  return MultiplyRect(crop, k, k);
}

void Tglyphsmithform::PlaceFrame() {
  ToxRect frame = crop_;
  const float k = ShownScale(*image_source_, PictureSize());
  MultiplyRect(frame, k, k);
  selection_source_->SetBounds(frame.Left, frame.Top, RectWidth(frame), RectHeight(frame));
}

void Tglyphsmithform::StoreCrop(const ToxRect& crop) {
  crop_ = crop;
  if (ToxListBoxItem* item = image_list_->Selected()) item->SetBindingName(RectToString(crop_));
  RefreshPreviews();
}

void Tglyphsmithform::ResetSourceView() {
  drag_layout_->SetVisible(false);
  btnFitClick(nullptr);
  selection_source_->SetHideSelection(false);
  // The crop is kept in picture pixels and the frame follows it, so showing a picture again
  // (or turning it) never moves its crop by the view's rounding.
  ToxListBoxItem* item = image_list_->Selected();
  crop_ = item && !item->BindingName().empty() ? StringToRect(item->BindingName())
                                               : DefaultCrop(PictureSize().X, PictureSize().Y);
  PlaceFrame();
  StoreCrop(crop_);
  image_source_->Repaint();
}

void Tglyphsmithform::ApplyZoom() {
  const float s = view_scale_;
  const float w = PictureSize().X;
  const float h = PictureSize().Y;
  const float old_width = image_source_->Width();
  const float box_width = scroll_source_->Width();
  const float box_height = scroll_source_->Height();
  if (box_width > w * s && box_height > h * s) {
    ToxRect shown(0, 0, w * s, h * s);
    RectFit(shown, scroll_source_->LocalRect());
    image_source_->SetBounds(shown.Left, shown.Top, RectWidth(shown), RectHeight(shown));
    image_source_->SetAlign(vaCenter);
  } else {
    image_source_->SetAlign(vaNone);
    const float x = box_width > w * s ? (box_width - w * s) / 2 : 0;
    const float y = box_height > h * s ? (box_height - h * s) / 2 : 0;
    image_source_->SetBounds(x, y, w * s, h * s);
  }
  scroll_source_->Realign();
  SetScaleText(std::to_string(static_cast<int>(std::nearbyint(s * 100))) + "%");
  // The frame keeps framing the same part of the picture.
  if (old_width > 0) PlaceFrame();
  const ToxRect frame = selection_source_->ParentedRect();
  if (ToxScrollBar* bar = scroll_source_->HScrollBar(); bar && bar->Visible())
    bar->SetValue(frame.Left + RectWidth(frame) / 2 - box_width / 2);
  if (ToxScrollBar* bar = scroll_source_->VScrollBar(); bar && bar->Visible())
    bar->SetValue(frame.Top + RectHeight(frame) / 2 - box_height / 2);
}

void Tglyphsmithform::btnFitClick(ToxObject*) {
  ToxRect picture(0, 0, PictureSize().X, PictureSize().Y);
  const float ratio = RectFit(picture, scroll_source_->LocalRect());
  view_scale_ = ratio > 0 ? std::min(1.0f, 1.0f / ratio) : 1.0f;
  ApplyZoom();
  if (view_scale_ != 1) SetScaleText("Best Fit");
}

void Tglyphsmithform::btnOriginalClick(ToxObject*) {
  view_scale_ = 1;
  ApplyZoom();
}

void Tglyphsmithform::btnZoomInClick(ToxObject*) {
  view_scale_ = std::min(view_scale_ * 1.1f, kMaxScale);
  ApplyZoom();
}

void Tglyphsmithform::btnZoomOutClick(ToxObject*) {
  view_scale_ = std::max(view_scale_ * 0.9f, kMinScale);
  ApplyZoom();
}

void Tglyphsmithform::labelScaleChange(ToxObject*) {
  const int index = label_scale_->ItemIndex();
  if (index < 0 || index >= label_scale_->Items().Count()) return;
  const std::string text = Utf16ToUtf8(label_scale_->Items().Get(index));
  // "150%": the number before the sign; any other text changes nothing.
  size_t used = 0;
  int percent = 0;
  try {
    percent = std::stoi(text, &used);
  } catch (const std::exception&) {
    return;
  }
  if (used + 1 != text.size() || text.back() != '%' || percent <= 0) return;
  view_scale_ = std::clamp(percent / 100.0f, kMinScale, kMaxScale);
  ApplyZoom();
}

void Tglyphsmithform::selectionSourceChange(ToxObject*) {
  StoreCrop(FrameCrop());
}

void Tglyphsmithform::selectionSourceTrack(ToxObject*) {
  // The previews follow the frame while it moves, once a frame however fast it moves.
  crop_ = FrameCrop();
  RefreshPreviewsSoon();
}

void Tglyphsmithform::Orient(ToxPictureOrientation orientation) {
  picture_->SetOrientation(orientation);
  if (ToxListBoxItem* item = image_list_->Selected()) orientations_[item] = orientation;
  image_source_->SetBitmap(picture_->ViewBitmap());
}

void Tglyphsmithform::btnRotateLeftClick(ToxObject*) {
  Orient(picture_->Orientation().TurnedLeft());
  ResetSourceView();
}

void Tglyphsmithform::btnRotateRightClick(ToxObject*) {
  Orient(picture_->Orientation().TurnedRight());
  ResetSourceView();
}

// The button's symbol shows two halves side by side: it mirrors left to right.
void Tglyphsmithform::btnFlipVertClick(ToxObject*) {
  Orient(picture_->Orientation().MirroredLeftRight());
  StoreCrop(crop_);
}

void Tglyphsmithform::btnFlipHorzClick(ToxObject*) {
  Orient(picture_->Orientation().MirroredTopBottom());
  StoreCrop(crop_);
}

}  // namespace oxbow
