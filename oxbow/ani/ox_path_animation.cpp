/*
 * Moves the visual parent along a path. Start flattens Path into a polygon, but only when the
 * scene has a canvas, builds a spline over it, and records the parent and its starting position.
 * Each frame samples the spline at the progress scaled by the point count and places the object at
 * the start position plus that offset. Optionally it also turns the object toward its direction of
 * travel.
 */
#include "oxbow/ani/ox_path_animation.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_matrix.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

const ToxClassInfo& ToxPathAnimation::StaticClass() {
  using A = ToxPathAnimation;
  static const auto info = ToxClassBuilder<A>()
                               .Creatable()
                               .Object("Path", &A::Path)
                               .Boolean("Rotate", &A::Rotate, &A::SetRotate)
                               .Default(false)
                               .Build();
  return *info;
}

ToxPathAnimation::ToxPathAnimation(ToxComponent* owner) : ToxAnimation(owner) {}

void ToxPathAnimation::Start() {
  ToxAnimation::Start();
  // Both are cleared first, so a start without a canvas leaves nothing from a previous run, and
  // ProcessAnimation returns early.
  spline_.reset();
  polygon_.clear();
  if (Scene() && Scene()->Canvas()) {
    path_.FlattenToPolygon(polygon_, 0.25f);
    // A closing marker is no place to go to: stand still there instead.
    for (size_t i = 1; polygon_.size() > 1 && i < polygon_.size(); ++i)
      if (polygon_[i] == ClosePolygonMarker) polygon_[i] = polygon_[i - 1];
    spline_ = std::make_unique<ToxSpline>(polygon_);
  }
  moved_.Reset(VisualParent());
  moving_ = moved_.Get() != nullptr;
  if (moved_) start_position_ = moved_->Position().Point();
}

void ToxPathAnimation::ProcessAnimation() {
  ToxVisualObject* object = moved_.Get();
  if (polygon_.empty() || !spline_ || !object) return;
  const float t = NormalizedTime();
  const ToxPoint old = object->Position().Point();
  float x = 0;
  float y = 0;
  // The spline parameter runs over the polygon's point count: with 8 points, t = 0.5 samples at 4.
  spline_->SplineXY(t * static_cast<float>(polygon_.size()), x, y);
  const ToxPoint now{start_position_.X + x, start_position_.Y + y};
  object->Position().SetPoint(now);
  // Rotation is skipped at both ends, and whenever either coordinate did not change, so the object
  // keeps its previous angle then.
  if (!rotate_ || t == 0 || t == 1 || now.X == old.X || now.Y == old.Y) return;
  const ToxVector d{now.X - old.X, now.Y - old.Y, 0};
  // The angle is measured against the +Y axis, from 0 to 180 degrees. The sign comes from the X
  // direction, and Inverse turns the object to face backwards.
  const float a = RadToDeg(std::acos(VectorAngleCosine(d, {0, 1, 0})));
  if (Inverse())
    object->SetRotateAngle(d.X < 0 ? a + 180 : 180 - a);
  else
    object->SetRotateAngle(d.X < 0 ? a : -a);
}

}  // namespace oxbow
