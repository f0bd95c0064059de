/*
 * Keeps a bitmap and its placement settings and pushes both into the look's "image" part whenever
 * the bitmap, a setting or the look changes. UpdateImagePart does nothing until ApplyStyle has
 * found the part. FreeStyle drops the pointer, so later updates skip it. ToxToolButton only
 * changes defaults: it is not focusable and puts the picture above the text.
 */
#include "oxbow/controls/ox_bitmap_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {

const ToxClassInfo& ToxBitmapButton::StaticClass() {
  using B = ToxBitmapButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Object("Bitmap", [](B& b) { return &b.Bitmap(); })
                               .Enum("BitmapLayout", &B::BitmapLayout, &B::SetBitmapLayout)
                               .Default(oxGlyphLeft)
                               .Float("BitmapSpacing", &B::BitmapSpacing, &B::SetBitmapSpacing)
                               .Default(3.0)
                               .Float("BitmapSize", &B::BitmapSize, &B::SetBitmapSize)
                               .Default(32.0)
                               .Float("BitmapPadding", &B::BitmapPadding, &B::SetBitmapPadding)
                               .Default(3.0)
                               .Build();
  return *info;
}

ToxBitmapButton::ToxBitmapButton(ToxComponent* owner) : ToxCustomButton(owner) {
  // Loading or editing the bitmap places the part again at once.
  bitmap_.OnChange = [this](ToxBitmap*) { UpdateImagePart(); };
}

void ToxBitmapButton::SetBitmapLayout(ToxButtonLayout value) {
  // Each setter writes its field first, because UpdateImagePart reads the whole placement_ at
  // once.
  placement_.layout = value;
  UpdateImagePart();
}

void ToxBitmapButton::SetBitmapSize(float value) {
  placement_.size = value;
  UpdateImagePart();
}

void ToxBitmapButton::SetBitmapSpacing(float value) {
  placement_.spacing = value;
  UpdateImagePart();
}

void ToxBitmapButton::SetBitmapPadding(float value) {
  placement_.padding = value;
  UpdateImagePart();
}

void ToxBitmapButton::ApplyStyle() {
  ToxCustomButton::ApplyStyle();
  // dynamic_cast gives null when the look has no "image" part or it is of another class;
  // UpdateImagePart then does nothing.
  image_part_ = dynamic_cast<ToxImage*>(FindResource("image"));
  UpdateImagePart();
}

void ToxBitmapButton::FreeStyle() {
  // Cleared before the base call, so UpdateImagePart skips the part from here on.
  image_part_ = nullptr;
  ToxCustomButton::FreeStyle();
}

void ToxBitmapButton::UpdateImagePart() {
  if (!image_part_) return;
  // The bitmap is handed over even when it is the 1-pixel placeholder, so the part no longer shows
  // an earlier picture.
  image_part_->SetBitmap(bitmap_);
  // A 1-pixel bitmap is no picture: the part takes no room from the text.
  if (bitmap_.Width() <= 1 || bitmap_.Height() <= 1)
    image_part_->SetAlign(vaNone);
  else
    PlaceButtonGlyph(*image_part_, TextPart(), placement_);
}

const ToxClassInfo& ToxToolButton::StaticClass() {
  using B = ToxToolButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Boolean("CanFocused", &B::CanFocused, &B::SetCanFocused)
                               .Default(false)
                               .Enum("BitmapLayout", &B::BitmapLayout, &B::SetBitmapLayout)
                               .Default(oxGlyphTop)
                               .Build();
  return *info;
}

ToxToolButton::ToxToolButton(ToxComponent* owner) : ToxBitmapButton(owner) {
  SetCanFocused(false);
  SetBitmapLayout(oxGlyphTop);
}

}  // namespace oxbow
