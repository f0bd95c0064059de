// ToxBitmapScene: a scene that paints into a bitmap of its own, the drawing half of a scene host
// without a window. It owns its root objects, collects the rectangles objects dirty and
// repaints just those on Draw. The render tool, tests and benchmarks use it, and the window host
// draws through it.
#pragma once

#include <memory>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_weak_ref.h"
#include "oxbow/scene/ox_scene_interface.h"

namespace oxbow {

// How the canvas renders text.
OX_ENUM(ToxTextRendering, oxAntiAlias, oxLowQuality, oxClearType)

class ToxBitmapScene : public ToxComponent, public IoxScene {
  OX_CLASS(ToxBitmapScene, ToxComponent)

  // More dirty rectangles than this are merged into one before a draw.
  static constexpr size_t kMaxUpdateRects = 20;

  // Raises std::length_error for a size beyond the bitmap limits.
  ToxBitmapScene(int width, int height, ToxComponent* owner = nullptr);
  // Frees the roots that are still attached.
  ~ToxBitmapScene() override;

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  // Reallocates the bitmap, sizes the first root to it and repaints everything at the next draw.
  void SetSize(int width, int height);
  const ToxBitmap& Bitmap() const { return bitmap_; }
  ToxBitmap& Bitmap() { return bitmap_; }

  // The background: style none (cleared to transparent) by default; a change repaints all.
  ToxBrush& Fill() { return fill_; }
  // Handed to the canvas at every draw; a change repaints all.
  ToxTextRendering TextRendering() const { return text_rendering_; }
  void SetTextRendering(ToxTextRendering value);
  const std::vector<ToxObject*>& Roots() const { return roots_; }
  // The old container forgets the scene, the new one tells it when its tree is replaced, and
  // the looks are applied again. A container that dies leaves by itself.
  void SetStyle(ToxResources* value);

  // The frame that shows the first root inside another scene; null for none. While there is
  // one, this scene draws nothing of its own.
  ToxObject* ShownByFrame() const { return shown_by_frame_.Get(); }
  void SetShownByFrame(ToxObject* frame) { shown_by_frame_.Reset(frame); }

  // Repaints the collected rectangles; nothing when none were collected or while a frame shows
  // the scene. Returns how many rectangles were drawn.
  size_t Draw();
  // Repaints the whole bitmap.
  void DrawAll();
  // Marks the whole bitmap dirty.
  void InvalidateAll();
  // The rectangles collected for the next draw.
  const std::vector<ToxRect>& PendingRects() const { return pending_; }

  // IoxScene.
  // Takes ownership of Object, which leaves its parent first.
  void AddRootObject(ToxObject* object) override;
  // Gives Object back to the caller.
  void RemoveRootObject(ToxObject* object) override;
  void BeginUpdate() override { updating_ = true; }
  void EndUpdate() override;
  bool IsUpdating() const override { return updating_; }
  void SetUpdating(bool value) override { updating_ = value; }
  void AddUpdateRect(const ToxRect& rect) override;
  bool IsDesigning() const override { return false; }
  ToxCanvas* Canvas() const override;
  std::span<const ToxRect> UpdateRects() const override { return drawing_; }
  ToxObject* Root() const override { return roots_.empty() ? nullptr : roots_.front(); }
  ToxComponent* SceneComponent() override { return this; }
  void UpdateStyle() override;
  ToxResources* Style() const override { return style_; }
  // A bitmap has no window behind it.
  bool Transparency() const override { return false; }
  void SceneNotification(ToxComponent* component, ToxOperation operation) override;
  // Focus and capture are the scene's own. Without a window there is no pointer (it stays at
  // (0, 0)), the bitmap is the screen, nothing moves a window, no drag starts and carets keep
  // still (frames settle).
  ToxVisualObject* Captured() const override;
  void SetCaptured(ToxVisualObject* object) override;
  ToxVisualObject* Focused() const override;
  void SetFocused(ToxVisualObject* object) override;
  ToxPoint PointerPosition() const override { return {}; }
  ToxPoint LocalToScreen(ToxPoint p) const override;
  void BeginWindowMove() override {}
  void BeginWindowResize() override {}
  void BeginAutoDrag(ToxObject* source) override {}
  bool AnimatedCaret() const override { return false; }

  // A component that dies or leaves is neither focused nor captured any more.
  void Notification(ToxComponent* component, ToxOperation operation) override;
  // Streams write the stored roots as the scene's children.
  void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) override;

 protected:
  // True when Ref holds Component. Safe while Component is in ToxObject's destructor, where
  // scene notifications come from.
  static bool Holds(const ToxWeakRef<ToxObject>& ref, const ToxComponent* component);

 private:
  void ResizeRoot();
  void PaintBackground(ToxCanvas& canvas);

  // mutable: the bitmap makes its canvas on first use.
  mutable ToxBitmap bitmap_;
  ToxBrush fill_{oxBrushNone, 0xFF000000};
  ToxTextRendering text_rendering_ = oxAntiAlias;
  ToxResources* style_ = nullptr;  // not owned; cleared by its free notification
  bool updating_ = false;
  // Visual objects, held as objects: a dying object is no visual object any more when it tells
  // the scene.
  ToxWeakRef<ToxObject> captured_;
  ToxWeakRef<ToxObject> focused_;
  ToxWeakRef<ToxObject> shown_by_frame_;
  std::vector<ToxObject*> roots_;  // owned
  std::vector<ToxRect> pending_;
  std::vector<ToxRect> drawing_;
};

}  // namespace oxbow
