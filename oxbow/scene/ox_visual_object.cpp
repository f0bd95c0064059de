/*
 * Places a visual node in a scene tree and keeps its geometry, looks and input in step with its
 * parent and children. Position, scale, skew, rotation centre, angle and size build a local
 * matrix. The absolute matrix, opacity, enabled state and update rectangle are caches: a change
 * marks them dirty down the subtree, and each is rebuilt on the next read by walking up through
 * the parents. Geometry setters repaint the old and new areas and ask the parent, or this object,
 * to Realign. Mouse, key, drag and focus calls run the events and triggers, and the tab list keeps
 * the visual children in keyboard order.
 */
#include "oxbow/scene/ox_visual_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/scene/ox_caret.h"

namespace oxbow {

const ToxClassInfo& ToxVisualObject::StaticClass() {
  // The state flags (IsMouseOver ...) are published read-only, for dotted paths and triggers.
  using V = ToxVisualObject;
  // Built once, on first call. Each Default, NotStored or StoredIf line follows the property it
  // qualifies, so Opacity is written only when it is not 1. IsVisible is a second, unstored name
  // for Visible, so the value is never streamed twice.
  static const auto info =
      ToxClassBuilder<V>()
          .Creatable()
          .Event("OnMouseUp", &V::OnMouseUp)
          .Event("OnMouseDown", &V::OnMouseDown)
          .Event("OnMouseMove", &V::OnMouseMove)
          .Event("OnMouseWheel", &V::OnMouseWheel)
          .Event("OnClick", &V::OnClick)
          .Event("OnDblClick", &V::OnDblClick)
          .Boolean("HitTest", &V::HitTest, &V::SetHitTest)
          .Default(true)
          .Boolean("ClipChildren", &V::ClipChildren, &V::SetClipChildren)
          .Default(false)
          .Object("Margins", [](V& o) { return &o.margins_; })
          .Enum("Align", &V::Align, &V::SetAlign)
          .Default(vaNone)
          .Object("Padding", [](V& o) { return &o.padding_; })
          .Float("RotateAngle", &V::RotateAngle, &V::SetRotateAngle)
          .Default(0.0)
          .Object("Position", [](V& o) { return &o.position_; })
          .Object("Scale", [](V& o) { return &o.scale_; })
          .Object("RotateCenter", [](V& o) { return &o.rotate_center_; })
          .Boolean("CanFocused", &V::CanFocused, &V::SetCanFocused)
          .Default(false)
          .Boolean("IsMouseOver", &V::IsMouseOver, nullptr)
          .NotStored()
          .Boolean("IsFocused", &V::IsFocused, nullptr)
          .NotStored()
          .Boolean("DisableFocusEffect", &V::DisableFocusEffect, &V::SetDisableFocusEffect)
          .Default(false)
          .Boolean("ClipParent", &V::ClipParent, &V::SetClipParent)
          .Default(false)
          .Event("OnMouseLeave", &V::OnMouseLeave)
          .Event("OnMouseEnter", &V::OnMouseEnter)
          .Boolean("DesignHide", &V::DesignHide, &V::SetDesignHide)
          .Default(false)
          .Event("OnPaint", &V::OnPaint)
          .Boolean("CanClipped", &V::CanClipped, &V::SetCanClipped)
          .Default(true)
          .Integer("Cursor", &V::Cursor, &V::SetCursor)
          .Default(int64_t{0})
          .Enum("DragMode", &V::DragMode, &V::SetDragMode)
          .Default(oxDragManual)
          .Boolean("DragDisableHighlight", &V::DragDisableHighlight, &V::SetDragDisableHighlight)
          .Default(false)
          .Event("OnDragEnter", &V::OnDragEnter)
          .Event("OnDragDrop", &V::OnDragDrop)
          .Event("OnDragLeave", &V::OnDragLeave)
          .Event("OnDragOver", &V::OnDragOver)
          .Boolean("IsDragOver", &V::IsDragOver, nullptr)
          .NotStored()
          .Event("OnKeyDown", &V::OnKeyDown)
          .Event("OnKeyUp", &V::OnKeyUp)
          .Wide("Hint", &V::Hint, &V::SetHint)
          .Default(WideString())
          .Boolean("ShowHint", &V::ShowHint, &V::SetShowHint)
          .Default(false)
          .Component("PopupMenu", &V::PopupMenu, &V::SetPopupMenu)
          .Boolean("Enabled", &V::Enabled, &V::SetEnabled)
          .Default(true)
          // Sizes have no stream default: a stored size is always restored, also 0.
          .Float("Width", &V::Width, &V::SetWidth)
          .Float("Height", &V::Height, &V::SetHeight)
          .Boolean("Visible", &V::Visible, &V::SetVisible)
          .Default(true)
          .Boolean("IsVisible", &V::Visible, &V::SetVisible)
          .NotStored()
          .Boolean("Locked", &V::Locked, &V::SetLocked)
          .Default(false)
          .Float("Opacity", &V::Opacity, &V::SetOpacity)
          .StoredIf([](const V& o) { return o.opacity_ != 1; })
          .Build();
  return *info;
}

// A change to position, scale, skew or rotation centre rebuilds the matrix unless a QuietPosition
// scope has set quiet_position_. New Margins realign this object's own children. New Padding
// realigns the parent, because the padding changes where this object sits among its siblings.
ToxVisualObject::ToxVisualObject(ToxComponent* owner) : ToxObject(owner) {
  SetIsVisual();
  auto matrix_changed = [this](ToxPersistent*) {
    if (!quiet_position_) MatrixChanged();
  };
  position_.OnChange = matrix_changed;
  scale_.OnChange = matrix_changed;
  skew_.OnChange = matrix_changed;
  rotate_center_.OnChange = matrix_changed;
  margins_.OnChange = [this](ToxPersistent*) { Realign(); };
  padding_.OnChange = [this](ToxPersistent*) {
    if (ToxVisualObject* parent = VisualParent()) parent->Realign();
  };
}

// The children are freed by ToxObject's destructor; they no longer reach this object then
// (their parent link is cleared first), so the tab list may go with the members.
ToxVisualObject::~ToxVisualObject() {
  Destroying();
}

// An override canvas wins; otherwise the scene's canvas is used, and the result is null when there
// is no scene.
ToxCanvas* ToxVisualObject::Canvas() const {
  if (canvas_override_) return canvas_override_;
  return Scene() ? Scene()->Canvas() : nullptr;
}

ToxVisualObject* ToxVisualObject::VisualParent() const {
  ToxObject* parent = Parent();
  return parent && parent->IsVisual() ? static_cast<ToxVisualObject*>(parent) : nullptr;
}

bool ToxVisualObject::Designing() const {
  return Scene() && Scene()->IsDesigning();
}

// Triggers are skipped while either the scene or this component is designing. Effects run only
// when with_effects is set, and SetVisible passes false.
void ToxVisualObject::FireTrigger(const std::string& trigger, bool with_effects) {
  if (Designing() || IsDesigning()) return;
  StartTriggerAnimation(this, trigger);
  if (with_effects) ApplyTriggerEffect(this, trigger);
}

// The QuietPosition scope stops position_'s OnChange from rebuilding the matrix, so the caller
// must call MatrixChanged itself.
void ToxVisualObject::SetPositionQuietly(ToxPoint p) {
  QuietPosition quiet(*this);
  position_.SetPoint(p);
}

// Geometry setters.

void ToxVisualObject::StoreSize(float& side, float value, float ToxPoint::*scale_axis) {
  // In design mode a negative size becomes positive and the scale on that axis is negated. A width
  // of -40 with scale.X 1 becomes width 40 with scale.X -1, which mirrors the object. Outside
  // design mode the negative value is kept.
  side = value;
  if (Designing() && side < 0) {
    side = -side;
    ToxPoint s = scale_.Point();
    if (scale_axis == &ToxPoint::X)
      scale_.SetX(-s.X);
    else
      scale_.SetY(-s.Y);
  }
}

// Repaint comes before the change so the old area is invalidated. While loading, or without a
// scene, only the value is stored. The parent realigns when this object is aligned or when the
// parent is scroll content.
void ToxVisualObject::SetWidth(float value) {
  if (value == width_) return;
  Repaint();
  StoreSize(width_, value, &ToxPoint::X);
  if (IsLoading() || !Scene()) return;
  MarkUpdateRectStale();
  ToxVisualObject* parent = VisualParent();
  if (parent && (align_ != vaNone || parent->IsScrollContent())) parent->Realign();
  if (ChildrenCount() > 0) Realign();
}

void ToxVisualObject::SetHeight(float value) {
  if (value == height_) return;
  Repaint();
  StoreSize(height_, value, &ToxPoint::Y);
  if (IsLoading() || !Scene()) return;
  MarkUpdateRectStale();
  ToxVisualObject* parent = VisualParent();
  if (parent && (align_ != vaNone || parent->IsScrollContent())) parent->Realign();
  if (ChildrenCount() > 0) Realign();
}

// Height is stored before width. A move alone rebuilds the matrix but realigns nothing; only a
// change of size realigns the parent (when aligned) and the children.
void ToxVisualObject::SetBounds(float x, float y, float width, float height) {
  Repaint();
  bool size_changed = false;
  if (height != height_) {
    StoreSize(height_, height, &ToxPoint::Y);
    size_changed = true;
  }
  if (width != width_) {
    StoreSize(width_, width, &ToxPoint::X);
    size_changed = true;
  }
  const bool moved = x != position_.X() || y != position_.Y();
  if (moved) SetPositionQuietly({x, y});
  // A new size moves the rotation centre and the area, so the matrix is rebuilt as well.
  if (moved || size_changed) MatrixChanged();
  if (IsLoading() || !size_changed) return;
  ToxVisualObject* parent = VisualParent();
  if (parent && align_ != vaNone) parent->Realign();
  if (ChildrenCount() > 0) Realign();
}

// The last size is set too, so the next Realign sees no change: vaScale and the corner kinds do
// not move, and the effect bitmap is not marked stale. Nothing is repainted or realigned.
void ToxVisualObject::SetSizeQuietly(float width, float height) {
  width_ = last_width_ = width;
  height_ = last_height_ = height;
}

void ToxVisualObject::SetRotateAngle(float value) {
  if (value == rotate_angle_) return;
  rotate_angle_ = NormalizeAngle(value);
  MatrixChanged();
}

// While loading, the parent is not realigned here; Loaded realigns later.
void ToxVisualObject::SetAlign(ToxAlign value) {
  if (value == align_) return;
  align_ = value;
  ToxVisualObject* parent = VisualParent();
  if (parent && !IsLoading()) parent->Realign();
}

// R is in local coordinates. The rotation-centre point of r is mapped through the current absolute
// matrix into the parent's space, and the position is set so that this point stays put. For
// example, with r {10,0,110,50} and a centre of (0.5,0.5), the local point (60,25) is kept.
// Negative sizes are then turned into mirrored scales.
void ToxVisualObject::SetLocalBoundsRect(const ToxRect& r) {
  Repaint();
  width_ = r.Right - r.Left;
  height_ = r.Bottom - r.Top;
  const ToxPoint rc = rotate_center_.Point();
  ToxPoint centre = LocalToAbsolute({r.Left + width_ * rc.X, r.Top + height_ * rc.Y});
  if (ToxVisualObject* parent = VisualParent()) centre = parent->AbsoluteToLocal(centre);
  SetPositionQuietly(
      {centre.X - rc.X * scale_.X() * width_, centre.Y - rc.Y * scale_.Y() * height_});
  {
    QuietPosition quiet(*this);  // MatrixChanged below rebuilds once
    if (width_ < 0) {
      width_ = -width_;
      scale_.SetX(-scale_.X());
    }
    if (height_ < 0) {
      height_ = -height_;
      scale_.SetY(-scale_.Y());
    }
  }
  MatrixChanged();
  Realign();
}

// Matrices and conversion.

void ToxVisualObject::MatrixChanged() {
  // The old area is repainted before the rebuild and the new one after, except while the scene is
  // updating or during a paint-to. The matrix uses row vectors, with the translation in m31/m32.
  const bool repaint = Scene() && !Scene()->IsUpdating() && !in_paint_to_;
  if (repaint) Repaint();
  local_matrix_ = IdentityMatrix;
  local_matrix_.m31 = position_.X();
  local_matrix_.m32 = position_.Y();
  local_matrix_.m11 = scale_.X();
  local_matrix_.m22 = scale_.Y();
  // The rotation is composed as: move the pivot to the origin, rotate, move back, then scale and
  // translate. With a centre of (0.5,0.5) on a 100×40 object, the pivot is (50,20) before scaling.
  if (rotate_angle_ != 0) {
    // About the rotation centre in unscaled local units, then scaled and moved.
    const float cx = rotate_center_.X() * width_;
    const float cy = rotate_center_.Y() * height_;
    ToxMatrix to_origin = IdentityMatrix;
    to_origin.m31 = -cx;
    to_origin.m32 = -cy;
    ToxMatrix back = IdentityMatrix;
    back.m31 = cx;
    back.m32 = cy;
    const ToxMatrix rotation = CreateRotationMatrix(DegToRad(rotate_angle_));
    local_matrix_ =
        MatrixMultiply(MatrixMultiply(MatrixMultiply(to_origin, rotation), back), local_matrix_);
  }
  // The absolute matrices and update rectangles are invalidated before the second Repaint, so that
  // call computes the new area.
  InvalidateAbsolute();
  MarkUpdateRectStale();
  if (repaint) Repaint();
}

void ToxVisualObject::InvalidateAbsolute() {
  absolute_dirty_ = true;
  for (ToxObject* child : ChildList())
    if (child->IsVisual()) static_cast<ToxVisualObject*>(child)->InvalidateAbsolute();
}

// Rebuilt lazily as local × parent's ChildrenMatrix × parent's absolute matrix, which recurses up
// to the root. A rebuild also marks the effect bitmap stale and repaints, so merely reading the
// matrix can queue a repaint.
ToxMatrix ToxVisualObject::AbsoluteMatrix() {
  if (absolute_dirty_) {
    ToxVisualObject* parent = VisualParent();
    absolute_matrix_cache_ =
        parent ? MatrixMultiply(MatrixMultiply(local_matrix_, parent->ChildrenMatrix()),
                                parent->AbsoluteMatrix())
               : local_matrix_;
    absolute_dirty_ = false;
    if (!in_paint_to_) effect_bitmap_stale_ = true;
    if (Scene() && !Scene()->IsUpdating() && !in_paint_to_) Repaint();
  }
  return absolute_matrix_cache_;
}

// Multiplies only the scales along the parent chain; rotation and ChildrenMatrix are ignored.
ToxPoint ToxVisualObject::AbsoluteScale() const {
  ToxPoint s = scale_.Point();
  for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent()) {
    s.X *= p->scale_.X();
    s.Y *= p->scale_.Y();
  }
  return s;
}

ToxPoint ToxVisualObject::LocalToAbsolute(ToxPoint p) {
  return PointFromVector(VectorTransform({p.X, p.Y, 1}, AbsoluteMatrix()));
}

// The matrix is inverted again on every call; no inverse is cached.
ToxPoint ToxVisualObject::AbsoluteToLocal(ToxPoint p) {
  ToxMatrix inverse = AbsoluteMatrix();
  InvertMatrix(inverse);
  return PointFromVector(VectorTransform({p.X, p.Y, 1}, inverse));
}

// A w of 0 drops the translation, so only direction and length are transformed, as for deltas.
ToxVector ToxVisualObject::LocalToAbsoluteVector(ToxVector v) {
  const ToxVector r = VectorTransform({v.X, v.Y, 0}, AbsoluteMatrix());
  return {r.X, r.Y, 0};
}

ToxVector ToxVisualObject::AbsoluteToLocalVector(ToxVector v) {
  ToxMatrix inverse = AbsoluteMatrix();
  InvertMatrix(inverse);
  const ToxVector r = VectorTransform({v.X, v.Y, 0}, inverse);
  return {r.X, r.Y, 0};
}

// Rectangles.

ToxRect ToxVisualObject::AbsoluteRect() {
  // This is the axis-aligned box around the four transformed corners, so a rotated object gets a
  // box larger than itself.
  const std::array<ToxPoint, 4> corners{LocalToAbsolute({0, 0}), LocalToAbsolute({width_, 0}),
                                        LocalToAbsolute({width_, height_}),
                                        LocalToAbsolute({0, height_})};
  return BoundsOfPoints(corners);
}

ToxRect ToxVisualObject::ParentedRect() const {
  // The offset uses the position only; scale and rotation are ignored.
  ToxRect r = LocalRect();
  return OffsetRect(r, position_.X(), position_.Y());
}

// The absolute rectangle cut by the ancestors that clip, with room for a focus ring, united
// with the effects' area and the children's areas unless they are clipped.
ToxRect ToxVisualObject::UpdateRect() {
  if (!update_rect_dirty_) return update_rect_cache_;
  update_rect_dirty_ = false;
  ToxRect r = AbsoluteRect();
  // While the scene is updating, or during loading, the plain absolute rectangle is cached and
  // stays in use until the rectangle is marked stale again.
  if (Scene() && !Scene()->IsUpdating() && !IsLoading()) {
    for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent())
      if (p->clip_children_) IntersectRect(r, r, p->UpdateRect());
    if (can_focused_ && is_focused_) InflateRect(r, 5, 5);
    if (!clip_children_ && HasEffect()) {
      const ToxRect e = EffectsRect();
      const std::array<ToxPoint, 4> corners{
          LocalToAbsolute({e.Left, e.Top}), LocalToAbsolute({e.Right, e.Top}),
          LocalToAbsolute({e.Right, e.Bottom}), LocalToAbsolute({e.Left, e.Bottom})};
      r = UnionRect(r, BoundsOfPoints(corners));
    }
    if (!clip_children_)
      for (ToxObject* child : ChildList())
        if (child->IsVisual()) r = UnionRect(r, static_cast<ToxVisualObject*>(child)->UpdateRect());
  }
  update_rect_cache_ = r;
  return r;
}

// Ancestors are always marked. Descent stops at an object that is already stale, because its
// subtree is taken to be stale as well.
void ToxVisualObject::MarkUpdateRectStale() {
  // An ancestor's area holds this one's, so every ancestor is stale too.
  for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent()) p->update_rect_dirty_ = true;
  if (update_rect_dirty_) return;
  update_rect_dirty_ = true;
  for (ToxObject* child : ChildList())
    if (child->IsVisual()) static_cast<ToxVisualObject*>(child)->MarkUpdateRectStale();
}

// In design mode design_hide_ decides instead of visible_, and hidden ancestors do not matter.
// Outside design mode, any hidden ancestor suppresses the repaint.
void ToxVisualObject::Repaint() {
  IoxScene* scene = Scene();
  if (!scene) return;
  const bool designing = scene->IsDesigning();
  if (designing ? design_hide_ : !visible_) return;
  if (scene->IsUpdating()) return;
  if (!designing)
    for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent())
      if (!p->visible_) return;
  scene->AddUpdateRect(UpdateRect());
}

// The inequalities are strict, so points on the edges are outside. Mirrored scales are handled by
// the inverse matrix.
bool ToxVisualObject::PointInObject(float x, float y) {
  const ToxPoint p = AbsoluteToLocal({x, y});
  return p.X > 0 && p.X < width_ && p.Y > 0 && p.Y < height_;
}

// Children are tried from last to first, so a later child is hit before an earlier one. A point is
// checked against this object before the children only when it clips them, so a child may be hit
// outside a non-clipping parent. Outside design mode, a disabled control hides its whole subtree
// from hits.
ToxVisualObject* ToxVisualObject::ObjectByPoint(float x, float y) {
  const bool designing = Designing();
  if (!designing && (!visible_ || (IsControl() && !AbsoluteEnabled()))) return nullptr;
  if (clip_children_ && !PointInObject(x, y)) return nullptr;
  const auto& children = ChildList();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!(*it)->IsVisual()) continue;
    auto* child = static_cast<ToxVisualObject*>(*it);
    if (designing ? child->design_hide_ : !child->visible_) continue;
    if (ToxVisualObject* hit = child->ObjectByPoint(x, y)) return hit;
  }
  // In design mode, locked or design-hidden objects are not hit and HitTest is ignored.
  const bool hit_testable = designing ? !(locked_ || design_hide_) : hit_test_;
  return hit_testable && PointInObject(x, y) ? this : nullptr;
}

// Opacity, enabled state, visibility.

void ToxVisualObject::SetOpacity(float value) {
  // The raw value is compared before clamping, so 1.5 is stored as 1.
  if (value == opacity_) return;
  opacity_ = std::clamp(value, 0.0f, 1.0f);
  InvalidateOpacity();
  Repaint();
}

void ToxVisualObject::InvalidateOpacity() {
  opacity_dirty_ = true;
  for (ToxObject* child : ChildList())
    if (child->IsVisual()) static_cast<ToxVisualObject*>(child)->InvalidateOpacity();
}

// Each disabled level below the root's direct children multiplies by 0.8 again. For root > A > B
// (disabled) > C, B gets 0.8 and C gets 0.8 × 0.8 = 0.64, times their opacities.
float ToxVisualObject::AbsoluteOpacity() {
  if (opacity_dirty_) {
    ToxVisualObject* parent = VisualParent();
    absolute_opacity_cache_ = parent ? parent->AbsoluteOpacity() * opacity_ : opacity_;
    // A disabled subtree grows fainter with every disabled level.
    if (!AbsoluteEnabled() && Scene() && Scene()->Root() != this && Parent() != Scene()->Root())
      absolute_opacity_cache_ *= 0.8f;
    opacity_dirty_ = false;
  }
  return absolute_opacity_cache_;
}

// Opacity is invalidated too, because AbsoluteOpacity depends on the enabled state.
void ToxVisualObject::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  InvalidateEnabled();
  InvalidateOpacity();
  Repaint();
  // Keys must not reach a control that was disabled while focused, here or below.
  if (IoxScene* scene = Scene())
    if (ToxVisualObject* focused = scene->Focused(); focused && !focused->AbsoluteEnabled())
      scene->SetFocused(nullptr);
}

void ToxVisualObject::InvalidateEnabled() {
  enabled_dirty_ = true;
  for (ToxObject* child : ChildList())
    if (child->IsVisual()) static_cast<ToxVisualObject*>(child)->InvalidateEnabled();
}

bool ToxVisualObject::AbsoluteEnabled() {
  if (enabled_dirty_) {
    ToxVisualObject* parent = VisualParent();
    // The result is false when any ancestor is disabled, whatever enabled_ holds.
    absolute_enabled_cache_ = parent && !parent->AbsoluteEnabled() ? false : enabled_;
    enabled_dirty_ = false;
  }
  return absolute_enabled_cache_;
}

void ToxVisualObject::SetClipChildren(bool value) {
  if (value == clip_children_) return;
  Repaint();  // the old area may hold children that are now clipped
  clip_children_ = value;
  MarkUpdateRectStale();
  Repaint();
}

void ToxVisualObject::SetVisible(bool value) {
  if (value == visible_) return;
  // The old area is added directly while the object is still visible, because Repaint would skip
  // it once it is hidden.
  if (visible_ && Scene()) Scene()->AddUpdateRect(UpdateRect());
  visible_ = value;
  ToxVisualObject* parent = VisualParent();
  if (!IsLoading() && parent && align_ != vaNone) parent->Realign();
  if (visible_) {
    if (Scene()) Scene()->AddUpdateRect(UpdateRect());
    // The trigger runs without effects, and only when the object is shown.
    FireTrigger("IsVisible", false);
  } else if (can_focused_ && is_focused_ && Scene()) {
    Scene()->SetFocused(nullptr);
  }
}

// Input.

void ToxVisualObject::BeginAutoDrag() {
  if (Scene()) Scene()->BeginAutoDrag(this);
}

void ToxVisualObject::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  // Handlers and SetFocus may destroy this object, so the weak reference is checked after each of
  // them.
  ToxWeakRef<ToxVisualObject> self(this);
  if (can_focused_ && !is_focused_ && Scene() && !Scene()->IsDesigning() &&
      Scene()->Focused() != this) {
    SetFocus();
    if (!self) return;
  }
  OnMouseDown(this, button, shift, x, y);
  if (!self) return;
  // The right button opens the context menu and skips capture and the pressed state.
  if (button == mbRight) {
    ContextMenu(ScreenPoint({x, y}));
    return;
  }
  if (auto_capture_) Capture();
  if (shift & ssDouble) {
    DblClick();
    // The double-click flag stops the following MouseUp from also sending a Click.
    if (self) double_clicked_ = true;
  } else if (button == mbLeft) {
    pressed_ = true;
  }
}

void ToxVisualObject::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  OnMouseMove(this, shift, x, y, dx, dy);
}

void ToxVisualObject::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxVisualObject> self(this);
  ReleaseCapture();
  OnMouseUp(this, button, shift, x, y);
  if (!self) return;
  // A Click needs a press that started here, that was not a double click, and a release inside
  // LocalRect, with x and y in local units.
  if (pressed_ && !double_clicked_ && PointInRect({x, y}, LocalRect())) {
    pressed_ = false;
    Click();
    if (!self) return;
  }
  pressed_ = false;
  double_clicked_ = false;
}

void ToxVisualObject::MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) {
  if (!OnMouseWheel) return;
  // The handler receives the scene's pointer position, not the wheel call's local coordinates.
  OnMouseWheel(this, shift, delta, Scene() ? Scene()->PointerPosition() : ToxPoint{}, handled);
}

void ToxVisualObject::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  constexpr uint16_t kContextMenuKey = 93;
  if (key == kContextMenuKey)
    ContextMenu(ScreenPoint({width_ / 2, height_ / 2}));
  else
    OnKeyDown(key, key_char, shift);
}

void ToxVisualObject::KeyUp(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  OnKeyUp(key, key_char, shift);
}

void ToxVisualObject::DialogKey(uint16_t& key, ToxShiftState shift) {
  // Stops as soon as a child sets key to 0. The size is read again on each pass, and a child's own
  // enabled_ is checked rather than AbsoluteEnabled.
  for (size_t i = 0; i < ChildList().size() && key != 0; ++i) {
    ToxObject* child = ChildList()[i];
    if (!child->IsVisual()) continue;
    auto* visual = static_cast<ToxVisualObject*>(child);
    if (visual->visible_ && visual->enabled_) visual->DialogKey(key, shift);
  }
}

void ToxVisualObject::MouseEnter() {
  is_mouse_over_ = true;
  FireTrigger("IsMouseOver", true);
  OnMouseEnter(this);
}

void ToxVisualObject::MouseLeave() {
  is_mouse_over_ = false;
  FireTrigger("IsMouseOver", true);
  OnMouseLeave(this);
}

ToxPoint ToxVisualObject::ScreenPoint(ToxPoint local) {
  const ToxPoint p = LocalToAbsolute(local);
  return Scene() ? Scene()->LocalToScreen(p) : p;
}

void ToxVisualObject::SetFocus() {
  if (can_focused_ && Scene()) Scene()->SetFocused(this);
}

void ToxVisualObject::Capture() {
  if (Scene()) Scene()->SetCaptured(this);
}

void ToxVisualObject::ReleaseCapture() {
  if (Scene() && Scene()->Captured() == this) Scene()->SetCaptured(nullptr);
}

void ToxVisualObject::ContextMenu(ToxPoint screen_point) {
  ToxPopupMenu* menu = popup_menu_.Get();
  if (!menu) return;
  menu->SetPopupComponent(this);
  menu->Popup(static_cast<int>(std::lround(screen_point.X)),
              static_cast<int>(std::lround(screen_point.Y)));
}

void ToxVisualObject::DragEnter(const ToxDragObject& data, ToxPoint point) {
  is_drag_over_ = true;
  Repaint();
  FireTrigger("IsDragOver", true);
  OnDragEnter(this, data, point);
}

void ToxVisualObject::DragOver(const ToxDragObject& data, ToxPoint point, bool& accept) {
  OnDragOver(this, data, point, accept);
}

void ToxVisualObject::DragDrop(const ToxDragObject& data, ToxPoint point) {
  is_drag_over_ = false;
  Repaint();
  FireTrigger("IsDragOver", true);
  OnDragDrop(this, data, point);
}

void ToxVisualObject::DragLeave() {
  is_drag_over_ = false;
  Repaint();
  FireTrigger("IsDragOver", true);
  OnDragLeave(this);
}

void ToxVisualObject::EnterFocus() {
  if (!can_focused_) return;
  // Ancestors are told first. The update rectangle is then marked stale so the 5-unit focus ring
  // is included in the repaint.
  for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent()) p->ChildFocused(this);
  is_focused_ = true;
  MarkUpdateRectStale();
  Repaint();
  if (!disable_focus_effect_) FireTrigger("IsFocused", true);
}

void ToxVisualObject::KillFocus() {
  if (!can_focused_) return;
  // The focused area is repainted, so the focus ring goes; the area is then the plain one.
  MarkUpdateRectStale();
  Repaint();
  is_focused_ = false;
  MarkUpdateRectStale();
  if (!disable_focus_effect_) FireTrigger("IsFocused", true);
}

// Caret.

ToxCaret& ToxVisualObject::EnsureCaret() {
  // The caret is created on first use with no owner and parented to this object.
  if (!caret_) {
    auto* caret = new ToxCaret(nullptr);
    caret->SetParent(this);
    caret_ = caret;
  }
  return *caret_.Get();
}

void ToxVisualObject::ShowCaret() {
  ToxCaret& caret = EnsureCaret();
  caret.SetVisible(true);
  caret.StartBlink();
}

void ToxVisualObject::HideCaret() {
  if (!caret_) return;
  caret_->StopBlink();
  caret_->SetVisible(false);
}

void ToxVisualObject::SetCaretPosition(ToxPoint p) {
  // The position is rounded to whole units.
  EnsureCaret().Position().SetPoint({std::round(p.X), std::round(p.Y)});
}

void ToxVisualObject::SetCaretSize(float width, float height) {
  ToxCaret& caret = EnsureCaret();
  caret.SetWidth(width);
  caret.SetHeight(height);
}

void ToxVisualObject::SetCaretColor(ToxColor color) {
  EnsureCaret().SetColor(color);
}

void ToxVisualObject::ApplyResource() {
  for (size_t i = 0; i < ChildList().size(); ++i)
    if (ChildList()[i]->IsVisual()) static_cast<ToxVisualObject*>(ChildList()[i])->ApplyResource();
}

// Tree.

void ToxVisualObject::AddObject(ToxObject* child) {
  // The child joins the tab list even while loading, at the end. Only aligned visual children
  // trigger a Realign, and never during loading.
  if (!CanAddObject(child)) return;
  ToxObject::AddObject(child);
  const bool child_visual = child->IsVisual();
  auto* visual = child_visual ? static_cast<ToxVisualObject*>(child) : nullptr;
  if (!IsLoading()) {
    MarkUpdateRectStale();
    if (HasEffect()) {
      effect_bitmap_stale_ = true;
      Repaint();
    }
    if (visual && visual->align_ != vaNone) Realign();
  }
  if (visual) tab_list_.push_back(visual);
}

void ToxVisualObject::RemoveObject(ToxObject* child) {
  // The child is taken out of the tab list before the base removal.
  std::erase(tab_list_, child);
  ToxObject::RemoveObject(child);
}

void ToxVisualObject::DeleteChildren() {
  // Emptied first, so that no child is found in it while the children die.
  tab_list_.clear();
  ToxObject::DeleteChildren();
}

std::vector<ToxVisualObject*> ToxVisualObject::TabList() const {
  std::vector<ToxVisualObject*> list;
  list.reserve(tab_list_.size());
  for (ToxObject* child : tab_list_) list.push_back(static_cast<ToxVisualObject*>(child));
  return list;
}

// Returns -1 without a visual parent, or when this object is not in the parent's tab list.
int ToxVisualObject::TabOrder() const {
  const ToxVisualObject* parent = VisualParent();
  if (!parent) return -1;
  const auto& list = parent->tab_list_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// While loading, the value is kept for ApplyStoredTabOrders. Otherwise it is clamped: with 3
// entries, 7 becomes 2 and -1 becomes 0.
void ToxVisualObject::SetTabOrder(int value) {
  if (IsLoading()) {
    stored_tab_order_ = value;
    return;
  }
  const int current = TabOrder();
  if (current < 0) return;
  auto& list = VisualParent()->tab_list_;
  const int index = std::clamp(value, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, this);
}

// Each child whose stored order is an index of the list goes there (a later child wins a
// contested index); the others keep their relative order in the remaining places.
void ToxVisualObject::ApplyStoredTabOrders() {
  // For [A,B,C] with stored orders A=2, B=5 and C=0, placed is [C,_,A], rest is [B], and the
  // result is [C,B,A].
  const size_t count = tab_list_.size();
  std::vector<ToxObject*> placed(count, nullptr);
  for (ToxObject* child : tab_list_) {
    const int order = static_cast<ToxVisualObject*>(child)->stored_tab_order_;
    if (order >= 0 && static_cast<size_t>(order) < count)
      placed[static_cast<size_t>(order)] = child;
  }
  std::vector<ToxObject*> rest;
  for (ToxObject* child : tab_list_)
    if (std::find(placed.begin(), placed.end(), child) == placed.end()) rest.push_back(child);
  auto next = rest.begin();
  for (ToxObject*& slot : placed)
    if (!slot) slot = *next++;
  tab_list_ = std::move(placed);
}

void ToxVisualObject::ParentLinkChanged() {
  // Everything cached from the ancestors is stale under a new parent.
  InvalidateAbsolute();
  InvalidateOpacity();
  InvalidateEnabled();
}

// The last size is recorded before Realign, so the first pass after loading does not scale vaScale
// children. Stored tab orders are applied only when a scene is present.
void ToxVisualObject::Loaded() {
  ToxObject::Loaded();
  last_width_ = width_;
  last_height_ = height_;
  MatrixChanged();
  if (ChildrenCount() > 0) Realign();
  if (Scene()) ApplyStoredTabOrders();
}

}  // namespace oxbow
