// ToxVisualObject: the object that occupies space. Size, position in the parent, scale and a
// rotation about a chosen centre make its local matrix; the absolute matrix (local to scene)
// is cached behind a dirty flag that is invalidated down the tree. It places its visual
// children by their Align inside its Margins, keeping each child's Padding around it.
//
// Painting (ox_visual_paint.cpp) walks the tree in child order under the clips and matrices
// of each level, passes inherited opacity to every canvas call and draws effects from a cached
// bitmap. The scene host routes input to the input operations below (ox_scene_input.cpp);
// focus, capture and drags go back through the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/drawing/ox_color.h"
#include "oxbow/drawing/ox_matrix.h"
#include "oxbow/drawing/ox_position.h"
#include "oxbow/scene/ox_align.h"
#include "oxbow/scene/ox_input_types.h"
#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_popup_menu.h"

namespace oxbow {

class IoxPaintEffect;
class ToxBitmap;
class ToxCanvas;
class ToxCaret;

class ToxVisualObject : public ToxObject {
  OX_CLASS(ToxVisualObject, ToxObject)

  explicit ToxVisualObject(ToxComponent* owner);
  ~ToxVisualObject() override;

  // Events.
  ToxMouseEvent OnMouseUp;
  ToxMouseEvent OnMouseDown;
  ToxMouseMoveEvent OnMouseMove;
  ToxMouseWheelEvent OnMouseWheel;
  ToxNotifyEvent OnClick;
  ToxNotifyEvent OnDblClick;
  ToxNotifyEvent OnMouseLeave;
  ToxNotifyEvent OnMouseEnter;
  ToxPaintEvent OnPaint;
  ToxDragEnterEvent OnDragEnter;
  ToxDragDropEvent OnDragDrop;
  ToxNotifyEvent OnDragLeave;
  ToxDragOverEvent OnDragOver;
  ToxKeyEvent OnKeyDown;
  ToxKeyEvent OnKeyUp;

  // Geometry.
  float Width() const { return width_; }
  float Height() const { return height_; }
  float LastWidth() const { return last_width_; }
  float LastHeight() const { return last_height_; }
  ToxAlign Align() const { return align_; }
  ToxBounds& Margins() { return margins_; }
  const ToxBounds& Margins() const { return margins_; }
  ToxBounds& Padding() { return padding_; }
  const ToxBounds& Padding() const { return padding_; }
  ToxPosition& Position() { return position_; }
  const ToxPosition& Position() const { return position_; }
  ToxPosition& Scale() { return scale_; }
  const ToxPosition& Scale() const { return scale_; }
  // Not published; a change rebuilds the matrix but does not enter it.
  ToxPosition& Skew() { return skew_; }
  // Fractions of Width and Height.
  ToxPosition& RotateCenter() { return rotate_center_; }
  const ToxPosition& RotateCenter() const { return rotate_center_; }
  float RotateAngle() const { return rotate_angle_; }
  // Stores the angle folded by NormalizeAngle.
  void SetRotateAngle(float value);
  void SetBounds(float x, float y, float width, float height);
  // Sets the size and the size of the last realignment without any notification: for
  // controls that size a child before it is first aligned.
  void SetSizeQuietly(float width, float height);
  const ToxMatrix& LocalMatrix() const { return local_matrix_; }
  // Rebuilds the local matrix, invalidates absolute matrices below and repaints.
  void MatrixChanged();

  // State.
  bool HitTest() const { return hit_test_; }
  void SetHitTest(bool value) { hit_test_ = value; }
  bool ClipChildren() const { return clip_children_; }
  void SetClipChildren(bool value);
  bool CanClipped() const { return can_clipped_; }
  void SetCanClipped(bool value) { can_clipped_ = value; }
  bool ClipParent() const { return clip_parent_; }
  void SetClipParent(bool value) { clip_parent_ = value; }
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Only the flag: no repaint, realignment or trigger. For painting a child as if it were
  // hidden, which sets the flag back afterwards.
  void SetVisibleQuietly(bool value) { visible_ = value; }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }
  bool DesignHide() const { return design_hide_; }
  void SetDesignHide(bool value) { design_hide_ = value; }
  float Opacity() const { return opacity_; }
  // Clamped to [0, 1].
  void SetOpacity(float value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool CanFocused() const { return can_focused_; }
  void SetCanFocused(bool value) { can_focused_ = value; }
  bool DisableFocusEffect() const { return disable_focus_effect_; }
  void SetDisableFocusEffect(bool value) { disable_focus_effect_ = value; }
  bool IsMouseOver() const { return is_mouse_over_; }
  bool IsFocused() const { return is_focused_; }
  bool IsDragOver() const { return is_drag_over_; }
  bool AutoCapture() const { return auto_capture_; }
  void SetAutoCapture(bool value) { auto_capture_ = value; }
  bool Pressed() const { return pressed_; }
  bool DoubleClicked() const { return double_clicked_; }
  int Cursor() const { return cursor_; }
  void SetCursor(int value) { cursor_ = value; }
  ToxDragMode DragMode() const { return drag_mode_; }
  void SetDragMode(ToxDragMode value) { drag_mode_ = value; }
  bool DragDisableHighlight() const { return drag_disable_highlight_; }
  void SetDragDisableHighlight(bool value) { drag_disable_highlight_ = value; }
  const WideString& Hint() const { return hint_; }
  void SetHint(const WideString& value) { hint_ = value; }
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool value) { show_hint_ = value; }
  // Not owned; cleared when the menu dies.
  ToxPopupMenu* PopupMenu() const { return popup_menu_.Get(); }
  void SetPopupMenu(ToxPopupMenu* menu) { popup_menu_.Reset(menu); }

  // Painting.
  // The canvas override while painted into another canvas, else the scene's canvas, else null.
  ToxCanvas* Canvas() const;
  // True when a child effect is enabled or has a trigger (cached behind EffectsDirty).
  bool HasEffect();
  // An enabled child effect replaces the object's own painting.
  bool HasDisablePaintEffect();
  // An enabled child effect is drawn over the object.
  bool HasAfterPaintEffect();
  // The first visual child with ClipParent: it cuts a hole into this object's own painting.
  ToxVisualObject* ClipParentChild() const;
  // Paints this object and its subtree into Canvas so that LocalRect maps onto Rect, as a child
  // of Parent (null: none); the object's geometry is the same afterwards. Its own effects are
  // not drawn, its children's are.
  void PaintTo(ToxCanvas& canvas, const ToxRect& rect, ToxObject* parent = nullptr);
  // Paints the object over the whole of Bitmap (cleared first); false without a scene, a
  // canvas back end or a size.
  bool MakeScreenshot(ToxBitmap& bitmap);
  // The object at its own size; null when it cannot be painted or is too large.
  std::unique_ptr<ToxBitmap> MakeScreenshot();
  // The cached effect bitmap, null until an effect was rendered.
  const ToxBitmap* EffectBitmap() const { return effect_bitmap_.get(); }
  // How often the effect bitmap was rendered: a repaint with nothing changed renders none.
  int EffectRenderCount() const { return effect_render_count_; }

  bool InRealign() const { return in_realign_; }
  bool InPaintTo() const { return in_paint_to_; }
  bool EffectBitmapStale() const { return effect_bitmap_stale_; }
  void SetEffectBitmapStale(bool value) { effect_bitmap_stale_ = value; }
  bool AbsoluteDirty() const { return absolute_dirty_; }
  bool UpdateRectDirty() const { return update_rect_dirty_; }
  // Marks the update rectangle stale here, on the visual ancestors and the visual descendants.
  void MarkUpdateRectStale();
  // Asks the scene to redraw the object's update rectangle, when it is shown.
  void Repaint();
  // The visual children in tab order (creation order by default).
  std::vector<ToxVisualObject*> TabList() const;
  // The index in the visual parent's tab list, -1 without one. Controls publish it.
  int TabOrder() const;
  // While loading the value is only stored, for the parent's Loaded to apply. Otherwise moves
  // the object within its parent's tab list, to the nearest index that exists.
  void SetTabOrder(int value);
  // The parent when it is visual, else null.
  ToxVisualObject* VisualParent() const;

  // Input through the scene; nothing without one.
  // Takes the keyboard focus when CanFocused.
  void SetFocus();
  // Moves and releases come here until ReleaseCapture.
  void Capture();
  // Only when this object is the captured one.
  void ReleaseCapture();

  // The text caret: a child created on first use, not stored, not hit, hidden until shown.
  void ShowCaret();
  void HideCaret();
  // Local position, rounded to whole units.
  void SetCaretPosition(ToxPoint p);
  void SetCaretSize(float width, float height);
  void SetCaretColor(ToxColor color);
  // Null until the caret is first used.
  ToxCaret* Caret() const { return caret_.Get(); }

  // Virtual operations, in slot order after those of ToxObject.
  virtual void SetHeight(float value);
  virtual void SetWidth(float value);
  virtual void SetAlign(ToxAlign value);
  virtual ToxRect AbsoluteRect();
  virtual ToxMatrix AbsoluteMatrix();
  virtual ToxMatrix ChildrenMatrix() { return IdentityMatrix; }
  virtual ToxPoint AbsoluteScale() const;
  virtual ToxRect LocalRect() const { return {0, 0, width_, height_}; }
  virtual ToxRect UpdateRect();
  virtual ToxRect BoundsRect() const { return {0, 0, width_, height_}; }
  virtual ToxRect ParentedRect() const;
  // The size aligned children are laid out in: the object's own size, unless its children are
  // drawn scaled.
  virtual ToxPoint AlignSize() const { return {width_, height_}; }
  virtual ToxRect ClipRect() const { return {0, 0, width_, height_}; }
  virtual ToxRect EffectsRect();
  virtual bool AbsoluteEnabled();
  virtual void SetLocalBoundsRect(const ToxRect& r);
  virtual float AbsoluteOpacity();
  // Asks the scene to drag this object while the button is held.
  virtual void BeginAutoDrag();
  virtual void Click() { OnClick(this); }
  virtual void DblClick() { OnDblClick(this); }
  // Coordinates are local. A press takes the focus, fires OnMouseDown, opens the context menu
  // for the right button, and otherwise captures (AutoCapture) and starts a click or fires a
  // double click.
  virtual void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y);
  virtual void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy);
  // Releases the capture, fires OnMouseUp, then OnClick for a left press released inside the
  // object.
  virtual void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y);
  // Fires OnMouseWheel with the scene's pointer position; a handler sets Handled to stop the
  // wheel from going on to the parent.
  virtual void MouseWheel(ToxShiftState shift, int32_t delta, bool& handled);
  // The context-menu key opens the context menu at the centre; other keys fire OnKeyDown.
  virtual void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift);
  virtual void KeyUp(uint16_t& key, char16_t& key_char, ToxShiftState shift);
  virtual void DialogKey(uint16_t& key, ToxShiftState shift);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Opens PopupMenu, if any, at the screen point with this object as its popup component.
  // The menu's handlers may free this object meanwhile.
  virtual void ContextMenu(ToxPoint screen_point);
  virtual void DragEnter(const ToxDragObject& data, ToxPoint point);
  virtual void DragOver(const ToxDragObject& data, ToxPoint point, bool& accept);
  virtual void DragDrop(const ToxDragObject& data, ToxPoint point);
  virtual void DragLeave();
  virtual void ChildFocused(ToxVisualObject* child) {}
  virtual void EnterFocus();
  virtual void KillFocus();
  virtual void ApplyResource();
  virtual void BeforePaint() {}
  virtual void Paint() {}
  virtual void AfterPaint() {}
  virtual void PaintChildren();
  virtual void InvalidateAbsolute();
  virtual ToxPoint AbsoluteToLocal(ToxPoint p);
  virtual ToxPoint LocalToAbsolute(ToxPoint p);
  virtual ToxVector AbsoluteToLocalVector(ToxVector v);
  virtual ToxVector LocalToAbsoluteVector(ToxVector v);
  virtual ToxVisualObject* ObjectByPoint(float x, float y);
  virtual bool PointInObject(float x, float y);
  virtual void Realign();
  virtual void InvalidateOpacity();

  // A scroll content realigns its parent on every size change.
  virtual bool IsScrollContent() const { return false; }
  bool IsStylePart() const override { return locked_ && !hit_test_; }
  void AddObject(ToxObject* child) override;
  void RemoveObject(ToxObject* child) override;
  void DeleteChildren() override;
  void Loaded() override;

 protected:
  void BroughtToFront() override { Repaint(); }
  void ChildSentToBack() override { Realign(); }
  void ParentLinkChanged() override;
  bool Designing() const;
  // Starts the trigger's animations and switches its effects, outside design mode.
  void FireTrigger(const std::string& trigger, bool with_effects);

 private:
  // Position and scale changes made while this lives skip MatrixChanged (the caller rebuilds
  // once).
  class QuietPosition {
   public:
    explicit QuietPosition(ToxVisualObject& object) : object_(object) {
      object_.quiet_position_ = true;
    }
    ~QuietPosition() { object_.quiet_position_ = false; }
    QuietPosition(const QuietPosition&) = delete;
    QuietPosition& operator=(const QuietPosition&) = delete;

   private:
    ToxVisualObject& object_;
  };
  void SetPositionQuietly(ToxPoint p);
  void InvalidateEnabled();
  // A local point on the screen (scene coordinates without a scene).
  ToxPoint ScreenPoint(ToxPoint local);
  // The caret, created when missing.
  ToxCaret& EnsureCaret();
  void StoreSize(float& side, float value, float ToxPoint::*scale_axis);
  void PlaceChild(ToxVisualObject& child, ToxAlign kind, ToxRect& r);
  std::vector<ToxVisualObject*> CollectAligned(ToxAlign kind) const;
  // Puts the children at the tab orders read from a stream.
  void ApplyStoredTabOrders();
  // The enabled paint effects among the children (none when DisableEffect is set).
  std::vector<IoxPaintEffect*> EnabledEffects() const;
  void PaintChild(ToxVisualObject& child, ToxCanvas& canvas);
  void PaintOwnAndChildren(ToxCanvas& canvas);
  // Draws the effects of this object into the scene canvas, from the cache when it is fresh.
  void PaintEffects();
  void RenderEffect(IoxPaintEffect& effect, ToxCanvas& canvas);
  void SetPaintToState(ToxCanvas* canvas, bool in_paint_to);
  // The union of this object's absolute rectangle and its visible children's, for culling.
  ToxRect ChildrenRect();

  bool hit_test_ = true;
  bool clip_children_ = false;
  ToxBounds margins_;
  ToxAlign align_ = vaNone;
  ToxBounds padding_;
  float rotate_angle_ = 0;
  ToxPosition position_;
  ToxPosition scale_{{1, 1}};
  ToxPosition skew_;
  ToxPosition rotate_center_{{0.5f, 0.5f}};
  bool quiet_position_ = false;
  bool can_focused_ = false;
  bool is_mouse_over_ = false;
  bool is_focused_ = false;
  bool disable_focus_effect_ = false;
  bool clip_parent_ = false;
  bool design_hide_ = false;
  bool can_clipped_ = true;
  int cursor_ = 0;
  ToxDragMode drag_mode_ = oxDragManual;
  bool drag_disable_highlight_ = false;
  bool is_drag_over_ = false;
  WideString hint_;
  bool show_hint_ = false;
  ToxWeakRef<ToxPopupMenu> popup_menu_;
  bool enabled_dirty_ = true;
  bool enabled_ = true;
  bool absolute_enabled_cache_ = true;
  // The tab order read from a stream, -1 when none was.
  int stored_tab_order_ = -1;
  // Not owned: the visual children. Held as ToxObject so that a child in the middle of its
  // destruction can be taken out without a downcast.
  std::vector<ToxObject*> tab_list_;
  float height_ = 50;
  float last_height_ = 50;
  float width_ = 50;
  float last_width_ = 50;
  bool visible_ = true;
  ToxMatrix local_matrix_ = IdentityMatrix;
  ToxMatrix absolute_matrix_cache_ = IdentityMatrix;
  bool absolute_dirty_ = true;
  bool in_realign_ = false;
  bool effect_bitmap_stale_ = true;
  bool locked_ = false;
  float opacity_ = 1;
  float absolute_opacity_cache_ = 1;
  bool opacity_dirty_ = true;
  bool in_paint_to_ = false;
  bool auto_capture_ = false;
  bool pressed_ = false;
  bool double_clicked_ = false;
  // Not owned: the canvas of a PaintTo in progress.
  ToxCanvas* canvas_override_ = nullptr;
  // A child, freed with the other children.
  ToxWeakRef<ToxCaret> caret_;
  std::unique_ptr<ToxBitmap> effect_bitmap_;
  int effect_render_count_ = 0;
  bool has_disable_paint_effect_ = false;
  bool has_after_paint_effect_ = false;
  ToxRect update_rect_cache_;
  bool update_rect_dirty_ = true;
};

}  // namespace oxbow
