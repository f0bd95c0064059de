#include "app/icon_render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_shadow_effect.h"

namespace oxbow {

namespace {

constexpr float kMaster = static_cast<float>(kIconMasterSize);

ToxCanvas& CanvasOf(ToxBitmap& bitmap) {
  ToxCanvas* canvas = bitmap.Canvas();
  if (!canvas) throw std::logic_error("no canvas back end is installed");
  return *canvas;
}

// Reallocating clears only when the size changes; the pipeline always wants a clean surface,
// otherwise a picture drawn over its own old pixels doubles every half-transparent edge.
void ResizeCleared(ToxBitmap& bitmap, int width, int height) {
  bitmap.SetSize(width, height);
  bitmap.Clear(0);
}

ToxRect WholeRect(const ToxBitmap& bitmap) {
  return {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

bool HasArea(const ToxRect& r) {
  return r.Right - r.Left > 0 && r.Bottom - r.Top > 0;  // false for NaN too
}

// Crop S of the picture into the master square, as large as it fits and centred; the parts of
// S outside the picture are cut off S and, scaled, off the destination, so they stay clear.
void DrawCrop(const ToxBitmap& picture, const ToxRect& crop, ToxBitmap& target) {
  ToxRect s = crop;
  if (!HasArea(s) || !std::isfinite(s.Left) || !std::isfinite(s.Top) || !std::isfinite(s.Right) ||
      !std::isfinite(s.Bottom))
    return;
  ToxRect d = s;
  const float r = RectFit(d, {0, 0, kMaster, kMaster});
  const float g = std::max(kMaster / (d.Right - d.Left), kMaster / (d.Bottom - d.Top));
  d = {0, 0, (d.Right - d.Left) * g, (d.Bottom - d.Top) * g};
  RectCenter(d, {0, 0, kMaster, kMaster});

  const float width = static_cast<float>(picture.Width());
  const float height = static_cast<float>(picture.Height());
  if (s.Left < 0) {
    d.Left += -s.Left / r;
    s.Left = 0;
  }
  if (s.Right > width) {
    d.Right -= (s.Right - width) / r;
    s.Right = width;
  }
  if (s.Top < 0) {
    d.Top += -s.Top / r;
    s.Top = 0;
  }
  if (s.Bottom > height) {
    d.Bottom -= (s.Bottom - height) / r;
    s.Bottom = height;
  }
  if (!HasArea(s) || !HasArea(d)) return;  // the crop lies wholly outside the picture
  CanvasOf(target).DrawBitmap(picture, s, d, 1, false);
}

}  // namespace

void RenderIcon(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings,
                ToxBitmap& target) {
  const ToxIconSettings s = ClampedSettings(settings);
  ResizeCleared(target, kIconMasterSize, kIconMasterSize);
  DrawCrop(picture, crop, target);
  if (s.Stroke) ApplyStrokeAndCorners(target, s);
  if (s.Shadow) ApplyShadow(target, s);
}

void ApplyStrokeAndCorners(ToxBitmap& target, const ToxIconSettings& settings) {
  const ToxIconSettings s = ClampedSettings(settings);
  ToxCanvas& canvas = CanvasOf(target);
  // The fill brush holds the copy of the icon and tiles it from the origin, so filling the
  // cornered rectangle reproduces the icon in place and leaves the rest clear.
  ToxBrush& fill = canvas.Fill();
  fill.SetStyle(oxBrushBitmap);
  fill.Bitmap()->Bitmap()->Assign(target);
  fill.Bitmap()->SetWrapMode(oxWrapTileOriginal);
  target.Clear(0);
  canvas.SetStrokeThickness(s.StrokeWidth);

  // The stroke is centred on R's outline, so it ends exactly at the bitmap's edge.
  ToxRect r = WholeRect(target);
  InflateRect(r, -s.StrokeWidth / 2, -s.StrokeWidth / 2);
  canvas.FillRect(r, s.CornerRadius, s.CornerRadius, AllCorners, 1, s.CornerType);
  if (s.StrokeWidth > 0) {
    canvas.Stroke().SetStyle(oxBrushSolid);
    canvas.Stroke().SetSolidColor(s.StrokeColor);
    canvas.DrawRect(r, s.CornerRadius, s.CornerRadius, AllCorners, 1, s.CornerType);
  }
  fill.SetStyle(oxBrushSolid);
  fill.Bitmap()->Bitmap()->SetSize(0, 0);
}

void ApplyShadow(ToxBitmap& target, const ToxIconSettings& settings) {
  const ToxIconSettings s = ClampedSettings(settings);
  ToxBitmap picture;
  picture.Assign(target);
  const float w = static_cast<float>(picture.Width());
  const float h = static_cast<float>(picture.Height());

  ToxShadowEffect effect(nullptr);
  effect.SetDistance(s.ShadowDistance);
  effect.SetOpacity(s.ShadowOpacity);
  effect.SetShadowColor(s.ShadowColor);
  effect.SetSoftness(s.ShadowSoftness);

  ToxRect e = effect.EffectRect({0, 0, w, h});
  const ToxRect u = UnionRect(e, {0, 0, w, h});
  ToxPoint o{0, 0};
  if (e.Left < 0) o.X = -std::nearbyint(u.Left);
  if (e.Top < 0) o.Y = -std::nearbyint(u.Top);
  OffsetRect(e, o.X, o.Y);

  ToxBitmap shadow(static_cast<int>(e.Right - e.Left), static_cast<int>(e.Bottom - e.Top));
  const ToxPoint p = effect.EffectOffset();
  ToxCanvas& shadow_canvas = CanvasOf(shadow);
  shadow_canvas.DrawBitmap(picture, {0, 0, w, h}, {p.X, p.Y, p.X + w, p.Y + h}, 1, false);
  effect.ProcessEffect(&shadow_canvas, shadow, 1);

  ResizeCleared(target, static_cast<int>(u.Right - u.Left), static_cast<int>(u.Bottom - u.Top));
  ToxCanvas& canvas = CanvasOf(target);
  canvas.DrawBitmap(shadow, WholeRect(shadow), e, 1, false);
  if (!effect.DisablePaint())
    canvas.DrawBitmap(picture, {0, 0, w, h}, {o.X, o.Y, o.X + w, o.Y + h}, 1, true);

  // Shadow and picture together are shrunk back into the master square, centred.
  picture.Assign(target);
  ToxRect fit = WholeRect(picture);
  RectFit(fit, {0, 0, kMaster, kMaster});
  ResizeCleared(target, kIconMasterSize, kIconMasterSize);
  CanvasOf(target).DrawBitmap(picture, WholeRect(picture), fit, 1, false);
}

void ScaleIcon(const ToxBitmap& icon, int size, ToxBitmap& preview) {
  ResizeCleared(preview, size, size);
  const float side = static_cast<float>(size);
  CanvasOf(preview).DrawBitmap(icon, WholeRect(icon), {0, 0, side, side}, 1, false);
}

void ToxIconImages::Render(const ToxBitmap& picture, const ToxRect& crop,
                           const ToxIconSettings& settings) {
  RenderIcon(picture, crop, settings, master_);
  for (size_t i = 0; i < kIconSizes.size(); ++i) ScaleIcon(master_, kIconSizes[i], sizes_[i]);
}

const ToxBitmap& ToxIconImages::OfSize(int size) const {
  const auto* found = std::find(kIconSizes.begin(), kIconSizes.end(), size);
  if (found == kIconSizes.end()) throw std::out_of_range("not an icon size");
  return sizes_[static_cast<size_t>(found - kIconSizes.begin())];
}

}  // namespace oxbow
