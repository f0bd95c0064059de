// What each kind of animation writes, and where: property paths from the parent, colour, float,
// gradient, bounds and bitmap targets, key frames, paths and the path switcher.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "animation_scene.h"
#include "oxbow/ani/ox_bitmap_animation.h"
#include "oxbow/ani/ox_color_animation.h"
#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/ani/ox_gradient_animation.h"
#include "oxbow/ani/ox_key_animations.h"
#include "oxbow/ani/ox_path_animation.h"
#include "oxbow/ani/ox_path_switcher.h"
#include "oxbow/ani/ox_rect_animation.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"

namespace oxbow::testing {

// Colours kept as a colour text and as an integer, as older objects keep them.
class ColorHolder : public ToxObject {
  // Registers the class with the builder-made class info below, which is how property paths find
  // its properties by name.
  OX_CLASS(ColorHolder, ToxObject)

  explicit ColorHolder(ToxComponent* owner) : ToxObject(owner) {}
  const std::string& Text() const { return text_; }
  void SetText(const std::string& value) { text_ = value; }
  int64_t Number() const { return number_; }
  void SetNumber(int64_t value) { number_ = value; }

 private:
  // Written by a colour animation as a colour text; the checks below expect the "#AARRGGBB" form
  // in upper case.
  std::string text_;
  int64_t number_ = 0;
};

// Publishes the two properties by name so that colour animations can reach them: "ColorText"
// through the string accessors and "ColorNumber" through the integer ones. The function-local
// static builds the info once, on first use.
const ToxClassInfo& ColorHolder::StaticClass() {
  static const auto info =
      ToxClassBuilder<ColorHolder>()
          .String("ColorText", &ColorHolder::Text, &ColorHolder::SetText)
          .Integer("ColorNumber", &ColorHolder::Number, &ColorHolder::SetNumber)
          .Build();
  return *info;
}

namespace {

class AnimationKinds : public AnimationScene {
 protected:
  // Starts Animation (resolving its target) and applies the value for linear progress T.
  static void ApplyAt(ToxAnimation& animation, float t) {
    // Start only when not yet running, so that several calls at different T share one run instead
    // of starting (and resolving the target) again each time.
    if (!animation.Running()) animation.Start();
    // Progress turns into seconds: with a duration of 0.2, T 0.5 sets the time to 0.1.
    animation.SetTime(t * animation.Duration());
    // Writes the value for that time at once, so these tests need no frame from the frame timer.
    animation.ProcessAnimation();
  }

  // A 20 by 20 rectangle under the test object, with a solid fill whose colour the tests animate;
  // the width of 20 also serves as an unchanged marker.
  ToxRectangle& AddRectangle() {
    auto* rectangle = new ToxRectangle(nullptr);
    rectangle->SetParent(object_);
    rectangle->SetBounds(0, 0, 20, 20);
    rectangle->Fill().SetStyle(oxBrushSolid);
    return *rectangle;
  }
};

TEST_F(AnimationKinds, FloatRunsLinearlyToItsStopValue) {
  auto& a = Add<ToxFloatAnimation>();
  a.SetPropertyName("Position.Y");
  a.SetStopValue(100);
  // No start value is set here, and 50 is half of 100, so the run begins at 0; going back to 0.25
  // afterwards gives 25.
  ApplyAt(a, 0.5f);
  EXPECT_EQ(object_->Position().Y(), 50);
  ApplyAt(a, 0.25f);
  EXPECT_EQ(object_->Position().Y(), 25);
  a.StopAtCurrent();
}

TEST_F(AnimationKinds, ColorReachesTextIntegerAndColourProperties) {
  auto* holder = new ColorHolder(nullptr);
  holder->SetParent(object_);
  ToxRectangle& rectangle = AddRectangle();
  // Each animation is a child of the holder, so its path resolves against the holder's own
  // properties.
  for (const char* path : {"ColorText", "ColorNumber"}) {
    auto& a = Add<ToxColorAnimation>(holder);
    a.SetPropertyName(path);
    a.SetStartValue(0xFF000000);
    ApplyAt(a, 0.5f);
    a.StopAtCurrent();
  }
  // "Fill.Color" first steps into the rectangle's Fill object and then writes that object's
  // colour.
  auto& fill = Add<ToxColorAnimation>(&rectangle);
  fill.SetPropertyName("Fill.Color");
  fill.SetStartValue(0xFF000000);
  ApplyAt(fill, 0.5f);
  fill.StopAtCurrent();

  // Starting from black, each channel lands halfway at 0x7F (255 / 2 rounded down) while alpha
  // stays at 0xFF. The same value shows up in all three forms: as text, as an integer and as an
  // unsigned colour.
  EXPECT_EQ(holder->Text(), "#FF7F7F7F");
  EXPECT_EQ(holder->Number(), 0xFF7F7F7F);
  EXPECT_EQ(rectangle.Fill().Color(), 0xFF7F7F7Fu);
}

TEST_F(AnimationKinds, PathsResolveFromTheParentOnceAndIgnoreCase) {
  ToxRectangle& rectangle = AddRectangle();
  auto& fill = Add<ToxColorAnimation>(&rectangle);
  fill.SetPropertyName("fill.color");
  fill.SetStartValue(0xFF000000);
  fill.SetStopValue(0xFF0000FF);
  ApplyAt(fill, 1);
  EXPECT_EQ(rectangle.Fill().Color(), 0xFF0000FFu);
  // The instance is the object whose property is written, which here is the Fill and not the
  // rectangle.
  EXPECT_EQ(fill.Instance(), &rectangle.Fill());

  // Renaming later changes nothing: the target stays the one first resolved.
  rectangle.Stroke().SetColor(0xFFFFFFFF);
  fill.SetPropertyName("Stroke.Color");
  fill.StopAtCurrent();
  // ApplyAt starts a new run because the animation was stopped. The write still goes to the Fill
  // at the start value, black, so the new name was never resolved.
  ApplyAt(fill, 0);
  EXPECT_EQ(rectangle.Fill().Color(), 0xFF000000u);
  EXPECT_EQ(rectangle.Stroke().Color(), 0xFFFFFFFFu);
  fill.StopAtCurrent();

  // "Parent" steps up from the animation's parent to that object's own parent.
  auto& lift = Add<ToxFloatAnimation>(&rectangle);
  // From the rectangle, "Parent" leads to the test object, so -8 lands on the test object's Y and
  // the rectangle's own Y stays 0.
  lift.SetPropertyName("Parent.Position.Y");
  lift.SetStopValue(-8);
  ApplyAt(lift, 1);
  EXPECT_EQ(object_->Position().Y(), -8);
  EXPECT_EQ(rectangle.Position().Y(), 0);
  lift.StopAtCurrent();
}

TEST_F(AnimationKinds, PathsThatReachNoFittingPropertyWriteNothing) {
  ToxRectangle& rectangle = AddRectangle();
  rectangle.Fill().SetColor(0xFF123456);
  // The paths cover: empty, ending on an object, an unknown name, an unknown property, properties
  // that are neither colour nor float, only dots, and an unknown first step.
  const struct {
    const char* path;
  } cases[] = {{""},           {"Fill"},          {"Nothing"}, {"Fill.Nothing"},
               {"Fill.Style"}, {"Fill.Gradient"}, {"...."},    {"Nothing.Fill.Color.Extra"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto& color = Add<ToxColorAnimation>(&rectangle);
    color.SetPropertyName(c.path);
    color.SetStopValue(0xFF000000);
    auto& number = Add<ToxFloatAnimation>(&rectangle);
    number.SetPropertyName(c.path);
    number.SetStopValue(3);
    // Both a colour and a float animation try each path, so a path fitting either kind would show
    // up in the checks.
    ApplyAt(color, 1);
    ApplyAt(number, 1);
    color.Stop();
    number.Stop();
    // These checks come after Stop, so neither running nor stopping may have written anything.
    EXPECT_EQ(rectangle.Fill().Color(), 0xFF123456u);
    EXPECT_EQ(rectangle.Width(), 20);
  }
}

TEST_F(AnimationKinds, StartFromCurrentTakesThePresentValue) {
  ToxRectangle& rectangle = AddRectangle();
  rectangle.Fill().SetColor(0xFF204060);
  auto& color = Add<ToxColorAnimation>(&rectangle);
  color.SetPropertyName("Fill.Color");
  color.SetStartValue(0xFF000000);
  // With StartFromCurrent set, Start replaces the black start value with the present fill colour
  // and writes that colour first.
  color.SetStartFromCurrent(true);
  color.Start();
  EXPECT_EQ(color.StartValue(), 0xFF204060u);
  EXPECT_EQ(rectangle.Fill().Color(), 0xFF204060u) << "the first value is the present one";
  color.StopAtCurrent();

  object_->Position().SetX(30);
  auto& number = Add<ToxFloatAnimation>();
  number.SetPropertyName("Position.X");
  number.SetStartFromCurrent(true);
  number.SetStopValue(50);
  // The run goes from the present 30 to 50, so halfway gives 30 + 20 × 0.5 = 40.
  ApplyAt(number, 0.5f);
  EXPECT_EQ(object_->Position().X(), 40);
  number.StopAtCurrent();
}

// Float keys (0, 0), (0.5, -20), (1, 0) on the object's Y.
class FloatKeys : public AnimationKinds {
 protected:
  FloatKeys() {
    keys_.SetPropertyName("Position.Y");
    AddKey(0, 0);
    AddKey(0.5f, -20);
    AddKey(1, 0);
  }
  void AddKey(float key, float value) {
    // Add returns the collection's base key type; the key animation's collection holds float keys,
    // hence the cast.
    auto& k = static_cast<ToxFloatKey&>(keys_.Keys()->Add());
    k.SetKey(key);
    k.SetValue(value);
  }
  // Y after applying progress T over a marker value (the start applies its own value first).
  float YAt(float t) {
    if (!keys_.Running()) keys_.Start();
    // The marker is set after Start, which writes its own first value, so a Y of 999 afterwards
    // means this step wrote nothing.
    object_->Position().SetY(999);
    ApplyAt(keys_, t);
    return object_->Position().Y();
  }

  // Initialised before the constructor body runs, which adds the keys to it; Add needs the base
  // fixture's object_, and that is built first.
  ToxFloatKeyAnimation& keys_ = Add<ToxFloatKeyAnimation>();
};

TEST_F(FloatKeys, RunLinearlyBetweenTheKeysAroundTheProgress) {
  // 0.25 lies halfway between keys 0 and 0.5, giving -10; 0.75 lies halfway between 0.5 and 1,
  // going from -20 back to 0, which again gives -10.
  EXPECT_EQ(YAt(0.25f), -10);
  EXPECT_EQ(YAt(0.5f), -20) << "a time on a shared key uses the earlier pair";
  EXPECT_EQ(YAt(0.75f), -10);
  EXPECT_EQ(YAt(1), 0);
  keys_.StopAtCurrent();
}

TEST_F(FloatKeys, WriteNothingWhereNoPairEnclosesTheProgress) {
  // Deleting index 2 drops the key at 1, which leaves 0 and 0.5.
  keys_.Keys()->Delete(2);
  EXPECT_EQ(YAt(0.25f), -10);
  EXPECT_EQ(YAt(0.75f), 999) << "keys 0 and 0.5 say nothing above 0.5";
  keys_.Keys()->Delete(1);
  EXPECT_EQ(YAt(0), 999) << "one key is no pair";
  AddKey(0, 5);
  EXPECT_EQ(YAt(0), 999) << "a pair of equal keys has no length";
  keys_.StopAtCurrent();
}

TEST_F(FloatKeys, KeysAreNotSortedAndStartFromCurrentSetsTheFirst) {
  // Of the two neighbouring pairs, (1, 0) runs backwards and gives no span, while (0, 0.5) still
  // covers 0.25.
  keys_.Keys()->Move(2, 0);  // 1, 0, 0.5: only the pair (0, 0.5) is in order
  EXPECT_EQ(YAt(0.75f), 999);
  EXPECT_EQ(YAt(0.25f), -10);
  // Moving index 0 to 2 restores the order 0, 0.5, 1.
  keys_.Keys()->Move(0, 2);
  object_->Position().SetY(40);
  keys_.SetStartFromCurrent(true);
  keys_.Start();
  // StartFromCurrent copies the present Y of 40 into the first key's value.
  EXPECT_EQ(static_cast<ToxFloatKey*>(keys_.Keys()->Key(0))->Value(), 40);
  keys_.SetTime(0.25f * keys_.Duration());
  keys_.ProcessAnimation();
  // Halfway between (0, 40) and (0.5, -20): 40 + (-60) × 0.5 = 10.
  EXPECT_EQ(object_->Position().Y(), 10);
  keys_.StopAtCurrent();
}

TEST(Keys, KeyIsClampedIntoTheUnitRange) {
  const struct {
    float given, kept;
  } cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f},
               {1, 1},  {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    ToxFloatKey key;
    key.SetKey(c.given);
    EXPECT_EQ(key.Key(), c.kept) << c.given;
  }
}

TEST_F(AnimationKinds, ColorKeysRunBetweenColourTexts) {
  ToxRectangle& rectangle = AddRectangle();
  rectangle.Fill().SetColor(0xFF00FF00);
  auto& keys = Add<ToxColorKeyAnimation>(&rectangle);
  keys.SetPropertyName("Fill.Color");
  // Colour keys hold their values as colour texts; halfway between black and white is 0x7F in each
  // channel.
  for (auto [key, value] : {std::pair{0.0f, "#FF000000"}, std::pair{1.0f, "#FFFFFFFF"}}) {
    auto& k = static_cast<ToxColorKey&>(keys.Keys()->Add());
    k.SetKey(key);
    k.SetValue(value);
  }
  ApplyAt(keys, 0.5f);
  EXPECT_EQ(rectangle.Fill().Color(), 0xFF7F7F7Fu);
  keys.StopAtCurrent();

  keys.SetStartFromCurrent(true);
  keys.Start();
  // StartFromCurrent writes the present colour into the first key, in text form.
  EXPECT_EQ(static_cast<ToxColorKey*>(keys.Keys()->Key(0))->Value(), "#FF7F7F7F");
  keys.StopAtCurrent();
}

TEST_F(AnimationKinds, RectRunsEverySideAndAssignsTheWhole) {
  object_->Padding().SetRect({2, 2, -2, -1});
  auto& rect = Add<ToxRectAnimation>();
  rect.SetPropertyName("Padding");
  rect.SetStartFromCurrent(true);
  // Only the second side differs between start and stop (2 to 0), so halfway it is 1 and the other
  // sides keep their values.
  rect.StopValue()->SetRect({2, 0, -2, -1});
  ApplyAt(rect, 0.5f);
  EXPECT_EQ(object_->Padding().Rect(), (ToxRect{2, 1, -2, -1}));
  rect.StopAtCurrent();
}

TEST_F(AnimationKinds, GradientRunsOnlyThePointsAllThreeHave) {
  ToxRectangle& rectangle = AddRectangle();
  ToxGradient& target = *rectangle.Fill().Gradient();
  target.Points()->AddPoint(0xFF00FF00, 0.7f);  // three points: 0, 1, 0.7
  auto& gradient = Add<ToxGradientAnimation>(&rectangle);
  gradient.SetPropertyName("Fill.Gradient");
  // The start and stop gradients each have points 0 and 1 to begin with. Point 0 runs from black
  // to white, and point 1 stays blue.
  gradient.StartValue()->Points()->Point(0)->SetColor(0xFF000000);
  gradient.StopValue()->Points()->Point(0)->SetColor(0xFFFFFFFF);
  gradient.StartValue()->Points()->Point(1)->SetColor(0xFF0000FF);
  gradient.StopValue()->Points()->Point(1)->SetColor(0xFF0000FF);
  gradient.StartValue()->Points()->AddPoint(0xFF000000, 0.5f);  // the stop gradient has two
  gradient.Start();
  int changes = 0;
  // The handler is set after Start, so it counts only the ApplyAt below.
  target.OnChange = [&](ToxPersistent*) { ++changes; };
  ApplyAt(gradient, 0.5f);
  // Points 0 and 1 exist in the target, the start and the stop; point 2 is missing from the stop,
  // so it keeps its colour and its offset of 0.7.
  EXPECT_EQ(target.Points()->Point(0)->Color(), 0xFF7F7F7Fu);
  EXPECT_EQ(target.Points()->Point(1)->Color(), 0xFF0000FFu);
  EXPECT_EQ(target.Points()->Point(2)->Color(), 0xFF00FF00u) << "not in the stop gradient";
  EXPECT_FLOAT_EQ(target.Points()->Point(2)->Offset(), 0.7f);
  EXPECT_EQ(changes, 1) << "one announcement a frame";
  gradient.StopAtCurrent();
}

TEST_F(AnimationKinds, BitmapCrossFadesFromStartToStop) {
  ToxRectangle& rectangle = AddRectangle();
  auto& bitmap = Add<ToxBitmapAnimation>(&rectangle);
  bitmap.SetPropertyName("Fill.Bitmap.Bitmap");
  bitmap.StartValue()->SetSize(4, 4);
  bitmap.StartValue()->Clear(0xFFFF0000);
  bitmap.StopValue()->SetSize(4, 4);
  bitmap.StopValue()->Clear(0xFF0000FF);
  // Red fades to blue over a 4 by 4 bitmap; halfway, each of the two channels sits near 128.
  ApplyAt(bitmap, 0.5f);
  const ToxBitmap& target = *rectangle.Fill().Bitmap()->Bitmap();
  ASSERT_EQ(target.Width(), 4);
  const uint32_t pixel = target.Scanline(2)[2];  // 0xAABBGGRR
  EXPECT_EQ(pixel >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 128, 3) << "red fades out";
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 128, 3) << "blue fades in";
  bitmap.StopAtCurrent();
}

TEST_F(AnimationKinds, PathMovesTheParentAlongThePathFromWhereItStood) {
  auto& path = Add<ToxPathAnimation>();
  // The object starts at (10, 20) from the fixture's bounds, and the path is measured from there.
  path.Path()->SetData("M 0,0 L 40,0");
  path.SetRotate(true);
  object_->SetRotateAngle(15);
  path.Start();
  // Two frames of 0.05 s from the frame timer: this kind moves its parent on real frames, not
  // through ApplyAt.
  PlayFrames(2, 0.05);
  EXPECT_GT(object_->Position().X(), 10);
  EXPECT_EQ(object_->Position().Y(), 20);
  EXPECT_EQ(object_->RotateAngle(), 15) << "moving straight right turns nothing";
  path.Stop();

  // Puts the object back where the first run began, so the second path starts from the same point.
  object_->Position().SetPoint({10, 20});
  path.Path()->SetData("M 0,0 L 30,30 L 60,60");
  path.Start();
  PlayFrame(0.05);
  EXPECT_GT(object_->Position().Y(), 20);
  // A path going down and to the right at 45 degrees turns the object to about -45.
  EXPECT_NEAR(object_->RotateAngle(), -45, 0.5) << "its downward side points along the way";
  path.Stop();
}

TEST_F(AnimationKinds, AnInstantPathRunMovesNothing) {
  auto& path = Add<ToxPathAnimation>();
  path.Path()->SetData("M 0,0 L 40,40");
  // With no duration the run ends at Start, and the position stays at the fixture's (10, 20).
  path.SetDuration(0);
  path.Start();
  EXPECT_EQ(object_->Position().Point(), (ToxPoint{10, 20}));
}

TEST_F(AnimationKinds, PathSwitcherWritesThePathOfItsDirection) {
  auto* shape = new ToxPath(nullptr);
  shape->SetParent(object_);
  auto& switcher = Add<ToxPathSwitcher>(shape);
  // The switcher's default duration is 0.001, so one frame of 0.05 s runs it to the end.
  EXPECT_FLOAT_EQ(switcher.Duration(), 0.001f);
  switcher.SetPropertyName("Data.Data");
  switcher.SetPathTrue("M 0,0 L 10,0 ");
  switcher.SetPathFalse("M 0,0 L 0,10 ");
  switcher.Start();
  PlayFrame(0.05);
  EXPECT_EQ(shape->Data().Data(), "M 0,0 L 10,0 ");
  // Inverse picks PathFalse; Start is called again so that the new direction is written.
  switcher.SetInverse(true);
  switcher.Start();
  PlayFrame(0.05);
  EXPECT_EQ(shape->Data().Data(), "M 0,0 L 0,10 ");
}

}  // namespace
}  // namespace oxbow::testing
