// ToxCustomScene: the scene host that a window shows. It paints through its bitmap
// (ToxBitmapScene), asks its surface (the window) to repaint what objects dirty, and turns the
// window's mouse, keyboard, hint and drag events into the input operations of visual objects
// (ox_scene_input.cpp): hit testing, hover, capture, focus, Tab order, drop targets. Without
// a surface it paints into its bitmap and still routes what it is given.
//
// Handlers may free the objects they run for at any point of the routing: the host holds weak
// references across every call into an object and forgets an object as it dies.
#pragma once

#include <functional>
#include <vector>

#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_input_types.h"
#include "oxbow/scene/ox_object.h"
#include "platform/scene_surface.h"

namespace oxbow {

class ToxCustomScene : public ToxBitmapScene, public platform::ISceneInput {
  OX_CLASS(ToxCustomScene, ToxBitmapScene)

  // The modal result Escape ends a dialog with.
  static constexpr int kModalResultCancel = 2;
  // What a drop from another application keeps: its non-empty paths up to kMaxDroppedPathLength
  // bytes each, in order, until they hold kMaxDroppedCharacters bytes in all (8 MiB: about a
  // quarter of a million usual paths, so a real drop is never cut).
  static constexpr size_t kMaxDroppedPathLength = 4096;
  static constexpr size_t kMaxDroppedCharacters = size_t{1} << 23;

  // 100 × 100 until a surface or SurfaceResized gives the window's size.
  explicit ToxCustomScene(ToxComponent* owner);
  ~ToxCustomScene() override;

  // Every live scene host, oldest first.
  static const std::vector<ToxCustomScene*>& SceneList();
  // The object that a drag over any scene of the process is over, if it accepted it.
  static ToxVisualObject* DropTarget();

  // The window; not owned, null for none. It takes the window's size, see-through setting and
  // a full repaint. Unset it before the window dies.
  void SetSurface(platform::ISceneSurface* surface);
  platform::ISceneSurface* Surface() const { return surface_; }

  // The window shows what lies behind it where the scene paints nothing.
  bool Transparency() const override { return transparency_; }
  void SetTransparency(bool value);
  void SetAnimatedCaret(bool value) { animated_caret_ = value; }
  // Setting it focuses the control, unless the scene is loading.
  ToxVisualObject* ActiveControl() const;
  void SetActiveControl(ToxVisualObject* control);
  // The form showing the scene ends its modal loop with the result (Escape gives
  // kModalResultCancel).
  std::function<void(int)> OnModalResult;
  // Closes the window showing the scene: OnCloseForm when set (the form that owns the scene
  // decides), else the surface. Close buttons call it.
  void CloseForm();
  std::function<void()> OnCloseForm;

  // A popup (an IoxScenePopup) opened on top of this scene; the newest open one takes dialog
  // keys and presses outside it. Popups leave with RemoveScenePopup, by dying, or by being
  // hidden or moved to another scene.
  void AddScenePopup(ToxVisualObject* popup);
  void RemoveScenePopup(ToxVisualObject* popup);

  // The object under the pointer, as the last move found it.
  ToxVisualObject* Hovered() const;
  // The topmost hit-testable object at a scene point, through the roots from last to first.
  ToxVisualObject* ObjectByPoint(float x, float y);

  // IoxScene.
  // Also asks the surface to repaint the rectangle.
  void AddUpdateRect(const ToxRect& rect) override;
  // Also captures or releases the window's mouse.
  void SetCaptured(ToxVisualObject* object) override;
  ToxPoint PointerPosition() const override { return pointer_; }
  ToxPoint LocalToScreen(ToxPoint p) const override;
  void BeginWindowMove() override;
  void BeginWindowResize() override;
  // Until the release, moves look for a drop target instead of reaching objects, and the
  // release drops Source on it.
  void BeginAutoDrag(ToxObject* source) override;
  bool AnimatedCaret() const override { return animated_caret_; }

  // Forgets a component that dies or leaves: hovered, active, dragged (the drop target forgets
  // its object as it dies).
  void Notification(ToxComponent* component, ToxOperation operation) override;

  // ISceneInput (client coordinates are scene coordinates).
  void SurfaceMouseDown(platform::PointerButton button, unsigned flags, float x, float y) override;
  void SurfaceMouseMove(unsigned flags, float x, float y) override;
  void SurfaceMouseUp(platform::PointerButton button, unsigned flags, float x, float y) override;
  // Goes to the hovered object (or the one under the pointer) and on to its visual parents
  // until one handles it.
  void SurfaceMouseWheel(unsigned flags, int delta, float x, float y) override;
  void SurfaceMouseLeave() override;
  void SurfaceKeyDown(uint16_t key, unsigned flags) override;
  // Objects hear key-ups only of typed characters (SurfaceText).
  void SurfaceKeyUp(uint16_t key, unsigned flags) override {}
  void SurfaceText(const std::u16string& text, unsigned flags) override;
  // Goes to the focused object when it shows pre-edits (IoxPreeditTarget).
  void SurfacePreedit(const std::u16string& text, int cursor) override;
  // The focused object's caret while it shows.
  bool SurfaceCaretRect(platform::SurfaceRect& rect) override;
  // The focused object keeps the focus while the window is inactive.
  void SurfaceFocusChanged(bool focused) override {}
  std::u16string SurfaceHint(float x, float y, platform::SurfaceRect& area) override;
  void SurfaceDragMove(const platform::DragFiles& drop, float x, float y) override;
  void SurfaceDragLeave() override;
  void SurfaceDrop(const platform::DragFiles& drop, float x, float y) override;
  // A size the bitmap cannot hold keeps the previous one.
  void SurfaceResized(int width, int height) override;
  // Draws what is dirty and gives the bitmap.
  const uint32_t* SurfacePaint(int& width, int& height) override;

 private:
  // The first root when it is visual.
  ToxVisualObject* VisualRoot() const;
  // The newest popup still open on top of this scene, or null; forgets those that left.
  ToxVisualObject* TopScenePopup();
  // The old hovered object gets MouseLeave, then Object MouseEnter.
  void SetHovered(ToxVisualObject* object);
  void ShowCursor(int cursor);
  // Steps of a key press after the clipboard shortcuts; Key 0 reaches only the focused object.
  void RouteKey(uint16_t key, ToxShiftState shift);
  // A typed character: KeyDown, then KeyUp, to the focused object.
  void TypeChar(char16_t key_char, ToxShiftState shift);
  void FocusNextTabStop(bool backwards);
  // The drop target search at P; a new target gets DragEnter after the old one's DragLeave.
  void DragOverAt(const ToxDragObject& data, ToxPoint p);
  // The current drop target gets DragLeave; none is current then.
  void LeaveDropTarget();
  void DropOnTarget(const ToxDragObject& data, ToxPoint p);
  void EndSceneDrag();

  platform::ISceneSurface* surface_ = nullptr;  // not owned
  bool transparency_ = false;
  bool animated_caret_ = true;
  ToxPoint pointer_;
  int cursor_ = platform::kCursorDefault;
  // The window system moves or resizes the window until the button is released.
  bool window_moving_ = false;
  bool window_resizing_ = false;
  // A drag started by BeginAutoDrag; its source may die while it goes on.
  bool scene_drag_ = false;
  ToxWeakRef<ToxObject> drag_source_;
  ToxWeakRef<ToxObject> hovered_;
  ToxWeakRef<ToxObject> active_control_;
  std::vector<ToxWeakRef<ToxObject>> scene_popups_;  // visual objects, oldest first
};

}  // namespace oxbow
