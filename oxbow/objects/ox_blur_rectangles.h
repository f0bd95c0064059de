// ToxBlurRectangle and ToxBlurRoundRect: soft-edged rectangles. The figure is drawn once into a
// cache bitmap the size of the object, inset by the blur radius, blurred there, and the cache
// is drawn until the figure or the size changes.
#pragma once

#include <functional>
#include <memory>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_round_rect.h"

namespace oxbow {

// The blurred picture of one shape, shared by both blur rectangles.
class ToxBlurCache {
 public:
  // Draws the figure into R on the cache canvas, whose brushes and stroke are the shape's.
  using Figure = std::function<void(ToxCanvas& canvas, const ToxRect& r)>;

  void Invalidate() { dirty_ = true; }
  // Renders the cache when it is stale or the shape's rounded size differs from it, then draws
  // it over the shape's local rectangle. Nothing for a size no bitmap can take.
  void Paint(ToxShape& shape, float softness, const Figure& figure);
  // How often the cache was rendered: a repaint with nothing changed renders none.
  int RenderCount() const { return render_count_; }

 private:
  void Render(ToxShape& shape, int radius, const Figure& figure);

  std::unique_ptr<ToxBitmap> bitmap_;
  bool dirty_ = true;
  int render_count_ = 0;
};

class ToxBlurRectangle : public ToxRectangle {
  OX_CLASS(ToxBlurRectangle, ToxRectangle)

  // No stroke.
  explicit ToxBlurRectangle(ToxComponent* owner) : ToxRectangle(owner, oxBrushNone) {}

  float Softness() const { return softness_; }
  void SetSoftness(float value);
  const ToxBlurCache& Cache() const { return cache_; }

  void Paint() override;

 protected:
  void ShapeChanged() override;

 private:
  float softness_ = 0.3f;
  ToxBlurCache cache_;
};

class ToxBlurRoundRect : public ToxRoundRect {
  OX_CLASS(ToxBlurRoundRect, ToxRoundRect)

  // No stroke.
  explicit ToxBlurRoundRect(ToxComponent* owner) : ToxRoundRect(owner, oxBrushNone) {}

  float Softness() const { return softness_; }
  void SetSoftness(float value);
  const ToxBlurCache& Cache() const { return cache_; }

  void Paint() override;

 protected:
  void ShapeChanged() override;

 private:
  float softness_ = 0.3f;
  ToxBlurCache cache_;
};

}  // namespace oxbow
