/*
 * Implements ToxBitmapScene. Objects report dirty areas through AddUpdateRect, which snaps them to
 * whole pixels, clips them to the bitmap and queues them in pending_. Draw takes that queue,
 * merges it when it is long, clips the canvas to it, and paints the background and then each
 * visible root whose update rectangle meets a dirty rectangle. Focus, capture and the style
 * container are tracked through weak references and free notifications, so a dying component is
 * dropped without being called. The first root is kept sized to the bitmap in its own unscaled
 * units.
 */
#include "oxbow/scene/ox_bitmap_scene.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_resources.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

const ToxClassInfo& ToxBitmapScene::StaticClass() {
  static const auto info = ToxClassBuilder<ToxBitmapScene>().Build();
  return *info;
}

ToxBitmapScene::ToxBitmapScene(int width, int height, ToxComponent* owner)
    : ToxComponent(owner), bitmap_(width, height) {
  // The queued rectangles are dropped, since the full rectangle queued next covers them all.
  fill_.OnChange = [this](ToxPersistent*) {
    pending_.clear();
    InvalidateAll();
  };
}

ToxBitmapScene::~ToxBitmapScene() {
  Destroying();
  // Each root leaves the list as it dies (RemoveRootObject), so take them off it first.
  std::vector<ToxObject*> roots = std::move(roots_);
  roots_.clear();
  for (ToxObject* root : roots) {
    root->SetSceneRecursive(nullptr);
    delete root;
  }
}

void ToxBitmapScene::SetSize(int width, int height) {
  // The bitmap is resized first, so that ResizeRoot and InvalidateAll read the new Width and
  // Height.
  bitmap_.SetSize(width, height);
  ResizeRoot();
  InvalidateAll();
}

void ToxBitmapScene::InvalidateAll() {
  AddUpdateRect({0, 0, static_cast<float>(Width()), static_cast<float>(Height())});
}

ToxCanvas* ToxBitmapScene::Canvas() const {
  return bitmap_.Canvas();
}

// Roots.

void ToxBitmapScene::AddRootObject(ToxObject* object) {
  if (!object) return;
  if (object->Parent()) object->SetParent(nullptr);
  // An object already in the list is only detached from its parent, never added twice.
  if (std::find(roots_.begin(), roots_.end(), object) != roots_.end()) return;
  roots_.push_back(object);
  object->SetSceneRecursive(this);
  // Non-visual roots, and roots added while the scene dies, are only attached. Visual ones also
  // get a fresh update rectangle, their resources, a repaint and, when they are first, the
  // bitmap's size.
  if (!object->IsVisual() || IsDestroying()) return;
  auto* visual = static_cast<ToxVisualObject*>(object);
  visual->MarkUpdateRectStale();
  visual->ApplyResource();
  visual->Repaint();
  ResizeRoot();
}

void ToxBitmapScene::RemoveRootObject(ToxObject* object) {
  const auto it = std::find(roots_.begin(), roots_.end(), object);
  if (it == roots_.end()) return;
  // The whole bitmap is marked so the root's former area is repainted. The notification then
  // clears focus, capture or style held by the object, before it leaves the list.
  InvalidateAll();
  object->SetSceneRecursive(nullptr);
  SceneNotification(object, ToxOperation::Remove);
  roots_.erase(it);
}

// The first root always covers the bitmap in its own unscaled units.
void ToxBitmapScene::ResizeRoot() {
  ToxObject* root = Root();
  if (!root || !root->IsVisual()) return;
  auto* visual = static_cast<ToxVisualObject*>(root);
  const ToxPoint scale = visual->Scale().Point();
  // A zero scale would divide by zero, so the root keeps its size then. Example: an 800 × 600
  // bitmap with a root scaled 2 × 2 gives bounds of 400 × 300.
  if (scale.X == 0 || scale.Y == 0) return;
  visual->SetBounds(0, 0, static_cast<float>(Width()) / scale.X,
                    static_cast<float>(Height()) / scale.Y);
}

void ToxBitmapScene::SetTextRendering(ToxTextRendering value) {
  if (value == text_rendering_) return;
  text_rendering_ = value;
  InvalidateAll();
}

void ToxBitmapScene::EndUpdate() {
  // Cleared first, because AddUpdateRect drops rectangles while updating_ is set. Nothing was
  // collected meanwhile, so the whole bitmap is marked.
  updating_ = false;
  InvalidateAll();
}

void ToxBitmapScene::UpdateStyle() {
  if (ToxObject* root = Root()) root->UpdateStyle();
}

void ToxBitmapScene::SetStyle(ToxResources* value) {
  if (value == style_) return;
  if (style_) {
    style_->RemoveSceneNotify(this);
    RemoveFreeNotification(style_);
  }
  style_ = value;
  // The new container gets both a scene registration and a free notification; the free
  // notification clears style_ in Notification when the container dies.
  if (style_) {
    style_->AddSceneNotify(this);
    FreeNotification(style_);
  }
  UpdateStyle();
}

void ToxBitmapScene::SceneNotification(ToxComponent* component, ToxOperation operation) {
  Notification(component, operation);
}

void ToxBitmapScene::Notification(ToxComponent* component, ToxOperation operation) {
  ToxComponent::Notification(component, operation);
  if (operation != ToxOperation::Remove) return;
  if (component == style_) style_ = nullptr;
  // Reset, not SetFocused: a dying object must not be told it lost the focus.
  if (Holds(focused_, component)) focused_.Reset();
  if (Holds(captured_, component)) SetCaptured(nullptr);
}

bool ToxBitmapScene::Holds(const ToxWeakRef<ToxObject>& ref, const ToxComponent* component) {
  // Compares pointers only, through the ToxComponent base, so no member of the referenced object
  // is used.
  return ref && static_cast<const ToxComponent*>(ref.Get()) == component;
}

void ToxBitmapScene::GetChildren(const std::function<void(ToxComponent*)>& proc,
                                 ToxComponent* root) {
  // The root parameter is ignored. Roots that are not stored are left out.
  for (ToxObject* object : roots_)
    if (object->Stored()) proc(object);
}

// Input.

ToxVisualObject* ToxBitmapScene::Captured() const {
  return static_cast<ToxVisualObject*>(captured_.Get());
}

void ToxBitmapScene::SetCaptured(ToxVisualObject* object) {
  // Unlike focus, a change of capture notifies neither object.
  captured_.Reset(object);
}

ToxVisualObject* ToxBitmapScene::Focused() const {
  return static_cast<ToxVisualObject*>(focused_.Get());
}

void ToxBitmapScene::SetFocused(ToxVisualObject* object) {
  if (object == Focused()) return;
  // KillFocus may run handlers that free either object.
  const ToxWeakRef<ToxObject> next(object);
  if (ToxVisualObject* previous = Focused()) previous->KillFocus();
  focused_ = next;
  if (ToxVisualObject* focused = Focused()) focused->EnterFocus();
}

ToxPoint ToxBitmapScene::LocalToScreen(ToxPoint p) const {
  // Truncates toward zero: (12.7, -3.2) becomes (12, -3).
  return {std::trunc(p.X), std::trunc(p.Y)};
}

// Drawing.

void ToxBitmapScene::AddUpdateRect(const ToxRect& rect) {
  if (updating_ || IsLoading() || IsDestroying()) return;
  // Whole pixels that cover the rectangle; NaN and infinite edges never touch the bitmap.
  const ToxRect r{std::trunc(rect.Left), std::trunc(rect.Top), std::trunc(rect.Right) + 1,
                  std::trunc(rect.Bottom) + 1};
  const ToxRect client{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
  ToxRect visible;
  // Rectangles wholly outside the bitmap are dropped. The rest are cut to the bitmap's edges.
  if (!IntersectRect(visible, r, client)) return;
  pending_.push_back(visible);
}

size_t ToxBitmapScene::Draw() {
  // The queue is moved out before painting, so rectangles added while painting wait for the next
  // draw.
  drawing_ = std::move(pending_);
  pending_.clear();
  if (ShownByFrame()) drawing_.clear();
  if (drawing_.empty()) return 0;
  // Example: 21 rectangles become their single union, while 20 are kept as they are.
  if (drawing_.size() > kMaxUpdateRects) {
    ToxRect all = drawing_.front();
    for (const ToxRect& r : drawing_) all = UnionRect(all, r);
    drawing_.assign(1, all);
  }
  ToxCanvas* canvas = Canvas();
  // When the scene cannot begin, the rectangles are dropped rather than queued again.
  if (!canvas || !canvas->BeginScene()) {
    drawing_.clear();
    return 0;
  }
  canvas->SetTextRendering(text_rendering_);
  canvas->SetMatrix(IdentityMatrix);
  canvas->SetClipRects(drawing_);
  PaintBackground(*canvas);
  // The defaults are set after the background, which assigned the canvas fill brush, so every root
  // starts from the same stroke and brush state.
  canvas->SetStrokeThickness(1);
  canvas->SetStrokeCap(oxCapFlat);
  canvas->SetStrokeJoin(oxJoinMiter);
  canvas->SetStrokeDash(oxDashSolid);
  canvas->Stroke().SetStyle(oxBrushSolid);
  canvas->Fill().SetStyle(oxBrushSolid);
  // By index: painting may add or remove roots.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]->IsVisual()) continue;
    auto& root = *static_cast<ToxVisualObject*>(roots_[i]);
    if (!root.Visible()) continue;
    // Roots whose update rectangle meets no dirty rectangle are skipped.
    const ToxRect area = root.UpdateRect();
    if (std::none_of(drawing_.begin(), drawing_.end(),
                     [&](const ToxRect& r) { return RectsIntersect(area, r); }))
      continue;
    canvas->SetMatrix(root.AbsoluteMatrix());
    root.BeforePaint();
    root.Paint();
    root.AfterPaint();
    root.PaintChildren();
    if (root.OnPaint) {
      // Set again, because painting the children may have left another matrix on the canvas.
      canvas->SetMatrix(root.AbsoluteMatrix());
      root.OnPaint(&root, canvas, root.LocalRect());
    }
  }
  canvas->ResetClipRect();
  canvas->EndScene();
  // Counted after merging, so the result is never more than kMaxUpdateRects.
  const size_t count = drawing_.size();
  drawing_.clear();
  return count;
}

void ToxBitmapScene::DrawAll() {
  InvalidateAll();
  Draw();
}

void ToxBitmapScene::PaintBackground(ToxCanvas& canvas) {
  // Premultiplied pixels without alpha have no colour either, so a see-through background is
  // transparent black whatever the fill's colour.
  const bool clear =
      fill_.Style() == oxBrushNone || (fill_.Style() == oxBrushSolid && (fill_.Color() >> 24) == 0);
  if (clear) {
    for (const ToxRect& r : drawing_) canvas.ClearRect(r, 0);
    return;
  }
  canvas.Fill().Assign(fill_);
  // The rectangle reaches one unit past every edge, so its outline never shows inside the bitmap.
  // The clip rectangles set in Draw keep the fill to the dirty areas.
  canvas.FillRect({-1, -1, static_cast<float>(Width()) + 1, static_cast<float>(Height()) + 1}, 0, 0,
                  AllCorners, 1, oxCornerRound);
}

}  // namespace oxbow
