// IoxScene: how every object reaches the host that shows its tree. The scene host implements
// it; objects hold it without owning it (the host owns the roots and outlives them).
#pragma once

#include <span>

#include "oxbow/classes/ox_component.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxCanvas;
class ToxObject;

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
  // An object of the scene is going away: drop captured, focused or hovered references.
  virtual void SceneNotification(ToxComponent* component, ToxOperation operation) = 0;

 protected:
  ~IoxScene() = default;
};

}  // namespace oxbow
