// IoxScene: how every object reaches the host that shows its tree. The scene host implements
// it; objects hold it without owning it (the host owns the roots and outlives them).
#pragma once

#include "oxbow/classes/ox_component.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxObject;

class IoxScene {
 public:
  virtual void AddRootObject(ToxObject* object) = 0;
  virtual void RemoveRootObject(ToxObject* object) = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual bool IsUpdating() const = 0;
  // Rectangle in scene coordinates that must be repainted at the next draw.
  virtual void AddUpdateRect(const ToxRect& rect) = 0;
  virtual bool IsDesigning() const = 0;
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
