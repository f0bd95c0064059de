#include "app/icon_render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_shadow_effect.h"

namespace oxbow {

namespace {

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

// How much larger than the 256 master Bitmap is: the effect settings are in its pixels.
float ScaleOf(const ToxBitmap& bitmap) {
  return static_cast<float>(bitmap.Width()) / static_cast<float>(kIconMasterSize);
}

bool HasArea(const ToxRect& r) {
  return r.Right - r.Left > 0 && r.Bottom - r.Top > 0;  // false for NaN too
}

// Crop S of the picture into the master square, as large as it fits and centred; the parts of
// S outside the picture are cut off S and, scaled, off the destination, so they stay clear.
void DrawCrop(const ToxBitmap& picture, const ToxRect& crop, ToxResample resample,
              ToxBitmap& target) {
  ToxRect s = crop;
  if (!HasArea(s) || !std::isfinite(s.Left) || !std::isfinite(s.Top) || !std::isfinite(s.Right) ||
      !std::isfinite(s.Bottom))
    return;
  const float side = static_cast<float>(target.Width());
  ToxRect d = s;
  const float r = RectFit(d, {0, 0, side, side});
  const float g = std::max(side / (d.Right - d.Left), side / (d.Bottom - d.Top));
  d = {0, 0, (d.Right - d.Left) * g, (d.Bottom - d.Top) * g};
  RectCenter(d, {0, 0, side, side});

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
  CanvasOf(target).DrawBitmap(picture, s, d, 1, resample == ToxResample::Pixel);
}

}  // namespace

void RenderIcon(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings,
                ToxBitmap& target, int masterSize) {
  const ToxIconSettings s = ClampedSettings(settings);
  ResizeCleared(target, masterSize, masterSize);
  DrawCrop(picture, crop, s.Resample, target);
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
  const float scale = ScaleOf(target);
  const float width = s.StrokeWidth * scale;
  const float radius = s.CornerRadius * scale;
  canvas.SetStrokeThickness(width);

  // The stroke is centred on R's outline, so it ends exactly at the bitmap's edge.
  ToxRect r = WholeRect(target);
  InflateRect(r, -width / 2, -width / 2);
  canvas.FillRect(r, radius, radius, AllCorners, 1, s.CornerType);
  if (width > 0) {
    canvas.Stroke().SetStyle(oxBrushSolid);
    canvas.Stroke().SetSolidColor(s.StrokeColor);
    canvas.DrawRect(r, radius, radius, AllCorners, 1, s.CornerType);
  }
  fill.SetStyle(oxBrushSolid);
  fill.Bitmap()->Bitmap()->SetSize(0, 0);
}

void ApplyShadow(ToxBitmap& target, const ToxIconSettings& settings) {
  const ToxIconSettings s = ClampedSettings(settings);
  const int masterSize = target.Width();
  const float k = ScaleOf(target);
  ToxBitmap picture;
  picture.Assign(target);
  const float w = static_cast<float>(picture.Width());
  const float h = static_cast<float>(picture.Height());

  // The shadow's blur and reach are in pixels of the 256 master, so a larger master casts its
  // shadow from a 256 copy and stretches it: being blurred, it loses nothing by that.
  ToxBitmap caster;
  ScaleIcon(picture, kIconMasterSize, caster);
  const float cw = static_cast<float>(caster.Width());
  const float ch = static_cast<float>(caster.Height());

  ToxShadowEffect effect(nullptr);
  effect.SetDistance(s.ShadowDistance);
  effect.SetOpacity(s.ShadowOpacity);
  effect.SetShadowColor(s.ShadowColor);
  effect.SetSoftness(s.ShadowSoftness);

  ToxRect e = effect.EffectRect({0, 0, cw, ch});
  const ToxRect u = UnionRect(e, {0, 0, cw, ch});
  ToxPoint o{0, 0};
  if (e.Left < 0) o.X = -std::nearbyint(u.Left);
  if (e.Top < 0) o.Y = -std::nearbyint(u.Top);
  OffsetRect(e, o.X, o.Y);

  ToxBitmap shadow(static_cast<int>(e.Right - e.Left), static_cast<int>(e.Bottom - e.Top));
  const ToxPoint p = effect.EffectOffset();
  ToxCanvas& shadow_canvas = CanvasOf(shadow);
  shadow_canvas.DrawBitmap(caster, {0, 0, cw, ch}, {p.X, p.Y, p.X + cw, p.Y + ch}, 1, false);
  effect.ProcessEffect(&shadow_canvas, shadow, 1);

  ResizeCleared(target, static_cast<int>(std::lround((u.Right - u.Left) * k)),
                static_cast<int>(std::lround((u.Bottom - u.Top) * k)));
  ToxCanvas& canvas = CanvasOf(target);
  canvas.DrawBitmap(shadow, WholeRect(shadow), {e.Left * k, e.Top * k, e.Right * k, e.Bottom * k},
                    1, false);
  if (!effect.DisablePaint())
    canvas.DrawBitmap(picture, {0, 0, w, h}, {o.X * k, o.Y * k, o.X * k + w, o.Y * k + h}, 1, true);

  // Shadow and picture together are shrunk back into the master square, centred.
  picture.Assign(target);
  const float side = static_cast<float>(masterSize);
  ToxRect fit = WholeRect(picture);
  RectFit(fit, {0, 0, side, side});
  ResizeCleared(target, masterSize, masterSize);
  CanvasOf(target).DrawBitmap(picture, WholeRect(picture), fit, 1,
                              s.Resample == ToxResample::Pixel);
}

void ScaleIcon(const ToxBitmap& icon, int size, ToxBitmap& preview, ToxResample resample) {
  ResizeCleared(preview, size, size);
  const float side = static_cast<float>(size);
  CanvasOf(preview).DrawBitmap(icon, WholeRect(icon), {0, 0, side, side}, 1,
                               resample == ToxResample::Pixel);
}

void ToxIconImages::Render(const ToxBitmap& picture, const ToxRect& crop,
                           const ToxIconSettings& settings, int masterSize, int smallestSize) {
  const auto* known = std::find(kLargeIconSizes.begin(), kLargeIconSizes.end(), masterSize);
  if (masterSize != kIconMasterSize && known == kLargeIconSizes.end())
    throw std::out_of_range("not a master size");
  RenderIcon(picture, crop, settings, master_, masterSize);
  // Each size is halved at most once or twice from the next larger one, which keeps one
  // smoothing step from skipping source pixels the way a single 1024 to 16 step would.
  const ToxBitmap* from = &master_;
  for (size_t i = 0; i < kLargeIconSizes.size(); ++i) {
    if (kLargeIconSizes[i] > masterSize) {
      large_[i].SetSize(1, 1);
      large_[i].Clear(0);
      continue;
    }
    ScaleIcon(*from, kLargeIconSizes[i], large_[i], settings.Resample);
    from = &large_[i];
  }
  ScaleIcon(*from, kIconMasterSize, sizes_[0], settings.Resample);
  for (size_t i = 1; i < kIconSizes.size(); ++i) {
    if (kIconSizes[i] < smallestSize) {
      sizes_[i].SetSize(1, 1);
      sizes_[i].Clear(0);
      continue;
    }
    ScaleIcon(sizes_[0], kIconSizes[i], sizes_[i], settings.Resample);
  }
  master_size_ = masterSize;
  smallest_size_ = smallestSize;
  resample_ = settings.Resample;
}

void ToxIconImages::DrawOtherSize(int size, ToxBitmap& target) const {
  if (size < 1 || size >= kIconMasterSize) throw std::out_of_range("not a size below 256");
  ScaleIcon(sizes_[0], size, target, resample_);
}

const ToxBitmap& ToxIconImages::OfSize(int size) const {
  if (const auto* large = std::find(kLargeIconSizes.begin(), kLargeIconSizes.end(), size);
      large != kLargeIconSizes.end() && size <= master_size_)
    return large_[static_cast<size_t>(large - kLargeIconSizes.begin())];
  const auto* found = std::find(kIconSizes.begin(), kIconSizes.end(), size);
  if (found == kIconSizes.end()) throw std::out_of_range("not an icon size");
  if (size < smallest_size_ && size != kIconMasterSize) throw std::out_of_range("not drawn");
  return sizes_[static_cast<size_t>(found - kIconSizes.begin())];
}

}  // namespace oxbow
