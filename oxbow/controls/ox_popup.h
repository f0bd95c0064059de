// ToxPopup: a part of a scene shown above everything else, placed next to a target: in a
// borderless window of its own (through the popup window service the program installs) or,
// without one, on top of its own scene. It closes on Escape, on a press outside it (unless
// StaysOpen) or when IsOpen is set false; PopupModal waits for a result.
#pragma once

#include <functional>
#include <memory>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/controls/ox_control.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/scene/ox_scene_popup.h"
#include "platform/scene_surface.h"

namespace oxbow {

class ToxCustomScene;
class ToxResources;

OX_ENUM(ToxPlacement, oxPlacementBottom, oxPlacementTop, oxPlacementLeft, oxPlacementRight,
        oxPlacementCenter, oxPlacementAbsolute, oxPlacementMouse)

// Makes the window a popup shows its scene in: Input is the popup's scene, the size in pixels.
using ToxPopupWindowService = std::function<std::unique_ptr<platform::IPopupWindow>(
    platform::ISceneInput* input, int width, int height, bool stays_open)>;
// Until one is installed, popups open inside their own scene.
void SetPopupWindowService(ToxPopupWindowService service);

class ToxPopup : public ToxControl, public IoxScenePopup {
  OX_CLASS(ToxPopup, ToxControl)

  // The modal result a popup closed without a choice ends with.
  static constexpr int kModalResultCancel = 2;

  // Invisible until opened.
  explicit ToxPopup(ToxComponent* owner);
  // Closes without running the closing animations. A popup open in its window dies with the
  // object it came from.
  ~ToxPopup() override;

  // After the popup closed, however it closed (not when it dies). Not published.
  ToxNotifyEvent OnClosed;

  bool IsOpen() const { return state_ == State::Open; }
  void SetIsOpen(bool value);
  ToxPlacement Placement() const { return placement_; }
  void SetPlacement(ToxPlacement value) { placement_ = value; }
  // The object the popup is placed against; null: the popup's parent.
  ToxVisualObject* PlacementTarget() const;
  void SetPlacementTarget(ToxVisualObject* value) { placement_target_.Reset(value); }
  // A rectangle in the target's coordinates to place against instead of the target's own.
  ToxBounds& PlacementRectangle() { return placement_rectangle_; }
  float HorizontalOffset() const { return horizontal_offset_; }
  void SetHorizontalOffset(float value) { horizontal_offset_ = value; }
  float VerticalOffset() const { return vertical_offset_; }
  void SetVerticalOffset(float value) { vertical_offset_ = value; }
  bool StaysOpen() const { return stays_open_; }
  void SetStaysOpen(bool value) { stays_open_ = value; }
  bool DragWithParent() const { return drag_with_parent_; }
  void SetDragWithParent(bool value) { drag_with_parent_ = value; }
  // The style the popup's own window looks in; null: the source scene's.
  ToxResources* Style() const { return style_; }
  void SetStyle(ToxResources* value);

  // Where the popup's top-left corner goes, in the coordinates of the scene it opens from
  // (screen coordinates for oxPlacementAbsolute).
  ToxPoint PlacementPoint();
  // The window's scene while the popup is open in its own window, else null.
  ToxCustomScene* PopupScene() const { return popup_scene_.get(); }

  int ModalResult() const { return modal_result_; }
  // A non-zero result closes a modal popup.
  void SetModalResult(int value);
  // Opens, handles events until a result is set (a close without one, or the application
  // ending, gives kModalResultCancel), closes, and answers the result.
  int PopupModal();

  void Notification(ToxComponent* component, ToxOperation operation) override;

  // IoxScenePopup, while open on top of its scene: closes without a choice.
  void CloseScenePopup() override;
  bool StaysOpenOnPressOutside() const override { return stays_open_; }

 private:
  enum class State { Closed, Opening, Open, Closing };

  void Open();
  // By_window: the window is closing by itself.
  void Close(bool by_window);
  void OpenInWindow(const ToxPopupWindowService& service);
  void OpenInScene();
  // Frees the window and its scene later: the window system is still closing it.
  void ReleaseWindowLater();

  State state_ = State::Closed;
  ToxPlacement placement_ = oxPlacementBottom;
  ToxWeakRef<ToxObject> placement_target_;
  ToxBounds placement_rectangle_;
  float horizontal_offset_ = 0;
  float vertical_offset_ = 0;
  bool stays_open_ = false;
  bool drag_with_parent_ = false;
  ToxResources* style_ = nullptr;  // not owned; cleared by its free notification
  int modal_result_ = 0;

  // While open in a window: the window, its scene, and where the popup came from.
  std::unique_ptr<ToxCustomScene> popup_scene_;
  std::unique_ptr<platform::IPopupWindow> window_;
  // Linked by free notification: the popup dies with it.
  ToxObject* saved_parent_ = nullptr;
  // While open inside its scene: the object that had the focus.
  ToxWeakRef<ToxObject> saved_focus_;
};

// A popup for messages: it stays open until answered and goes with its parent's window.
class ToxMessagePopup : public ToxPopup {
  OX_CLASS(ToxMessagePopup, ToxPopup)

  explicit ToxMessagePopup(ToxComponent* owner);
};

}  // namespace oxbow
