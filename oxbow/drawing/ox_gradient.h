// A gradient: colour stops, a linear axis between two positions, or a radial transform.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_brush_enums.h"
#include "oxbow/drawing/ox_color.h"
#include "oxbow/drawing/ox_gradient_point.h"
#include "oxbow/drawing/ox_position.h"
#include "oxbow/drawing/ox_transform.h"

namespace oxbow {

class ToxGradient : public ToxPersistent {
  OX_CLASS(ToxGradient, ToxPersistent)

  // Black at 0 to white at 1, linear from top (0, 0) to bottom (0, 1).
  ToxGradient();

  ToxGradientPoints* Points() { return &points_; }
  const ToxGradientPoints* Points() const { return &points_; }
  // X and Y are fractions of the painted rectangle.
  ToxPosition* StartPosition() { return &start_position_; }
  ToxPosition* StopPosition() { return &stop_position_; }
  const ToxPosition* StartPosition() const { return &start_position_; }
  const ToxPosition* StopPosition() const { return &stop_position_; }
  ToxTransform* RadialTransform() { return &radial_transform_; }
  const ToxTransform* RadialTransform() const { return &radial_transform_; }

  ToxGradientStyle Style() const { return style_; }
  void SetStyle(ToxGradientStyle style);

  // The colour at T (clamped to 0 … 1) along the stops, taken in list order: 0 with fewer than
  // two stops; the end colours before the first and after the last stop; otherwise the segment
  // of the last stop at or before T (a segment of no length gives its first colour).
  ToxColor InterpolateColor(float t) const;

  // From another gradient: the stops, the style and the geometry that style uses, then one
  // OnChange. Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  // Raised after every change of the stops, the positions, the transform or the style.
  ToxEvent<ToxPersistent*> OnChange;

 private:
  void Changed();

  ToxGradientPoints points_;
  ToxPosition start_position_{{0, 0}};
  ToxPosition stop_position_{{0, 1}};
  ToxGradientStyle style_ = oxLinearGradient;
  ToxTransform radial_transform_;
  int suspended_ = 0;
};

}  // namespace oxbow
