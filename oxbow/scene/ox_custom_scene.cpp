/*
 * Connects a scene host to an optional window surface: hosts join a process-wide list when
 * constructed and leave it when destroyed, and each change a window must see (dirty rectangles,
 * capture, cursor, see-through, move or resize) updates the host first and then reaches the
 * surface when one is set. Float coordinates go to the surface truncated toward zero. Popups form
 * a stack that is pruned only when its top is asked for.
 */
#include "oxbow/scene/ox_custom_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/scene/ox_caret.h"
#include "oxbow/scene/ox_scene_popup.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

std::vector<ToxCustomScene*>& Scenes() {
  static std::vector<ToxCustomScene*> scenes;
  return scenes;
}

// Truncated; NaN becomes 0 and far-away values the nearest int.
int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamping in double holds every int exactly, so 3e9f becomes INT_MAX instead of an out-of-range
  // cast, and -2.7f truncates to -2.
  return static_cast<int>(std::clamp<double>(std::trunc(value), std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

platform::SurfaceRect ToSurfaceRect(const ToxRect& r) {
  // Edges are truncated separately, so {1.9, -0.5, 10.2, 20.8} gives {1, 0, 10, 20}.
  return {TruncToInt(r.Left), TruncToInt(r.Top), TruncToInt(r.Right), TruncToInt(r.Bottom)};
}

}  // namespace

const ToxClassInfo& ToxCustomScene::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCustomScene>().Build();
  return *info;
}

ToxCustomScene::ToxCustomScene(ToxComponent* owner) : ToxBitmapScene(100, 100, owner) {
  Scenes().push_back(this);
}

ToxCustomScene::~ToxCustomScene() {
  Destroying();
  std::erase(Scenes(), this);
}

const std::vector<ToxCustomScene*>& ToxCustomScene::SceneList() {
  return Scenes();
}

void ToxCustomScene::SetSurface(platform::ISceneSurface* surface) {
  surface_ = surface;
  cursor_ = platform::kCursorDefault;  // what a window shows at first
  // The cursor is reset even without a surface, so the first non-default ShowCursor after a new
  // surface is set is not skipped as a repeat.
  if (!surface_) return;
  surface_->SetSeeThrough(transparency_);
  SurfaceResized(surface_->SurfaceWidth(), surface_->SurfaceHeight());
  InvalidateAll();  // also when the bitmap could not take the size
}

void ToxCustomScene::SetTransparency(bool value) {
  if (value == transparency_) return;
  transparency_ = value;
  if (surface_) surface_->SetSeeThrough(value);
  // A 10000 × 10000 rectangle from the origin is dirtied through this class's AddUpdateRect, so a
  // set surface is asked to repaint too.
  AddUpdateRect({0, 0, 10000, 10000});
}

ToxVisualObject* ToxCustomScene::ActiveControl() const {
  return static_cast<ToxVisualObject*>(active_control_.Get());
}

void ToxCustomScene::SetActiveControl(ToxVisualObject* control) {
  active_control_.Reset(control);
  if (control && !IsLoading()) control->SetFocus();
}

ToxVisualObject* ToxCustomScene::Hovered() const {
  return static_cast<ToxVisualObject*>(hovered_.Get());
}

ToxVisualObject* ToxCustomScene::VisualRoot() const {
  ToxObject* root = Root();
  return root && root->IsVisual() ? static_cast<ToxVisualObject*>(root) : nullptr;
}

void ToxCustomScene::Notification(ToxComponent* component, ToxOperation operation) {
  ToxBitmapScene::Notification(component, operation);
  if (operation != ToxOperation::Remove) return;
  // Each of the three references that holds the removed component is reset, so later routing
  // cannot reach it.
  for (ToxWeakRef<ToxObject>* ref : {&hovered_, &active_control_, &drag_source_})
    if (Holds(*ref, component)) ref->Reset();
}

// Popups on top of the scene.

void ToxCustomScene::AddScenePopup(ToxVisualObject* popup) {
  // Removing first keeps a popup listed once and moves a re-added one to the newest end; objects
  // that are not IoxScenePopup are never listed.
  RemoveScenePopup(popup);
  if (popup && dynamic_cast<IoxScenePopup*>(popup)) scene_popups_.emplace_back(popup);
}

void ToxCustomScene::RemoveScenePopup(ToxVisualObject* popup) {
  std::erase_if(scene_popups_, [popup](const ToxWeakRef<ToxObject>& ref) { return ref == popup; });
}

ToxVisualObject* ToxCustomScene::TopScenePopup() {
  while (!scene_popups_.empty()) {
    auto* popup = static_cast<ToxVisualObject*>(scene_popups_.back().Get());
    if (popup && popup->Scene() == this && popup->Visible()) return popup;
    // Entries that died, hid or moved to another scene are dropped from the top; with [A, B] and B
    // hidden, B is popped and A is returned if still open.
    scene_popups_.pop_back();
  }
  return nullptr;
}

// Painting.

void ToxCustomScene::AddUpdateRect(const ToxRect& rect) {
  const size_t before = PendingRects().size();
  ToxBitmapScene::AddUpdateRect(rect);
  // Only a call that lengthened the pending list sends its newest rectangle to the surface; a call
  // that leaves the count unchanged sends nothing.
  if (surface_ && PendingRects().size() > before)
    surface_->Invalidate(ToSurfaceRect(PendingRects().back()));
}

const uint32_t* ToxCustomScene::SurfacePaint(int& width, int& height) {
  Draw();
  width = Width();
  height = Height();
  return Bitmap().Scanline(0);
}

void ToxCustomScene::SurfaceResized(int width, int height) {
  try {
    SetSize(width, height);
  } catch (const std::length_error&) {
  }
}

// The window.

void ToxCustomScene::SetCaptured(ToxVisualObject* object) {
  ToxBitmapScene::SetCaptured(object);
  // Window capture is held while an object is captured or a scene drag runs, and released only
  // when neither holds.
  if (surface_) surface_->SetCapture(object || scene_drag_);
}

ToxPoint ToxCustomScene::LocalToScreen(ToxPoint p) const {
  if (!surface_) return ToxBitmapScene::LocalToScreen(p);
  int x = 0, y = 0;
  surface_->ClientToScreen(std::trunc(p.X), std::trunc(p.Y), x, y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void ToxCustomScene::CloseForm() {
  // When OnCloseForm is set it is called on a copy and the surface is not closed.
  if (const auto on_close_form = OnCloseForm) return on_close_form();
  if (surface_) surface_->CloseWindow();
}

void ToxCustomScene::BeginWindowMove() {
  window_moving_ = true;
  if (surface_) surface_->StartWindowMove();
}

void ToxCustomScene::BeginWindowResize() {
  window_resizing_ = true;
  if (surface_) surface_->StartWindowResize();
}

void ToxCustomScene::ShowCursor(int cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (surface_) surface_->SetCursorShape(cursor);
}

bool ToxCustomScene::SurfaceCaretRect(platform::SurfaceRect& rect) {
  ToxVisualObject* focused = Focused();
  ToxCaret* caret = focused ? focused->Caret() : nullptr;
  // No focused object, no caret or a hidden caret leaves Rect unchanged.
  if (!caret || !caret->Visible()) return false;
  rect = ToSurfaceRect(caret->AbsoluteRect());
  return true;
}

// Hints.

std::u16string ToxCustomScene::SurfaceHint(float x, float y, platform::SurfaceRect& area) {
  ToxVisualObject* hit = ObjectByPoint(x, y);
  if (!hit || !hit->ShowHint()) return {};
  area = ToSurfaceRect(hit->AbsoluteRect());
  return hit->Hint();
}

}  // namespace oxbow
