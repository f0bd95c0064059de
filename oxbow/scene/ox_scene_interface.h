// IoxScene: how every object reaches the host that shows its tree. The scene host implements
// it; objects hold it without owning it (the host owns the roots and outlives them).
#pragma once

#include <span>

#include "oxbow/classes/ox_component.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxCanvas;
class ToxObject;
class ToxResources;
class ToxVisualObject;

class IoxScene {
 public:
  virtual void AddRootObject(ToxObject* object) = 0;
  virtual void RemoveRootObject(ToxObject* object) = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual bool IsUpdating() const = 0;
  // Enters or leaves the update block without repainting anything.
  virtual void SetUpdating(bool value) = 0;
  // Rectangle in scene coordinates that must be repainted at the next draw.
  virtual void AddUpdateRect(const ToxRect& rect) = 0;
  virtual bool IsDesigning() const = 0;
  // The canvas objects paint with; null while the scene has none.
  virtual ToxCanvas* Canvas() const = 0;
  // The rectangles of the repaint in progress (scene coordinates): objects that touch none of
  // them are not painted.
  virtual std::span<const ToxRect> UpdateRects() const = 0;
  virtual ToxObject* Root() const = 0;
  // The scene host as a component (streams attach root objects to it).
  virtual ToxComponent* SceneComponent() = 0;
  virtual void UpdateStyle() = 0;
  // The style container controls look in first; null for none.
  virtual ToxResources* Style() const = 0;
  // The window shows what lies behind it where nothing is painted.
  virtual bool Transparency() const = 0;
  // An object of the scene is going away: drop captured, focused or hovered references.
  virtual void SceneNotification(ToxComponent* component, ToxOperation operation) = 0;

  // Input. The captured object gets every move and release until it lets go; the focused one
  // gets the keys. A window host captures the platform mouse along with the object.
  virtual ToxVisualObject* Captured() const = 0;
  virtual void SetCaptured(ToxVisualObject* object) = 0;
  virtual ToxVisualObject* Focused() const = 0;
  // Nothing when Object is focused already; otherwise the focused object gets KillFocus and
  // Object (null: none) EnterFocus.
  virtual void SetFocused(ToxVisualObject* object) = 0;
  // Where the pointer is, in scene coordinates.
  virtual ToxPoint PointerPosition() const = 0;
  // A scene point, truncated to whole units, on the screen.
  virtual ToxPoint LocalToScreen(ToxPoint p) const = 0;
  // The window follows the pointer (or its lower right corner does) until the button is let
  // go.
  virtual void BeginWindowMove() = 0;
  virtual void BeginWindowResize() = 0;
  // Drags Source while the button is held: drop targets under the pointer see it as the drag
  // object's Source.
  virtual void BeginAutoDrag(ToxObject* source) = 0;
  // Text carets blink.
  virtual bool AnimatedCaret() const = 0;

 protected:
  ~IoxScene() = default;
};

}  // namespace oxbow
