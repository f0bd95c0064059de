// ToxBitmapStateButton: a button drawn as one of three pictures: BitmapDown while pressed,
// BitmapHot under the pointer, Bitmap otherwise. A state without a picture of its own
// (1 × 1) shows Bitmap.
#pragma once

#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

class ToxBitmapStateButton : public ToxCustomButton {
  OX_CLASS(ToxBitmapStateButton, ToxCustomButton)

  explicit ToxBitmapStateButton(ToxComponent* owner);

  ToxBitmap& Bitmap() { return bitmap_; }
  ToxBitmap& BitmapDown() { return bitmap_down_; }
  ToxBitmap& BitmapHot() { return bitmap_hot_; }

  // The picture for the current state.
  ToxBitmap& StateBitmap();
  // Where it is drawn: centred at its own size, or scaled down to fit when larger.
  ToxRect StateBitmapRect();

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;

 protected:
  void PressedChanged() override;

 private:
  ToxBitmap bitmap_{1, 1};
  ToxBitmap bitmap_down_{1, 1};
  ToxBitmap bitmap_hot_{1, 1};
};

}  // namespace oxbow
