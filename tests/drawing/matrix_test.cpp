/*
 * Checks the vector and 3x3 matrix helpers under the row-vector convention, where a vector
 * multiplies the matrix from the left and translation sits in m31 and m32. The tests cover
 * conversions, lengths and products, the sign and NaN guard of VectorAngle, the order
 * MatrixMultiply composes in, determinant and adjugate, inversion with its identity fallback for
 * singular input, and the angle helpers. Translation and Scaling build the affine matrices most
 * cases use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {
namespace {

// Compares within a tolerance because inverses and rotations carry float rounding; the index in a
// failure message counts row by row, m11 first.
void ExpectNear(const ToxMatrix& actual, const ToxMatrix& expected, float tolerance = 1e-5f) {
  const float a[] = {actual.m11, actual.m12, actual.m13, actual.m21, actual.m22,
                     actual.m23, actual.m31, actual.m32, actual.m33};
  const float e[] = {expected.m11, expected.m12, expected.m13, expected.m21, expected.m22,
                     expected.m23, expected.m31, expected.m32, expected.m33};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(a[i], e[i], tolerance) << "element " << i;
}

ToxMatrix Translation(float dx, float dy) {
  return {1, 0, 0, 0, 1, 0, dx, dy, 1};
}
ToxMatrix Scaling(float sx, float sy) {
  return {sx, 0, 0, 0, sy, 0, 0, 0, 1};
}

TEST(Vector, ConversionsAndTransformOfAPoint) {
  EXPECT_EQ(VectorFromPoint({2, 3}, 1), MakeVector(2, 3, 1));
  EXPECT_EQ(PointFromVector({2, 3, 7}), MakePoint(2, 3));
  // Row vector on the left: translation comes from m31, m32 scaled by W.
  const ToxMatrix m{2, 0, 0, 0, 3, 0, 10, 20, 1};
  // X = 1*2 + 1*10 = 12 and Y = 1*3 + 1*20 = 23; with W 0 the translation drops out, and the
  // result's W still reads 1.
  EXPECT_EQ(VectorTransform({1, 1, 1}, m), MakeVector(12, 23, 1));
  EXPECT_EQ(VectorTransform({1, 1, 0}, m), MakeVector(2, 3, 1));
  // m12 and m21 feed the other coordinate.
  EXPECT_EQ(VectorTransform({1, 2, 1}, {0, 1, 0, 1, 0, 0, 0, 0, 1}), MakeVector(2, 1, 1));
}

TEST(Vector, LengthsAndProducts) {
  const ToxVector a{3, 4, 1};
  const ToxVector b{-4, 3, 1};
  EXPECT_EQ(VectorFromPoints({5, 7}, {2, 3}), MakeVector(3, 4, 1));
  EXPECT_EQ(VectorNormSquared(a), 25);
  EXPECT_EQ(VectorLength(a), 5);
  EXPECT_EQ(VectorDot(a, b), 0);
  // CrossZ is aX*bY - aY*bX: 3*3 - 4*(-4) = 25; swapping the operands flips the sign.
  EXPECT_EQ(VectorCrossZ(a, b), 25);
  EXPECT_EQ(VectorCrossZ(b, a), -25);
}

TEST(VectorAngle, SignFollowsTheCrossProduct) {
  struct Case {
    ToxVector a, b;
    float cosine, degrees;
  } cases[] = {
      {{1, 0, 1}, {0, 1, 1}, 0, -90},  // cross > 0 -> negative
      {{0, 1, 1}, {1, 0, 1}, 0, 90},   // cross < 0 -> positive
      {{1, 0, 1}, {1, 1, 1}, std::numbers::sqrt2_v<float> / 2, -45},
      {{1, 0, 1}, {-1, 0, 1}, -1, -180},
      {{0, 0, 1}, {1, 0, 1}, 0, -90},  // zero length: cosine 0
      {{1, 0, 1}, {0, 0, 1}, 0, -90},
  };
  for (const Case& c : cases) {
    // A cross product of zero falls on the negative side, so the opposite pair reads -180 and both
    // zero-length pairs, whose cosine is taken as 0, read -90.
    EXPECT_NEAR(VectorAngleCosine(c.a, c.b), c.cosine, 1e-6f);
    EXPECT_NEAR(VectorAngle(c.a, c.b), c.degrees, 1e-3f);
  }
}

TEST(VectorAngle, ParallelVectorsNeverGiveNaN) {
  // Parallel pairs whose raw cosine comes out a hair above 1.
  for (float s : {0.1f, 0.3f, 1.7f, 2.59f, 3.3f, 12345.678f}) {
    const ToxVector a{s, s * 3, 1};
    const ToxVector b{s * 7, s * 21, 1};
    EXPECT_FALSE(std::isnan(VectorAngle(a, b))) << s;
    // acos of a cosine above 1 would be NaN, so each pair must give a finite angle within 0.05
    // degrees of 0.
    EXPECT_NEAR(VectorAngle(a, b), 0, 0.05f) << s;
  }
}

TEST(Matrix, MultiplyAppliesTheLeftOperandFirst) {
  // Scale then translate: (1,1) -> (2,2) -> (12,2).
  const ToxMatrix scaleThenMove = MatrixMultiply(Scaling(2, 2), Translation(10, 0));
  EXPECT_EQ(VectorTransform({1, 1, 1}, scaleThenMove), MakeVector(12, 2, 1));
  const ToxMatrix moveThenScale = MatrixMultiply(Translation(10, 0), Scaling(2, 2));
  // Moving first gives (1, 1) -> (11, 1) -> (22, 2), so the left operand's transform is applied
  // first.
  EXPECT_EQ(VectorTransform({1, 1, 1}, moveThenScale), MakeVector(22, 2, 1));
  EXPECT_EQ(MatrixMultiply(IdentityMatrix, scaleThenMove), scaleThenMove);
}

TEST(Matrix, DeterminantAndAdjugate) {
  ToxMatrix m{2, -3, 1, 2, 0, -1, 1, 4, 5};
  // Along the first row: 2*(0*5 - (-1)*4) + 3*(2*5 - (-1)*1) + 1*(2*4 - 0*1) = 8 + 33 + 8 = 49.
  EXPECT_EQ(MatrixDeterminant(m), 49);
  EXPECT_EQ(&MatrixAdjoint(m), &m);
  EXPECT_EQ(m, (ToxMatrix{4, 19, 3, -11, 9, 4, 8, -11, 6}));
  ToxMatrix s{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(MatrixDeterminant(s), 0);
  EXPECT_EQ(MatrixScale(s, 2), (ToxMatrix{2, 4, 6, 8, 10, 12, 14, 16, 18}));
}

TEST(InvertMatrix, InvertsAffineMatrices) {
  const ToxMatrix cases[] = {
      IdentityMatrix,
      Translation(10, -4),
      Scaling(4, 0.5f),
      MatrixMultiply(CreateRotationMatrix(0.7f), Translation(3, 8)),
      {2, -3, 1, 2, 0, -1, 1, 4, 5},
  };
  for (const ToxMatrix& original : cases) {
    ToxMatrix inverse = original;
    EXPECT_EQ(&InvertMatrix(inverse), &inverse);
    // Each inverse is judged by its product with the original, so a case needs no stored expected
    // inverse.
    ExpectNear(MatrixMultiply(original, inverse), IdentityMatrix);
  }
}

TEST(InvertMatrix, SingularMatricesBecomeTheIdentity) {
  const ToxMatrix cases[] = {
      {},  // all zeros
      {1, 2, 3, 4, 5, 6, 7, 8, 9},
      Scaling(1e-25f, 1e-25f),  // determinant underflows below the epsilon
  };
  // A singular input is not reported as an error; the matrix is replaced by the identity.
  for (ToxMatrix m : cases) EXPECT_EQ(InvertMatrix(m), IdentityMatrix);
}

TEST(InvertMatrix, TinyDeterminantStaysFinite) {
  // Determinant 1e-38 is above the epsilon; its reciprocal alone would not fit in a float.
  ToxMatrix m = Scaling(1e-19f, 1e-19f);
  InvertMatrix(m);
  EXPECT_NEAR(m.m11, 1e19f, 1e13f);
  EXPECT_NEAR(m.m22, 1e19f, 1e13f);
  EXPECT_NEAR(m.m33, 1, 1e-5f);
}

TEST(Angles, RotationAndConversions) {
  const ToxMatrix r = CreateRotationMatrix(std::numbers::pi_v<float> / 2);
  // The quarter turn puts cos in m11 and m22, sin in m12 and -sin in m21.
  ExpectNear(r, {0, 1, 0, -1, 0, 0, 0, 0, 1});
  // A quarter turn takes (1, 0) to (0, 1) under the row-vector convention.
  const ToxVector v = VectorTransform({1, 0, 1}, r);
  EXPECT_NEAR(v.X, 0, 1e-6f);
  EXPECT_NEAR(v.Y, 1, 1e-6f);

  // Exact equality requires DegToRad to multiply by that single-precision constant and RadToDeg(1)
  // to give exactly 57.29578.
  EXPECT_EQ(DegToRad(180), 180 * 0.017453292f);
  EXPECT_EQ(RadToDeg(1), 57.29578f);
  float sine, cosine;
  SinCosSingle(std::numbers::pi_v<float> / 6, sine, cosine);
  EXPECT_NEAR(sine, 0.5f, 1e-6f);
  EXPECT_NEAR(cosine, std::sqrt(3.0f) / 2, 1e-6f);
  EXPECT_EQ(InterpolateSingle(10, 20, 0.25f), 12.5f);
  // The fraction is not clamped: 10 + (20 - 10) * 2 = 30.
  EXPECT_EQ(InterpolateSingle(10, 20, 2), 30);
}

TEST(NormalizeAngle, FoldsIntoMinus180To360) {
  const struct {
    float in, out;
  } cases[] = {
      {350, 350},   {-350, 10},  {720, 0},     {0, 0},    {359.5f, 359.5f}, {360, 0},   {1080, 0},
      {-180, -180}, {-181, 179}, {-540, -180}, {-720, 0}, {725, 5},         {-90, -90}, {-370, -10},
  };
  // Values are reduced by whole turns and results below -180 gain 360: -350 becomes 10, -181
  // becomes 179, -540 reduces to -180 and stays, 360 gives 0.
  for (const auto& c : cases) EXPECT_EQ(NormalizeAngle(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace oxbow
