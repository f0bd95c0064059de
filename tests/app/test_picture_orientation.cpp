// Turning and mirroring as the view shows it: every sequence of the four buttons gives the same
// pixels as turning the picture itself, the crop maps there and back, and four turns or two
// mirrors give the picture back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/picture_orientation.h"

namespace oxbow {
namespace {

// The four view buttons; the test applies each step both to a real bitmap and to the orientation
// value.
enum class Step { Right, Left, MirrorLeftRight, MirrorTopBottom };

struct StepsCase {
  std::string name;
  std::vector<Step> steps;
};

// Lets gtest print a failing case by its name instead of by its bytes.
void PrintTo(const StepsCase& c, std::ostream* out) {
  *out << c.name;
}

// A 5 × 3 picture whose pixels are all different.
void Number(ToxBitmap& bitmap) {
  // Each pixel gets y * 16 + x under an opaque alpha byte; with x below 5 and y below 3 no two
  // pixels share a value, e.g. (4, 2) gives 0x24, so any misplaced pixel shows.
  bitmap.SetSize(5, 3);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Scanline(y)[x] = 0xFF000000u | static_cast<uint32_t>(y * 16 + x);
}

// Reads only Width() values from each scanline, row after row, so two bitmaps compare as flat
// lists of visible pixels.
std::vector<uint32_t> Pixels(const ToxBitmap& bitmap) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    pixels.insert(pixels.end(), bitmap.Scanline(y), bitmap.Scanline(y) + bitmap.Width());
  return pixels;
}

class OrientationSteps : public ::testing::TestWithParam<StepsCase> {};

// One copy is physically turned or mirrored at each step while the other stays upright and is
// shown once through the accumulated orientation; both must end up pixel for pixel the same.
TEST_P(OrientationSteps, ShowTheSamePixelsAsTurningThePictureItself) {
  ToxBitmap numbered;
  Number(numbered);
  ToxBitmap turned;
  Number(turned);
  ToxPictureOrientation orientation;
  for (Step step : GetParam().steps) {
    switch (step) {
      case Step::Right:
        // Rotate(90) is paired with TurnedRight and Rotate(-90) with TurnedLeft; swapping either
        // pairing makes every case with a quarter turn fail.
        turned.Rotate(90);
        orientation = orientation.TurnedRight();
        break;
      case Step::Left:
        turned.Rotate(-90);
        orientation = orientation.TurnedLeft();
        break;
      case Step::MirrorLeftRight:
        turned.FlipHorizontal();
        orientation = orientation.MirroredLeftRight();
        break;
      case Step::MirrorTopBottom:
        turned.FlipVertical();
        orientation = orientation.MirroredTopBottom();
        break;
    }
  }
  ToxBitmap shown;
  // OrientBitmap applies the whole accumulated orientation in one pass, not step by step.
  OrientBitmap(numbered, orientation, shown);
  ASSERT_EQ(shown.Width(), turned.Width());
  ASSERT_EQ(shown.Height(), turned.Height());
  EXPECT_EQ(Pixels(shown), Pixels(turned));
  // The upright size is 5 × 3; after a single quarter turn OrientedSize must give 3 × 5, matching
  // the turned bitmap.
  const ToxPoint upright{5, 3};
  EXPECT_EQ(OrientedSize(upright, orientation),
            (ToxPoint{static_cast<float>(turned.Width()), static_cast<float>(turned.Height())}));

  // Each upright pixel's square lands on the shown pixel of the same value, and back.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // The unit square covering pixel (x, y) in upright coordinates.
      const ToxRect square(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1),
                           static_cast<float>(y + 1));
      const ToxRect there = OrientRect(square, upright, orientation);
      // A mapped square must still be one unit wide and high, so truncating its Left and Top picks
      // exactly one shown pixel.
      ASSERT_FLOAT_EQ(there.Right - there.Left, 1);
      ASSERT_FLOAT_EQ(there.Bottom - there.Top, 1);
      EXPECT_EQ(shown.Scanline(static_cast<int>(there.Top))[static_cast<int>(there.Left)],
                numbered.Scanline(y)[x]);
      // UprightRect must undo OrientRect exactly; all corners are whole numbers, so exact float
      // equality is expected.
      const ToxRect back = UprightRect(there, upright, orientation);
      EXPECT_EQ(back.Left, square.Left);
      EXPECT_EQ(back.Top, square.Top);
      EXPECT_EQ(back.Right, square.Right);
      EXPECT_EQ(back.Bottom, square.Bottom);
    }
}

using enum Step;
// The lambda uses each case name as the test name suffix, so names may contain only letters,
// digits and underscores; right_then_mirror and mirror_then_right check that order matters.
INSTANTIATE_TEST_SUITE_P(
    ButtonSequences, OrientationSteps,
    ::testing::Values(StepsCase{"none", {}}, StepsCase{"right", {Right}}, StepsCase{"left", {Left}},
                      StepsCase{"half_turn", {Right, Right}},
                      StepsCase{"mirror_left_right", {MirrorLeftRight}},
                      StepsCase{"mirror_top_bottom", {MirrorTopBottom}},
                      StepsCase{"right_then_mirror", {Right, MirrorLeftRight}},
                      StepsCase{"mirror_then_right", {MirrorLeftRight, Right}},
                      StepsCase{"left_then_mirror_top_bottom", {Left, MirrorTopBottom}},
                      StepsCase{"mixed", {MirrorTopBottom, Right, MirrorLeftRight, Left, Left}}),
    [](const auto& info) { return info.param.name; });

// The last chain puts two mirrors between a left and a right turn, so the mirrors must cancel
// without disturbing the turns around them.
TEST(Orientation, FourTurnsOrTwoMirrorsGiveTheOriginalBack) {
  ToxPictureOrientation o;
  for (int i = 0; i < 4; ++i) o = o.TurnedRight();
  EXPECT_TRUE(o.IsUpright());
  EXPECT_TRUE(ToxPictureOrientation().MirroredLeftRight().MirroredLeftRight().IsUpright());
  EXPECT_TRUE(ToxPictureOrientation()
                  .TurnedLeft()
                  .MirroredTopBottom()
                  .MirroredTopBottom()
                  .TurnedRight()
                  .IsUpright());
}

}  // namespace
}  // namespace oxbow
