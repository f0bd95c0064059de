// Homogeneous vectors, 3x3 matrices and angle helpers. Points are row vectors multiplied on the
// left of a matrix; translation lives in m31, m32.
#pragma once

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

struct ToxVector {
  float X = 0;
  float Y = 0;
  float W = 0;

  bool operator==(const ToxVector&) const = default;
};

struct ToxMatrix {
  float m11 = 0, m12 = 0, m13 = 0;
  float m21 = 0, m22 = 0, m23 = 0;
  float m31 = 0, m32 = 0, m33 = 0;

  bool operator==(const ToxMatrix&) const = default;
};

inline constexpr ToxMatrix IdentityMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};

// A determinant whose magnitude is below this counts as zero.
inline constexpr float MatrixEpsilon = 1e-40f;

inline constexpr float DegToRadFactor = 0.017453292f;
inline constexpr float RadToDegFactor = 57.29578f;

ToxVector MakeVector(float x, float y, float w);
ToxVector VectorFromPoint(ToxPoint p, float w);
ToxPoint PointFromVector(const ToxVector& v);

// Always answers W = 1.
ToxVector VectorTransform(const ToxVector& v, const ToxMatrix& m);
// A - B with W = 1.
ToxVector VectorFromPoints(ToxPoint a, ToxPoint b);
float VectorNormSquared(const ToxVector& v);
float VectorLength(const ToxVector& v);
float VectorDot(const ToxVector& a, const ToxVector& b);
float VectorCrossZ(const ToxVector& a, const ToxVector& b);
// 0 when either vector has no length.
float VectorAngleCosine(const ToxVector& a, const ToxVector& b);
// Degrees, positive when B turns from A with a negative cross product; -90 for a zero vector.
float VectorAngle(const ToxVector& a, const ToxVector& b);

// A then B: the product A·B.
ToxMatrix MatrixMultiply(const ToxMatrix& a, const ToxMatrix& b);
float MatrixDeterminant(const ToxMatrix& m);
// Replaces M by its adjugate (transposed cofactor matrix).
ToxMatrix& MatrixAdjoint(ToxMatrix& m);
ToxMatrix& MatrixScale(ToxMatrix& m, float factor);
// A singular matrix (|determinant| < MatrixEpsilon) becomes the identity.
ToxMatrix& InvertMatrix(ToxMatrix& m);
ToxMatrix CreateRotationMatrix(float radians);

float DegToRad(float degrees);
float RadToDeg(float radians);
// Folds into [-180, 360): whole turns are removed toward zero, then values below -180 turn once.
float NormalizeAngle(float degrees);
void SinCosSingle(float radians, float& sine, float& cosine);
float InterpolateSingle(float start, float stop, float t);

}  // namespace oxbow
