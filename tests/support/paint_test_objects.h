// A visual object that fills its rectangle with one colour and counts its paintings, and
// pixel helpers, for tests of the painting walk without the shape classes.
#pragma once

#include <cstdint>

#include "canvas_pixels.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow::testing {

class ColorBox : public ToxVisualObject {
 public:
  explicit ColorBox(ToxColor color, ToxVisualObject* parent = nullptr,
                    ToxRect bounds = {0, 0, 50, 50})
      : ToxVisualObject(nullptr), color(color) {
    SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left, bounds.Bottom - bounds.Top);
    if (parent) parent->AddObject(this);
  }

  void Paint() override {
    ++paint_count;
    ToxCanvas* canvas = Canvas();
    canvas->Fill().SetStyle(oxBrushSolid);
    canvas->Fill().SetColor(color);
    last_opacity = AbsoluteOpacity();
    last_matrix = canvas->Matrix();
    canvas->FillRect(LocalRect(), 0, 0, AllCorners, last_opacity, oxCornerRound);
  }

  void SetColor(ToxColor value) {
    color = value;
    Repaint();
  }

  ToxColor color;
  int paint_count = 0;
  float last_opacity = -1;
  ToxMatrix last_matrix{};
};

inline int AlphaAt(const ToxBitmap& bitmap, int x, int y) {
  return static_cast<int>(PixelAt(bitmap, x, y) >> 24);
}

// The pixel word of an opaque colour given as 0xAARRGGBB.
inline uint32_t OpaquePixel(ToxColor color) {
  return 0xFF000000 | (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

}  // namespace oxbow::testing
