/*
 * Draws one of three bitmaps centered in the button, chosen by the press and hover state, and
 * shrinks it when it is larger than the button. A bitmap change, mouse entry or exit and a press
 * change all repaint, so Paint chooses again. The pressed or hot bitmap is used only when its
 * drawable form is more than one pixel each way; otherwise the normal bitmap shows.
 */
#include "oxbow/controls/ox_bitmap_state_button.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {
namespace {

// A bitmap linked to a style resource shows the resource's picture.
bool HasPicture(ToxBitmap& bitmap) {
  // The size test uses the drawable bitmap, since that is what Paint draws, not the bitmap's own
  // size.
  const ToxBitmap& drawn = bitmap.DrawableBitmap();
  return drawn.Width() > 1 && drawn.Height() > 1;
}

}  // namespace

const ToxClassInfo& ToxBitmapStateButton::StaticClass() {
  using B = ToxBitmapStateButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Object("Bitmap", [](B& b) { return &b.Bitmap(); })
                               .Object("BitmapDown", [](B& b) { return &b.BitmapDown(); })
                               .Object("BitmapHot", [](B& b) { return &b.BitmapHot(); })
                               .Build();
  return *info;
}

ToxBitmapStateButton::ToxBitmapStateButton(ToxComponent* owner) : ToxCustomButton(owner) {
  for (ToxBitmap* bitmap : {&bitmap_, &bitmap_down_, &bitmap_hot_})
    bitmap->OnChange = [this](ToxBitmap*) { Repaint(); };
}

ToxBitmap& ToxBitmapStateButton::StateBitmap() {
  if (IsPressed() && HasPicture(bitmap_down_)) return bitmap_down_;
  // The hot bitmap applies only while the button is not pressed, so pressed wins.
  if (!IsPressed() && IsMouseOver() && HasPicture(bitmap_hot_)) return bitmap_hot_;
  return bitmap_;
}

ToxRect ToxBitmapStateButton::StateBitmapRect() {
  const ToxBitmap& bitmap = StateBitmap().DrawableBitmap();
  float w = static_cast<float>(bitmap.Width());
  float h = static_cast<float>(bitmap.Height());
  // The bitmap only shrinks, keeping its aspect: 200 × 100 in an 80 × 80 button scales by 0.4 to
  // 80 × 40, placed with top at 20.
  if (w > Width() || h > Height()) {
    const float scale = std::min(Width() / w, Height() / h);
    w *= scale;
    h *= scale;
  }
  const float left = (Width() - w) / 2, top = (Height() - h) / 2;
  return {left, top, left + w, top + h};
}

void ToxBitmapStateButton::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  ToxBitmap& bitmap = StateBitmap().DrawableBitmap();
  const ToxRect source{0, 0, static_cast<float>(bitmap.Width()),
                       static_cast<float>(bitmap.Height())};
  canvas->DrawBitmap(bitmap, source, StateBitmapRect(), AbsoluteOpacity(), false);
}

void ToxBitmapStateButton::MouseEnter() {
  // The base handler may free the button, so Repaint runs only while the weak reference still
  // holds.
  const ToxWeakRef<ToxObject> self(this);
  ToxCustomButton::MouseEnter();
  if (self) Repaint();
}

void ToxBitmapStateButton::MouseLeave() {
  const ToxWeakRef<ToxObject> self(this);
  ToxCustomButton::MouseLeave();
  if (self) Repaint();
}

void ToxBitmapStateButton::PressedChanged() {
  ToxCustomButton::PressedChanged();
  Repaint();
}

}  // namespace oxbow
