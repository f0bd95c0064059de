/*
 * Gives both blurred rectangle shapes a shared cache. Each shape's Paint hands ToxBlurCache a
 * Figure lambda. The cache sizes its bitmap to the shape's rounded size, renders and blurs the
 * figure only when stale, and then draws the result. Setting Softness goes through ShapeChanged,
 * which invalidates the cache before the base class runs. The rectangle follows the shape's radii
 * and corner type, while the round rectangle always uses half the inset height as its radius.
 */
#include "oxbow/objects/ox_blur_rectangles.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_blur.h"

namespace oxbow {
namespace {

// The blur radius in pixels: 15 per unit of softness, truncated; undefined or negative
// softness blurs nothing.
int BlurRadiusOf(float softness) {
  // For example, softness 0.3 gives trunc(4.5) = 4. NaN fails the > 0 test and gives 0.
  const double radius = std::trunc(15.0 * softness);
  if (!(radius > 0)) return 0;
  // Clamping before the conversion keeps a huge softness from overflowing int.
  return radius >= kMaxBlurRadius ? kMaxBlurRadius : static_cast<int>(radius);
}

// A side in whole pixels, 0 when no bitmap can have it.
int CacheSide(float side) {
  const double rounded = std::round(side);
  // For example, 99.6 rounds to 100, while 0.4 rounds to 0 and is rejected.
  return rounded >= 1 && rounded <= kMaxBitmapSide ? static_cast<int>(rounded) : 0;
}

}  // namespace

// The cache.

void ToxBlurCache::Paint(ToxShape& shape, float softness, const Figure& figure) {
  ToxCanvas* canvas = shape.Canvas();
  const int width = CacheSide(shape.Width());
  const int height = CacheSide(shape.Height());
  // Rejects areas that are too large even when each side alone would fit.
  if (!canvas || width == 0 || height == 0 || int64_t{width} * height > kMaxBitmapPixels) return;
  if (!bitmap_) {
    bitmap_ = std::make_unique<ToxBitmap>(width, height);
    dirty_ = true;
  } else if (bitmap_->Width() != width || bitmap_->Height() != height) {
    bitmap_->SetSize(width, height);
    dirty_ = true;
  }
  // A new or resized bitmap is always re-rendered; otherwise rendering happens only after
  // Invalidate.
  if (dirty_) Render(shape, BlurRadiusOf(softness), figure);
  // Opacity is applied here only, so the cache stays valid when it changes.
  const ToxRect local = shape.LocalRect();
  canvas->DrawBitmap(*bitmap_, local, local, shape.AbsoluteOpacity(), true);
}

void ToxBlurCache::Render(ToxShape& shape, int radius, const Figure& figure) {
  // Cleared to zero, so the area outside the inset figure starts empty before the blur spreads
  // into it.
  bitmap_->Clear(0);
  ToxCanvas* canvas = bitmap_->Canvas();
  if (!canvas) return;
  const auto s = static_cast<float>(radius);
  const ToxRect r{s, s, shape.Width() - s, shape.Height() - s};
  {
    // The guard restores the cache canvas's state when the block ends, also on the early return.
    // After that return dirty_ is still set, so the next Paint tries again.
    ToxCanvasSaveGuard saved(*canvas);
    if (!canvas->BeginScene()) return;
    // Identity, so the figure is drawn in the cache's own pixels rather than through the shape's
    // transform.
    canvas->SetMatrix(IdentityMatrix);
    shape.ApplyPaintSettings(*canvas);
    figure(*canvas, r);
    canvas->EndScene();
  }
  // Runs after EndScene, so it blurs the pixels the figure just drew.
  BlurBitmap(*bitmap_, radius);
  dirty_ = false;
  ++render_count_;
}

// The blurred rectangle.

const ToxClassInfo& ToxBlurRectangle::StaticClass() {
  using R = ToxBlurRectangle;
  static const auto info = ToxClassBuilder<R>()
                               .Creatable()
                               .Float("Softness", &R::Softness, &R::SetSoftness)
                               .Default(double{0.3f})
                               .Build();
  return *info;
}

void ToxBlurRectangle::SetSoftness(float value) {
  if (value == softness_) return;
  softness_ = value;
  ShapeChanged();
}

void ToxBlurRectangle::Paint() {
  cache_.Paint(*this, softness_, [this](ToxCanvas& canvas, const ToxRect& r) {
    canvas.FillRect(r, XRadius(), YRadius(), Corners(), 1, CornerType());
    canvas.DrawRect(r, XRadius(), YRadius(), Corners(), 1, CornerType());
  });
}

void ToxBlurRectangle::ShapeChanged() {
  cache_.Invalidate();
  // Invalidating first means any repaint during the base class's handling sees a stale cache.
  ToxRectangle::ShapeChanged();
}

// The blurred round rectangle.

const ToxClassInfo& ToxBlurRoundRect::StaticClass() {
  using R = ToxBlurRoundRect;
  static const auto info = ToxClassBuilder<R>()
                               .Creatable()
                               .Float("Softness", &R::Softness, &R::SetSoftness)
                               .Default(double{0.3f})
                               .Build();
  return *info;
}

void ToxBlurRoundRect::SetSoftness(float value) {
  if (value == softness_) return;
  softness_ = value;
  ShapeChanged();
}

void ToxBlurRoundRect::Paint() {
  cache_.Paint(*this, softness_, [this](ToxCanvas& canvas, const ToxRect& r) {
    // Half the inset rectangle's height gives fully rounded ends whatever the width.
    const float radius = RectHeight(r) / 2;
    canvas.FillRect(r, radius, radius, Corners(), 1, oxCornerRound);
    canvas.DrawRect(r, radius, radius, Corners(), 1, oxCornerRound);
  });
}

void ToxBlurRoundRect::ShapeChanged() {
  cache_.Invalidate();
  ToxRoundRect::ShapeChanged();
}

}  // namespace oxbow
