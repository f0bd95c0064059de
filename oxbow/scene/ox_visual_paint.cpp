// Painting of ToxVisualObject: the walk over the children, the effects drawn from their cached
// bitmap, and painting a subtree into another canvas.
#include <cmath>
#include <utility>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_paint_effect.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// Deeper levels are not painted: each level costs stack, and no real scene comes near.
constexpr int kMaxPaintDepth = 200;
// Larger effect bitmaps are not rendered (the object itself still paints).
constexpr int64_t kMaxEffectBitmapPixels = int64_t{1} << 24;

// The colour of the stroke drawn around a child while a drag hovers over it; see PaintChild.
constexpr ToxColor kDropHighlightColor = 0xB2005ACC;

// How deep the paint walk of this thread is.
thread_local int paint_depth = 0;

// Counts how deeply the paint walk is nested, in a thread-local counter. One is built at each
// recursive entry, and its destructor undoes the count on every exit, exceptions included. TooDeep
// first reports true on the 201st nested level.
class PaintDepth {
 public:
  PaintDepth() { ++paint_depth; }
  ~PaintDepth() { --paint_depth; }
  PaintDepth(const PaintDepth&) = delete;
  PaintDepth& operator=(const PaintDepth&) = delete;
  bool TooDeep() const { return paint_depth > kMaxPaintDepth; }
};

// Recomputes the absolute matrices of the object and every visual descendant, parent before child.
// PaintTo needs this so that caches filled under the temporary placement match the real parent
// again.
void RecomputeAbsoluteMatrices(ToxVisualObject& object) {
  object.AbsoluteMatrix();
  for (ToxObject* child : object.ChildList())
    if (child->IsVisual()) RecomputeAbsoluteMatrices(*static_cast<ToxVisualObject*>(child));
}

// True when r meets at least one rectangle; false for an empty span.
bool TouchesAny(const ToxRect& r, std::span<const ToxRect> rects) {
  for (const ToxRect& u : rects)
    if (RectsIntersect(r, u)) return true;
  return false;
}

}  // namespace

// Effects.

std::vector<IoxPaintEffect*> ToxVisualObject::EnabledEffects() const {
  std::vector<IoxPaintEffect*> effects;
  // With DisableEffect the list is empty, so every caller sees no enabled effects.
  if (DisableEffect()) return effects;
  for (ToxObject* child : ChildList())
    if (auto* effect = dynamic_cast<IoxPaintEffect*>(child); effect && effect->Enabled())
      effects.push_back(effect);
  return effects;
}

bool ToxVisualObject::HasEffect() {
  // The answer is rebuilt only while the dirty flag is set; otherwise the cached value is returned
  // unchanged.
  if (EffectsDirty()) {
    SetEffectsDirty(false);
    bool has = false;
    has_disable_paint_effect_ = has_after_paint_effect_ = false;
    if (!DisableEffect()) {
      for (ToxObject* child : ChildList()) {
        auto* effect = dynamic_cast<IoxPaintEffect*>(child);
        if (!effect) continue;
        // A disabled effect still counts when its Trigger is non-empty.
        has = has || effect->Enabled() || !effect->Trigger().empty();
      }
    }
    SetHasEffectCache(has);
  }
  return HasEffectCache();
}

// Enabled states change without touching the child list, so these two look every time; only
// objects with effects get that far.
bool ToxVisualObject::HasDisablePaintEffect() {
  if (!HasEffect()) return false;
  for (IoxPaintEffect* effect : EnabledEffects())
    if (effect->DisablePaint()) return true;
  return false;
}

bool ToxVisualObject::HasAfterPaintEffect() {
  if (!HasEffect()) return false;
  for (IoxPaintEffect* effect : EnabledEffects())
    if (effect->PaintAfter()) return true;
  return false;
}

// Children are searched in child order, so only the first child with ClipParent set is used.
ToxVisualObject* ToxVisualObject::ClipParentChild() const {
  for (ToxObject* child : ChildList())
    if (child->IsVisual() && static_cast<ToxVisualObject*>(child)->clip_parent_)
      return static_cast<ToxVisualObject*>(child);
  return nullptr;
}

// Starts from the local rectangle and widens it by each enabled effect's rectangle, so the result
// never shrinks below LocalRect.
ToxRect ToxVisualObject::EffectsRect() {
  ToxRect r = LocalRect();
  for (IoxPaintEffect* effect : EnabledEffects()) r = UnionRect(r, effect->EffectRect(LocalRect()));
  return r;
}

void ToxVisualObject::PaintEffects() {
  if (!Scene() || DisableEffect() || !HasEffect()) return;
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const std::vector<IoxPaintEffect*> effects = EnabledEffects();
  ToxCanvasSaveGuard saved(*canvas);
  // The cached bitmap is reused only when it exists, is not stale and no effect replaces the
  // object's painting. Each effect then draws the same bitmap into its own EffectRect.
  if (!effect_bitmap_stale_ && !HasDisablePaintEffect() && effect_bitmap_) {
    canvas->SetMatrix(AbsoluteMatrix());
    const ToxRect whole{0, 0, static_cast<float>(effect_bitmap_->Width()),
                        static_cast<float>(effect_bitmap_->Height())};
    for (IoxPaintEffect* effect : effects)
      canvas->DrawBitmap(*effect_bitmap_, whole, effect->EffectRect(LocalRect()), AbsoluteOpacity(),
                         RotateAngle() == 0);
    return;
  }
  // Otherwise each effect renders the bitmap again in turn. The stale flag clears only after all
  // of them have run.
  for (IoxPaintEffect* effect : effects) RenderEffect(*effect, *canvas);
  effect_bitmap_stale_ = false;
}

// Renders the object at its absolute scale into the effect bitmap, lets the effect process
// it and draws it back at the object's own scale, so effects stay sharp under a scaled parent.
void ToxVisualObject::RenderEffect(IoxPaintEffect& effect, ToxCanvas& canvas) {
  // A mirrored object renders like an unmirrored one; its matrix mirrors the result.
  const ToxPoint scale = AbsoluteScale();
  const float sx = std::fabs(scale.X);
  const float sy = std::fabs(scale.Y);
  // Example: a 100×40 object under a parent scaled by 2, with an effect rectangle of
  // {-5,-5,105,45}, gives r = {-10,-10,210,90}, which is a 220×100 bitmap.
  ToxRect r = effect.EffectRect({0, 0, Width(), Height()});
  MultiplyRect(r, sx, sy);
  const double bw = std::trunc(RectWidth(r));
  const double bh = std::trunc(RectHeight(r));
  // The test is written negated so that a NaN size fails it as well, because comparisons with NaN
  // are false. Sizes below one pixel, or above 2^24 pixels in all, are not rendered.
  if (!(bw >= 1 && bh >= 1 && bw * bh <= static_cast<double>(kMaxEffectBitmapPixels))) return;
  const int width = static_cast<int>(bw);
  const int height = static_cast<int>(bh);
  // The bitmap is created once and resized only when its pixel size changes. Clear then wipes the
  // previous render.
  if (!effect_bitmap_)
    effect_bitmap_ = std::make_unique<ToxBitmap>(width, height);
  else if (effect_bitmap_->Width() != width || effect_bitmap_->Height() != height)
    effect_bitmap_->SetSize(width, height);
  effect_bitmap_->Clear(0);
  ToxCanvas* bitmap_canvas = effect_bitmap_->Canvas();
  if (!bitmap_canvas) return;
  // Copies the target canvas's text rendering so that text inside the effect bitmap renders the
  // same way.
  bitmap_canvas->SetTextRendering(canvas.TextRendering());
  {
    ToxCanvasSaveGuard saved(*bitmap_canvas);
    if (bitmap_canvas->BeginScene()) {
      bitmap_canvas->SetMatrix(IdentityMatrix);
      const ToxPoint f = effect.EffectOffset();
      // The destination is the object's size, shifted by the effect offset and scaled like the
      // bitmap. This places the object where the effect's rectangle expects it inside the bitmap.
      ToxRect d{f.X, f.Y, Width() + f.X, Height() + f.Y};
      // PaintTo paints the children's effects but not this object's own, so this call does not
      // come back into RenderEffect.
      PaintTo(*bitmap_canvas, MultiplyRect(d, sx, sy));
      bitmap_canvas->EndScene();
    }
  }
  // The effect receives the horizontal scale at which the bitmap was rendered.
  effect.ProcessEffect(bitmap_canvas, *effect_bitmap_, sx);
  ++effect_render_count_;
  // Undoes the scaling so that the pixels land on the effect rectangle in local units. In the
  // example, 220×100 pixels are drawn over {-5,-5,105,45}.
  MultiplyRect(r, 1 / sx, 1 / sy);
  canvas.SetMatrix(AbsoluteMatrix());
  canvas.DrawBitmap(*effect_bitmap_, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                    r, AbsoluteOpacity(), RotateAngle() == 0);
}

// The walk.

ToxRect ToxVisualObject::ChildrenRect() {
  // Under ClipChildren the children cannot paint outside, so the object's own rectangle is enough.
  // Hidden children and their subtrees are left out.
  ToxRect r = AbsoluteRect();
  if (clip_children_) return r;
  PaintDepth depth;
  if (depth.TooDeep()) return r;
  for (ToxObject* child : ChildList()) {
    if (!child->IsVisual()) continue;
    auto* visual = static_cast<ToxVisualObject*>(child);
    if (visual->visible_) r = UnionRect(r, visual->ChildrenRect());
  }
  return r;
}

void ToxVisualObject::PaintChildren() {
  IoxScene* scene = Scene();
  ToxCanvas* canvas = Canvas();
  if (!scene || !canvas || ChildList().empty()) return;
  PaintDepth depth;
  if (depth.TooDeep()) return;
  const bool designing = scene->IsDesigning();
  // By index: a paint handler may change the child list.
  for (size_t i = 0; i < ChildList().size(); ++i) {
    ToxObject* object = ChildList()[i];
    if (!object->IsVisual()) continue;
    auto& child = *static_cast<ToxVisualObject*>(object);
    // In design mode a hidden child is still painted unless it is locked. DesignHide hides it
    // there regardless.
    if (!child.visible_ && !(designing && !child.locked_)) continue;
    if (designing && child.design_hide_) continue;
    // Half gone: its own destructor may reach a modal loop that paints, and its derived
    // parts and handlers must not run.
    if (child.IsDestroying()) continue;
    child.SetScene(scene);
    // Under ClipChildren, a child whose update rectangle misses this object's own is culled.
    if (clip_children_ && !RectsIntersect(child.UpdateRect(), UpdateRect())) continue;
    // A child is painted when its own or its subtree's rectangle touches a rectangle the scene
    // must redraw. Design mode and PaintTo paint every child without this test.
    const bool shown =
        designing || child.in_paint_to_ ||
        TouchesAny(UnionRect(child.UpdateRect(), child.ChildrenRect()), scene->UpdateRects());
    if (shown) PaintChild(child, *canvas);
  }
}

void ToxVisualObject::PaintChild(ToxVisualObject& child, ToxCanvas& canvas) {
  // A child opts out of the parent's clip by setting CanClipped to false. The clip is made under
  // this object's matrix and is saved, so that it can be dropped before after-paint effects.
  const bool clipped = clip_children_ && child.can_clipped_;
  const int outer = clipped ? canvas.SaveCanvas() : -1;
  if (clipped) {
    canvas.SetMatrix(AbsoluteMatrix());
    canvas.IntersectClipRect(ClipRect());
  }
  canvas.SetMatrix(child.AbsoluteMatrix());
  child.BeforePaint();
  // Effects are drawn before the child unless one paints after it; in that case all of the child's
  // effects are drawn on top, below.
  const bool after = child.HasAfterPaintEffect();
  if (!after) child.PaintEffects();
  // The matrix is set again because BeforePaint and the effects run in between.
  canvas.SetMatrix(child.AbsoluteMatrix());
  // A disable-paint effect suppresses the child's own painting, its children and its OnPaint.
  if (!child.HasDisablePaintEffect()) child.PaintOwnAndChildren(canvas);
  child.AfterPaint();
  // The highlight is a 3-unit stroke drawn just inside the child's bounds.
  if (child.is_drag_over_ && !child.drag_disable_highlight_) {
    canvas.SetMatrix(child.AbsoluteMatrix());
    canvas.Stroke().SetStyle(oxBrushSolid);
    canvas.Stroke().SetColor(kDropHighlightColor);
    canvas.SetStrokeThickness(3);
    canvas.SetStrokeCap(oxCapFlat);
    canvas.SetStrokeJoin(oxJoinMiter);
    canvas.SetStrokeDash(oxDashSolid);
    ToxRect r{0, 0, child.Width(), child.Height()};
    canvas.DrawRect(InflateRect(r, -1, -1), 1, 1, AllCorners, 1, oxCornerRound);
    canvas.SetStrokeDash(oxDashSolid);
  }
  // Restoring before the after-paint effects lets them draw beyond ClipRect.
  if (clipped) canvas.RestoreCanvas(outer);
  if (after) {
    canvas.SetMatrix(child.AbsoluteMatrix());
    child.PaintEffects();
  }
}

// The object's own painting (with the hole its clip-parent child cuts), its children and its
// paint handler.
void ToxVisualObject::PaintOwnAndChildren(ToxCanvas& canvas) {
  // The hole is cut under the clip-parent child's own matrix, then the matrix returns to this
  // object. The hole is restored before PaintChildren, so the clip-parent child itself still
  // draws.
  ToxVisualObject* hole = ClipParentChild();
  const int outer = hole ? canvas.SaveCanvas() : -1;
  if (hole) {
    canvas.SetMatrix(hole->AbsoluteMatrix());
    canvas.ExcludeClipRect(hole->LocalRect());
    canvas.SetMatrix(AbsoluteMatrix());
  }
  // Paint is clipped to ClipRect; the guard drops that clip afterwards, and children get their
  // clip in PaintChild.
  if (clip_children_) {
    ToxCanvasSaveGuard saved(canvas);
    canvas.SetMatrix(AbsoluteMatrix());
    canvas.IntersectClipRect(ClipRect());
    Paint();
  } else {
    Paint();
  }
  if (hole) canvas.RestoreCanvas(outer);
  PaintChildren();
  // OnPaint runs after the children, so a handler draws over them.
  if (OnPaint) {
    canvas.SetMatrix(AbsoluteMatrix());
    OnPaint(this, &canvas, LocalRect());
  }
}

// Painting into another canvas.

void ToxVisualObject::SetPaintToState(ToxCanvas* canvas, bool in_paint_to) {
  // Applied to the whole visual subtree, so every descendant's Canvas returns this canvas and
  // PaintChildren paints it without culling.
  in_paint_to_ = in_paint_to;
  canvas_override_ = canvas;
  for (ToxObject* child : ChildList())
    if (child->IsVisual())
      static_cast<ToxVisualObject*>(child)->SetPaintToState(canvas, in_paint_to);
}

void ToxVisualObject::PaintTo(ToxCanvas& canvas, const ToxRect& rect, ToxObject* parent) {
  IoxScene* scene = Scene();
  // Not "== 0": a NaN size must not be painted either.
  if (!scene || !(Width() * Height() != 0)) return;
  PaintDepth depth;
  if (depth.TooDeep()) return;

  // Everything this changes is put back on the way out, also when painting throws.
  class Restore {
   public:
    // Marks the scene as updating and the object as realigning while painting, and saves the
    // canvas state. The destructor undoes these steps in reverse order.
    Restore(ToxVisualObject& object, IoxScene& scene, ToxCanvas& canvas)
        : object_(object),
          scene_(scene),
          canvas_(canvas),
          was_updating_(scene.IsUpdating()),
          was_realigning_(object.in_realign_),
          previous_canvas_(object.canvas_override_),
          previous_in_paint_to_(object.in_paint_to_),
          state_(canvas.SaveCanvas()) {
      scene_.SetUpdating(true);
      object_.in_realign_ = true;
      object_.SetPaintToState(&canvas_, true);
    }
    ~Restore() {
      object_.SetPaintToState(previous_canvas_, previous_in_paint_to_);
      object_.in_realign_ = was_realigning_;
      canvas_.RestoreCanvas(state_);
      scene_.SetUpdating(was_updating_);
    }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

   private:
    ToxVisualObject& object_;
    IoxScene& scene_;
    ToxCanvas& canvas_;
    bool was_updating_;
    bool was_realigning_;
    ToxCanvas* previous_canvas_;
    bool previous_in_paint_to_;
    int state_;
  } restore(*this, *scene, canvas);

  // The real placement is saved first. The object is then attached to the given parent at the
  // top-left of rect, scaled onto rect and unrotated. Example: a 50×20 object with rect
  // {10,10,110,30} gets position (10,10) and scale (2,1).
  const ToxPoint position = position_.Point();
  const ToxPoint scale = scale_.Point();
  const float angle = rotate_angle_;
  ToxObject* const real_parent = Parent();
  auto place = [this](ToxObject* parent_link, ToxPoint p, ToxPoint s, float a) {
    {
      // The quiet guard stops each setter from rebuilding the matrix, so it is rebuilt once after
      // all four values are set.
      QuietPosition quiet(*this);
      SetParentLinkQuietly(parent_link);
      position_.SetPoint(p);
      scale_.SetPoint(s);
      rotate_angle_ = a;
    }
    MatrixChanged();
    // Opacity and enabled state follow the parent link.
    InvalidateOpacity();
    InvalidateEnabled();
  };
  // Restores the real parent, position, scale and angle, then refreshes the update rectangles and
  // absolute matrices that were cached under the temporary placement.
  auto put_back = [&] {
    place(real_parent, position, scale, angle);
    MarkUpdateRectStale();
    RecomputeAbsoluteMatrices(*this);
  };
  place(parent, {rect.Left, rect.Top}, {RectWidth(rect) / Width(), RectHeight(rect) / Height()}, 0);
  try {
    canvas.SetMatrix(AbsoluteMatrix());
    BeforePaint();
    Paint();
    AfterPaint();
    PaintChildren();
  } catch (...) {
    put_back();
    throw;
  }
  put_back();
}

bool ToxVisualObject::MakeScreenshot(ToxBitmap& bitmap) {
  if (!Scene() || !(Width() * Height() != 0)) return false;
  ToxCanvas* canvas = bitmap.Canvas();
  if (!canvas) return false;
  // If BeginScene fails, the bitmap is already cleared and false is returned.
  bitmap.Clear(0);
  if (!canvas->BeginScene()) return false;
  canvas->SetMatrix(IdentityMatrix);
  PaintTo(*canvas, {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())});
  canvas->EndScene();
  return true;
}

std::unique_ptr<ToxBitmap> ToxVisualObject::MakeScreenshot() {
  // The absolute value is rounded up: a 10.2 × -5 object gives an 11×5 bitmap. The negated test
  // rejects NaN sizes as well.
  const double width = std::ceil(std::fabs(Width()));
  const double height = std::ceil(std::fabs(Height()));
  if (!(width >= 1 && height >= 1 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
        width * height <= static_cast<double>(kMaxBitmapPixels)))
    return nullptr;
  auto bitmap = std::make_unique<ToxBitmap>(static_cast<int>(width), static_cast<int>(height));
  if (!MakeScreenshot(*bitmap)) return nullptr;
  return bitmap;
}

}  // namespace oxbow
