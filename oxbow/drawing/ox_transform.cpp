/*
 * Publishes the transform's properties to the class system and keeps a matrix in step with its
 * four position objects. The constructor routes every position's OnChange to MatrixChanged.
 * MatrixChanged rebuilds the matrix from scratch and then raises OnChanged. Assign writes the
 * other transform's points directly and then calls MatrixChanged once.
 */
#include "oxbow/drawing/ox_transform.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxTransform::StaticClass() {
  // Skew is kept but not published.
  static const auto info =
      ToxClassBuilder<ToxTransform>()
          .Creatable()
          .Float("RotateAngle", &ToxTransform::RotateAngle, &ToxTransform::SetRotateAngle)
          .Default(0.0)
          .Object("Position", [](ToxTransform& t) { return t.Position(); })
          .Object("Scale", [](ToxTransform& t) { return t.Scale(); })
          .Object("RotateCenter", [](ToxTransform& t) { return t.RotateCenter(); })
          .Build();
  return *info;
}

ToxTransform::ToxTransform() {
  // Skew is hooked too, though StaticClass does not publish it. RotateCenter's changes also
  // rebuild, even though the matrix ignores it.
  for (ToxPosition* p : {&position_, &scale_, &skew_, &rotate_center_})
    p->OnChange = [this](ToxPersistent*) { MatrixChanged(); };
}

void ToxTransform::SetRotateAngle(float degrees) {
  rotate_angle_ = degrees;
}

void ToxTransform::MatrixChanged() {
  // Starting from identity each time means nothing from an earlier angle, scale or skew survives.
  matrix_ = IdentityMatrix;
  matrix_.m31 = position_.X();
  matrix_.m32 = position_.Y();
  matrix_.m13 = skew_.X();
  matrix_.m23 = skew_.Y();
  matrix_.m11 = scale_.X();
  matrix_.m22 = scale_.Y();
  // Rotation is multiplied onto the scale, skew and translate matrix and is skipped at angle 0.
  // For example, position (10, 20) with scale (2, 3) and no rotation gives m11 = 2, m22 = 3, m31 =
  // 10, m32 = 20.
  if (rotate_angle_ != 0)
    matrix_ = MatrixMultiply(CreateRotationMatrix(DegToRad(rotate_angle_)), matrix_);
  OnChanged(this);
}

void ToxTransform::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxTransform*>(&source);
  // Non-transforms go to the base class's Assign.
  if (!other) return ToxPersistent::Assign(source);
  position_.point_ = other->position_.point_;
  scale_.point_ = other->scale_.point_;
  skew_.point_ = other->skew_.point_;
  rotate_center_.point_ = other->rotate_center_.point_;
  MatrixChanged();
}

}  // namespace oxbow
