// ToxPathAnimation: moves its visual parent along a vector path whose coordinates are offsets
// from where the parent stood at the start, optionally turning it along the way.
#pragma once

#include <memory>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/classes/ox_spline.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxPathAnimation : public ToxAnimation {
  OX_CLASS(ToxPathAnimation, ToxAnimation)

  explicit ToxPathAnimation(ToxComponent* owner);

  // Owned; setting copies.
  ToxPathData* Path() { return &path_; }
  void SetPath(const ToxPathData& value) { path_.Assign(value); }
  // Turns the parent so that its downward side points along the direction of travel.
  bool Rotate() const { return rotate_; }
  void SetRotate(bool value) { rotate_ = value; }

  // Starts, then flattens the path and fits a spline through it (only in a scene with a
  // canvas) and remembers the parent's position. An instant start therefore moves nothing.
  void Start() override;
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return moving_ && !moved_; }

 private:
  ToxPathData path_;
  bool rotate_ = false;
  ToxPolygon polygon_;
  std::unique_ptr<ToxSpline> spline_;
  ToxWeakRef<ToxVisualObject> moved_;
  bool moving_ = false;  // a parent to move was found at the last start
  ToxPoint start_position_;
};

}  // namespace oxbow
