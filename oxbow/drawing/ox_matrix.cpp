/*
 * Implements vector and 3x3 matrix arithmetic for row vectors multiplied on the left. Every
 * product and sum is formed in double and narrowed to float once through F, so intermediate
 * results keep their precision. Inversion divides the adjugate by the determinant in one scaled
 * step. The angle helpers combine VectorAngleCosine with VectorCrossZ to give a signed angle in
 * degrees.
 */
#include "oxbow/drawing/ox_matrix.h"

#include <algorithm>
#include <cmath>

namespace oxbow {

namespace {

float F(double v) {
  return static_cast<float>(v);
}

}  // namespace

ToxVector MakeVector(float x, float y, float w) {
  return {x, y, w};
}
ToxVector VectorFromPoint(ToxPoint p, float w) {
  return {p.X, p.Y, w};
}
ToxPoint PointFromVector(const ToxVector& v) {
  return {v.X, v.Y};
}

ToxVector VectorTransform(const ToxVector& v, const ToxMatrix& m) {
  const double x = v.X, y = v.Y, w = v.W;
  // This is a row vector times the matrix, and W scales the third row, so W = 1 applies the
  // translation. (2, 3, 1) under the identity with m31 = 5 and m32 = 7 gives (7, 10, 1). W = 0
  // moves a direction without translating it.
  return {F(x * m.m11 + y * m.m21 + w * m.m31), F(x * m.m12 + y * m.m22 + w * m.m32), 1};
}

ToxVector VectorFromPoints(ToxPoint a, ToxPoint b) {
  return {a.X - b.X, a.Y - b.Y, 1};
}

float VectorNormSquared(const ToxVector& v) {
  return F(double{v.X} * v.X + double{v.Y} * v.Y);
}

float VectorLength(const ToxVector& v) {
  return F(std::hypot(double{v.X}, double{v.Y}));
}

float VectorDot(const ToxVector& a, const ToxVector& b) {
  return F(double{a.X} * b.X + double{a.Y} * b.Y);
}

float VectorCrossZ(const ToxVector& a, const ToxVector& b) {
  return F(double{a.X} * b.Y - double{a.Y} * b.X);
}

float VectorAngleCosine(const ToxVector& a, const ToxVector& b) {
  const double lengths =
      std::hypot(double{a.X}, double{a.Y}) * std::hypot(double{b.X}, double{b.Y});
  if (lengths == 0) return 0;
  // Rounding can push parallel vectors just past +-1, where arccos has no value.
  return F(std::clamp((double{a.X} * b.X + double{a.Y} * b.Y) / lengths, -1.0, 1.0));
}

float VectorAngle(const ToxVector& a, const ToxVector& b) {
  const float angle = RadToDeg(F(std::acos(double{VectorAngleCosine(a, b)})));
  // The sign comes from the cross product: A = (1, 0) and B = (0, 1) give a cross of 1, and so
  // -90. With a zero vector the cosine is 0, acos gives 90, and the cross of 0 turns it into -90.
  return VectorCrossZ(a, b) < 0 ? angle : -angle;
}

ToxMatrix MatrixMultiply(const ToxMatrix& a, const ToxMatrix& b) {
  const auto cell = [](double x1, double x2, double x3, double y1, double y2, double y3) {
    return F(x1 * y1 + x2 * y2 + x3 * y3);
  };
  // Cell (i, j) is row i of A dotted with column j of B.
  return {cell(a.m11, a.m12, a.m13, b.m11, b.m21, b.m31),
          cell(a.m11, a.m12, a.m13, b.m12, b.m22, b.m32),
          cell(a.m11, a.m12, a.m13, b.m13, b.m23, b.m33),
          cell(a.m21, a.m22, a.m23, b.m11, b.m21, b.m31),
          cell(a.m21, a.m22, a.m23, b.m12, b.m22, b.m32),
          cell(a.m21, a.m22, a.m23, b.m13, b.m23, b.m33),
          cell(a.m31, a.m32, a.m33, b.m11, b.m21, b.m31),
          cell(a.m31, a.m32, a.m33, b.m12, b.m22, b.m32),
          cell(a.m31, a.m32, a.m33, b.m13, b.m23, b.m33)};
}

namespace {

double Minor(double a, double b, double c, double d) {
  return a * d - b * c;
}

double Determinant(const ToxMatrix& m) {
  // This is a cofactor expansion along the first row.
  return m.m11 * Minor(m.m22, m.m23, m.m32, m.m33) - m.m12 * Minor(m.m21, m.m23, m.m31, m.m33) +
         m.m13 * Minor(m.m21, m.m22, m.m31, m.m32);
}

// Adjugate scaled by Factor in one step, so that a tiny determinant's reciprocal never has to
// fit in a float on its own.
ToxMatrix ScaledAdjugate(const ToxMatrix& c, double factor) {
  // The cofactors are transposed. The entry at row 1, column 2 is the cofactor of m21, hence the
  // negated Minor of rows 1 and 3 over columns 2 and 3.
  return {
      F(factor * Minor(c.m22, c.m23, c.m32, c.m33)), F(factor * -Minor(c.m12, c.m13, c.m32, c.m33)),
      F(factor * Minor(c.m12, c.m13, c.m22, c.m23)), F(factor * -Minor(c.m21, c.m23, c.m31, c.m33)),
      F(factor * Minor(c.m11, c.m13, c.m31, c.m33)), F(factor * -Minor(c.m11, c.m13, c.m21, c.m23)),
      F(factor * Minor(c.m21, c.m22, c.m31, c.m32)), F(factor * -Minor(c.m11, c.m12, c.m31, c.m32)),
      F(factor * Minor(c.m11, c.m12, c.m21, c.m22))};
}

}  // namespace

float MatrixDeterminant(const ToxMatrix& m) {
  return F(Determinant(m));
}

ToxMatrix& MatrixAdjoint(ToxMatrix& m) {
  m = ScaledAdjugate(m, 1);
  return m;
}

ToxMatrix& MatrixScale(ToxMatrix& m, float factor) {
  for (float* cell : {&m.m11, &m.m12, &m.m13, &m.m21, &m.m22, &m.m23, &m.m31, &m.m32, &m.m33}) {
    *cell *= factor;
  }
  return m;
}

ToxMatrix& InvertMatrix(ToxMatrix& m) {
  const float determinant = MatrixDeterminant(m);
  // The determinant is narrowed to float before the test. Its reciprocal stays in double and goes
  // into ScaledAdjugate, so it is never stored as a float.
  m = std::abs(determinant) < MatrixEpsilon ? IdentityMatrix : ScaledAdjugate(m, 1.0 / determinant);
  return m;
}

ToxMatrix CreateRotationMatrix(float radians) {
  float sine, cosine;
  SinCosSingle(radians, sine, cosine);
  // Under the row-vector convention, (1, 0) maps to (cos, sin), so positive radians turn from +X
  // toward +Y.
  return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

float DegToRad(float degrees) {
  return degrees * DegToRadFactor;
}
float RadToDeg(float radians) {
  return radians * RadToDegFactor;
}

float NormalizeAngle(float degrees) {
  const double a = degrees;
  // Examples: 370 gives 10, -370 gives -10, and -190 stays -190 here and then becomes 170 below;
  // 350 stays 350.
  double r = a - std::trunc(a / 360) * 360;
  if (r < -180) r += 360;
  return F(r);
}

void SinCosSingle(float radians, float& sine, float& cosine) {
  sine = F(std::sin(double{radians}));
  cosine = F(std::cos(double{radians}));
}

float InterpolateSingle(float start, float stop, float t) {
  // T is not clamped, so values outside 0 … 1 extrapolate; T = 0 gives Start and T = 1 gives Stop,
  // up to rounding.
  return F(start + (double{stop} - start) * t);
}

}  // namespace oxbow
