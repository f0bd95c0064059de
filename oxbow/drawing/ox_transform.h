// Position, scale, skew and rotation as a property object with the matrix built from them
// (radial gradients).
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_matrix.h"
#include "oxbow/drawing/ox_position.h"

namespace oxbow {

class ToxTransform : public ToxPersistent {
  OX_CLASS(ToxTransform, ToxPersistent)

  ToxTransform();

  const ToxMatrix& Matrix() const { return matrix_; }
  float RotateAngle() const { return rotate_angle_; }
  // Only stores: the matrix takes the angle at the next change of a position object.
  void SetRotateAngle(float degrees);

  ToxPosition* Position() { return &position_; }
  ToxPosition* Scale() { return &scale_; }
  ToxPosition* Skew() { return &skew_; }
  ToxPosition* RotateCenter() { return &rotate_center_; }
  const ToxPosition* Position() const { return &position_; }
  const ToxPosition* Scale() const { return &scale_; }
  const ToxPosition* Skew() const { return &skew_; }
  const ToxPosition* RotateCenter() const { return &rotate_center_; }

  // Rebuilds Matrix from Position, Skew, Scale and RotateAngle (RotateCenter takes no part),
  // then raises OnChanged. Every position object's change calls it.
  void MatrixChanged();

  // From another ToxTransform: the four positions, then one MatrixChanged; RotateAngle stays.
  // Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  ToxEvent<ToxPersistent*> OnChanged;

 private:
  ToxMatrix matrix_ = IdentityMatrix;
  float rotate_angle_ = 0;
  ToxPosition position_{{0, 0}};
  ToxPosition scale_{{1, 1}};
  ToxPosition skew_{{0, 0}};
  ToxPosition rotate_center_{{0.5f, 0.5f}};
};

}  // namespace oxbow
