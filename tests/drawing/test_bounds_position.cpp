// Bounds, position and transform property objects: notifications, assignment, defined
// stream properties and dotted paths.
#include <gtest/gtest.h>

#include <cmath>

#include "oxbow/classes/ox_property_path.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/drawing/ox_position.h"
#include "oxbow/drawing/ox_transform.h"

namespace oxbow {
namespace {

// Counts the notifications of a property object.
struct ChangeCounter {
  // count and last_sender record how many notifications arrived and which object sent the latest
  // one.
  int count = 0;
  ToxPersistent* last_sender = nullptr;
  // The handler captures this, so the counter must stay alive as long as the object can notify.
  auto Handler() {
    return [this](ToxPersistent* sender) {
      ++count;
      last_sender = sender;
    };
  }
};

TEST(Bounds, StartsAtItsDefault) {
  // The constructor argument becomes both the starting rectangle and the fixed default.
  ToxBounds bounds(MakeRect(1, 2, 3, 4));
  EXPECT_EQ(bounds.Rect(), MakeRect(1, 2, 3, 4));
  EXPECT_EQ(bounds.DefaultValue(), MakeRect(1, 2, 3, 4));
}

TEST(Bounds, SideSettersNotifyOnlyOnChange) {
  using Setter = void (ToxBounds::*)(float);
  using Getter = float (ToxBounds::*)() const;
  // Pairs of pointer-to-member setter and getter let one loop check all four sides the same way.
  const struct {
    const char* name;
    Setter set;
    Getter get;
  } sides[] = {{"Left", &ToxBounds::SetLeft, &ToxBounds::Left},
               {"Top", &ToxBounds::SetTop, &ToxBounds::Top},
               {"Right", &ToxBounds::SetRight, &ToxBounds::Right},
               {"Bottom", &ToxBounds::SetBottom, &ToxBounds::Bottom}};
  for (const auto& side : sides) {
    // All sides start at 5, so setting 5 is no change and setting 7 is exactly one.
    ToxBounds bounds(MakeRect(5, 5, 5, 5));
    ChangeCounter changes;
    bounds.OnChange = changes.Handler();
    (bounds.*side.set)(5);
    EXPECT_EQ(changes.count, 0) << side.name;
    (bounds.*side.set)(7);
    EXPECT_EQ(changes.count, 1) << side.name;
    EXPECT_EQ(changes.last_sender, &bounds) << side.name;
    EXPECT_EQ((bounds.*side.get)(), 7) << side.name;
  }
}

TEST(Bounds, RectSetterNotifiesOnceAndOnlyOnChange) {
  ToxBounds bounds;
  ChangeCounter changes;
  bounds.OnChange = changes.Handler();
  // A default-constructed bounds holds the zero rectangle, so setting zero does not notify.
  bounds.SetRect(MakeRect(0, 0, 0, 0));
  EXPECT_EQ(changes.count, 0);
  bounds.SetRect(MakeRect(1, 2, 3, 4));
  EXPECT_EQ(changes.count, 1);
  bounds.SetRect(MakeRect(1, 2, 3, 5));  // one side differs
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(bounds.Rect(), MakeRect(1, 2, 3, 5));
}

TEST(Bounds, AssignTakesTheRectangleAndRefusesOtherClasses) {
  ToxBounds source(MakeRect(1, 1, 1, 1));
  // The source's default (1,1,1,1) differs from the target's. Assign copies only the current
  // rectangle.
  source.SetRect(MakeRect(4, 3, 2, 1));
  ToxBounds target;
  ChangeCounter changes;
  target.OnChange = changes.Handler();
  target.Assign(source);
  EXPECT_EQ(target.Rect(), MakeRect(4, 3, 2, 1));
  EXPECT_EQ(target.DefaultValue(), MakeRect(0, 0, 0, 0));  // the default is fixed
  EXPECT_EQ(changes.count, 1);

  ToxPosition position;
  // Bounds and position refuse each other in both directions with ToxAssignError.
  EXPECT_THROW(target.Assign(position), ToxAssignError);
  EXPECT_THROW(position.Assign(target), ToxAssignError);
}

TEST(Bounds, PaddingRectShrinksByTheSides) {
  ToxBounds padding;
  padding.SetRect(MakeRect(1, 2, 3, 4));
  // The padding sides are subtracted from the outer rectangle's sides: left 10 + 1 = 11, top 10 +
  // 2 = 12, right 100 − 3 = 97, bottom 50 − 4 = 46. The values are sides, not a width and a
  // height.
  EXPECT_EQ(padding.PaddingRect(MakeRect(10, 10, 100, 50)), MakeRect(11, 12, 97, 46));
}

TEST(Bounds, TwoEmptinessTests) {
  const struct {
    ToxRect rect;
    bool empty;       // all sides 0
    bool rect_empty;  // no positive width or height
  } cases[] = {
      {{0, 0, 0, 0}, true, true},     {{0, 0, 10, 10}, false, false},
      {{5, 0, 5, 10}, false, true},  // zero width
      {{0, 8, 10, 2}, false, true},  // negative height
      {{-0.0f, 0, 0, 0}, true, true},
  };
  for (const auto& c : cases) {
    ToxBounds bounds;
    bounds.SetRect(c.rect);
    EXPECT_EQ(bounds.IsEmpty(), c.empty) << c.rect.Left << "," << c.rect.Top;
    EXPECT_EQ(bounds.IsRectEmpty(), c.rect_empty) << c.rect.Left << "," << c.rect.Top;
  }
}

TEST(Bounds, RectIsADefinedPropertyWithDataOnlyAwayFromTheDefault) {
  ToxBounds bounds(MakeRect(2, 2, 2, 2));
  ToxDefinedProperty rect;
  ASSERT_TRUE(FindDefinedProperty(bounds, "Rect", rect));
  // has_data stays false while the rectangle equals the default, so nothing would be written to
  // the stream.
  EXPECT_FALSE(rect.has_data);

  ToxValue value;
  ASSERT_TRUE(GetPropertyValue(bounds, "Rect", value));
  // The rectangle is read as text in the form "(left,top,right,bottom)".
  EXPECT_EQ(value, ToxValue(std::string("(2,2,2,2)")));

  ASSERT_TRUE(SetPropertyValue(bounds, "Rect", std::string("(1,2.5,3,4)")));
  EXPECT_EQ(bounds.Rect(), MakeRect(1, 2.5f, 3, 4));
  // The lowercase "rect" is also found, so the property search ignores case.
  ASSERT_TRUE(FindDefinedProperty(bounds, "rect", rect));
  EXPECT_TRUE(rect.has_data);

  // Unreadable text gives the zero rectangle, never an error.
  EXPECT_TRUE(SetPropertyValue(bounds, "Rect", std::string("garbage")));
  EXPECT_EQ(bounds.Rect(), MakeRect(0, 0, 0, 0));
  // A value that is no text is refused.
  EXPECT_FALSE(SetPropertyValue(bounds, "Rect", int64_t{3}));
}

TEST(Bounds, SidesArePublishedButNotStored) {
  ToxBounds bounds;
  // A side can be set by name as a number, but only Rect is stored.
  ASSERT_TRUE(SetPropertyValue(bounds, "Top", 6.0));
  EXPECT_EQ(bounds.Top(), 6);
  for (const char* side : {"Left", "Top", "Right", "Bottom"}) {
    const ToxPropertyInfo* p = ToxBounds::StaticClass().FindProperty(side);
    ASSERT_NE(p, nullptr) << side;
    EXPECT_FALSE(p->IsStored(bounds)) << side;
  }
}

TEST(Position, CoordinateSettersNotifyOnlyOnChangeButPointAlways) {
  ToxPosition position(MakePoint(1, 2));
  EXPECT_EQ(position.Point(), MakePoint(1, 2));
  ChangeCounter changes;
  position.OnChange = changes.Handler();
  // X and Y compare before notifying. SetPoint notifies even when nothing changes.
  position.SetX(1);
  position.SetY(2);
  EXPECT_EQ(changes.count, 0);
  position.SetX(3);
  position.SetY(4);
  EXPECT_EQ(changes.count, 2);
  position.SetPoint(MakePoint(3, 4));  // unchanged, still notifies
  EXPECT_EQ(changes.count, 3);
  EXPECT_EQ(changes.last_sender, &position);
}

TEST(Position, AssignGoesThroughPointAndRefusesOtherClasses) {
  ToxPosition source;
  source.SetPoint(MakePoint(0.25f, 0.75f));
  ToxPosition target(MakePoint(1, 1));
  ChangeCounter changes;
  target.OnChange = changes.Handler();
  // Assign goes through the point, so there is one notification, and the target's default (1,1)
  // stays.
  target.Assign(source);
  EXPECT_EQ(target.Point(), MakePoint(0.25f, 0.75f));
  EXPECT_EQ(target.DefaultValue(), MakePoint(1, 1));
  EXPECT_EQ(changes.count, 1);
  ToxBounds bounds;
  EXPECT_THROW(target.Assign(bounds), ToxAssignError);
}

TEST(Position, PointStreamsAsTextOnlyAwayFromTheDefault) {
  ToxPosition position(MakePoint(0, 0.5f));
  ToxDefinedProperty point;
  ASSERT_TRUE(FindDefinedProperty(position, "Point", point));
  EXPECT_FALSE(point.has_data);

  // A change to either coordinate away from the default (0,0.5) is enough for has_data.
  position.SetX(1);
  ASSERT_TRUE(FindDefinedProperty(position, "Point", point));
  EXPECT_TRUE(point.has_data);
  position.SetX(0);
  position.SetY(0.25f);
  ASSERT_TRUE(FindDefinedProperty(position, "Point", point));
  EXPECT_TRUE(point.has_data);

  position.SetY(0.5f);
  ToxValue value;
  ASSERT_TRUE(GetPropertyValue(position, "Point", value));
  // The text form is expected to write the whole zero bare and 0.5 with three decimals.
  EXPECT_EQ(value, ToxValue(std::string("(0,0.500)")));
  ASSERT_TRUE(SetPropertyValue(position, "Point", std::string("(-2,1.5)")));
  EXPECT_EQ(position.Point(), MakePoint(-2, 1.5f));
  ASSERT_TRUE(SetPropertyValue(position, "X", 9.0));  // published for animations
  EXPECT_EQ(position.X(), 9);
}

// The comparison is per element with a tolerance, because a matrix built from a 90 degree rotation
// holds cosines that are not exactly zero.
void ExpectMatrixNear(const ToxMatrix& a, const ToxMatrix& b) {
  const float x[] = {a.m11, a.m12, a.m13, a.m21, a.m22, a.m23, a.m31, a.m32, a.m33};
  const float y[] = {b.m11, b.m12, b.m13, b.m21, b.m22, b.m23, b.m31, b.m32, b.m33};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(x[i], y[i], 1e-5f) << "element " << i;
}

TEST(Transform, DefaultsAndIdentityMatrix) {
  ToxTransform t;
  EXPECT_EQ(t.Matrix(), IdentityMatrix);
  EXPECT_EQ(t.Position()->Point(), MakePoint(0, 0));
  EXPECT_EQ(t.Scale()->Point(), MakePoint(1, 1));
  EXPECT_EQ(t.Skew()->Point(), MakePoint(0, 0));
  EXPECT_EQ(t.RotateCenter()->Point(), MakePoint(0.5f, 0.5f));
}

TEST(Transform, MatrixFollowsEveryPositionObject) {
  ToxTransform t;
  ChangeCounter changes;
  // The transform reports through OnChanged, with itself as the sender, whichever nested position
  // changed.
  t.OnChanged = changes.Handler();
  t.Position()->SetPoint(MakePoint(10, 20));
  t.Scale()->SetPoint(MakePoint(2, 3));
  t.Skew()->SetPoint(MakePoint(0.5f, 0.25f));
  EXPECT_EQ(changes.count, 3);
  EXPECT_EQ(changes.last_sender, &t);
  // Reading the elements m11 to m33 in order: scale 2 and 3 sits on the diagonal, skew 0.5 and
  // 0.25 in m13 and m23, and position 10 and 20 in m31 and m32.
  EXPECT_EQ(t.Matrix(), (ToxMatrix{2, 0, 0.5f, 0, 3, 0.25f, 10, 20, 1}));

  // The rotation centre takes no part in the matrix but still rebuilds it.
  t.RotateCenter()->SetPoint(MakePoint(0, 0));
  EXPECT_EQ(changes.count, 4);
  EXPECT_EQ(t.Matrix(), (ToxMatrix{2, 0, 0.5f, 0, 3, 0.25f, 10, 20, 1}));
}

TEST(Transform, RotateAngleOnlyStoresUntilTheNextPositionChange) {
  ToxTransform t;
  ChangeCounter changes;
  t.OnChanged = changes.Handler();
  t.Position()->SetPoint(MakePoint(5, 0));
  const ToxMatrix before = t.Matrix();
  // Setting the angle neither rebuilds the matrix nor notifies, so the count stays at the 1 from
  // the position change.
  t.SetRotateAngle(90);
  EXPECT_EQ(t.RotateAngle(), 90);
  EXPECT_EQ(t.Matrix(), before);
  EXPECT_EQ(changes.count, 1);

  // The next position change rebuilds the matrix with the stored 90 degrees, as the rotation
  // multiplied by the scale-and-position matrix (m11 = 2, m31 = 5).
  t.Scale()->SetX(2);
  ToxMatrix expected = IdentityMatrix;
  expected.m11 = 2;
  expected.m31 = 5;
  ExpectMatrixNear(t.Matrix(), MatrixMultiply(CreateRotationMatrix(DegToRad(90)), expected));
}

TEST(Transform, AssignCopiesPositionsOnceButNotTheAngle) {
  ToxTransform source;
  source.Position()->SetPoint(MakePoint(1, 2));
  source.Scale()->SetPoint(MakePoint(3, 4));
  source.Skew()->SetPoint(MakePoint(5, 6));
  source.RotateCenter()->SetPoint(MakePoint(7, 8));
  source.SetRotateAngle(45);

  ToxTransform target;
  ChangeCounter changes;
  target.OnChanged = changes.Handler();
  // Assign copies all four points with a single notification and leaves the angle at 0. The matrix
  // takes scale (3,4), skew (5,6) and position (1,2).
  target.Assign(source);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(target.Position()->Point(), MakePoint(1, 2));
  EXPECT_EQ(target.Scale()->Point(), MakePoint(3, 4));
  EXPECT_EQ(target.Skew()->Point(), MakePoint(5, 6));
  EXPECT_EQ(target.RotateCenter()->Point(), MakePoint(7, 8));
  EXPECT_EQ(target.RotateAngle(), 0);
  EXPECT_EQ(target.Matrix(), (ToxMatrix{3, 0, 5, 0, 4, 6, 1, 2, 1}));

  ToxPosition position;
  EXPECT_THROW(target.Assign(position), ToxAssignError);
}

TEST(Transform, PublishedPathsReachPositionsButNotSkew) {
  ToxTransform t;
  // Dotted paths reach the nested Position and Scale objects, and the matrix follows: scale 2 on
  // the diagonal, position 4 in m31.
  ASSERT_TRUE(SetPropertyValue(t, "Position.X", 4.0));
  ASSERT_TRUE(SetPropertyValue(t, "Scale.Point", std::string("(2,2)")));
  EXPECT_EQ(t.Matrix(), (ToxMatrix{2, 0, 0, 0, 2, 0, 4, 0, 1}));
  ASSERT_TRUE(SetPropertyValue(t, "RotateCenter.Y", 1.0));
  EXPECT_EQ(t.RotateCenter()->Y(), 1);
  // Skew has no published path, so setting it by name fails.
  EXPECT_FALSE(SetPropertyValue(t, "Skew.X", 1.0));
}

}  // namespace
}  // namespace oxbow
