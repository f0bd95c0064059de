// ToxBitmapButton: a button with a picture beside its text. The picture goes into the look's
// "image" part, placed by BitmapLayout; with a 1-pixel bitmap (none) the part is not aligned
// and takes no room from the text. ToxToolButton puts the picture on top and never takes the focus.
#pragma once

#include "oxbow/controls/ox_button_layout.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

class ToxImage;

class ToxBitmapButton : public ToxCustomButton {
  OX_CLASS(ToxBitmapButton, ToxCustomButton)

  explicit ToxBitmapButton(ToxComponent* owner);

  ToxBitmap& Bitmap() { return bitmap_; }
  ToxButtonLayout BitmapLayout() const { return placement_.layout; }
  void SetBitmapLayout(ToxButtonLayout value);
  // Across the text: the picture's width beside it, its height above or below it.
  float BitmapSize() const { return placement_.size; }
  void SetBitmapSize(float value);
  // Between the picture and the text.
  float BitmapSpacing() const { return placement_.spacing; }
  void SetBitmapSpacing(float value);
  // Between the picture and the button's edges.
  float BitmapPadding() const { return placement_.padding; }
  void SetBitmapPadding(float value);

  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  // Shows the bitmap in the "image" part and places the part.
  void UpdateImagePart();

  ToxBitmap bitmap_{1, 1};
  ToxGlyphPlacement placement_{oxGlyphLeft, 32, 3, 3};
  ToxImage* image_part_ = nullptr;  // inside the look; dropped in FreeStyle
};

class ToxToolButton : public ToxBitmapButton {
  OX_CLASS(ToxToolButton, ToxBitmapButton)

  // Picture on top, not focusable.
  explicit ToxToolButton(ToxComponent* owner);
};

}  // namespace oxbow
